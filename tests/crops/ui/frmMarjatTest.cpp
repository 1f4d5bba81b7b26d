#include "crops/ui/frmMarjat.h"
#include "../Kasvilomakeaineisto.h"
#include "Avauskoko.h"
#include "Kentanvaihto.h"
#include "common/ui/WhenShown.h"
#include "crops/Marjantarpeet.h"
#include "crops/ui/Kierrosruudukko.h"
#include "crops/ui/Lannoitusruutu.h"
#include "crops/ui/frmNTarkennus.h"
#include "shell/Nimiluettelot.h"
#include "support/GlobalStateFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using common_ui_tests::whenShown;
using crops_tests::klikkaa;
using crops_tests::nayta;
using crops_tests::nayte;

// A clay parcel with a clay and a coarse sample, both "m, multava", and a potato and a
// horticultural fertiliser.
class frmMarjatTest : public testing_support::GlobalStateFixture {
protected:
    frmMarjatTest()
    {
        shell::AsetaTaulukot(state());
        LohkoTietue& lohko = state().LohkoTietue;
        lohko.keyLohko = 7;
        lohko.Lohko = "Puutarha";
        lohko.kasvuLohTunnus = "2";
        lohko.Pala = 1.5f;
        lohko.Maalaji = "HsS, hiesusavi";
        LannoiteTaulukkoTyyppi& t = state().LannoiteTaulukko;
        t.resize(3);
        crops_tests::lannoite(t[1], "Perunan Y", "8-5-19", 8, 5, 19);
        crops_tests::lannoite(t[2], "Puutarhan Y", "11-5-18", 11, 5, 18);
        t[1].kaytto = 1;
        t[2].kaytto = 3;
        nayte("HsS, hiesusavi", "Hyvä", "Korkea", "m, multava");
        nayte("Kivikko", "Tyydyttävä", "Hyvä", "m, multava");
    }

    static QStringList nTarpeet(const frmMarjat& lomake)
    {
        QStringList t;
        for (int k = 0; k < 3; ++k)
            t << lomake.ruudukko->lblTarve[k][0]->text();
        return t;
    }
};

// "Korjaa" of a plan with the longest fertiliser of the catalogue at the widest
// rate in all three applications and as the supplementary: at the size the form
// opens at on the large and the small desktop each caption shortens at most the
// fertiliser's name, never its N-P-K figures or rate, and all of them show.
TEST_F(frmMarjatTest, TheLongestFertiliserKeepsItsFiguresAsTheFormOpens)
{
    crops_ui_tests::pisinLannoite(state().LannoiteTaulukko[2], "11-5-18", 11, 5, 18);
    state().LannoiteTaulukko[2].kaytto = 3;
    MarjaTietue& m = state().MarjaTietue;
    m.cmbKasvitIndeksi = qint16(crops::marjat::Marjakasvit().indexOf("Mustaherukka"));
    for (qint16* indeksi : {&m.lan1Ind, &m.lan2Ind, &m.lan3Ind, &m.lan4Ind})
        *indeksi = 2;
    for (float* kg : {&m.lan1Kg, &m.lan2Kg, &m.lan3Kg, &m.lan4Kg})
        *kg = crops_ui_tests::LeveinMaara;
    for (qint16* ruutu : {&m.lan1ruutu, &m.lan2Ruutu, &m.lan3ruutu, &m.lan4ruutu})
        *ruutu = 1;
    m.lan4Kerralle = 1;
    const QString luvut = " 11-5-18 1000.5 kg/ha";
    for (const QString& naytto : crops_ui_tests::Naytot) {
        SCOPED_TRACE(naytto.toStdString());
        frmMarjat lomake;
        crops_ui_tests::avaaNaytolla(lomake, naytto, true);
        const Kierrosruudukko& r = *lomake.ruudukko;
        ASSERT_EQ(r.chkLannoite[2]->fullText(), state().LannoiteTaulukko[2].nimi + luvut);
        for (const common::ui::ElidedCheckBox* ruutu :
             {r.chkLannoite[0], r.chkLannoite[1], r.chkLannoite[2], r.chkTaydennyslannoite})
            crops_ui_tests::naytetaanLuvut(*ruutu, luvut);
        EXPECT_EQ(crops_ui_tests::nakymattomat(lomake, {r.chkLannoite[0], r.chkLannoite[1], r.chkLannoite[2],
                                                        r.cmdEiLannoitetta[2], r.chkTaydennyslannoite}),
                  QStringList());
        lomake.reject();
    }
}

