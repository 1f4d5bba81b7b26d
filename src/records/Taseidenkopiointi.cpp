/*
 * Copies rows from one plan database into another: the balance entries with the tables they need,
 * and the user's own crop analyses. Both routines read the source into a list first and then store
 * its rows one at a time while a transaction is open on the target. The commit comes after the
 * last row, so a store that fails ends the routine before it.
 */
#include "records/Taseidenkopiointi.h"

#include "common/ErrorBoxes.h"
#include "plandb/Frame.h"
#include "plandb/Tasetaulut.h"
#include "plandb/Tasetiedot.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"

namespace basTaselaskenta {

using platform::db::Database;
using platform::db::Transaction;

bool KopioiTaseetKohdesuunnitelmaan(const QString& lahde, const QString& kohde)
{
    const QString konteksti = "Kopioi taseet kohdesuunnitelmaan.";
    return plandb::ohjelmavirheella(konteksti, [&] {
        const auto tietokanta = Database::open(kohde);
        Transaction tapahtuma(tietokanta);
        // A target that has the entry table keeps its printout table as it is.
        if (!OnkoTasetauluOlemassa(kohde)) {
            if (!LuoTasetaulu(kohde))
                return false;
            // A target without the entry table may still have the printout table; that one is kept
            // and only a missing one is made.
            if (!OnkoTulostetauluOlemassa(kohde) && !LuoTaseenTulostetaulu(kohde))
                return false;
        }
        QList<clsTaseTulosalkio> tapahtumat;
        if (!LueTasetiedot(lahde, 0, tapahtumat))
            return false;
        for (const clsTaseTulosalkio& vienti : std::as_const(tapahtumat)) {
            // Starts at 0 for each entry: the store gives the new row's key back in it, and that
            // key must not reach the next call.
            qint32 avain = 0;
            if (!TallennaTasetapahtuma(tietokanta, avain, vienti))
                return PERUS::NaytaVirheilmoitus(konteksti, common::Failure{});
        }
        tapahtuma.commit();
        return true;
    });
}

bool KopioiOmatAnalyysit(const QString& lahde, const QString& kohde)
{
    QList<clsTaseSadonPitoisuusAlkio> rivit;
    if (!LueKasvienRavinnepitoisuudet(lahde, true, rivit, true))
        return false;
    return plandb::ohjelmavirheella("Tallenna kasvin ravinnepitoisuus ", [&] {
        const auto tietokanta = Database::open(kohde);
        Transaction tapahtuma(tietokanta);
        for (const clsTaseSadonPitoisuusAlkio& rivi : std::as_const(rivit)) {
            qint32 avain = 0;
            if (!TallennaKasvinRavinnepitoisuus(kohde, avain, rivi))
                return false;
        }
        tapahtuma.commit();
        return true;
    });
}

} // namespace basTaselaskenta
