#include "common/NumberRules.h"
#include "platform/report/NumberFormat.h"

#include <QDate>
#include <QRegularExpression>

// A report prints its figures and dates as the program shows them everywhere else.
// A figure printed with the decimals it was entered with ("0.###") whose
// decimals all fell away drops its bare decimal comma: 4000, not "4000,".
QString platform::report::formatNumber(double value, const QString& pattern)
{
    QString text = common::Format(value, pattern);
    if (pattern.contains(QStringLiteral(".#"))) {
        static const QRegularExpression bareComma(QStringLiteral("(\\d),(?!\\d)"));
        text.replace(bareComma, QStringLiteral("\\1"));
    }
    return text;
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
