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

double platform::report::productOfStored(double a, double b)
{
    const auto single = [](double x) { return double(float(x)) == x; };
    return single(a) && single(b) ? common::ProductOfSingles(float(a), float(b)) : a * b;
}

double platform::report::shownNumber(double value, const QString& pattern)
{
    // The decimal places of the pattern's first section; a date or a pattern
    // without digit places leaves the number as it is.
    const QString osa = pattern.section(u';', 0, 0);
    if (common::isDatePattern(pattern) || (!osa.contains(u'0') && !osa.contains(u'#')))
        return value;
    const qsizetype piste = osa.indexOf(u'.');
    int desimaalit = 0;
    for (qsizetype i = piste + 1; piste >= 0 && i < osa.size() && (osa[i] == u'0' || osa[i] == u'#'); ++i)
        ++desimaalit;
    return common::ShownValue(value, desimaalit);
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
