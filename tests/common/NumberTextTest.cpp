/*
 * Feeds typed number texts through the PERUS helpers that judge, convert and tidy them, mostly as
 * tables of cases walked by a loop. OnkoKokonaisluku and TarkistaLukuvali may change the text
 * handed to them, so their loops pass a copy and keep the table's text for the failure output. The
 * range and year checks also speak to the user; a RecordingPresenter living in the same scope
 * catches the boxes and beeps, so both the verdict and what was told are compared.
 */
#include "common/NumberText.h"
#include "support/RecordingPresenter.h"

#include <gtest/gtest.h>

namespace {

using namespace PERUS;

TEST(NumberText, WholeAndDecimalNumberTests)
{
    struct Case {
        QString text;
        bool whole;
        bool decimal;
        bool numeric;
    };
    // The empty text passes as whole and decimal but not as numeric, and a lone sign fails all
    // three. 300 sevens is far beyond an integer type yet still below the largest double, about
    // 1.8e308, so a judgement made by converting to an integer would fail that row.
    const Case cases[] = {
        {"", true, true, false},
        {"  12", true, true, true},
        {"12 ", false, false, true},
        {"-", false, false, false},
        {"-5", false, false, true},
        {"1,2,3", false, false, false},
        {"12abc", false, false, false},
        {"12.", false, true, true},
        {".", false, true, false},
        {".5", false, true, true},
        {"1.2.3", false, false, false},
        {"12,5", false, false, true},
        {QString(300, u'7'), true, true, true},
        {"1ä", false, false, false},
    };
    for (const Case& c : cases) {
        // OnkoKokonaisluku strips leading blanks in place, so it gets a copy; the other two then
        // judge the text as typed, blanks included.
        QString text = c.text;
        EXPECT_EQ(OnkoKokonaisluku(text), c.whole) << c.text.toStdString();
        EXPECT_EQ(OnkoDesimaaliluku(c.text), c.decimal) << c.text.toStdString();
        EXPECT_EQ(OnkoNumeerinen(c.text), c.numeric) << c.text.toStdString();
    }
    QString blanks = "   42";
    OnkoKokonaisluku(blanks);
    EXPECT_EQ(blanks, "42"); // the caller's text loses its leading blanks
}

TEST(NumberText, DecimalConversions)
{
    struct Case {
        QString text;
        QString firstComma;
        QString allCommas;
        QString normalised;
        double value;
    };
    // In "1,2,3" only the first comma becomes a point, so the value is read from "1.2,3" and ends
    // at the second mark, giving 1.2. A text with no figure is left alone by the conversions and
    // counts as 0.
    const Case cases[] = {
        {"", "", "", "", 0},
        {"12,", "12.", "12.", "12", 12},
        {",5", ".5", ".5", "0.5", 0.5},
        {"1,2,3", "1.2,3", "1.2.3", "1.2,3", 1.2},
        {"3.25", "3.25", "3.25", "3.25", 3.25},
        {"abc", "abc", "abc", "abc", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VaihdaPilkkuPisteeksi(c.text), c.firstComma);
        EXPECT_EQ(VaihdaPilkutPisteiksi(c.text), c.allCommas);
        EXPECT_EQ(MuotoileDesimaaliteksti(c.text), c.normalised);
        // The comparison is exact: 1.2 has no exact binary form, so the result must be the very
        // double that the literal 1.2 gives.
        EXPECT_EQ(Desimaaliluvuksi(c.text), c.value) << c.text.toStdString();
    }
}

TEST(NumberText, RangeCheckTellsTheLimits)
{
    testing_support::RecordingPresenter boxes;
    // A whole figure within the range is written in the box's format; one with
    // decimals or other characters is left as typed.
    struct Case {
        const char* text;
        const char* format;
        const char* written;
    };
    // The part before the semicolon also serves zero, so "-0" is written "+0". "5.0" counts as
    // whole and becomes "+5", while "abc", which has no figure at all, becomes "+0" although "5ab"
    // stays.
    const Case cases[] = {
        {"", "0", "0"},         {"", "+0;-0", "+0"},     {" 0", "+0;-0", "+0"},  {"-0", "+0;-0", "+0"},
        {"0", "+0;-0", "+0"},   {"7", "+0;-0", "+7"},    {"007", "+0;-0", "+7"}, {"-50", "+0;-0", "-50"},
        {"+7", "0", "7"},       {"5,7", "+0;-0", "5,7"}, {"5.0", "+0;-0", "+5"}, {"5ab", "+0;-0", "5ab"},
        {"abc", "+0;-0", "+0"},
    };
    for (const Case& c : cases) {
        QString text = c.text;
        EXPECT_TRUE(TarkistaLukuvali(text, 50, c.format)) << c.text;
        EXPECT_EQ(text, c.written) << c.text << " " << c.format;
    }
    EXPECT_TRUE(boxes.messages.isEmpty());
    // Half a unit past the limit: cut to a whole number first, it would be 50 and pass.
    QString text = "50.5";
    EXPECT_FALSE(TarkistaLukuvali(text, 50, "0"));
    EXPECT_EQ(boxes.texts(), QStringList{" Lukuarvon on oltava välillä -50 -  50"});
    EXPECT_EQ(boxes.messages[0].icon, common::Icon::Information);
    EXPECT_EQ(boxes.beeps, 1);

    // A sign with no figure is refused as a number out of the range, and left for
    // the user to finish; it is not taken as 0.
    for (const QString& merkki : {QString("+"), QString("-"), QString(" - ")}) {
        // The presenter is shared with the checks above, so old messages must go before the list
        // is compared. The beep count is not reset, and is therefore not checked here.
        boxes.messages.clear();
        text = merkki;
        EXPECT_FALSE(TarkistaLukuvali(text, 300, "+0;-0")) << merkki.toStdString();
        EXPECT_EQ(text, merkki);
        EXPECT_EQ(boxes.texts(), QStringList{" Lukuarvon on oltava välillä -300 -  300"});
    }
}

TEST(NumberText, YearCheck)
{
    struct Case {
        QString text;
        bool valid;
    };
    // Both limits belong to the range. Two figures are enough for a year, with or without a minus,
    // but one figure or five are not.
    const Case cases[] = {
        {"2015", true}, {"1950", true},   {"2050", true},  {"2051", false}, {"1949", false},
        {"15", true},   {"75", true},     {"49", true},    {"-15", true},   {"-49", true},
        {"", false},    {"20155", false}, {"abcd", false}, {"-", false},    {"5", false},
    };
    for (const Case& c : cases) {
        // A new presenter for each case keeps one refusal's message out of the next comparison.
        testing_support::RecordingPresenter boxes;
        EXPECT_EQ(OnkoKelvollinenVuosi(c.text, 1950, 2050, true), c.valid) << c.text.toStdString();
        EXPECT_EQ(boxes.texts(), c.valid ? QStringList() : QStringList{"Ei ole kelvollinen vuosi."});
    }
    // With the last argument false the verdict is the same but the user hears nothing.
    testing_support::RecordingPresenter quiet;
    EXPECT_FALSE(OnkoKelvollinenVuosi("x", 1950, 2050, false));
    EXPECT_TRUE(quiet.messages.isEmpty());
}

TEST(NumberText, RoundingPriceAndTextHelpers)
{
    struct Rounding {
        double x;
        double whole;
        double tens;
    };
    // Halves go upwards, so -2.5 gives -2 and not -3. Tens are rounded from the already rounded
    // whole number: 4.9 becomes 5 and then 10, where a single step would give 0.
    const Rounding roundings[] = {{2.5, 3, 0},    {-2.5, -2, 0}, {14.5, 15, 20},
                                  {14.4, 14, 10}, {25, 25, 30},  {4.9, 5, 10}};
    for (const Rounding& r : roundings) {
        EXPECT_EQ(Pyorista(r.x), r.whole) << r.x;
        EXPECT_EQ(PyoristaKymmeniin(r.x), r.tens) << r.x;
    }
    struct Price {
        QString text;
        QString shown;
    };
    // A lone zero and a zero just before the decimal mark are kept, other leading zeros go; "00"
    // therefore ends up empty.
    const Price prices[] = {{"0", "0"}, {"00", ""}, {"0,50", "0,50"}, {"00.5", "0.5"}, {"012", "12"}, {"", ""}};
    for (const Price& p : prices)
        EXPECT_EQ(MuotoileHinta(p.text), p.shown) << p.text.toStdString();

    // Counts the separators, not the pieces between them, so two in a row count as two.
    EXPECT_EQ(MerkinLkm("a;b;;c", u';'), 3);
    EXPECT_EQ(PoistaValilyonnit(" 1 2 3 "), "123");
    EXPECT_EQ(PoistaMerkit("Ylä-tila (2015)", {u'(', u')', u'-'}), "Ylätila 2015");
}

} // namespace
