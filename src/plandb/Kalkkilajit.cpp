/*
 * Keeps the list of lime types in the KALKKILAJIT table: reading, adding, changing and deleting.
 * Both readers share lue(), which lets exceptions through, and differ only in whether a failure is
 * shown to the user. One field list from plandb::tables serves reading, inserting and updating, so
 * columns and values stay matched.
 */
#include "plandb/Kalkkilajit.h"

#include "plandb/Frame.h"
#include "plandb/Tables.h"
#include "platform/db/Database.h"

namespace basKALKKI {

using platform::db::Database;

namespace {

// Collects the rows in a local list and assigns it only at the end, so a failure half way leaves
// the caller's list as it was.
void lue(const QString& polku, QList<KalkkilajiTietue>& lajit)
{
    const auto tietokanta = Database::open(polku, Database::Mode::ReadOnly);
    auto rivi = tietokanta.prepare("SELECT * FROM KALKKILAJIT ORDER BY keyKalkkilaji");
    QList<KalkkilajiTietue> luetut;
    while (rivi.next()) {
        KalkkilajiTietue laji;
        plandb::readFields(rivi, plandb::tables::kalkkilajiKentat(), laji);
        luetut << laji;
    }
    lajit = luetut;
}

} // namespace

bool LueKalkkilajit(const QString& polku, QList<KalkkilajiTietue>& lajit)
{
    return plandb::levyvirheella([&] {
        lue(polku, lajit);
        return true;
    });
}

bool LueKalkkilajitHiljaa(const QString& polku, QList<KalkkilajiTietue>& lajit)
{
    try {
        lue(polku, lajit);
        return true;
    } catch (const std::exception&) {
        // The exception is dropped on purpose, and the caller learns of the failure from the
        // return value alone.
        return false;
    }
}

bool LisaaKalkkilaji(const QString& polku, const KalkkilajiTietue& laji)
{
    return plandb::levyvirheella([&] {
        const auto tietokanta = Database::open(polku);
        const auto& kentat = plandb::tables::kalkkilajiKentat();
        auto lisays = tietokanta.prepare(plandb::insertSql("KALKKILAJIT", kentat));
        plandb::bindFields(lisays, kentat, laji);
        lisays.execute();
        return true;
    });
}

bool MuutaKalkkilaji(const QString& polku, const KalkkilajiTietue& laji)
{
    return plandb::levyvirheella([&] {
        const auto tietokanta = Database::open(polku);
        const auto& kentat = plandb::tables::kalkkilajiKentat();
        auto muutos = tietokanta.prepare(plandb::updateSql("KALKKILAJIT", kentat, "keyKalkkilaji"));
        // A factor left as it was keeps the digits the file has for it.
        const auto arvot =
            plandb::valuesOverRow(tietokanta, "KALKKILAJIT", kentat, "keyKalkkilaji", laji.keyKalkkilaji, laji);
        plandb::bindAll(muutos, arvot);
        muutos.execute();
        return true;
    });
}

bool PoistaKalkkilaji(const QString& polku, qint32 keyKalkkilaji)
{
    return plandb::levyvirheella([&] {
        const auto tietokanta = Database::open(polku);
        // A key that matches no row deletes nothing, and the answer is still true.
        tietokanta.prepare("DELETE FROM KALKKILAJIT WHERE keyKalkkilaji = ?1").bind(1, keyKalkkilaji).execute();
        return true;
    });
}

} // namespace basKALKKI
