/*
 * Builds the texts of the balance view in one pass over the entries: each entry gives a line and
 * adds to the area and weighted sums, from which the two labels are made after the loop.
 */
#include "records/PeruslohkonTase.h"

#include "common/NumberRules.h"

namespace PeruslohkonTase {

namespace {

double tase(const clsKiertoAlkio& alkio, Ravinne ravinne)
{
    // P shares the return after the switch, which also serves any value outside the enumerators.
    switch (ravinne) {
    case N:
        return alkio.dNTase;
    case K:
        return alkio.dKTase;
    case P:
        break;
    }
    return alkio.dPTase;
}

} // namespace

Taselista TaytaTaselista(const QList<clsKiertoAlkio>& rcolTasejoukko, Ravinne ravinne)
{
    Taselista lista;
    double ala = 0;
    double painotettu = 0;
    for (const clsKiertoAlkio& a : rcolTasejoukko) {
        const double t = tase(a, ravinne);
        lista.lstTiedot << a.sKasvulohkonTunnus + "\t" + common::Format(t, "+0;-0;+0") + " kg" + "\t" +
                               common::Format(a.dKasvulohkonAla, "0.00") + " ha";
        ala += a.dKasvulohkonAla;
        // The unrounded balance is weighted, though the line shows whole kilos. Example: 2 ha at
        // +10 and 3 ha at -5 give (20 - 15) / 5 = +1.0.
        painotettu += a.dKasvulohkonAla * t;
    }
    lista.lblPeruslohkonAla = "Peruslohkon ala: " + common::Format(ala, "0.00") + " ha";
    // Without area the mean is undefined; it is shown as unknown.
    const QString keskiarvo = ala == 0 ? QStringLiteral("?") : common::Format(painotettu / ala, "+0.0;-0.0;0");
    // The enumerator's value is the index into "NPK", so the numbering of Ravinne and this string
    // must keep the same order.
    lista.lblPeruslohkonTase =
        QStringLiteral("Peruslohkon ") + QString("NPK").at(ravinne) + " -tase: " + keskiarvo + " kg/ha";
    return lista;
}

QString Otsikko(const QString& vsVuosi)
{
    return QStringLiteral("Peruslohkon tase") + " " + vsVuosi;
}

} // namespace PeruslohkonTase
