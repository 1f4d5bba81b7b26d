/*
 * Checks how typed file names are split, judged and joined into a full path, with the user's
 * messages caught by a recording presenter. Splitting, the extension rule and the character rules
 * are first tested alone on tables of plain text. The complete check then runs against real
 * folders, where the order of its tests decides which one message a name with several faults gets.
 * The presenter is not passed to the code under test, so it has to exist before the call whose
 * messages it should hold.
 */
#include "common/Tiedostonimet.h"
#include "support/RecordingPresenter.h"
#include "support/TestFolder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <unistd.h>

using common::Answer;
using common::Buttons;
using common::Icon;

namespace {

// The texts are compared whole, so the space that ends this one and the next belongs to the
// expected message.
const QString stemTooLong = "Tiedostonimen alkuosassa saa olla enintään 30 kirjainta. ";
const QString stemMissing = "Tiedostonimen alkuosa puuttuu. ";
const QString badStem = "Tiedostonimessä sallitaan vain aakkosmerkkejä, numeroita ja välilyönti.";
const QString badExtension = "Tiedostonimessä sallitaan vain aakkosmerkkejä ja numeroita.";

TEST(Tiedostonimet, TypedTextIsSplitAtItsLastSlash)
{
    struct Case {
        QString typed;
        QString folder;
        QString file;
    };
    // This folder is the fallback: it is the expected result wherever the typed text has no slash,
    // and it plays no part once there is one. "ali/nimi.s10" gives the bare "ali", so the split
    // alone does not join a relative folder to it.
    const QString dialog = "/home/viljelijä/Suunnitelmat";
    const Case cases[] = {
        {"Ylätila 2015.s10", dialog, "Ylätila 2015.s10"},
        {"/home/Maija/Kansio/Nimi.S10", "/home/Maija/Kansio", "Nimi.S10"},
        {"/nimi.s10", "/", "nimi.s10"},
        {"//nimi.s10", "/", "nimi.s10"},
        {"/", "/", ""},
        {"ali/nimi.s10", "ali", "nimi.s10"},
        {"/home/maija/", "/home/maija", ""},
        {"", dialog, ""},
        // Neither a backslash nor a colon separates anything here.
        {"c:\\kansio\\nimi.s10", dialog, "c:\\kansio\\nimi.s10"},
        {"a:nimi.s10", dialog, "a:nimi.s10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // Both outputs start with a text no case expects, so a call that leaves one of them
        // unwritten fails, even where the right result is empty.
        QString folder = "unchanged";
        QString file = "unchanged";
        basTIEDOSTOT::JaaPolkuJaNimi(c.typed, dialog, folder, file);
        EXPECT_EQ(folder, c.folder);
        EXPECT_EQ(file, c.file);
    }
}

TEST(Tiedostonimet, ExtensionIsComparedFromTheFirstPointInAnyCase)
{
    struct Case {
        QString name;
        QString expected;
        bool ok;
        QString text;
    };
    // The extension runs from the first point to the end: "vuosi.2015.s10" has ".2015.s10", which
    // is not ".s10". A name without a point is told it has the wrong extension, and only the empty
    // name that it has none.
    const Case cases[] = {
        {"suunnitelma.s10", ".s10", true, ""},
        {"SUUNNITELMA.S10", ".s10", true, ""},
        {"suunnitelma.s10", ".S10", true, ""},
        {"suunnitelma.s90", ".s10", false, "Väärä tarkennin"},
        {"suunnitelma.s10.bak", ".s10", false, "Väärä tarkennin"},
        {"vuosi.2015.s10", ".s10", false, "Väärä tarkennin"},
        {"suunnitelma", ".s10", false, "Väärä tarkennin"},
        {"", ".s10", false, "Tarkennin puuttuu"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        // A new presenter for each case starts with no messages, so the counts below concern this
        // case alone.
        testing_support::RecordingPresenter boxes;
        EXPECT_EQ(basTIEDOSTOT::TarkistaTarkennin(c.name, c.expected), c.ok);
        if (c.ok) {
            EXPECT_TRUE(boxes.messages.isEmpty());
        } else {
            // This has to be an ASSERT, since the next lines index the first message. When it
            // fails it ends the whole test, and the later cases are not run.
            ASSERT_EQ(boxes.messages.size(), 1);
            EXPECT_EQ(boxes.messages[0].text, c.text);
            EXPECT_EQ(boxes.messages[0].icon, Icon::Warning);
        }
    }
}

TEST(Tiedostonimet, NamingRulesAreTestedInOrder)
{
    struct Case {
        QString name;
        QString text; // empty when the name passes
    };
    // Thirty letters is the longest stem that passes. One more k makes 31 and fails, and so does a
    // hyphen as the 31st character, which is reported as too long although the hyphen is forbidden
    // as well.
    const QString thirty = QString(30, 'k');
    const Case cases[] = {
        {"Ylätila 2015.s10", ""},
        {"öljy_~ 7.S10", ""},
        {QString(30, QChar(0xE4)) + ".s10", ""},      // 30 letters ä, though 60 bytes
        {"Yla" + QString("\u0308") + "tila.s10", ""}, // ä typed as a and a combining mark
        {"suunnitelma", ""},                          // no extension to check
        {thirty + ".s10", ""},
        {thirty + "k.s10", stemTooLong},
        {thirty + "-.s10", stemTooLong}, // length before characters
        {QString(200, 'x') + ".s10", stemTooLong},
        {".s10", stemMissing},
        {"", stemMissing},
        {"Ylä-tila.s10", badStem},
        {"Åkerö.s10", badStem},
        {"åker.s10", badStem},
        {"ıso.s10", badStem}, // the dotless i is no I
        {"ſ.s10", badStem},   // nor the long s an S
        {"é.s10", badStem},
        {"sarka\t1.s10", badStem},
        {"ohra\U0001F33E.s10", badStem},
        {"ohra.s1_", badExtension},
        {"ohra.s1ä", badExtension},
        {"ohra.s 1", badExtension},
        {"ohra.b.s10", badExtension},
        {"Åker.s1_", badStem}, // the stem's rule comes first
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        testing_support::RecordingPresenter boxes;
        // An empty expected text stands for a name that passes, so the same field gives both the
        // wanted return value and the wanted message.
        EXPECT_EQ(basTIEDOSTOT::TarkistaNimenMerkit(c.name), c.text.isEmpty());
        if (c.text.isEmpty()) {
            EXPECT_TRUE(boxes.messages.isEmpty());
        } else {
            ASSERT_EQ(boxes.messages.size(), 1);
            EXPECT_EQ(boxes.messages[0].text, c.text);
            EXPECT_EQ(boxes.messages[0].icon, Icon::Warning);
        }
    }
}

// Gives each test a fresh folder on disk with two subfolders and one plain file, and a presenter
// that lives as long as the test. Both members are built before the constructor's body runs, so
// the body can already write into the folder.
class TarkistaTiedostonimiTest : public ::testing::Test {
protected:
    TarkistaTiedostonimiTest()
    {
        QDir().mkpath(folder.path("Ali kansio"));
        // The point in this folder's name matters: "kansio.d/Uusi" has a point before its slash
        // and none after it, and is expected to end in the disk error message instead of the one
        // about a wrong extension.
        QDir().mkpath(folder.path("kansio.d"));
        // A plain file, to be given where a folder is expected.
        folder.write("tiedosto", "x");
    }
    // The dialog's folder, without its final slash as a folder list gives it.
    QString dialog() const { return folder.path("").chopped(1); }

    testing_support::TestFolder folder;
    testing_support::RecordingPresenter boxes;
};

TEST_F(TarkistaTiedostonimiTest, PassingNamesGiveTheFullPath)
{
    struct Case {
        QString typed;
        QString dialogFolder;
        QString path;
    };
    // The base ends in a slash, while dialog() does not. The first two cases differ in just that
    // and expect the same path, so the join may neither double the slash nor drop it. The same
    // holds for "/" as the dialog's folder.
    const QString base = folder.path("");
    const Case cases[] = {
        {"Ylätila 2015.s10", dialog(), base + "Ylätila 2015.s10"},
        {"Ylätila 2015.s10", base, base + "Ylätila 2015.s10"},
        {"Ylätila 2015.S10", dialog(), base + "Ylätila 2015.S10"},
        {base + "Ali kansio/Uusi.s10", "/", base + "Ali kansio/Uusi.s10"},
        {"Ali kansio/Uusi.s10", dialog(), base + "Ali kansio/Uusi.s10"},
        {"Ylätila 2015.s10", "/", "/Ylätila 2015.s10"},
        {"/Ylätila 2015.s10", dialog(), "/Ylätila 2015.s10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        EXPECT_EQ(basTIEDOSTOT::TarkistaTiedostonimi(c.typed, c.dialogFolder, ".s10"), c.path);
    }
    // Nothing clears the messages between the cases, so this one check after the loop covers them
    // all.
    EXPECT_TRUE(boxes.messages.isEmpty());
}

TEST_F(TarkistaTiedostonimiTest, FailingNamesGiveEmptyTextAfterOneMessage)
{
    struct Case {
        QString typed;
        QString dialogFolder;
        QString text;
    };
    const QString base = folder.path("");
    // The folder is judged first, then the extension, then the characters.
    // "Puuttuva/Uusi-nimi.s90" breaks all three rules and is told only of its path, while
    // "Uusi-nimi.s10" has to have a good folder and extension to reach the rule about characters.
    // The folder with a null character in it must fail as well, not be cut short at that
    // character.
    const Case cases[] = {
        {"Uusi.s10", base + "Puuttuva", "Väärä polku."},
        {base + "Puuttuva/Uusi-nimi.s90", "/", "Väärä polku."}, // the folder is tested first
        {"Uusi.s10", base + "tiedosto", "Väärä polku."},
        {"Uusi.s10", "", "Väärä polku."},
        {"Uusi.s10", "/" + QString(5000, 'k'), "Väärä polku."},
        {"Uusi.s10", base + QString("Ali") + QChar(0) + "kansio", "Väärä polku."},
        {"Uusi.s90", dialog(), "Väärä tarkennin"},
        {"Ali kansio/", dialog(), "Tarkennin puuttuu"},
        {"", dialog(), "Tarkennin puuttuu"},
        {"Uusi-nimi.s10", dialog(), badStem},
        {QString(31, 'u') + ".s10", dialog(), stemTooLong},
        {"kansio.d/Uusi", dialog(), "Tunnistamaton levyvirhe."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.left(60).toStdString());
        // The presenter belongs to the fixture and is shared by the cases, so the former case's
        // message must go before this one is counted.
        boxes.messages.clear();
        EXPECT_EQ(basTIEDOSTOT::TarkistaTiedostonimi(c.typed, c.dialogFolder, ".s10"), QString());
        ASSERT_EQ(boxes.messages.size(), 1);
        EXPECT_EQ(boxes.messages[0].text, c.text);
    }
}

// Access that is denied may be granted meanwhile, so the user may try again.
class GrantingPresenter : public testing_support::RecordingPresenter {
public:
    explicit GrantingPresenter(QString folder) : folder_(std::move(folder)) {}
    Answer show(const common::Message& message) override
    {
        // The answer is taken first and the folder opened afterwards, whatever the answer is. In
        // the Cancel case the folder is therefore open too when the call goes on, and the empty
        // result can come only from the answer.
        const Answer answer = RecordingPresenter::show(message);
        QFile::setPermissions(folder_, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        return answer;
    }

private:
    QString folder_;
};

TEST_F(TarkistaTiedostonimiTest, FolderThatCannotBeEnteredIsTestedAgainOnRetry)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser enters every folder";
    const QString locked = folder.path("Ali kansio");
    struct Case {
        Answer answer;
        QString path;
    };
    const Case cases[] = {{Answer::Retry, locked + "/Uusi.s10"}, {Answer::Cancel, QString()}};
    for (const Case& c : cases) {
        // Reading without the right to enter: the folder exists but the files in it cannot be
        // reached. It is locked anew in each round because the presenter opened it in the round
        // before.
        QFile::setPermissions(locked, QFileDevice::ReadOwner);
        // Built after the fixture's own presenter, this one receives the messages for as long as
        // it lives.
        GrantingPresenter granting(locked);
        granting.answer(c.answer);
        EXPECT_EQ(basTIEDOSTOT::TarkistaTiedostonimi("Uusi.s10", locked, ".s10"), c.path);
        // One message also in the Retry case: the second attempt finds the folder open and goes
        // through without asking again.
        ASSERT_EQ(granting.messages.size(), 1);
        EXPECT_EQ(granting.messages[0].text, "Asema kirjoitussuojattu.");
        EXPECT_EQ(granting.messages[0].buttons, Buttons::RetryCancel);
        EXPECT_EQ(granting.messages[0].unattended, Answer::Cancel);
    }
}

} // namespace
