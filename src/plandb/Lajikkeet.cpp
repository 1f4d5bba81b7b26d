/*
 * Loads the whole variety table into an array and writes the whole array back, using the same
 * field list both ways. Element 0 is a placeholder that lives only in memory: loading puts it
 * first and saving skips it. Both directions check that the file exists before opening it. No row
 * ids are kept, so a variety is known only by its place in the array.
 */
#include "plandb/Lajikkeet.h"

#include "common/Presenter.h"
#include "common/Tiedostot.h"
#include "plandb/Frame.h"
#include "plandb/Tables.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"

namespace basTIEDOSTOT {

namespace {

using platform::db::Database;

// Whether the variety database is there; false, after telling the user, when not.
bool onOlemassa(const QString& polku)
{
    if (TiedostoOnOlemassa(polku, false))
        return true;
    common::show("Lajiketietokantaa " + LajiketiedostonNimi.toUpper() + " ei löydy ohjelmakansiosta.",
                 common::Icon::Warning);
    return false;
}

const plandb::TableDescriptor& taulu()
{
    return plandb::tables::tbLajikkeet();
}

LajikeTietue eiLajiketta()
{
    LajikeTietue tietue;
    tietue.fdtxtLajike = QString("-").leftJustified(40);
    return tietue;
}

} // namespace

bool LueLajikkeet(const QString& polku, LajikeTaulukkoTyyppi& taulukko)
{
    // Set before the file check, so the caller's old contents are gone and "-" is there even when
    // the reading fails.
    taulukko = {eiLajiketta()};
    if (!onOlemassa(polku))
        return false;
    try {
        const auto tietokanta = Database::open(polku, Database::Mode::ReadOnly);
        auto rivi = tietokanta.prepare("SELECT * FROM \"" + taulu().name + "\" ORDER BY rowid");
        while (rivi.next()) {
            LajikeTietue lajike;
            plandb::readFields(rivi, plandb::tables::lajikeKentat(), lajike);
            taulukko << lajike;
        }
        // The placeholder counts in the size: one variety gives 2, an empty table 1 and so false.
        return taulukko.size() > 1;
    } catch (const std::exception& virhe) {
        plandb::reportProgramError("Lue lajikkeet", virhe);
        common::show("Virhe luettaessa lajiketiedostoa", common::Icon::Information);
        return false;
    }
}

bool TallennaLajikkeet(const QString& polku, const LajikeTaulukkoTyyppi& taulukko)
{
    if (!onOlemassa(polku))
        return false;
    return plandb::ohjelmavirheella("Tallenna lajikkeet", [&] {
        const auto tietokanta = Database::open(polku);
        // The old list goes only when the whole new one is in.
        platform::db::Transaction tapahtuma(tietokanta);
        tietokanta.execute("DELETE FROM \"" + taulu().name + "\"");
        const auto& kentat = plandb::tables::lajikeKentat();
        auto lisays = tietokanta.prepare(plandb::insertSql(taulu().name, kentat));
        // Starts past the placeholder; an array holding nothing else leaves the table empty.
        for (qsizetype i = 1; i < taulukko.size(); ++i) {
            // SQLite takes new bindings only after a reset once the statement has been run.
            lisays.reset();
            plandb::bindFields(lisays, kentat, taulukko[i]);
            lisays.execute();
        }
        tapahtuma.commit();
        return true;
    });
}

} // namespace basTIEDOSTOT
