/*
 * Turns the reason for refusing a map file into the Finnish message the user sees; every reason
 * carries the same database code, NotADatabase, so callers tell them apart by reason().
 */
#include "platform/mapcad/MapFileError.h"

namespace platform::mapcad {

namespace {

QString messageFor(MapFileError::Reason reason, const QString& path)
{
    switch (reason) {
    case MapFileError::Reason::NotAMap:
        return "Tiedosto " + path + " ei ole tämän ohjelman karttatiedosto.";
    case MapFileError::Reason::Damaged:
        return "Karttatiedosto " + path + " on vioittunut, eikä sitä voida käyttää. Palauta kartan varmuuskopio.";
    case MapFileError::Reason::Newer:
        return "Karttatiedosto " + path + " on tehty ohjelman uudemmalla versiolla.";
    }
    // Reached only by a value outside the enumeration.
    return {};
}

} // namespace

MapFileError::MapFileError(Reason reason, const QString& path)
    : Error(platform::db::NotADatabase, messageFor(reason, path)), reason_(reason)
{
}

} // namespace platform::mapcad
