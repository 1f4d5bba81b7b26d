/*
 * Stores the links between map polygons and parcels as one whole list in the plan file. Saving
 * empties the table and inserts the list again in a single transaction, and reading returns the
 * rows in rowid order.
 */
#include "plandb/KartanAvaimet.h"

#include "plandb/Frame.h"
#include "plandb/Tables.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"

namespace basTIEDOSTOT {

bool OnkoKartanAvaimia(const QString& polku)
{
    try {
        // One row is enough for the answer, so the query stops at the first.
        return platform::db::Database::open(polku).prepare("SELECT 1 AS n FROM KARTANAVAIMET LIMIT 1").next();
    } catch (const std::exception&) {
        return false;
    }
}

bool LueKartanAvaimet(const QString& polku, QList<clsKartanAvaimet>& liitokset)
{
    return plandb::levyvirheella([&] {
        auto rivi = platform::db::Database::open(polku).prepare("SELECT * FROM KARTANAVAIMET ORDER BY rowid");
        while (rivi.next()) {
            clsKartanAvaimet liitos;
            // The row key is read separately from the shared field list, which is also why
            // luettavat adds its column by hand.
            liitos.lKeyKartanAvaimet = rivi.int32("keyKartanAvaimet");
            plandb::readFields(rivi, plandb::tables::kartanAvainKentat(), liitos);
            // Rows are added after what the list already holds, so a caller wanting only this
            // plan's links must pass an empty list.
            liitokset << liitos;
        }
        return true;
    });
}

plandb::TableReads luettavat::LueKartanAvaimet()
{
    QStringList sarakkeet{"keyKartanAvaimet"};
    sarakkeet << plandb::requiredColumns(plandb::tables::kartanAvainKentat());
    return {{"KARTANAVAIMET", sarakkeet}};
}

bool TallennaKartanAvaimet(const QString& polku, const QList<clsKartanAvaimet>& liitokset)
{
    return plandb::levyvirheella([&] {
        const auto tietokanta = platform::db::Database::open(polku);
        platform::db::Transaction tapahtuma(tietokanta);
        // Saving an empty list is valid and leaves the table empty.
        tietokanta.execute("DELETE FROM KARTANAVAIMET");
        const auto& kentat = plandb::tables::kartanAvainKentat();
        auto lisays = tietokanta.prepare(plandb::insertSql("KARTANAVAIMET", kentat));
        for (const clsKartanAvaimet& liitos : liitokset) {
            lisays.reset();
            plandb::bindFields(lisays, kentat, liitos);
            lisays.execute();
        }
        tapahtuma.commit();
        return true;
    });
}

} // namespace basTIEDOSTOT
