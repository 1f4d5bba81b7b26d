/*
 * Checks that balance entries and the user's own crop analyses go from a source plan to a target
 * plan as new rows. Both plans are real database files: the fixture fills the source, and each
 * test prepares the target with SQL or the plan's own save calls before running the copy. The
 * outcome is read back from the target and compared with the source field by field, with the keys
 * set equal first because the copy numbers its rows anew. The captured message boxes tell a silent
 * success from a reported failure.
 */
#include "records/Taseidenkopiointi.h"
#include "plandb/PlanFixture.h"
#include "plandb/Tables.h"
#include "plandb/Tasetiedot.h"
#include "plandb/Tasevienti.h"
#include "platform/db/Transaction.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

using namespace basTaselaskenta;
using platform::db::Database;
using testing_support::omaPitoisuus;
using testing_support::tasevienti;

// The base fixture supplies the source plan, its folder and the captured boxes; kohde is the path
// of the target and may be pointed at another file by a test.
class TaseidenkopiointiTest : public testing_support::PlanFixture {
protected:
    TaseidenkopiointiTest() : kohde(folder.copyTemplate("kohde.s10"))
    {
        // Keys with gaps, so that a copy keeping them would show.
        for (const qint16 vuosi : {2009, 2010, 2010, 2011}) {
            // Zeroed for each entry so that each save adds a row instead of addressing the one
            // before.
            qint32 avain = 0;
            EXPECT_TRUE(TallennaTasetapahtuma(plan, avain, tasevienti(vuosi, QString::number(vuosi))));
        }
        // The four saves took keys 1 to 4, so the source keeps key 2 (2010) and key 4 (2011).
        db().execute("DELETE FROM tbTaseet WHERE fd_lAvain IN (1, 3)");
    }

    // The 0 narrows nothing, as entries of both 2010 and 2011 come back. A failed read is only
    // recorded here, since ASSERT cannot be used in a function that returns a value.
    QList<clsTaseTulosalkio> kohteenTaseet()
    {
        QList<clsTaseTulosalkio> tapahtumat;
        EXPECT_TRUE(LueTasetiedot(kohde, 0, tapahtumat));
        return tapahtumat;
    }

    static QList<qint32> avaimet(const QList<clsTaseTulosalkio>& tapahtumat)
    {
        QList<qint32> a;
        for (const auto& t : tapahtumat)
            a << t.lAvain;
        return a;
    }

    QString kohde;
};

