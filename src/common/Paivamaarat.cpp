/*
 * Reads a typed date in two steps: a pattern checks the shape and picks out the parts, then QDate
 * decides whether such a day exists.
 */
#include "common/Paivamaarat.h"

#include "common/Clock.h"

#include <QRegularExpression>

namespace common {

std::optional<QDate> Paivamaara(const QString& teksti)
{
    // The third group is captured just when a year is typed: "5.3" and "5.3." leave it out.
    static const QRegularExpression muoto(R"(^(\d{1,2})\.(\d{1,2})(?:\.|\.(\d{2}|\d{4}))?$)");
    const QRegularExpressionMatch osat = muoto.match(teksti.trimmed());
    if (!osat.hasMatch())
        return std::nullopt;
    int vuosi = today().year();
    if (osat.hasCaptured(3)) {
        const QString v = osat.captured(3);
        vuosi = v.size() == 2 ? 2000 + v.toInt() : v.toInt();
    }
    const QDate paiva(vuosi, osat.captured(2).toInt(), osat.captured(1).toInt());
    // Refuses 31.2., and also 29.2. typed without a year when this year is no leap year.
    if (!paiva.isValid())
        return std::nullopt;
    return paiva;
}

bool OnkoPaivamaara(const QString& teksti)
{
    return Paivamaara(teksti).has_value();
}

} // namespace common
