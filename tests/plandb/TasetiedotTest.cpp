/*
 * Checks how nutrient balance entries and crop nutrient contents are stored in a plan and read
 * back. A key of 0 asks for a new row and receives its key, while another key rewrites the row it
 * names. The tests compare whole records, then change the tables directly or set triggers to bring
 * about Nulls and failures. The recorded message boxes tell which failures are announced and which
 * only return false.
 */
#include "plandb/Tasetiedot.h"
#include "PlanFixture.h"
#include "Tasevienti.h"
#include "plandb/TableDescriptor.h"
#include "plandb/Tables.h"

#include <gtest/gtest.h>

namespace {

using namespace basTaselaskenta;
using testing_support::omaPitoisuus;
using testing_support::tasevienti;

class TasetiedotTest : public testing_support::PlanFixture {
protected:
    qint32 tallenna(const clsTaseTulosalkio& t)
    {
        // Starts from 0 to ask for a new row; the call puts the new key here.
        qint32 avain = 0;
        EXPECT_TRUE(TallennaTasetapahtuma(plan, avain, t));
        return avain;
    }

    static QList<qint16> vuodet(const QList<clsTaseTulosalkio>& tapahtumat)
    {
        QList<qint16> v;
        for (const auto& t : tapahtumat)
            v << t.iVuosi;
        return v;
    }
};

TEST_F(TasetiedotTest, EntryGoesInUnderANewKeyAndIsRewrittenInPlace)
{
    const qint32 avain = tallenna(tasevienti(2025, "123456789012"));
    ASSERT_GT(avain, 0);

    // The record read back differs from the one stored in two ways: it carries its key, and its id
    // of 12 characters is cut to 10.
    clsTaseTulosalkio luettu;
    ASSERT_TRUE(LueTasetapahtuma(db(), avain, luettu));
    clsTaseTulosalkio odotettu = tasevienti(2025, "1234567890"); // the growing-parcel id is cut to its column
    odotettu.lAvain = avain;
    EXPECT_EQ(luettu, odotettu);

    odotettu.dLohkoSatoKg = 4100;
    odotettu.sLohkoKorjuutapa = QString(60, u'ä');
    // The key is passed by reference and may be written, so a copy is used to show that a rewrite
    // leaves it alone.
    qint32 sama = avain;
    ASSERT_TRUE(TallennaTasetapahtuma(plan, sama, odotettu));
    EXPECT_EQ(sama, avain);
    ASSERT_TRUE(LueTasetapahtuma(db(), avain, luettu));
    EXPECT_EQ(luettu.dLohkoSatoKg, 4100);
    EXPECT_EQ(luettu.sLohkoKorjuutapa, QString(50, u'ä'));
    // Still one row: the second store changed the entry and added none.
    EXPECT_EQ(count("SELECT count(*) AS n FROM tbTaseet"), 1);

    // A key that is not there writes nothing and says nothing.
    qint32 puuttuva = avain + 10;
    EXPECT_FALSE(TallennaTasetapahtuma(plan, puuttuva, odotettu));
    EXPECT_EQ(count("SELECT count(*) AS n FROM tbTaseet"), 1);
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join('\n').toStdString();
}

// No entry routine writes the print mark: a new row takes the table's default,
// also in a plan whose table was made without one.
TEST_F(TasetiedotTest, ANewEntryTakesTheTablesDefaultPrintMark)
{
    const auto merkitty = [&] { return count("SELECT count(*) AS n FROM tbTaseet WHERE fd_bTulosta = 0"); };
    tallenna(tasevienti(2025, "1"));
    EXPECT_EQ(merkitty(), 1);

    // A changed copy of the descriptor; the default is taken from every column, the print mark
    // among them.
    plandb::TableDescriptor ilmanOletusta = plandb::tables::tbTaseet();
    for (plandb::ColumnDescriptor& sarake : ilmanOletusta.columns)
        sarake.defaultValue = QVariant();
    db().execute("DROP TABLE tbTaseet");
    plandb::createTable(db(), ilmanOletusta);
    tallenna(tasevienti(2025, "2"));
    // The table was made anew, so the count starts over and 1 means that the second entry has its
    // mark.
    EXPECT_EQ(merkitty(), 1);
    // Null is not equal to 0 in SQL, so the count above would miss such a row without showing why.
    EXPECT_EQ(count("SELECT count(*) AS n FROM tbTaseet WHERE fd_bTulosta IS NULL"), 0);
}

TEST_F(TasetiedotTest, MissingEntryIsTold)
{
    // Filled beforehand, to show that a read which finds nothing leaves the record untouched.
    clsTaseTulosalkio luettu = tasevienti(2020, "A");
    EXPECT_FALSE(LueTasetapahtuma(db(), 7, luettu));
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_EQ(boxes.messages[0].text, "Tasetietoa ei löydy.");
    EXPECT_EQ(boxes.messages[0].icon, common::Icon::Stop);
    EXPECT_EQ(luettu, tasevienti(2020, "A"));
}

TEST_F(TasetiedotTest, EntriesOfAYearOrOfAllYearsInTheOrderStored)
{
    // Stored out of year order on purpose: the result 2010, 2009, 2010 shows that the entries are
    // not sorted by year.
    for (const qint16 vuosi : {2010, 2009, 2010, 2011})
        tallenna(tasevienti(vuosi, QString::number(vuosi)));
    // A row that cannot be read is told and left out; the others are read.
    db().execute("UPDATE tbTaseet SET fd_dLohkoAlaHa = NULL WHERE fd_iVuosi = 2011");

    struct Case {
        qint16 vuosi;
        QList<qint16> odotetut;
        int viesteja;
    };
    // Year 0 reads all years. The spoilt row of 2011 gives its message under 0 and 2011 but not
    // under 2010, so only rows of the wanted year are examined.
    const Case cases[] = {{0, {2010, 2009, 2010}, 1}, {2010, {2010, 2010}, 0}, {2012, {}, 0}, {2011, {}, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vuosi);
        boxes.messages.clear();
        // The old entry must be gone afterwards, also for 2012, where nothing is found.
        QList<clsTaseTulosalkio> tapahtumat{tasevienti(1999, "vanha")};
        // True even when a row was left out, so only the message tells that the list is
        // incomplete.
        ASSERT_TRUE(LueTasetiedot(plan, c.vuosi, tapahtumat));
        EXPECT_EQ(vuodet(tapahtumat), c.odotetut);
        ASSERT_EQ(boxes.messages.size(), c.viesteja);
        if (c.viesteja) {
            EXPECT_TRUE(boxes.messages[0].text.contains("'Lohkon tasetietojen lukeminen.'"))
                << boxes.texts()[0].toStdString();
        }
    }

    db().execute("DROP TABLE tbTaseet");
    QList<clsTaseTulosalkio> tapahtumat;
    // A missing table fails the whole read, unlike one bad row, and its message names another
    // action.
    EXPECT_FALSE(LueTasetiedot(plan, 0, tapahtumat));
    EXPECT_TRUE(boxes.texts().last().contains("'Tasetietojen lukeminen'"));
}

// A store that fails once the values go in leaves no empty row behind: the new
// row and its values are one statement.
TEST_F(TasetiedotTest, NewRowFailingPartWayLeavesNothing)
{
    // Both ways of writing are blocked. A store that first added an empty row and then updated it
    // would get past this trigger, as the year is not yet 1999, and stop at the next one with the
    // empty row left behind.
    db().execute("CREATE TRIGGER esto1 BEFORE INSERT ON tbTaseet WHEN NEW.fd_iVuosi = 1999 "
                 "BEGIN SELECT RAISE(ABORT, 'esto'); END");
    db().execute("CREATE TRIGGER esto2 BEFORE UPDATE ON tbTaseet WHEN NEW.fd_iVuosi = 1999 "
                 "BEGIN SELECT RAISE(ABORT, 'esto'); END");
    db().execute("CREATE TRIGGER esto3 BEFORE INSERT ON tbTaseNimikkeet WHEN NEW.fd_txtKasvi = 'Esto' "
                 "BEGIN SELECT RAISE(ABORT, 'esto'); END");
    db().execute("CREATE TRIGGER esto4 BEFORE UPDATE ON tbTaseNimikkeet WHEN NEW.fd_txtKasvi = 'Esto' "
                 "BEGIN SELECT RAISE(ABORT, 'esto'); END");

    qint32 avain = 0;
    EXPECT_FALSE(TallennaTasetapahtuma(plan, avain, tasevienti(1999, "A")));
    // The key stays 0, so the same call can be repeated as a new entry; the content store below
    // relies on it as well.
    EXPECT_EQ(avain, 0);
    EXPECT_EQ(count("SELECT count(*) AS n FROM tbTaseet"), 0);
    EXPECT_FALSE(TallennaKasvinRavinnepitoisuus(plan, avain, omaPitoisuus("Esto")));
    EXPECT_EQ(avain, 0);
    EXPECT_EQ(count("SELECT count(*) AS n FROM tbTaseNimikkeet"), 0);

    ASSERT_EQ(boxes.messages.size(), 2);
    EXPECT_TRUE(boxes.messages[0].text.contains("'Tallenna tasetapahtuma'"));
    EXPECT_TRUE(boxes.messages[1].text.contains("'Tallenna kasvin ravinnepitoisuus '"));
}

TEST_F(TasetiedotTest, ContentRowsRoundTripWithTheUserRowsRaised)
{
    qint32 eka = 0, toka = 0;
    ASSERT_TRUE(TallennaKasvinRavinnepitoisuus(plan, eka, omaPitoisuus(QString(70, u'ö'))));
    ASSERT_TRUE(TallennaKasvinRavinnepitoisuus(plan, toka, omaPitoisuus("Kaura")));
    ASSERT_GT(eka, 0);
    EXPECT_EQ(toka, eka + 1);
    // Makes two text columns Null, which the read has to turn into empty texts.
    db().prepare("UPDATE tbTaseNimikkeet SET fd_txtMuistiinpano = NULL, fd_txtVara = NULL WHERE fd_lAvain = ?1")
        .bind(1, toka)
        .execute();

    QList<clsTaseSadonPitoisuusAlkio> rivit{omaPitoisuus("aiempi")};
    // The second argument says whether the list is emptied first. The last one marks the rows as
    // the user's and raises their keys by 1000000, so that key 1 is read as 1000001.
    ASSERT_TRUE(LueKasvienRavinnepitoisuudet(plan, false, rivit, true));
    ASSERT_EQ(rivit.size(), 3);
    // The earlier row stays first and unchanged; the rows read are added after it.
    EXPECT_EQ(rivit[0], omaPitoisuus("aiempi"));
    clsTaseSadonPitoisuusAlkio odotettu = omaPitoisuus(QString(50, u'ö'));
    odotettu.bKayttajanRivi = true;
    odotettu.lAvain = eka + 1000000;
    EXPECT_EQ(rivit[1], odotettu);
    EXPECT_EQ(rivit[2].lAvain, toka + 1000000);
    EXPECT_EQ(rivit[2].sMuistiinpano, "");
    EXPECT_EQ(rivit[2].sVara, "");

    // The program's rows keep their keys; the list is emptied first when asked.
    ASSERT_TRUE(LueKasvienRavinnepitoisuudet(plan, true, rivit, false));
    ASSERT_EQ(rivit.size(), 2);
    EXPECT_EQ(rivit[0].lAvain, eka);
    EXPECT_FALSE(rivit[0].bKayttajanRivi);

    // A rewrite keeps the key; a key that is not there gives false without a word.
    ASSERT_TRUE(TallennaKasvinRavinnepitoisuus(plan, toka, omaPitoisuus("Ruis")));
    qint32 puuttuva = toka + 5;
    EXPECT_FALSE(TallennaKasvinRavinnepitoisuus(plan, puuttuva, omaPitoisuus("Vehnä")));
    ASSERT_TRUE(LueKasvienRavinnepitoisuudet(plan, true, rivit, false));
    ASSERT_EQ(rivit.size(), 2);
    EXPECT_EQ(rivit[1].sKasvinNimi, "Ruis");
    // A rewrite replaces the other values too: the note that was set to Null has its text again.
    EXPECT_EQ(rivit[1].sMuistiinpano, "oma analyysi");
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join('\n').toStdString();

    // A Null number, unlike a Null text, fails the whole read, with one message although both rows
    // have it.
    db().execute("UPDATE tbTaseNimikkeet SET fd_dNPros = NULL");
    EXPECT_FALSE(LueKasvienRavinnepitoisuudet(plan, true, rivit, true));
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_TRUE(boxes.messages[0].text.contains("'Lue kasvien ravinnepitoisuudet '"));
}

// The program's own contents as they ship, their spare texts left empty.
TEST_F(TasetiedotTest, ProgramContentsReadAsTheyShip)
{
    QList<clsTaseSadonPitoisuusAlkio> rivit;
    ASSERT_TRUE(LueKasvienRavinnepitoisuudet(testing_support::programFolder() + "tase_win.mdb", true, rivit, false));
    ASSERT_EQ(rivit.size(), 20);
    EXPECT_EQ(rivit[0].lAvain, 1);
    EXPECT_EQ(rivit[0].sKasviryhma, "Viljat");
    EXPECT_EQ(rivit[0].sKasvinNimi, "Ohra");
    // Compared exactly, so the value must not have passed through single precision on its way.
    EXPECT_EQ(rivit[0].dNPros, 1.86);
    EXPECT_EQ(rivit[0].sVara, "");
    EXPECT_FALSE(rivit[0].bKayttajanRivi);
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join('\n').toStdString();
}

} // namespace
