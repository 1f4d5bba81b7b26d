#pragma once

#include "platform/mapcad/MapControl.h"
#include "platform/mapcad/MapDatabase.h"

#include <QList>
#include <QSet>
#include <QString>
#include <functional>
#include <memory>

// The map side of linking plan parcels to polygons: pointing a parcel polygon,
// the overlay that marks linked polygons, and a polygon's centre point.
namespace basKartta {

using platform::mapcad::MapControl;
using platform::mapcad::MapDatabase;

// One item under a click, as picking reports it: its ID and its layer's key.
struct Osuma {
    QString ID;
    QString LAYER;
};

// Lets the user click once on the map (path without extension) and gives the
// items under the point: their number, 0 when none or the map cannot be read,
// -1 when the user cancelled.
using KohteenValinta = std::function<int(const QString& polku, QList<Osuma>& osumat)>;

// The ID of the last item under the click that lies on the layer "LOHKOT";
// empty when none was hit or the input was cancelled, which sets `peruttu`.
QString OsoitaLiitettavaLohko(const QString& polku, const KohteenValinta& valitse, bool& peruttu);

// The middle of the bounding box of the polygon's corners (the corners of its
// holes do not count). False, with "Kuvion keskipiste ei löydy.", when the map
// cannot be opened or has no such polygon with corners.
bool EtsiKuvionKeskipiste(const QString& polku, const QString& id, double& x, double& y);

// The overlay "temp_N" in the working maps' folder, shown in slot 2 over the
// map while the user links or points parcels. A linked polygon is copied onto
// it filled solid, in its layer's colour, so linked polygons stand apart from
// free ones. The overlay's files are deleted when the object goes.
class Liitoskerros {
public:
    static QString polku();
    // Makes the overlay anew and shows it in slot 2; none after a reported failure.
    static std::unique_ptr<Liitoskerros> luo(MapControl& ohjain);
    ~Liitoskerros();
    Liitoskerros(const Liitoskerros&) = delete;
    Liitoskerros& operator=(const Liitoskerros&) = delete;

    // Copies the polygon of the map onto the overlay and marks it; with `vari`
    // the copy is also shown as stored. False when the map has no such polygon
    // or after a reported failure.
    bool MerkitseLiitettyKuvio(MapDatabase& kartta, const QString& id, bool vari);
    // The same with the map opened by path for this one polygon.
    bool MerkitseLiitettyKuvio(const QString& kartanPolku, const QString& id, bool vari);
    // Marks every polygon of the list in one change and paints; the number marked.
    int MerkitseLiitetyt(const QString& kartanPolku, const QStringList& idt);

    MapDatabase& tietokanta() { return kanta_; }

private:
    Liitoskerros(MapControl& ohjain, MapDatabase kanta);
    bool merkitse(MapDatabase& kartta, const QString& id, bool vari);
    void lisaaKerros(MapDatabase& kartta, const QString& avain);

    MapControl& ohjain_;
    MapDatabase kanta_;
    QSet<QString> kerrokset_;
};

} // namespace basKartta
