#include "common/NumberRules.h"

#include <QHash>
#include <QStringList>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

namespace common {

NumberOverflow::NumberOverflow() : std::runtime_error("Ylivuoto")
{
}

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

// Numbers the program shows or reads stay finite: an infinity becomes the largest
// number of its sign and NaN becomes 0, so no text ever says "inf" or "nan".
template <class Real> Real saturated(Real value)
{
    if (std::isnan(value))
        return 0;
    if (std::isinf(value))
        return value > 0 ? std::numeric_limits<Real>::max() : -std::numeric_limits<Real>::max();
    return value;
}

int digitOf(QChar c)
{
    const char16_t u = c.toLower().unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return -1;
}

// "&H1F" and "&O17": the whole number in base 16 or 8.
double radixValue(const QString& digits, int base)
{
    double value = 0;
    for (QChar c : digits) {
        const int digit = digitOf(c);
        if (digit < 0 || digit >= base)
            break;
        value = value * base + digit;
    }
    return value;
}

} // namespace

double Val(const QString& text)
{
    // The characters that count, blanks removed, up to where the number ends.
    QString compact;
    compact.reserve(text.size());
    for (QChar c : text) {
        if (!isBlank(c))
            compact += c;
    }
    if (compact.startsWith(u'&') && compact.size() > 1) {
        const QChar kind = compact[1].toUpper();
        if (kind == u'H')
            return saturated(radixValue(compact.mid(2), 16));
        if (kind == u'O')
            return saturated(radixValue(compact.mid(2), 8));
        return 0;
    }

    QString number;
    qsizetype i = 0;
    if (i < compact.size() && (compact[i] == u'+' || compact[i] == u'-'))
        number += compact[i++];
    bool digits = false;
    while (i < compact.size() && compact[i].isDigit() && compact[i].unicode() < 128) {
        number += compact[i++];
        digits = true;
    }
    if (i < compact.size() && compact[i] == u'.') {
        number += compact[i++];
        while (i < compact.size() && compact[i].isDigit() && compact[i].unicode() < 128) {
            number += compact[i++];
            digits = true;
        }
    }
    if (!digits)
        return 0;
    if (i < compact.size() && (compact[i].toLower() == u'e' || compact[i].toLower() == u'd')) {
        QString exponent = "e";
        qsizetype j = i + 1;
        if (j < compact.size() && (compact[j] == u'+' || compact[j] == u'-'))
            exponent += compact[j++];
        const qsizetype firstDigit = j;
        while (j < compact.size() && compact[j].isDigit() && compact[j].unicode() < 128)
            exponent += compact[j++];
        if (j > firstDigit)
            number += exponent;
    }
    bool ok = false;
    const double value = number.toDouble(&ok);
    if (!ok) {
        // toDouble refuses values beyond the range; the sign still counts.
        if (number.contains(u'e') && number.section(u'e', 1).startsWith(u'-'))
            return 0;
        return number.startsWith(u'-') ? -std::numeric_limits<double>::max() : std::numeric_limits<double>::max();
    }
    return saturated(value);
}

double Int(double x)
{
    return std::floor(x);
}

double Fix(double x)
{
    return std::trunc(x);
}

namespace {

double halfToEven(double x)
{
    if (!std::isfinite(x))
        throw NumberOverflow();
    return std::nearbyint(x); // the default rounding mode rounds halves to even
}

} // namespace

double Round(double x, int decimals)
{
    if (!std::isfinite(x))
        throw NumberOverflow();
    const double scale = std::pow(10.0, decimals);
    return halfToEven(x * scale) / scale;
}

qint16 CInt(double x)
{
    const double rounded = halfToEven(x);
    if (rounded < std::numeric_limits<qint16>::min() || rounded > std::numeric_limits<qint16>::max())
        throw NumberOverflow();
    return qint16(rounded);
}

qint32 CLng(double x)
{
    const double rounded = halfToEven(x);
    if (rounded < std::numeric_limits<qint32>::min() || rounded > std::numeric_limits<qint32>::max())
        throw NumberOverflow();
    return qint32(rounded);
}

float CSng(double x)
{
    if (std::isnan(x) || std::fabs(x) > std::numeric_limits<float>::max())
        throw NumberOverflow();
    return float(x);
}

