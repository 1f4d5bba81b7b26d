/*
 * Exercises the file and folder helpers on a real temporary folder: whether a folder can be read
 * or is empty, whether a name is taken, moving files to the trash and expanding compressed files.
 * Each test gets its own small tree and a recording presenter, and checks the return value, the
 * messages and what is left on disk together. The trash tests also point the environment at a home
 * inside that tree. The expansion tests compare file contents byte for byte.
 */
#include "common/Tiedostot.h"
#include "ScopedEnvironment.h"
#include "support/RecordingPresenter.h"
#include "support/TestFolder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using common::Answer;
using common::Buttons;
using common::Icon;
using common_tests::ScopedEnvironment;

namespace {

// Builds the tree the tests share: an empty folder, one with a file and a subfolder, one with a
// hidden file only, and a plain file at the top. It is made again for each test, so a test may
// delete or change what it likes.
class TiedostotTest : public ::testing::Test {
protected:
    TiedostotTest()
    {
        QDir().mkpath(folder.path("tyhja"));
        QDir().mkpath(folder.path("kartat/alikansio"));
        QDir().mkpath(folder.path("piilo"));
        folder.write("kartat/pelto.dbf", "dbf");
        folder.write("piilo/.pelto", "piilotettu");
        folder.write("Suunnitelma.s10", "s10");
    }
    QString path(const QString& name) const { return folder.path(name); }

    testing_support::TestFolder folder;
    testing_support::RecordingPresenter boxes;
};

TEST_F(TiedostotTest, FolderCanBeListedAndEntered)
{
    struct Case {
        QString folder;
        qint32 number;
    };
    // A missing folder, a file in a folder's place and a path too long all give the same number.
    // The last case would name the readable "tyhja" if the text were cut at its null character, so
    // 76 there shows that the whole text counts.
    const Case cases[] = {
        {"/", 0},
        {path("tyhja"), 0},
        {path("tyhja/"), 0},
        {path("puuttuva"), 76},
        {path("puuttuva/ali"), 76},
        {path("Suunnitelma.s10"), 76},
        {path("Suunnitelma.s10/ali"), 76},
        {"/" + QString(5000, 'k'), 76},
        {path("tyhja") + QChar(0) + "x", 76},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder.left(80).toStdString());
        EXPECT_EQ(common::kansionVirheenNumero(c.folder), c.number);
        EXPECT_EQ(basTIEDOSTOT::OnkoAsemaLuettavissa(c.folder), c.number == 0);
        // Starts with a number that no case expects, so that success is seen to write 0 and not
        // merely to leave the variable alone.
        qint32 number = 1234;
        EXPECT_EQ(basTIEDOSTOT::OnkoKansioLuettavissa(c.folder, number), c.number == 0);
        EXPECT_EQ(number, c.number);
    }

    // The empty text names nothing: false at once, the number as it was.
    qint32 number = 1234;
    EXPECT_FALSE(basTIEDOSTOT::OnkoKansioLuettavissa("", number));
    EXPECT_EQ(number, 1234);
    EXPECT_FALSE(basTIEDOSTOT::OnkoAsemaLuettavissa(""));
    // These three functions only report. Telling the user is left to the caller, even when the
    // folder cannot be read.
    EXPECT_TRUE(boxes.messages.isEmpty());
}

TEST_F(TiedostotTest, EmptyFolderHoldsNoEntryAtAll)
{
    struct Case {
        QString folder;
        bool empty;
    };
    // The answer decides whether a folder may be removed, so a path that is no folder at all, such
    // as a plain file or the empty text, counts as not empty. Only the missing folder goes the
    // other way.
    const Case cases[] = {
        {path("tyhja"), true},
        {path("tyhja/"), true},
        {path("puuttuva"), true}, // nothing to keep, so the folder may be removed
        {path("kartat"), false},  // a file and a folder
        {path("kartat/alikansio"), true},
        {path("piilo"), false}, // a hidden file only
        {path("Suunnitelma.s10"), false},
        {"/", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder.toStdString());
        EXPECT_EQ(basTIEDOSTOT::OnkoKansioTyhja(c.folder), c.empty);
    }
}

TEST_F(TiedostotTest, NameInUseIsTold)
{
    // The link's target does not exist. QFile::exists follows links and would call this name free,
    // so the function has to look at the link itself.
    ASSERT_TRUE(QFile::link(path("poistettu.s10"), path("linkki.s10")));
    struct Case {
        QString path;
        bool inUse;
    };
    // A lookup that ends in a missing folder, or in a file where a folder should be, proves the
    // name free. One that fails for another reason proves nothing, and the name then counts as
    // taken. A folder of the same name does not count as a use of it.
    const Case cases[] = {
        {path("Suunnitelma.s10"), true},
        {path("linkki.s10"), true},       // a link to nowhere still holds its name
        {path("suunnitelma.s10"), false}, // names differ by their case
        {path("Uusi.s10"), false},
        {path("tyhja"), false},
        {path("puuttuva/Uusi.s10"), false},
        {path("Suunnitelma.s10/Uusi.s10"), false},
        {"", true},                                     // cannot be looked up
        {"/" + QString(5000, 'k') + "/Uusi.s10", true}, // nor can this
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.left(80).toStdString());
        boxes.messages.clear();
        EXPECT_EQ(basTIEDOSTOT::OnkoNimiKaytossa(c.path), c.inUse);
        if (c.inUse) {
            ASSERT_EQ(boxes.messages.size(), 1);
            EXPECT_EQ(boxes.messages[0].text, "Antamasi nimi on jo käytössä. Muuta nimeä tai kansiota.");
            EXPECT_EQ(boxes.messages[0].icon, Icon::Warning);
        } else {
            EXPECT_TRUE(boxes.messages.isEmpty());
        }
    }
}

