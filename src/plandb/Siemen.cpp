#include "plandb/Siemen.h"

#include "common/NumberRules.h"
#include "plandb/Tables.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"

namespace basTIEDOSTOT {

bool LueSiemen(const QString& polku, qint32 keySiemen, SiemenTietue& siemen)
{
    try {
        auto rivi = platform::db::Database::open(polku).prepare("SELECT * FROM SIEMEN WHERE keySiemen = ?1");
        rivi.bind(1, keySiemen);
        if (!rivi.next())
            return false;
        plandb::readFields(rivi, plandb::tables::siemenKentat(), siemen);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool TallennaSiemen(const QString& mikaVuosi, const QString& polku, qint32 keyLohko, const SiemenTietue& siemen,
                    qint32& uusiAvain, const QVariantHash& korvattava)
{
    try {
        const auto tietokanta = platform::db::Database::open(polku);
        platform::db::Transaction tapahtuma(tietokanta);
        auto suurin = tietokanta.prepare("SELECT max(keySiemen) AS suurin FROM SIEMEN");
        suurin.next();
        SiemenTietue rivi = siemen;
        rivi.keySiemen = common::CLng(double(suurin.integerOr("suurin", 0)) + 1);
        rivi.fKeyLohko = keyLohko;
        rivi.mikaVuosi = mikaVuosi;
        const auto& kentat = plandb::tables::siemenKentat();
        QVariantList arvot = plandb::valuesOf(kentat, rivi);
        plandb::keepStoredValues(kentat, rivi, korvattava, arvot);
        auto lisays = tietokanta.prepare(plandb::insertSql("SIEMEN", kentat));
        plandb::bindAll(lisays, arvot);
        lisays.execute();
        tapahtuma.commit();
        uusiAvain = rivi.keySiemen;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace basTIEDOSTOT

namespace LANNOITA {

void TyhjennaSiemenTietue(SiemenTietue& siemen)
{
    siemen = SiemenTietue{};
}

} // namespace LANNOITA