// The berry form's grid names its own rows: the aid limits stand in their own
// row, and there is no empty row of aid needs.
TEST_F(frmMarjatTest, TheGridsTotalRowIsCaptionedAsTheAidLimits)
{
    frmMarjat lomake;
    nayta(lomake);
    QStringList otsikot;
    for (const QLabel* l : lomake.ruudukko->findChildren<QLabel*>())
        if (l->isVisibleTo(&lomake))
            otsikot << l->text();
    EXPECT_TRUE(otsikot.contains("Ympäristötuen raja"));
    EXPECT_FALSE(otsikot.contains("Yhteensä"));
    EXPECT_FALSE(otsikot.contains("Ymp. tuki"));
}

// A long fertiliser's caption stays inside its box, clear of the "Ei" button
// beside it, with its rate showing.
TEST_F(frmMarjatTest, ALongFertiliserStaysClearOfItsEiButton)
{
    frmMarjat lomake;
    nayta(lomake);
    const Kierrosruudukko& r = *lomake.ruudukko;
    const QString pitka = "Puutarhan Y-lannos Äyräpää erikoinen hivenin 11-5-18, 1234.5 kg";
    int nakyvia = 0;
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        r.chkLannoite[k]->setFullText(pitka);
        if (!r.chkLannoite[k]->isVisibleTo(&lomake))
            continue;
        ++nakyvia;
        EXPECT_FALSE(r.chkLannoite[k]->geometry().intersects(r.cmdEiLannoitetta[k]->geometry()));
        EXPECT_TRUE(r.chkLannoite[k]->text().endsWith("1234.5 kg")) << r.chkLannoite[k]->text().toStdString();
        EXPECT_LE(r.chkLannoite[k]->sizeHint().width(), r.chkLannoite[k]->width());
    }
    EXPECT_GT(nakyvia, 0);
}

