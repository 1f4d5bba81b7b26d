#pragma once

#include "maps/Karttakohteet.h"
#include "platform/mapcad/MapDatabase.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// Splitting a polygon along a dividing line and merging two polygons that share
// a border: the ring of sides read from a polygon's vertex records, the two
// parts of a split, the merged outline, and the storing of the results. None of
// this needs a canvas; the commands that drive it live in maps/Kuviotyokalut.
namespace basJaaKuvio {

using platform::mapcad::MapDatabase;

// A side of a polygon, from its start to its end (map metres).
struct SivuTietue {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool operator==(const SivuTietue&) const = default;
};

struct PisteTietue {
    double x = 0, y = 0;
    bool operator==(const PisteTietue&) const = default;
};

// Element i (1 .. n - 1) runs from corner i - 1 to corner i, element n closes
// the ring from corner n - 1 back to corner 0; element 0 holds corner 0 as its end.
using Sivut = std::vector<SivuTietue>;
using Kulmat = std::vector<PisteTietue>;

// Reads the polygon's outline, numbered by its vertex records, into a ring of
// sides: the number of sides (3 or more); 0 for a polygon with a hole or an
// island; -1 for a polygon that is missing, has fewer than three corners or a
// corner number beyond its vertex records. Messages only when `ilmoita`.
int MuunnaKuvioPisteiksi(MapDatabase& kartta, const QString& id, Sivut& sivut, bool ilmoita);

// The foot of the perpendicular from (x, y) to the line through the two points,
// not limited to the points; false when it cannot be worked out.
bool LaskeKohtisuoraPiste(double x1, double y1, double x2, double y2, double x, double y, double& kx, double& ky);

// Turns a dividing line so that it runs from the lower side number (p) to the
// higher (q); on one side, from the node nearer to that side's start.
void SuuntaaJakoviiva(Kulmat& viiva, int& p, int& q, const PisteTietue& sivunAlku);

// The two parts of a split: each the dividing line's points followed by the
// corners on its side of the line, closing back to node 1.
bool MuodostaOsalohkot(const Sivut& sivut, const Kulmat& viiva, Kulmat& osa1, Kulmat& osa2, int p, int q);

// The outline of two polygons joined along their common border (sides with the
// same end points, compared exactly). False, with the message when `ilmoita`,
// when they have no side in common; false without one when fewer than three
// corners are left.
bool YhdistaKuviot(Kulmat& tulos, const Sivut& a, const Sivut& b, bool ilmoita);

// The look a stored polygon takes over from the one it replaces.
struct Kuvionmuoto {
    QString kerros; // layer name
    QString vari;   // ECOLOR as stored
    QString taytto; // the fill code as text
    QString viiva;  // ELINE as stored
    QString kuvio;  // the fill pattern
};

// The look of a polygon from its entity fields and the name of its layer.
Kuvionmuoto KuvionMuoto(const basKartta::Kohteentiedot& tiedot, const QString& kerros);

// Within the caller's transaction: stores the corners as a polygon with the
// look under a key the map has never given (basKartta::UusiKuvioavain); the
// new key. Throws platform::db::Error.
QString TallennaKuvio(MapDatabase& kartta, const Kulmat& kulmat, const Kuvionmuoto& muoto);

// Puts the new polygons in place of the old ones as one change: all of it, or
// (after the error box) none of it. The new keys, empty after a failure.
// `tallennettu` is told the count of new polygons stored so far, after each.
QStringList KorvaaKuviot(MapDatabase& kartta, const std::vector<Kulmat>& uudet, const Kuvionmuoto& muoto,
                         const QStringList& poistettavat, const std::function<void(int)>& tallennettu = {});

} // namespace basJaaKuvio
