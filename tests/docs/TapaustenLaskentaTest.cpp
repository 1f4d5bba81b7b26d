// The count that ends `scripts/test` is the count of the run that just ended
// (scripts/ctest-cases), though a test in the same build folder runs a ctest of
// its own, as the test of the README's commands does with `ctest -N`.
#include "support/TestFolder.h"

#include <QDir>
#include <QProcess>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

QString skripti(const QString& nimi)
{
    return QDir(QStringLiteral(ARAVO_TEST_SOURCE_DIR)).filePath("scripts/" + nimi);
}

// A build folder of five ctest tests: cases as a test executable prints them
// (a reason with characters the report escapes), a failed case, a program that
// crashes in its second case, one that fails after its cases (as a leak found
// at the end fails it), and last a ctest listing the tests of the same folder
// while the run is on. A program that ends without a failed case of its own is
// never counted as passing whole.
TEST(TapaustenLaskenta, TheCountIsOfTheRunThatJustEndedThoughAnotherCtestRanInItsFolder)
{
    const testing_support::TestFolder kansio;
    kansio.write("CMakeLists.txt",
                 "cmake_minimum_required(VERSION 3.25)\n"
                 "project(laskenta NONE)\n"
                 "enable_testing()\n"
                 "add_test(NAME tapaukset COMMAND sh -c \"printf '[       OK ] A.a (0 ms)\\\\n"
                 "[       OK ] A.b (1 ms)\\\\nx.cpp:3: Skipped\\\\nei palvelinta & <Xvfb> \\\"puuttuu\\\"\\\\n\\\\n"
                 "[  SKIPPED ] A.c (0 ms)\\\\n'\")\n"
                 "add_test(NAME kaatuu COMMAND sh -c \"echo '[  FAILED  ] B.a (0 ms)'; exit 1\")\n"
                 "add_test(NAME kesken COMMAND sh -c \"printf '[ RUN      ] C.a\\\\n[       OK ] C.a (0 ms)\\\\n"
                 "[ RUN      ] C.b\\\\n'; kill -SEGV $$\")\n"
                 "add_test(NAME vuoto COMMAND sh -c \"printf '[ RUN      ] D.a\\\\n[       OK ] D.a (0 ms)\\\\n'; "
                 "exit 1\")\n"
                 "add_test(NAME lista COMMAND ctest -N)\n");
    const QString rakennus = kansio.path("rakennus");
    QProcess cmake;
    cmake.start("cmake", {"-S", kansio.path(), "-B", rakennus});
    ASSERT_TRUE(cmake.waitForFinished(120000));
    ASSERT_EQ(cmake.exitCode(), 0) << cmake.readAllStandardError().toStdString();

    QProcess ajo;
    ajo.setWorkingDirectory(rakennus);
    ajo.start("sh", {skripti("ctest-cases"), "-j1"});
    ASSERT_TRUE(ajo.waitForFinished(120000));
    const QStringList rivit = QString::fromUtf8(ajo.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    EXPECT_NE(ajo.exitCode(), 0) << "a failed test fails the run";
    ASSERT_GE(rivit.size(), 2) << rivit.join(u'\n').toStdString();
    EXPECT_EQ(rivit.mid(rivit.size() - 4), (QStringList{"skipped: A.c: ei palvelinta & <Xvfb> \"puuttuu\"",
                                                        "failed: C.b (the test program ended in this case)",
                                                        "failed: vuoto (the test program failed outside its cases)",
                                                        "cases: 4 passed, 1 skipped, 3 failed"}))
        << rivit.join(u'\n').toStdString();
}

} // namespace