TEST_F(frmMarjatTest, ASpringRefinementOfACarrotLowersItsSpringNeedInTheGrid)
{
    frmMarjat lomake;
    nayta(lomake);
    EXPECT_EQ(lomake.windowTitle(), "Marjat,vihanneskasvit (Puutarha, 2: 1,50 ha. )");
    EXPECT_EQ(nTarpeet(lomake), (QStringList{" ", " ", " "}));
    EXPECT_FALSE(lomake.chkMarjanPerustaminen->isEnabled());
    // A berry plan has no field balance: its row is gone, caption and all.
    EXPECT_FALSE(lomake.lblPeltotaseOtsikko->isVisibleTo(&lomake));
    EXPECT_FALSE(lomake.cmdNollaaPeltotase->isVisibleTo(&lomake));
    // Nor a manure-P exception.
    EXPECT_FALSE(lomake.lannoitus->chkSalli15kgLannanP->isVisibleTo(&lomake));

    lomake.cmbKasvit->setCurrentIndex(lomake.cmbKasvit->findText("Kesäporkkana"));
    EXPECT_EQ(nTarpeet(lomake), (QStringList{"95", "0", "0"}));
    EXPECT_EQ(lomake.ruudukko->lblTarve[0][2]->text(), "75");
    EXPECT_TRUE(lomake.chkErikoislannoite[1]->isChecked());
    EXPECT_FALSE(lomake.chkMarjanPerustaminen->isEnabled());
    // The applications' fertilisers and the supplementary one are chosen here.
    EXPECT_TRUE(lomake.ruudukko->chkLannoite[0]->isEnabled());
    EXPECT_TRUE(lomake.ruudukko->cmdEiLannoitetta[2]->isEnabled());
    EXPECT_TRUE(lomake.ruudukko->chkTaydennyslannoite->isEnabled());

    bool vainKaksi = false;
    whenShown<frmNTarkennus>([&vainKaksi](frmNTarkennus& d) {
        vainKaksi = !d.optTarkennus[2]->isEnabled() && !d.optTarkennus[3]->isEnabled();
        klikkaa(d.optTarkennus[1]);
        d.txtAnalyysi->setText("35");
        QTest::mouseClick(d.cmdLaske, Qt::LeftButton);
        QTest::mouseClick(d.OK, Qt::LeftButton);
    });
    QTest::mouseClick(lomake.cmdTarkennaN_[0], Qt::LeftButton);
    EXPECT_TRUE(vainKaksi);
    EXPECT_EQ(nTarpeet(lomake), (QStringList{"80", "0", "0"}));
    const Tarkennuskentat& kevat = lomake.marjamalli().tarkennus(0);
    EXPECT_EQ(kevat.lblTarkennuksenTyyppi, "1");
    EXPECT_EQ(kevat.lblAnalyysi, "35");
    EXPECT_EQ(lomake.marjamalli().tarkennus(1).lblTarkennuksenTyyppi, "0");

    // Summer has no need to refine.
    QTest::mouseClick(lomake.cmdTarkennaN_[1], Qt::LeftButton);
    EXPECT_EQ(boxes.texts(), QStringList{crops::marjat::EiKesanTarvetta});
    lomake.reject();
}

TEST_F(frmMarjatTest, TheQuestionMarksExplainThePAndKNeeds)
{
    frmMarjat lomake;
    nayta(lomake);
    QTest::mouseClick(lomake.ruudukko->imgKysymysmerkki[0], Qt::LeftButton);
    EXPECT_EQ(boxes.texts(), QStringList{MarjaMalli::EiKasvia});
    boxes.messages.clear();

    lomake.cmbKasvit->setCurrentIndex(lomake.cmbKasvit->findText("Kesäporkkana"));
    QTest::mouseClick(lomake.ruudukko->imgKysymysmerkki[0], Qt::LeftButton);
    QTest::mouseClick(lomake.ruudukko->imgKysymysmerkki[1], Qt::LeftButton);
    EXPECT_EQ(boxes.texts(), (QStringList{"Näytteitä yhteensä  2 kpl.\n\nKeskiarvo: 45 kg/ha",
                                          "Näytteitä yhteensä  2 kpl.\n\nKeskiarvo: 75 kg/ha"}));
    lomake.reject();
}

