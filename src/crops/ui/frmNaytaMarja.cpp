#include "crops/ui/frmNaytaMarja.h"

#include "crops/MarjasuunnitelmanNakyma.h"
#include "state/GLOBAL.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

frmNaytaMarja::frmNaytaMarja(QWidget* parent)
    : Suunnitelmanakyma(parent), lblLohko(new QLabel), lblKasvi(new QLabel), lblLajike(new QLabel),
      lblLanta(new QLabel), lblLannoite1(new QLabel), lblLannoite2(new QLabel), lblLannoite3(new QLabel),
      lblTaydennyslannoite(new QLabel), lblHivenet(new QLabel), lblSiemen(new QLabel)
{
    luoLuvut(lblSaanti);
    luoLuvut(lblTarve);
    luoLuvut(lblSeurVuodelle);
    luoLuvut(lblSeurVuodelleEu);
    luoLuvut(lblEuTarve);
    luoLuvut(lblEusaanti);
    for (QLabel* eiLaskettu : {lblEuTarve[0], lblEuTarve[1], lblEusaanti[0], lblEusaanti[1]})
        eiLaskettu->setText("?");
    for (QLabel* pitka : {lblKasvi, lblLajike, lblLanta, lblLannoite1, lblLannoite2, lblLannoite3, lblTaydennyslannoite,
                          lblHivenet, lblSiemen})
        pitka->setWordWrap(true);

    QGridLayout* tiedot = tekstirivit({
        {new QLabel("Lohko: "), lblLohko},
        {new QLabel("Viljelykasvi:"), lblKasvi},
        {new QLabel("Lajike:"), lblLajike},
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
                         {"Ymp. tuen raja", {lblTarve[0], lblTarve[1], lblTarve[2]}},
                         {"ymp.laskelma", {lblEuTarve[0], lblEuTarve[1]}},
                         {"Saanti,", {lblSaanti[0], lblSaanti[1], lblSaanti[2]}},
                         {"ymp.laskelma", {lblEusaanti[0], lblEusaanti[1]}},
                         {"Siirtyvä N, P-, K-tase", {lblSeurVuodelle[0], lblSeurVuodelle[1], lblSeurVuodelle[2]}},
                         {"ymp.laskelma", {lblSeurVuodelleEu[0], lblSeurVuodelleEu[1]}},
                     });

    sisalto()->addLayout(tiedot);
    sisalto()->addSpacing(12);
    sisalto()->addLayout(luvut);
}

void frmNaytaMarja::NaytaMarjasuunnitelma(const LohkoTietue& lohko, const MarjaTietue& marja,
                                          const SiemenTietue& siemen)
{
    const MarjasuunnitelmanNakyma::Tekstit t =
        MarjasuunnitelmanNakyma::NaytaMarjasuunnitelma(marja, siemen, lohko, GLOBAL::state().LannoiteTaulukko);
    lblLohko->setText(t.lblLohko);
    lblKasvi->setText(t.lblKasvi);
    lblLajike->setText(t.lblLajike);
    lblLanta->setText(t.lblLanta);
    lblLannoite1->setText(t.lblLannoite1);
    lblLannoite2->setText(t.lblLannoite2);
    lblLannoite3->setText(t.lblLannoite3);
    lblTaydennyslannoite->setText(t.lblTaydennyslannoite);
    lblHivenet->setText(t.lblHivenet);
    lblSiemen->setText(t.lblSiemen);
    naytaLuvut(lblSaanti, t.lblSaanti);
    naytaLuvut(lblTarve, t.lblTarve);
    naytaLuvut(lblSeurVuodelle, t.lblSeurVuodelle);
    naytaLuvut(lblSeurVuodelleEu, t.lblSeurVuodelleEu);
    naytaViljavuuskuvat(lohko);
    asetaMuistilappu(marja.txtMuistilappu);
}

void frmNaytaMarja::Nayta(const LohkoTietue& lohko, const MarjaTietue& marja, const SiemenTietue& siemen,
                          QWidget* parent)
{
    frmNaytaMarja nakyma(parent);
    nakyma.NaytaMarjasuunnitelma(lohko, marja, siemen);
    nakyma.exec();
}
