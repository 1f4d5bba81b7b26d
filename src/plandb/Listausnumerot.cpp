/*
 * Carries the parcels' listing numbers from LOHKOT to the dialog and back. Rows are updated by
 * key, so the order of the numbers given matters only if a key repeats, when the later one stands.
 */
#include "plandb/Listausnumerot.h"

#include "plandb/Frame.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"

namespace plandb {

using platform::db::Database;
using platform::db::Transaction;

bool LueListausnumerot(const QString& polku, QList<LohkonListausnumero>& lohkot)
{
    lohkot.clear();
    const bool luettu = levyvirheella([&] {
        const auto tietokanta = Database::open(polku);
        auto rivi = tietokanta.prepare(
            "SELECT keyLohko, Lohko, kasvuLohTunnus, perLohTunnus, sNumeroListassa FROM LOHKOT ORDER BY rowid");
        while (rivi.next()) {
            lohkot << LohkonListausnumero{rivi.int32("keyLohko"), rivi.textOr("Lohko", {}),
                                          rivi.textOr("kasvuLohTunnus", {}), rivi.textOr("perLohTunnus", {}),
                                          rivi.textOr("sNumeroListassa", {})};
        }
        return true;
    });
    // The rows go straight into the caller's list, so a read that breaks off midway would
    // otherwise leave part of it there.
    if (!luettu)
        lohkot.clear();
    return luettu;
}

bool TallennaListausnumerot(const QString& polku, const QList<UusiListausnumero>& numerot)
{
    return levyvirheella([&] {
        const auto tietokanta = Database::open(polku);
        // All the numbers land or none: a half-stored order would mix two orders.
        Transaction tapahtuma(tietokanta);
        auto paivitys = tietokanta.prepare("UPDATE LOHKOT SET sNumeroListassa = ?1 WHERE keyLohko = ?2");
        for (const UusiListausnumero& n : numerot) {
            // One prepared statement serves all the rows, and it takes new values only after a
            // reset.
            paivitys.reset();
            // The cut comes before the trim: " 7x" is stored as "7" and "123" as "12".
            paivitys.bind(1, n.sNumeroListassa.left(2).trimmed());
            paivitys.bind(2, n.keyLohko);
            paivitys.execute();
        }
        tapahtuma.commit();
        return true;
    });
}

} // namespace plandb
