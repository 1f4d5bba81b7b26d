/*
 * Checks that a file written through WholeFile replaces the one at its path as a whole or not at
 * all. The caller opens it, writes to its device and commits; until then the target keeps its
 * older content, and a failed or omitted commit leaves it so. The tests compare the target's
 * content and list its folder to catch leftovers. The injected failure lives outside the WholeFile
 * object, so the second test puts the earlier setting back after each case.
 */
#include "platform/files/WholeFile.h"
#include "support/FileSizeLimit.h"
#include "support/TestFolder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <optional>

namespace {

using platform::files::WholeFile;

QStringList filesIn(const QString& folder)
{
    // QDir leaves hidden and system files out unless asked, and a leftover could be one of them.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    // An unreadable file gives empty content, which equals neither the older nor the new content,
    // so the comparisons fail.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QByteArray older = "older printout\n";

TEST(WholeFile, ReplacesTheOlderFileOnlyWhenAllOfItIsWritten)
{
    testing_support::TestFolder folder;
    const QString target = folder.write("tuloste.pdf", older);
    ASSERT_TRUE(QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    const QByteArray whole(64 * 1024, 'x');
    {
        WholeFile file(target);
        ASSERT_TRUE(file.open());
        ASSERT_EQ(file.device().write(whole), whole.size());
        EXPECT_EQ(contentOf(target), older) << "not in place before the commit";
        ASSERT_TRUE(file.commit());
        EXPECT_EQ(file.error(), QFileDevice::NoError);
    }
    EXPECT_TRUE(contentOf(target) == whole);
    // The mask keeps the owner, group and other bits and drops Qt's separate bits for the current
    // user (0x0700). The expected value is 0x4000 + 0x2000 + 0x0040 = 0x6040.
    EXPECT_EQ(QFile::permissions(target) & 0x7077, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup)
        << "the older file's permissions kept";
    EXPECT_EQ(filesIn(folder.path()), QStringList{"tuloste.pdf"});

    // Left without a commit, the writing leaves nothing.
    {
        WholeFile file(target);
        ASSERT_TRUE(file.open());
        file.device().write("cut short");
    }
    EXPECT_TRUE(contentOf(target) == whole);
    EXPECT_EQ(filesIn(folder.path()), QStringList{"tuloste.pdf"});
}

// A write the disk refuses, a missing folder and the failures injected for the
// windows' tests: each keeps the older file and leaves nothing beside it.
TEST(WholeFile, AFailureKeepsTheOlderFileAndLeavesNothing)
{
    using platform::files::InjectedFailure;
    const struct {
        const char* what;
        QString name;
        InjectedFailure injected;
        bool limited;
        bool opens;
        // The default makes a single write of 65536 bytes; a piece of 100 makes 656 writes, 65600
        // bytes in all.
        int piece = 64 * 1024;
    } cases[] = {
        {"a write past what the disk takes", "tuloste.pdf", InjectedFailure::None, true, true},
        {"small writes past what the disk takes", "tuloste.pdf", InjectedFailure::None, true, true, 100},
        {"a folder that is not there", "puuttuva/tuloste.pdf", InjectedFailure::None, false, false},
        {"a full disk injected", "tuloste.pdf", InjectedFailure::DiskFull, false, true},
        {"a folder that takes no file injected", "tuloste.pdf", InjectedFailure::ReadOnlyFolder, false, false},
        {"an I/O error at a write injected", "tuloste.pdf", InjectedFailure::IoAtWrite, false, true},
        {"an I/O error at the last flush injected", "tuloste.pdf", InjectedFailure::IoAtLastFlush, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::TestFolder folder;
        const QString existing = folder.write("tuloste.pdf", older);
        // Switched on only after the older file has been written, so the setup itself is not hit.
        const InjectedFailure before = platform::files::setInjectedFailure(c.injected);
        bool opened = false;
        bool committed = true;
        QFileDevice::FileError error = QFileDevice::NoError;
        {
            WholeFile file(folder.path(c.name));
            std::optional<testing_support::FileSizeLimit> limit;
            if (c.limited)
                limit.emplace();
            opened = file.open();
            // The results of the writes are ignored on purpose: a refused write has to be
            // remembered and make the commit fail.
            for (int written = 0; opened && written < 64 * 1024; written += c.piece)
                file.device().write(QByteArray(c.piece, 'x'));
            // Called even when open failed; it must then return false and leave an error set too.
            committed = file.commit();
            error = file.error();
        }
        platform::files::setInjectedFailure(before);
        EXPECT_EQ(opened, c.opens);
        EXPECT_FALSE(committed);
        EXPECT_NE(error, QFileDevice::NoError);
        EXPECT_EQ(contentOf(existing), older);
        EXPECT_EQ(filesIn(folder.path()), QStringList{"tuloste.pdf"});
    }
}

} // namespace