TEST_F(TiedostotTest, FolderIsNoFileEvenWhenTelling)
{
    EXPECT_FALSE(basTIEDOSTOT::TiedostoOnOlemassa(path("tyhja"), true));
    EXPECT_TRUE(boxes.messages.isEmpty());
}

// The trash lives under the test's own home, so nothing of the user's is touched.
class RoskakoriTest : public TiedostotTest {
protected:
    // The base class is built first, so path() works here already. Both variables are set because
    // XDG_DATA_HOME, where it is set, overrides the place derived from HOME; with HOME alone the
    // files could land in the user's real trash.
    RoskakoriTest() : home_("HOME", path("koti").toUtf8()), data_("XDG_DATA_HOME", path("koti/.local/share").toUtf8())
    {
        QDir().mkpath(path("koti/.local/share"));
    }
    QStringList trashed() const
    {
        // The trash keeps the moved files in "files", apart from its own records about them.
        // Before anything has been moved there the folder may be missing, and the list is then
        // empty.
        return QDir(path("koti/.local/share/Trash/files")).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

private:
    ScopedEnvironment home_;
    ScopedEnvironment data_;
};

TEST_F(RoskakoriTest, FileGoesToTheTrash)
{
    EXPECT_EQ(PERUS::PoistaTiedostoRoskakoriin(path("Suunnitelma.s10"), false, false), PERUS::Poistettu);
    EXPECT_FALSE(QFile::exists(path("Suunnitelma.s10")));
    EXPECT_EQ(trashed(), QStringList{"Suunnitelma.s10"});
    EXPECT_TRUE(boxes.messages.isEmpty());
}

TEST_F(RoskakoriTest, UserIsAskedWhenConfirmationIsWanted)
{
    struct Case {
        Answer answer;
        qint16 result;
        bool stays;
    };
    // The order matters: No has to come first, because it leaves the file in place for the Yes
    // case to remove.
    const Case cases[] = {{Answer::No, PERUS::EiPoistettu, true}, {Answer::Yes, PERUS::Poistettu, false}};
    for (const Case& c : cases) {
        boxes.messages.clear();
        boxes.answer(c.answer);
        EXPECT_EQ(PERUS::PoistaTiedostoRoskakoriin(path("Suunnitelma.s10"), true, true), c.result);
        EXPECT_EQ(QFile::exists(path("Suunnitelma.s10")), c.stays);
        ASSERT_EQ(boxes.messages.size(), 1);
        // The question gives the file's name without its folder.
        EXPECT_EQ(boxes.messages[0].text, "Haluatko varmasti siirtää tiedoston \"Suunnitelma.s10\" roskakoriin?");
        EXPECT_EQ(boxes.messages[0].buttons, Buttons::YesNo);
        EXPECT_EQ(boxes.messages[0].unattended, Answer::No);
    }
}

TEST_F(RoskakoriTest, PatternTakesEveryMatchingFileInAnyCase)
{
    folder.write("kartat/Tie.DBF", "dbf");
    folder.write("kartat/pelto.ndx", "ndx");
    // A folder whose name fits the pattern. It must stay where it is and not be counted, so the
    // question below speaks of 2 files: pelto.dbf and Tie.DBF.
    QDir().mkpath(path("kartat/kansio.dbf"));

    // One answer for the whole test, since only the first of the three calls below may ask.
    boxes.answer(Answer::Yes);
    EXPECT_EQ(PERUS::PoistaTiedostoRoskakoriin(path("kartat/*.dbf"), true, false), PERUS::Poistettu);
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_EQ(boxes.messages[0].text, "Haluatko varmasti siirtää nämä 2 tiedostoa roskakoriin?");
    EXPECT_EQ(QDir(path("kartat")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name),
              (QStringList{"alikansio", "kansio.dbf", "pelto.ndx"}));
    // The list is sorted with capitals before small letters, hence Tie.DBF first.
    EXPECT_EQ(trashed(), (QStringList{"Tie.DBF", "pelto.dbf"}));

    // Nothing left to match: nothing is asked and nothing is left.
    EXPECT_EQ(PERUS::PoistaTiedostoRoskakoriin(path("kartat/*.dbf"), true, false), PERUS::Poistettu);
    // The question mark stands for one character, so "nd?" finds pelto.ndx. Confirmation is not
    // wanted here, and the file goes without a question.
    EXPECT_EQ(PERUS::PoistaTiedostoRoskakoriin(path("kartat/pelto.nd?"), false, false), PERUS::Poistettu);
    EXPECT_FALSE(QFile::exists(path("kartat/pelto.ndx")));
    EXPECT_EQ(boxes.messages.size(), 1);
}

TEST_F(RoskakoriTest, MissingFileOrFolderIsNotDeleted)
{
    // Confirmation is wanted for each of these, yet nothing is asked, so the failure has to be
    // settled before the question. A single missing name fails in this way, while a pattern that
    // matches nothing counts as deleted.
    const QString paths[] = {path("puuttuva.s10"), path("tyhja"), path("tyhja/"), "", path("tyhja") + QChar(0)};
    for (const QString& p : paths) {
        SCOPED_TRACE(p.toStdString());
        EXPECT_EQ(PERUS::PoistaTiedostoRoskakoriin(p, true, false), PERUS::PoistoEpaonnistui);
    }
    EXPECT_TRUE(QFileInfo(path("tyhja")).isDir());
    EXPECT_TRUE(boxes.messages.isEmpty());
}

class PuraTiedostoTest : public TiedostotTest {
protected:
    static QByteArray fixture()
    {
        QFile file(QStringLiteral(ARAVO_TEST_FIXTURES) + "/szdd/kuvio.tx_");
        // A fixture that cannot be opened gives empty bytes. The expansion test then fails on its
        // first case, because an empty source would give an empty target.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(PuraTiedostoTest, CompressedFileIsExpandedAndAnyOtherCopied)
{
    struct Case {
        QByteArray source;
        QByteArray target;
    };
    // The source has the same name in every case, so the contents alone decide between expanding
    // and copying. An empty file is copied as an empty file.
    const Case cases[] = {
        {fixture(), "abababab   xyzyzyzy\n"},
        {"BM tavallinen kuva", "BM tavallinen kuva"},
        {QByteArray(), QByteArray()},
    };
    for (const Case& c : cases) {
        const QString source = folder.write("lahde.bm_", c.source);
        // The target of the former case is still there and has to be replaced whole. The first
        // result is 20 bytes and the second 18, so writing over the old file without shortening it
        // would leave two bytes behind.
        EXPECT_TRUE(PERUS::PuraTiedosto(source, path("kohde.bmp")));
        EXPECT_EQ(folder.read("kohde.bmp"), c.target);
    }
    EXPECT_TRUE(boxes.messages.isEmpty());
}

TEST_F(PuraTiedostoTest, FailuresAreToldAndLeaveNoTarget)
{
    // Two bytes short, so the file still begins as a compressed one but its data ends too early.
    const QByteArray damaged = fixture().chopped(2);
    const QString good = folder.write("hyva.tx_", fixture());
    const QString bad = folder.write("rikki.tx_", damaged);
    struct Case {
        QString source;
        QString target;
        QString text;
        Icon icon;
    };
    // The source is tried before the target, and each has its own text. The empty source leaves
    // two spaces side by side in its message. Only the damaged file is told without the warning
    // icon.
    const Case cases[] = {
        {path("puuttuva.tx_"), path("kohde.txt"), "Tiedostoa " + path("puuttuva.tx_") + " ei voida lukea.",
         Icon::Warning},
        {path("tyhja"), path("kohde.txt"), "Tiedostoa " + path("tyhja") + " ei voida lukea.", Icon::Warning},
        {"", path("kohde.txt"), "Tiedostoa  ei voida lukea.", Icon::Warning},
        {good, path("puuttuva/kohde.txt"), "Kohdetiedostoa " + path("puuttuva/kohde.txt") + " ei voida luoda.",
         Icon::Warning},
        {good, path("tyhja"), "Kohdetiedostoa " + path("tyhja") + " ei voida luoda.", Icon::Warning},
        {bad, path("kohde.txt"), "Tiedoston " + bad + " purkaminen ei onnistu.", Icon::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        boxes.messages.clear();
        EXPECT_FALSE(PERUS::PuraTiedosto(c.source, c.target));
        ASSERT_EQ(boxes.messages.size(), 1);
        EXPECT_EQ(boxes.messages[0].text, c.text);
        EXPECT_EQ(boxes.messages[0].icon, c.icon);
        // Damage may show only after part of the text has been expanded, and that part must not be
        // left behind as a target.
        EXPECT_FALSE(QFile::exists(path("kohde.txt")));
        // A missing target folder is an error and is not created on the way.
        EXPECT_FALSE(QFile::exists(path("puuttuva")));
    }
    EXPECT_TRUE(QFileInfo(path("tyhja")).isDir());
    // Hidden entries are listed too, so a temporary file left in the folder that was given as the
    // target would be noticed.
    EXPECT_EQ(QDir(path("tyhja")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

} // namespace
