#include "common/NumberRules.h"
#include "platform/report/NumberFormat.h"

#include <QDate>

// A report prints its figures and dates as the program shows them everywhere else.
QString platform::report::formatNumber(double value, const QString& pattern)
{
    return common::Format(value, pattern);
}

QString platform::report::formatValue(const QVariant& value, const QString& pattern)
{
    if (value.isNull())
        return {};
    if (!common::isDatePattern(pattern))
        return formatNumber(value.toDouble(), pattern);
    const QString stored = value.toString();
    const QDate date = QDate::fromString(stored.left(10), Qt::ISODate);
    return date.isValid() ? common::Format(date, pattern) : stored;
}
