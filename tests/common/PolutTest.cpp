/*
 * Checks how a path is divided into folder and file name, and where the temporary and home folders
 * are found. PERUS and basTIEDOSTOT offer the same two cutting functions, and one table holds both
 * to the same answers. The platform folders are steered through environment variables that
 * ScopedEnvironment restores.
 */
#include "common/Polut.h"
#include "ScopedEnvironment.h"
#include "support/TestFolder.h"

#include <QDir>
#include <gtest/gtest.h>

using common_tests::ScopedEnvironment;

namespace {

TEST(Polut, PathIsCutAtItsLastSlash)
{
    struct Case {
        QString path;
        QString folder;
        QString file;
    };
    // The folder keeps its slash, so folder and file joined give the path back. Without a slash
    // both parts are empty: a bare file name is not returned as a file.
    const Case cases[] = {
        {"/home/maija/Kansio/Suunnitelma.s10", "/home/maija/Kansio/", "Suunnitelma.s10"},
        {"/suunnitelma.s10", "/", "suunnitelma.s10"},
        {"Ali/suunnitelma.s10", "Ali/", "suunnitelma.s10"},
        {"suunnitelma.s10", "", ""},
        {"/home/maija/", "/home/maija/", ""},
        {"/", "/", ""},
        {"", "", ""},
        {"/Ylä Öljymäki/Åker.S10", "/Ylä Öljymäki/", "Åker.S10"},
        // A backslash or a colon is part of a name on this platform.
        {"c:\\kansio\\suunnitelma.s10", "", ""},
        {"/levy/a:kuva.bm_", "/levy/", "a:kuva.bm_"},
        {"/" + QString(5000, 'k') + "/x", "/" + QString(5000, 'k') + "/", "x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.left(60).toStdString());
        EXPECT_EQ(PERUS::PolunKansio(c.path), c.folder);
        EXPECT_EQ(PERUS::PolunTiedostonimi(c.path), c.file);
        EXPECT_EQ(basTIEDOSTOT::PolunKansio(c.path), c.folder);
        EXPECT_EQ(basTIEDOSTOT::PolunTiedostonimi(c.path), c.file);
    }
}

TEST(Polut, PlatformFoldersEndWithASlash)
{
    testing_support::TestFolder folder;
    // Dropping the last character gives the folder without its slash, so the table can try both
    // spellings.
    const QString base = folder.path("").chopped(1);
    struct Case {
        QByteArray value;
        QString folder;
    };
    const Case cases[] = {
        {base.toUtf8(), base + "/"},
        {(base + "/").toUtf8(), base + "/"},
        {"/", "/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.toStdString());
        // Both variables are restored at the end of each pass, so no case sees the previous one's
        // value.
        ScopedEnvironment temp("TMPDIR", c.value);
        ScopedEnvironment home("HOME", c.value);
        EXPECT_EQ(PERUS::HaeTempKansio(), c.folder);
        EXPECT_EQ(PERUS::HaeWindowsKansio(), c.folder);
    }
    // Runs after the loop has restored TMPDIR, and so checks the real environment.
    EXPECT_EQ(PERUS::HaeTempKansio(), QDir::tempPath() + (QDir::tempPath().endsWith('/') ? "" : "/"));
}

} // namespace
