/*
 * Exercises the logic behind choosing plan files without opening a dialog: completing typed names,
 * accepting or refusing them, copying plans, and finding start folders and list contents. Tests
 * that touch the disk work on real files in a folder of their own, in many cases starting from a
 * template database. A recorder stands in for the message boxes: it hands back queued answers and
 * keeps texts, icons and buttons in order, so loops clear it between cases. Refusals come back as
 * an empty path or a false value, and the message is checked separately. Tests that depend on HOME
 * or TMPDIR set it for a limited scope.
 */
#include "plans/Tiedostovalinta.h"
#include "common/ScopedEnvironment.h"
#include "plandb/Kirjoitussuoja.h"
#include "platform/db/Database.h"
#include "support/RecordingPresenter.h"
#include "support/TestFolder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <optional>
#include <sqlite3.h>

using common::Answer;
using common::Buttons;
using common::Icon;
using Tiedostovalinta::Tarkoitus;

namespace {

const QString nameMissing = "Tiedoston nimi puuttuu.";
// The warning for a file that is no plan, naming the file.
QString notReadable(const QString& path)
{
    return "Lohkotietojen lukeminen levyltä ei onnistu. Tarkista tiedostonimi.\nTiedosto on: " + path;
}
const QString nameInUse = "Antamasi nimi on jo käytössä. Muuta nimeä tai kansiota.";
const QString overwrite = "Tiedosto on jo olemassa. Tallenna päälle?";
// Compared as the beginning of the message, since the box may add more text after it.
const QString diskError = "Levyvirhe. Tiedostoa ei pystytä lukemaan tai tallentamaan.";

// Lists hidden entries and folders too, so a leftover temporary file shows up in the comparisons.
// The order is by name with capitals first, which is why "Vanha.s10" comes before "tmp" in the
// expected lists.
QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

TEST(Tiedostovalinta, TypedNameIsTrimmedAndGetsTheExtensionWhenItHasNoPoint)
{
    // An extension already typed is kept even when it is not the default one, so "Pelto.s90" does
    // not become a .s10 name. A blank name stays empty instead of turning into a bare ".s10",
    // which lets the caller recognise that no name was given.
    const struct {
        QString typed;
        QString expected;
    } cases[] = {
        {"Ylätila", "Ylätila.s10"},
        {"  Ylätila 2015 \t", "Ylätila 2015.s10"},
        {"Pelto.S10", "Pelto.S10"},
        {"Pelto.s90", "Pelto.s90"},
        {"   ", ""},
        {"", ""},
        {"/home/maija/Pelto", "/home/maija/Pelto.s10"},
        // The point of a folder is not the file's.
        {"vanhat.2015/Pelto", "vanhat.2015/Pelto.s10"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        EXPECT_EQ(Tiedostovalinta::TaydennaNimi(c.typed, ".s10"), c.expected);
    }
    EXPECT_EQ(Tiedostovalinta::TyypinTeksti(".s90"), "Suunnitelma (*.s90)");
}

// Provides one real plan and one text file that merely carries the plan extension, so a check of
// the name can be told apart from a check of the content.
class Accepting : public ::testing::Test {
protected:
    Accepting()
    {
        folder.copyTemplate("Vanha.s10");
        folder.write("Teksti.s10", "ei tietokanta");
    }
    testing_support::TestFolder folder;
    testing_support::RecordingPresenter boxes;
};

// The same name can give different results by purpose. "Vanha" exists, so it is refused for a new
// plan, accepted for opening, and needs a Yes when saving under a new name. "Puuttuva" does not
// exist, which matters for opening but would be no obstacle to a new plan.
TEST_F(Accepting, EachPurposeChecksTheNameItsOwnWay)
{
    const struct {
        Tarkoitus purpose;
        QString typed;
        // Set just for the overwrite question; the other cases must finish without asking
        // anything.
        std::optional<Answer> answer;
        QString accepted; // the file name, or empty for a refusal
        QStringList said;
    } cases[] = {
        {Tarkoitus::UusiSuunnitelma, "Ylätila 2015", {}, "Ylätila 2015.s10", {}},
        {Tarkoitus::UusiSuunnitelma, "Pelto.S10", {}, "Pelto.S10", {}},
        {Tarkoitus::UusiSuunnitelma, "   ", {}, "", {nameMissing}},
        {Tarkoitus::UusiSuunnitelma, "Vanha", {}, "", {nameInUse}},
        // Names differing in case are different files here.
        {Tarkoitus::UusiSuunnitelma, "vanha", {}, "vanha.s10", {}},
        {Tarkoitus::UusiSuunnitelma, "Pelto.s90", {}, "", {"Väärä tarkennin"}},
        {Tarkoitus::AvaaSuunnitelma, "Vanha", {}, "Vanha.s10", {}},
        {Tarkoitus::AvaaOhjelmakansiosta, " Vanha.s10 ", {}, "Vanha.s10", {}},
        {Tarkoitus::AvaaSuunnitelma, "Teksti", {}, "", {notReadable(folder.path("Teksti.s10"))}},
        {Tarkoitus::AvaaSuunnitelma, "Puuttuva", {}, "", {notReadable(folder.path("Puuttuva.s10"))}},
        {Tarkoitus::AvaaOhjelmakansiosta, "", {}, "", {nameMissing}},
        {Tarkoitus::TallennaNimella, "Kopio", {}, "Kopio.s10", {}},
        {Tarkoitus::TallennaNimella, "Vanha", Answer::Yes, "Vanha.s10", {overwrite}},
        {Tarkoitus::TallennaNimella, "Vanha", Answer::No, "", {overwrite}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.typed + " " + QString::number(int(c.purpose))).toStdString());
        // The recorder is shared by the whole loop, so earlier texts must go before this case is
        // compared.
        boxes.messages.clear();
        if (c.answer)
            boxes.answer(*c.answer);
        const QString path = Tiedostovalinta::HyvaksyNimi(c.purpose, c.typed, folder.path(), ".s10");
        // A refusal is an empty path. Acceptance gives the full path with the completed name, so "
        // Vanha.s10 " comes back trimmed and joined to the folder.
        EXPECT_EQ(path, c.accepted.isEmpty() ? QString() : folder.path(c.accepted));
        EXPECT_EQ(boxes.texts(), c.said);
    }
    // The accepted new names, such as "Kopio.s10", must not appear on disk, because accepting a
    // name is separate from writing the file.
    EXPECT_EQ(entries(folder.path()), (QStringList{"Teksti.s10", "Vanha.s10"})) << "checking creates nothing";
}

TEST_F(Accepting, AnOlderPlanOfAnotherDatabaseFormatIsRefusedWithItsPath)
{
    // The older program's own database format, which this program does not read.
    folder.write("Kotitila.s80", QByteArray("\x00\x01\x00\x00Standard Jet DB\x00", 20) + QByteArray(2000, 'x'));
    // The extension passes here, so the refusal has to come from the content. The explicit length
    // of 20 above (4 bytes, 15 letters and a closing zero) is needed because the text starts with
    // a zero byte and would otherwise be taken as empty.
    EXPECT_TRUE(Tiedostovalinta::HyvaksyNimi(Tarkoitus::AvaaSuunnitelma, "Kotitila", folder.path(), ".s80").isEmpty());
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_EQ(boxes.messages[0].text, "Lohkotietojen lukeminen levyltä ei onnistu. Tarkista tiedostonimi.\n"
                                      "Tiedosto on: " +
                                          folder.path("Kotitila.s80"));
    EXPECT_EQ(boxes.messages[0].icon, Icon::Warning);
}

// Messages are recorded in call order, so index 0 is the empty name, 1 the unreadable plan and 2
// the overwrite question.
TEST_F(Accepting, MessagesCarryTheirIconsAndButtons)
{
    Tiedostovalinta::HyvaksyNimi(Tarkoitus::UusiSuunnitelma, "", folder.path(), ".s10");
    Tiedostovalinta::HyvaksyNimi(Tarkoitus::AvaaSuunnitelma, "Teksti", folder.path(), ".s10");
    // Queued just before the third call, the one of the three that asks something.
    boxes.answer(Answer::No);
    Tiedostovalinta::HyvaksyNimi(Tarkoitus::TallennaNimella, "Vanha", folder.path(), ".s10");
    ASSERT_EQ(boxes.messages.size(), 3);
    EXPECT_EQ(boxes.messages[0].icon, Icon::Information);
    EXPECT_EQ(boxes.messages[1].icon, Icon::Warning);
    EXPECT_EQ(boxes.messages[2].icon, Icon::Warning);
    EXPECT_EQ(boxes.messages[2].buttons, Buttons::YesNo);
    // The answer used when nobody is there to reply must be No, so that an existing plan is not
    // overwritten unattended.
    EXPECT_EQ(boxes.messages[2].unattended, Answer::No);
}

// Opening a database can leave side files next to it or change it, so a write-protected plan is
// examined through a copy. The test follows both the copy and the original.
TEST_F(Accepting, ReadOnlyPlanIsProbedThroughATemporaryCopy)
{
    const QString plan = folder.path("Vanha.s10");
    QFile::setPermissions(plan, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    // Content and modification time are both kept, since a rewrite with the same bytes would show
    // in the time alone.
    const QByteArray before = folder.read("Vanha.s10");
    const QDateTime changed = QFileInfo(plan).lastModified();
    // The temporary folder lies inside the test folder, where its contents can be listed. It
    // therefore also appears in the final list of entries.
    QDir().mkpath(folder.path("tmp"));

    {
        const common_tests::ScopedEnvironment temp("TMPDIR", QFile::encodeName(folder.path("tmp")));
        // The returned path is that of the original plan, not of the temporary copy that was
        // examined.
        EXPECT_EQ(Tiedostovalinta::HyvaksyNimi(Tarkoitus::AvaaSuunnitelma, "Vanha", folder.path(), ".s10"), plan);
        EXPECT_TRUE(boxes.texts().isEmpty());
        EXPECT_TRUE(entries(folder.path("tmp")).isEmpty()) << "the copy is deleted";
    }
    {
        // Where no copy can be made (the temporary folder is a file), the read-only plan cannot be probed.
        const common_tests::ScopedEnvironment temp("TMPDIR", QFile::encodeName(folder.path("Teksti.s10")));
        EXPECT_FALSE(Tiedostovalinta::OnkoSuunnitelma(plan));
    }
    EXPECT_EQ(folder.read("Vanha.s10"), before);
    EXPECT_EQ(QFileInfo(plan).lastModified(), changed);
    EXPECT_EQ(entries(folder.path()), (QStringList{"Teksti.s10", "Vanha.s10", "tmp"}));

    // This text file is write-protected as well, so it shows that the read-only case still judges
    // the content and does not accept a file for its permissions.
    QFile::setPermissions(folder.path("Teksti.s10"), QFile::ReadOwner);
    EXPECT_FALSE(Tiedostovalinta::OnkoSuunnitelma(folder.path("Teksti.s10")));
    EXPECT_FALSE(Tiedostovalinta::OnkoSuunnitelma(folder.path())) << "a folder is no plan";
}

// Starts from one plan and remembers its content, so each test can tell whether the source or an
// earlier target has changed.
class Copying : public ::testing::Test {
protected:
    // Members are initialised in the order they are declared: folder must come before plan, and
    // plan before content, because each one is built from the one before it.
    Copying() : plan(folder.copyTemplate("Vanha.s10")), content(testing_support::databaseContent(plan)) {}
    QString contentOf(const QString& name) const { return testing_support::databaseContent(folder.path(name)); }
    testing_support::TestFolder folder;
    testing_support::RecordingPresenter boxes;
    QString plan;
    QString content;
};

TEST_F(Copying, CopyReplacesTheTargetAndKeepsTheCaseOfItsName)
{
    // This name differs from the source in the case of one letter. It is a separate file here, so
    // the copy must neither be taken for a copy onto itself nor have its name changed to
    // "Vanha.s10".
    const QString copy = folder.path("vanha.s10");
    EXPECT_EQ(Tiedostovalinta::KopioiSuunnitelma(plan, copy), copy);
    EXPECT_EQ(contentOf("vanha.s10"), content);

    // The old target is 196,625 bytes of filler (3 × 65,536 + 17). Content written over it in
    // place could leave a tail of the old bytes behind if the plan is shorter.
    folder.write("Toinen.s10", QByteArray(3 * 64 * 1024 + 17, 'x'));
    EXPECT_EQ(Tiedostovalinta::KopioiSuunnitelma(plan, folder.path("Toinen.s10")), folder.path("Toinen.s10"));
    EXPECT_EQ(contentOf("Toinen.s10"), content) << "an old file that is no plan is replaced";
    EXPECT_EQ(contentOf("Vanha.s10"), content);
    // Also shows that no working file is left beside the copies.
    EXPECT_EQ(entries(folder.path()), (QStringList{"Toinen.s10", "Vanha.s10", "vanha.s10"}));
    EXPECT_TRUE(boxes.texts().isEmpty());
}

TEST_F(Copying, OpenPlanIsCopiedWithItsStoredRowsOnly)
{
    // The plan is open here, and another connection is halfway through a store.
    const auto open = platform::db::Database::open(plan);
    // This row is committed at once, as no transaction is open, so it belongs in the copy.
    open.execute("INSERT INTO LOHKOT (Lohko) VALUES ('Tallennettu')");
    // Taken after the stored row and before the unfinished one, this is exactly what the copy
    // should contain.
    const QString stored = testing_support::databaseContent(plan);
    sqlite3* second = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(plan).constData(), &second), SQLITE_OK);
    // The insert leaves an open transaction holding SQLite's write lock, which still lets others
    // read. The copy must succeed alongside it, yet not pick up the 'Kesken' row.
    ASSERT_EQ(sqlite3_exec(second, "BEGIN; INSERT INTO LOHKOT (Lohko) VALUES ('Kesken');", nullptr, nullptr, nullptr),
              SQLITE_OK);

