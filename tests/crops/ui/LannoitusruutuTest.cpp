/*
 * Checks the fertilising panel of a crop form through the widgets a user touches, with a small
 * test model behind the form. Input goes to the model, which recalculates, and the tests read the
 * outcome from the labels, the model and the global state. Choices come back in two ways: the
 * fertiliser picker is replaced by a function on the model, while the trace element and seed
 * dialogs really open and are operated by steps registered with whenShown before the click.
 * Unchecking the trace element or seed box must clear both the label and the data.
 */
#include "crops/ui/Lannoitusruutu.h"
#include "common/ui/WhenShown.h"
#include "crops/ui/Kasvilomake.h"
#include "crops/ui/Siemen.h"
#include "crops/ui/frmHivenet.h"
#include "support/GlobalStateFixture.h"
#include "support/TestFolder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

class Ruutumalli : public KasvilomakeMalli {
public:
    QString kasvi() const override { return "Ohra"; }
    // Puts the two nitrogen needs in as text, then laskeSummat carries them to the totals; without
    // that call the sums would not follow the new needs.
    void asetaTarve(int n, int euN)
    {
        luvut_.lblKasvi[0] = QString::number(n);
        luvut_.lblEuKasvilaji[0] = QString::number(euN);
        laskeSummat();
    }

protected:
    QString otsikonNimi() const override { return "Testikasvit"; }
    QString taulu() const override { return "MUUT"; }
};

class LannoitusruutuTest : public testing_support::GlobalStateFixture {
protected:
    LannoitusruutuTest()
    {
        // Slot 0 stays empty, and the tests pick slot 1 by its index.
        state().LannoiteTaulukko.resize(2);
        state().LannoiteTaulukko[1].nimi = "Oulunsalpietari";
        state().LannoiteTaulukko[1].NPK = "27-0-0";
        state().LannoiteTaulukko[1].n = 27;
        malli.Nollaa(0);
        malli.asetaTarve(120, 100);
    }

    Ruutumalli malli;
};

TEST_F(LannoitusruutuTest, ARefusedCorrectionKeepsTheFocusAndTheFiguresFollowTheModel)
{
    Kasvilomake lomake(malli, 3600);
    Lannoitusruutu& r = *lomake.lannoitus;
    lomake.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&lomake));
    EXPECT_EQ(r.txtSumma[0]->text(), "120");
    EXPECT_EQ(r.lblEuSumma[0]->text(), "100");
    EXPECT_EQ(r.scrollMuutaN->value(), 120);

    // Only a minus sign goes in first; "+5" is refused when the box is left.
    QLineEdit* korjaus = r.txtEdVuodenEuKorjaus[0];
    korjaus->setFocus();
    // The whole "0" is selected and goes with the first key.
    ASSERT_TRUE(QTest::qWaitFor([&] { return korjaus->selectedText() == korjaus->text(); }, 10000));
    QTest::keyClicks(korjaus, "+5");
    EXPECT_EQ(korjaus->text(), "+5");
    r.txtEdVuodenEuKorjaus[1]->setFocus();
    // The refusal is told, and the focus goes back to the box.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !boxes.messages.isEmpty() && QApplication::focusWidget() == korjaus; }, 10000));
    EXPECT_EQ(boxes.texts(), QStringList{"Typen korjauserä voi olla vain minus- merkkinen (siis vähennys)."});
    EXPECT_EQ(QApplication::focusWidget(), r.txtEdVuodenEuKorjaus[0]);
    EXPECT_EQ(r.lblEuSumma[0]->text(), "100");

    // Two characters to remove, two presses; if the returning focus has selected them, the first
    // press takes both and the second does nothing.
    QTest::keyClick(r.txtEdVuodenEuKorjaus[0], Qt::Key_Backspace);
    QTest::keyClick(r.txtEdVuodenEuKorjaus[0], Qt::Key_Backspace);
    QTest::keyClicks(r.txtEdVuodenEuKorjaus[0], "-20");
    r.txtEdVuodenEuKorjaus[1]->setFocus();
    EXPECT_TRUE(QTest::qWaitFor([&] { return r.lblEuSumma[0]->text() == "80"; }, 10000));
    // Lets any message still pending arrive, so that the count of 1 shows the valid value was
    // taken without a second refusal.
    QCoreApplication::processEvents();
    EXPECT_EQ(boxes.messages.size(), 1);
    EXPECT_EQ(r.lblEuSumma[0]->text(), "80");
    // The 20 comes off both totals: 100 - 20 = 80 and 120 - 20 = 100.
    EXPECT_EQ(r.txtSumma[0]->text(), "100");
}

TEST_F(LannoitusruutuTest, TheFertiliserBoxesOpenTheChoiceAndShowWhatWasChosen)
{
    Kasvilomake lomake(malli, 3600);
    Lannoitusruutu& r = *lomake.lannoitus;
    int valintoja = 0;
    // Takes the place of the picker dialog: it leaves the index of the fertiliser in tarveN and
    // the kilograms per hectare in tarveP, and true means that a choice was made.
    malli.dialogit.lannoitteenValinta = [&](qint32, qint32, qint32) {
        ++valintoja;
        state().LannoitustarveTietue.tarveN = 1;
        state().LannoitustarveTietue.tarveP = 400;
        return true;
    };
    lomake.show();

    r.chk2Lannoite->click();
    EXPECT_EQ(boxes.texts(), QStringList{"Varsinainen lannoite on valittava ennen täydennyslannoitetta."});
    EXPECT_FALSE(r.chk2Lannoite->isChecked());

    r.chkLannoite->click();
    EXPECT_EQ(valintoja, 1);
    EXPECT_TRUE(r.chkLannoite->isChecked());
    EXPECT_EQ(r.lblLannoite->text(), "Oulunsalpietari 27-0-0 400 kg/ha");
    // 27 % of 400 kg/ha is 108. The leading space belongs to the label's text.
    EXPECT_EQ(r.lblSaanti[0]->text(), " 108");

    // Moving the bar asks for the fertiliser again.
    r.scrollMuutaN->setValue(90);
    EXPECT_EQ(r.txtSumma[0]->text(), " 90");
    EXPECT_FALSE(r.chkLannoite->isChecked());
    EXPECT_EQ(r.lblSaanti[0]->text(), " 0");

    // Choosing no fertiliser counts as a choice: the box is checked, but the picker is not called,
    // so valintoja stays 1.
    r.cmdEiLannoitetta[0]->click();
    EXPECT_TRUE(r.chkLannoite->isChecked());
    EXPECT_EQ(r.lblLannoite->text(), "Ei väkilannoitetta");
    EXPECT_EQ(valintoja, 1);
}

