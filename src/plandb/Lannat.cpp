#include "plandb/Lannat.h"

#include "plandb/Frame.h"
#include "plandb/Kasviryhmat.h"
#include "plandb/Tables.h"
#include "plandb/Uusiavain.h"
#include "plandb/clsColLanta.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"

namespace basTIEDOSTOT {

bool LueSuunnitelmanLannat(const QString& polku, const QString& kasvitaulu, qint32 avain, qint32 keyLohko,
                           clsColLanta& lannat)
{
    try {
        lannat.PoistaKaikkiLannat();
        const auto tietokanta = platform::db::Database::open(polku);
        // A table without any spreading is not read at all.
        if (!tietokanta.prepare("SELECT 1 FROM LANTA LIMIT 1").next())
            return false;
        auto rivi = tietokanta.prepare("SELECT * FROM (" + plandb::suunnitelmienLannatSql() +
                                       ") WHERE fKeyLohko = ?1 AND fKeySuunnitelma = ?2 AND suunnitelmanTaulu = ?3 "
                                       "ORDER BY rowid");
        rivi.bind(1, keyLohko).bind(2, avain).bind(3, kasvitaulu.trimmed());
        while (rivi.next()) {
            auto lanta = std::make_shared<clsLanta>();
            plandb::readFields(rivi, plandb::tables::lantaKentat(), *lanta);
            if (lannat.LisaaLanta(lanta) == 0)
                return false;
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool TallennaLohkonLannat(const QString& polku, qint32 keyLohko, qint32 keySuunnitelma, const clsColLanta& lannat,
                          qint32& viimeinenAvain, const QList<QVariantHash>& korvattavat)
{
    viimeinenAvain = 0;
    return plandb::levyvirheella(polku, [&] {
        if (lannat.LevityskertojenLkm() < 1)
            return true;
        const auto tietokanta = platform::db::Database::open(polku);
        platform::db::Transaction tapahtuma(tietokanta);
        auto suurin = tietokanta.prepare("SELECT max(keyLanta) AS suurin FROM LANTA");
        suurin.next();
        qint32 avain = suurin.int32Or("suurin", 0);
        const auto& kentat = plandb::tables::lantaKentat();
        // A spreading read from the file keeps its row's digits, found by the
        // row's key whatever was deleted, added or moved before it; a new one
        // (key 0) has no row to keep.
        QHash<qint64, QVariantHash> rivinmukaan;
        for (const QVariantHash& korvattava : korvattavat)
            rivinmukaan.insert(korvattava.value("keyLanta").toLongLong(), korvattava);
        auto lisays = tietokanta.prepare(plandb::insertSql("LANTA", kentat));
        for (int i = 1; i <= lannat.LevityskertojenLkm(); ++i) {
            const auto lanta = lannat.HaeLanta(i);
            if (!lanta)
                continue;
            const QVariantHash entinen = lanta->keyLanta != 0 ? rivinmukaan.value(lanta->keyLanta) : QVariantHash();
            clsLanta rivi = *lanta;
            avain = plandb::seuraavaAvain("LANTA", "keyLanta", avain);
            rivi.keyLanta = avain;
            rivi.fKeyLohko = keyLohko;
            rivi.fKeySuunnitelma = keySuunnitelma;
            QVariantList arvot = plandb::valuesOf(kentat, rivi);
            plandb::keepStoredValues(kentat, rivi, entinen, arvot);
            lisays.reset();
            plandb::bindAll(lisays, arvot);
            lisays.execute();
        }
        tapahtuma.commit();
        viimeinenAvain = avain;
        return true;
    });
}

} // namespace basTIEDOSTOT

namespace plandb {

namespace {

// Every stored plan of the four crop tables: its table, key, parcel and the last
// spreading it keeps (0 when it uses no manure).
const QString& suunnitelmatSql()
{
    static const QString sql = [] {
        QStringList suunnitelmat;
        for (const Kasviryhmanpiirteet& ryhma : Kasviryhmat) {
            suunnitelmat << QString("SELECT '%1' AS taulu, \"%2\" AS avain, fKeyLohko AS lohko, "
                                    "CASE WHEN lannanKaytto > 0 THEN fKeyLanta ELSE 0 END AS viimeinen FROM \"%1\"")
                                .arg(QLatin1String(ryhma.taulu), QLatin1String(ryhma.avain));
        }
        return "WITH suunnitelmat AS (" + suunnitelmat.join(" UNION ALL ") + ")";
    }();
    return sql;
}

// The plans a spreading of LANTA may belong to, with s as the plan: the plan's
// own spreadings reach its last one, or no plan of another table shares its key.
const QString ehdokkaanEhto = "s.viimeinen >= LANTA.keyLanta OR NOT EXISTS "
                              "(SELECT 1 FROM suunnitelmat t WHERE t.avain = s.avain AND t.lohko = s.lohko "
                              "AND t.taulu <> s.taulu)";

} // namespace

QString suunnitelmienLannatSql()
{
    static const QString sql = suunnitelmatSql() +
                               " SELECT LANTA.rowid AS rowid, LANTA.*, "
                               "(SELECT s.taulu FROM suunnitelmat s WHERE s.avain = LANTA.fKeySuunnitelma "
                               "AND s.lohko = LANTA.fKeyLohko AND (" +
                               ehdokkaanEhto + ") ORDER BY s.viimeinen LIMIT 1) AS suunnitelmanTaulu FROM LANTA";
    return sql;
}

QString lantojenSuunnitelmatSql()
{
    static const QString sql = suunnitelmatSql() +
                               " SELECT LANTA.rowid AS lanta, s.taulu AS taulu FROM LANTA JOIN suunnitelmat s "
                               "ON s.avain = LANTA.fKeySuunnitelma AND s.lohko = LANTA.fKeyLohko WHERE " +
                               ehdokkaanEhto + " ORDER BY LANTA.rowid, s.viimeinen";
    return sql;
}

} // namespace plandb
