/*
 * Makes the working copy of a map and rewrites the looks of its polygons in the copy's entity
 * records. The formatting functions share one record writer, which works on whichever record a
 * seek or a handle has just made current, so positioning comes first. Each of them makes its
 * writes inside a transaction and commits at the end. Database errors are caught here and shown,
 * so callers see just an empty path or false.
 */
#include "maps/Nayttokartta.h"

#include "common/ErrorBoxes.h"
#include "common/Presenter.h"
#include "maps/Kartantiedostot.h"
#include "maps/Karttavirheet.h"
#include "platform/db/Backup.h"
#include "platform/db/Transaction.h"
#include "platform/mapcad/MapFileError.h"
#include "platform/mapcad/MapFormat.h"

#include <QDir>
#include <QFile>
#include <QHash>

namespace basKartta {

namespace {

// The name is fixed, so a folder holds one working copy at a time and a new copy takes the place
// of the last.
const QString Kopionnimi = "temp_N";
// Also the search key for finding highlighted polygons again, so a polygon given colour 5 in any
// other way counts as highlighted too.
constexpr int Korostusvari = 5;

// The fill number stands after "POLYGON" and its blanks, the first ten characters.
void asetaTaytto(MapDatabase& kartta, int taytto)
{
    // Cutting to ten characters first drops the old number, so repeated calls do not pile digits
    // up: "POLYGON   7" with fill -1 becomes "POLYGON   -1".
    kartta.setField("DESCR", kartta.getField("DESCR").left(10).leftJustified(10) + QString::number(taytto));
}

// Writes to the current record, so the caller must have moved to the right one. TEXT is touched
// only for fill -1; with other fills an earlier pattern stays there.
void muotoile(MapDatabase& kartta, int viiva, int vari, int taytto, const QString& kuvio)
{
    kartta.setField("ECOLOR", QString::number(vari));
    asetaTaytto(kartta, taytto);
    kartta.setField("ELINE", QString::number(viiva));
    if (taytto == -1)
        kartta.setField("TEXT", kuvio);
}

// The first entry of each polygon ID.
QHash<QString, const maps::KuvionTaytto*> ensimmaiset(const QList<maps::KuvionTaytto>& taytot)
{
    QHash<QString, const maps::KuvionTaytto*> hakemisto;
    // Walking backwards lets an earlier entry overwrite a later one: with colours 1 and 3 for the
    // same ID, 3 goes in first and 1 remains. The values point into the list, which must outlive
    // the index unchanged.
    for (auto i = taytot.crbegin(); i != taytot.crend(); ++i)
        hakemisto.insert(i->sPolygAvain.trimmed(), &*i);
    return hakemisto;
}

} // namespace

QString KopioiKarttaNayttoon(const QString& polku, const QString& kansio)
{
    const QString kopio = kansio + "/" + Kopionnimi;
    // A map missing a file is told as on every other way to it, not as a failed copy.
    if (!KartanTiedostotLoytyvat(polku))
        return {};
    try {
        QDir().mkpath(kansio);
        platform::db::copyDatabase(platform::mapcad::dataFile(polku), kopio + ".dbf", std::chrono::seconds(10), true);
        const QString indeksi = KartanIndeksitiedosto(polku);
        // QFile::copy refuses to overwrite, so an index left by an earlier copy has to go first.
        QFile::remove(kopio + ".ndx");
        if (!QFile::copy(indeksi, kopio + ".ndx"))
            throw platform::db::Error(platform::db::FileNotFound,
                                      "Tiedostoa " + indeksi + " ei voitu kopioida tiedostoksi " + kopio + ".ndx");
        // The copy is a map only when it opens as one.
        MapDatabase::open(kopio);
        return kopio;
    } catch (const platform::db::Error& virhe) {
        if (dynamic_cast<const platform::mapcad::MapFileError*>(&virhe))
            NaytaKarttavirhe(virhe);
        else
            PERUS::NaytaVirheilmoitus("Kartta", common::Failure(virhe), "Näyttötoimintoa ei voida käyttää.");
        return {};
    }
}

bool MuotoileLohkot(MapDatabase& kartta, const QString& avain, int viiva, int vari, int taytto, const QString& kuvio,
                    const QList<maps::KuvionTaytto>& taytot)
{
    try {
        const QHash<QString, const maps::KuvionTaytto*> hakemisto = ensimmaiset(taytot);
        const QString kerros = avain.trimmed();
        platform::db::Transaction muutos(kartta.database());
        for (qint64 kahva : kartta.layerEntityHandles(kerros)) {
            if (!kartta.gotoHandle(kahva))
                continue;
            // Both sides of the lookup are trimmed, as field values may carry padding blanks.
            const maps::KuvionTaytto* oma = hakemisto.value(kartta.getField("ID").trimmed());
            if (oma)
                muotoile(kartta, viiva, oma->iColor, oma->iFillStyle, oma->sCustomFilling);
            else
                muotoile(kartta, viiva, vari, taytto, kuvio);
        }
        muutos.commit();
        return true;
    } catch (const platform::db::Error& virhe) {
        return NaytaKarttavirhe(virhe, "Lohkon muotoilu");
    }
}

bool KorostaKuvio(MapDatabase& kartta, MapControl& ohjain, const QString& avain, const QString& id, bool palauta,
                  const QList<maps::KuvionTaytto>& taytot)
{
    try {
        const QString tunnus = id.trimmed();
        platform::db::Transaction muutos(kartta.database());
        if (palauta) {
            const QHash<QString, const maps::KuvionTaytto*> hakemisto = ensimmaiset(taytot);
            const QString kerros = avain.trimmed();
            for (qint64 kahva : kartta.layerEntityHandles(kerros, "ECOLOR", QString::number(Korostusvari))) {
                if (!kartta.gotoHandle(kahva))
                    continue;
                const QString toinen = kartta.getField("ID").trimmed();
                // Skipped because it gets the highlight below in any case.
                if (toinen == tunnus)
                    continue;
                const maps::KuvionTaytto* oma = hakemisto.value(toinen);
                if (oma)
                    muotoile(kartta, 1, oma->iColor, oma->iFillStyle, oma->sCustomFilling);
                else
                    muotoile(kartta, 1, 7, 7, {});
                ohjain.setEntityColour(toinen, 256);
            }
        }
        if (!kartta.seek("E" + tunnus)) {
            // The looks given back above are kept even though the new polygon was not found.
            muutos.commit();
            common::show("Osoitettua lohkoa ei löydy", common::Icon::Warning);
            return false;
        }
        // Writes to the record found by the seek, which must therefore come after the loop that
        // moves between records.
        muotoile(kartta, 2, Korostusvari, 7, {});
        muutos.commit();
        ohjain.setEntityColour(tunnus, 256);
        return true;
    } catch (const platform::db::Error& virhe) {
        return NaytaKarttavirhe(virhe, "Lohkon valinta");
    }
}

bool AsetaKuvionMuotoilu(MapDatabase& kartta, MapControl& ohjain, const QString& id, int viiva, int vari, int taytto,
                         const QString& kuvio)
{
    try {
        const QString tunnus = id.trimmed();
        // Sought before the transaction starts, so a missing polygon changes nothing and, unlike
        // in KorostaKuvio, shows no warning.
        if (!kartta.seek("E" + tunnus))
            return false;
        platform::db::Transaction muutos(kartta.database());
        muotoile(kartta, viiva, vari, taytto, kuvio);
        muutos.commit();
        ohjain.setEntityColour(tunnus, 256);
        return true;
    } catch (const platform::db::Error& virhe) {
        return NaytaKarttavirhe(virhe, "Osoituskartta");
    }
}

} // namespace basKartta
