/*
 * Drives the four-function calculator key by key and compares the text of its Readout. nappain()
 * tells whether the calculator took a key, while CancelEntry() and Cancel() are called directly.
 * The first operand and the pending operation stay in the object between keys, so where a test
 * goes on with the same object its later results depend on the earlier keys.
 */
#include "calculators/Nelilaskin.h"
#include "support/RecordingPresenter.h"

#include <gtest/gtest.h>

namespace {

using calculators::Nelilaskin;

// Types the keys one by one as the keyboard gives them to the calculator.
QString nayttoKeysta(Nelilaskin& laskin, const QString& napit)
{
    for (QChar nappi : napit)
        EXPECT_TRUE(laskin.nappain(nappi)) << QString(nappi).toStdString();
    return laskin.Readout;
}

TEST(Nelilaskin, KeySequencesGiveTheDisplay)
{
    struct Tapaus {
        QString napit;
        QString naytto;
    };
    // A whole number keeps a trailing point. A minus after an operation is the sign of the next
    // number, so 5+-3= gives 2. The percent key turns the 10 after 200+ into 20, and "=" leaves
    // that 20 instead of adding it up to 220. In 12+3e4= the e drops just the 3, which gives 12 +
    // 4 = 16.
    const QList<Tapaus> tapaukset = {
        {"", "0."},
        {"5", "5."},
        {"53", "53."},
        {"5+3=", "8."},
        {"5+3==", "8."},
        {"200+10%=", "20."},
        {"-", "-0."},
        {"-5", "-5."},
        {"-5+8=", "3."},
        {"5+-3=", "2."},
        {"5-3=", "2."},
        {"1.5*2=", "3."},
        {"1,5*2=", "3."},
        {"7/2=", "3.5"},
        {"1/4=", "0.25"},
        {"2/3=", "0.666666666666667"},
        {"0.1+0.2=", "0.3"},
        {"2.5", "2.5"},
        {".5", "0.5"},
        {"-.5", "-0.5"},
        {"50%", "0.5"},
        {"9-12=", "-3."},
        {"2*3+4=", "10."},
        {"12c", "0."},
        {"12+3e4=", "16."},
        {"123456789*123456789=", "1.52415787501905E+16"},
        {"10000000000000000*10=", "1E+17."},
    };
    for (const Tapaus& t : tapaukset) {
        Nelilaskin laskin;
        EXPECT_EQ(nayttoKeysta(laskin, t.napit), t.naytto) << t.napit.toStdString();
    }
}

TEST(Nelilaskin, ClearAllStartsOverAndClearEntryKeepsTheOperation)
{
    Nelilaskin laskin;
    nayttoKeysta(laskin, "7+2");
    // Drops the 2 but keeps "7+", so the 5 typed next gives 12.
    laskin.CancelEntry();
    EXPECT_EQ(laskin.Readout, "0.");
    EXPECT_EQ(nayttoKeysta(laskin, "5="), "12.");
    laskin.Cancel();
    EXPECT_EQ(laskin.Readout, "0.");
    EXPECT_EQ(laskin.NumOps, 0);
    EXPECT_EQ(laskin.OpFlag, u' ');
    // A leftover operation or operand would show here as something other than 4.
    EXPECT_EQ(nayttoKeysta(laskin, "4="), "4.");
}

TEST(Nelilaskin, DivisionByZeroIsRefusedAndTheFirstOperandStays)
{
    testing_support::RecordingPresenter boxes;
    Nelilaskin laskin;
    EXPECT_EQ(nayttoKeysta(laskin, "8/0="), "8.");
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_EQ(boxes.messages[0].text, "Nollalla ei voi jakaa.");
    EXPECT_EQ(boxes.messages[0].title, "Laskin");
    EXPECT_EQ(boxes.messages[0].icon, common::Icon::Warning);
    // The calculation goes on from the first operand.
    EXPECT_EQ(nayttoKeysta(laskin, "+1="), "9.");
}

TEST(Nelilaskin, ResultBeyondTheRangeIsRefusedAndTheFirstOperandStays)
{
    testing_support::RecordingPresenter boxes;
    Nelilaskin laskin;
    // 1E+300 times itself would be 1E+600, beyond the largest double of about 1.8E+308.
    const QString suuri = "1" + QString(300, u'0');
    EXPECT_EQ(nayttoKeysta(laskin, suuri + "*" + suuri + "="), "1E+300.");
    EXPECT_EQ(boxes.texts(), QStringList{"Luku on liian suuri."});
}

TEST(Nelilaskin, OtherKeysAreLeftAlone)
{
    Nelilaskin laskin;
    EXPECT_FALSE(laskin.nappain(u'a'));
    EXPECT_FALSE(laskin.nappain(u' '));
    EXPECT_EQ(laskin.Readout, "0.");
}

} // namespace
