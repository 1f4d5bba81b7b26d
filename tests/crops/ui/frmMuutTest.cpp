#include "crops/ui/frmMuut.h"
#include "../Kasvilomakeaineisto.h"
#include "Avauskoko.h"
#include "Kentanvaihto.h"
#include "crops/ui/Lannoitusruutu.h"
#include "support/GlobalStateFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// A clay parcel in the south with two samples and a potato fertiliser.
class frmMuutTest : public testing_support::GlobalStateFixture {
protected:
    frmMuutTest()
    {
        crops_tests::savipelto();
        LannoiteTaulukkoTyyppi& t = state().LannoiteTaulukko;
        t.resize(2);
        crops_tests::lannoite(t[1], "Perunan Y-lannos", "12-4-20", 12, 4, 20);
        t[1].kaytto = 1;
        crops_tests::nayte("HsS, hiesusavi", "Tyydyttävä", "Tyydyttävä");
        crops_tests::nayte("Kivikko", "Hyvä", "Välttävä");
    }

    // The longest fertiliser of the catalogue, a potato's, chosen at the widest
    // rate; and "Lisää" by the manure giving more N than the aid allows and more
    // P than the crop takes, so that with the fertiliser every lamp lights.
    void lampuilleJaPisimmalle(frmMuut& lomake)
    {
        LannoiteTaulukkoTyyppi& t = state().LannoiteTaulukko;
        crops_ui_tests::pisinLannoite(t[1], "12-4-20", 12, 4, 20);
        t[1].kaytto = 1;
        lomake.malli().dialogit.lanta = [](LantaMalli::Kutsuja, const LantaMalli::Tarpeet&, qint16) {
            crops_tests::levita(1, 200, 40, 5);
            return true;
        };
    }

    void nayta(frmMuut& lomake)
    {
        lomake.malli().msSuunnitelmanVersio = "5";
        lomake.malli().Nollaa(0);
        lomake.malli().dialogit.lannoitteenValinta = [this](qint32, qint32, qint32) {
            state().LannoitustarveTietue.tarveN = 1;
            state().LannoitustarveTietue.tarveP = 500;
            return true;
        };
        lomake.paivita();
        lomake.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&lomake));
    }
};

TEST_F(frmMuutTest, APotatoAfterBeetTopsIsPlannedAndAccepted)
{
    frmMuut lomake;
    nayta(lomake);
    EXPECT_EQ(lomake.windowTitle(), "Muut kasvit (Pelto, 12: 2,50 ha. )");
    EXPECT_EQ(lomake.chkYmpP->text(), "Käytä N, P perustasoa");
    EXPECT_FALSE(lomake.txtSatotaso->isEnabled());
    ASSERT_TRUE(lomake.lannoitus->cmdPerusteleLannoitus->isEnabled());

    lomake.lstKasvi->setCurrentIndex(3);
    EXPECT_EQ(lomake.txtKasvilaji->text(), "Ruokaperuna");
    EXPECT_FALSE(lomake.txtKasvilaji->isEnabled());
    EXPECT_FALSE(lomake.lannoitus->txtVapaa[0]->isEnabled());
    EXPECT_TRUE(lomake.lannoitus->chkErikoislannoite[1]->isChecked());
    QTest::mouseClick(lomake.optPerunanSatotaso[1], Qt::LeftButton, {}, QPoint(6, 6));
    EXPECT_EQ(lomake.txtSatotaso->text(), "40");
    EXPECT_EQ(lomake.lannoitus->lblKasvi[0]->text(), "80");
    lomake.lstEsikasvi->setCurrentIndex(10);
    emit lomake.lstEsikasvi->activated(10);
    // K 115 and 160 on the samples: the tops give back 137.
    EXPECT_EQ(lomake.lannoitus->lblEsikasvi[2]->text(), "-137");
    QTest::mouseClick(lomake.lannoitus->chkLannoite, Qt::LeftButton, {}, QPoint(6, 6));
    EXPECT_TRUE(lomake.lannoitus->chkLannoite->isChecked());
    boxes.messages.clear();
    QTest::mouseClick(lomake.lannoitus->cmdPerusteleLannoitus, Qt::LeftButton);
    const QStringList perustelu = boxes.texts();

    QTest::mouseClick(lomake.OK, Qt::LeftButton);
    EXPECT_FALSE(lomake.isVisible());
    const MuutTietue& m = state().MuutTietue;
    EXPECT_TRUE(m.txtEuSeliteN.startsWith("Typpi. Ruokaperuna ")) << m.txtEuSeliteN.toStdString();
    EXPECT_EQ(perustelu, QStringList{m.txtEuSeliteN + "\r" + m.txtEuSeliteP});
    EXPECT_EQ(m.optPerunanSatotaso, 40);
    EXPECT_EQ(m.captPerunanSatotaso, "40 t/ha");
    EXPECT_EQ(m.chkErikoislannoite, -1);
    EXPECT_EQ(m.txtEsikasvi, "Juurikkaan naatit kynnett");
    EXPECT_EQ(m.lanInd, 1);
    EXPECT_EQ(state().LomakeHyvaksytty, -1);
}

