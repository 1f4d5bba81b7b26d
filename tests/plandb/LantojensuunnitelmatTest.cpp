// The choice of each spreading's plan made in memory gives what the engine's
// query gives, over plans that share keys and parcels across the crop tables.
#include "plandb/Lantojensuunnitelmat.h"
#include "plandb/Kasviryhmat.h"
#include "plandb/Lannat.h"
#include "platform/db/Database.h"
#include "support/TestFolder.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

using platform::db::Database;

TEST(LantojensuunnitelmatTest, ChoosesWhatTheEnginesQueryChooses)
{
    testing_support::TestFolder folder;
    const Database db = Database::create(folder.path("valinta.db"));
    for (const plandb::Kasviryhmanpiirteet& ryhma : plandb::Kasviryhmat)
        db.execute(QString("CREATE TABLE \"%1\" (\"%2\" INTEGER, fKeyLohko INTEGER, lannanKaytto SMALLINT, "
                           "fKeyLanta INTEGER)")
                       .arg(QLatin1String(ryhma.taulu), QLatin1String(ryhma.avain)));
    db.execute("CREATE TABLE LANTA (keyLanta INTEGER, fKeyLohko INTEGER, fKeySuunnitelma INTEGER)");

    // The fixed seed gives the same 150 rounds in each run, so a round named by the trace fails
    // again the same way.
    QRandomGenerator satunnainen(131);
    // Small ranges, so that keys and parcels meet across the tables; Null now and then.
    const auto luku = [&](int pienin, int suurin) {
        // One value in eight is Null. bounded(n) gives 0 to n - 1, so the + 1 lets suurin itself
        // come up: luku(1, 3) gives 1 plus 0, 1 or 2.
        return satunnainen.bounded(8) == 0 ? QVariant() : QVariant(pienin + satunnainen.bounded(suurin - pienin + 1));
    };
    for (int kierros = 0; kierros < 150; ++kierros) {
        SCOPED_TRACE(kierros);
        plandb::Lantojensuunnitelmat muistissa;
        // Each plan's last spreading is its own number, so that no two tables tie.
        int viimeinen = 0;
        for (int r = 0; r < int(plandb::Kasviryhmat.size()); ++r) {
            const auto& ryhma = plandb::Kasviryhmat[std::size_t(r)];
            db.execute(QString("DELETE FROM \"%1\"").arg(QLatin1String(ryhma.taulu)));
            auto lisays =
                db.prepare(QString("INSERT INTO \"%1\" VALUES (?1, ?2, ?3, ?4)").arg(QLatin1String(ryhma.taulu)));
            // Zero to three plans in a table, so a round may leave some tables empty.
            for (int i = satunnainen.bounded(4); i > 0; --i) {
                const QVariant avain = luku(1, 3), lohko = luku(1, 2), kaytto = luku(0, 2);
                // The counter runs on over the tables of a round and rises by 1 to 3 before each
                // use. The numbers are therefore unique, and the gaps are keys that belong to no
                // plan. A Null, one in six, leaves the counter where it was.
                const QVariant oma =
                    satunnainen.bounded(6) == 0 ? QVariant() : QVariant(viimeinen += 1 + satunnainen.bounded(3));
                lisays.reset();
                lisays.bind(1, avain).bind(2, lohko).bind(3, kaytto).bind(4, oma).execute();
                // The table keeps a plan with a Null key or parcel, but the memory side is not
                // given it, so such a row must not decide the query's choice. The last spreading
                // handed over depends on the use: use 2 with spreading 5 gives 5, use 2 with a
                // Null gives nullopt, and use 0 or Null gives 0 whatever the spreading is.
                if (!avain.isNull() && !lohko.isNull())
                    muistissa.lisaa({r, avain.toLongLong(), lohko.toLongLong(),
                                     !kaytto.isNull() && kaytto.toInt() > 0
                                         ? (oma.isNull() ? std::nullopt : std::optional<qint64>(oma.toLongLong()))
                                         : std::optional<qint64>(0)});
            }
        }
        db.execute("DELETE FROM LANTA");
        auto levitys = db.prepare("INSERT INTO LANTA VALUES (?1, ?2, ?3)");
        // The key's range ends one past the largest number given, so some spreadings match no
        // plan's last one. With no plans the range is 1 to 1 and still valid.
        for (int i = 0; i < 8; ++i) {
            levitys.reset();
            levitys.bind(1, luku(1, viimeinen + 1)).bind(2, luku(1, 2)).bind(3, luku(1, 3)).execute();
        }

        QHash<qint64, QString> kyselylla;
        auto valinta = db.prepare(plandb::lantojenSuunnitelmatSql());
        while (valinta.next()) {
            const qint64 rivi = valinta.integer("lanta");
            // The query may give several rows for one spreading. The first is its choice, so later
            // ones must not overwrite it.
            if (!kyselylla.contains(rivi))
                kyselylla.insert(rivi, valinta.text("taulu"));
        }
        // keyLanta can be Null or repeated here, so the rowid tells the spreadings apart.
        auto levitykset = db.prepare("SELECT rowid, keyLanta, fKeyLohko, fKeySuunnitelma FROM LANTA ORDER BY rowid");
        while (levitykset.next()) {
            const auto arvo = [&](int paikka) {
                return levitykset.isNullAt(paikka) ? std::nullopt
                                                   : std::optional<qint64>(levitykset.integerAt(paikka, QString()));
            };
            // The arguments run against the column order: plan key, parcel, then the spreading's
            // own key.
            const auto ryhma = muistissa.valitse(arvo(3), arvo(2), arvo(1));
            // No choice gives an empty text, which is also what value() returns for a spreading
            // the query left out, so the two kinds of none compare equal.
            const QString taulu = ryhma ? QLatin1String(plandb::Kasviryhmat[std::size_t(*ryhma)].taulu) : QString();
            EXPECT_EQ(taulu, kyselylla.value(levitykset.integerAt(0, QString()))) << levitykset.integerAt(0, QString());
        }
    }
}

} // namespace
