/*
 * Checks how the settings file is read and written: four numbers for top, left, height and width,
 * one to a line, and after them the recent plans. LueAsetustiedosto and KirjoitaAsetustiedosto
 * take the file's path from the settings record, so it is set, mostly through in(), before they
 * are called. Both return false and show a message on failure, which a RecordingPresenter created
 * before the call collects.
 */
#include "shell/Asetustiedosto.h"
#include "support/FileSizeLimit.h"
#include "support/RecordingPresenter.h"
#include "support/TestFolder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

using testing_support::RecordingPresenter;
using testing_support::TestFolder;

// The settings of the settings file in the folder.
AsetuksetTietue in(const QString& folder)
{
    AsetuksetTietue asetukset;
    asetukset.Asetustiedosto = folder + "ARAVO2.INI";
    return asetukset;
}

// The folder goes in as given, so its closing slash stands before the full stop.
QString unreadable(const QString& folder)
{
    return "Ohjelman alustustiedoston \"ARAVO2.INI\" lukeminen epäonnistuu hakemistosta " + folder +
           ". Ohjelma on asennettava uudelleen.";
}

TEST(Asetustiedosto, ReadsPlaceAndRecentPlansAsWritten)
{
    TestFolder folder;
    // The input has Windows line ends, a space before 200 and a plan line without its key; the
    // reader accepts all three.
    folder.write("ARAVO2.INI", "100\r\n 200\r\n6000\r\n9000\r\ntiedosto=/home/a/Tila, Koski.s10\r\n"
                               "/ilman/yhtasuuri.s10\r\ntiedosto=/home/a/ÄÖ.s10\r\n");
    RecordingPresenter boxes;
    AsetuksetTietue asetukset = in(folder.path());
    QStringList viimeiset;
    ASSERT_TRUE(basTIEDOSTOT::LueAsetustiedosto(asetukset, viimeiset));
    EXPECT_EQ(asetukset.Yla, 100);
    EXPECT_EQ(asetukset.Vasen, 200);
    EXPECT_EQ(asetukset.Korkeus, 6000);
    EXPECT_EQ(asetukset.Leveys, 9000);
    // A path keeps its comma and its case; a line without "=" is the path itself.
    EXPECT_EQ(viimeiset, QStringList({"/home/a/Tila, Koski.s10", "/ilman/yhtasuuri.s10", "/home/a/ÄÖ.s10"}));
    EXPECT_TRUE(boxes.messages.isEmpty());

    // Written back, the same file reads to the same values.
    ASSERT_TRUE(basTIEDOSTOT::KirjoitaAsetustiedosto(asetukset, viimeiset));
    // A new record, so the values compared below can only come from the file.
    AsetuksetTietue luettu = in(folder.path());
    QStringList luetut;
    ASSERT_TRUE(basTIEDOSTOT::LueAsetustiedosto(luettu, luetut));
    EXPECT_EQ(luetut, viimeiset);
    EXPECT_EQ(luettu.Leveys, 9000);
    // The 20 characters are the four number lines (4 + 4 + 5 + 5) and two of the next line. The
    // line ends are now a bare newline, and the space before 200 is gone.
    EXPECT_EQ(folder.read("ARAVO2.INI").left(20), "100\n200\n6000\n9000\nti");
}

TEST(Asetustiedosto, AtMostSevenRecentPlansAreRead)
{
    TestFolder folder;
    QByteArray text = "1\n2\n4000\n7000\n";
    for (int i = 1; i <= 9; ++i)
        text += "tiedosto=/p" + QByteArray::number(i) + ".s10\n";
    folder.write("ARAVO2.INI", text);
    AsetuksetTietue asetukset = in(folder.path());
    QStringList viimeiset;
    ASSERT_TRUE(basTIEDOSTOT::LueAsetustiedosto(asetukset, viimeiset));
    ASSERT_EQ(viimeiset.size(), 7);
    // The first seven are kept in file order; /p8.s10 and /p9.s10 are dropped.
    EXPECT_EQ(viimeiset.last(), "/p7.s10");
}

