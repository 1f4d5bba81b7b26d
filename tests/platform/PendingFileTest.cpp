/*
 * Checks files that are made under a hidden temporary name in the target's folder and take the
 * real name only when finished. A PendingFile creates the temporary, callers fill it through
 * path(), moveToTarget renames it, and the destructor removes whatever was not moved. Further
 * tests cover a process killed before its destructor could run, whose leftovers a folder sweep
 * clears, and the hold that lets one holder at a time have a folder.
 */
#include "platform/db/PendingFile.h"
#include "platform/db/Backup.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "support/TestFolder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using platform::db::PendingFile;

// Hidden is needed because the temporary names begin with a dot; without it the tests could not
// see a file left behind.
QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

TEST(PendingFile, TheNameHoldsTheFileOnlyOnceItIsMovedThere)
{
    testing_support::TestFolder folder;
    const QString target = folder.path("Uusi.s10");
    QString temporary;
    {
        PendingFile file(target);
        temporary = file.path();
        EXPECT_TRUE(QFileInfo(temporary).fileName().startsWith(".Uusi.s10.")) << temporary.toStdString();
        platform::db::copyDatabase(testing_support::programFolder() + "suunA100.mdb", file);
        EXPECT_EQ(entries(folder.path()), QStringList{QFileInfo(temporary).fileName()});
        ASSERT_TRUE(file.moveToTarget(false));
        // After a successful move the object owns nothing, so its destructor has no file to remove
        // and leaves the target alone.
        EXPECT_TRUE(file.path().isEmpty());
    }
    EXPECT_EQ(entries(folder.path()), QStringList{"Uusi.s10"});
    EXPECT_EQ(testing_support::databaseContent(target),
              testing_support::databaseContent(testing_support::programFolder() + "suunA100.mdb"));

    // Given up, or beaten to the name: the name is left as it is and nothing else stays.
    {
        PendingFile file(target);
        platform::db::Database::open(file.path()).execute("CREATE TABLE t (a)");
        // This name is the one SQLite gives its rollback journal. The destructor has to remove it
        // along with the file, or the listing below would show it.
        QFile journal(file.path() + "-journal");
        ASSERT_TRUE(journal.open(QIODevice::WriteOnly));
        journal.write("kesken");
        journal.close();
        // The target exists from the first block. The move answers false instead of throwing, and
        // the object still owns its temporary, as the path that is not empty shows.
        EXPECT_FALSE(file.moveToTarget(false));
        EXPECT_FALSE(file.path().isEmpty());
    }
    {
        // Never moved, so the end of the block removes the temporary and Toinen.s10 never appears.
        PendingFile file(folder.path("Toinen.s10"));
    }
    EXPECT_EQ(entries(folder.path()), QStringList{"Uusi.s10"});
    EXPECT_EQ(testing_support::databaseContent(target),
              testing_support::databaseContent(testing_support::programFolder() + "suunA100.mdb"));
}

// The file is the user's own while it is made; in place it has the mode any
// file the user makes gets.
TEST(PendingFile, AFileInPlaceHasTheModeTheUsersMaskGives)
{
    testing_support::TestFolder folder;
    // The mask belongs to the whole process and can be read only by setting it, so the old one is
    // kept here and put back at the end.
    const mode_t mask = ::umask(022);
    struct Case {
        mode_t mask;
        QFileDevice::Permissions mode;
    };
    // Qt reports the current user's rights as User flags beside the Owner flags, so both are
    // needed for an exact comparison.
    const auto owner =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser;
    // An ordinary new file gets 0666 less the mask: 022 gives 0644, 002 gives 0664 and 077 gives
    // 0600.
    const Case cases[] = {
        {022, owner | QFileDevice::ReadGroup | QFileDevice::ReadOther},
        {002, owner | QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther},
        {077, owner},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask);
        ::umask(c.mask);
        // The mask is written in decimal, giving Uusi18, Uusi2 and Uusi63, so the rounds do not
        // meet each other's targets.
        const QString target = folder.path(QString("Uusi%1.s10").arg(c.mask));
        PendingFile file(target);
        EXPECT_EQ(QFile(file.path()).permissions(), owner) << "private while it is made";
        ASSERT_TRUE(file.moveToTarget(false));
        EXPECT_EQ(QFile(target).permissions(), c.mode);
    }
    ::umask(mask);
}

