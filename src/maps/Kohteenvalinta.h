#pragma once

#include "platform/mapcad/MapControl.h"

#include <QList>
#include <QString>
#include <functional>

// Finding the figures under a click and choosing among them, and deleting one
// after asking. The map is open in slot 1 while the user points.
namespace basKartta {

using platform::mapcad::MapControl;

// The guidance label a tool writes what to do next into; empty: none.
using Opaste = std::function<void(const QString&)>;

// Writes into the guidance label, when there is one.
inline void ohjaa(const Opaste& opaste, const QString& teksti)
{
    if (opaste)
        opaste(teksti);
}

// One item under a click: the trimmed fields, and its area (0 without one).
struct KohdeTietue {
    QString SECTION;
    QString ID;
    QString DESCR;
    QString LAYER;
    double VY2 = 0;
};

// One polygon of a layer under a click: its ID, layer key, area (VY2) and
// perimeter (VX2), as trimmed texts.
struct KuvioTietue {
    QString ID;
    QString LAYER;
    QString VY2;
    QString VX2;
};

// Waits for a click and gives every item under it, in the order the canvas finds
// them: their number, 0 when none or the map does not open (told), -1 when the
// user cancelled.
int ValitseKohde(const QString& polku, MapControl& ohjain, QList<KohdeTietue>& kohteet, const Opaste& opaste = {});

// As ValitseKohde, keeping only the polygons of the layer: their number, -1 when
// the user cancelled or the map could not be read (told).
int ValitseKerroksenKuvio(const QString& polku, MapControl& ohjain, QList<KuvioTietue>& kuviot, const QString& avain,
                          const Opaste& opaste = {});

// Of the entities hit, the one a click means: the last line hit, else the
// smallest obstacle, else the smallest parcel (the first found of equal areas).
// Its position and kind word ("viiva", "este", "lohko"); false when there is
// none of these, after a warning when nothing at all was hit.
bool ValitsePieninKohde(const QList<KohdeTietue>& kohteet, int& indeksi, QString& laji, const QString& viivat,
                        const QString& esteet, const QString& lohkot);

// The smallest polygon among those hit, the first of equal areas; -1 when none.
int PieninKuvio(const QList<KuvioTietue>& kuviot);

// Blinks the entity twice and asks whether to delete it (No the default): the
// ID when it was deleted, else empty.
QString KysyJaPoistaKohde(const QString& polku, MapControl& ohjain, const QString& id, const QString& laji);

} // namespace basKartta
