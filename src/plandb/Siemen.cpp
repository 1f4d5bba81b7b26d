/*
 * Reads and writes the seed rows of SIEMEN, found either by their own key or through a parcel's
 * crop plan. Each function opens the database for itself and keeps nothing between calls. Whole
 * rows are read and inserted through the one binding list siemenKentat, which keeps columns and
 * values in the same order. LueSiemen turns exceptions into a plain false, while the others run
 * inside plandb::levyvirheella.
 */
#include "plandb/Siemen.h"

#include "common/NumberRules.h"
#include "plandb/Frame.h"
#include "plandb/Kasviryhmat.h"
#include "plandb/Tables.h"
#include "plandb/Uusiavain.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Transaction.h"

namespace basTIEDOSTOT {

bool LueSiemen(const QString& polku, qint32 keySiemen, SiemenTietue& siemen)
{
    try {
        auto rivi = platform::db::Database::open(polku).prepare("SELECT * FROM SIEMEN WHERE keySiemen = ?1");
        rivi.bind(1, keySiemen);
        if (!rivi.next())
            return false;
        // An error in the middle of the row leaves the members read so far in siemen, so its
        // contents count only when the result is true.
        plandb::readFields(rivi, plandb::tables::siemenKentat(), siemen);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool TallennaSiemen(const QString& mikaVuosi, const QString& polku, qint32 keyLohko, const SiemenTietue& siemen,
                    qint32& uusiAvain, const QVariantHash& korvattava)
{
    return plandb::levyvirheella(polku, [&] {
        const auto tietokanta = platform::db::Database::open(polku);
        platform::db::Transaction tapahtuma(tietokanta);
        auto suurin = tietokanta.prepare("SELECT max(keySiemen) AS suurin FROM SIEMEN");
        // An aggregate without grouping gives one row even for an empty table; its maximum is then
        // Null and is taken as 0.
        suurin.next();
        // The new keys and the year go into a copy; the caller's record stays as it was.
        SiemenTietue rivi = siemen;
        rivi.keySiemen = plandb::seuraavaAvain("SIEMEN", "keySiemen", suurin.integerOr("suurin", 0));
        rivi.fKeyLohko = keyLohko;
        rivi.mikaVuosi = mikaVuosi;
        const auto& kentat = plandb::tables::siemenKentat();
        QVariantList arvot = plandb::valuesOf(kentat, rivi);
        // Works on the list valuesOf has filled, so it must come second. If the replaced row holds
        // 0.60000002384185791 and the plan still has 0.6, the long digits are written; a change to
        // 0.7 is written as 0.7.
        plandb::keepStoredValues(kentat, rivi, korvattava, arvot);
        auto lisays = tietokanta.prepare(plandb::insertSql("SIEMEN", kentat));
        plandb::bindAll(lisays, arvot);
        lisays.execute();
        tapahtuma.commit();
        // Set only after the commit, so a failed save leaves the caller's key untouched.
        uusiAvain = rivi.keySiemen;
        return true;
    });
}

// Follows the parcel to its crop row and from there to the seed row. A link that leads nowhere is
// a normal result: true with siemen empty.
bool LueLohkonSiemen(const QString& polku, qint32 keyLohko, std::optional<SiemenTietue>& siemen)
{
    siemen.reset();
    return plandb::levyvirheella(polku, [&] {
        const auto tietokanta = platform::db::Database::open(polku);
        auto lohko = tietokanta.prepare("SELECT tauluTamaVuosi, fKeyTamaVuosi FROM LOHKOT WHERE keyLohko = ?1");
        lohko.bind(1, keyLohko);
        if (!lohko.next())
            return true;
        const auto ryhma = plandb::kasviryhmaSanasta(lohko.text("tauluTamaVuosi"));
        if (!ryhma)
            return true;
        const plandb::Kasviryhmanpiirteet& t = plandb::piirteet(*ryhma);
        // Table and column names cannot be bound as parameters, so they are put into the text;
        // they come from the crop group's traits, not directly from the stored word.
        auto kasvi = tietokanta.prepare(QString("SELECT fKeySiemen, siemenenKaytto FROM \"%1\" WHERE \"%2\" = ?1")
                                            .arg(QLatin1String(t.taulu), QLatin1String(t.avain)));
        kasvi.bind(1, lohko.integer("fKeyTamaVuosi"));
        // The seed key is followed only when siemenenKaytto is 1, whatever fKeySiemen holds.
        if (!kasvi.next() || kasvi.integer("siemenenKaytto") != 1)
            return true;
        auto rivi = tietokanta.prepare("SELECT * FROM SIEMEN WHERE keySiemen = ?1");
        rivi.bind(1, kasvi.integer("fKeySiemen"));
        if (!rivi.next())
            return true;
        // Read into a local record first, so that a failure halfway leaves siemen empty instead of
        // partly filled.
        SiemenTietue luettu;
        plandb::readFields(rivi, plandb::tables::siemenKentat(), luettu);
        siemen = luettu;
        return true;
    });
}

bool TallennaSiemenmaarat(const QString& polku, const SiemenTietue& siemen)
{
    return plandb::levyvirheella(polku, [&] {
        const auto tietokanta = platform::db::Database::open(polku);
        auto muutos = tietokanta.prepare("UPDATE SIEMEN SET yhteensa0 = ?1, yhteensa1 = ?2 WHERE keySiemen = ?3");
        // Widening the single directly would store 0.6 as 0.60000002384185791.
        muutos.bind(1, plandb::storedSingle(siemen.yhteensa0))
            .bind(2, plandb::storedSingle(siemen.yhteensa1))
            .bind(3, siemen.keySiemen)
            .execute();
        // An UPDATE that matches no row succeeds in SQL, so the count of changed rows is what
        // reveals a missing key.
        if (tietokanta.changes() != 1)
            throw platform::db::Error(platform::db::NoCurrentRecord,
                                      QString("Taulun SIEMEN riviä %1 ei löydy").arg(siemen.keySiemen));
        return true;
    });
}

} // namespace basTIEDOSTOT

namespace LANNOITA {

void TyhjennaSiemenTietue(SiemenTietue& siemen)
{
    // The defaults of a new record also empty mikaVuosi and give both varieties their full 40
    // blanks.
    siemen = SiemenTietue{};
}

} // namespace LANNOITA
