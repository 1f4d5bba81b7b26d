#include "crops/ui/frmNaytaNurmi.h"

#include "crops/NurmisuunnitelmanNakyma.h"
#include "state/GLOBAL.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

frmNaytaNurmi::frmNaytaNurmi(QWidget* parent)
    : Suunnitelmanakyma(parent), lblLohko(new QLabel), lblKasvi(new QLabel), lblTuotantomuoto(new QLabel),
      lblLanta(new QLabel), lblLannoite1(new QLabel), lblLannoite2(new QLabel), lblLannoite3(new QLabel),
      lblTaydennyslannoite(new QLabel), lblHivenet(new QLabel), lblSiemen(new QLabel)
{
    luoLuvut(lblTarve);
    luoLuvut(lblEuTarve);
    luoLuvut(lblSaanti);
    luoLuvut(lblEusaanti);
    luoLuvut(lblSeurVuodelle);
    luoLuvut(lblSeurVuodelleEu);
    for (QLabel* pitka :
         {lblLanta, lblLannoite1, lblLannoite2, lblLannoite3, lblTaydennyslannoite, lblHivenet, lblSiemen})
        pitka->setWordWrap(true);

    QGridLayout* tiedot = tekstirivit({
        {new QLabel("Lohko: "), lblLohko},
        {new QLabel("Viljelykasvi:"), lblKasvi},
        {new QLabel("Tuotantomuoto:"), lblTuotantomuoto},
        {new QLabel("Lannan käyttö:"), lblLanta},
        {new QLabel("1. lannoituskerta:"), lblLannoite1},
        {new QLabel("2. lannoituskerta: "), lblLannoite2},
        {new QLabel("3. lannoituskerta:"), lblLannoite3},
        {new QLabel("Täydennyslan."), lblTaydennyslannoite},
        {new QLabel("Hivenlannoite"), lblHivenet},
        {new QLabel("Siemen"), lblSiemen},
    });

    QGridLayout* luvut =
        lukuruudukko({new QLabel("N"), new QLabel("P"), new QLabel("K")},
                     {
                         {"Tarve,", {lblTarve[0], lblTarve[1], lblTarve[2]}},
                         {"ymp. raja", {lblEuTarve[0], lblEuTarve[1]}},
                         {"Saanti,", {lblSaanti[0], lblSaanti[1], lblSaanti[2]}},
                         {"ymp.laskelma", {lblEusaanti[0], lblEusaanti[1]}},
                         {"Siirtyvä N, P-, K-tase", {lblSeurVuodelle[0], lblSeurVuodelle[1], lblSeurVuodelle[2]}},
                         {"ymp.laskelma", {lblSeurVuodelleEu[0], lblSeurVuodelleEu[1]}},
                     });

    sisalto()->addLayout(tiedot);
    sisalto()->addSpacing(12);
    sisalto()->addLayout(luvut);
}

void frmNaytaNurmi::NaytaNurmisuunnitelma(const LohkoTietue& lohko, const NurmiTietue& nurmi,
                                          const SiemenTietue& siemen)
{
    const NurmisuunnitelmanNakyma::Tekstit t =
        NurmisuunnitelmanNakyma::NaytaNurmisuunnitelma(nurmi, siemen, lohko, GLOBAL::state().LannoiteTaulukko);
    lblLohko->setText(t.lblLohko);
    lblKasvi->setText(t.lblKasvi);
    lblTuotantomuoto->setText(t.lblTuotantomuoto);
    lblLanta->setText(t.lblLanta);
    lblLannoite1->setText(t.lblLannoite1);
    lblLannoite2->setText(t.lblLannoite2);
    lblLannoite3->setText(t.lblLannoite3);
    lblTaydennyslannoite->setText(t.lblTaydennyslannoite);
    lblHivenet->setText(t.lblHivenet);
    lblSiemen->setText(t.lblSiemen);
    naytaLuvut(lblTarve, t.lblTarve);
    naytaLuvut(lblEuTarve, t.lblEuTarve);
    naytaLuvut(lblSaanti, t.lblSaanti);
    naytaLuvut(lblEusaanti, t.lblEusaanti);
    naytaLuvut(lblSeurVuodelle, t.lblSeurVuodelle);
    naytaLuvut(lblSeurVuodelleEu, t.lblSeurVuodelleEu);
    naytaViljavuuskuvat(lohko);
    asetaMuistilappu(nurmi.txtMuistilappu);
}

void frmNaytaNurmi::Nayta(const LohkoTietue& lohko, const NurmiTietue& nurmi, const SiemenTietue& siemen,
                          QWidget* parent)
{
    frmNaytaNurmi nakyma(parent);
    nakyma.NaytaNurmisuunnitelma(lohko, nurmi, siemen);
    nakyma.exec();
}
