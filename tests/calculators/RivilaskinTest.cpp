/*
 * Exercises the row calculator without a window: its public fields play the part of the list, the
 * input boxes and the labels. A row is one string made of a blank, the signed number, padding and
 * an optional text in brackets, and luku() and teksti() take it apart again. Adding, changing and
 * deleting rows refresh the sum and the row count, and nykyinen holds the index of the current
 * row, or -1 for none. vahenna() and muuta() read their input from the boxes, so a test fills
 * those first.
 */
#include "calculators/Rivilaskin.h"
#include "support/RecordingPresenter.h"

#include <gtest/gtest.h>

namespace {

using calculators::Rivilaskin;

// Gives each test an empty calculator and a recorder for the boxes it raises.
class RivilaskinTest : public ::testing::Test {
protected:
    // Adds the numbers as the user types them, without texts.
    void lisaa(const QStringList& luvut)
    {
        // A failed ASSERT leaves just this helper, not the test that called it, so the rows after
        // a refused number are missing while the test runs on.
        for (const QString& luku : luvut)
            ASSERT_TRUE(laskin.LisaaLukuLaskimeen(luku, true, {})) << luku.toStdString();
    }

    // Declared before the calculator, so it is in place first and is destroyed last.
    testing_support::RecordingPresenter boxes;
    Rivilaskin laskin;
};

TEST_F(RivilaskinTest, RowHoldsTheSignedNumberPaddedToTheColumnAndItsText)
{
    ASSERT_TRUE(laskin.LisaaLukuLaskimeen("12.5", true, "Pelto 1"));
    ASSERT_EQ(laskin.lstAlat.size(), 1);
    // Without a font every character is as wide as "0": padded to twelve.
    EXPECT_EQ(laskin.lstAlat[0], " +12,5       [Pelto 1]");
    EXPECT_EQ(laskin.lblSumma, "+12,5");
    EXPECT_EQ(laskin.lblLaskimessaRiveja, "1 kpl");
    // The new row is the current one and fills the boxes.
    EXPECT_EQ(laskin.nykyinen, 0);
    EXPECT_EQ(laskin.txtLisattavaAla, "+12,5");
    EXPECT_EQ(laskin.txtLisattavaTeksti, "Pelto 1");

    // Blanks around the number are dropped, and a text of nothing but blanks counts as no text, so
    // the row gets no brackets.
    ASSERT_TRUE(laskin.LisaaLukuLaskimeen("  -3 ", true, "   "));
    EXPECT_EQ(laskin.lstAlat[1], " -3          ");
    EXPECT_EQ(laskin.txtLisattavaTeksti, "");
    EXPECT_TRUE(boxes.messages.isEmpty());
}

TEST_F(RivilaskinTest, PaddingFollowsTheMeasuredWidthAndStopsAtFiftyBlanks)
{
    // Blanks a quarter as wide as digits: four blanks for each digit missing.
    Rivilaskin kapea([](const QString& t) { return t.count(u' ') * 0.25 + (t.size() - t.count(u' ')); });
    // "+1" is 2 wide and the column 12, so 10 is missing; at 0.25 a blank that makes 40 blanks.
    ASSERT_TRUE(kapea.LisaaLukuLaskimeen("1", true, {}));
    EXPECT_EQ(kapea.lstAlat[0], " +1" + QString(40, u' '));

    // Here 10 / 0.01 would ask for 1000 blanks, and the limit of 50 cuts it short.
    Rivilaskin ohut([](const QString& t) { return t.count(u' ') * 0.01 + (t.size() - t.count(u' ')); });
    ASSERT_TRUE(ohut.LisaaLukuLaskimeen("1", true, {}));
    EXPECT_EQ(ohut.lstAlat[0], " +1" + QString(50, u' '));
}

TEST_F(RivilaskinTest, SumShowsTheMostDecimalsOfAnyRowWithItsSign)
{
    struct Tapaus {
        QStringList luvut;
        QString summa;
    };
    // The decimals come from the rows and not from the result: 0.1 - 0.1 still shows one decimal,
    // "+0,0". Zero takes a plus sign. 0.1 + 0.2 has to show as 0,3 without a binary remainder, and
    // the twelve-digit pair adds up to more than a 32-bit integer holds.
    const QList<Tapaus> tapaukset = {
        {{}, "+0"},
        {{"-3", "2,25"}, "-0,75"},
        {{"4", "-4"}, "+0"},
        {{"0.1", "-0,1"}, "+0,0"},
        {{"1,5", "1,25", "0,125"}, "+2,875"},
        {{"0,1", "0,2"}, "+0,3"},
        {{"999999999999", "999999999999"}, "+1999999999998"},
        {{"+7", "-10"}, "-3"},
    };
    for (const Tapaus& t : tapaukset) {
        Rivilaskin l;
        for (const QString& luku : t.luvut)
            ASSERT_TRUE(l.LisaaLukuLaskimeen(luku, true, {}));
        // Called directly because the case without rows adds nothing that would work the sum out.
        l.LaskeSumma();
        EXPECT_EQ(l.lblSumma, t.summa) << t.luvut.join(' ').toStdString();
    }
}

TEST_F(RivilaskinTest, NumberBeyondTheRangeLeavesNoSum)
{
    // 400 nines lie beyond the range of a double. The row itself is accepted; it is the sum that
    // turns into a question mark.
    ASSERT_TRUE(laskin.LisaaLukuLaskimeen(QString(400, u'9'), true, {}));
    EXPECT_EQ(laskin.lblSumma, " ? ");
}

TEST_F(RivilaskinTest, TextThatIsNoNumberIsRefusedAndChangesNothing)
{
    lisaa({"5"});
    for (const QString& luku : QStringList{"abc", "", "   ", "1.2.3", "12a", "+", "1,5,"}) {
        // Emptied for each text, so that the size check below proves one box per refusal.
        boxes.messages.clear();
        EXPECT_FALSE(laskin.LisaaLukuLaskimeen(luku, true, "x")) << luku.toStdString();
        ASSERT_EQ(boxes.messages.size(), 1);
        EXPECT_EQ(boxes.messages[0].text, "Laskimeen voidaan lisätä vain lukuja.");
        EXPECT_EQ(boxes.messages[0].icon, common::Icon::Warning);
        EXPECT_TRUE(boxes.messages[0].systemModal);
    }
    EXPECT_EQ(laskin.lstAlat.size(), 1);
    EXPECT_EQ(laskin.lblSumma, "+5");
}

TEST_F(RivilaskinTest, SubtractAddsTheNumberWithItsSignTurned)
{
    struct Tapaus {
        QString luku;
        QString rivi;
    };
    // The sign is turned on the number and not on its text: a typed minus becomes a plus, and 0
    // stays "+0" instead of becoming "-0".
    for (const Tapaus& t : QList<Tapaus>{{"4", "-4"}, {"-2.5", "+2,5"}, {"0,75", "-0,75"}, {"0", "+0"}}) {
        Rivilaskin l;
        l.txtLisattavaAla = t.luku;
        ASSERT_TRUE(l.vahenna()) << t.luku.toStdString();
        EXPECT_EQ(Rivilaskin::luku(l.lstAlat[0]), t.rivi);
    }
    laskin.txtLisattavaAla = "neljä";
    EXPECT_FALSE(laskin.vahenna());
    EXPECT_TRUE(laskin.lstAlat.isEmpty());
    EXPECT_EQ(boxes.texts(), QStringList{"Laskimeen voidaan lisätä vain lukuja."});
}

TEST_F(RivilaskinTest, ChangeReplacesTheCurrentRowInPlace)
{
    // Without a current row nothing happens.
    laskin.txtLisattavaAla = "9";
    laskin.muuta();
    EXPECT_TRUE(laskin.lstAlat.isEmpty());

    lisaa({"1", "2", "3"});
    // Selecting fills both boxes from the row, so it has to come before the new values are put
    // into them.
    laskin.valitseRivi(1);
    laskin.txtLisattavaAla = "20";
    laskin.txtLisattavaTeksti = "Uusi";
    laskin.muuta();
    ASSERT_EQ(laskin.lstAlat.size(), 3);
    EXPECT_EQ(Rivilaskin::luku(laskin.lstAlat[1]), "+20");
    EXPECT_EQ(Rivilaskin::teksti(laskin.lstAlat[1]), "Uusi");
    EXPECT_EQ(laskin.nykyinen, 1);
    // 1 + 20 + 3, the old 2 no longer counted.
    EXPECT_EQ(laskin.lblSumma, "+24");
    EXPECT_EQ(laskin.lblLaskimessaRiveja, "3 kpl");

    // A refused number leaves the row as it was.
    laskin.txtLisattavaAla = "x";
    laskin.muuta();
    EXPECT_EQ(Rivilaskin::luku(laskin.lstAlat[1]), "+20");
    EXPECT_EQ(laskin.lstAlat.size(), 3);
}

TEST_F(RivilaskinTest, RowGoesToTheGivenPlace)
{
    lisaa({"1", "2"});
    // The last argument is the index the new row gets; without it the row goes to the end.
    ASSERT_TRUE(laskin.LisaaLukuLaskimeen("7", true, "eka", 0));
    EXPECT_EQ(Rivilaskin::luku(laskin.lstAlat[0]), "+7");
    EXPECT_EQ(laskin.nykyinen, 0);
    // A place beyond the rows means the end.
    ASSERT_TRUE(laskin.LisaaLukuLaskimeen("8", true, {}, 99));
    EXPECT_EQ(Rivilaskin::luku(laskin.lstAlat.last()), "+8");
}

TEST_F(RivilaskinTest, DeleteAndClearEmptyTheBoxesAndShowTheCount)
{
    lisaa({"1", "2,5"});
    laskin.valitseRivi(0);
    laskin.poista();
    EXPECT_EQ(laskin.lstAlat.size(), 1);
    EXPECT_EQ(laskin.lblSumma, "+2,5");
    EXPECT_EQ(laskin.lblLaskimessaRiveja, "1 kpl");
    // Deleting leaves no current row, not even the neighbour that moved into its place, so a
    // second delete does nothing.
    EXPECT_EQ(laskin.nykyinen, -1);

    // Without a current row there is nothing to delete.
    laskin.poista();
    EXPECT_EQ(laskin.lstAlat.size(), 1);

    laskin.valitseRivi(0);
    laskin.poista();
    EXPECT_TRUE(laskin.lstAlat.isEmpty());
    EXPECT_EQ(laskin.txtLisattavaAla, "");
    EXPECT_EQ(laskin.txtLisattavaTeksti, "");
    EXPECT_EQ(laskin.lblSumma, "+0");
    EXPECT_EQ(laskin.lblLaskimessaRiveja, "0 kpl");

    lisaa({"4", "5"});
    laskin.tyhjenna();
    EXPECT_TRUE(laskin.lstAlat.isEmpty());
    EXPECT_EQ(laskin.txtLisattavaAla, "");
    EXPECT_EQ(laskin.lblSumma, "+0");
    EXPECT_EQ(laskin.lblLaskimessaRiveja, "0 kpl");
}

TEST_F(RivilaskinTest, ClickOnARowSplitsItIntoNumberAndText)
{
    // The text has brackets of its own inside the row's brackets. They have to survive the split,
    // so it cannot stop at the first closing bracket. The row keeps the outer blanks, while the
    // box shows the text trimmed.
    ASSERT_TRUE(laskin.LisaaLukuLaskimeen("3", true, " Lohko [a] "));
    ASSERT_TRUE(laskin.LisaaLukuLaskimeen("4", true, {}));
    laskin.valitseRivi(0);
    EXPECT_EQ(laskin.txtLisattavaAla, "+3");
    EXPECT_EQ(laskin.txtLisattavaTeksti, "Lohko [a]");
    EXPECT_EQ(Rivilaskin::teksti(laskin.lstAlat[0]), " Lohko [a] ");
    laskin.valitseRivi(1);
    EXPECT_EQ(laskin.txtLisattavaTeksti, "");
    // Choosing no row empties the boxes but leaves the rows and their sum, 3 + 4, alone.
    laskin.valitseRivi(-1);
    EXPECT_EQ(laskin.txtLisattavaAla, "");
    EXPECT_EQ(laskin.lblSumma, "+7");
}

} // namespace