// At the size it opens at on the large and the small desktop, the form shows a
// potato with every lamp lit and the longest fertiliser at the widest rate: the
// lamps had their room from the start, so no scroll bar comes and no row leaves
// the view, and the fertiliser's caption shortens at most its name.
TEST_F(frmMuutTest, LampsLitAndTheLongestFertiliserFitTheFormAsItOpens)
{
    for (const QString& naytto : crops_ui_tests::Naytot) {
        SCOPED_TRACE(naytto.toStdString());
        frmMuut lomake;
        lampuilleJaPisimmalle(lomake);
        crops_ui_tests::avaaNaytolla(lomake, naytto);
        lomake.malli().dialogit.lannoitteenValinta = [](qint32, qint32, qint32) {
            GLOBAL::state().LannoitustarveTietue.tarveN = 1;
            GLOBAL::state().LannoitustarveTietue.tarveP = crops_ui_tests::LeveinMaara;
            return true;
        };
        EXPECT_FALSE(naytto == "1600x1200" && crops_ui_tests::korkeampiKuinTyoalue(lomake))
            << "the large desktop holds it";
        const QSize avattaessa = lomake.size();
        Lannoitusruutu& r = *lomake.lannoitus;
        EXPECT_EQ(crops_ui_tests::nakymattomat(lomake, {r.txtSeurVuodenK, r.cmdPerusteleLannoitus}), QStringList());

        lomake.lstKasvi->setCurrentIndex(3);
        const QList<QSize> lamppujen = crops_ui_tests::lamppujenRuudukko(*r.imgLamppuN);
        crops_tests::klikkaa(r.cmdLisaaLanta);
        crops_tests::klikkaa(r.chkLannoite);
        ASSERT_TRUE(r.chkLannoite->isChecked()) << boxes.texts().join('|').toStdString();
        const QString luvut = " 12-4-20 1000.5 kg/ha";
        ASSERT_EQ(r.lblLannoite->text(), state().LannoiteTaulukko[1].nimi + luvut);
        crops_ui_tests::naytetaanLuvut(*r.lblLannoite, luvut);
        for (const QWidget* lamppu : {r.imgLamppuN, r.imgLamppuNSaanti, r.imgLamppuSeurVuodenP})
            EXPECT_TRUE(lamppu->isVisibleTo(&lomake)) << lamppu->toolTip().toStdString();
        EXPECT_EQ(crops_ui_tests::nakymattomat(lomake,
                                               {r.lblLannoite, r.imgLamppuN, r.imgLamppuNSaanti, r.imgLamppuSeurVuodenP,
                                                r.txtSeurVuodenK, r.cmdPerusteleLannoitus, lomake.cmdNollaaPeltotase}),
                  QStringList());
        EXPECT_EQ(crops_ui_tests::lamppujenRuudukko(*r.imgLamppuN), lamppujen);
        EXPECT_EQ(lomake.size(), avattaessa);
        lomake.reject();
    }
}

