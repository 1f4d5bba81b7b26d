#include "printing/basTULOSTE.h"

namespace basTULOSTE {

QList<Tulosterivi4> UudetTulosterivit4()
{
    return {Tulosterivi4{}};
}

void LisaaTulosterivi(QList<Tulosterivi4>& rivit, const QString& sarake1, const QString& sarake2,
                      const QString& sarake3, const QString& sarake4)
{
    rivit << Tulosterivi4{sarake1, sarake2, sarake3, sarake4};
}

QList<Tulosterivi5> UudetTulosterivit5()
{
    return {Tulosterivi5{}};
}

void LisaaTulosterivi5(QList<Tulosterivi5>& rivit, const QString& sarake1, const QString& sarake2,
                       const QString& sarake3, const QString& sarake4, const QString& sarake5)
{
    rivit << Tulosterivi5{sarake1, sarake2, sarake3, sarake4, sarake5};
}

} // namespace basTULOSTE