TEST_F(frmMarjatTest, TheGridsAmountsBarMoveBoxKZeroAndJustificationWork)
{
    frmMarjat lomake;
    nayta(lomake);
    LohkoTietue lohko = state().LohkoTietue;
    lohko.edVuodenK = 12;
    lomake.marjamalli().AsetaEdVuodenRavinteet(lohko);
    lomake.cmbKasvit->setCurrentIndex(lomake.cmbKasvit->findText("Keräkaali"));
    Kierrosruudukko& r = *lomake.ruudukko;
    EXPECT_EQ(nTarpeet(lomake), (QStringList{"85", "40", "0"}));
    EXPECT_EQ(r.lblTarveYht[0]->text(), "235");
    EXPECT_TRUE(r.scrollMuutaN[0]->isEnabled());
    EXPECT_TRUE(lomake.chkSiirraKesaan->isEnabled());

    // The amount box takes whole numbers up to 300 of N.
    QLineEdit* typpi = r.txtKerta[0][0];
    QTest::mouseClick(typpi, Qt::LeftButton);
    typpi->selectAll();
    QTest::keyClicks(typpi, "3a01");
    EXPECT_EQ(typpi->text(), "30");
    EXPECT_EQ(boxes.texts(), QStringList{"Suurin sallittu lukuarvo on  300"});
    boxes.messages.clear();
    typpi->selectAll();
    QTest::keyClicks(typpi, "70");
    EXPECT_EQ(r.scrollMuutaN[0]->value(), -70);
    QTest::mouseClick(r.txtKerta[0][1], Qt::LeftButton);
    EXPECT_EQ(lomake.marjamalli().maara(0, 0), "70");
    EXPECT_TRUE(boxes.texts().isEmpty());

    // The bar writes the N amount, at most 200.
    r.scrollMuutaN[0]->setValue(-150);
    EXPECT_EQ(typpi->text(), "150");
    r.scrollMuutaN[0]->setValue(-250);
    EXPECT_EQ(typpi->text(), "200");
    EXPECT_EQ(r.scrollMuutaN[0]->value(), -200);

    // With a spring fertiliser of 5 kg P the shortfall moves to the summer.
    state().ValitutLannoitteet[0] = 2;
    state().ValitutLannoitemaarat[0] = 100;
    const double p = r.lblTarve[0][1]->text().toDouble();
    klikkaa(lomake.chkSiirraKesaan);
    EXPECT_TRUE(lomake.marjamalli().chkSiirraKesaan());
    EXPECT_EQ(r.lblVahennys[0][1]->text(), "-5");
    EXPECT_EQ(r.txtKerta[1][1]->text(), QString::number(std::min(p - 5, 20.0)));
    EXPECT_EQ(r.txtKerta[0][0]->text(), "74");

    // " K=0" drops the carried K: the K limit and next year's K follow.
    const double kRaja = r.lblTarveYht[2]->text().toDouble();
    QCheckBox* kNolla = lomake.lannoitus->chkSiirtyvaKonNolla;
    klikkaa(kNolla);
    EXPECT_EQ(lomake.lannoitus->txtEdVuodenKorjaus[2]->text(), "+0");
    EXPECT_TRUE(kNolla->styleSheet().contains("#ff0000"));
    EXPECT_EQ(r.lblTarveYht[2]->text().toDouble(), kRaja - 12);

    QTest::mouseClick(lomake.lannoitus->cmdPerusteleLannoitus, Qt::LeftButton);
    ASSERT_EQ(boxes.texts().size(), 1);
    EXPECT_TRUE(
        boxes.texts()[0].startsWith("Typpi. Keräkaali, 2 erilaista maalajiryhmää (keskiarvo) 235kg. Yht. 235kg."));
    EXPECT_TRUE(boxes.texts()[0].contains(".\rFosfori. Kaalit, sipulit.  2 näytteen keskiarvona"));
    lomake.reject();
}

TEST_F(frmMarjatTest, TheManureButtonsAndAnApplicationsEiWorkFromTheWindow)
{
    frmMarjat lomake;
    nayta(lomake);
    Lannoitusruutu& r = *lomake.lannoitus;
    EXPECT_EQ(r.lblLantaselite->text(), "-");
    EXPECT_FALSE(r.cmdPoistaLanta->isEnabled());
    EXPECT_FALSE(r.cmdNaytaLanta->isEnabled());
    r.cmdLisaaLanta->click();
    EXPECT_EQ(boxes.texts(), QStringList{"Valitse kasvi."});

    lomake.cmbKasvit->setCurrentIndex(lomake.cmbKasvit->findText("Keräkaali"));
    QCheckBox* kolmas = lomake.ruudukko->chkLannoite[2];
    lomake.ruudukko->cmdEiLannoitetta[2]->click();
    EXPECT_TRUE(kolmas->isChecked());
    EXPECT_EQ(kolmas->text(), "Ei väkilannoitetta");
    kolmas->click();
    EXPECT_FALSE(kolmas->isChecked());
    EXPECT_EQ(kolmas->text(), " -");
    lomake.reject();
}

