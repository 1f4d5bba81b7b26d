/*
 * Finds a map by the identity stored inside its file instead of by its path. One function reads
 * the identity of a single file; the search walks the folders one level below a root, calls that
 * reader for the data files in them and stops at the first match. A third function builds a map's
 * name for messages.
 */
#include "maps/Kartantunnisteet.h"

#include "maps/KartanPolut.h"
#include "maps/Karttakansiot.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/mapcad/MapDatabase.h"
#include "platform/mapcad/MapFormat.h"

#include <QDir>
#include <QFileInfo>

namespace basKartta {

std::optional<QString> LueKartanTunniste(const QString& polku)
{
    const QString tiedosto = platform::mapcad::dataFile(polku);
    std::optional<QString> tunniste;
    try {
        // An error leaves `tunniste` empty, and an empty optional equals no QString, so the search
        // passes over an unreadable file.
        tunniste = platform::mapcad::MapDatabase::open(tiedosto).identity();
    } catch (const platform::db::Error&) {
    }
    // Read only to be compared: the file may be replaced next.
    platform::db::Database::closeIdle(tiedosto);
    return tunniste;
}

QString TunnisteenKartta(const QString& juuri, const QString& tunniste, const QString& ohita)
{
    // Made absolute to be comparable with absoluteFilePath() below; an empty string equals no file
    // there.
    const QString ohitettava =
        ohita.isEmpty() ? QString() : QFileInfo(platform::mapcad::dataFile(ohita)).absoluteFilePath();
    const QDir kartat(juuri);
    // Sorted by name, so of several copies the first farm's is returned.
    for (const QString& tila : kartat.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
        if (OnVarmuuskopioidenKansio(tila))
            continue;
        const QDir kansio(kartat.filePath(tila));
        // The filter takes ".DBF" in any case.
        for (const QFileInfo& tiedosto : kansio.entryInfoList({"*.dbf"}, QDir::Files, QDir::Name)) {
            if (tiedosto.absoluteFilePath() != ohitettava && LueKartanTunniste(tiedosto.filePath()) == tunniste)
                return platform::mapcad::withoutDataExtension(tiedosto.filePath());
        }
    }
    return {};
}

QString KartanNimiGenetiivissa(const QString& polku)
{
    const QString dbf = platform::mapcad::withoutDataExtension(polku) + ".dbf";
    return "tilan " + PalautaYlakansio(dbf).toUpper() + " kartan " + PalautaKartanNimi(dbf).toUpper();
}

} // namespace basKartta
