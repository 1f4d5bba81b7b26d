/*
 * Checks the registry of finished plans in the shared database: how a plan's display name is
 * formed, and how entries are added, read, corrected and removed. The fixture gives each test its
 * own copy of the database, writes odd rows straight into it and reads the table back without the
 * routines under test. Reading fills two members of the global state together, a list of names
 * with keys and a map from key to path, so the tests check both. Failures show in the return value
 * and in the recorded message boxes.
 */
#include "plandb/Suunnitelmalista.h"
#include "Levyvirhe.h"
#include "platform/db/Database.h"
#include "support/GlobalStateFixture.h"
#include "support/TestFolder.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

using namespace basTIEDOSTOT;
using platform::db::Database;

using testing_support::Levyvirhe;
const QString ListaEiLuotu = "Valmiiden suunnitelmien listaa ei pystytä luomaa";

// A program folder of its own with a copy of the delivered, empty registry.
class SuunnitelmalistaTest : public testing_support::GlobalStateFixture {
protected:
    // The copy is made anew for each test, since the tests add rows, set a trigger or delete the
    // file.
    SuunnitelmalistaTest() { folder.copyReferenceDatabases(); }

    QString yhteinen() const { return folder.path("yhta10.db"); }

    // A row as another program might have left it: Null where the value is invalid.
    qint32 lisaaRivi(const QVariant& tunnus, const QVariant& polku) const
    {
        const auto db = Database::open(yhteinen());
        auto lisays = db.prepare("INSERT INTO SUUNNITELMAT (SuunTunnus, SuunPolku) VALUES (?1, ?2)");
        lisays.bind(1, tunnus).bind(2, polku);
        lisays.execute();
        // SQLite keeps the last inserted id per connection, so it has to be asked from the
        // connection that did the insert.
        return qint32(db.lastInsertId());
    }

    // The stored rows in the table's order: name and path.
    QList<std::pair<QString, QString>> tallennetut() const
    {
        // Null is turned into a visible text, so that a stored Null and an empty text compare as
        // different.
        QList<std::pair<QString, QString>> rivit;
        auto kysely = Database::open(yhteinen()).prepare("SELECT * FROM SUUNNITELMAT ORDER BY rowid");
        while (kysely.next())
            rivit.append({kysely.textOr("SuunTunnus", "<Null>"), kysely.textOr("SuunPolku", "<Null>")});
        return rivit;
    }

    // The target list and map live in the global state, so a second call shows what a read does to
    // earlier contents.
    bool lue() { return LueSuunnitelmalista(yhteinen(), state().Suunnitelmalista, state().colSuunnitelmienPolut); }

    QStringList nimet() const
    {
        QStringList kaikki;
        for (const SuunnitelmalistanRivi& rivi : GLOBAL::state().Suunnitelmalista.rivit())
            kaikki << rivi.SuunTunnus;
        return kaikki;
    }

    testing_support::TestFolder folder;
};

