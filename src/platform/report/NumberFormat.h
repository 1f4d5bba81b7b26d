#pragma once

#include <QString>
#include <QVariant>
#include <optional>

namespace platform::report {

// The printed text of a number in a column with a number pattern, the decimal
// comma shown. The program's number rules live above this layer, which may not
// include them: they define these functions (common/Raporttiluvut.cpp), and the
// report layer only declares what it needs of them.
QString formatNumber(double value, const QString& pattern);

// The product of two stored numbers as a report prints it: numbers stored from
// single precision multiply as the figures they show (9,44 × 200 is 1888, not
// 1887,9999), as the program's own lists multiply them.
double productOfStored(double a, double b);

// A number as a column's pattern shows it, read back ("0" makes 1096,8 into
// 1097): a column's total adds up its rows as printed.
double shownNumber(double value, const QString& pattern);

// The printed text of a stored value in a column with a pattern: a date pattern
// ("d.m.yyyy") for a date, stored as "YYYY-MM-DD", any other pattern for a
// number. Null prints empty; a text that is no date under a date pattern prints
// as it stands.
QString formatValue(const QVariant& value, const QString& pattern);

// A stored value as a number: none for Null or for a text that is no number.
inline std::optional<double> numberOf(const QVariant& value)
{
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (value.isNull() || !ok)
        return std::nullopt;
    return number;
}

} // namespace platform::report
