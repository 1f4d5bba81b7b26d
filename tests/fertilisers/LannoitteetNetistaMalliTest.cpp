/*
 * Tests the download of the fertiliser catalogue against a local HTTP server whose replies the
 * tests set. Hae starts the download and returns before it is over; once kaynnissa turns false,
 * tulos holds the path of the accepted file or is empty, and a refusal is found in boxes. The
 * catalogue is fetched and checked first, and only an accepted one replaces the previous file and
 * has its description fetched. Most refused catalogues are changed copies of the delivered one, so
 * what is wrong with each is known. The last test covers how the server's address is read from the
 * settings.
 */
#include "fertilisers/LannoitteetNetistaMalli.h"

#include "fertilisers/LannoitekorttiMalli.h"
#include "fertilisers/Lannoitepalvelin.h"
#include "plandb/Lannoitteet.h"
#include "plandb/Tables.h"
#include "platform/db/Database.h"
#include "state/GLOBAL.h"
#include "support/GlobalStateFixture.h"
#include "support/HttpTestServer.h"
#include "support/TestFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

using NettiMalli = LannoitteetNetistaMalli;
using Response = testing_support::HttpTestServer::Response;
using platform::db::Database;

// The name is in small letters on the server, while the downloaded file is suunA100.mdb with a
// capital A. The two have to be kept apart where file names are case-sensitive.
const QString Tietokanta = "/lannoiteDB/suuna100.mdb";
const QString Selite = "/lannoiteDB/selite_lannoitteet.txt";

// Each test gets its own folder, server and model, and the bytes of the delivered catalogue to
// serve or to change. The members are built in the order they are declared: the catalogue is read
// from the folder, and the model needs the folder's path and the server's address, so malli has to
// stay last.
class LannoitteetNetistaMalliTest : public testing_support::GlobalStateFixture {
protected:
    LannoitteetNetistaMalliTest()
        : luettelo(lue(kansio.copyTemplate("luettelo.mdb"))), malli(palvelin.address() + "lannoiteDB/", temp())
    {
        QDir().mkpath(temp());
    }

    // Gives the bytes of a file as they are on disk. The open is checked with EXPECT because
    // ASSERT cannot be used in a function that returns a value; after a failed open the result is
    // empty.
    static QByteArray lue(const QString& polku)
    {
        Database::closeIdle(polku);
        QFile f(polku);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }

    // Ends in a slash, because the tests join file names to it directly.
    QString temp() const { return kansio.path("temp") + "/"; }
    QStringList tempinTiedostot() const { return QDir(temp()).entryList(QDir::Files); }

    // Runs "Hae" to its end.
    void hae()
    {
        malli.Hae();
        // qWaitFor handles events while it waits, and the download cannot proceed without them. A
        // timeout after a minute fails the test but returns only from this method, so the caller's
        // checks still run.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !malli.kaynnissa(); }, 60000));
    }

    // A database of the given schema as the server would send it.
    QByteArray tietokanta(const QString& sql) const
    {
        const QString polku = kansio.path("muu.db");
        // The same path is used for each call, and the table of an earlier call must not be there
        // when the new one is created.
        QFile::remove(polku);
        {
            // The inner scope ends the connection before the file is read, so that the bytes are
            // those of a finished database.
            const auto db = Database::create(polku);
            db.execute(sql);
        }
        return lue(polku);
    }

    // The delivered catalogue with a change made to it, as the server would send it.
    QByteArray muutettu(const std::function<void(const Database&)>& muutos) const
    {
        const QString polku = kansio.path("muutettu.mdb");
        QFile::remove(polku);
        // Starts from the untouched bytes each time, so the changes of two calls never add up in
        // one file.
        kansio.write("muutettu.mdb", luettelo);
        {
            const auto db = Database::open(polku);
            muutos(db);
        }
        return lue(polku);
    }
    QByteArray muutettu(const QString& sql) const
    {
        return muutettu([&](const Database& db) { db.execute(sql); });
    }

