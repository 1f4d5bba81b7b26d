/*
 * Draws a synthetic map for a plan and remembers its path for the rest of the process. On the
 * first request for a plan, an empty map is copied to the plan's map path and filled layer by
 * layer in one transaction. Parcels, obstacles and texts all take their places from the two centre
 * functions, so a change to that grid moves them together, while the lines have spacing and length
 * of their own.
 */
#include "Karttageneraattori.h"

#include "Suunnitelmageneraattori.h"
#include "maps/Karttatietokanta.h"
#include "platform/db/Transaction.h"
#include "platform/mapcad/MapDatabase.h"
#include "platform/mapcad/MapFormat.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>
#include <cmath>
#include <numbers>

namespace bench {

namespace {

using platform::mapcad::MapDatabase;

constexpr double AlkuX = 3'400'000;
constexpr double AlkuY = 6'900'000;

QString tee(const QString& polku)
{
    QDir().mkpath(QFileInfo(polku).absolutePath());
    // A new map as the program makes it, under the name the links give.
    QTemporaryDir uusi;
    const QString tehty = basKartta::LuoUusiKartta("kartta", uusi.path());
    QFile::remove(platform::mapcad::dataFile(polku));
    QFile::remove(platform::mapcad::companionFile(polku));
    QFile::copy(tehty + ".dbf", platform::mapcad::dataFile(polku));
    QFile::copy(tehty + ".ndx", platform::mapcad::companionFile(polku));

    MapDatabase kartta = MapDatabase::open(polku);
    platform::db::Transaction muutos(kartta.database());
    kartta.setCurrentLayer("LOHKOT");
    for (int avain = 1; avain <= KartanLohkoja; ++avain) {
        const QString tunnus = polygoninTunnus(avain);
        kartta.beginPolygon(tunnus, 7, {});
        // Corners come every 9 degrees: k = 0 lies at x + 45, k = 10 at y + 45. The first corner
        // is not repeated; closePolygon ends the ring.
        for (int k = 0; k < LohkonKulmia; ++k) {
            const double kulma = 2 * std::numbers::pi * k / LohkonKulmia;
            kartta.addVertex(lohkonKeskiX(avain) + 45 * std::cos(kulma), lohkonKeskiY(avain) + 45 * std::sin(kulma));
        }
        kartta.closePolygon(tunnus);
    }
    kartta.setCurrentLayer("ESTEET");
    for (int i = 0; i < KartanEsteita; ++i) {
        // Gives keys 1, 6, ... 996, so 200 obstacles just fit within 1000 parcels.
        const int avain = 5 * i + 1;
        // The offset keeps obstacle IDs clear of the parcel keys.
        const QString tunnus = polygoninTunnus(100'000 + i);
        const double x = lohkonKeskiX(avain) + 10;
        const double y = lohkonKeskiY(avain) + 10;
        kartta.beginPolygon(tunnus, 3, {});
        for (auto [dx, dy] : {std::pair{0, 0}, {5, 0}, {5, 5}, {0, 5}})
            kartta.addVertex(x + dx, y + dy);
        kartta.closePolygon(tunnus);
    }
    kartta.setCurrentLayer("VIIVAT");
    for (int i = 0; i < KartanViivoja; ++i)
        kartta.addLine({}, AlkuX + 37.5 * i, AlkuY - 50, AlkuX + 37.5 * i + 20, AlkuY + 2400);
    kartta.setCurrentLayer("LOHKOT_TXT");
    for (int i = 1; i <= KartanTeksteja; ++i)
        kartta.addText({}, lohkonKeskiX(i) - 10, lohkonKeskiY(i), 3, 1, 0, QString("Lohko %1").arg(i));
    muutos.commit();
    return kartta.path();
}

} // namespace

double lohkonKeskiX(int keyLohko)
{
    // Key 40 is the last of its row, at AlkuX + 3900; key 41 starts again at AlkuX.
    return AlkuX + 100.0 * ((keyLohko - 1) % 40);
}

double lohkonKeskiY(int keyLohko)
{
    // The integer division must come before the multiplication: keys 1 to 40 give row 0, key 41
    // row 1.
    return AlkuY + 100.0 * ((keyLohko - 1) / 40);
}

const QString& kartta(const QString& suunnitelma)
{
    static QHash<QString, QString> tehdyt;
    const auto tehty = tehdyt.constFind(suunnitelma);
    if (tehty != tehdyt.cend())
        return *tehty;
    return *tehdyt.insert(suunnitelma, tee(kartanPolku(suunnitelma)));
}

} // namespace bench
