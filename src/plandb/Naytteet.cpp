/*
 * Reads, adds, deletes and replaces the NAYTTEET rows of one parcel, found by fKeyLohko. Reading
 * stores each row's rowid in its sample as tallennettuRivi, and KorvaaLohkonNaytteet later uses
 * that number to find the row's old values, so it must survive in the sample between the two
 * calls. Both writing routines walk the set by an index from 1 and put the parcel key into the
 * caller's own sample objects.
 */
#include "plandb/Naytteet.h"

#include "common/ErrorBoxes.h"
#include "plandb/Frame.h"
#include "plandb/Tables.h"
#include "plandb/clsColLohkonNaytteet.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Transaction.h"

#include <QHash>

namespace basTIEDOSTOT {

using platform::db::Database;

namespace {

// A parcel always has at least its main sample: one without is refused naming
// the file, the parcel (by its name and id where its row tells them) and what
// it lacks.
bool naytteetPuuttuvat(const Database& tietokanta, const QString& polku, qint32 keyLohko)
{
    // The key in digits stays as the name unless the row gives some text, so the message can name
    // the parcel even when this lookup fails.
    QString lohko = QString::number(keyLohko);
    try {
        auto rivi = tietokanta.prepare("SELECT Lohko, kasvuLohTunnus FROM LOHKOT WHERE keyLohko = ?1");
        rivi.bind(1, keyLohko);
        if (rivi.next()) {
            // The outer trim drops the joining blank when one part is empty: "Kotipelto" without
            // an id gives "Kotipelto".
            const QString nimi =
                (rivi.textOr("Lohko", QString()).trimmed() + " " + rivi.textOr("kasvuLohTunnus", QString()).trimmed())
                    .trimmed();
            if (!nimi.isEmpty())
                lohko = nimi;
        }
    } catch (const std::exception&) {
        // The parcel is named by its key.
    }
    return NaytaLevyvirhe({platform::db::NoCurrentRecord, "Lohkon näytteitä ei löydy: NAYTTEET, lohko " + lohko},
                          polku);
}

} // namespace

bool LueLohkonNaytteet(const QString& polku, qint32 keyLohko, clsColLohkonNaytteet& naytteet)
{
    return plandb::levyvirheella([&] {
        const auto tietokanta = Database::open(polku);
        // The rowid is selected under an alias so that it can be read by name beside the table's
        // own columns.
        auto rivi =
            tietokanta.prepare("SELECT rowid AS naytteenRivi, * FROM NAYTTEET WHERE fKeyLohko = ?1 ORDER BY rowid");
        rivi.bind(1, keyLohko);
        bool yksikin = false;
        while (rivi.next()) {
            auto nayte = std::make_shared<clsViljavuusnayte>();
            plandb::readFields(rivi, plandb::tables::nayteKentat(), *nayte);
            nayte->tallennettuRivi = rivi.integer("naytteenRivi");
            // Samples added before a failure stay in the set, so after false it may hold only part
            // of the parcel's samples.
            if (!naytteet.LisaaNayte(nayte))
                return NaytaLevyvirhe();
            yksikin = true;
        }
        return yksikin || naytteetPuuttuvat(tietokanta, polku, keyLohko);
    });
}

// The required columns come from the same field list that the reading uses, so the check follows
// when a field is added.
plandb::TableReads luettavat::LueLohkonNaytteet()
{
    return {{"NAYTTEET", plandb::requiredColumns(plandb::tables::nayteKentat())}};
}

bool TallennaLohkonNaytteet(const QString& polku, qint32 keyLohko, clsColLohkonNaytteet& naytteet)
{
    return plandb::levyvirheella([&] {
        const auto tietokanta = Database::open(polku);
        platform::db::Transaction tapahtuma(tietokanta);
        const auto& kentat = plandb::tables::nayteKentat();
        static const QString sql = plandb::insertSql("NAYTTEET", kentat);
        auto lisays = tietokanta.prepare(sql);
        for (int i = 1; i <= naytteet.naytteidenLkm(); ++i) {
            const auto nayte = naytteet.LueNayteIndeksilla(i);
            if (!nayte)
                return NaytaLevyvirhe();
            // The key is bound from the sample's own field, so it has to be set before bindFields;
            // a sample taken from another parcel would otherwise keep that parcel's key.
            nayte->naytFkeyLohko = keyLohko;
            lisays.reset();
            plandb::bindFields(lisays, kentat, *nayte);
            lisays.execute();
        }
        tapahtuma.commit();
        return true;
    });
}

// A parcel without samples is no failure here: the delete then removes nothing and the answer is
// true.
bool PoistaLohkonNaytteet(const QString& polku, qint32 keyLohko)
{
    return plandb::levyvirheella([&] {
        const auto tietokanta = Database::open(polku);
        tietokanta.prepare("DELETE FROM NAYTTEET WHERE fKeyLohko = ?1").bind(1, keyLohko).execute();
        return true;
    });
}

bool KorvaaLohkonNaytteet(const QString& polku, qint32 keyLohko, clsColLohkonNaytteet& naytteet)
{
    return plandb::levyvirheella([&] {
        const auto tietokanta = Database::open(polku);
        platform::db::Transaction tapahtuma(tietokanta);
        // The parcel's stored rows by their rowids: each sample read from one finds it.
        QHash<qint64, QVariantHash> entiset;
        {
            // The old values must be copied out before the delete removes them, and the enclosing
            // block ends the reading statement by then.
            auto rivi =
                tietokanta.prepare("SELECT rowid AS naytteenRivi, * FROM NAYTTEET WHERE fKeyLohko = ?1 ORDER BY rowid");
            rivi.bind(1, keyLohko);
            while (rivi.next())
                entiset.insert(rivi.integer("naytteenRivi"), plandb::rowValues(rivi));
        }
        tietokanta.prepare("DELETE FROM NAYTTEET WHERE fKeyLohko = ?1").bind(1, keyLohko).execute();
        const auto& kentat = plandb::tables::nayteKentat();
        auto lisays = tietokanta.prepare(plandb::insertSql("NAYTTEET", kentat));
        for (int i = 1; i <= naytteet.naytteidenLkm(); ++i) {
            const auto nayte = naytteet.LueNayteIndeksilla(i);
            if (!nayte)
                return NaytaLevyvirhe();
            nayte->naytFkeyLohko = keyLohko;
            QVariantList arvot = plandb::valuesOf(kentat, *nayte);
            // If rows 7 and 8 were read, 8 was dropped from the set and a new sample added, the
            // first sample is matched with old row 7, while the new one finds no entry and gets an
            // empty hash. Row 8 is simply not written again.
            plandb::keepStoredValues(kentat, *nayte, entiset.value(nayte->tallennettuRivi), arvot);
            lisays.reset();
            plandb::bindAll(lisays, arvot);
            lisays.execute();
        }
        tapahtuma.commit();
        return true;
    });
}

} // namespace basTIEDOSTOT