    // The delivered catalogue grown to this many fertilisers with copies of its first one.
    QByteArray lannoitteita(int lukumaara) const
    {
        // Copies fertiliser 1 through a temporary table of one row: its key is set to the next
        // number and the row is inserted, which carries all columns along without naming them. One
        // transaction holds all the inserts, since committing thousands of rows one by one would
        // be slow.
        return muutettu([&](const Database& db) {
            db.execute("BEGIN; CREATE TEMP TABLE malli AS SELECT * FROM LANNOITTEET WHERE keyLannoitteet = 1");
            auto avain = db.prepare("UPDATE malli SET keyLannoitteet = ?1");
            auto lisays = db.prepare("INSERT INTO LANNOITTEET SELECT * FROM malli");
            auto maara = db.prepare("SELECT count(*) AS n FROM LANNOITTEET");
            maara.next();
            // The rows include element 0, so with keys from 0 on their count is also the next free
            // key. The loop runs to lukumaara itself, and a call with 9999 gives 10,000 rows. A
            // catalogue that already has more fertilisers is not shortened.
            for (qint64 i = maara.integer("n"); i <= lukumaara; ++i) {
                avain.reset();
                avain.bind(1, i).execute();
                lisays.reset();
                lisays.execute();
            }
            db.execute("COMMIT");
        });
    }

    testing_support::TestFolder kansio;
    testing_support::HttpTestServer palvelin;
    QByteArray luettelo;
    NettiMalli malli;
};

TEST_F(LannoitteetNetistaMalliTest, AGoodCatalogueReplacesThePreviousDownloadAndBringsItsDescription)
{
    QFile::remove(temp() + "suunA100.mdb");
    // The old contents are plain text, so they cannot be mistaken for the new catalogue.
    kansio.write("temp/suunA100.mdb", "edellinen");
    palvelin.respond(Tietokanta, {.body = luettelo});
    palvelin.respond(Selite, {.body = "Kevään 2025 hinnat"});
    QSignalSpy valmis(&malli, &NettiMalli::valmis);

    hae();

    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join("\n").toStdString();
    EXPECT_EQ(malli.tulos(), temp() + "suunA100.mdb");
    EXPECT_EQ(malli.seliteteksti(), "Kevään 2025 hinnat");
    EXPECT_EQ(valmis.count(), 1);
    EXPECT_EQ(lue(malli.tulos()), luettelo);
    // The accepted file is the only one left, so nothing the download used on its way may remain
    // in the folder.
    EXPECT_EQ(tempinTiedostot(), QStringList{"suunA100.mdb"});
}

// The description is secondary: when it is absent or cut short its text is empty, but the
// catalogue is still taken and no message comes. In Latin-1 the ä of "Kevät" is one byte that is
// not valid UTF-8 before a t, which is how the two encodings can be told apart.
TEST_F(LannoitteetNetistaMalliTest, TheDescriptionIsUtf8OrLatin1AndMayBeMissing)
{
    struct Tapaus {
        const char* nimi;
        Response vastaus;
        QString odotettu;
    };
    const QList<Tapaus> tapaukset{
        {"utf-8", {.body = QString("Kevät").toUtf8()}, "Kevät"},
        {"latin-1", {.body = QString("Kevät").toLatin1()}, "Kevät"},
        // Its one letter past ASCII is the last byte, which would begin a UTF-8 sequence.
        {"latin-1 ending in a letter", {.body = QString("Hinnat 2025, kesä").toLatin1()}, "Hinnat 2025, kesä"},
        {"utf-8 with a byte-order mark", {.body = "\xEF\xBB\xBF" + QString("Kevät").toUtf8()}, "Kevät"},
        {"empty", {.body = ""}, ""},
        {"missing", {.status = 404, .body = "ei ole"}, ""},
        {"cut short", {.body = "Kevät", .length = 50}, ""},
    };
    palvelin.respond(Tietokanta, {.body = luettelo});
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        palvelin.respond(Selite, t.vastaus);
        hae();
        EXPECT_EQ(malli.tulos(), temp() + "suunA100.mdb");
        EXPECT_EQ(malli.seliteteksti(), t.odotettu);
    }
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join("\n").toStdString();
}

