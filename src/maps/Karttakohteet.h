#pragma once

#include "platform/mapcad/MapControl.h"
#include "platform/mapcad/MapDatabase.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// Layers and entities of a map found by their keys, read, written, blinked and
// deleted. Every lookup scans the records from the first and compares trimmed
// fields. A routine given an open map works on it and leaves it open; one given
// a path opens the map itself and closes it again.
namespace basKartta {

using platform::mapcad::MapControl;
using platform::mapcad::MapDatabase;

// The key of the first layer whose name is the given one; empty when none.
QString HaeKerroksenAvain(MapDatabase& kartta, const QString& nimi);
QString HaeKerroksenAvain(const QString& polku, const QString& nimi);
// The name of the first layer whose key is the given one; empty when none.
QString HaeKerroksenNimi(MapDatabase& kartta, const QString& avain);
QString HaeKerroksenNimi(const QString& polku, const QString& avain);
// As HaeKerroksenAvain with the map opened by path, the given name compared as
// it is (a name with blanks around it finds nothing).
QString HaeKerroksenAvainTiedostosta(const QString& polku, const QString& nimi);

// The ID of the entity of the layer under the point in the map shown in slot 1,
// passing over entities of other layers hit first; empty when none. A tolerance
// in pixels is used for this search only.
QString HaeKohdePisteesta(MapDatabase& kartta, MapControl& ohjain, const QString& avain, double x, double y,
                          std::optional<int> toleranssi = std::nullopt);

// An entity's fields other than its section, ID and layer, as stored (padded).
struct Kohteentiedot {
    QString DESCR, ECOLOR, ELINE, VX1, VY1, VX2, VY2, RAD, TEXT;
};

// The fields of the entity of the layer with the ID; false when there is none.
bool LueKohteenTiedot(MapDatabase& kartta, const QString& avain, const QString& id, Kohteentiedot& tiedot);
bool LueKohteenTiedot(const QString& polku, const QString& avain, const QString& id, Kohteentiedot& tiedot);
// Writes the fields that are not empty into the first such entity.
bool TallennaKohteenTiedot(MapDatabase& kartta, const QString& avain, const QString& id, const Kohteentiedot& tiedot);
bool TallennaKohteenTiedot(const QString& polku, const QString& avain, const QString& id, const Kohteentiedot& tiedot);
// Writes the colour and the line style (those not empty) into every record of
// the line: a line of many points is many records with one ID.
bool TallennaViivanMuotoilu(MapDatabase& kartta, const QString& avain, const QString& id, const QString& vari,
                            const QString& viiva);
bool TallennaViivanMuotoilu(const QString& polku, const QString& avain, const QString& id, const QString& vari,
                            const QString& viiva);
// The TEXT of the entity; empty when there is none.
QString LueKohteenTeksti(MapDatabase& kartta, const QString& avain, const QString& id);

// Makes the entity blink the number of times: red, or cyan for a red one, with
// the canvas's short pauses. A negative colour does not blink; 256 is the
// layer's. `loytyi` tells whether the entity was there.
void VilkutaKohdetta(MapDatabase& kartta, MapControl& ohjain, int kerrat, const QString& id, bool* loytyi = nullptr);

// Deletes the entity with its vertices; the map keeps its keys as given
// (MuistaKuvioavaimet), so a deleted polygon's key is never given again.
bool PoistaKohde(MapDatabase& kartta, const QString& id);
bool PoistaKohde(const QString& polku, const QString& id);

// The keys of the layers named; names without a layer are passed over.
QStringList KerrostenAvaimet(MapDatabase& kartta, const QStringList& nimet);
// Within the caller's transaction: marks deleted every entity record of the
// layers' keys, and the number marked. The keys stay given, as with PoistaKohde.
int MerkitseKerroksenKohteet(MapDatabase& kartta, const QStringList& avaimet);
// Within the caller's transaction: marks deleted every polygon of the layers'
// keys with its vertices, and the number of polygons. `ennen` is told each
// polygon's ID before it is marked.
int MerkitseKerroksenKuviot(MapDatabase& kartta, const QStringList& avaimet,
                            const std::function<void(const QString&)>& ennen = {});

// Deletes the entities (texts and lines) of the layers named as one change: the
// number of records deleted, 0 when there were none or no such layers, -1 after
// a failure (reported, the map as it was).
int PoistaKerroksenKohteet(const QString& polku, const QStringList& kerrokset);
// The same for the polygons with their vertices: the number of polygons.
int PoistaKerroksenKuviot(const QString& polku, const QStringList& kerrokset);

} // namespace basKartta