// Black currant established this year: spring manure, fertilisers for the
// first two applications from the choice (the second on N typed by hand), a
// supplementary fertiliser for the second, and "Hyväksy" with nothing to give
// at the third.
TEST_F(frmMarjatTest, AnEstablishedBlackCurrantIsPlannedAndAccepted)
{
    frmMarjat lomake;
    nayta(lomake);
    MarjaMalli& m = lomake.marjamalli();
    m.dialogit.levityskerta = [](LantaMalli::Kutsuja kutsuja, qint16 suurin, bool) {
        EXPECT_EQ(kutsuja, LantaMalli::Kutsuja::Marja);
        EXPECT_EQ(suurin, 3);
        return qint16(1);
    };
    m.dialogit.lanta = [](LantaMalli::Kutsuja, const LantaMalli::Tarpeet&, qint16 kerta) {
        EXPECT_EQ(kerta, 1);
        crops_tests::levita(kerta, 30, 5, 40);
        return true;
    };
    QList<std::array<qint32, 2>> rajat;
    crops_tests::valintaVastaa(m, 2, 250, &rajat);
    QStringList vaihtoehdot;
    m.dialogit.vaihtoehto = [&vaihtoehdot](const QString&, const QStringList& v) {
        vaihtoehdot = v;
        return std::optional<qint16>(1);
    };
    m.dialogit.maaraaLannoite = [] { return std::optional(LANNOITA::Lannoitevalinta{1, 40}); };

    lomake.cmbKasvit->setCurrentIndex(lomake.cmbKasvit->findText("Mustaherukka"));
    ASSERT_TRUE(lomake.chkMarjanPerustaminen->isEnabled());
    klikkaa(lomake.chkMarjanPerustaminen);
    ASSERT_TRUE(m.chkMarjanPerustaminen());
    // The crop ticks both special kinds; the potato one narrows and stands out.
    EXPECT_TRUE(lomake.chkErikoislannoite[0]->isChecked());
    EXPECT_TRUE(lomake.chkErikoislannoite[0]->styleSheet().contains("blue"));

    lomake.tabPohja->setCurrentIndex(1);
    klikkaa(lomake.lannoitus->cmdLisaaLanta);
    const QString lantateksti = state().colLohkonLannat.LannanCaption();
    EXPECT_EQ(lomake.lannoitus->lblLantaselite->text(), lantateksti);
    EXPECT_TRUE(lomake.lannoitus->cmdPoistaLanta->isEnabled());

    lomake.tabPohja->setCurrentIndex(0);
    const Kierrosruudukko& r = *lomake.ruudukko;
    boxes.messages.clear();
    klikkaa(r.chkLannoite[0]);
    // An established stand needs nothing in summer: the user gives it some N.
    EXPECT_EQ(m.maara(1, 0), "0");
    QTest::mouseClick(r.txtKerta[1][0], Qt::LeftButton);
    r.txtKerta[1][0]->selectAll();
    QTest::keyClicks(r.txtKerta[1][0], "20");
    klikkaa(r.chkLannoite[1]);
    EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join('|').toStdString();
    ASSERT_EQ(rajat.size(), 2);
    EXPECT_LE(rajat[1][1], 20);
    EXPECT_EQ(r.chkLannoite[0]->fullText(), "Puutarhan Y, 11-5-18, 250 kg");
    EXPECT_EQ(r.chkLannoite[1]->fullText(), "Puutarhan Y, 11-5-18, 250 kg");

    klikkaa(r.chkTaydennyslannoite);
    EXPECT_EQ(vaihtoehdot, (QStringList{"1. lannoituskerralle", "2. lannoituskerralle"}));
    EXPECT_TRUE(r.chkTaydennyslannoite->isChecked());
    EXPECT_EQ(r.chkTaydennyslannoite->fullText(), "Perunan Y 8-5-19 40 kg");
    EXPECT_EQ(r.lblTaydennysKerta->text(), "2");

    // The N given is over the aid limit: No, the plan stands as it is.
    boxes.messages.clear();
    boxes.answer(common::Answer::No);
    QTest::mouseClick(lomake.OK, Qt::LeftButton);
    EXPECT_EQ(boxes.texts(), QStringList{"Typen saanti lohkolla ylittää ymp. tuen rajan. Korjaatko lannoitusta."});
    EXPECT_FALSE(lomake.isVisible());
    const MarjaTietue& t = state().MarjaTietue;
    EXPECT_EQ(t.txtKasvinNimi, "Mustaherukka");
    EXPECT_TRUE(t.bPerustettuMarja);
    EXPECT_EQ(t.lan1ruutu, 1);
    EXPECT_EQ(t.lan1Ind, 2);
    EXPECT_EQ(t.lan1Kg, 250);
    EXPECT_EQ(t.lan1Nimi, "Puutarhan Y  11-5-18");
    EXPECT_EQ(t.lan2Ruutu, 1);
    EXPECT_EQ(t.lan2Ind, 2);
    EXPECT_EQ(t.lan2Nimi, "Puutarhan Y  11-5-18");
    EXPECT_EQ(t.lan3ruutu, 1);
    EXPECT_EQ(t.lan3Ind, 0);
    EXPECT_EQ(t.lan4ruutu, 1);
    EXPECT_EQ(t.lan4Ind, 1);
    EXPECT_EQ(t.lan4Kg, 40);
    EXPECT_EQ(t.lan4Kerralle, 2);
    EXPECT_EQ(t.lan4Nimi, "Perunan Y  8-5-19");
    EXPECT_EQ(t.lannanKaytto, 1);
    EXPECT_EQ(t.lblLanta, lantateksti);
    EXPECT_EQ(t.lantaK, 40);
}

