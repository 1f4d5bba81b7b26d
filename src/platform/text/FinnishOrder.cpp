#include "platform/text/FinnishOrder.h"

#include <QCollator>
#include <QLocale>

namespace platform::text {

namespace {

// Finnish collation rather than code-point order, so that "Ähtäri" sorts after
// "zeta" and not before it; one collator per thread, since making one is not cheap.
const QCollator& collator()
{
    thread_local const QCollator finnish = [] {
        QCollator c(QLocale(QLocale::Finnish, QLocale::Finland));
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return finnish;
}

} // namespace

int compareFinnish(const QString& a, const QString& b)
{
    return collator().compare(a, b);
}

QCollatorSortKey finnishSortKey(const QString& text)
{
    return collator().sortKey(text);
}

} // namespace platform::text