// The message depends on how far the download got: no usable reply, fewer bytes than promised, or
// a whole file that is not a catalogue. A reply without a length header counts as no connection
// even though its body is complete.
TEST_F(LannoitteetNetistaMalliTest, AFailedDownloadIsToldAndChangesNothing)
{
    struct Tapaus {
        const char* nimi;
        Response vastaus;
        QString viesti;
    };
    const QList<Tapaus> tapaukset{
        {"not on the server", {.status = 404, .body = "ei ole"}, NettiMalli::EiYhteytta},
        {"no length header", {.body = luettelo, .lengthHeader = false}, NettiMalli::EiYhteytta},
        {"cut short", {.body = luettelo, .sent = luettelo.size() - 100}, NettiMalli::Vajaa},
        // A file that came whole but is no catalogue is told as such, with what is wrong with it.
        {"not a database", {.body = QByteArray(4096, 'x')}, NettiMalli::EiLuettelo("tiedosto ei ole tietokanta")},
        {"no LANNOITTEET",
         {.body = tietokanta("CREATE TABLE LOHKOT (a INTEGER)")},
         NettiMalli::EiLuettelo("siinä ei ole lannoitetaulukkoa LANNOITTEET")},
        {"other columns",
         {.body = tietokanta("CREATE TABLE LANNOITTEET (nimi TEXT, hinta REAL)")},
         NettiMalli::EiLuettelo("taulukosta LANNOITTEET puuttuu sarake \"keyLannoitteet\"")},
        {"a column more",
         {.body = muutettu("ALTER TABLE LANNOITTEET ADD COLUMN alennus REAL")},
         NettiMalli::EiLuettelo("taulukossa LANNOITTEET on ylimääräinen sarake \"alennus\"")},
    };
    QFile::remove(temp() + "suunA100.mdb");
    kansio.write("temp/suunA100.mdb", "edellinen");
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        boxes.messages.clear();
        palvelin.respond(Tietokanta, t.vastaus);
        hae();
        EXPECT_EQ(boxes.texts(), QStringList{t.viesti});
        EXPECT_TRUE(malli.tulos().isEmpty());
        EXPECT_EQ(kansio.read("temp/suunA100.mdb"), "edellinen");
        EXPECT_EQ(tempinTiedostot(), QStringList{"suunA100.mdb"});
    }
    // The description is not even asked for in these cases, as that request comes only after an
    // accepted catalogue.
    EXPECT_EQ(palvelin.requests(Selite), 0);
}

