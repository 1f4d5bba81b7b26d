/*
 * Measures the figures of a map: areas and perimeters, line lengths, the figures inside or across
 * a parcel, and a parcel's net area. The forms that take a path open the map through tiedoista and
 * pass it to the form that takes an open map, so a caller with several questions can ask them on
 * one opening. Queries move the map's cursor, so kysely copies its finds into a list before
 * anything else is looked up. Database errors in the measuring end in a message box and a failure
 * value, false or -1.
 */
#include "maps/Kuviomitat.h"

#include "common/Presenter.h"
#include "maps/Karttakohteet.h"
#include "maps/Karttatietokanta.h"
#include "maps/Karttavirheet.h"
#include "platform/db/Transaction.h"
#include "platform/mapcad/MapFormat.h"

#include <QSet>
#include <cmath>
#include <optional>
#include <vector>

namespace basKartta {

namespace {

using platform::mapcad::leadingNumber;

// Tells the failure itself, so callers only pass on their failure value without a second box.
std::optional<MapDatabase> avaaTiedoiksi(const QString& polku)
{
    try {
        return MapDatabase::open(polku);
    } catch (const platform::db::Error&) {
        common::show(TietojaEiVoidaHakea);
        return std::nullopt;
    }
}

// Trims the fields but not its arguments: the caller must hand over a trimmed layer and ID.
bool onKohde(const MapDatabase& kartta, const QString& avain, const QString& id)
{
    return kartta.getField("SECTION").trimmed() == "E" && kartta.getField("LAYER").trimmed() == avain &&
           kartta.getField("ID").trimmed() == id;
}

// The first entity record of the layer with the ID in record order. The key
// finds the first record of the ID at once; only when that one lies on another
// layer are the records scanned.
bool etsiKohde(MapDatabase& kartta, const QString& avain, const QString& id)
{
    const QString a = avain.trimmed();
    const QString i = id.trimmed();
    if (i.isEmpty())
        return false;
    // The key holds the section and the ID but no layer. When it finds nothing, no layer has the
    // figure and the scan is spared.
    if (!kartta.seek("E" + i))
        return false;
    if (onKohde(kartta, a, i))
        return true;
    for (bool lisaa = kartta.moveFirst(); lisaa; lisaa = kartta.skip()) {
        if (onKohde(kartta, a, i))
            return true;
    }
    return false;
}

// A figure a query found, with the area and perimeter of the record it stands on.
struct Osuma {
    QString id;
    double ala = 0;
    double keha = 0;
};

// Returns the number of finds, or -1 after the error box. With `lohkot` set the search is on the
// parcels' own layer, so the parcel asked about is left out of its own result.
int kysely(MapDatabase& kartta, const QString& avain, bool sisalla, const QString& lohko, bool lohkot,
           std::vector<Osuma>& osumat)
{
    osumat.clear();
    const QString a = avain.trimmed();
    const QString oma = lohko.trimmed();
    try {
        kartta.selectQueryPolygon(oma);
        // The search starts from 0 and goes on from the record the cursor stands on. The loop body
        // may therefore read fields but must not move the cursor.
        for (bool loytyi = kartta.queryPolygon(sisalla ? 1 : 2, 0); loytyi;
             loytyi = kartta.queryPolygon(sisalla ? 1 : 2, kartta.currentHandle())) {
            const QString id = kartta.getField("ID").trimmed();
            if (kartta.getField("LAYER").trimmed() == a && !(lohkot && id == oma))
                osumat.push_back({id, leadingNumber(kartta.getField("VY2")), leadingNumber(kartta.getField("VX2"))});
        }
        if (lohkot)
            kartta.endQuery();
        return int(osumat.size());
    } catch (const platform::db::Error& virhe) {
        // Drops the finds made before the error, so a part of a result is never taken for the
        // whole.
        osumat.clear();
        NaytaKarttavirhe(virhe);
        return -1;
    }
}

// The same query for callers that need the IDs alone; on failure the list is left empty.
int kysely(MapDatabase& kartta, const QString& avain, bool sisalla, const QString& lohko, bool lohkot,
           QStringList& tunnukset)
{
    std::vector<Osuma> osumat;
    const int n = kysely(kartta, avain, sisalla, lohko, lohkot, osumat);
    tunnukset.clear();
    for (const Osuma& osuma : osumat)
        tunnukset << osuma.id;
    return n;
}

// Opens the map for the length of one call: `tyo` must not keep the reference it gets. `virheella`
// is the result when the map does not open.
template <typename Tulos, typename Tyo> Tulos tiedoista(const QString& polku, Tulos virheella, Tyo tyo)
{
    std::optional<MapDatabase> kartta = avaaTiedoiksi(polku);
    return kartta ? tyo(*kartta) : virheella;
}

// The net area of the parcel; its own area and perimeter come with it when a
// query has just read them from its record. An obstacle's area is read from
// the record the query stands on rather than looked up again by its key.
bool laske(MapDatabase& kartta, const QString& lohkot, const QString& esteet, const QString& lohko,
           const std::optional<Osuma>& oma, QSet<QString>& polku, Lohkonala& tulos)
{
    // Gathered here and copied to `tulos` only at the end, so a failure leaves the caller's result
    // untouched.
    Lohkonala t;
    std::vector<Osuma> sisemmat;
    if (kysely(kartta, lohkot, true, lohko, true, sisemmat) < 0)
        return false;
    // Holds the parcels from the outermost down to this one. Two parcels that each find the other
    // inside would otherwise call each other without end. The ID is taken out again on the way
    // back, so the parcel can still be counted under another one.
    polku.insert(lohko.trimmed());
    for (const Osuma& sisempi : sisemmat) {
        if (polku.contains(sisempi.id))
            continue;
        Lohkonala s;
        if (!laske(kartta, lohkot, esteet, sisempi.id, sisempi, polku, s)) {
            polku.remove(lohko.trimmed());
            return false;
        }
        // Net areas are summed because the query for the outer parcel can also find what lies
        // deeper. With parcels of 100, 30 and 10 inside one another, the two inner ones add 20 +
        // 10 = 30, and the 10 is not taken off twice.
        t.lohkojenAla += s.netto;
        t.lohkojenKeha += s.keha;
    }
    polku.remove(lohko.trimmed());
    std::vector<Osuma> estelista;
    if (kysely(kartta, esteet, true, lohko, false, estelista) < 0)
        return false;
    for (const Osuma& este : estelista) {
        t.esteidenAla += este.ala;
        t.esteidenKeha += este.keha;
    }
    // Only the outermost parcel comes without `oma` and is looked up by its key; if the layer has
    // no such record, the whole calculation fails.
    if (oma) {
        t.ala = oma->ala;
        t.keha = oma->keha;
    } else if (!HaeKuvionAlaJaKeha(kartta, lohkot, lohko, t.ala, t.keha)) {
        return false;
    }
    // For a parcel of 100 around one of 30 with an obstacle of 5 in it, found by both queries, the
    // inner net is 25 and this gives 100 - 5 - 25 = 70.
    t.netto = t.ala - t.esteidenAla - t.lohkojenAla;
    tulos = t;
    return true;
}

} // namespace

// A figure's record keeps its area in VY2 and its perimeter in VX2. When the figure is not found
// the result is false without a box, and `ala` and `keha` keep their values.
bool HaeKuvionAlaJaKeha(MapDatabase& kartta, const QString& avain, const QString& id, double& ala, double& keha)
{
    try {
        if (!etsiKohde(kartta, avain, id))
            return false;
        ala = leadingNumber(kartta.getField("VY2"));
        keha = leadingNumber(kartta.getField("VX2"));
        return true;
    } catch (const platform::db::Error& virhe) {
        return NaytaKarttavirhe(virhe);
    }
}

bool HaeKuvionAlaJaKeha(const QString& polku, const QString& avain, const QString& id, double& ala, double& keha)
{
    return tiedoista(polku, false,
                     [&](MapDatabase& kartta) { return HaeKuvionAlaJaKeha(kartta, avain, id, ala, keha); });
}

// A line may be many LINE records under one ID, so the whole map is read and their lengths summed.
// The layer is not compared. `pituus` is set only when at least one record was found.
bool HaeViivanPituus(const QString& polku, const QString& id, double& pituus)
{
    return tiedoista(polku, false, [&](MapDatabase& kartta) {
        try {
            const QString tunnus = id.trimmed();
            double summa = 0;
            bool loytyi = false;
            for (bool lisaa = kartta.moveFirst(); lisaa; lisaa = kartta.skip()) {
                if (kartta.getField("SECTION").trimmed() != "E" || kartta.getField("ID").trimmed() != tunnus ||
                    kartta.getField("DESCR").trimmed() != "LINE")
                    continue;
                // In a LINE record VX2 and VY2 are the end point, not the perimeter and area they
                // are in a figure's record.
                const double dx = leadingNumber(kartta.getField("VX1")) - leadingNumber(kartta.getField("VX2"));
                const double dy = leadingNumber(kartta.getField("VY1")) - leadingNumber(kartta.getField("VY2"));
                // Pieces from (0,0) to (3,4) and on to (3,10) give 5 + 6 = 11.
                summa += std::sqrt(dx * dx + dy * dy);
                loytyi = true;
            }
            if (loytyi)
                pituus = summa;
            return loytyi;
        } catch (const platform::db::Error& virhe) {
            return NaytaKarttavirhe(virhe);
        }
    });
}

int HaeLohkonEsteet(MapDatabase& kartta, const QString& esteet, bool sisalla, const QString& lohko,
                    QStringList& tunnukset)
{
    return kysely(kartta, esteet, sisalla, lohko, false, tunnukset);
}

int HaeLohkonEsteet(const QString& polku, const QString& esteet, bool sisalla, const QString& lohko,
                    QStringList& tunnukset)
{
    // Cleared here too, since the query that clears it is not run when the map does not open.
    tunnukset.clear();
    return tiedoista(polku, -1,
                     [&](MapDatabase& kartta) { return HaeLohkonEsteet(kartta, esteet, sisalla, lohko, tunnukset); });
}

int HaeLohkonSisaltamatLohkot(MapDatabase& kartta, const QString& lohkot, bool sisalla, const QString& lohko,
                              QStringList& tunnukset)
{
    return kysely(kartta, lohkot, sisalla, lohko, true, tunnukset);
}

int HaeLohkonSisaltamatLohkot(const QString& polku, const QString& lohkot, bool sisalla, const QString& lohko,
                              QStringList& tunnukset)
{
    tunnukset.clear();
    return tiedoista(polku, -1, [&](MapDatabase& kartta) {
        return HaeLohkonSisaltamatLohkot(kartta, lohkot, sisalla, lohko, tunnukset);
    });
}

bool LaskeLohkonAla(MapDatabase& kartta, const QString& lohkot, const QString& esteet, const QString& lohko,
                    Lohkonala& tulos)
{
    // Shared by the whole recursion of laske; empty at the start, as no parcel has been entered
    // yet.
    QSet<QString> polku;
    try {
        // One state of the map for all the queries, and no lock taken for each.
        platform::db::Transaction luku(kartta.database(), platform::db::Transaction::Kind::Read);
        return laske(kartta, lohkot, esteet, lohko, std::nullopt, polku, tulos);
    } catch (const platform::db::Error& virhe) {
        // For errors of the transaction itself: the queries and lookups in laske tell their own
        // and return false.
        return NaytaKarttavirhe(virhe);
    }
}

bool LaskeLohkonAla(const QString& polku, const QString& lohkot, const QString& esteet, const QString& lohko,
                    Lohkonala& tulos)
{
    return tiedoista(polku, false,
                     [&](MapDatabase& kartta) { return LaskeLohkonAla(kartta, lohkot, esteet, lohko, tulos); });
}

// True when the measures were read, even if the result window's function is unset. False when
// reading fails, an obstacle crosses the parcel's edge, or the layer is none of the three.
bool NaytaKohteenMitat(const QString& polku, MapControl& ohjain, const QString& viivat, const QString& esteet,
                       const QString& lohkot, const QString& id, const QString& kerros, const maps::Tulosikkuna& tulos)
{
    // This opening ends with the statement, before the measures are read. If it fails, only the
    // flashing is left out.
    if (std::optional<MapDatabase> kartta = AvaaKarttaTietokanta(polku))
        VilkutaKohdetta(*kartta, ohjain, 2, id);
    const QString k = kerros.trimmed();
    if (k == viivat.trimmed()) {
        double pituus = 0;
        if (!HaeViivanPituus(polku, id, pituus))
            return false;
        if (tulos.NaytaPituus)
            tulos.NaytaPituus(pituus, "Viivan pituus");
        return true;
    }
    if (k == esteet.trimmed()) {
        double ala = 0;
        double keha = 0;
        if (!HaeKuvionAlaJaKeha(polku, esteet, id, ala, keha))
            return false;
        if (tulos.NaytaPintaAla)
            tulos.NaytaPintaAla(ala, keha, std::nullopt, "Viljelyesteen ala", true);
        return true;
    }
    if (k == lohkot.trimmed()) {
        // The crossing obstacles and the net area on one opening of the map.
        std::optional<MapDatabase> kartta = avaaTiedoiksi(polku);
        if (!kartta)
            return false;
        QStringList leikkaavat;
        // Asks for the crossing obstacles. The net area takes off only obstacles inside the
        // parcel, so one across its edge would be missed and the area shown too large.
        const int n = HaeLohkonEsteet(*kartta, esteet, false, id, leikkaavat);
        if (n < 0)
            return false;
        if (n > 0) {
            common::show(LeikkaavaEste, common::Icon::Warning);
            return false;
        }
        Lohkonala ala;
        if (!LaskeLohkonAla(*kartta, lohkot, esteet, id, ala))
            return false;
        // Lets go of the map before the result is shown.
        kartta.reset();
        // The third figure is what is taken off: the area less it is the net area.
        if (tulos.NaytaPintaAla)
            tulos.NaytaPintaAla(ala.ala, ala.keha, ala.esteidenAla + ala.lohkojenAla, "Lohkon ala", true);
        return true;
    }
    return false;
}

} // namespace basKartta