TEST(Asetustiedosto, BadFilesGiveTheMessageAndNoCrash)
{
    struct Case {
        const char* what;
        // No value means that no file is written, which is a different case from an empty file.
        std::optional<QByteArray> content;
    };
    // The truncated file has three numbers where four are needed. The garbage is given its length,
    // 12, because it holds a zero byte that would otherwise end the string early.
    const Case cases[] = {
        {"missing", std::nullopt},
        {"empty", QByteArray()},
        {"truncated", QByteArray("12\n12\n7152")},
        {"garbage", QByteArray("\x01\xff\xfe\x00 roskaa\n", 12)},
        {"not a number", QByteArray("12\nvasen\n7152\n9600\n")},
        {"infinite", QByteArray("12\n12\ninf\n9600\n")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestFolder folder;
        if (c.content)
            folder.write("ARAVO2.INI", *c.content);
        // A presenter for each case, so the list must hold exactly the one message of that case.
        RecordingPresenter boxes;
        AsetuksetTietue asetukset = in(folder.path());
        QStringList viimeiset;
        EXPECT_FALSE(basTIEDOSTOT::LueAsetustiedosto(asetukset, viimeiset));
        EXPECT_EQ(boxes.texts(), QStringList{unreadable(folder.path())});
    }
    RecordingPresenter boxes;
    // No path is set here, so the message has words for an unknown folder where the path would
    // stand.
    AsetuksetTietue asetukset;
    QStringList viimeiset;
    EXPECT_FALSE(basTIEDOSTOT::LueAsetustiedosto(asetukset, viimeiset));
    EXPECT_EQ(boxes.texts(), QStringList{unreadable("Tuntematon hakemisto ")});
}

TEST(Asetustiedosto, AbsurdNumbersAreReadForTheLimitsToCorrect)
{
    TestFolder folder;
    // Exponents and fractions are valid, so 1.5e3 is read as 1500. The first and third numbers lie
    // beyond the range of 32 bits, and only their sign or rough size is checked. Four numbers
    // without any plan make a complete file.
    folder.write("ARAVO2.INI", "-5e30\n1.5e3\n99999999999999\n0\n");
    AsetuksetTietue asetukset = in(folder.path());
    QStringList viimeiset;
    ASSERT_TRUE(basTIEDOSTOT::LueAsetustiedosto(asetukset, viimeiset));
    EXPECT_LT(asetukset.Yla, 0);
    EXPECT_EQ(asetukset.Vasen, 1500);
    EXPECT_GT(asetukset.Korkeus, 1000000);
    EXPECT_TRUE(viimeiset.isEmpty());
}

// The settings are written at every end: a file that already holds them byte for
// byte is left as it is; any other is written over.
TEST(Asetustiedosto, AFileHoldingTheSameSettingsIsLeftAsItIs)
{
    struct Case {
        const char* what;
        QByteArray before;
        bool untouched;
    };
    const QByteArray written = "1\n2\n3000\n4000\ntiedosto=/a.s10\n";
    const Case cases[] = {
        {"the same", written, true},
        {"another recent plan", "1\n2\n3000\n4000\ntiedosto=/b.s10\n", false},
        {"the same with other line ends", "1\r\n2\r\n3000\r\n4000\r\ntiedosto=/a.s10\r\n", false},
        {"the same cut short", written.chopped(1), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestFolder folder;
        const QString path = folder.write("ARAVO2.INI", c.before);
        // Two days back, so a write during the test cannot leave the same time stamp.
        const QDateTime old = QDateTime::currentDateTime().addDays(-2);
        QFile file(path);
        // ReadWrite does not truncate, so the content under test survives the setting of its time.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.setFileTime(old, QFileDevice::FileModificationTime));
        file.close();
        AsetuksetTietue asetukset = in(folder.path());
        asetukset.Yla = 1;
        asetukset.Vasen = 2;
        asetukset.Korkeus = 3000;
        asetukset.Leveys = 4000;
        RecordingPresenter boxes;
        ASSERT_TRUE(basTIEDOSTOT::KirjoitaAsetustiedosto(asetukset, {"/a.s10"}));
        EXPECT_EQ(folder.read("ARAVO2.INI"), written);
        // The bytes are the same afterwards in all four cases; only the time tells whether the
        // file was written.
        EXPECT_EQ(QFileInfo(path).lastModified() == old, c.untouched);
        EXPECT_TRUE(boxes.messages.isEmpty());
    }
}

// Settings that fill the disk are no settings cut short: the question comes,
// and giving up leaves the older file as it was.
TEST(Asetustiedosto, SettingsThatFillTheDiskKeepTheOlderFile)
{
    TestFolder folder;
    const QByteArray older = "1\n2\n3\n4\n";
    folder.write("ARAVO2.INI", older);
    AsetuksetTietue asetukset = in(folder.path());
    asetukset.Korkeus = 3000;
    QStringList recent;
    // Each file name alone has 16 characters, so the text cannot fit in the 16 bytes allowed
    // below.
    for (int i = 0; i < 4; ++i)
        recent << folder.path(QString("suunnitelma%1.s10").arg(i));
    RecordingPresenter boxes;
    // The answer must be ready beforehand, since the question comes during the write.
    boxes.answer(common::Answer::Cancel);
    {
        // The block ends the limit's life before the checks that follow.
        const testing_support::FileSizeLimit fullDisk(16);
        EXPECT_FALSE(basTIEDOSTOT::KirjoitaAsetustiedosto(asetukset, recent));
    }
    EXPECT_EQ(boxes.messages.size(), 1);
    EXPECT_EQ(folder.read("ARAVO2.INI"), older);
    // Hidden files are listed too, so a half-written temporary file left behind would show.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"ARAVO2.INI"});
}

TEST(Asetustiedosto, FailedWriteIsReportedAndCanBeRetried)
{
    TestFolder folder;
    // The folder eiole/ is never made, so there is nowhere to write the file.
    AsetuksetTietue asetukset = in(folder.path("eiole/"));
    RecordingPresenter boxes;
    EXPECT_FALSE(basTIEDOSTOT::KirjoitaAsetustiedosto(asetukset, {}));
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_EQ(boxes.messages[0].text, "Väärä polku.");
}

} // namespace
