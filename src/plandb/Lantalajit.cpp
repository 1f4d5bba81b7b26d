/*
 * Reads and edits single rows of lantalajit; each call opens the file anew and keeps nothing
 * afterwards. The editor works from the list of names to one row by its key, and then changes,
 * adds or removes by key. An addition depends on the "-" row standing at the next free key:
 * addNextManureTypeRow supplies that row where it is lacking, and LisaaLantalaji moves it up by
 * one and puts the new type in its place. The reads fill a local first, so a failed one leaves the
 * caller's data as it was.
 */
#include "plandb/Lantalajit.h"

#include "common/ErrorBoxes.h"
#include "plandb/Frame.h"
#include "plandb/Tables.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Transaction.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace basTIEDOSTOT {

using platform::db::Database;

namespace {

// For a statement that ran without error but met no row: the box then names the key that was asked
// for.
common::Failure puuttuvaRivi(qint32 keyLantalaji)
{
    return {platform::db::NoCurrentRecord, QString("Lantalajia %1 ei ole").arg(keyLantalaji)};
}

} // namespace

// With types 1 and 2, the reserved row 0 and the "-" row at 101, the list runs 101, 2, 1, 0; a
// Null name comes as an empty one.
bool LueLantalajienNimet(const QString& polku, QList<LantalajinNimi>& nimet)
{
    return plandb::levyvirheella([&] {
        const auto tietokanta = Database::open(polku, Database::Mode::ReadOnly);
        auto rivit = tietokanta.prepare("SELECT keyLantalaji, nimi FROM lantalajit ORDER BY keyLantalaji DESC");
        QList<LantalajinNimi> luetut;
        while (rivit.next())
            luetut << LantalajinNimi{rivit.int32("keyLantalaji"), rivit.textOr("nimi", QString())};
        nimet = std::move(luetut);
        return true;
    });
}

bool LueLantalaji(const QString& polku, qint32 keyLantalaji, LantalajiTietue& laji)
{
    // Stays empty when no row has the key, which tells a missing row from a failed read once the
    // lambda has returned.
    std::optional<LantalajiTietue> luettu;
    const bool onnistui = plandb::levyvirheella([&] {
        const auto tietokanta = Database::open(polku, Database::Mode::ReadOnly);
        auto rivi = tietokanta.prepare("SELECT * FROM lantalajit WHERE keyLantalaji = ?1");
        rivi.bind(1, keyLantalaji);
        if (rivi.next()) {
            luettu.emplace();
            plandb::readFields(rivi, plandb::tables::lantalajiKentat(), *luettu);
        }
        return true;
    });
    if (!onnistui)
        return false;
    if (!luettu)
        return NaytaLevyvirhe(puuttuvaRivi(keyLantalaji));
    laji = *luettu;
    return true;
}

bool MuutaLantalaji(const QString& polku, const LantalajiTietue& laji)
{
    bool loytyi = false;
    const bool onnistui = plandb::levyvirheella([&] {
        const auto tietokanta = Database::open(polku);
        const auto& kentat = plandb::tables::lantalajiKentat();
        // What the editor left as it was keeps the row's own digits and Nulls.
        auto muutos = tietokanta.prepare(plandb::updateSql("lantalajit", kentat, "keyLantalaji"));
        const auto arvot =
            plandb::valuesOverRow(tietokanta, "lantalajit", kentat, "keyLantalaji", laji.keyLantalaji, laji);
        plandb::bindAll(muutos, arvot);
        muutos.execute();
        // An UPDATE that matches no row is no error in SQL, so the count of changed rows is what
        // reveals a key without a row.
        loytyi = tietokanta.changes() > 0;
        return true;
    });
    if (onnistui && !loytyi)
        return NaytaLevyvirhe(puuttuvaRivi(laji.keyLantalaji));
    return onnistui;
}

bool LisaaLantalaji(const QString& polku, const LantalajiTietue& laji, qint32 seuraavaAvain)
{
    bool nostettu = false;
    // The work ends, committed or rolled back, before any box is shown.
    const bool onnistui = plandb::levyvirheella([&] {
        const auto tietokanta = Database::open(polku);
        platform::db::Transaction tapahtuma(tietokanta);
        // With the "-" row at 101 and seuraavaAvain 101, that row goes to 102 and the type is
        // inserted at 101. The raise must come first, as it frees the key the insert takes.
        auto nosto = tietokanta.prepare("UPDATE lantalajit SET keyLantalaji = keyLantalaji + 1 "
                                        "WHERE keyLantalaji = ?1 AND keyLantalaji <> 0 AND trim(nimi) = '-'");
        nosto.bind(1, seuraavaAvain);
        nosto.execute();
        // The caller's key is out of date. Returning without a commit rolls the work back, and
        // nostettu, still false, brings the message after the lambda.
        if (tietokanta.changes() != 1)
            return true;
        nostettu = true;
        LantalajiTietue uusi = laji;
        uusi.keyLantalaji = seuraavaAvain;
        const auto& kentat = plandb::tables::lantalajiKentat();
        auto lisays = tietokanta.prepare(plandb::insertSql("lantalajit", kentat));
        plandb::bindFields(lisays, kentat, uusi);
        lisays.execute();
        tapahtuma.commit();
        return true;
    });
    if (onnistui && !nostettu)
        return NaytaLevyvirhe({platform::db::NoCurrentRecord,
                               QString("Seuraavaa vapaata lantalajin numeroa %1 ei löydy").arg(seuraavaAvain)});
    return onnistui;
}

// A key without a row deletes nothing and still counts as success, unlike in MuutaLantalaji. The
// other rows keep their keys.
bool PoistaLantalaji(const QString& polku, qint32 keyLantalaji)
{
    return plandb::levyvirheella([&] {
        const auto tietokanta = Database::open(polku);
        tietokanta.prepare("DELETE FROM lantalajit WHERE keyLantalaji = ?1").bind(1, keyLantalaji).execute();
        return true;
    });
}

} // namespace basTIEDOSTOT

namespace plandb {

bool addNextManureTypeRow(const platform::db::Database& plan)
{
    // The row is recognised as onPaikanpitaja recognises it.
    if (plan.prepare("SELECT 1 FROM lantalajit WHERE keyLantalaji <> 0 AND trim(nimi) = '-' LIMIT 1").next())
        return false;
    auto suurin = plan.prepare("SELECT max(keyLantalaji) AS suurin FROM lantalajit");
    // An aggregate gives one row even for an empty table; its Null then reads as 0.
    suurin.next();
    const qint64 suurinAvain = suurin.integerOr("suurin", 0);
    // A damaged file may hold a key past every key a manure type can have: none is left above it.
    if (suurinAvain >= std::numeric_limits<qint32>::max())
        return false;
    LantalajiTietue viiva;
    viiva.nimi = "-";
    // A largest key of 57 gives 101, and 140 gives 141. The sum is made in 64 bits, and the check
    // above keeps it within qint32.
    viiva.keyLantalaji = qint32(std::max<qint64>(EnsimmainenOmaLantalaji, suurinAvain + 1));
    const auto& kentat = tables::lantalajiKentat();
    auto lisays = plan.prepare(insertSql("lantalajit", kentat));
    bindFields(lisays, kentat, viiva);
    lisays.execute();
    return true;
}

} // namespace plandb
