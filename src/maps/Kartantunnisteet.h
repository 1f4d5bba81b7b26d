#pragma once

#include <QString>
#include <optional>

// Which map a map file is. A map is given its identity when it is made, and
// every copy of its file, its backups among them, carries it: a backup tells
// the map it was taken of, whatever its file is named.
namespace basKartta {

// The identity of the map file (path with or without ".dbf"); none when the
// file is no map of ours or cannot be read. No message.
std::optional<QString> LueKartanTunniste(const QString& polku);

// The map of a farm folder under the maps folder `juuri` that has the identity,
// the map at `ohita` left out: its path without extension; empty when no farm
// has it. Backups in BACKUP are no farm's maps.
QString TunnisteenKartta(const QString& juuri, const QString& tunniste, const QString& ohita = {});

// The map named as messages name it: "tilan MAKI kartan PELTO".
QString KartanNimiGenetiivissa(const QString& polku);

} // namespace basKartta
