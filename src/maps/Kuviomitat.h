#pragma once

#include "maps/Tulosikkuna.h"
#include "platform/mapcad/MapControl.h"
#include "platform/mapcad/MapDatabase.h"

#include <QString>
#include <QStringList>

// Areas, perimeters and lengths of a map's figures, and the net area of a
// parcel. A routine given an open map works on it and leaves it open; one given
// a path opens the map itself ("Tietoja ei voida hakea." when it cannot) and
// closes it again. Areas are in m2, lengths in m.
namespace basKartta {

using platform::mapcad::MapControl;
using platform::mapcad::MapDatabase;

inline constexpr const char* TietojaEiVoidaHakea = "Tietoja ei voida hakea.";

// The area (VY2) and perimeter (VX2) of the polygon of the layer's key with the
// ID; false when there is none.
bool HaeKuvionAlaJaKeha(MapDatabase& kartta, const QString& avain, const QString& id, double& ala, double& keha);
bool HaeKuvionAlaJaKeha(const QString& polku, const QString& avain, const QString& id, double& ala, double& keha);

// The length of the line: the sum over all its "LINE" records; false when it has none.
bool HaeViivanPituus(const QString& polku, const QString& id, double& pituus);

// The obstacles inside the parcel (sisalla) or crossing its edge, by ID; the
// number, -1 after a failure (reported, the list empty).
int HaeLohkonEsteet(MapDatabase& kartta, const QString& esteet, bool sisalla, const QString& lohko,
                    QStringList& tunnukset);
int HaeLohkonEsteet(const QString& polku, const QString& esteet, bool sisalla, const QString& lohko,
                    QStringList& tunnukset);
// The same for the parcels inside or crossing the parcel, the parcel itself left out.
int HaeLohkonSisaltamatLohkot(MapDatabase& kartta, const QString& lohkot, bool sisalla, const QString& lohko,
                              QStringList& tunnukset);
int HaeLohkonSisaltamatLohkot(const QString& polku, const QString& lohkot, bool sisalla, const QString& lohko,
                              QStringList& tunnukset);

struct Lohkonala {
    double netto = 0;
    double ala = 0;
    double keha = 0;
    double esteidenAla = 0;
    double esteidenKeha = 0;
    double lohkojenAla = 0; // the contained parcels' net areas
    double lohkojenKeha = 0;
};

// The parcel's net area: its area less its obstacles' areas and its contained
// parcels' net areas. The queries list everything inside, also what lies inside
// a contained parcel; the subtraction counts on that. A parcel already on the
// way down (two parcels of one outline lie inside each other) is passed over.
// The result is written only on success.
bool LaskeLohkonAla(MapDatabase& kartta, const QString& lohkot, const QString& esteet, const QString& lohko,
                    Lohkonala& tulos);
bool LaskeLohkonAla(const QString& polku, const QString& lohkot, const QString& esteet, const QString& lohko,
                    Lohkonala& tulos);

inline constexpr const char* LeikkaavaEste =
    "Lohkolle on piirretty virheellisesti lohkoa leikkaava viljelyeste(itä). Viljelyesteet on piirrettävä "
    "kokonaan lohkon sisälle. Tämän vuoksi pinta-alaa ei lasketa.";

// "Tiedot" of a picked item: blinks it twice, then by the layer's key shows a
// line's length, an obstacle's area or a parcel's net area in the result
// window. False for another layer, an item not found, a parcel crossed by an
// obstacle (told) or a net area that could not be computed.
bool NaytaKohteenMitat(const QString& polku, MapControl& ohjain, const QString& viivat, const QString& esteet,
                       const QString& lohkot, const QString& id, const QString& kerros, const maps::Tulosikkuna& tulos);

} // namespace basKartta
