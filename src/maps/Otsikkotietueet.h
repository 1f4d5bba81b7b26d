#pragma once

#include "platform/mapcad/MapDatabase.h"

#include <QString>
#include <optional>

// The header records V/1 to V/6 of a map: its size in nature, the path of its
// background bitmap in four pieces, the default fills and the size of new texts.
namespace basKartta {

using platform::mapcad::MapDatabase;

struct Otsikkotietue {
    QString VX1, VY1, VX2, VY2, RAD, TEXT;
};

// Scans the map from its first record for the header of the ID; the fields as
// stored (padded). False when there is none; no message.
bool LueOtsikkotietue(MapDatabase& kartta, const QString& tunnus, Otsikkotietue& tietue);
// Writes each field whose new text is not empty; false when there is no such header.
bool TallennaOtsikkotietue(MapDatabase& kartta, const QString& tunnus, const Otsikkotietue& tietue);

// Height VY1 and width VX1 of V/1; false only after a failure (reported). A
// missing V/1 leaves both as they were.
bool LueKartanMitat(MapDatabase& kartta, double& korkeus, double& leveys);
bool LueKartanMitat(const QString& polku, double& korkeus, double& leveys);

// The background bitmap's path: the TEXT of V/1 to V/4 joined and trimmed. A
// bare file name is the bitmap of that name in the map's own folder; a full
// path is found again under this home's maps folder when it lay under another's
// (KarttapolkuTassaKodissa). True only when all four were found.
bool LueTaustakartanNimi(const QString& kartta, QString& kuva);
// Stores the path of a ".bmp" file in V/1 to V/4 as one change: a bitmap in the
// map's own folder by its file name, any other by its full path, at most four
// TEXT widths long (TaustanTallennusnimi); false after telling the user why not.
bool TallennaTaustakartanNimi(const QString& kartta, const QString& kuva);
bool TallennaTaustakartanNimi(MapDatabase& kartta, const QString& kuva);

// The default fill of new polygons of the layer: VX1 of V/5 for LOHKOT, VY1 for
// ESTEET, 0 for other layers, and 7 for every layer when V/5 is missing.
int LueOletustaytto(MapDatabase& kartta, const QString& kerros);
// Writes the fills given; false when neither is given or V/5 is missing.
bool TallennaOletustaytto(MapDatabase& kartta, std::optional<int> lohkot, std::optional<int> esteet);

} // namespace basKartta