    EXPECT_EQ(Tiedostovalinta::KopioiSuunnitelma(plan, folder.path("Kopio.s10")), folder.path("Kopio.s10"));
    // The transaction is ended after the copy has been made, so it was open during the whole call.
    sqlite3_exec(second, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(second);
    EXPECT_EQ(contentOf("Kopio.s10"), stored);
    EXPECT_TRUE(boxes.texts().isEmpty());
}

// Writing a file onto itself could destroy the source while it is being read. The refusal returns
// an empty path and shows no message, unlike a disk failure.
TEST_F(Copying, PlanIsNeverCopiedOntoItself)
{
    QFile::link(plan, folder.path("Linkki.s10"));
    // Three spellings of one file: the same path, a path with a "./" step in it, and a symbolic
    // link. Comparing the path texts would catch just the first.
    for (const QString& itself : {plan, folder.path() + "./Vanha.s10", folder.path("Linkki.s10")}) {
        SCOPED_TRACE(itself.toStdString());
        EXPECT_EQ(Tiedostovalinta::KopioiSuunnitelma(plan, itself), "");
        EXPECT_EQ(contentOf("Vanha.s10"), content);
    }
    EXPECT_TRUE(boxes.texts().isEmpty());
}

TEST_F(Copying, FailuresShowTheDiskErrorBoxAndLeaveNothing)
{
    QDir().mkpath(folder.path("Kansio.s10"));
    folder.write("Teksti.s10", "ei suunnitelma");
    // In order: the target's folder does not exist, the target is itself a folder, the source does
    // not exist, and the source is no plan.
    const std::pair<QString, QString> cases[] = {
        {plan, folder.path("puuttuva/Uusi.s10")},
        {plan, folder.path("Kansio.s10")},
        {folder.path("Puuttuva.s10"), folder.path("Uusi.s10")},
        {folder.path("Teksti.s10"), folder.path("Uusi.s10")},
    };
    for (const auto& [source, target] : cases) {
        SCOPED_TRACE((source + " -> " + target).toStdString());
        boxes.messages.clear();
        EXPECT_EQ(Tiedostovalinta::KopioiSuunnitelma(source, target), "");
        // Stops here if there is not exactly one message, since the next line reads the first.
        ASSERT_EQ(boxes.messages.size(), 1);
        EXPECT_TRUE(boxes.messages[0].text.startsWith(diskError)) << boxes.messages[0].text.toStdString();
    }
    // No "Uusi.s10" may remain, not even an empty or half-written one.
    EXPECT_EQ(entries(folder.path()), (QStringList{"Kansio.s10", "Teksti.s10", "Vanha.s10"}));

    boxes.messages.clear();
    // Here the target is a good plan and the source is not. The source has to prove readable
    // before the target is replaced, or the user would lose the old plan to a failed copy.
    EXPECT_EQ(Tiedostovalinta::KopioiSuunnitelma(folder.path("Teksti.s10"), plan), "");
    EXPECT_EQ(contentOf("Vanha.s10"), content) << "a failed copy leaves the old target as it was";
}

TEST_F(Copying, OldPathIsCutForTheSaveAsDialog)
{
    const auto cut = Tiedostovalinta::JaaVanhaPolku(plan);
    ASSERT_TRUE(cut);
    // The folder is returned without its closing slash, while the test folder's path has one, so
    // the slash is added for the comparison.
    EXPECT_EQ(cut->kansio + "/", folder.path());
    EXPECT_EQ(cut->nimi, "Vanha.s10");
    EXPECT_EQ(cut->tarkennin, ".s10");
    EXPECT_TRUE(boxes.texts().isEmpty());

    // Three ways to fail: a name with no folder, a folder with no file name, and a folder that
    // does not exist. Each gives the same message and no parts.
    for (const QString& bad : {QString("Vanha.s10"), folder.path(), folder.path("puuttuva/Vanha.s10")}) {
        SCOPED_TRACE(bad.toStdString());
        boxes.messages.clear();
        EXPECT_FALSE(Tiedostovalinta::JaaVanhaPolku(bad));
        EXPECT_EQ(boxes.texts(), QStringList{"Virhe tiedoston nimessä."});
    }
}

TEST(Tiedostovalinta, StartFolderThatCannotBeEnteredIsAProgramError)
{
    testing_support::TestFolder folder;
    testing_support::RecordingPresenter boxes;
    EXPECT_TRUE(Tiedostovalinta::TarkistaAlkukansio(folder.path(), "Hae suunnitelman nimi."));
    EXPECT_FALSE(Tiedostovalinta::TarkistaAlkukansio(folder.path("puuttuva"), "Hae suunnitelman nimi."));
    // A single message after two calls means that the folder which can be entered was passed
    // silently.
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_TRUE(boxes.messages[0].text.startsWith("Virhe ohjelman toiminnassa lomakkeella 'Hae suunnitelman nimi.'"));
    EXPECT_TRUE(boxes.messages[0].text.endsWith("Virheen numero: 76"));
}

TEST(Tiedostovalinta, DrivesAndTheFolderList)
{
    const testing_support::TestFolder folder;
    const QString home = folder.path("koti");
    // "b" is made before "A" so that the order of the rows cannot simply follow creation. The
    // hidden folder ".piilo" must not get a row.
    QDir().mkpath(home + "/Suunnitelmat/b");
    QDir().mkpath(home + "/Suunnitelmat/A");
    QDir().mkpath(home + "/Suunnitelmat/.piilo");
    const common_tests::ScopedEnvironment env("HOME", QFile::encodeName(home));

    const QStringList drives = Tiedostovalinta::Asemat();
    // What follows the root and the home folder depends on the machine, so just a lower bound is
    // checked.
    ASSERT_GE(drives.size(), 2);
    EXPECT_EQ(drives[0], "/");
    EXPECT_EQ(drives[1], home);
    EXPECT_EQ(drives.count(home), 1);

    // A fixed list keeps these results independent of the machine's own drives. The root is a
    // prefix of every absolute path, so the longest matching folder has to win: a path under home
    // gives home, not "/".
    const QStringList some = {"/", home, "/media/usb"};
    EXPECT_EQ(Tiedostovalinta::KansionAsema(home + "/Suunnitelmat/", some), home);
    EXPECT_EQ(Tiedostovalinta::KansionAsema(home, some), home);
    // Home followed by "2" begins with the same letters but is a sibling folder, so the match must
    // end at a slash or at the end of the path.
    EXPECT_EQ(Tiedostovalinta::KansionAsema(home + "2/x", some), "/") << "a prefix that is no folder of it";
    EXPECT_EQ(Tiedostovalinta::KansionAsema("/media/usb/kansio", some), "/media/usb");

    const auto rows = Tiedostovalinta::KansiolistanRivit(home + "/Suunnitelmat/");
    const QStringList parts = (home + "/Suunnitelmat").split('/', Qt::SkipEmptyParts);
    // One row for the root, one for each folder on the path, and two for the visible subfolders. A
    // path of 4 parts gives 7 rows: the root at 0, the path at 1 to 4, "A" at 5 and "b" at 6.
    ASSERT_EQ(rows.size(), parts.size() + 3);
    EXPECT_EQ(rows[0].polku, "/");
    EXPECT_EQ(rows[parts.size()].polku, home + "/Suunnitelmat");
    EXPECT_EQ(rows[parts.size()].nimi, "Suunnitelmat");
    EXPECT_TRUE(rows[parts.size()].avoin);
    // The level is the depth below the root, so an open folder's level equals its row index and
    // its subfolders share the next level.
    EXPECT_EQ(rows[parts.size()].taso, parts.size());
    const auto& first = rows[parts.size() + 1];
    const auto& second = rows[parts.size() + 2];
    EXPECT_EQ(first.polku, home + "/Suunnitelmat/A");
    EXPECT_EQ(second.nimi, "b");
    EXPECT_FALSE(first.avoin);
    EXPECT_EQ(first.taso, parts.size() + 1);
}

TEST(Tiedostovalinta, FileListMatchesTheExtensionInAnyCase)
{
    const testing_support::TestFolder folder;
    // The near misses are "d.s10.bak", where the extension is not at the end, the hidden
    // ".piilo.s10", and a folder named "kansio.s10" made below. None of them may be listed.
    for (const char* name : {"b.s10", "A.S10", "c.s90", "d.s10.bak", ".piilo.s10"})
        folder.write(name, "x");
    QDir().mkpath(folder.path("kansio.s10"));
    EXPECT_EQ(Tiedostovalinta::Tiedostot(folder.path(), "*.s10"), (QStringList{"A.S10", "b.s10"}));
    EXPECT_EQ(Tiedostovalinta::Tiedostot(folder.path(), "*.s90"), QStringList{"c.s90"});
    // A folder that does not exist gives an empty list, not an error.
    EXPECT_TRUE(Tiedostovalinta::Tiedostot(folder.path("puuttuva"), "*.s10").isEmpty());
}

TEST(Tiedostovalinta, EarlierPlanStartsInTheVersionsFolderUnderHome)
{
    const testing_support::TestFolder folder;
    const common_tests::ScopedEnvironment env("HOME", QFile::encodeName(folder.path("koti")));
    const QString home = folder.path("koti/");
    QDir().mkpath(home + "aravo90");

    // Of the three combinations tried, just "*.s10" together with false gives true.
    EXPECT_TRUE(Tiedostovalinta::AloitaVersiosta10("*.s10", false));
    EXPECT_FALSE(Tiedostovalinta::AloitaVersiosta10("*.s10", true));
    EXPECT_FALSE(Tiedostovalinta::AloitaVersiosta10("*.s90", false));
    EXPECT_EQ(Tiedostovalinta::EntisenMalli(0), "*.s10");
    EXPECT_EQ(Tiedostovalinta::EntisenMalli(1), "*.s90");

    // "aravo100" has not been created, yet this form returns it: with one argument and true, the
    // folder need not exist.
    EXPECT_EQ(Tiedostovalinta::EntisenAlkukansio(true), home + "aravo100/");
    EXPECT_EQ(Tiedostovalinta::EntisenAlkukansio(false), home + "aravo90/");
    // With both folders present, "aravo91" is preferred to "aravo90".
    QDir().mkpath(home + "aravo91");
    EXPECT_EQ(Tiedostovalinta::EntisenAlkukansio(false), home + "aravo91/");
}

// The previous version's folders when they exist; otherwise, and for this
// version, the user's plans: where most registered plans on disk lie, then the
// data folder, then home.
TEST(Tiedostovalinta, PlanChooserStartsWhereTheUsersPlansAre)
{
    const testing_support::TestFolder folder;
    const common_tests::ScopedEnvironment env("HOME", QFile::encodeName(folder.path("koti")));
    const QString home = folder.path("koti/");
    const QString data = home + ".local/share/Aravo/";
    QDir().mkpath(data);
    // Folder B gets two plans and the others one each, so a majority and a tie can both be set up
    // from the same files.
    for (const char* plan : {"A/1.s10", "B/1.s10", "B/2.s10", "C/1.s10"}) {
        QDir().mkpath(QFileInfo(home + plan).path());
        folder.write(QString("koti/") + plan, "x");
    }
    // A deleted plan, a relative path and an empty entry do not count, which leaves the data
    // folder. Spaces around a path are trimmed, so B has 2 plans against 1 in A and wins. With one
    // plan each in C and A, the folder registered first is chosen.
    const struct {
        bool version10;
        QStringList registered;
        QString data;
        QString start;
    } cases[] = {
        {true, {}, data, data},
        {true, {}, home + "puuttuu/", home},
        {true, {home + "A/poistettu.s10", "suhteellinen.s10", ""}, data, data},
        {true, {home + "A/1.s10", home + "B/1.s10", " " + home + "B/2.s10 "}, data, home + "B/"},
        {true, {home + "C/1.s10", home + "A/1.s10"}, data, home + "C/"},
        {false, {home + "A/1.s10"}, data, home + "A/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start.toStdString());
        EXPECT_EQ(Tiedostovalinta::EntisenAlkukansio(c.version10, c.registered, c.data), c.start);
    }
    // Created after the loop because the last case there relies on this folder being absent. Once
    // it exists it comes before the registered plans for the earlier version, while the call with
    // true still goes by the plans.
    QDir().mkpath(home + "aravo90");
    EXPECT_EQ(Tiedostovalinta::EntisenAlkukansio(false, {home + "A/1.s10"}, data), home + "aravo90/");
    EXPECT_EQ(Tiedostovalinta::EntisenAlkukansio(true, {home + "A/1.s10"}, data), home + "A/");
}

TEST(Tiedostovalinta, TypedPathIsMadeWhole)
{
    const testing_support::TestFolder folder;
    const common_tests::ScopedEnvironment env("HOME", QFile::encodeName(folder.path("koti")));
    // The results are in cleaned form, so the expected home path is cleaned in the same way.
    const QString home = QDir::cleanPath(folder.path("koti"));
    // Relative names are joined to "/kansio" and then cleaned, so "../Toinen" becomes "/Toinen". A
    // tilde means home when it stands alone or before a slash; "~maija" is an ordinary name.
    const struct {
        QString typed;
        QString path;
    } cases[] = {
        {"", ""},
        {"   ", ""},
        {"~", home},
        {" ~/.local/share/Aravo/Tila.s10 ", home + "/.local/share/Aravo/Tila.s10"},
        {"/tmp/../srv/./a/", "/srv/a"},
        {"Ali/Tila.S10", "/kansio/Ali/Tila.S10"},
        {"../Toinen", "/Toinen"},
        {"~maija", "/kansio/~maija"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        EXPECT_EQ(Tiedostovalinta::TaydennaPolku(c.typed, "/kansio"), c.path);
    }
}

TEST(Tiedostovalinta, EarlierPlanIsAcceptedOnlyWhenItIsAFreePlan)
{
    const testing_support::TestFolder folder;
    testing_support::RecordingPresenter boxes;
    const QString plan = folder.copyTemplate("Tila.s90");
    const QString text = folder.write("Teksti.s90", "ei tietokanta");
    // SQLite opens a file of zero bytes as a new, empty database, so being able to open it does
    // not prove that it is a plan.
    const QString empty = folder.write("Tyhja.s90", "");
    const QString inUse =
        "Tietokanta on avattu jo toiseen ohjelmaan (Aravo tai tämä ohjelma). Sitä ei voi avata yhtä aikaa "
        "kahteen ohjelmaan.";
    const QString missing = "Haettavaa tiedostoa ei löydy levyltä. Tiedosto on poistettu tai kansio on väärä.";

    // A blank choice asks for a selection, whereas a folder is refused without a word. The path is
    // added to the message for a file that is absent or is no database, so the user sees which one
    // was meant.
    const struct {
        QString chosen;
        bool accepted;
        QStringList said;
    } cases[] = {
        {"", false, {"Valitse kansio"}},
        {"  ", false, {"Valitse kansio"}},
        {folder.path(), false, {}}, // a folder is quietly no file
        {folder.path("Puuttuva.s90"), false, {missing + "\nPuuttuva tiedosto on: " + folder.path("Puuttuva.s90")}},
        {text, false, {"Avattava tiedosto ei ole Aravo -tietokanta.\rTiedosto: " + text}},
        {empty, false, {"Avattava tiedosto ei ole Aravo -tietokanta.\rTiedosto: " + empty}},
        {plan, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen.toStdString());
        boxes.messages.clear();
        EXPECT_EQ(Tiedostovalinta::HyvaksyEntinen(c.chosen), c.accepted);
        EXPECT_EQ(boxes.texts(), c.said);
    }

    // The plan accepted in the loop is now held under a lock for the rest of the test. Nothing
    // else about it has changed, so the refusal must come from the lock.
    const auto lock = plandb::PlanLock::take(plan);
    ASSERT_TRUE(lock);
    boxes.messages.clear();
    EXPECT_FALSE(Tiedostovalinta::HyvaksyEntinen(plan));
    EXPECT_EQ(boxes.texts(), QStringList{inUse});
    // Reading with a default value avoids an out-of-range access if no message was recorded.
    EXPECT_EQ(boxes.messages.value(0).icon, Icon::Information);
}

} // namespace