// A file of the catalogue's layout is read whole before it replaces anything:
// what the card could not read, or could not keep, is refused naming what is
// wrong with it and deleted, and the previous download stays as it was.
TEST_F(LannoitteetNetistaMalliTest, ACatalogueThatDoesNotReadWholeIsRefusedAndThePreviousOneKept)
{
    struct Tapaus {
        QString nimi;
        QByteArray tiedosto;
        QString vika;
    };
    const auto rivi = [](int numero, const QString& vika) {
        return QString("lannoiteluettelon rivi %1 on virheellinen: %2").arg(numero).arg(vika);
    };
    // The row of fertiliser 3 in the delivered catalogue's order, and its last number.
    const int kolmas = 4;
    LannoiteTaulukkoTyyppi toimitettu;
    ASSERT_TRUE(basTIEDOSTOT::LueLannoitteet(kansio.path("luettelo.mdb"), toimitettu));
    // The list read has element 0 in it, so its size less one is the highest key.
    const qsizetype viimeinen = toimitettu.size() - 1;
    const auto liikaa = [](int lannoitteita) {
        return QString("siinä on %1 lannoitetta, mutta lannoitekortille mahtuu enintään %2")
            .arg(lannoitteita)
            .arg(LannoitekorttiMalli::Enimmaismaara);
    };
    // The columns come from the program's own table description, so a column added there takes
    // part in these cases without a change here.
    const auto& sarakkeet = plandb::tables::LANNOITTEET().columns;
    QStringList kaikkiNulliksi;
    for (const auto& sarake : sarakkeet)
        kaikkiNulliksi << '"' + sarake.name + "\" = NULL";
    // The delivered table itself accepts these values, wrong types, Nulls and repeated keys
    // included, so it is the reading that has to catch them. When several fields are wrong, as
    // with Null everywhere, the message names the first row and its key. The name one letter too
    // wide comes from zeroblob(51): its hex text is 51 pairs of zeros, each replaced by one x,
    // against a width of 50.
    QList<Tapaus> tapaukset{
        {"Null in every field", muutettu("UPDATE LANNOITTEET SET " + kaikkiNulliksi.join(", ")),
         rivi(1, "sarakkeessa \"keyLannoitteet\" ei ole arvoa")},
        {"1e308 in a single-precision column",
         muutettu("UPDATE LANNOITTEET SET hinta = 1e308 WHERE keyLannoitteet = 3"),
         "ylivuoto: sarakkeen 'hinta' arvo ei mahdu kenttäänsä"},
        {"an infinite content", muutettu("UPDATE LANNOITTEET SET n = -9e999 WHERE keyLannoitteet = 3"),
         "ylivuoto: sarakkeen 'n' arvo ei mahdu kenttäänsä"},
        {"2^62 in a whole-number column", muutettu("UPDATE LANNOITTEET SET kaytto = 4611686018427387904"),
         "ylivuoto: sarakkeen 'kaytto' arvo ei mahdu kenttäänsä"},
        {"2^62 as a key",
         muutettu("UPDATE LANNOITTEET SET keyLannoitteet = 4611686018427387904 WHERE keyLannoitteet = 2"),
         QString("lannoitteiden numerot eivät ole peräkkäin 0–%1: numero 4611686018427387904 on niiden ulkopuolella")
             .arg(viimeinen)},
        {"no rows", muutettu("DELETE FROM LANNOITTEET"), "siinä ei ole yhtään lannoitetta"},
        {"element 0 alone", muutettu("DELETE FROM LANNOITTEET WHERE keyLannoitteet <> 0"),
         "siinä ei ole yhtään lannoitetta"},
        {"10,000 rows", lannoitteita(9999), liikaa(9999)},
        {"one fertiliser too many", lannoitteita(LannoitekorttiMalli::Enimmaismaara + 1),
         liikaa(LannoitekorttiMalli::Enimmaismaara + 1)},
        {"text in a number column", muutettu("UPDATE LANNOITTEET SET n = 'paljon' WHERE keyLannoitteet = 3"),
         rivi(kolmas, "sarakkeessa \"n\" pitää olla luku, mutta siinä on teksti \"paljon\"")},
        {"text in a whole-number column", muutettu("UPDATE LANNOITTEET SET kaytto = 'kaksi' WHERE keyLannoitteet = 3"),
         rivi(kolmas, "sarakkeessa \"kaytto\" pitää olla kokonaisluku, mutta siinä on teksti \"kaksi\"")},
        {"text in a yes/no column",
         muutettu("UPDATE LANNOITTEET SET bLuomuLannoite = 'kyllä' WHERE keyLannoitteet = 3"),
         rivi(kolmas, "sarakkeessa \"bLuomuLannoite\" pitää olla kokonaisluku, mutta siinä on teksti \"kyllä\"")},
        {"text as a key", muutettu("UPDATE LANNOITTEET SET keyLannoitteet = 'kaksi' WHERE keyLannoitteet = 2"),
         rivi(3, "sarakkeessa \"keyLannoitteet\" pitää olla kokonaisluku, mutta siinä on teksti \"kaksi\"")},
        {"a fraction in a whole-number column",
         muutettu("UPDATE LANNOITTEET SET kaytto = 1.5 WHERE keyLannoitteet = 3"),
         rivi(kolmas, "sarakkeessa \"kaytto\" pitää olla kokonaisluku, mutta siinä on desimaaliluku 1,5")},
        {"bytes in a text column", muutettu("UPDATE LANNOITTEET SET nimi = x'00ff' WHERE keyLannoitteet = 3"),
         rivi(kolmas, "sarakkeessa \"nimi\" pitää olla teksti, mutta siinä on binaaritietoa")},
        {"a name wider than its column",
         muutettu("UPDATE LANNOITTEET SET nimi = replace(hex(zeroblob(51)), '00', 'x') WHERE keyLannoitteet = 3"),
         rivi(kolmas, "sarakkeessa \"nimi\" on yli 50 merkin teksti")},
        {"a key twice", muutettu("UPDATE LANNOITTEET SET keyLannoitteet = 1 WHERE keyLannoitteet = 2"),
         rivi(3, "lannoitteen numero 1 on jo rivillä 2")},
    };
    // Each column that allows no Null, on its own.
    for (const auto& sarake : sarakkeet) {
        // Columns that allow Null are left out here; the test of the accepted edges sets such
        // columns to Null and expects the file to be taken.
        if (!sarake.nullable) {
            tapaukset << Tapaus{
                "Null in " + sarake.name,
                muutettu("UPDATE LANNOITTEET SET \"" + sarake.name + "\" = NULL WHERE keyLannoitteet = 3"),
                rivi(kolmas, "sarakkeessa \"" + sarake.name + "\" ei ole arvoa")};
        }
    }

    // A good download first, so that there is a previous catalogue which each refusal below has to
    // leave as it is.
    palvelin.respond(Tietokanta, {.body = luettelo});
    hae();
    ASSERT_EQ(malli.tulos(), malli.kohde());
    ASSERT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join("\n").toStdString();
    // The server's count runs on from the good download, so it is the growth after this point that
    // has to be zero.
    const int seliteHaettu = palvelin.requests(Selite);

    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi.toStdString());
        boxes.messages.clear();
        palvelin.respond(Tietokanta, {.body = t.tiedosto});
        hae();
        EXPECT_EQ(boxes.texts(), QStringList{NettiMalli::EiLuettelo(t.vika)});
        EXPECT_TRUE(malli.tulos().isEmpty());
        EXPECT_EQ(lue(malli.kohde()), luettelo);
        EXPECT_EQ(tempinTiedostot(), QStringList{"suunA100.mdb"});
    }
    EXPECT_EQ(palvelin.requests(Selite), seliteHaettu);
}