TEST(PendingFile, AFolderThatRefusesTheFileIsTold)
{
    testing_support::TestFolder folder;
    folder.write("tiedosto", "x");
    try {
        // tiedosto is a plain file, so nothing can be made below it. The constructor already
        // throws, before any content is written.
        PendingFile file(folder.path("tiedosto/Uusi.s10"));
        ADD_FAILURE() << "made in a file";
    } catch (const platform::db::Error& error) {
        EXPECT_EQ(error.description(),
                  QString("Tiedostoa '%1' ei voi luoda: kansiota ei ole").arg(folder.path("tiedosto/Uusi.s10")));
    }
}

// A process killed while it makes a file leaves the file; the sweep removes it
// only once no running process holds it.
TEST(PendingFile, TheSweepRemovesWhatAKilledProcessLeftAndNothingElse)
{
    testing_support::TestFolder folder;
    // Each name resembles a temporary one only in part, such as a leading dot without the ending
    // or the ending without the dot, and the sweep must leave them all.
    const QStringList own{".asetukset", ".muistio.s10", ".kopio.txt.abcdef", "Tila.s10.a1B2c3", "Tila.s10"};
    for (const QString& name : own)
        folder.write(name, "x");
    // The child writes one byte when its files are there, so the parent does not list the folder
    // too early.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        PendingFile file(folder.path("Tila.s10"));
        QFile journal(file.path() + "-journal");
        journal.open(QIODevice::WriteOnly);
        journal.write("kesken");
        journal.close();
        const char done = 'x';
        [[maybe_unused]] const auto written = ::write(ready[1], &done, 1);
        // The child must never leave this block: it would destroy the PendingFile and go on to run
        // the parent's half of the test. pause returns after a handled signal, hence the loop.
        for (;;)
            ::pause();
    }
    ::close(ready[1]);
    char done = 0;
    // The parent has closed its own write end, so if the child dies early this read returns 0 and
    // the test fails instead of waiting for ever.
    ASSERT_EQ(::read(ready[0], &done, 1), 1);
    ::close(ready[0]);

    const QStringList whileRunning = entries(folder.path());
    // The five files of the folder's own, plus the child's temporary file and its journal, make
    // seven.
    ASSERT_EQ(whileRunning.size(), own.size() + 2) << whileRunning.join(", ").toStdString();
    platform::db::removeAbandonedFiles(folder.path());
    EXPECT_EQ(entries(folder.path()), whileRunning) << "a running process holds its file";

    ::kill(child, SIGKILL);
    int status = 0;
    // Waiting makes sure the process is gone, and with it its hold on the file, before the second
    // sweep. SIGKILL cannot be caught, so no destructor ran and all seven files are still there.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_EQ(entries(folder.path()), whileRunning);
    platform::db::removeAbandonedFiles(folder.path());
    QStringList expected = own;
    expected.sort();
    QStringList left = entries(folder.path());
    left.sort();
    EXPECT_EQ(left, expected);
}

TEST(FolderHold, OneHolderAtATime)
{
    testing_support::TestFolder folder;
    auto first = platform::db::FolderHold::tryTake(folder.path());
    ASSERT_NE(first, nullptr);
    // A folder already held gives a null pointer, even within the same process; it neither waits
    // nor throws.
    EXPECT_EQ(platform::db::FolderHold::tryTake(folder.path()), nullptr);
    first.reset();
    EXPECT_NE(platform::db::FolderHold::tryTake(folder.path()), nullptr);
    // A missing folder is an error and not a folder in use, so it throws where a held one gives
    // null.
    EXPECT_THROW(platform::db::FolderHold::tryTake(folder.path("puuttuu")), platform::db::Error);
}

} // namespace
