#include "crops/ui/frmNaytaVilja.h"

#include "crops/ViljasuunnitelmanNakyma.h"
#include "state/GLOBAL.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

frmNaytaVilja::frmNaytaVilja(QWidget* parent)
    : Suunnitelmanakyma(parent), lblLohko(new QLabel), lblKasvi(new QLabel), lblEsikasvi(new QLabel),
      lblLanta(new QLabel), lblKorrenvahvistaja(new QLabel), lblLannoite1(new QLabel), lblSyysOtsikko(new QLabel),
      lblLannoite2(new QLabel), lblHivenet(new QLabel), lblSiemen0(new QLabel), lblSiemen1(new QLabel),
      lblSatotaso(new QLabel), lblKevatN_(new QLabel("Kevät-N"))
{
    luoLuvut(lblTarve);
    luoLuvut(lblEuTarve);
    luoLuvut(lblSaanti);
    luoLuvut(lblEusaanti);
    luoLuvut(lblSeurVuodelle);
    luoLuvut(lblSeurVuodelleEu);
    // The winter crop's caption is the view's own text too.
    lblSyysOtsikko->setTextFormat(Qt::PlainText);
    for (QLabel* pitka : {lblLanta, lblLannoite1, lblLannoite2, lblHivenet})
        pitka->setWordWrap(true);

    QGridLayout* tiedot = tekstirivit({
        {new QLabel("Lohko: "), lblLohko},
        {new QLabel("Viljelykasvi:"), lblKasvi},
        {new QLabel("Esikasvi:"), lblEsikasvi},
        {new QLabel("Satotaso"), lblSatotaso},
        {new QLabel("Lannan käyttö:"), lblLanta},
        {new QLabel("Korrensääde:"), lblKorrenvahvistaja},
        {new QLabel("Lannoite 1."), lblLannoite1},
        {lblSyysOtsikko, lblLannoite2},
        {new QLabel("Hivenlannoite:"), lblHivenet},
        {new QLabel("Siemen 1:"), lblSiemen0},
        {new QLabel("Siemen 2:"), lblSiemen1},
    });

    // Columns N, P, K and the spring N of a winter crop; the environmental-aid
    // spring N sits in the spring column too.
    QGridLayout* luvut =
        lukuruudukko({new QLabel("N"), new QLabel("P"), new QLabel("K"), lblKevatN_},
                     {
                         {"Tarve,", {lblTarve[0], lblTarve[1], lblTarve[2], lblTarve[3]}},
                         {"ymp. raja", {lblEuTarve[0], lblEuTarve[1], lblEuTarve[2]}, {0, 1, 3}},
                         {"Saanti,", {lblSaanti[0], lblSaanti[1], lblSaanti[2], lblSaanti[3]}},
                         {"ymp.laskelma", {lblEusaanti[0], lblEusaanti[1], lblEusaanti[2]}, {0, 1, 3}},
                         {"Siirtyvä N, P-, K-tase", {lblSeurVuodelle[0], lblSeurVuodelle[1], lblSeurVuodelle[2]}},
                         {"ymp.laskelma", {lblSeurVuodelleEu[0], lblSeurVuodelleEu[1]}},
                     });

    sisalto()->addLayout(tiedot);
    sisalto()->addSpacing(12);
    sisalto()->addLayout(luvut);
}

void frmNaytaVilja::NaytaViljasuunnitelma(const LohkoTietue& lohko, const ViljaTietue& vilja,
                                          const SiemenTietue& siemen)
{
    const GLOBAL::State& tila = GLOBAL::state();
    const ViljasuunnitelmanNakyma::Tekstit t = ViljasuunnitelmanNakyma::NaytaViljasuunnitelma(
        vilja, siemen, lohko, tila.Viljakasvit, tila.Esikasvit, tila.LannoiteTaulukko);
    lblLohko->setText(t.lblLohko);
    lblKasvi->setText(t.lblKasvi);
    lblEsikasvi->setText(t.lblEsikasvi);
    lblLanta->setText(t.lblLanta);
    lblKorrenvahvistaja->setText(t.lblKorrenvahvistaja);
    lblLannoite1->setText(t.lblLannoite1);
    lblSyysOtsikko->setText(t.lblSyysOtsikko);
    lblLannoite2->setText(t.lblLannoite2);
    lblHivenet->setText(t.lblHivenet);
    lblSiemen0->setText(t.lblSiemen0);
    lblSiemen1->setText(t.lblSiemen1);
    lblSatotaso->setText(t.lblSatotaso);
    naytaLuvut(lblTarve, t.lblTarve);
    naytaLuvut(lblEuTarve, t.lblEuTarve);
    naytaLuvut(lblSaanti, t.lblSaanti);
    naytaLuvut(lblEusaanti, t.lblEusaanti);
    naytaLuvut(lblSeurVuodelle, t.lblSeurVuodelle);
    naytaLuvut(lblSeurVuodelleEu, t.lblSeurVuodelleEu);
    for (QLabel* kevat : {lblKevatN_, lblEuTarve[2], lblEusaanti[2]})
        kevat->setVisible(t.kevatNNakyvissa);
    naytaViljavuuskuvat(lohko);
    asetaMuistilappu(vilja.txtMuistilappu);
}

void frmNaytaVilja::Nayta(const LohkoTietue& lohko, const ViljaTietue& vilja, const SiemenTietue& siemen,
                          QWidget* parent)
{
    frmNaytaVilja nakyma(parent);
    nakyma.NaytaViljasuunnitelma(lohko, vilja, siemen);
    nakyma.exec();
}
