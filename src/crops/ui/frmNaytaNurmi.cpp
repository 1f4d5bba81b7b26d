/*
 * Shows one stored grass plan as rows of text with a grid of nutrient figures. The rows are
 * described once, in nurmenRivit, which the constructor uses for layout and NaytaNurmisuunnitelma
 * for filling. NurmisuunnitelmanNakyma composes the texts from the records, and Nayta runs the
 * whole as a modal view.
 */
#include "crops/ui/frmNaytaNurmi.h"

#include "crops/NurmisuunnitelmanNakyma.h"
#include "state/GLOBAL.h"

namespace {

using NurmenTekstit = NurmisuunnitelmanNakyma::Tekstit;
using NurmenRivi = Suunnitelmanakyma::Tekstirivi<frmNaytaNurmi, NurmenTekstit>;
constexpr auto NurmenRivitys = Suunnitelmanakyma::Rivitys::Rivittyva;

// The order here is the order in which the rows are handed to the layout. The manure, fertiliser,
// trace element and seed rows ask for wrapping, while parcel, crop and production mode keep the
// default.
constexpr NurmenRivi nurmenRivit[] = {
    {"Lohko: ", &frmNaytaNurmi::lblLohko, &NurmenTekstit::lblLohko},
    {"Viljelykasvi:", &frmNaytaNurmi::lblKasvi, &NurmenTekstit::lblKasvi},
    {"Tuotantomuoto:", &frmNaytaNurmi::lblTuotantomuoto, &NurmenTekstit::lblTuotantomuoto},
    {"Lannan käyttö:", &frmNaytaNurmi::lblLanta, &NurmenTekstit::lblLanta, NurmenRivitys},
    {"1. lannoituskerta:", &frmNaytaNurmi::lblLannoite1, &NurmenTekstit::lblLannoite1, NurmenRivitys},
    {"2. lannoituskerta: ", &frmNaytaNurmi::lblLannoite2, &NurmenTekstit::lblLannoite2, NurmenRivitys},
    {"3. lannoituskerta:", &frmNaytaNurmi::lblLannoite3, &NurmenTekstit::lblLannoite3, NurmenRivitys},
    {"Täydennyslan.", &frmNaytaNurmi::lblTaydennyslannoite, &NurmenTekstit::lblTaydennyslannoite, NurmenRivitys},
    {"Hivenlannoite", &frmNaytaNurmi::lblHivenet, &NurmenTekstit::lblHivenet, NurmenRivitys},
    {"Siemen", &frmNaytaNurmi::lblSiemen, &NurmenTekstit::lblSiemen, NurmenRivitys},
};

} // namespace

frmNaytaNurmi::frmNaytaNurmi(QWidget* parent) : Suunnitelmanakyma(parent)
{
    asettele(*this, nurmenRivit, ravinneruudukko({}));
}

void frmNaytaNurmi::NaytaNurmisuunnitelma(const LohkoTietue& lohko, const NurmiTietue& nurmi,
                                          const SiemenTietue& siemen)
{
    const NurmenTekstit t =
        NurmisuunnitelmanNakyma::NaytaNurmisuunnitelma(nurmi, siemen, lohko, GLOBAL::state().LannoiteTaulukko);
    // The same table as in the constructor must be given here, because its rows say which text
    // belongs to which label.
    naytaSuunnitelma(*this, nurmenRivit, t, lohko, nurmi.txtMuistilappu);
    naytaRavinneluvut(t);
}

void frmNaytaNurmi::Nayta(const LohkoTietue& lohko, const NurmiTietue& nurmi, const SiemenTietue& siemen,
                          QWidget* parent)
{
    // The records follow the fill method in the order of its parameters.
    naytaModaalisti(parent, &frmNaytaNurmi::NaytaNurmisuunnitelma, lohko, nurmi, siemen);
}
