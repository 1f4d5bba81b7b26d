/*
 * Finds the first and second nitrogen dose of a vegetable by searching a constant table for the
 * crop name and reading the row by soil group. An unknown crop leaves both doses at -1, while an
 * unknown soil group can still give the second one.
 */
#include "crops/basVihannekset.h"

#include <QStringList>
#include <array>

namespace basVihannekset {

namespace {

// Doses on clay, coarse mineral and organic soils.
using Maalajeittain = std::array<qint16, 3>;

struct Rivi {
    QStringList kasvit;
    Maalajeittain ensimmainen;
    Maalajeittain toinen;
    // The second dose of leek goes by the soil group; the others' by the crop alone.
    bool toinenMaalajinMukaan = false;
};

constexpr Maalajeittain kaikilla(qint16 n)
{
    return {n, n, n};
}

const Rivi taulukko[] = {
    {{"Keräkaali", "Ruusukaali"}, {90, 80, 70}, kaikilla(40)},
    {{"Kukkakaali"}, {130, 115, 100}, kaikilla(45)},
    {{"Kiinankaali", "Muut kaalit"}, {110, 95, 85}, kaikilla(45)},
    {{"Lanttu"}, {90, 80, 70}, kaikilla(30)},
    {{"Kesäporkkana"}, {100, 90, 80}, kaikilla(0)},
    {{"Varastoporkkana"}, {60, 55, 50}, kaikilla(30)},
    {{"Punajuuri"}, {110, 100, 80}, kaikilla(0)},
    {{"Sipuli", "Muut sipulikasvit"}, {65, 60, 50}, kaikilla(30)},
    {{"Purjo"}, {80, 70, 60}, {50, 40, 30}, true},
    {{"Tarhaherne", "Papu"}, {45, 40, 40}, kaikilla(0)},
    {{"Keräsalaatti", "Lehtisalaatti"}, {115, 100, 85}, kaikilla(0)},
};

} // namespace

VihanneksenNtarve HaeVihanneksenNtarve(const QString& kasvi, LANNOITA::Maalajiryhma ryhma)
{
    VihanneksenNtarve tarve;
    const QString nimi = kasvi.trimmed();
    for (const Rivi& r : taulukko) {
        // A name stands on one row only, so the first match ends the search.
        if (!r.kasvit.contains(nimi))
            continue;
        if (LANNOITA::onTunnettu(ryhma)) {
            tarve.ensimmainen = r.ensimmainen[int(ryhma)];
            tarve.toinen = r.toinen[int(ryhma)];
        } else if (!r.toinenMaalajinMukaan) {
            // Such rows hold the same second dose in all three columns, so column 0 serves when
            // the group is unknown: "Lanttu" gets 30, with loytyi still false.
            tarve.toinen = r.toinen[0];
        }
        break;
    }
    // A second dose of 0 is a value: "Punajuuri" on clay gives 110 and 0.
    tarve.loytyi = tarve.ensimmainen != -1;
    return tarve;
}

} // namespace basVihannekset
