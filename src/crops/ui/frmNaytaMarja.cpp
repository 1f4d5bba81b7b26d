/*
 * Shows one stored berry or vegetable plan as rows of text above a grid of nutrient figures. The
 * table marjanRivit drives both halves of the work: the constructor lays the rows out from it, and
 * NaytaMarjasuunnitelma fills the same rows from the texts that MarjasuunnitelmanNakyma composes.
 * Nayta is the modal way in and passes the fill method on with its records.
 */
#include "crops/ui/frmNaytaMarja.h"

#include "crops/MarjasuunnitelmanNakyma.h"
#include "state/GLOBAL.h"

#include <QLabel>

namespace {

using MarjanTekstit = MarjasuunnitelmanNakyma::Tekstit;
using MarjanRivi = Suunnitelmanakyma::Tekstirivi<frmNaytaMarja, MarjanTekstit>;
constexpr auto MarjanRivitys = Suunnitelmanakyma::Rivitys::Rivittyva;

// Each row ties a caption to a label of the form and to the text that goes into it, so a new row
// needs a member on both sides. Rows without a fourth value keep the default line wrapping.
constexpr MarjanRivi marjanRivit[] = {
    {"Lohko: ", &frmNaytaMarja::lblLohko, &MarjanTekstit::lblLohko},
    {"Viljelykasvi:", &frmNaytaMarja::lblKasvi, &MarjanTekstit::lblKasvi, MarjanRivitys},
    {"Lajike:", &frmNaytaMarja::lblLajike, &MarjanTekstit::lblLajike, MarjanRivitys},
    {"Lannan käyttö:", &frmNaytaMarja::lblLanta, &MarjanTekstit::lblLanta, MarjanRivitys},
    {"1. lannoituskerta:", &frmNaytaMarja::lblLannoite1, &MarjanTekstit::lblLannoite1, MarjanRivitys},
    {"2. lannoituskerta: ", &frmNaytaMarja::lblLannoite2, &MarjanTekstit::lblLannoite2, MarjanRivitys},
    {"3. lannoituskerta:", &frmNaytaMarja::lblLannoite3, &MarjanTekstit::lblLannoite3, MarjanRivitys},
    {"Täydennyslan.", &frmNaytaMarja::lblTaydennyslannoite, &MarjanTekstit::lblTaydennyslannoite, MarjanRivitys},
    {"Hivenlannoite", &frmNaytaMarja::lblHivenet, &MarjanTekstit::lblHivenet, MarjanRivitys},
    {"Siemen", &frmNaytaMarja::lblSiemen, &MarjanTekstit::lblSiemen, MarjanRivitys},
};

} // namespace

// The four labels get their text here because the berry plan has no figures for them.
frmNaytaMarja::frmNaytaMarja(QWidget* parent) : Suunnitelmanakyma(parent)
{
    for (QLabel* eiLaskettu : {lblEuTarve[0], lblEuTarve[1], lblEusaanti[0], lblEusaanti[1]})
        eiLaskettu->setText("?");
    asettele(*this, marjanRivit, ravinneruudukko({.tarveOtsikko = "Ymp. tuen raja", .euTarveOtsikko = "ymp.laskelma"}));
}

void frmNaytaMarja::NaytaMarjasuunnitelma(const LohkoTietue& lohko, const MarjaTietue& marja,
                                          const SiemenTietue& siemen)
{
    const MarjanTekstit t =
        MarjasuunnitelmanNakyma::NaytaMarjasuunnitelma(marja, siemen, lohko, GLOBAL::state().LannoiteTaulukko);
    // The memo is passed from the record itself, not from the composed texts.
    naytaSuunnitelma(*this, marjanRivit, t, lohko, marja.txtMuistilappu);
    naytaRavinneluvut(t);
}

void frmNaytaMarja::Nayta(const LohkoTietue& lohko, const MarjaTietue& marja, const SiemenTietue& siemen,
                          QWidget* parent)
{
    naytaModaalisti(parent, &frmNaytaMarja::NaytaMarjasuunnitelma, lohko, marja, siemen);
}
