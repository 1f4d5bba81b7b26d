/*
 * Shows one stored plan of an other crop as rows of text with a grid of nutrient figures. The
 * constructor lays out the rows of muidenRivit, and NaytaMuidensuunnitelma later fills those rows
 * with the texts composed by MuidensuunnitelmanNakyma. Nayta opens the view modally with the fill
 * method and its records.
 */
#include "crops/ui/frmNaytaMuut.h"

#include "crops/MuidensuunnitelmanNakyma.h"
#include "state/GLOBAL.h"

namespace {

using MuidenTekstit = MuidensuunnitelmanNakyma::Tekstit;
using MuidenRivi = Suunnitelmanakyma::Tekstirivi<frmNaytaMuut, MuidenTekstit>;
constexpr auto MuidenRivitys = Suunnitelmanakyma::Rivitys::Rivittyva;

// Laid out as the cereal view, less the lines an other crop has not.
constexpr MuidenRivi muidenRivit[] = {
    {"Lohko: ", &frmNaytaMuut::lblLohko, &MuidenTekstit::lblLohko},
    {"Viljelykasvi:", &frmNaytaMuut::lblKasvi, &MuidenTekstit::lblKasvi, MuidenRivitys},
    {"Esikasvi:", &frmNaytaMuut::lblEsikasvi, &MuidenTekstit::lblEsikasvi},
    {"Lannan käyttö:", &frmNaytaMuut::lblLanta, &MuidenTekstit::lblLanta, MuidenRivitys},
    {"Lannoite 1.", &frmNaytaMuut::lblLannoite1, &MuidenTekstit::lblLannoite1, MuidenRivitys},
    {"Lannoite 2:", &frmNaytaMuut::lblLannoite2, &MuidenTekstit::lblLannoite2, MuidenRivitys},
    {"Hivenlannoite:", &frmNaytaMuut::lblLannoite3, &MuidenTekstit::lblLannoite3, MuidenRivitys},
    {"Siemen 1:", &frmNaytaMuut::lblSiemen0, &MuidenTekstit::lblSiemen0, MuidenRivitys},
    {"Siemen 2:", &frmNaytaMuut::lblSiemen1, &MuidenTekstit::lblSiemen1, MuidenRivitys},
};

} // namespace

// The empty braces leave each option of the nutrient grid at its default, so this view has the
// standard captions and columns.
frmNaytaMuut::frmNaytaMuut(QWidget* parent) : Suunnitelmanakyma(parent)
{
    asettele(*this, muidenRivit, ravinneruudukko({}));
}

void frmNaytaMuut::NaytaMuidensuunnitelma(const LohkoTietue& lohko, const MuutTietue& muut, const SiemenTietue& siemen)
{
    // The composer takes the crop record first and the parcel last, unlike this method. The
    // fertiliser catalogue is read from the global state at each call, so the plan it belongs to
    // must be open.
    const MuidenTekstit t =
        MuidensuunnitelmanNakyma::NaytaMuidensuunnitelma(muut, siemen, lohko, GLOBAL::state().LannoiteTaulukko);
    naytaSuunnitelma(*this, muidenRivit, t, lohko, muut.txtMuistilappu);
    naytaRavinneluvut(t);
}

void frmNaytaMuut::Nayta(const LohkoTietue& lohko, const MuutTietue& muut, const SiemenTietue& siemen, QWidget* parent)
{
    naytaModaalisti(parent, &frmNaytaMuut::NaytaMuidensuunnitelma, lohko, muut, siemen);
}
