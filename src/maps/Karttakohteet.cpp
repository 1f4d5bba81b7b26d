/*
 * Looks up layers and entities in a map's records, and reads, changes, blinks and deletes them.
 * The scanning helpers leave the map positioned on the record found, and the caller then reads or
 * writes fields of that current record, so nothing may move the map in between. Overloads taking a
 * path open the map and hand it to the overload that works on an open one. Changes run inside a
 * transaction that is committed last, and database errors are caught and shown at the outer
 * routines. The marking routines and KerrostenAvaimet let errors through, since their caller owns
 * the transaction.
 */
#include "maps/Karttakohteet.h"

#include "common/NumberRules.h"
#include "maps/Karttatietokanta.h"
#include "maps/Karttavirheet.h"
#include "maps/Kerrosmuotoilut.h"
#include "maps/Kuvioavain.h"
#include "platform/db/Transaction.h"

namespace basKartta {

namespace {

// Positions the map on the first record of the section whose trimmed field is the value.
bool etsi(MapDatabase& kartta, const QString& laji, const QString& kentta, const QString& arvo)
{
    // Just the stored fields are trimmed here, so a value with blanks around it matches nothing
    // unless the caller trims it first.
    for (bool lisaa = kartta.moveFirst(); lisaa; lisaa = kartta.skip()) {
        if (kartta.getField("SECTION").trimmed() == laji && kartta.getField(kentta).trimmed() == arvo)
            return true;
    }
    return false;
}

bool onKohde(const MapDatabase& kartta, const QString& avain, const QString& id)
{
    return kartta.getField("SECTION").trimmed() == "E" && kartta.getField("LAYER").trimmed() == avain.trimmed() &&
           kartta.getField("ID").trimmed() == id.trimmed();
}

// Positions the map on the first entity of the layer with the ID.
bool etsiKohde(MapDatabase& kartta, const QString& avain, const QString& id)
{
    for (bool lisaa = kartta.moveFirst(); lisaa; lisaa = kartta.skip()) {
        if (onKohde(kartta, avain, id))
            return true;
    }
    return false;
}

// Opens the map for one piece of work and returns its result, or the given fallback when the map
// did not open. The map lives in this function, so the work must not return anything that refers
// to it.
template <typename Tulos, typename Tyo> Tulos avattunaTai(const QString& polku, Tulos virheella, Tyo tyo)
{
    std::optional<MapDatabase> kartta = AvaaKarttaTietokanta(polku);
    return kartta ? tyo(*kartta) : virheella;
}

// Pairs each column with its member in Kohteentiedot. Reading and saving both walk this table, so
// a field added here is handled by both.
const std::pair<const char*, QString Kohteentiedot::*> Kentat[] = {
    {"DESCR", &Kohteentiedot::DESCR}, {"ECOLOR", &Kohteentiedot::ECOLOR}, {"ELINE", &Kohteentiedot::ELINE},
    {"VX1", &Kohteentiedot::VX1},     {"VY1", &Kohteentiedot::VY1},       {"VX2", &Kohteentiedot::VX2},
    {"VY2", &Kohteentiedot::VY2},     {"RAD", &Kohteentiedot::RAD},       {"TEXT", &Kohteentiedot::TEXT}};

} // namespace

QString HaeKerroksenAvain(MapDatabase& kartta, const QString& nimi)
{
    try {
        return etsi(kartta, "L", "DESCR", nimi.trimmed()) ? kartta.getField("ID").trimmed() : QString();
    } catch (const platform::db::Error& virhe) {
        NaytaKarttavirhe(virhe);
        return {};
    }
}

QString HaeKerroksenAvain(const QString& polku, const QString& nimi)
{
    return avattunaTai(polku, QString(), [&](MapDatabase& kartta) { return HaeKerroksenAvain(kartta, nimi); });
}

QString HaeKerroksenNimi(MapDatabase& kartta, const QString& avain)
{
    try {
        return etsi(kartta, "L", "ID", avain.trimmed()) ? kartta.getField("DESCR").trimmed() : QString();
    } catch (const platform::db::Error& virhe) {
        NaytaKarttavirhe(virhe);
        return {};
    }
}

QString HaeKerroksenNimi(const QString& polku, const QString& avain)
{
    return avattunaTai(polku, QString(), [&](MapDatabase& kartta) { return HaeKerroksenNimi(kartta, avain); });
}

QString HaeKerroksenAvainTiedostosta(const QString& polku, const QString& nimi)
{
    return avattunaTai(polku, QString(), [&](MapDatabase& kartta) {
        try {
            return etsi(kartta, "L", "DESCR", nimi) ? kartta.getField("ID").trimmed() : QString();
        } catch (const platform::db::Error& virhe) {
            NaytaKarttavirhe(virhe);
            return QString();
        }
    });
}

QString HaeKohdePisteesta(MapDatabase& kartta, MapControl& ohjain, const QString& avain, double x, double y,
                          std::optional<int> toleranssi)
{
    // Set before the first hit test and put back to 0 after the catch block, so a database error
    // does not leave it in force.
    if (toleranssi)
        ohjain.setPickTolerance(*toleranssi);
    QString id;
    try {
        // Handle 0 starts the search, and each later call passes the last handle to get the next
        // hit. If the first hit is on another layer and the second on the wanted one, the second
        // gives the ID. A matching entity with an empty ID does not end the search.
        for (auto osuma = ohjain.hitTest(1, x, y, 0); osuma && id.isEmpty();
             osuma = ohjain.hitTest(1, x, y, osuma->handle)) {
            if (kartta.gotoHandle(osuma->handle) && kartta.getField("LAYER").trimmed() == avain.trimmed())
                id = kartta.getField("ID").trimmed();
        }
    } catch (const platform::db::Error& virhe) {
        NaytaKarttavirhe(virhe);
        id.clear();
    }
    if (toleranssi)
        ohjain.setPickTolerance(0);
    return id;
}

bool LueKohteenTiedot(MapDatabase& kartta, const QString& avain, const QString& id, Kohteentiedot& tiedot)
{
    try {
        if (!etsiKohde(kartta, avain, id))
            return false;
        // The members are filled one by one, so an error partway leaves the earlier ones already
        // changed; when no entity is found, none are touched.
        for (const auto& [kentta, jasen] : Kentat)
            tiedot.*jasen = kartta.getField(kentta);
        return true;
    } catch (const platform::db::Error& virhe) {
        return NaytaKarttavirhe(virhe);
    }
}

bool LueKohteenTiedot(const QString& polku, const QString& avain, const QString& id, Kohteentiedot& tiedot)
{
    return avattuna(polku, [&](MapDatabase& kartta) { return LueKohteenTiedot(kartta, avain, id, tiedot); });
}

bool TallennaKohteenTiedot(MapDatabase& kartta, const QString& avain, const QString& id, const Kohteentiedot& tiedot)
{
    try {
        if (!etsiKohde(kartta, avain, id))
            return false;
        platform::db::Transaction muutos(kartta.database());
        for (const auto& [kentta, jasen] : Kentat) {
            // An empty member keeps the stored value, so a field cannot be emptied this way; a
            // member of blanks is not empty and is written.
            if (!(tiedot.*jasen).isEmpty())
                kartta.setField(kentta, tiedot.*jasen);
        }
        muutos.commit();
        return true;
    } catch (const platform::db::Error& virhe) {
        return NaytaKarttavirhe(virhe);
    }
}

bool TallennaKohteenTiedot(const QString& polku, const QString& avain, const QString& id, const Kohteentiedot& tiedot)
{
    return avattuna(polku, [&](MapDatabase& kartta) { return TallennaKohteenTiedot(kartta, avain, id, tiedot); });
}

bool TallennaViivanMuotoilu(MapDatabase& kartta, const QString& avain, const QString& id, const QString& vari,
                            const QString& viiva)
{
    try {
        platform::db::Transaction muutos(kartta.database());
        bool loytyi = false;
        // The scan goes on past the first match, because stopping there would restyle just one
        // segment: a line stored as four records with ID 12 has all four written. The result is
        // true when a record matched, even if both styles were empty.
        for (bool lisaa = kartta.moveFirst(); lisaa; lisaa = kartta.skip()) {
            if (!onKohde(kartta, avain, id))
                continue;
            loytyi = true;
            if (!vari.isEmpty())
                kartta.setField("ECOLOR", vari);
            if (!viiva.isEmpty())
                kartta.setField("ELINE", viiva);
        }
        muutos.commit();
        return loytyi;
    } catch (const platform::db::Error& virhe) {
        return NaytaKarttavirhe(virhe);
    }
}

bool TallennaViivanMuotoilu(const QString& polku, const QString& avain, const QString& id, const QString& vari,
                            const QString& viiva)
{
    return avattuna(polku, [&](MapDatabase& kartta) { return TallennaViivanMuotoilu(kartta, avain, id, vari, viiva); });
}

QString LueKohteenTeksti(MapDatabase& kartta, const QString& avain, const QString& id)
{
    try {
        return etsiKohde(kartta, avain, id) ? kartta.getField("TEXT") : QString();
    } catch (const platform::db::Error& virhe) {
        NaytaKarttavirhe(virhe);
        return {};
    }
}

void VilkutaKohdetta(MapDatabase& kartta, MapControl& ohjain, int kerrat, const QString& id, bool* loytyi)
{
    try {
        // Goes by a key of section letter and ID, "E12" for ID 12, so no layer is needed. The
        // answer is stored before the colour is looked at, and an entity that does not blink still
        // counts as found.
        const bool on = kartta.seek("E" + id.trimmed());
        if (loytyi)
            *loytyi = on;
        if (!on)
            return;
        int vari = int(common::Val(kartta.getField("ECOLOR")));
        if (vari < 0)
            return;
        // The layer lookup moves the map off the entity, so the colour had to be read before it.
        // From here on the entity is reached through its ID on the canvas. The layer's colour
        // replaces 256 in vari; the line style and fill are fetched because the call returns them
        // too, and are not used.
        if (vari == platform::mapcad::ByLayer) {
            const QString kerros = HaeKerroksenNimi(kartta, kartta.getField("LAYER"));
            int viiva = 0;
            int taytto = 0;
            LueKerroksenMuotoilu(kartta, kerros, vari, viiva, taytto);
        }
        // The blink colour must differ from the entity's own or nothing would be seen: colour 1
        // blinks as 4, any other as 1. Each round ends by setting vari again, so three rounds make
        // six colour changes and end on the entity's colour. A count of zero or less does nothing.
        const int vilkku = vari == 1 ? 4 : 1;
        for (int i = 0; i < kerrat; ++i) {
            ohjain.setEntityColour(id.trimmed(), vilkku);
            ohjain.pause(100);
            ohjain.setEntityColour(id.trimmed(), vari);
            ohjain.pause(100);
        }
    } catch (const platform::db::Error& virhe) {
        NaytaKarttavirhe(virhe);
    }
}

bool PoistaKohde(MapDatabase& kartta, const QString& id)
{
    try {
        platform::db::Transaction muutos(kartta.database());
        // The key is noted before the entity goes and in the same transaction, so the note and the
        // deletion are committed together.
        MuistaKuvioavaimet(kartta, {id});
        kartta.deleteEntity("E", id);
        kartta.pack();
        muutos.commit();
        return true;
    } catch (const platform::db::Error& virhe) {
        return NaytaKarttavirhe(virhe);
    }
}

bool PoistaKohde(const QString& polku, const QString& id)
{
    return avattuna(polku, [&](MapDatabase& kartta) { return PoistaKohde(kartta, id); });
}

// The keys follow the order of the names, and a name given twice gives its key twice. Names are
// compared untrimmed.
QStringList KerrostenAvaimet(MapDatabase& kartta, const QStringList& nimet)
{
    QStringList avaimet;
    for (const QString& nimi : nimet) {
        if (etsi(kartta, "L", "DESCR", nimi))
            avaimet << kartta.getField("ID").trimmed();
    }
    return avaimet;
}

int MerkitseKerroksenKohteet(MapDatabase& kartta, const QStringList& avaimet)
{
    MuistaKuvioavaimet(kartta, kartta.layerEntityIds(avaimet));
    return kartta.markLayerEntitiesDeleted(avaimet);
}

int MerkitseKerroksenKuviot(MapDatabase& kartta, const QStringList& avaimet,
                            const std::function<void(const QString&)>& ennen)
{
    // The IDs are collected before anything is marked, so the list does not change under the loop.
    // The keys are noted next, while the polygons are still unmarked.
    const QStringList kuviot = kartta.layerEntityIds(avaimet);
    MuistaKuvioavaimet(kartta, kuviot);
    for (const QString& id : kuviot) {
        if (ennen)
            ennen(id);
        kartta.markEntityDeleted("E", id);
    }
    return int(kuviot.size());
}

namespace {

// Shared frame of the two layer deletions, which differ in the marking routine passed in. That
// routine marks records and returns its count; packing and committing are done here.
int poistaKerroksilta(const QString& polku, const QStringList& kerrokset,
                      int (*merkitse)(MapDatabase&, const QStringList&))
{
    std::optional<MapDatabase> kartta = AvaaKarttaTietokanta(polku);
    if (!kartta)
        return -1;
    try {
        // When no name has a layer, the work ends before a transaction is begun.
        const QStringList avaimet = KerrostenAvaimet(*kartta, kerrokset);
        if (avaimet.isEmpty())
            return 0;
        platform::db::Transaction muutos(kartta->database());
        const int poistettu = merkitse(*kartta, avaimet);
        // Packing is skipped when nothing was marked; otherwise it comes before the commit, so
        // that marking and packing form one change.
        if (poistettu > 0)
            kartta->pack();
        muutos.commit();
        return poistettu;
    } catch (const platform::db::Error& virhe) {
        NaytaKarttavirhe(virhe);
        return -1;
    }
}

} // namespace

int PoistaKerroksenKohteet(const QString& polku, const QStringList& kerrokset)
{
    return poistaKerroksilta(polku, kerrokset, &MerkitseKerroksenKohteet);
}

int PoistaKerroksenKuviot(const QString& polku, const QStringList& kerrokset)
{
    // The lambda is needed because a function pointer carries no default arguments, and
    // MerkitseKerroksenKuviot has a third parameter. It captures nothing, so it converts to the
    // pointer type expected.
    return poistaKerroksilta(polku, kerrokset, [](MapDatabase& kartta, const QStringList& avaimet) {
        return MerkitseKerroksenKuviot(kartta, avaimet);
    });
}

} // namespace basKartta