TEST_F(TaseidenkopiointiTest, EntriesGoOverUnderNewKeysAndTheTablesAreMadeWhenMissing)
{
    struct Case {
        const char* nimi;
        QStringList poistettavat;
        bool tulosteOdotetaan;
    };
    // The print table is made only together with the balance table: a target that has tbTaseet but
    // lacks tbTaseTuloste is left without it.
    const Case cases[] = {
        {"molemmat puuttuvat", {"tbTaseet", "tbTaseTuloste"}, true},
        {"tulostetaulu jätetään, kun tasetaulu on", {"tbTaseTuloste"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nimi);
        // Each case gets a file of its own, kohde0.s10 and kohde1.s10. The number is the element's
        // offset in the array, so c has to stay a reference; a copy would give a meaningless
        // offset.
        kohde = folder.copyTemplate(QString("kohde%1.s10").arg(&c - cases));
        for (const QString& taulu : c.poistettavat)
            Database::open(kohde).execute("DROP TABLE " + taulu);

        ASSERT_TRUE(KopioiTaseetKohdesuunnitelmaan(plan, kohde));
        const auto kohteessa = Database::open(kohde);
        EXPECT_EQ(kohteessa.columns("tbTaseet"), plandb::tables::tbTaseet().columnNames());
        EXPECT_EQ(kohteessa.hasTable("tbTaseTuloste"), c.tulosteOdotetaan);
        if (c.tulosteOdotetaan) {
            EXPECT_EQ(kohteessa.columns("tbTaseTuloste"), plandb::tables::tbTaseTuloste().columnNames());
        }

        const auto kopiot = kohteenTaseet();
        // Source keys 2 and 4 arrive as 1 and 2.
        EXPECT_EQ(avaimet(kopiot), (QList<qint32>{1, 2}));
        QList<clsTaseTulosalkio> lahteessa;
        ASSERT_TRUE(LueTasetiedot(plan, 0, lahteessa));
        ASSERT_EQ(kopiot.size(), lahteessa.size());
        for (qsizetype i = 0; i < kopiot.size(); ++i) {
            lahteessa[i].lAvain = kopiot[i].lAvain;
            EXPECT_EQ(kopiot[i], lahteessa[i]);
        }
    }
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join('\n').toStdString();

    // Entries are appended, never matched: a second copy doubles them.
    ASSERT_TRUE(KopioiTaseetKohdesuunnitelmaan(plan, kohde));
    EXPECT_EQ(avaimet(kohteenTaseet()), (QList<qint32>{1, 2, 3, 4}));
}

// The copy fails at its second entry: no entry of it is left, whether it ran
// alone or inside a caller's transaction, whose own work then lands.
TEST_F(TaseidenkopiointiTest, AFailingEntryLeavesNothingOfTheCopyButTheCallersWork)
{
    // The 2010 entry goes in before the 2011 one is refused. ABORT undoes just the failing
    // statement, so the copy itself has to take the first row back.
    Database::open(kohde).execute("CREATE TRIGGER esto BEFORE INSERT ON tbTaseet WHEN NEW.fd_iVuosi = 2011 "
                                  "BEGIN SELECT RAISE(ABORT, 'esto'); END");
    for (const bool kutsujanTapahtuma : {false, true}) {
        SCOPED_TRACE(kutsujanTapahtuma);
        boxes.messages.clear();
        {
            const auto tietokanta = Database::open(kohde);
            // Optional so that the first round runs with no outer transaction and the second with
            // one open around the copy.
            std::optional<platform::db::Transaction> kutsujan;
            if (kutsujanTapahtuma) {
                kutsujan.emplace(tietokanta);
                tietokanta.execute("INSERT INTO KIERTOLOHKOT (sPeruslohkonTunnus) VALUES ('kutsuja')");
            }
            // In the second round the copy may undo its own rows only; rolling back everything
            // would take the caller's row with it.
            EXPECT_FALSE(KopioiTaseetKohdesuunnitelmaan(plan, kohde));
            if (kutsujan)
                kutsujan->commit();
        }
        EXPECT_TRUE(kohteenTaseet().isEmpty());
        // The failing save tells of itself first, then the copy that called it.
        ASSERT_EQ(boxes.messages.size(), 2) << boxes.texts().join('\n').toStdString();
        EXPECT_TRUE(boxes.messages[0].text.contains("'Tallenna tasetapahtuma'"));
        EXPECT_TRUE(boxes.messages[1].text.contains("'Kopioi taseet kohdesuunnitelmaan.'"));
    }
    auto kutsujanRivit = Database::open(kohde).prepare("SELECT count(*) AS n FROM KIERTOLOHKOT");
    kutsujanRivit.next();
    // Just the second round inserts a row here, so one row proves that the caller's commit held.
    EXPECT_EQ(kutsujanRivit.integer("n"), 1);
}

// The user's own analyses go over as new rows after those the target has.
TEST_F(TaseidenkopiointiTest, OwnAnalysesAreAppendedAsNewRows)
{
    qint32 avain = 0;
    ASSERT_TRUE(TallennaKasvinRavinnepitoisuus(kohde, avain, omaPitoisuus("Kohteen oma")));
    for (const char* kasvi : {"Ohra", "Poistettu", "Kaura"}) {
        avain = 0;
        ASSERT_TRUE(TallennaKasvinRavinnepitoisuus(plan, avain, omaPitoisuus(kasvi)));
    }
    // Removing the middle one leaves a gap in the source keys, as with the balance entries.
    db().execute("DELETE FROM tbTaseNimikkeet WHERE fd_txtKasvi = 'Poistettu'");

    ASSERT_TRUE(KopioiOmatAnalyysit(plan, kohde));
    QList<clsTaseSadonPitoisuusAlkio> lahteessa, kohteessa;
    ASSERT_TRUE(LueKasvienRavinnepitoisuudet(plan, true, lahteessa, false));
    ASSERT_TRUE(LueKasvienRavinnepitoisuudet(kohde, true, kohteessa, false));
    ASSERT_EQ(kohteessa.size(), 3);
    EXPECT_EQ(kohteessa[0].sKasvinNimi, "Kohteen oma");
    for (qsizetype i = 0; i < lahteessa.size(); ++i) {
        // The target's own analysis holds key 1 and index 0, so source row i is expected at index
        // i + 1 under key i + 2.
        lahteessa[i].lAvain = qint32(i + 2);
        EXPECT_EQ(kohteessa[i + 1], lahteessa[i]);
    }
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join('\n').toStdString();
}

} // namespace