// A given year, even a blank one, cuts the name to 21 characters; a year that is not blank then
// adds " -" and its last two digits. Without a year the name stays whole.
TEST(SuunnitelmanNayttonimi, NameAndYearRule)
{
    const QString kolmekymmenta = "Ylä-Mäkelän tila, Kurkijoki 30";
    ASSERT_EQ(kolmekymmenta.size(), 30);
    struct Case {
        QString nimi;
        std::optional<QString> vuosi;
        QString odotettu;
    };
    // In the first case the 30 characters are cut to "Ylä-Mäkelän tila, Kur" and 2011 gives "
    // -11", 25 characters in all. Spaces around the year are dropped, and a one-digit year is used
    // as it is.
    const Case cases[] = {
        {kolmekymmenta, "2011", "Ylä-Mäkelän tila, Kur -11"},
        {kolmekymmenta, std::nullopt, kolmekymmenta},
        {kolmekymmenta, "", "Ylä-Mäkelän tila, Kur"},
        {kolmekymmenta, "    ", "Ylä-Mäkelän tila, Kur"},
        {kolmekymmenta, " 2011  ", "Ylä-Mäkelän tila, Kur -11"},
        {"Koivula", "2026", "Koivula -26"},
        {"Koivula", "9", "Koivula -9"},
        {"Koivula", std::nullopt, "Koivula"},
        {"", "2026", " -26"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SuunnitelmanNayttonimi(c.nimi, c.vuosi), c.odotettu) << c.nimi.toStdString();
}

TEST_F(SuunnitelmalistaTest, AnEmptyRegistryReadsAsAnEmptyList)
{
    // A leftover path, to show that a read empties the map even when it finds no rows.
    state().colSuunnitelmienPolut.insert("9", "/vanha/lista.s10");
    int muutoksia = 0;
    QObject yhteys; // ends the connection with this test: the list outlives it
    QObject::connect(&state().Suunnitelmalista, &Suunnitelmalista::muuttui, &yhteys, [&] { ++muutoksia; });

    EXPECT_TRUE(lue());
    EXPECT_TRUE(state().Suunnitelmalista.isEmpty());
    EXPECT_TRUE(state().colSuunnitelmienPolut.isEmpty());
    // One read gives one signal, so a listener refreshes once.
    EXPECT_EQ(muutoksia, 1);
    EXPECT_TRUE(boxes.messages.isEmpty());
}

TEST_F(SuunnitelmalistaTest, AddedPlansReadBackByNameWithTheirKeysAndPaths)
{
    ASSERT_TRUE(
        LisaaSuunnitelmalistaan(yhteinen(), "Ylä-Mäkelän tila, Kurkijoki 30", "/tilat/Mäkelä/2026.s10", "2026"));
    ASSERT_TRUE(LisaaSuunnitelmalistaan(yhteinen(), "aapa", "/tilat/aapa.s10"));
    ASSERT_TRUE(LisaaSuunnitelmalistaan(yhteinen(), "Koivula", "/tilat/Koivula 1.s10"));
    ASSERT_TRUE(LisaaSuunnitelmalistaan(yhteinen(), "Koivula", "/tilat/Koivula 2.s10"));
    // A blank year adds no suffix, and this name is too short to be cut.
    ASSERT_TRUE(LisaaSuunnitelmalistaan(yhteinen(), "Ääreläinen", "/tilat/ääri.s10", " "));

    ASSERT_TRUE(lue());
    // Names compare letter case aside; plans of one name keep their registration order.
    EXPECT_EQ(nimet(), QStringList({"aapa", "Koivula", "Koivula", "Ylä-Mäkelän tila, Kur -26", "Ääreläinen"}));
    // A list line holds only a name and a key, so the path is found through the key as text. The
    // two plans named Koivula can be told apart in no other way.
    QStringList polut;
    for (const SuunnitelmalistanRivi& rivi : state().Suunnitelmalista.rivit())
        polut << state().colSuunnitelmienPolut.value(QString::number(rivi.keySuunnitelmat));
    EXPECT_EQ(polut, QStringList({"/tilat/aapa.s10", "/tilat/Koivula 1.s10", "/tilat/Koivula 2.s10",
                                  "/tilat/Mäkelä/2026.s10", "/tilat/ääri.s10"}));
    EXPECT_EQ(state().colSuunnitelmienPolut.size(), 5);
    // Keys follow registration, not the sorted order: aapa was added second and keeps key 2 though
    // it is listed first.
    EXPECT_EQ(state().Suunnitelmalista.rivit()[0].keySuunnitelmat, 2);
    EXPECT_TRUE(boxes.messages.isEmpty());
}

// A name may have 100 characters and a path 250. A longer name is cut without a word, but a longer
// path is refused, as a cut path would point to another file.
TEST_F(SuunnitelmalistaTest, NameAndPathAtAndBeyondTheirColumns)
{
    struct Case {
        int nimenPituus;
        int polunPituus;
        bool lisatty;
        int tallennetunNimenPituus;
    };
    const Case cases[] = {
        {100, 250, true, 100},
        {101, 249, true, 100},
        {99, 251, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.polunPituus);
        boxes.messages.clear();
        const QString nimi = QString(c.nimenPituus, u'n');
        // The slash counts towards the length, so the path has exactly polunPituus characters.
        const QString polku = '/' + QString(c.polunPituus - 1, u'P');
        // Rows pile up from case to case, so each result is compared with the table just before
        // it.
        const auto ennen = tallennetut();

        EXPECT_EQ(LisaaSuunnitelmalistaan(yhteinen(), nimi, polku), c.lisatty);
        const auto jalkeen = tallennetut();
        if (c.lisatty) {
            ASSERT_EQ(jalkeen.size(), ennen.size() + 1);
            EXPECT_EQ(jalkeen.last().first, nimi.left(c.tallennetunNimenPituus));
            EXPECT_EQ(jalkeen.last().second, polku);
            EXPECT_TRUE(boxes.messages.isEmpty());
        } else {
            EXPECT_EQ(jalkeen, ennen);
            // The refusal shows one box with the bare text and nothing after it.
            EXPECT_EQ(boxes.texts(), QStringList{Levyvirhe});
        }
    }
}

TEST_F(SuunnitelmalistaTest, ANullNameShowsAQuestionMark)
{
    const qint32 avain = lisaaRivi(QVariant(), "/tilat/nimeton.s10");
    ASSERT_TRUE(lue());
    ASSERT_EQ(state().Suunnitelmalista.rivit(), (QList<SuunnitelmalistanRivi>{{"?", avain}}));
    EXPECT_EQ(state().colSuunnitelmienPolut.value(QString::number(avain)), "/tilat/nimeton.s10");
}

TEST_F(SuunnitelmalistaTest, ANullPathFailsTheReadKeepingTheLinesBeforeIt)
{
    // The rows are met in the order A, B, C. A is already listed when B fails on its path, and C
    // is never reached.
    const qint32 a = lisaaRivi("A", "/tilat/a.s10");
    lisaaRivi("B", QVariant());
    lisaaRivi("C", "/tilat/c.s10");

    EXPECT_FALSE(lue());
    EXPECT_EQ(state().Suunnitelmalista.rivit(), (QList<SuunnitelmalistanRivi>{{"A", a}}));
    EXPECT_EQ(state().colSuunnitelmienPolut, (QMap<QString, QString>{{QString::number(a), "/tilat/a.s10"}}));
    // Two boxes come in a fixed order: first the error itself, then the warning that the list
    // could not be made.
    ASSERT_EQ(boxes.messages.size(), 2);
    EXPECT_TRUE(boxes.messages[0].text.startsWith(Levyvirhe + "\rVirhe nro.  94."));
    EXPECT_EQ(boxes.messages[1].text, ListaEiLuotu);
    EXPECT_EQ(boxes.messages[1].icon, common::Icon::Warning);
}

TEST_F(SuunnitelmalistaTest, AMissingSharedDatabaseIsToldAndLeavesTheListAsItWas)
{
    ASSERT_TRUE(LisaaSuunnitelmalistaan(yhteinen(), "Koivula", "/tilat/koivula.s10"));
    ASSERT_TRUE(lue());
    const auto ennen = state().Suunnitelmalista.rivit();
    ASSERT_TRUE(QFile::remove(yhteinen()));

    EXPECT_FALSE(lue());
    // Here the read fails before any row, so the old list and map stay. A failure at a row, as in
    // the test above, leaves the lines read up to it.
    EXPECT_EQ(state().Suunnitelmalista.rivit(), ennen);
    EXPECT_EQ(state().colSuunnitelmienPolut.size(), 1);
    EXPECT_FALSE(LisaaSuunnitelmalistaan(yhteinen(), "Uusi", "/tilat/uusi.s10"));
    EXPECT_FALSE(PoistaSuunnitelmalistasta(yhteinen(), "/tilat/koivula.s10"));
    // The failed read gives two boxes, the failed addition and the failed removal one each.
    ASSERT_EQ(boxes.messages.size(), 4);
    EXPECT_TRUE(boxes.messages[0].text.startsWith(Levyvirhe));
    EXPECT_EQ(boxes.messages[1].text, ListaEiLuotu);
    EXPECT_TRUE(boxes.messages[2].text.startsWith(Levyvirhe));
    EXPECT_TRUE(boxes.messages[3].text.startsWith(Levyvirhe));
}

TEST_F(SuunnitelmalistaTest, RemovingComparesTrimmedPathsKeepingTheirCase)
{
    // A row without a path must be passed over in the search, neither matching nor stopping it.
    lisaaRivi("Null", QVariant());
    lisaaRivi("Iso", "/tilat/Koti.s10");
    lisaaRivi("Pieni ensin", "  /tilat/koti.s10 ");
    lisaaRivi("Pieni toisena", "/tilat/koti.s10");

    // Another case is another file on this system.
    EXPECT_FALSE(PoistaSuunnitelmalistasta(yhteinen(), "/TILAT/KOTI.S10"));
    // Spaces are trimmed on both sides of the comparison, so the argument with trailing spaces
    // finds the padded row. Only the first match goes; "Pieni toisena" has the same path and stays
    // for the next call.
    EXPECT_TRUE(PoistaSuunnitelmalistasta(yhteinen(), "/tilat/koti.s10  "));
    EXPECT_EQ(tallennetut(),
              (QList<std::pair<QString, QString>>{
                  {"Null", "<Null>"}, {"Iso", "/tilat/Koti.s10"}, {"Pieni toisena", "/tilat/koti.s10"}}));
    EXPECT_TRUE(PoistaSuunnitelmalistasta(yhteinen(), " /tilat/koti.s10"));
    // With no match left the result is false, and no box is shown.
    EXPECT_FALSE(PoistaSuunnitelmalistasta(yhteinen(), "/tilat/koti.s10"));
    EXPECT_TRUE(PoistaSuunnitelmalistasta(yhteinen(), "/tilat/Koti.s10"));
    EXPECT_EQ(tallennetut(), (QList<std::pair<QString, QString>>{{"Null", "<Null>"}}));
    EXPECT_TRUE(boxes.messages.isEmpty());
}

// Correcting an entry is one change: the old row gives way only when the new one
// can be added.
TEST_F(SuunnitelmalistaTest, CorrectingReplacesTheRowOfTheOldPathOrNothing)
{
    lisaaRivi("Aho", "/tilat/aho.s10");
    lisaaRivi("Koivula", "/tilat/koivula.s10");

    // The old and the new path may be the same, in which case only the name changes.
    EXPECT_TRUE(KorjaaSuunnitelmalistassa(yhteinen(), "/tilat/aho.s10", "Aho 2026", "/tilat/aho.s10"));
    EXPECT_TRUE(KorjaaSuunnitelmalistassa(yhteinen(), " /tilat/koivula.s10", "Koivula", "/uudet/koivula.s10"));
    // An old path without a row only adds.
    EXPECT_TRUE(KorjaaSuunnitelmalistassa(yhteinen(), "/muualla/x.s10", "Uusi", "/tilat/uusi.s10"));
    const QList<std::pair<QString, QString>> oikeat{
        {"Aho 2026", "/tilat/aho.s10"}, {"Koivula", "/uudet/koivula.s10"}, {"Uusi", "/tilat/uusi.s10"}};
    EXPECT_EQ(tallennetut(), oikeat);
    EXPECT_TRUE(boxes.messages.isEmpty());

    // A path beyond its column, and an addition the database refuses, change nothing.
    EXPECT_FALSE(KorjaaSuunnitelmalistassa(yhteinen(), "/tilat/aho.s10", "Aho", "/" + QString(250, u'p')));
    // The trigger refuses any new row. The correction fails under it, so it does work by
    // inserting, and the unchanged table afterwards shows that the old row is not lost on the way.
    Database::open(yhteinen())
        .execute("CREATE TRIGGER estaLisays BEFORE INSERT ON SUUNNITELMAT "
                 "BEGIN SELECT RAISE(ABORT, 'lisäys estetty'); END");
    EXPECT_FALSE(KorjaaSuunnitelmalistassa(yhteinen(), "/tilat/aho.s10", "Aho", "/tilat/aho2.s10"));
    EXPECT_EQ(tallennetut(), oikeat);
    ASSERT_EQ(boxes.messages.size(), 2);
    // The path of 251 characters gives the bare text, while the refusal by the database may have
    // details after it.
    EXPECT_EQ(boxes.texts()[0], Levyvirhe);
    EXPECT_TRUE(boxes.texts()[1].startsWith(Levyvirhe)) << boxes.texts()[1].toStdString();
}

// A plan registered twice under two names: the line chosen in the list is the
// one corrected or removed, by its key, whichever row of the path comes first.
TEST_F(SuunnitelmalistaTest, ThePlanListedTwiceHasTheChosenLineCorrectedOrRemoved)
{
    // Trimmed, all three paths are the same, so a search by path alone would stop at this first
    // row.
    lisaaRivi("Aho", "/tilat/aho.s10");
    const qint32 vanha = lisaaRivi("Aho vanha nimi", " /tilat/aho.s10");
    const qint32 uusi = lisaaRivi("Aho uusi nimi", "/tilat/aho.s10");

    // The key picks the third row; the two before it keep their names.
    EXPECT_TRUE(KorjaaSuunnitelmalistassa(yhteinen(), "/tilat/aho.s10", "Aho 2026", "/tilat/aho.s10", uusi));
    EXPECT_EQ(tallennetut(),
              (QList<std::pair<QString, QString>>{
                  {"Aho", "/tilat/aho.s10"}, {"Aho vanha nimi", " /tilat/aho.s10"}, {"Aho 2026", "/tilat/aho.s10"}}));
    // The stored path has a leading space, yet it agrees with the argument once trimmed.
    EXPECT_TRUE(PoistaSuunnitelmalistasta(yhteinen(), "/tilat/aho.s10", vanha));
    EXPECT_EQ(tallennetut(),
              (QList<std::pair<QString, QString>>{{"Aho", "/tilat/aho.s10"}, {"Aho 2026", "/tilat/aho.s10"}}));
    // A key whose row is gone, or names another plan, removes nothing.
    EXPECT_FALSE(PoistaSuunnitelmalistasta(yhteinen(), "/tilat/aho.s10", vanha));
    const qint32 koivula = lisaaRivi("Koivula", "/tilat/koivula.s10");
    // The key exists, but its row has another path. Key and path must agree before a row is
    // removed.
    EXPECT_FALSE(PoistaSuunnitelmalistasta(yhteinen(), "/tilat/aho.s10", koivula));
    EXPECT_EQ(tallennetut().size(), 3);
    EXPECT_TRUE(boxes.messages.isEmpty());
}

} // namespace
