/*
 * Deletes balance entries from tbTaseet by key or by year, and replaces one entry by a new row.
 * The replacement runs in one transaction in a fixed order: store the new row, copy the printout
 * mark from the old row, delete the old row, commit. The plain deletions are a single statement
 * each.
 */
#include "records/Taseidenpoisto.h"

#include "plandb/Frame.h"
#include "plandb/Tasetiedot.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"

namespace basTaselaskenta {

namespace {

using platform::db::Database;

const QString PoistaTasevientiOtsikko = QStringLiteral("Poista tasevienti");

void poista(const Database& tietokanta, qint32 avain)
{
    tietokanta.prepare("DELETE FROM tbTaseet WHERE fd_lAvain = ?1").bind(1, avain).execute();
}

} // namespace

bool PoistaTasevienti(const QString& polku, qint32 avain)
{
    return plandb::ohjelmavirheella(PoistaTasevientiOtsikko, [&] {
        poista(Database::open(polku), avain);
        return true;
    });
}

bool PoistaVuodenTasetiedot(const QString& polku, qint16 vuosi)
{
    return plandb::ohjelmavirheella("Poista kaikki vuoden tasetiedot", [&] {
        Database::open(polku).prepare("DELETE FROM tbTaseet WHERE fd_iVuosi = ?1").bind(1, vuosi).execute();
        return true;
    });
}

bool KorvaaTasevienti(const QString& polku, qint32 vanhaAvain, qint32& uusiAvain, const clsTaseTulosalkio& tapahtuma)
{
    return plandb::ohjelmavirheella(PoistaTasevientiOtsikko, [&] {
        const auto tietokanta = Database::open(polku);
        platform::db::Transaction muutos(tietokanta);
        qint32 avain = 0;
        // The new row first: until it stands, the old one is not touched.
        if (!TallennaTasetapahtuma(tietokanta, avain, tapahtuma))
            return false;
        // The printout's mark is no part of the entry: it stays as the old row has it.
        tietokanta
            .prepare("UPDATE tbTaseet SET fd_bTulosta = (SELECT fd_bTulosta FROM tbTaseet WHERE fd_lAvain = ?1) "
                     "WHERE fd_lAvain = ?2 AND EXISTS (SELECT 1 FROM tbTaseet WHERE fd_lAvain = ?1)")
            .bind(1, vanhaAvain)
            .bind(2, avain)
            .execute();
        // Comes after the update, which reads the mark from this row. With an old key that is not
        // there, EXISTS keeps the update from setting the mark to null, nothing is deleted and the
        // new entry stands.
        poista(tietokanta, vanhaAvain);
        muutos.commit();
        // Given out after the commit, so the caller's key is unchanged when the replacement fails.
        uusiAvain = avain;
        return true;
    });
}

} // namespace basTaselaskenta