// The edges of what is taken: the card reads each accepted file as it came.
TEST_F(LannoitteetNetistaMalliTest, ACatalogueAtTheEdgesOfItsRangeIsTaken)
{
    struct Tapaus {
        const char* nimi;
        QByteArray tiedosto;
        qsizetype lannoitteita;
    };
    LannoiteTaulukkoTyyppi toimitettu;
    ASSERT_TRUE(basTIEDOSTOT::LueLannoitteet(kansio.path("luettelo.mdb"), toimitettu));
    const qsizetype toimitetut = toimitettu.size() - 1;
    // Each case stands just inside a bound whose other side is refused above: the card's full
    // number of fertilisers, a name of 50 letters, and 3.4e38, just under the largest
    // single-precision number. Deleting the keys above 1 leaves element 0 and one fertiliser, the
    // fewest that are taken.
    const QList<Tapaus> tapaukset{
        {"as many fertilisers as the card keeps", lannoitteita(LannoitekorttiMalli::Enimmaismaara),
         LannoitekorttiMalli::Enimmaismaara},
        {"one fertiliser", muutettu("DELETE FROM LANNOITTEET WHERE keyLannoitteet > 1"), 1},
        {"a name as wide as its column",
         muutettu("UPDATE LANNOITTEET SET nimi = replace(hex(zeroblob(50)), '00', 'x') WHERE keyLannoitteet = 3"),
         toimitetut},
        {"Null where a column allows it",
         muutettu("UPDATE LANNOITTEET SET NPK = NULL, txtMyyja = NULL, txtLannoitetietojenPvm = NULL, S = NULL, "
                  "Se = NULL, Ca = NULL, Cd = NULL"),
         toimitetut},
        {"the largest single-precision number", muutettu("UPDATE LANNOITTEET SET hinta = 3.4e38"), toimitetut},
    };
    palvelin.respond(Selite, {.body = "selite"});
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        palvelin.respond(Tietokanta, {.body = t.tiedosto});
        hae();
        EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join("\n").toStdString();
        ASSERT_EQ(malli.tulos(), malli.kohde());
        // The file is kept byte for byte as the server sent it, and the card's own reader then
        // finds the expected number of fertilisers besides element 0.
        EXPECT_EQ(lue(malli.tulos()), t.tiedosto);
        LannoiteTaulukkoTyyppi luettu;
        ASSERT_TRUE(basTIEDOSTOT::LueLannoitteet(malli.tulos(), luettu));
        EXPECT_EQ(luettu.size(), t.lannoitteita + 1);
    }
}