// The aid P correction of a black currant typed and the window left before
// Tab: the aid limit and the stored plan take it. A positive N correction is
// refused, on leaving the box and by Enter, and corrected is counted too.
TEST_F(frmMarjatTest, ACorrectionTypedBeforeTheWindowIsLeftReachesTheLimitAndTheStoredPlan)
{
    frmMarjat lomake;
    nayta(lomake);
    lomake.cmbKasvit->setCurrentIndex(lomake.cmbKasvit->findText("Mustaherukka"));
    const Kierrosruudukko& r = *lomake.ruudukko;
    const int n = r.lblTarveYht[0]->text().toInt();
    const int p = r.lblTarveYht[1]->text().toInt();
    lomake.tabPohja->setCurrentIndex(1);
    crops_ui_tests::kirjoitaToisenIkkunanKautta(lomake, lomake.lannoitus->txtEdVuodenEuKorjaus[1], "-5");
    EXPECT_EQ(r.lblTarveYht[1]->text().toInt(), p - 5);

    QLineEdit* ympN = lomake.lannoitus->txtEdVuodenEuKorjaus[0];
    crops_ui_tests::napsauta(ympN);
    for (const Qt::Key nappain : {Qt::Key_Tab, Qt::Key_Return})
        crops_ui_tests::hylataan(lomake, ympN, "+5", nappain, boxes,
                                 "Typen korjauserä voi olla vain minus- merkkinen (siis vähennys).");
    EXPECT_EQ(r.lblTarveYht[0]->text().toInt(), n);
    QTest::keyClicks(ympN, "-2");
    QTest::keyClick(ympN, Qt::Key_Tab);
    EXPECT_EQ(r.lblTarveYht[0]->text().toInt(), n - 2);

    boxes.messages.clear();

    for (int i = 0; i < 4; ++i)
        boxes.answer(common::Answer::No);
    QTest::mouseClick(lomake.OK, Qt::LeftButton);
    ASSERT_FALSE(lomake.isVisible()) << boxes.texts().join('|').toStdString();
    const MarjaTietue& t = state().MarjaTietue;
    EXPECT_EQ(t.txtEdVuodenEuKorjausP, -5);
    EXPECT_EQ(t.lblTarveYhtP, p - 5);
    EXPECT_EQ(t.txtEdVuodenEuKorjausN, -2);
    EXPECT_EQ(t.lblTarveYhtN, n - 2);
}

} // namespace
