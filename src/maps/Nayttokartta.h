#pragma once

#include "platform/mapcad/MapControl.h"
#include "platform/mapcad/MapDatabase.h"

#include <QList>
#include <QString>

namespace maps {

// The fill of one parcel polygon on the plan window's map pane.
struct KuvionTaytto {
    qint32 lAravoAvain = 0;
    QString sPolygAvain;
    int iColor = 1;
    // -1: the 8 x 8 pattern of sCustomFilling (16 hexadecimal digits).
    int iFillStyle = 1;
    QString sCustomFilling;
};

} // namespace maps

// The plan window's map pane works on a copy of the map shown, whose entity
// records carry the parcels' looks: colour in ECOLOR, line style in ELINE and
// the fill after the first ten characters of DESCR.
namespace basKartta {

using platform::mapcad::MapControl;
using platform::mapcad::MapDatabase;

// Copies the map (its path with ".dbf") through the database engine to "temp_N"
// in the folder, its companion file with it, replacing an earlier copy, and
// probes the copy as any map. The map itself is opened only for reading. The
// copy's path without extension, or empty after telling the user.
QString KopioiKarttaNayttoon(const QString& polku, const QString& kansio);

// Formats every polygon of the layer in one change: the line style, and the
// colour and fill of its entry in the fill list (the first for its ID), or the
// ones given. False after the error box.
bool MuotoileLohkot(MapDatabase& kartta, const QString& avain, int viiva, int vari, int taytto, const QString& kuvio,
                    const QList<maps::KuvionTaytto>& taytot);

// Highlights the polygon (colour 5, fill 7, line 2). With `palauta` every other
// highlighted polygon of the layer first gets back its look from the fill list,
// or the plain look. False, after a warning, when the polygon is not there.
bool KorostaKuvio(MapDatabase& kartta, MapControl& ohjain, const QString& avain, const QString& id, bool palauta,
                  const QList<maps::KuvionTaytto>& taytot);

// Formats one polygon; false when it is not there.
bool AsetaKuvionMuotoilu(MapDatabase& kartta, MapControl& ohjain, const QString& id, int viiva, int vari, int taytto,
                         const QString& kuvio);

} // namespace basKartta
