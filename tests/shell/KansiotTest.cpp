/*
 * Checks that start-up gives a user copies of the delivered files and then works on those copies.
 * Kaynnista makes the settings and data folders, copies what the user does not have yet, reads the
 * settings and fills the shared state; the tests follow the paths in state() to see which copy is
 * in use. GLOBAL::reset() between two starts makes the second one a separate run. Further tests
 * cover where the program's files, the user's files and the plans are looked for, and what happens
 * when the plans folder cannot be made.
 */
#include "shell/Kansiot.h"
#include "common/Polut.h"

#include "common/ScopedEnvironment.h"
#include "plandb/Kalkkilajit.h"
#include "plandb/Suunnitelmalista.h"
#include "shell/Asetustiedosto.h"
#include "shell/Kaynnistys.h"
#include "support/GlobalStateFixture.h"
#include "support/TestFolder.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

using shell::Kaynnistyminen;
using testing_support::TestFolder;

// The windows' side of start-up, doing nothing.
class NoWindows : public shell::KaynnistyksenIkkunat {
public:
    void laatoitaTausta() override {}
    // The places stored in these tests, such as 24, 36, 6000, 8000, lie within the limits that
    // RajaaIkkunanPaikka keeps on a screen of this size.
    QSize naytonKokoTwipseina() const override { return {19200, 14400}; }
    void sijoitaPaaikkuna(const IkkunanPaikka&) override {}
    void naytaOdotusosoitin(bool) override {}
    // The flag tells how far start-up came: it stays false when a user folder cannot be made.
    void naytaAvausikkuna() override { splashShown = true; }
    void lataaViljelylomakkeet() override {}
    void suljeAvausikkuna() override {}

    bool splashShown = false;
};

QByteArray digest(const QString& path)
{
    QFile file(path);
    // ASSERT cannot be used in a function that returns a value. With EXPECT a file that does not
    // open is reported and gets the digest of no bytes.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// Every file under the folder with a digest of its bytes.
QMap<QString, QByteArray> digests(const QString& folder)
{
    QMap<QString, QByteArray> result;
    QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        // Keyed by full path, so two maps are equal only when no file was added, removed or
        // changed.
        result.insert(path, digest(path));
    }
    return result;
}

QStringList registry(const QString& database)
{
    Suunnitelmalista lista;
    QMap<QString, QString> polut;
    EXPECT_TRUE(basTIEDOSTOT::LueSuunnitelmalista(database, lista, polut));
    return polut.values();
}

// A delivered folder as the build or an install makes it, and user folders of
// one or more users elsewhere.
class KansiotTest : public testing_support::GlobalStateFixture {
protected:
    KansiotTest()
    {
        delivered.copyReferenceDatabases();
        delivered.write("ARAVO2.INI", "12\n12\n7152\n9600\n");
    }

    shell::Kansiot foldersOf(const TestFolder& user) const
    {
        // The program's, settings, data and plans folders, in this order. These are only paths; a
        // test that needs one of the folders before the start makes it itself.
        return {delivered.path(), user.path("asetukset/"), user.path("tiedot/"), user.path("Suunnitelmat/")};
    }

    // The shared state is left filled for the test to read, and is carried into a later start
    // unless GLOBAL::reset() runs in between.
    Kaynnistyminen start(const shell::Kansiot& folders)
    {
        NoWindows windows;
        return shell::Kaynnista(folders, windows, state()).tulos;
    }

    TestFolder delivered;
    TestFolder user;
};