namespace {

// Significant digits and the decimal exponent of |x|: x = 0.d1d2d3... × 10^exponent.
struct Digits {
    std::string digits; // without leading or trailing zeros; empty for 0
    int exponent = 0;
};

Digits decimalDigits(double x, int significant)
{
    Digits d;
    if (x == 0)
        return d;
    // "1.23450000000000e+02": the digits rounded to `significant` places, then the exponent.
    char e[40];
    const auto written = std::to_chars(e, e + sizeof e, std::fabs(x), std::chars_format::scientific, significant - 1);
    const char* ePos = std::find(e, written.ptr, 'e');
    char digits[32];
    int n = 0;
    for (const char* c = e; c != ePos; ++c)
        if (*c != '.')
            digits[n++] = *c;
    while (n > 0 && digits[n - 1] == '0')
        --n;
    d.digits.assign(digits, std::size_t(n));
    int exponent = 0;
    std::from_chars(ePos + 1 + (ePos[1] == '+' ? 1 : 0), written.ptr, exponent);
    d.exponent = exponent + 1;
    return d;
}

QString strFrom(double x, int significant)
{
    if (x == 0)
        return " 0";
    const QString sign = x < 0 ? "-" : " ";
    const Digits d = decimalDigits(x, significant);
    const QString digits = QString::fromLatin1(d.digits);
    const int n = int(digits.size());
    QString body;
    if (d.exponent > significant || d.exponent - 1 < -4) {
        QString mantissa = digits.left(1);
        if (n > 1)
            mantissa += "." + digits.mid(1);
        const int exponent = d.exponent - 1;
        body =
            mantissa + "E" + (exponent < 0 ? "-" : "+") + QString::number(std::abs(exponent)).rightJustified(2, u'0');
    } else if (d.exponent <= 0) {
        body = "." + QString(-d.exponent, u'0') + digits;
    } else if (d.exponent >= n) {
        body = digits + QString(d.exponent - n, u'0');
    } else {
        body = digits.left(d.exponent) + "." + digits.mid(d.exponent);
    }
    return sign + body;
}

} // namespace

QString Str(double x)
{
    return strFrom(saturated(x), 15);
}

namespace {

QString asJoined(QString text, QChar decimalSign)
{
    if (text.startsWith(u' '))
        text.remove(0, 1);
    const qsizetype digits = text.startsWith(u'-') ? 1 : 0;
    if (text.mid(digits, 1) == u".")
        text.insert(digits, u'0');
    return text.replace(u'.', decimalSign);
}

} // namespace

QString CStr(double x, QChar decimalSign)
{
    return asJoined(Str(x), decimalSign);
}

QString CStrSingle(float x, QChar decimalSign)
{
    return asJoined(Str(x), decimalSign);
}

QString Str(float x)
{
    return strFrom(double(saturated(x)), 7);
}

QString Str(qint64 x)
{
    QString teksti = QString::number(x);
    if (x >= 0)
        teksti.prepend(u' ');
    return teksti;
}

