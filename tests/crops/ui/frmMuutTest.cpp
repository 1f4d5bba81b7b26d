#include "crops/ui/frmMuut.h"
#include "../Kasvilomakeaineisto.h"
#include "Kentanvaihto.h"
#include "crops/ui/Lannoitusruutu.h"
#include "shell/Nimiluettelot.h"
#include "support/GlobalStateFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A clay parcel in the south with two samples and a potato fertiliser.
class frmMuutTest : public testing_support::GlobalStateFixture {
protected:
    frmMuutTest()
    {
        shell::TaytaNimiluettelot(state());
        shell::AsetaTaulukot(state());
        LohkoTietue& lohko = state().LohkoTietue;
        lohko.keyLohko = 7;
        lohko.Lohko = "Pelto";
        lohko.kasvuLohTunnus = "12";
        lohko.Pala = 2.5f;
        lohko.Maalaji = "HsS, hiesusavi";
        LannoiteTaulukkoTyyppi& t = state().LannoiteTaulukko;
        t.resize(2);
        crops_tests::lannoite(t[1], "Perunan Y-lannos", "12-4-20", 12, 4, 20);
        t[1].kaytto = 1;
        crops_tests::nayte("HsS, hiesusavi", "Tyydyttävä", "Tyydyttävä");
        crops_tests::nayte("Kivikko", "Hyvä", "Välttävä");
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
