#pragma once

#include "platform/mapcad/MapDatabase.h"

#include <QString>
#include <optional>

// Making and opening map databases. A routine that opens a map itself closes it
// again before it returns; one given an open map leaves it open.
namespace basKartta {

using platform::mapcad::MapDatabase;

// Opens the map (a final ".dbf" in any case is dropped), making the layer
// current when one is given. A refused or unreadable map has been reported.
std::optional<MapDatabase> AvaaKarttaTietokanta(const QString& polku, const QString& kerros = {});

// The map with the layer current, without a message: the drawing and measuring
// tools tell their own. None when it does not open or has no such layer.
std::optional<MapDatabase> AvaaPiirtoon(const QString& polku, const QString& kerros);

// Makes a new map in the folder with its layers, headers and text style; the
// new map's path, or empty after the error box. A map that could not be made
// whole leaves no file behind.
QString LuoUusiKartta(const QString& tiedostonimi, const QString& kansio);

// A temporary database with its three layers, open, when both of its files now
// exist (a missing one reported); throws platform::db::Error when it cannot be made.
std::optional<MapDatabase> LuoTilapainenKartta(const QString& polku);

// The width of the map's TEXT field; 0 when the map cannot be read, without a message.
int LueTekstinPituus(const QString& polku);

// Runs the work on the map opened by path, closing it afterwards; false when it
// cannot be opened (reported).
template <typename Work> bool avattuna(const QString& polku, Work work)
{
    std::optional<MapDatabase> kartta = AvaaKarttaTietokanta(polku);
    return kartta && work(*kartta);
}

} // namespace basKartta
