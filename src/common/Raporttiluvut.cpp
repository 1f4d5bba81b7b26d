#include "common/NumberRules.h"
#include "platform/report/NumberFormat.h"

// A report prints its figures as the program shows them everywhere else.
QString platform::report::formatNumber(double value, const QString& pattern)
{
    return common::Format(value, pattern);
}