TEST_F(KansiotTest, AFirstStartCopiesTheDeliveredFilesAndNeverWritesThem)
{
    // Delivered read-only, as installed.
    for (const char* name : {"ARAVO2.INI", "yhta10.db", "lajike.mdb", "tase_win.mdb", "suunA100.mdb"})
        QFile::setPermissions(delivered.path(name), QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    // Taken before the start, as the state the delivered folder must still have at the end.
    const QMap<QString, QByteArray> before = digests(delivered.path());

    const shell::Kansiot folders = foldersOf(user);
    ASSERT_EQ(start(folders), Kaynnistyminen::Valmis);
    EXPECT_TRUE(boxes.messages.isEmpty());
    for (const QString name : {"yhta10.db", "lajike.mdb", "tase_win.mdb", "suunA100.mdb"}) {
        SCOPED_TRACE(name.toStdString());
        const QString copy = folders.tietokansio + name;
        ASSERT_TRUE(QFileInfo::exists(copy));
        EXPECT_EQ(digest(copy), before.value(delivered.path(name)));
        // The sources are read-only here. A copy that kept their rights could not take the changes
        // made to the registry and the lime types below.
        EXPECT_TRUE(QFileInfo(copy).permissions() & QFileDevice::WriteOwner);
    }
    // The state holds the user's path, so settings written later go to the user's file.
    EXPECT_EQ(state().Asetukset.Asetustiedosto, folders.asetuskansio + "ARAVO2.INI");
    EXPECT_EQ(state().Asetukset.Korkeus, 7152);
    // The master fertiliser list is read from the user's template.
    EXPECT_EQ(state().Asetukset.PohjaTietokanta, folders.tietokansio + "suunA100.mdb");

    // The registry, the lime types and the settings are the user's own.
    const QString plan = user.copyTemplate("Kotitila.s10");
    // From here on the user's data is changed through the paths in the state. If one of them led
    // to the delivered folder, the write would fail or the digests at the end would differ.
    ASSERT_TRUE(basTIEDOSTOT::LisaaSuunnitelmalistaan(state().Asetukset.YhteinenTietokanta, "Kotitila", plan));
    EXPECT_EQ(registry(state().Asetukset.YhteinenTietokanta), QStringList{plan});
    QList<KalkkilajiTietue> lajit;
    ASSERT_TRUE(basKALKKI::LueKalkkilajit(state().Asetukset.YhteinenTietokanta, lajit));
    ASSERT_FALSE(lajit.isEmpty());
    lajit[0].nimi = "Oma kalkki";
    ASSERT_TRUE(basKALKKI::MuutaKalkkilaji(state().Asetukset.YhteinenTietokanta, lajit[0]));
    state().Asetukset.Yla = 600;
    ASSERT_TRUE(basTIEDOSTOT::KirjoitaAsetustiedosto(state().Asetukset, {plan}));
    // The file's first line is the top place, set to 600 above, so the write reached the user's
    // copy.
    EXPECT_TRUE(user.read("asetukset/ARAVO2.INI").startsWith("600\n"));
    EXPECT_TRUE(boxes.messages.isEmpty());

    EXPECT_EQ(digests(delivered.path()), before);
    EXPECT_TRUE(registry(delivered.path("yhta10.db")).isEmpty());
}

TEST_F(KansiotTest, TheUsersCopiesAreKeptAsTheyAre)
{
    const shell::Kansiot folders = foldersOf(user);
    ASSERT_TRUE(QDir().mkpath(folders.asetuskansio));
    // These differ from the delivered 12, 12, 7152, 9600, so the checks can tell which file was
    // read.
    user.write("asetukset/ARAVO2.INI", "24\n36\n6000\n8000\n");
    ASSERT_EQ(start(folders), Kaynnistyminen::Valmis);
    const QString plan = user.copyTemplate("Kotitila.s10");
    ASSERT_TRUE(basTIEDOSTOT::LisaaSuunnitelmalistaan(state().Asetukset.YhteinenTietokanta, "Kotitila", plan));

    // Even when a newer program delivers more rows, the user's copy stays.
    ASSERT_TRUE(basTIEDOSTOT::LisaaSuunnitelmalistaan(delivered.path("yhta10.db"), "Toimitettu", "/toimitettu.s10"));
    // Clears what the first start left, so the values checked next must come from the second.
    GLOBAL::reset();
    ASSERT_EQ(start(folders), Kaynnistyminen::Valmis);
    EXPECT_EQ(state().Asetukset.Yla, 24);
    EXPECT_EQ(state().Asetukset.Leveys, 8000);
    // Toimitettu was added to the delivered database only; its absence shows that the second start
    // did not copy over the user's file.
    EXPECT_EQ(registry(state().Asetukset.YhteinenTietokanta), QStringList{plan});
}

TEST_F(KansiotTest, TwoUsersKeepTheirOwnRegistries)
{
    TestFolder other;
    ASSERT_EQ(start(foldersOf(user)), Kaynnistyminen::Valmis);
    const QString plan = user.copyTemplate("Kotitila.s10");
    ASSERT_TRUE(basTIEDOSTOT::LisaaSuunnitelmalistaan(state().Asetukset.YhteinenTietokanta, "Kotitila", plan));

    GLOBAL::reset();
    ASSERT_EQ(start(foldersOf(other)), Kaynnistyminen::Valmis);
    EXPECT_EQ(state().Asetukset.YhteinenTietokanta, other.path("tiedot/yhta10.db"));
    EXPECT_TRUE(registry(state().Asetukset.YhteinenTietokanta).isEmpty());
    // Read by its own path, because the state now belongs to the other user.
    EXPECT_EQ(registry(user.path("tiedot/yhta10.db")), QStringList{plan});
}

// A folder that cannot be made (here, below a file) is told, and the program
// ends before any window is placed; the settings file is then not read.
TEST_F(KansiotTest, AUserFolderThatCannotBeMadeEndsTheProgram)
{
    user.write("tiedosto", "ei kansio");
    struct Case {
        const char* what;
        shell::Kansiot folders;
        QString folder;
    };
    // Only one of the two folders lies below the plain file in each case, and the message has to
    // name that one.
    const Case cases[] = {
        {"settings",
         {delivered.path(), user.path("tiedosto/asetukset/"), user.path("tiedot/"), user.path("Suunnitelmat/")},
         user.path("tiedosto/asetukset/")},
        {"data",
         {delivered.path(), user.path("asetukset/"), user.path("tiedosto/tiedot/"), user.path("Suunnitelmat/")},
         user.path("tiedosto/tiedot/")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without a blank state and an empty message list the second case would also see what the
        // first one left.
        GLOBAL::reset();
        boxes.messages.clear();
        NoWindows windows;
        EXPECT_EQ(shell::Kaynnista(c.folders, windows, state()).tulos, Kaynnistyminen::Lopetettava);
        EXPECT_FALSE(windows.splashShown);
        EXPECT_EQ(boxes.texts(),
                  QStringList({"Käyttäjän kansiota " + c.folder + " ei voida tehdä. Tarkista kansion oikeudet.",
                               "Ohjelman suoritus loppuu virheeseen."}));
    }
}

// A damaged copy is the user's: it is told by its reader as any damaged file is,
// and not silently replaced by the delivered one.
TEST_F(KansiotTest, ADamagedUserCopyIsToldAndKept)
{
    const shell::Kansiot folders = foldersOf(user);
    // Only the data folder is made by hand, since the damaged file must be there before the start;
    // the settings folder is left for start-up to make.
    ASSERT_TRUE(QDir().mkpath(folders.tietokansio));
    user.write("tiedot/yhta10.db", "vahingoittunut");
    NoWindows windows;
    const shell::KaynnistyksenTulos result = shell::Kaynnista(folders, windows, state());
    // The registry could not be read, so the result does not ask for the list to be opened.
    EXPECT_FALSE(result.pubAvaaLista);
    ASSERT_FALSE(boxes.messages.isEmpty());
    EXPECT_TRUE(boxes.messages[0].text.startsWith("Levyvirhe. Tiedostoa ei pystytä lukemaan tai tallentamaan."));
    EXPECT_EQ(user.read("tiedot/yhta10.db"), "vahingoittunut");
}

TEST_F(KansiotTest, AMissingDeliveredFileIsLeftForItsReaderToTell)
{
    QFile::remove(delivered.path("lajike.mdb"));
    ASSERT_EQ(start(foldersOf(user)), Kaynnistyminen::Valmis);
    EXPECT_EQ(boxes.texts(), QStringList{"Lajiketietokantaa LAJIKE.MDB ei löydy ohjelmakansiosta."});
    // An empty file left here would be taken by the next start for the user's own copy and kept.
    EXPECT_FALSE(QFileInfo::exists(user.path("tiedot/lajike.mdb")));
}

// A delivered file missing where the program looks for it is named with the way
// to mend it; without the settings or the template the start ends there.
TEST_F(KansiotTest, AMissingDeliveredFileIsNamedWithTheWayToMendIt)
{
    // lajike.mdb is not in the table because its absence is told in other words, checked in the
    // test above.
    const struct {
        QString name;
        bool ends;
    } cases[] = {
        {"ARAVO2.INI", true},
        {"suunA100.mdb", true},
        {"yhta10.db", false},
        {"tase_win.mdb", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        // New folders for each case: a copy left by an earlier case would hide that the delivered
        // file is gone.
        TestFolder program, someone;
        program.copyReferenceDatabases();
        program.write("ARAVO2.INI", "12\n12\n7152\n9600\n");
        ASSERT_TRUE(QFile::remove(program.path(c.name)));
        boxes.messages.clear();
        const shell::Kansiot folders{program.path(), someone.path("asetukset/"), someone.path("tiedot/"),
                                     someone.path("Suunnitelmat/")};
        const Kaynnistyminen tulos = start(folders);
        const QString named =
            "Ohjelman mukana toimitettu tiedosto puuttuu: " + program.path(c.name) + ". Asenna ohjelma uudelleen.";
        // A start that ends shows the stop icon and a second message. The others show a warning
        // and go on, and only their first message is compared.
        if (c.ends) {
            EXPECT_EQ(tulos, Kaynnistyminen::Lopetettava);
            EXPECT_EQ(boxes.texts(), QStringList({named, "Ohjelman suoritus loppuu virheeseen."}));
            EXPECT_EQ(boxes.messages.value(0).icon, common::Icon::Stop);
        } else {
            EXPECT_NE(tulos, Kaynnistyminen::Lopetettava);
            // value(0) gives an empty text when there are no messages, so the check fails instead
            // of reading out of range.
            EXPECT_EQ(boxes.texts().value(0), named);
            EXPECT_EQ(boxes.messages.value(0).icon, common::Icon::Warning);
        }
        // The name is looked for in both folders, so the table need not say which one it belongs
        // to.
        EXPECT_FALSE(QFileInfo::exists(someone.path("tiedot/" + c.name)));
        EXPECT_FALSE(QFileInfo::exists(someone.path("asetukset/" + c.name)));

        // A user who has the copy already starts as before.
        ASSERT_EQ(start(foldersOf(user)), Kaynnistyminen::Valmis);
        // The start just above used the complete delivered folder, so the user has the file that
        // is missing from program. Messages from now on belong to the next start.
        boxes.messages.clear();
        // The user's copy is enough, even for the two files whose absence ended the start above.
        EXPECT_EQ(start({program.path(), user.path("asetukset/"), user.path("tiedot/"), user.path("Suunnitelmat/")}),
                  Kaynnistyminen::Valmis);
        EXPECT_TRUE(boxes.messages.isEmpty());
    }
}

// suunA100.mdb marks the right folder, whether it lies beside the program or in share/aravo next
// to bin. When neither place has it, share/aravo is chosen if that folder exists, and otherwise
// the program's own folder.
TEST(Kansiot, TheDeliveredFilesAreFoundBesideTheProgramOrInTheInstallsDataFolder)
{
    TestFolder root;
    ASSERT_TRUE(QDir().mkpath(root.path("rakennus/bin")));
    root.write("rakennus/bin/suunA100.mdb", "x");
    ASSERT_TRUE(QDir().mkpath(root.path("asennus/bin")));
    ASSERT_TRUE(QDir().mkpath(root.path("asennus/share/aravo")));
    root.write("asennus/share/aravo/suunA100.mdb", "x");
    ASSERT_TRUE(QDir().mkpath(root.path("tyhja/bin")));
    // An install whose template was deleted: the files are looked for, and missed, where they belong.
    ASSERT_TRUE(QDir().mkpath(root.path("vajaa/bin")));
    ASSERT_TRUE(QDir().mkpath(root.path("vajaa/share/aravo")));

    struct Case {
        QString executableFolder;
        QString expected;
    };
    // The first two rows differ only in the closing slash, and the result has one slash either
    // way. vajaa has the share folder without the template; tyhja has neither.
    const Case cases[] = {
        {root.path("rakennus/bin"), root.path("rakennus/bin/")},
        {root.path("rakennus/bin/"), root.path("rakennus/bin/")},
        {root.path("asennus/bin"), root.path("asennus/share/aravo/")},
        {root.path("tyhja/bin"), root.path("tyhja/bin/")},
        {root.path("vajaa/bin"), root.path("vajaa/share/aravo/")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shell::EtsiOhjelmakansio(c.executableFolder), c.expected) << c.executableFolder.toStdString();
}

TEST(Kansiot, TheUsersFoldersAreQtsStandardOnesForTheProgram)
{
    TestFolder home;
    const common_tests::ScopedEnvironment homeVariable("HOME", QFile::encodeName(QDir::cleanPath(home.path())));
    // The application name and Qt's test mode hold for the whole process, so both are put back
    // right after the call and later tests do not inherit them.
    const QString oldName = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName("Aravo");
    // Test mode makes QStandardPaths give separate test locations, away from the real settings and
    // data of whoever runs the tests.
    QStandardPaths::setTestModeEnabled(true);
    const shell::Kansiot folders = shell::KayttajanKansiot(testing_support::programFolder());
    QStandardPaths::setTestModeEnabled(false);
    QCoreApplication::setApplicationName(oldName);

    EXPECT_EQ(folders.ohjelmakansio, testing_support::programFolder());
    EXPECT_TRUE(folders.asetuskansio.startsWith(home.path())) << folders.asetuskansio.toStdString();
    // The closing slash matters, because file names such as ARAVO2.INI are joined straight to the
    // folder.
    EXPECT_TRUE(folders.asetuskansio.endsWith("/Aravo/")) << folders.asetuskansio.toStdString();
    EXPECT_TRUE(folders.tietokansio.startsWith(home.path())) << folders.tietokansio.toStdString();
    EXPECT_TRUE(folders.tietokansio.endsWith("/Aravo/")) << folders.tietokansio.toStdString();
    EXPECT_NE(folders.asetuskansio, folders.tietokansio);
}

// The plans go into "Aravo" in the documents folder: the one XDG_DOCUMENTS_DIR
// names when it exists, else Documents in the home folder.
TEST(Kansiot, PlansGoIntoAravoInTheUsersDocumentsFolder)
{
    TestFolder home;
    const QByteArray homePath = QFile::encodeName(QDir::cleanPath(home.path()));
    const common_tests::ScopedEnvironment homeVariable("HOME", homePath);
    // On Linux Qt also reads user-dirs.dirs in the config folder to find the documents folder.
    // Pointing it into the test home keeps the real file from deciding the result.
    const common_tests::ScopedEnvironment configVariable("XDG_CONFIG_HOME", homePath + "/.config");
    ASSERT_TRUE(QDir().mkpath(home.path("Asiakirjat")));
    const struct {
        const char* xdg;
        QString expected;
    } cases[] = {
        {"Asiakirjat", home.path("Asiakirjat/")},
        {"", home.path("Documents/")},
        {"puuttuu", home.path("Documents/")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xdg);
        // The empty name is passed on as an empty value: joined to the home path it would name the
        // home folder, which does exist.
        const QByteArray xdg = *c.xdg ? QFile::encodeName(home.path(c.xdg)) : QByteArray();
        const common_tests::ScopedEnvironment documents("XDG_DOCUMENTS_DIR", xdg);
        // Documents is never made here and is still returned, so the fallback does not depend on
        // the folder being there.
        EXPECT_EQ(PERUS::Asiakirjakansio(), c.expected);
        EXPECT_EQ(shell::KayttajanKansiot(testing_support::programFolder()).suunnitelmakansio, c.expected + "Aravo/");
    }
}

// Adds nothing to its base; the test under it needs the recorded messages that the base brings.
class Suunnitelmakansio : public testing_support::GlobalStateFixture {};

// The plans folder is made at start-up; one that cannot be written leaves the
// plans in the data folder, and the user is told where.
TEST_F(Suunnitelmakansio, IsMadeOrLeftForTheDataFolderWithAMessage)
{
    TestFolder root;
    AsetuksetTietue asetukset;
    asetukset.Tietokansio = root.path("tiedot/");
    // Neither Documents nor Aravo exists yet, so both levels have to be made.
    asetukset.Suunnitelmakansio = root.path("Documents/Aravo/");
    shell::TeeSuunnitelmakansio(asetukset);
    EXPECT_TRUE(QFileInfo(root.path("Documents/Aravo")).isDir());
    EXPECT_EQ(asetukset.Suunnitelmakansio, root.path("Documents/Aravo/"));
    EXPECT_TRUE(boxes.texts().isEmpty());
    // Nothing may be left behind in the new folder, hidden files included.
    EXPECT_EQ(QDir(root.path("Documents/Aravo")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{});

    // A file where the folder should be: no user can make the folder there.
    root.write("lukittu", "");
    // The copy brings the data folder's path along, which is what the function falls back to.
    AsetuksetTietue lukittu = asetukset;
    lukittu.Suunnitelmakansio = root.path("lukittu/Aravo/");
    shell::TeeSuunnitelmakansio(lukittu);
    // The record passed in is changed, so plans saved through it go to the data folder from then
    // on.
    EXPECT_EQ(lukittu.Suunnitelmakansio, root.path("tiedot/"));
    EXPECT_EQ(boxes.texts(), QStringList{"Suunnitelmakansioon " + root.path("lukittu/Aravo/") +
                                         " ei voida tallentaa. Uudet suunnitelmat tallennetaan kansioon " +
                                         root.path("tiedot/") + "."});
}

} // namespace
