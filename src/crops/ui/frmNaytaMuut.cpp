#include "crops/ui/frmNaytaMuut.h"

#include "crops/MuidensuunnitelmanNakyma.h"
#include "state/GLOBAL.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

frmNaytaMuut::frmNaytaMuut(QWidget* parent)
    : Suunnitelmanakyma(parent), lblLohko(new QLabel), lblKasvi(new QLabel), lblEsikasvi(new QLabel),
      lblLanta(new QLabel), lblLannoite1(new QLabel), lblLannoite2(new QLabel), lblLannoite3(new QLabel),
      lblSiemen0(new QLabel), lblSiemen1(new QLabel)
{
    luoLuvut(lblTarve);
    luoLuvut(lblEuTarve);
    luoLuvut(lblSaanti);
    luoLuvut(lblEusaanti);
    luoLuvut(lblSeurVuodelle);
    luoLuvut(lblSeurVuodelleEu);
    for (QLabel* pitka : {lblKasvi, lblLanta, lblLannoite1, lblLannoite2, lblLannoite3, lblSiemen0, lblSiemen1})
        pitka->setWordWrap(true);

    // Laid out as the cereal view, less the lines an other crop has not.
    QGridLayout* tiedot = tekstirivit({
        {new QLabel("Lohko: "), lblLohko},
        {new QLabel("Viljelykasvi:"), lblKasvi},
        {new QLabel("Esikasvi:"), lblEsikasvi},
        {new QLabel("Lannan käyttö:"), lblLanta},
        {new QLabel("Lannoite 1."), lblLannoite1},
        {new QLabel("Lannoite 2:"), lblLannoite2},
        {new QLabel("Hivenlannoite:"), lblLannoite3},
        {new QLabel("Siemen 1:"), lblSiemen0},
        {new QLabel("Siemen 2:"), lblSiemen1},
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

void frmNaytaMuut::NaytaMuidensuunnitelma(const LohkoTietue& lohko, const MuutTietue& muut, const SiemenTietue& siemen)
{
    const MuidensuunnitelmanNakyma::Tekstit t =
        MuidensuunnitelmanNakyma::NaytaMuidensuunnitelma(muut, siemen, lohko, GLOBAL::state().LannoiteTaulukko);
    lblLohko->setText(t.lblLohko);
    lblKasvi->setText(t.lblKasvi);
    lblEsikasvi->setText(t.lblEsikasvi);
    lblLanta->setText(t.lblLanta);
    lblLannoite1->setText(t.lblLannoite1);
    lblLannoite2->setText(t.lblLannoite2);
    lblLannoite3->setText(t.lblLannoite3);
    lblSiemen0->setText(t.lblSiemen0);
    lblSiemen1->setText(t.lblSiemen1);
    naytaLuvut(lblTarve, t.lblTarve);
    naytaLuvut(lblEuTarve, t.lblEuTarve);
    naytaLuvut(lblSaanti, t.lblSaanti);
    naytaLuvut(lblEusaanti, t.lblEusaanti);
    naytaLuvut(lblSeurVuodelle, t.lblSeurVuodelle);
    naytaLuvut(lblSeurVuodelleEu, t.lblSeurVuodelleEu);
    naytaViljavuuskuvat(lohko);
    asetaMuistilappu(muut.txtMuistilappu);
}

void frmNaytaMuut::Nayta(const LohkoTietue& lohko, const MuutTietue& muut, const SiemenTietue& siemen, QWidget* parent)
{
    frmNaytaMuut nakyma(parent);
    nakyma.NaytaMuidensuunnitelma(lohko, muut, siemen);
    nakyma.exec();
}