TEST_F(LannoitusruutuTest, TheTraceElementBoxHandsTheChoiceToTheForm)
{
    testing_support::TestFolder kansio;
    kansio.copyReferenceDatabases();
    state().Asetukset.YhteinenTietokanta = kansio.path("yhta10.db");
    LohkoTietue& lohko = state().LohkoTietue;
    // Huono means poor and Hyvä good: copper is among the poor ones, and a copper product is
    // expected in the result below.
    lohko.b = lohko.Cu = lohko.Mn = lohko.Mg = "Huono";
    lohko.Zn = "Hyvä";
    Kasvilomake lomake(malli, 3600);
    lomake.show();

    // No main fertiliser: the form asks first; then "Hae kaikki" and the Mg question.
    boxes.answer(common::Answer::Yes);
    boxes.answer(common::Answer::Yes);
    common_ui_tests::whenShown<frmHivenet>([](frmHivenet& d) {
        QTest::mouseClick(d.cmdHae, Qt::LeftButton);
        QTest::mouseClick(d.cmdOK, Qt::LeftButton);
    });
    lomake.chkHivenet->click();
    ASSERT_GE(boxes.messages.size(), 2);
    EXPECT_EQ(boxes.messages[0].text, "Koska lannoitetta ei ole valittu, sen mahdollisesti sisältämiä "
                                      "hivenravinteita ei voida huomioida. Jatketaanko?");
    EXPECT_TRUE(lomake.chkHivenet->isChecked());
    // The dialog object outlives its closing, and valitut is read from it, so Pura has to wait
    // until after the last comparison.
    const LANNOITA::Hivenlannoitteet& valitut = frmHivenet::lomake().tulos();
    EXPECT_FALSE(valitut.pubCuLanNimi.isEmpty());
    EXPECT_EQ(malli.hivenet, valitut);
    EXPECT_EQ(lomake.lblHivenet->text(), LANNOITA::NaytaHivenlannoitteet(valitut));
    EXPECT_NE(lomake.lblHivenet->text(), "-");

    // Unchecked, the choice is gone.
    lomake.chkHivenet->click();
    EXPECT_EQ(lomake.lblHivenet->text(), "-");
    EXPECT_EQ(malli.hivenet, LANNOITA::Hivenlannoitteet{});
    frmHivenet::Pura();
}

TEST_F(LannoitusruutuTest, TheSeedBoxShowsBothLinesOfTheAcceptedPlan)
{
    const auto lajike = [](const QString& nimi, float tiheys, float tsp, float itavyys, float kgHa) {
        return LajikeTietue{nimi.leftJustified(40), tiheys, tsp, itavyys, kgHa, 2025};
    };
    state().LajikeTaulukko = {lajike("-", 0, 0, 0, 0), lajike("Annabell", 500, 45.5f, 98, 223.25f)};
    state().LohkoTietue.Lohko = "Kotipelto";
    state().LohkoTietue.Pala = 2.7f;
    Kasvilomake lomake(malli, 3600);
    lomake.show();

    common_ui_tests::whenShown<Siemen>([](Siemen& d) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        d.lstLajike[0]->setFocus();
        // One Down moves from "-" to Annabell, whose listed figures fill the line, so only the
        // second line needs typing.
        QTest::keyClick(d.lstLajike[0], Qt::Key_Down);
        d.lstLajike[1]->setFocus();
        QTest::keyClicks(d.lstLajike[1]->lineEdit(), "Apila ja timotei");
        QTest::keyClicks(d.txtKgHa[1], "12,5");
        QTest::mouseClick(d.OK, Qt::LeftButton);
    });
    lomake.chkSiemen->click();
    EXPECT_TRUE(lomake.chkSiemen->isChecked());
    const SiemenTietue& siemen = state().SiemenTietue;
    EXPECT_EQ(siemen.lajike0.trimmed(), "Annabell");
    EXPECT_EQ(siemen.lajike1.trimmed(), "Apila ja timotei");
    EXPECT_FLOAT_EQ(siemen.kgHa1, 12.5f);
    // The label is compared with the function that builds it, so the next line checks a piece of
    // the text on its own.
    EXPECT_EQ(lomake.lblSiemen->text(), Siemenkohta::Seloste(siemen));
    EXPECT_TRUE(lomake.lblSiemen->text().contains(" / Apila ja timotei"));
    // The model remembers the accepted seed together with its crop, which is the name from
    // Ruutumalli::kasvi.
    EXPECT_EQ(malli.siemen().mtMuistettuSiemen()->kasvi, "Ohra");

    // Unchecked, the plan goes.
    lomake.chkSiemen->click();
    EXPECT_EQ(lomake.lblSiemen->text(), "");
    EXPECT_EQ(state().SiemenTietue.lajike0.trimmed(), "");
}

} // namespace