TEST_F(frmMuutTest, AFreeCropOpensItsNameAndNeedsAndTheNameTakesFiftyCharacters)
{
    frmMuut lomake;
    nayta(lomake);
    lomake.lstKasvi->setCurrentIndex(26);
    EXPECT_TRUE(lomake.txtKasvilaji->isEnabled());
    EXPECT_TRUE(lomake.lannoitus->txtVapaa[2]->isEnabled());
    EXPECT_TRUE(lomake.lannoitus->txtEuVapaa[1]->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), lomake.txtKasvilaji);

    QTest::keyClicks(lomake.txtKasvilaji, QString(51, u'a'));
    EXPECT_EQ(lomake.txtKasvilaji->text(), QString(50, u'a'));
    EXPECT_EQ(boxes.texts(), QStringList{MuutMalli::NimiLiianPitka});
    EXPECT_EQ(boxes.beeps, 1);
    QTest::keyClick(lomake.txtKasvilaji, Qt::Key_Backspace);
    EXPECT_EQ(lomake.muutmalli().txtKasvilaji(), QString(49, u'a'));

    // An empty name keeps the form open with the focus in the name.
    lomake.txtKasvilaji->selectAll();
    QTest::keyClick(lomake.txtKasvilaji, Qt::Key_Delete);
    lomake.lstEsikasvi->setFocus();
    boxes.messages.clear();
    QTest::mouseClick(lomake.OK, Qt::LeftButton);
    EXPECT_TRUE(lomake.isVisible());
    EXPECT_EQ(boxes.texts(), QStringList{MuutMalli::EiNimea});
    EXPECT_EQ(QApplication::focusWidget(), lomake.txtKasvilaji);
}

// A potato's aid P correction typed and the window left before Tab reaches the
// amounts and the stored plan; a K correction out of range is refused, on
// leaving the box and by Enter, and corrected reaches them too.
TEST_F(frmMuutTest, ACorrectionTypedBeforeTheWindowIsLeftIsCountedAndARefusedOneNeverStored)
{
    frmMuut lomake;
    nayta(lomake);
    lomake.lstKasvi->setCurrentIndex(3);
    const Lannoitusruutu& l = *lomake.lannoitus;
    const int p = l.txtSumma[1]->text().toInt();
    const int k = l.txtSumma[2]->text().toInt();
    crops_ui_tests::kirjoitaToisenIkkunanKautta(lomake, l.txtEdVuodenEuKorjaus[1], "-4");
    EXPECT_EQ(l.txtSumma[1]->text().toInt(), p - 4);

    QLineEdit* kKorjaus = l.txtEdVuodenKorjaus[2];
    crops_ui_tests::napsauta(kKorjaus);
    for (const Qt::Key nappain : {Qt::Key_Tab, Qt::Key_Return})
        crops_ui_tests::hylataan(lomake, kKorjaus, "400", nappain, boxes, " Lukuarvon on oltava välillä -300 -  300");
    EXPECT_EQ(l.txtSumma[2]->text().toInt(), k);
    QTest::keyClicks(kKorjaus, "40");
    QTest::keyClick(kKorjaus, Qt::Key_Tab);
    EXPECT_EQ(l.txtSumma[2]->text().toInt(), k + 40);

    boxes.messages.clear();
    boxes.answer(common::Answer::No);
    QTest::mouseClick(lomake.OK, Qt::LeftButton);
    ASSERT_FALSE(lomake.isVisible()) << boxes.texts().join('|').toStdString();
    const MuutTietue& m = state().MuutTietue;
    EXPECT_EQ(m.txtEdVuodenEuKorjausP, -4);
    EXPECT_EQ(m.tarveP + m.tarveK, p - 4 + k + 40);
    EXPECT_EQ(m.txtSummaP, p - 4);
    EXPECT_EQ(m.txtEdVuodenKorjausK, 40);
    EXPECT_EQ(m.txtSummaK, k + 40);
}

} // namespace