TEST_F(LannoitteetNetistaMalliTest, WithoutAServerSetTheUserIsToldWhereToSetIt)
{
    quint16 suljettu = 0;
    {
        // Listening on port 0 makes the system pick a free port. When the server goes out of scope
        // the port is closed again, which gives an address where a connection is refused.
        QTcpServer hetki;
        ASSERT_TRUE(hetki.listen(QHostAddress::LocalHost, 0));
        suljettu = hetki.serverPort();
    }
    // Without an address set the user is told where to set one; a server that
    // does not answer is told as such.
    GLOBAL::state().Asetukset.Asetuskansio = "/home/viljelija/.config/Aravo/";
    const std::pair<QString, QString> tapaukset[] = {
        {QString(), "Lannoiteluettelon palvelimen osoitetta ei ole asetettu. Kirjoita osoite (esimerkiksi "
                    "http://palvelin.fi/aravo/) tiedoston /home/viljelija/.config/Aravo/lannoitepalvelin.txt "
                    "ensimmäiselle riville ja yritä uudelleen."},
        {QString("http://127.0.0.1:%1/lannoiteDB/").arg(suljettu), NettiMalli::EiYhteytta},
    };
    for (const auto& [osoite, viesti] : tapaukset) {
        SCOPED_TRACE(osoite.toStdString());
        boxes.messages.clear();
        NettiMalli ilman(osoite, temp());
        ilman.Hae();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !ilman.kaynnissa(); }, 60000));
        EXPECT_EQ(boxes.texts(), QStringList{viesti});
        EXPECT_TRUE(ilman.tulos().isEmpty());
    }
}

// The address written into the settings after the refusal counts at the next
// "Hae" of the same window.
TEST_F(LannoitteetNetistaMalliTest, AnAddressSetAfterTheRefusalCountsAtTheNextHae)
{
    QString osoite;
    // This model hides the fixture's one and takes a function instead of a fixed address. The
    // function is asked at each Hae, so changing osoite is enough.
    NettiMalli malli([&osoite] { return osoite; }, temp());
    malli.Hae();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !malli.kaynnissa(); }, 60000));
    ASSERT_EQ(boxes.messages.size(), 1);

    quint16 suljettu = 0;
    {
        QTcpServer hetki;
        ASSERT_TRUE(hetki.listen(QHostAddress::LocalHost, 0));
        suljettu = hetki.serverPort();
    }
    // Nothing answers at this address either, but the message changes from the one about setting
    // an address to the one about no connection, which shows that the new address was used.
    osoite = QString("http://127.0.0.1:%1/lannoiteDB/").arg(suljettu);
    boxes.messages.clear();
    malli.Hae();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !malli.kaynnissa(); }, 60000));
    EXPECT_EQ(boxes.texts(), QStringList{NettiMalli::EiYhteytta});
}

