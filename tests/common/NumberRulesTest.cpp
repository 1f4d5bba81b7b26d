/*
 * Checks the rules for reading, rounding and showing numbers and dates. The functions lean on one
 * another: Val reads what Str and Format write, ShownValue must equal a formatted number read
 * back, and ProductOfSingles must equal the product of the figures Str shows. Two rounding rules
 * live side by side, halves to even in CInt and CLng and halves away from zero in Format. Fixed
 * tables cover the edges, and generated numbers then compare the direct calculations with the
 * slower way through text.
 */
#include "common/NumberRules.h"

#include <bit>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <vector>

namespace {

using namespace common;

TEST(NumberRules, ValReadsTheLeadingNumber)
{
    struct Case {
        QString text;
        double value;
    };
    // Reading stops at the first character that cannot continue the number, so "1,2,3" gives 1
    // because a comma is no decimal separator here, and "1e" gives 1 because its exponent has no
    // digits. Both E and D introduce an exponent. A number too large for a double becomes the
    // largest double.
    const Case cases[] = {
        {"", 0},
        {"-", 0},
        {"+", 0},
        {"abc", 0},
        {"12abc", 12},
        {"1,2,3", 1},
        {"1.2.3", 1.2},
        {"  -3.5 kg", -3.5},
        {"1 000", 1000}, // blanks inside are passed over
        {".5", 0.5},
        {"-.25", -0.25},
        {"1e3", 1000},
        {"2D2", 200},
        {"1e", 1},
        {"&H1F", 31},
        {"&O17", 15},
        {"ä12", 0},
        {"١٢", 0}, // digits of other scripts are no digits here
        {QString(400, u'9'), std::numeric_limits<double>::max()},
        {"-" + QString(400, u'9'), -std::numeric_limits<double>::max()},
        {"1e-400", 0},
        {"&H" + QString(256, u'F'), std::numeric_limits<double>::max()}, // saturates, never infinity
        {"&O" + QString(400, u'7'), std::numeric_limits<double>::max()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Val(c.text), c.value) << c.text.toStdString();
}

TEST(NumberRules, IntFixAndBankersRounding)
{
    struct Case {
        double x;
        double intValue;
        double fixValue;
        qint16 cint;
    };
    // Int goes down to the next whole number and Fix cuts towards zero, so -2.5 gives -3 and -2.
    // CInt takes a half to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    const Case cases[] = {
        {2.5, 2, 2, 2},    {3.5, 3, 3, 4},    {-2.5, -3, -2, -2}, {-3.5, -4, -3, -4},
        {2.4999, 2, 2, 2}, {-0.4, -1, -0, 0}, {0, 0, 0, 0},       {32767.4, 32767, 32767, 32767},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Int(c.x), c.intValue) << c.x;
        EXPECT_EQ(Fix(c.x), c.fixValue) << c.x;
        EXPECT_EQ(CInt(c.x), c.cint) << c.x;
    }
    EXPECT_EQ(CLng(100000.5), 100000);
    EXPECT_EQ(CLng(100001.5), 100002);
    // The range is tested on the rounded value: 32767.4 in the table above still fits, while
    // 32767.5 rounds to 32768 and throws. NaN throws too.
    EXPECT_THROW(CInt(32767.5), NumberOverflow);
    EXPECT_THROW(CInt(-32768.6), NumberOverflow);
    EXPECT_THROW(CLng(3e9), NumberOverflow);
    EXPECT_THROW(CInt(std::numeric_limits<double>::quiet_NaN()), NumberOverflow);
    EXPECT_THROW(CSng(1e39), NumberOverflow);
    EXPECT_EQ(CSng(0.1), 0.1f);
}

