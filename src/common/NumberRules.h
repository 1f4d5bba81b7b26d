#pragma once

#include <QDate>
#include <QString>
#include <stdexcept>

// The number rules the program's results and texts follow: the leading-number
// value of a text, floor and banker's rounding, the signed number text with its
// leading blank, section formats such as "+0;-0;0" and "0.0###", and single
// precision. Every conversion and rounding of the program goes through here.
namespace common {

// A value that does not fit the type it is converted to.
class NumberOverflow : public std::runtime_error {
public:
    NumberOverflow();
    static constexpr int number = 6;
};

// The number at the start of the text with the point as decimal sign; blanks,
// tabs and line feeds are passed over, "+"/"-", an exponent ("1e3", "1d3") and
// "&H"/"&O" prefixes are read; reading stops at the first character that cannot
// continue the number. 0 when the text does not start with a number. A value
// beyond the double range gives the largest double of its sign.
double Val(const QString& text);

// The largest whole number not greater than x.
double Int(double x);
// x without its fraction (towards zero).
double Fix(double x);
// Round half to even into 16 and 32 bits; throws NumberOverflow outside the range.
qint16 CInt(double x);
qint32 CLng(double x);
// Rounded to the given number of decimals, halves to even (0.125 gives 0.12,
// 0.375 gives 0.38); a value just off the half goes by where it lies.
double Round(double x, int decimals);
// Single precision, as the plan files' Single columns keep it; throws NumberOverflow
// beyond the float range.
float CSng(double x);

// The number as the program writes it into messages: a non-negative number with
// one leading blank, 15 significant digits (7 for a single), a point as decimal
// sign, no leading zero before it (" .5"), and E notation for very large or small
// numbers (" 1E+16").
QString Str(double x);
QString Str(float x);
QString Str(qint64 x);
inline QString Str(int x)
{
    return Str(qint64(x));
}

// The number as a text joined to other text shows it: Str's digits without its
// leading blank, with a zero before a leading decimal sign ("0,5") and the given
// decimal sign.
QString CStr(double x, QChar decimalSign = u',');
// The same for a single-precision value, with its 7 significant digits, so a
// stored 0.8 shows "0,8" and not the double's "0,800000011920929".
QString CStrSingle(float x, QChar decimalSign = u',');

// Formats with a pattern of up to three sections (positive; negative; zero) made
// of "0" (a digit always shown), "#" (a digit shown when needed), "." (the decimal
// sign), "," (thousands grouping) and literal text before and after ("0.00ha",
// "+0;-0", " 0"). Rounds halves away from zero on the decimal digits. A negative
// figure that rounds to zero is shown as zero is ("0" of -0,3 with "0" or
// "+0;-0;0", "+0" with "+0;-0"), never as "-0". The decimal sign shown is the
// given one: the comma to the user, a point where stored.
QString Format(double x, const QString& pattern, QChar decimalSign = u',');

// The number Format shows with `decimals` places (0 to 15), read back:
// Val(Format(x, "0.0", '.')) for one place, without making the texts. Sums of
// shown figures run it for every row of a list.
double ShownValue(double x, int decimals);

// The product of two single-precision values as the figures they show multiply:
// each taken as its 7 significant digits, the product exact to their decimals.
// 9,44 ha × 200 kg/ha is 1888, where single precision gives 1887,9999 and its
// whole part would lose a kilogram; 18,28 × 60 stays 1096,8.
double ProductOfSingles(float a, float b);

// One use of a fertiliser or manure on a parcel, the area times the rate, as
// every list, printout, total and stock counts it: the product of the figures
// shown, halves up to a whole number. 18,28 ha × 60 kg/ha is 1097 kg wherever
// it shows, and a fertiliser's total is the sum of its uses so counted.
double WholeUse(float area, float rate);

// A single-precision figure as the figure it shows, its 7 significant digits:
// 15,97 and not 15,970000267028809.
double SingleAsShown(float x);

// A sum of single-precision figures (the parcels' areas, say) as the figures
// they show add up: each taken as its 7 significant digits, the sum exact to
// their decimals. 20,555 ha and 82,97 ha make 103,525 ha, which "0.00" shows as
// 103,53 wherever the areas are summed, in whatever order.
class SumOfSingles {
public:
    SumOfSingles& add(float x);
    double value() const;

private:
    double sum_ = 0;
    int decimals_ = 0;
    bool exact_ = true; // every figure had a plain decimal form
};

// Formats a date with a pattern of "d"/"dd" (day), "m"/"mm" (month) and "yy"/"yyyy"
// (year), any other character shown as it stands ("d.m.yyyy" gives "5.3.2011").
// An invalid date gives the empty text.
QString Format(const QDate& date, const QString& pattern);
// Whether a pattern is one for dates: day, month or year letters and no digit
// places ("0", "#"), so that "0.0 m3" stays a number pattern.
bool isDatePattern(const QString& pattern);

} // namespace common
