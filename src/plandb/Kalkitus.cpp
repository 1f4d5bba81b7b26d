/*
 * Reads, stores and deletes the liming plan of a parcel, and tells whether a plan file has any.
 * Each routine opens the database by path and runs inside levyvirheella(), which turns an
 * exception into an error box and false. The writers change KALKKI and the link in LOHKOT within
 * one transaction, so the two tables stay in agreement.
 */
#include "plandb/Kalkitus.h"

#include "common/ErrorBoxes.h"
#include "common/NumberRules.h"
#include "plandb/Frame.h"
#include "plandb/Tables.h"
#include "plandb/Uusiavain.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"

namespace basKALKKI {

using platform::db::Database;
using platform::db::Transaction;

bool LueKalkitussuunnitelma(const QString& polku, qint32 keyLohko, KalkitusTietue& tietue)
{
    return plandb::levyvirheella(polku, [&] {
        const auto tietokanta = Database::open(polku);
        auto rivi = tietokanta.prepare("SELECT * FROM KALKKI WHERE fKeyLohko = ?1 ORDER BY keyKalkki");
        rivi.bind(1, keyLohko);
        // A parcel without a plan gives false with no error box, unlike a failure. If there are
        // several plans, the one with the smallest key is read.
        if (!rivi.next())
            return false;
        KalkitusTietue luettu;
        plandb::readFields(rivi, plandb::tables::kalkitusKentat(), luettu);
        tietue = luettu;
        return true;
    });
}

bool TallennaKalkitussuunnitelma(const QString& polku, qint32 keyLohko, const KalkitusTietue& tietue, qint32& uusiAvain)
{
    uusiAvain = 0;
    return plandb::levyvirheella([&] {
        const auto tietokanta = Database::open(polku);
        // The plan and the parcel's link to it land together.
        Transaction tapahtuma(tietokanta);
        // On an empty table max() still returns one row, holding NULL, which is then counted as 0.
        auto suurin = tietokanta.prepare("SELECT max(keyKalkki) AS suurin FROM KALKKI");
        suurin.next();
        KalkitusTietue rivi = tietue;
        rivi.keyKalkki = plandb::seuraavaAvain("KALKKI", "keyKalkki", suurin.integerOr("suurin", 0));
        rivi.fKeyLohko = keyLohko;
        const auto& kentat = plandb::tables::kalkitusKentat();
        auto lisays = tietokanta.prepare(plandb::insertSql("KALKKI", kentat));
        plandb::bindFields(lisays, kentat, rivi);
        lisays.execute();

        auto linkki = tietokanta.prepare("UPDATE LOHKOT SET fKeyKalSu = ?1 WHERE keyLohko = ?2");
        linkki.bind(1, rivi.keyKalkki).bind(2, keyLohko);
        linkki.execute();
        // No updated row means the parcel does not exist. Returning before the commit drops the
        // plan inserted above.
        if (tietokanta.changes() == 0)
            return basTIEDOSTOT::NaytaLevyvirhe();
        tapahtuma.commit();
        uusiAvain = rivi.keyKalkki;
        return true;
    });
}

bool PoistaKalkitussuunnitelma(const QString& polku, const LohkoTietue& lohko)
{
    return plandb::levyvirheella([&] {
        const auto tietokanta = Database::open(polku);
        Transaction tapahtuma(tietokanta);
        tietokanta.prepare("DELETE FROM KALKKI WHERE fKeyLohko = ?1").bind(1, lohko.keyLohko).execute();
        tietokanta.prepare("UPDATE LOHKOT SET fKeyKalSu = 0 WHERE keyLohko = ?1").bind(1, lohko.keyLohko).execute();
        tapahtuma.commit();
        return true;
    });
}

bool OnKalkitussuunnitelmia(const QString& polku, bool& on)
{
    on = false;
    return plandb::levyvirheella([&] {
        const auto tietokanta = Database::open(polku);
        // The answer comes through on, while the return value only tells whether the query worked.
        // With two plans, one of them for a deleted parcel, the join counts 1 and on becomes true.
        auto rivi = tietokanta.prepare("SELECT count(*) AS n FROM KALKKI INNER JOIN LOHKOT "
                                       "ON LOHKOT.keyLohko = KALKKI.fKeyLohko WHERE LOHKOT.keyLohko > 0");
        on = rivi.next() && rivi.integerOr("n", 0) > 0;
        return true;
    });
}

} // namespace basKALKKI
