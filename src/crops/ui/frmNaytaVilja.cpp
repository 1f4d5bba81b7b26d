/*
 * Shows one stored cereal plan as rows of text with a grid of nutrient figures that has an extra
 * column for spring nitrogen. The constructor lays out viljanRivit and the grid,
 * NaytaViljasuunnitelma fills them from the texts of ViljasuunnitelmanNakyma, and Nayta opens the
 * view modally. Spring labels exist in every view and are shown or hidden at each fill.
 */
#include "crops/ui/frmNaytaVilja.h"

#include "crops/ViljasuunnitelmanNakyma.h"
#include "state/GLOBAL.h"

#include <QLabel>

namespace {

using ViljanTekstit = ViljasuunnitelmanNakyma::Tekstit;
using ViljanRivi = Suunnitelmanakyma::Tekstirivi<frmNaytaVilja, ViljanTekstit>;
constexpr auto ViljanRivitys = Suunnitelmanakyma::Rivitys::Rivittyva;

// The second fertiliser row has an empty fixed caption because its caption varies: two further
// members name the caption label and the text for it.
constexpr ViljanRivi viljanRivit[] = {
    {"Lohko: ", &frmNaytaVilja::lblLohko, &ViljanTekstit::lblLohko},
    {"Viljelykasvi:", &frmNaytaVilja::lblKasvi, &ViljanTekstit::lblKasvi},
    {"Esikasvi:", &frmNaytaVilja::lblEsikasvi, &ViljanTekstit::lblEsikasvi},
    {"Satotaso", &frmNaytaVilja::lblSatotaso, &ViljanTekstit::lblSatotaso},
    {"Lannan käyttö:", &frmNaytaVilja::lblLanta, &ViljanTekstit::lblLanta, ViljanRivitys},
    {"Korrensääde:", &frmNaytaVilja::lblKorrenvahvistaja, &ViljanTekstit::lblKorrenvahvistaja},
    {"Lannoite 1.", &frmNaytaVilja::lblLannoite1, &ViljanTekstit::lblLannoite1, ViljanRivitys},
    {"", &frmNaytaVilja::lblLannoite2, &ViljanTekstit::lblLannoite2, ViljanRivitys, &frmNaytaVilja::lblSyysOtsikko,
     &ViljanTekstit::lblSyysOtsikko},
    {"Hivenlannoite:", &frmNaytaVilja::lblHivenet, &ViljanTekstit::lblHivenet, ViljanRivitys},
    {"Siemen 1:", &frmNaytaVilja::lblSiemen0, &ViljanTekstit::lblSiemen0},
    {"Siemen 2:", &frmNaytaVilja::lblSiemen1, &ViljanTekstit::lblSiemen1},
};

} // namespace

// lblKevatN_ is created in the initialiser list since the grid takes it as an extra heading. In
// euSarakkeet the third aid figure goes to column 3, past K in column 2.
frmNaytaVilja::frmNaytaVilja(QWidget* parent) : Suunnitelmanakyma(parent), lblKevatN_(new QLabel("Kevät-N"))
{
    // Columns N, P, K and the spring N of a winter crop; the environmental-aid
    // spring N sits in the spring column too.
    asettele(*this, viljanRivit, ravinneruudukko({.lisaotsikot = {lblKevatN_}, .euSarakkeet = {0, 1, 3}}));
}

void frmNaytaVilja::NaytaViljasuunnitelma(const LohkoTietue& lohko, const ViljaTietue& vilja,
                                          const SiemenTietue& siemen)
{
    const GLOBAL::State& tila = GLOBAL::state();
    const ViljanTekstit t = ViljasuunnitelmanNakyma::NaytaViljasuunnitelma(vilja, siemen, lohko, tila.Viljakasvit,
                                                                           tila.Esikasvit, tila.LannoiteTaulukko);
    naytaSuunnitelma(*this, viljanRivit, t, lohko, vilja.txtMuistilappu);
    naytaRavinneluvut(t);
    // Index 2 of the aid labels is the spring figure, as euSarakkeet places it. The heading is
    // switched with them so that it does not stand over an empty column.
    for (QLabel* kevat : {lblKevatN_, lblEuTarve[2], lblEusaanti[2]})
        kevat->setVisible(t.kevatNNakyvissa);
}

void frmNaytaVilja::Nayta(const LohkoTietue& lohko, const ViljaTietue& vilja, const SiemenTietue& siemen,
                          QWidget* parent)
{
    naytaModaalisti(parent, &frmNaytaVilja::NaytaViljasuunnitelma, lohko, vilja, siemen);
}
