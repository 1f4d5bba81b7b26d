/*
 * Probes a plan file for its tables and creates the balance tables in it. Each call opens the file
 * by its path and keeps nothing for the next one. The probes turn an exception into a quiet false,
 * while the creators report it.
 */
#include "plandb/Tasetaulut.h"

#include "plandb/Frame.h"
#include "plandb/Kasviryhmat.h"
#include "plandb/Tables.h"
#include "platform/db/Database.h"

namespace basTaselaskenta {

namespace {

using platform::db::Database;

// The query has to run for the table to count as readable. Whether a row came is ignored, so an
// empty table gives true.
bool voiLukea(const QString& polku, const QString& taulu)
{
    try {
        auto kysely = Database::open(polku).prepare("SELECT * FROM \"" + taulu + "\" LIMIT 1");
        kysely.next();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// The CREATE TABLE has no IF NOT EXISTS, so a table that is already there makes this fail; probe
// first.
bool luo(const QString& polku, const plandb::TableDescriptor& taulu, const QString& konteksti)
{
    return plandb::ohjelmavirheella(konteksti, [&] {
        plandb::createTable(Database::open(polku), taulu);
        return true;
    });
}

} // namespace

// Asks only whether the table exists and reads none of it, unlike the balance probes below.
bool OnkoViljaTauluOlemassa(const QString& polku)
{
    try {
        return Database::open(polku).hasTable(QLatin1String(plandb::piirteet(plandb::Kasviryhma::Vilja).taulu));
    } catch (const std::exception&) {
        return false;
    }
}

bool OnkoTasetauluOlemassa(const QString& polku)
{
    return voiLukea(polku, "tbTaseet");
}

bool OnkoNimiketauluOlemassa(const QString& polku)
{
    return voiLukea(polku, "tbTaseNimikkeet");
}

bool OnkoTulostetauluOlemassa(const QString& polku)
{
    return voiLukea(polku, "tbTaseTuloste");
}

bool LuoTasetaulu(const QString& polku)
{
    return luo(polku, plandb::tables::tbTaseet(), "Luo tasetaulu");
}

bool LuoSadonRavinnetaulu(const QString& polku)
{
    return luo(polku, plandb::tables::tbTaseNimikkeet(), "Luo sadon ravinnetaulu");
}

bool LuoTaseenTulostetaulu(const QString& polku)
{
    return luo(polku, plandb::tables::tbTaseTuloste(), "Luo taseen tulostetaulu.");
}

} // namespace basTaselaskenta
