#include "plandb/Kirjanpito.h"

#include "plandb/Frame.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"

namespace basTIEDOSTOT {

bool LisaaKirjanpitorivit(const QString& polku, qint32 keyLohko)
{
    return plandb::levyvirheella([&] {
        const auto tietokanta = platform::db::Database::open(polku);
        platform::db::Transaction tapahtuma(tietokanta);
        for (const QString taulu : {"KIRJANPITO", "KIRJANPITO_2"}) {
            // A plan made before the ledger pages existed gets its rows once it has the tables.
            if (tietokanta.hasTable(taulu))
                tietokanta.prepare("INSERT INTO \"" + taulu + "\" (fKeyLohko) VALUES (?1)").bind(1, keyLohko).execute();
        }
        tapahtuma.commit();
        return true;
    });
}

} // namespace basTIEDOSTOT