namespace {

struct Section {
    QString prefix;
    QString suffix;
    int integerZeros = 0;
    bool hasPoint = false;
    bool grouping = false;
    int decimalZeros = 0;
    int decimalHashes = 0;
};

bool isPlaceholder(QChar c)
{
    return c == u'0' || c == u'#';
}

Section parseSection(const QString& text)
{
    Section s;
    qsizetype first = -1;
    qsizetype last = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (isPlaceholder(text[i])) {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    if (first < 0) {
        s.prefix = text;
        return s;
    }
    // A point just before the first placeholder belongs to the number (".00").
    if (first > 0 && text[first - 1] == u'.')
        --first;
    s.prefix = text.left(first);
    qsizetype end = last + 1;
    // A point right after the last placeholder is shown even without decimals ("0.").
    if (end < text.size() && text[end] == u'.')
        ++end;
    s.suffix = text.mid(end);
    bool decimals = false;
    for (qsizetype i = first; i < end; ++i) {
        const QChar c = text[i];
        if (c == u'.' && !decimals) {
            decimals = true;
            s.hasPoint = true;
        } else if (c == u',' && !decimals) {
            s.grouping = true;
        } else if (c == u'0') {
            decimals ? ++s.decimalZeros : ++s.integerZeros;
        } else if (c == u'#' && decimals) {
            ++s.decimalHashes;
        }
    }
    return s;
}

// |x| rounded half away from zero to `decimals` places, as integer and fraction
// digits (exactly `decimals` of them).
std::pair<std::string, std::string> roundedDigits(double x, int decimals)
{
    const Digits d = decimalDigits(x, 15);
    // All digits of the value in fixed notation: integer part and fraction.
    std::string integer;
    std::string fraction;
    const int n = int(d.digits.size());
    if (d.digits.empty()) {
        integer = "0";
    } else if (d.exponent <= 0) {
        integer = "0";
        fraction.assign(std::size_t(-d.exponent), '0');
        fraction += d.digits;
    } else if (d.exponent >= n) {
        integer = d.digits;
        integer.append(std::size_t(d.exponent - n), '0');
    } else {
        integer = d.digits.substr(0, std::size_t(d.exponent));
        fraction = d.digits.substr(std::size_t(d.exponent));
    }
    const bool roundUp = int(fraction.size()) > decimals && fraction[std::size_t(decimals)] >= '5';
    fraction.resize(std::size_t(decimals), '0');
    if (roundUp) {
        std::string all = integer + fraction;
        int i = int(all.size()) - 1;
        while (i >= 0 && all[std::size_t(i)] == '9')
            all[std::size_t(i--)] = '0';
        if (i < 0)
            all.insert(all.begin(), '1');
        else
            ++all[std::size_t(i)];
        integer = all.substr(0, all.size() - std::size_t(decimals));
        fraction = all.substr(all.size() - std::size_t(decimals));
    }
    const std::size_t zeros = std::min(integer.find_first_not_of('0'), integer.size() - 1);
    integer.erase(0, zeros);
    return {integer, fraction};
}

} // namespace

namespace {

// A pattern's sections, each with its text and what it asks for.
struct ParsedPattern {
    QStringList texts;
    QList<Section> sections;
};

// The program formats with a few patterns over and over: each is parsed once.
const ParsedPattern& parsedPattern(const QString& pattern)
{
    thread_local QHash<QString, ParsedPattern> parsed;
    const auto known = parsed.constFind(pattern);
    if (known != parsed.constEnd())
        return *known;
    if (parsed.size() >= 256)
        parsed.clear();
    ParsedPattern p;
    p.texts = pattern.split(u';');
    for (const QString& text : std::as_const(p.texts))
        p.sections << parseSection(text);
    return *parsed.insert(pattern, p);
}

// Whether a negative figure shows no digit but zeros in the section it would
// take: it is then shown as zero is, never as "-0" or "-0,0".
bool roundsToZero(double x, const ParsedPattern& p)
{
    const qsizetype chosen = p.texts.size() >= 2 && !p.texts[1].isEmpty() ? 1 : 0;
    const Section& s = p.sections[chosen];
    const auto [integer, fraction] = roundedDigits(std::fabs(x), s.decimalZeros + s.decimalHashes);
    return integer == "0" && fraction.find_first_not_of('0') == std::string::npos;
}

} // namespace

QString Format(double x, const QString& pattern, QChar decimalSign)
{
    x = saturated(x);
    const ParsedPattern& p = parsedPattern(pattern);
    if (x < 0 && roundsToZero(x, p))
        x = 0;
    qsizetype chosen = 0;
    QString sign;
    if (x < 0) {
        if (p.texts.size() >= 2 && !p.texts[1].isEmpty())
            chosen = 1;
        else
            sign = "-";
    } else if (x == 0 && p.texts.size() >= 3 && !p.texts[2].isEmpty()) {
        chosen = 2;
    }
    const Section& s = p.sections[chosen];
    if (s.integerZeros == 0 && !s.hasPoint && s.decimalZeros == 0 && !p.texts[chosen].contains(u'#'))
        return sign + s.prefix; // no digits at all: the literal text alone

    const int decimals = s.decimalZeros + s.decimalHashes;
    auto [integer, fraction] = roundedDigits(std::fabs(x), decimals);
    while (int(fraction.size()) > s.decimalZeros && fraction.back() == '0')
        fraction.pop_back();
    if (integer == "0" && s.integerZeros == 0)
        integer.clear();
    if (int(integer.size()) < s.integerZeros)
        integer.insert(0, std::size_t(s.integerZeros) - integer.size(), '0');

    QString text;
    text.reserve(sign.size() + s.prefix.size() + qsizetype(integer.size() * 4 / 3 + fraction.size()) + 1 +
                 s.suffix.size());
    text += sign;
    text += s.prefix;
    if (s.grouping) {
        for (std::size_t i = 0; i < integer.size(); ++i) {
            if (i > 0 && (integer.size() - i) % 3 == 0)
                text += u' ';
            text += QLatin1Char(integer[i]);
        }
    } else {
        text += QLatin1String(integer.data(), qsizetype(integer.size()));
    }
    if (s.hasPoint) {
        text += decimalSign;
        text += QLatin1String(fraction.data(), qsizetype(fraction.size()));
    }
    text += s.suffix;
    return text;
}

namespace {

// A single as the figure Str shows of it, read back as Val reads that figure,
// with the figure's decimals (-1 in E notation), without making the texts:
// the same 7 significant digits, and the decimal read back correctly rounded
// as the text would be.
struct ShownSingle {
    double value = 0;
    int decimals = 0;
};

ShownSingle shownSingle(float a)
{
    const double x = double(saturated(a));
    if (x == 0)
        return {};
    const Digits d = decimalDigits(x, 7);
    const int n = int(d.digits.size());
    // "-1234567e-3": the digits as a whole number and the exponent of its last digit.
    char text[48];
    char* p = text;
    if (x < 0)
        *p++ = '-';
    p = std::copy(d.digits.begin(), d.digits.end(), p);
    *p++ = 'e';
    p = std::to_chars(p, text + sizeof text, d.exponent - n).ptr;
    ShownSingle shown;
    std::from_chars(text, p, shown.value);
    const bool eNotation = d.exponent > 7 || d.exponent - 1 < -4;
    shown.decimals = eNotation ? -1 : std::max(0, n - d.exponent);
    return shown;
}

} // namespace

double ProductOfSingles(float a, float b)
{
    const ShownSingle shownA = shownSingle(a);
    const ShownSingle shownB = shownSingle(b);
    const double product = shownA.value * shownB.value;
    const int da = shownA.decimals;
    const int db = shownB.decimals;
    if (da < 0 || db < 0 || da + db > 15)
        return product;
    return ShownValue(product, da + db);
}

double SingleAsShown(float x)
{
    return shownSingle(x).value;
}

SumOfSingles& SumOfSingles::add(float x)
{
    const ShownSingle shown = shownSingle(x);
    sum_ += shown.value;
    if (shown.decimals < 0)
        exact_ = false;
    else
        decimals_ = std::max(decimals_, shown.decimals);
    return *this;
}

double SumOfSingles::value() const
{
    return exact_ && decimals_ <= 15 ? ShownValue(sum_, decimals_) : sum_;
}

double WholeUse(float area, float rate)
{
    return Int(ProductOfSingles(area, rate) + 0.5);
}

double ShownValue(double x, int decimals)
{
    x = saturated(x);
    if (x == 0)
        return 0;
    // The same 15 significant digits Format rounds from, then the same rounding
    // of halves away from zero, in a buffer of characters.
    char e[32];
    const auto written = std::to_chars(e, e + sizeof e, std::fabs(x), std::chars_format::scientific, 14);
    *written.ptr = '\0';
    char* ePos = std::strchr(e, 'e');
    const int exponent = std::atoi(ePos + 1) + 1; // x = 0.d1d2... × 10^exponent
    char digits[16];
    digits[0] = e[0];
    std::memcpy(digits + 1, e + 2, 14);
    // Digits kept: those before the point and `decimals` after it.
    const int kept = exponent + decimals;
    if (kept < 0)
        return 0;
    // The kept digits as a whole number, a carry's place in front, and the
    // places after the point as a negative exponent.
    char fixed[400];
    int n = 0;
    fixed[n++] = '0';
    for (int i = 0; i < kept; ++i)
        fixed[n++] = i < 15 ? digits[i] : '0';
    if (kept < 15 && digits[kept] >= '5') {
        int i = n - 1;
        while (fixed[i] == '9')
            fixed[i--] = '0';
        ++fixed[i];
    }
    n += std::snprintf(fixed + n, sizeof fixed - std::size_t(n), "e-%d", decimals);
    double value = 0;
    std::from_chars(fixed, fixed + n, value);
    return x < 0 ? -value : value;
}

QString Format(const QDate& date, const QString& pattern)
{
    if (!date.isValid())
        return {};
    QString result;
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar letter = pattern[i].toLower();
        qsizetype run = 1;
        while (i + run < pattern.size() && pattern[i + run].toLower() == letter)
            ++run;
        const QString part = pattern.mid(i, run);
        if (letter == u'd' && run <= 2)
            result += QString::number(date.day()).rightJustified(int(run), u'0');
        else if (letter == u'm' && run <= 2)
            result += QString::number(date.month()).rightJustified(int(run), u'0');
        else if (letter == u'y' && run == 2)
            result += QString::number(date.year() % 100).rightJustified(2, u'0');
        else if (letter == u'y' && run == 4)
            result += QString::number(date.year());
        else
            result += part;
        i += run;
    }
    return result;
}

bool isDatePattern(const QString& pattern)
{
    if (pattern.contains(u'0') || pattern.contains(u'#'))
        return false;
    for (const QChar c : pattern)
        if (QStringLiteral("dmyDMY").contains(c))
            return true;
    return false;
}

} // namespace common