TEST_F(LannoitteetNetistaMalliTest, AbortMidBodyLeavesNoFileAndTheBarStops)
{
    // The server sends 3000 bytes and then holds the connection open, so the download stays
    // unfinished until release.
    palvelin.respond(Tietokanta, {.body = luettelo, .sent = 3000, .hold = true});
    malli.Hae();
    // Both sides are waited for: the server has to be holding and the model has to have received
    // something, or the abort would not fall in the middle of the body.
    ASSERT_TRUE(QTest::qWaitFor([&] { return palvelin.holding() && malli.saatu() > 0; }, 60000));
    // One tick more than the maximum leaves the bar at 1: it starts over and does not stop at its
    // end.
    for (int i = 0; i < NettiMalli::Enimmaisarvo + 1; ++i)
        malli.Ajastin();
    EXPECT_EQ(malli.arvo(), 1);

    malli.Keskeyta();
    // The tick after the abort sets the bar back to 0.
    malli.Ajastin();
    EXPECT_EQ(malli.arvo(), 0);
    EXPECT_FALSE(malli.kaynnissa());
    // The server is let go only after the abort. Its connections are then waited out and the
    // remaining events handled, so that a late reply would have had its chance to write a file or
    // bring a message before the checks.
    palvelin.release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return palvelin.connections() == 0; }, 60000));
    QCoreApplication::processEvents();
    EXPECT_TRUE(malli.tulos().isEmpty());
    EXPECT_TRUE(tempinTiedostot().isEmpty());
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join("\n").toStdString();
}

TEST_F(LannoitteetNetistaMalliTest, AbortAtOnceAndRejectLeaveNothing)
{
    palvelin.respond(Tietokanta, {.body = luettelo});
    QSignalSpy valmis(&malli, &NettiMalli::valmis);
    malli.Hae();
    // No events are handled between the two calls, so the abort comes before any reply. Keskeyta
    // ends the download without the valmis signal, while Hylkaa below sends it once.
    malli.Keskeyta();
    EXPECT_EQ(valmis.count(), 0);
    malli.Hae();
    malli.Hylkaa();
    EXPECT_EQ(valmis.count(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return palvelin.connections() == 0; }, 60000));
    QCoreApplication::processEvents();
    EXPECT_TRUE(malli.tulos().isEmpty());
    EXPECT_TRUE(tempinTiedostot().isEmpty());
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join("\n").toStdString();
}

TEST(LannoitepalvelinTest, TheAddressIsTheUsersSettingWithTheDownloadFolder)
{
    const testing_support::TestFolder kansio;
    EXPECT_EQ(Lannoitepalvelin::LataushakemistonOsoite(kansio.path()), QString());
    const QList<std::pair<QByteArray, QString>> tapaukset{
        {"# palvelin\n\nhttp://127.0.0.1:8080/aravo/\n", "http://127.0.0.1:8080/aravo/lannoiteDB/"},
        {"127.0.0.1:8080", "http://127.0.0.1:8080/lannoiteDB/"},
        {"  \n", ""},
    };
    for (const auto& [sisalto, osoite] : tapaukset) {
        kansio.write(Lannoitepalvelin::AsetuksenNimi, sisalto);
        EXPECT_EQ(Lannoitepalvelin::LataushakemistonOsoite(kansio.path()), osoite) << sisalto.constData();
    }
    EXPECT_EQ(Lannoitepalvelin::Tietokantatiedosto(), "suuna100.mdb");
}

} // namespace