TEST(NumberRules, StrHasTheLeadingBlankOfANonNegativeNumber)
{
    struct Case {
        double x;
        QString text;
    };
    // A double shows at most 15 significant digits and no zero before the point. 123456789012345
    // therefore stays plain, while a number with 16 digits goes over to E notation, rounded to 15.
    const Case cases[] = {
        {20, " 20"},
        {-12, "-12"},
        {0, " 0"},
        {0.5, " .5"},
        {-0.25, "-.25"},
        {3044, " 3044"},
        {12.75, " 12.75"},
        {1.0 / 3, " .333333333333333"},
        {123456789012345.0, " 123456789012345"},
        {1e16, " 1E+16"},
        {1234567890123456.0, " 1.23456789012346E+15"},
        {0.0001, " .0001"},
        {0.00001, " 1E-05"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Str(c.x), c.text) << c.x;
    // A single is shown with its own digits. Taken as a double, 0.1f would read .100000001490116.
    EXPECT_EQ(Str(0.1f), " .1");
    EXPECT_EQ(Str(2.5f), " 2.5");
    EXPECT_EQ(Str(qint64(-7)), "-7");
    EXPECT_EQ(Str(7), " 7");
}

TEST(NumberRules, CStrIsStrAsTextJoinsIt)
{
    struct Case {
        double x;
        QString text;
    };
    // Unlike Str, this has no leading blank, puts a zero before the separator and uses a comma
    // unless told otherwise. Negative zero loses its sign.
    const Case cases[] = {
        {20, "20"},   {-5, "-5"},       {0, "0"},         {-0.0, "0"},
        {0.5, "0,5"}, {-0.25, "-0,25"}, {12.75, "12,75"}, {1e16, "1E+16"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CStr(c.x), c.text) << c.x;
    EXPECT_EQ(CStr(-1.5, u'.'), "-1.5");
    // A single keeps its own 7 digits.
    EXPECT_EQ(CStr(double(0.8f)), "0,800000011920929");
    EXPECT_EQ(CStrSingle(0.8f), "0,8");
    EXPECT_EQ(CStrSingle(4.5f), "4,5");
    EXPECT_EQ(CStrSingle(-0.1f), "-0,1");
    // Seven digits are kept, so 1234567.5 rounds to a whole number and the given separator does
    // not appear.
    EXPECT_EQ(CStrSingle(1234567.5f, u'.'), "1234568");
}

TEST(NumberRules, FormatWithSections)
{
    struct Case {
        double x;
        QString pattern;
        QString text;
    };
    // Halves go away from zero, judged on the decimal figures: 2.675 is stored slightly below that
    // value and still gives 2,68. Sections are for positive, negative and zero; without a third
    // one, zero takes the first. A "#" place is left out when it is not needed but the separator
    // stays, hence "2," from "0.####". Other characters, such as a unit, are copied.
    const Case cases[] = {
        {12.345, "0", "12"},
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        // A negative figure that rounds to zero is zero, in the section zero takes.
        {-0.4, "0", "0"},
        {-0.4, "+0;-0", "+0"},
        {-0.04, "0.0", "0,0"},
        {-0.05, "0.0", "-0,1"},
        {-0.004, "+0.00;-0.00;0", "0"},
        {0.125, "0.00", "0,13"},
        {2.675, "0.00", "2,68"},
        {1234.5, "0.0", "1234,5"},
        {5, "0.0###", "5,0"},
        {5.123456, "0.0###", "5,1235"},
        {2, "0.####", "2,"},
        {0.5, "0.###", "0,5"},
        {7, "+0;-0;0", "+7"},
        {-7, "+0;-0;0", "-7"},
        {0, "+0;-0;0", "0"},
        {0, "+0;-0", "+0"},
        {0, "+0;-0;+0", "+0"},
        {-0.3, "+0;-0;0", "0"},
        {-0.3, "+0;-0;-0", "-0"},
        {-1.25, "+0.0;-0.0;0.0", "-1,3"},
        {4, " 0;-0", " 4"},
        {-4, " 0;-0", "-4"},
        {42, "00000 kg", "00042 kg"},
        {1.5, "0.00ha", "1,50ha"},
        {12.3456, "0.0## ha", "12,346 ha"},
        {0.5, "#.00", ",50"},
        {1234567, "#,##0", "1 234 567"},
        {99.96, "0.0", "100,0"},
        {0.0, "0.0", "0,0"},
        {1e20, "0", "100000000000000000000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Format(c.x, c.pattern), c.text) << c.x << " " << c.pattern.toStdString();
    EXPECT_EQ(Format(1.5, "0.####", u'.'), "1.5");
    EXPECT_EQ(Format(0.05, "0.0", u'.'), "0.1");
}

// The shown value is what Format shows read back, for every number a sum of
// shown figures can meet: halves of either sign, halves the binary value falls
// short of, carries over a nine, figures below the last place and the largest.
TEST(NumberRules, ShownValueIsTheFormattedNumberReadBack)
{
    const QList<double> cases{0.05,  0.25,   -0.25, 0.35,   2.675, 9.95,      99.95,   -99.95,   0.04,
                              -0.04, 0.0449, 1e-20, 123.45, 1e15,  1.5e17,    1e20,    4.35 * 3, 0.1 + 0.2,
                              7.0,   -7.06,  1e300, -1e300, 0.0,   1234.5678, 0.00049, 0.0005,   0.00051};
    for (double x : cases)
        for (int decimals : {0, 1, 4})
            EXPECT_EQ(ShownValue(x, decimals),
                      Val(Format(x, decimals == 0 ? QString("0") : "0." + QString(decimals, u'0'), u'.')))
                << x << " " << decimals;
    // A product as a balance sum makes it, area times kilograms.
    for (int i = 0; i < 2000; ++i) {
        // The first factor runs from -300 to about 439.6 and the second from 1 to 1.75, so
        // products of both signs are covered.
        const double x = (i * 0.37 - 300) * (1 + i % 7 * 0.125);
        EXPECT_EQ(ShownValue(x, 1), Val(Format(x, "0.0", u'.'))) << x;
    }
}

// An area times a rate is the product of the figures shown, so that its whole
// part is the kilograms every printout of the use shows; a true fraction stays.
TEST(NumberRules, ProductOfSinglesIsTheProductOfTheFiguresShown)
{
    struct Tapaus {
        float a;
        float b;
        double tulo;
        double kokonaiset;
    };
    // 9.44f is stored as about 9.4399996, so a plain product with 200 falls just short of 1888 and
    // Int would give 1887. The expected 1888 comes from multiplying the figures as shown.
    const Tapaus tapaukset[] = {
        {9.44f, 200, 1888, 1888},        {18.28f, 60, 1096.8, 1096}, {5.2f, 450, 2340, 2340},
        {2.5f, 450, 1125, 1125},         {0.1f, 0.1f, 0.01, 0},      {0, 450, 0, 0},
        {3.33f, 333.3f, 1109.889, 1109}, {100000, 1000, 1e8, 1e8},   {-4.2f, 10, -42, -42},
        {1.5e-20f, 2, 3e-20, 0},
    };
    for (const Tapaus& t : tapaukset) {
        // The tolerance is relative so that it also suits 1e8 and 3e-20. For an expected zero it
        // is zero, which demands an exact result.
        EXPECT_NEAR(ProductOfSingles(t.a, t.b), t.tulo, std::abs(t.tulo) * 1e-12) << t.a << " × " << t.b;
        EXPECT_EQ(Int(ProductOfSingles(t.a, t.b)), t.kokonaiset) << t.a << " × " << t.b;
    }
}

// The product reads the figures without making their texts: for any pair it is
// exactly the product of what Str shows of each, as Val reads it back, rounded
// to the figures' decimals when they are plain (E notation multiplies as read).
TEST(NumberRules, ProductOfSinglesMultipliesExactlyTheFiguresStrShows)
{
    // The reference result, made the slow way through text. For 9.44 and 200 the figures have 2
    // and 0 decimals, so the product is rounded to 2 places. A figure in E notation, marked by -1,
    // or more than 15 decimals together leaves the product unrounded.
    const auto shownProduct = [](float a, float b) {
        const QString shownA = Str(a);
        const QString shownB = Str(b);
        const auto decimals = [](const QString& shown) {
            if (shown.contains(u'E'))
                return -1;
            const qsizetype point = shown.indexOf(u'.');
            return point < 0 ? 0 : int(shown.size() - point - 1);
        };
        const double product = Val(shownA) * Val(shownB);
        const int da = decimals(shownA);
        const int db = decimals(shownB);
        return da < 0 || db < 0 || da + db > 15 ? product : ShownValue(product, da + db);
    };
    // Chosen edges: zeros of both signs, values on either side of 1e-4, numbers with more than
    // seven digits, the largest and smallest singles, infinity and NaN.
    std::vector<float> luvut = {0.0f,
                                -0.0f,
                                9.44f,
                                200,
                                18.28f,
                                0.1f,
                                1e-4f,
                                9.9999e-5f,
                                1234567,
                                12345678,
                                99999995.0f,
                                -4.2f,
                                3.4028235e38f,
                                -3.4028235e38f,
                                1.4e-45f,
                                std::numeric_limits<float>::infinity(),
                                std::numeric_limits<float>::quiet_NaN(),
                                0.30000001f,
                                1250.5f,
                                1e7f,
                                1e8f};
    // The fixed seed makes a failing run repeatable with the same standard library.
    std::mt19937 arpa(169);
    std::uniform_int_distribution<std::uint32_t> bitit;
    std::uniform_int_distribution<int> sadasosat(0, 10'000'000);
    for (int i = 0; i < 4000; ++i) {
        // Random bits can give any single, including NaN and denormals, over the whole range of
        // exponents. The next line adds plain hundredths from 0 to 100000, which random bits would
        // seldom hit.
        luvut.push_back(std::bit_cast<float>(bitit(arpa)));
        luvut.push_back(float(sadasosat(arpa)) / 100.0f);
    }
    std::uniform_int_distribution<std::size_t> valinta(0, luvut.size() - 1);
    for (int i = 0; i < 40000; ++i) {
        const float a = luvut[valinta(arpa)];
        const float b = luvut[valinta(arpa)];
        const double odotettu = shownProduct(a, b);
        const double tulo = ProductOfSingles(a, b);
        // Comparing bits demands the very same double and tells -0 from 0, which == would take as
        // equal. The assertion is fatal, so the first mismatch ends the loop.
        ASSERT_EQ(std::bit_cast<std::uint64_t>(tulo), std::bit_cast<std::uint64_t>(odotettu))
            << Str(a).toStdString() << " × " << Str(b).toStdString() << ": " << tulo << " ≠ " << odotettu;
    }
}

TEST(NumberRules, FormatDates)
{
    const QDate date(2011, 3, 5);
    // Letters work in either case, and "m" is the month. Runs of a length with no meaning here,
    // such as "ddd" and "y", are copied as they stand.
    const std::pair<QString, QString> cases[] = {
        {"d.m.yyyy", "5.3.2011"},
        {"dd.mm.yyyy", "05.03.2011"},
        {"dd.mm.yy", "05.03.11"},
        {"D.M.YYYY", "5.3.2011"},
        {"yyyy-mm-dd", "2011-03-05"},
        {"d/m", "5/3"},
        {"ddd", "ddd"},
        {"y", "y"},
    };
    for (const auto& [pattern, text] : cases)
        EXPECT_EQ(Format(date, pattern), text) << pattern.toStdString();
    EXPECT_EQ(Format(QDate(2009, 12, 24), "d.m.yy"), "24.12.09");
    EXPECT_EQ(Format(QDate(), "d.m.yyyy"), "");

    for (const QString pattern : {"d.m.yyyy", "yy", "MM"})
        EXPECT_TRUE(isDatePattern(pattern)) << pattern.toStdString();
    // A number pattern may have "m" or "d" in its unit, so those letters alone do not make it a
    // date pattern.
    for (const QString pattern : {"0.0 m3", "# ##0 d", "", "kg"})
        EXPECT_FALSE(isDatePattern(pattern)) << pattern.toStdString();
}

// What arithmetic can make of a stored figure never reaches a text as "inf" or "nan".
TEST(NumberRules, NoTextShowsInfinityOrNaN)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Infinity is shown as the largest finite number of its type with its sign kept, and NaN as
    // zero. A single therefore stops at 3.402823E+38.
    EXPECT_EQ(Str(inf), Str(std::numeric_limits<double>::max()));
    EXPECT_EQ(Str(-inf), Str(-std::numeric_limits<double>::max()));
    EXPECT_EQ(Str(nan), " 0");
    EXPECT_EQ(Str(std::numeric_limits<float>::infinity()), " 3.402823E+38");
    EXPECT_EQ(Format(nan, "0.0"), "0,0");
    // The minus comes from the second section, and the digits are those of the largest double.
    EXPECT_EQ(Format(-inf, "+0;-0;0"), "-" + Format(std::numeric_limits<double>::max(), "0"));
    for (const QString& text : {Str(inf), Str(nan), Format(inf, "0.00"), Format(nan, "+0;-0;0")}) {
        EXPECT_FALSE(text.contains("inf", Qt::CaseInsensitive)) << text.toStdString();
        EXPECT_FALSE(text.contains("nan", Qt::CaseInsensitive)) << text.toStdString();
    }
}

} // namespace
