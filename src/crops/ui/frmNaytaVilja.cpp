#include "crops/ui/frmNaytaVilja.h"

#include "crops/ViljasuunnitelmanNakyma.h"
#include "state/GLOBAL.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

template <std::size_t N> void luo(std::array<QLabel*, N>& luvut)
{
    for (QLabel*& luku : luvut) {
        luku = new QLabel;
        luku->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        luku->setMinimumWidth(40);
        luku->setTextFormat(Qt::PlainText);
    }
}

template <std::size_t N> void nayta(const std::array<QLabel*, N>& luvut, const std::array<QString, N>& tekstit)
{
    for (std::size_t i = 0; i < N; ++i)
        luvut[i]->setText(tekstit[i]);
}

} // namespace

frmNaytaVilja::frmNaytaVilja(QWidget* parent)
    : Suunnitelmanakyma(parent), lblLohko(new QLabel), lblKasvi(new QLabel), lblEsikasvi(new QLabel),
      lblLanta(new QLabel), lblKorrenvahvistaja(new QLabel), lblLannoite1(new QLabel), lblSyysOtsikko(new QLabel),
      lblLannoite2(new QLabel), lblHivenet(new QLabel), lblSiemen0(new QLabel), lblSiemen1(new QLabel),
      lblSatotaso(new QLabel), lblKevatN_(new QLabel("Kevät-N"))
{
    luo(lblTarve);
    luo(lblEuTarve);
    luo(lblSaanti);
    luo(lblEusaanti);
    luo(lblSeurVuodelle);
    luo(lblSeurVuodelleEu);
    // Names come from the user and the catalogue: never read as markup.
    for (QLabel* teksti : {lblLohko, lblKasvi, lblEsikasvi, lblLanta, lblKorrenvahvistaja, lblLannoite1, lblSyysOtsikko,
                           lblLannoite2, lblHivenet, lblSiemen0, lblSiemen1, lblSatotaso})
        teksti->setTextFormat(Qt::PlainText);
    for (QLabel* pitka : {lblLanta, lblLannoite1, lblLannoite2, lblHivenet})
        pitka->setWordWrap(true);

    auto* tiedot = new QGridLayout;
    const std::pair<QLabel*, QLabel*> rivit[] = {
        {new QLabel("Lohko: "), lblLohko},          {new QLabel("Viljelykasvi:"), lblKasvi},
        {new QLabel("Esikasvi:"), lblEsikasvi},     {new QLabel("Satotaso"), lblSatotaso},
        {new QLabel("Lannan käyttö:"), lblLanta},   {new QLabel("Korrensääde:"), lblKorrenvahvistaja},
        {new QLabel("Lannoite 1."), lblLannoite1},  {lblSyysOtsikko, lblLannoite2},
        {new QLabel("Hivenlannoite:"), lblHivenet}, {new QLabel("Siemen 1:"), lblSiemen0},
        {new QLabel("Siemen 2:"), lblSiemen1},
    };
    for (int r = 0; r < int(std::size(rivit)); ++r) {
        tiedot->addWidget(rivit[r].first, r, 0, Qt::AlignTop);
        tiedot->addWidget(rivit[r].second, r, 1);
    }
    tiedot->setColumnStretch(1, 1);
    tiedot->setColumnMinimumWidth(1, 360);

    // Columns N, P, K and the spring N of a winter crop; the environmental-aid
    // spring N sits in the spring column too.
    auto* luvut = new QGridLayout;
    const char* sarakkeet[] = {"N", "P", "K"};
    for (int s = 0; s < 3; ++s)
        luvut->addWidget(new QLabel(sarakkeet[s]), 0, s + 1, Qt::AlignRight);
    luvut->addWidget(lblKevatN_, 0, 4, Qt::AlignRight);
    const auto rivi = [luvut](int r, const QString& otsikko, const QList<QLabel*>& solut, const QList<int>& paikat) {
        luvut->addWidget(new QLabel(otsikko), r, 0);
        for (int i = 0; i < solut.size(); ++i)
            luvut->addWidget(solut[i], r, paikat[i] + 1);
    };
    rivi(1, "Tarve,", {lblTarve[0], lblTarve[1], lblTarve[2], lblTarve[3]}, {0, 1, 2, 3});
    rivi(2, "ymp. raja", {lblEuTarve[0], lblEuTarve[1], lblEuTarve[2]}, {0, 1, 3});
    rivi(3, "Saanti,", {lblSaanti[0], lblSaanti[1], lblSaanti[2], lblSaanti[3]}, {0, 1, 2, 3});
    rivi(4, "ymp.laskelma", {lblEusaanti[0], lblEusaanti[1], lblEusaanti[2]}, {0, 1, 3});
    rivi(5, "Siirtyvä N, P-, K-tase", {lblSeurVuodelle[0], lblSeurVuodelle[1], lblSeurVuodelle[2]}, {0, 1, 2});
    rivi(6, "ymp.laskelma", {lblSeurVuodelleEu[0], lblSeurVuodelleEu[1]}, {0, 1});
    luvut->setColumnStretch(5, 1);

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
    nayta(lblTarve, t.lblTarve);
    nayta(lblEuTarve, t.lblEuTarve);
    nayta(lblSaanti, t.lblSaanti);
    nayta(lblEusaanti, t.lblEusaanti);
    nayta(lblSeurVuodelle, t.lblSeurVuodelle);
    nayta(lblSeurVuodelleEu, t.lblSeurVuodelleEu);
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
