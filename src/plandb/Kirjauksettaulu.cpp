/*
 * Tells whether a plan has a readable table KIRJAUKSET, and creates the table from its descriptor.
 */
#include "plandb/Kirjauksettaulu.h"

#include "plandb/Frame.h"
#include "plandb/Tables.h"
#include "platform/db/Database.h"

namespace basSIIRTO {

using platform::db::Database;

bool OnkoKirjauksetTaulu(const QString& polku)
{
    try {
        auto kysely = Database::open(polku).prepare("SELECT * FROM KIRJAUKSET LIMIT 1");
        // The answer is not looked at, so an empty table counts as present; only an exception
        // means false.
        kysely.next();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool LuoKirjauksetTaulu(const QString& polku)
{
    return plandb::ohjelmavirheella("Luo kirjausten taulu", [&] {
        plandb::createTable(Database::open(polku), plandb::tables::KIRJAUKSET());
        return true;
    });
}

} // namespace basSIIRTO
