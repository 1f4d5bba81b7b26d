/*
 * Stores and reads the plant protection rows of a plan, and moves them between a form's list and a
 * plan's list. All plans share one table, so a row is tied to its plan by two values together: the
 * plan's key and the name of the table the plan is in. Readers fill a local list and hand it over
 * only when every row has been read, so a failure leaves the caller's list unchanged.
 */
#include "plandb/Kasvinsuojelu.h"

#include "plandb/Frame.h"
#include "plandb/Tables.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"

namespace basTIEDOSTOT {

using platform::db::Database;

// Both conditions are needed, since plans in different tables may have the same key number. Having
// nothing to delete still counts as success.
bool PoistaKasvinsuojelurivit(const QString& polku, const QString& taulu, qint32 keySuunnitelma)
{
    return plandb::ohjelmavirheella("Poista lohkon kasvinsuojelurivit", [&] {
        Database::open(polku)
            .prepare("DELETE FROM tbKASVINSUOJELU WHERE fd_lSuunnitelmanViiteavain = ?1 "
                     "AND fd_sSuunnitelmanViitetaulu = ?2")
            .bind(1, keySuunnitelma)
            .bind(2, taulu)
            .execute();
        return true;
    });
}

bool TallennaKasvinsuojelurivit(const QString& polku, qint32 keyLohko, const QString& taulu, qint32 keySuunnitelma,
                                const Kasvinsuojelurivit& rivit)
{
    // A fault of the disk is the file's, told naming it.
    return plandb::levyvirheella(polku, [&] {
        const auto tietokanta = Database::open(polku);
        // The plan's old rows go only when the new ones are in.
        platform::db::Transaction tapahtuma(tietokanta);
        tietokanta
            .prepare("DELETE FROM tbKASVINSUOJELU WHERE fd_lSuunnitelmanViiteavain = ?1 "
                     "AND fd_sSuunnitelmanViitetaulu = ?2")
            .bind(1, keySuunnitelma)
            .bind(2, taulu)
            .execute();
        const auto& kentat = plandb::tables::kasvinsuojeluKentat();
        auto lisays = tietokanta.prepare(plandb::insertSql("tbKASVINSUOJELU", kentat));
        for (const auto& rivi : rivit) {
            // The references are set on a copy, so the record held by the caller's list is not
            // altered by saving.
            clsKasvinsuojelutietue tallennettava = *rivi;
            tallennettava.lSuunnitelmanViiteavain = keySuunnitelma;
            tallennettava.sSuunnitelmanViitetaulu = taulu;
            tallennettava.lLohkonViiteavain = keyLohko;
            // The one prepared statement serves every row, and it must be reset before new values
            // are bound and run.
            lisays.reset();
            plandb::bindFields(lisays, kentat, tallennettava);
            lisays.execute();
        }
        tapahtuma.commit();
        return true;
    });
}

bool LueKasvinsuojelurivit(const QString& polku, const QString& taulu, qint32 keySuunnitelma, Kasvinsuojelurivit& rivit)
{
    return plandb::ohjelmavirheella("Lue kasvinsuojelurivit", [&] {
        auto rivi = Database::open(polku).prepare("SELECT * FROM tbKASVINSUOJELU WHERE fd_lSuunnitelmanViiteavain = ?1 "
                                                  "AND fd_sSuunnitelmanViitetaulu = ?2 ORDER BY rowid");
        rivi.bind(1, keySuunnitelma).bind(2, taulu);
        Kasvinsuojelurivit luetut;
        while (rivi.next()) {
            // Each row needs an object of its own, as the list holds shared pointers and a reused
            // object would make every entry show the last row.
            auto tieto = std::make_shared<clsKasvinsuojelutietue>();
            tieto->lAvain = rivi.int32("fd_lAvain");
            plandb::readFields(rivi, plandb::tables::kasvinsuojeluKentat(), *tieto);
            luetut << tieto;
        }
        rivit = luetut;
        return true;
    });
}

// Lists the different substances used in plans of one table. DISTINCT covers the name, dose and
// unit together, so the same substance at doses 1.5 and 2 gives two entries, while two identical
// rows give one. The other fields of the returned records keep their defaults, so these are not
// rows to be saved back as they stand.
bool LueKasvinsuojeluaineet(const QString& polku, const QString& taulu, Kasvinsuojelurivit& aineet)
{
    return plandb::ohjelmavirheella("Lue erilaiset kasvinsuojeaineet", [&] {
        auto rivi = Database::open(polku).prepare(
            "SELECT DISTINCT fd_sAineenNimi, fd_dKayttomaaraPerHa, fd_sMaaranYksikko FROM tbKASVINSUOJELU "
            "WHERE fd_sSuunnitelmanViitetaulu = ?1");
        rivi.bind(1, taulu);
        Kasvinsuojelurivit luetut;
        while (rivi.next()) {
            auto aine = std::make_shared<clsKasvinsuojelutietue>();
            // Null columns are read as an empty text or a zero dose, so an incomplete row does not
            // stop the listing.
            aine->sAineenNimi = rivi.textOr("fd_sAineenNimi", QString());
            aine->dKayttomaaraPerHa = rivi.realOr("fd_dKayttomaaraPerHa", 0);
            aine->sMaaranYksikko = rivi.textOr("fd_sMaaranYksikko", QString());
            luetut << aine;
        }
        aineet = luetut;
        return true;
    });
}

} // namespace basTIEDOSTOT

namespace Global2 {

bool VarmistaKasvinsuojelurivit(Kasvinsuojelurivit& lomakkeenRivit, Kasvinsuojelurivit& suunnitelmanRivit)
{
    // Hands the form's rows over to the plan. The records themselves are not copied, only the
    // pointers to them, and the form then starts from a new empty list.
    suunnitelmanRivit = lomakkeenRivit;
    lomakkeenRivit = {};
    return true;
}

bool PalautaKasvinsuojelurivit(Kasvinsuojelurivit& lomakkeenRivit, const Kasvinsuojelurivit& suunnitelmanRivit)
{
    // After this both lists point to the same records, so a change made to a record through one is
    // seen through the other. Adding or removing entries affects only the list in question.
    lomakkeenRivit = suunnitelmanRivit;
    return true;
}

} // namespace Global2
