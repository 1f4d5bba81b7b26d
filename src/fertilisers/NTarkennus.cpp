#include "fertilisers/NTarkennus.h"

#include "common/NumberRules.h"

namespace lannoita2007 {

namespace {

qint16 summa(qint16 a, qint16 b)
{
    return common::CInt(double(a) + b);
}

qint16 vahintaanNolla(qint16 n)
{
    return n < 0 ? qint16(0) : n;
}

} // namespace

NVahennykset LaskeNTarkennuksenVahennys(qint16 tyyppi, double analyysi)
{
    const qint16 E = analyysi < 20 ? qint16(0) : common::CInt(-common::Int(analyysi - 20 + 0.5));
    switch (tyyppi) {
    case 0:
        return {0, 0};
    case 2:
        return {-20, 0};
    case 3:
        return {E, E};
    default:
        return {E, 0};
    }
}

bool KorjaaNRajat(qint16 tyyppi, NVahennykset v, NMaarat& m)
{
    switch (tyyppi) {
    case 0:
        return true;
    case 1:
    case 2:
        // The total may go below 0; only the dose stops at 0.
        m.yhteensa = summa(m.yhteensa, v.R1);
        m.N1 = vahintaanNolla(summa(m.N1, v.R1));
        return true;
    case 3:
        if (v.R1 == 0) {
            // A late analysis that shows no reduction leaves the first dose the cut
            // of 20 it had while the analysis was awaited; the total stays.
            m.N1 = vahintaanNolla(summa(m.N1, -20));
            return true;
        }
        m.N1 = vahintaanNolla(summa(m.N1, common::CInt(double(v.R1) - v.R2)));
        m.N2 = vahintaanNolla(summa(m.N2, v.R2));
        m.yhteensa = vahintaanNolla(summa(m.yhteensa, v.R1));
        return true;
    default:
        return false;
    }
}

QString NTarkennuksenNimi(qint16 tyyppi)
{
    switch (tyyppi) {
    case 0:
        return "Ei tarkennusta";
    case 1:
        return "Normaali";
    case 2:
        return "Analyysi viipyy";
    case 3:
        return "Analyysi oli myöhässä";
    default:
        return QString();
    }
}

} // namespace lannoita2007
