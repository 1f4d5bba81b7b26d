/*
 * Runs the folder functions of basKartta against real files: making the map root in the home
 * folder, listing farms and files by name, and telling whether a background picture is in use.
 * Each case lays out its own TestFolder first, then makes the call and looks at the return value,
 * the disk and the boxes caught by RecordingPresenter. The root is remembered between calls, so
 * the cases that ask for it go through KotiKansio, which swaps HOME and forgets the root on both
 * sides of the case.
 */
#include "maps/Karttakansiot.h"
#include "common/ScopedEnvironment.h"
#include "maps/Karttatietokanta.h"
#include "maps/Otsikkotietueet.h"
#include "support/RecordingPresenter.h"
#include "support/TestFolder.h"

#include <QDir>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace basKartta;
using testing_support::RecordingPresenter;
using testing_support::TestFolder;

// The root lies in the home folder: each case gets a home of its own, and the
// root is made anew for it.
struct KotiKansio {
    // Members are set up before the body runs, so HOME already points to the new home when the
    // remembered root is forgotten.
    explicit KotiKansio(const QString& koti) : env("HOME", QFile::encodeName(koti)) { UnohdaKarttojenKansio(); }
    // The body runs before env is destroyed. A root remembered in this case would otherwise be
    // handed to the next one, whose home is another folder.
    ~KotiKansio() { UnohdaKarttojenKansio(); }
    common_tests::ScopedEnvironment env;
};

TEST(Karttakansiot, TheRootIsMadeInTheHomeFolderOrTheErrorBoxGivesAnEmptyPath)
{
    struct Case {
        const char* name;
        std::function<void(const TestFolder&)> tee;
        bool tehty;
    };
    const Case cases[] = {
        {"missing root", [](const TestFolder&) {}, true},
        {"existing root keeps what it holds",
         [](const TestFolder& folder) {
             // One folder and one file give the root some contents to compare before and after the
             // call.
             QDir().mkpath(folder.path("koti/a_kartat/TILA"));
             folder.write("koti/a_kartat/pelto.dbf", "x");
         },
         true},
        {"missing home folder too", [](const TestFolder& folder) { QDir(folder.path("koti")).removeRecursively(); },
         true},
        {"a file in the root's place", [](const TestFolder& folder) { folder.write("koti/a_kartat", "x"); }, false},
        {"a file in the home's place",
         [](const TestFolder& folder) {
             // The home folder has to go first, as no file can be written under a name that a
             // folder holds.
             QDir(folder.path("koti")).removeRecursively();
             folder.write("koti", "x");
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestFolder folder;
        QDir().mkpath(folder.path("koti"));
        c.tee(folder);
        const KotiKansio koti(folder.path("koti"));
        RecordingPresenter presenter;
        const QString juuri = folder.path("koti") + "/a_kartat";
        // Taken before the first call, so the comparison below shows that making the root adds and
        // removes nothing. For a missing root both lists are empty.
        const QStringList sisalto = QDir(juuri).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        if (c.tehty) {
            EXPECT_EQ(KarttojenKansio(), juuri);
            EXPECT_TRUE(QFileInfo(juuri).isDir());
            EXPECT_EQ(QDir(juuri).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), sisalto);
            EXPECT_TRUE(presenter.messages.isEmpty());
        } else {
            EXPECT_EQ(KarttojenKansio(), QString());
            ASSERT_EQ(presenter.messages.size(), 1);
            EXPECT_TRUE(presenter.messages[0].text.startsWith("Virhe ohjelman toiminnassa lomakkeella 'Kartta'."));
            EXPECT_TRUE(presenter.messages[0].text.contains("Väärä polku tai tiedostonimi."));
        }
    }
}

TEST(Karttakansiot, TheRootIsMadeOncePerRunAndTriedAgainAfterAFailure)
{
    TestFolder folder;
    QDir().mkpath(folder.path("koti"));
    folder.write("koti/a_kartat", "x");
    const KotiKansio koti(folder.path("koti"));
    RecordingPresenter presenter;
    const QString juuri = folder.path("koti") + "/a_kartat";
    // A file stands where the root should be. The failure gives an empty path and one box, and it
    // is not remembered as a result.
    EXPECT_EQ(KarttojenKansio(), QString());
    EXPECT_EQ(presenter.messages.size(), 1);
    // The obstacle gone, the next call makes the root.
    QFile::remove(juuri);
    EXPECT_EQ(KarttojenKansio(), juuri);
    EXPECT_TRUE(QFileInfo(juuri).isDir());
    // Made once: a root removed later in the run is not made again here (the
    // lists tell the user that it is gone).
    QDir(juuri).removeRecursively();
    EXPECT_EQ(KarttojenKansio(), juuri);
    EXPECT_FALSE(QFileInfo::exists(juuri));
    // Still the single box of the first call: neither the later success nor the root gone from the
    // disk adds another.
    EXPECT_EQ(presenter.messages.size(), 1);
}

TEST(Karttakansiot, FarmsAreTheFoldersOtherThanBackupByName)
{
    TestFolder folder;
    RecordingPresenter presenter;
    const QString juuri = folder.path("a_kartat");
    // Names in mixed case and out of order. A plain character sort would put "aho" last, but the
    // expected list starts with it, so the order ignores case. "backup" is left out as a whole
    // name, while "Backup2" counts as a farm.
    for (const char* kansio : {"MAATILA", "backup", "Backup2", "aho"})
        QDir().mkpath(juuri + "/" + kansio);
    folder.write("a_kartat/tiedosto.dbf", "x");
    // The old entry shows that the list is emptied before it is filled.
    QStringList tilat{"vanha"};
    EXPECT_EQ(LueTilat(juuri, tilat), 3);
    EXPECT_EQ(tilat, QStringList({"aho", "Backup2", "MAATILA"}));

    EXPECT_EQ(LueTilat(folder.path("poistettu"), tilat), 0);
    EXPECT_TRUE(tilat.isEmpty());
    // A missing root gives two boxes in this order: first that the folder is gone, then the
    // general error of the form.
    ASSERT_EQ(presenter.messages.size(), 2);
    EXPECT_EQ(presenter.messages[0].text, "Karttakansio on poistettu kiintolevyltä");
    EXPECT_TRUE(presenter.messages[1].text.startsWith("Virhe ohjelman toiminnassa lomakkeella 'Kartta'."));
}

TEST(Karttakansiot, FilesAreListedByTheirLastFourCharactersInAnyCase)
{
    TestFolder folder;
    RecordingPresenter presenter;
    // A folder whose name ends like a map file must not be listed as one.
    QDir().mkpath(folder.path("tila/kansio.dbf"));
    // "dbf" is shorter than the four characters compared, and "x.dbf.txt" ends in ".txt", so both
    // stay out.
    for (const char* nimi : {"PELTO.DBF", "pelto.ndx", "kuva.bmp", "dbf", "x.dbf.txt"})
        folder.write(QString("tila/") + nimi, "x");
    QStringList kartat{"vanha"};
    QStringList kuvat;
    ASSERT_TRUE(LueTiedostot(folder.path("tila"), ".DBF", kartat, ".BMP", &kuvat));
    EXPECT_EQ(kartat, QStringList{"PELTO.DBF"});
    EXPECT_EQ(kuvat, QStringList{"kuva.bmp"});
    // The second ending and its list may be left out. The result is one entry, not two, because
    // the list is made anew on each call.
    ASSERT_TRUE(LueTiedostot(folder.path("tila"), ".dbf", kartat));
    EXPECT_EQ(kartat, QStringList{"PELTO.DBF"});
    EXPECT_TRUE(presenter.messages.isEmpty());
    EXPECT_FALSE(LueTiedostot(folder.path("eiole"), ".DBF", kartat));
    EXPECT_TRUE(kartat.isEmpty());
    EXPECT_EQ(presenter.messages.size(), 1);
}

TEST(Karttakansiot, ABackgroundIsInUseWhenAMapOfTheFarmStoresExactlyItsPath)
{
    TestFolder folder;
    RecordingPresenter presenter;
    const QString tila = folder.path("tila");
    QDir().mkpath(tila);
    // The answer has three values: 0 when no map stores the path, 1 when one does, and 2 when it
    // cannot be told because the folder or a map cannot be read.
    EXPECT_EQ(OnkoTaustakarttaKaytossa(tila, "/kuvat/tausta.bmp"), 0);
    for (const char* kartta : {"eka", "toka"}) {
        const QString polku = LuoUusiKartta(kartta, tila);
        ASSERT_TRUE(TallennaTaustakartanNimi(polku, "/kuvat/tausta.bmp"));
    }
    EXPECT_EQ(OnkoTaustakarttaKaytossa(tila, "/kuvat/tausta.bmp"), 1);
    // A slash at the end of the farm folder makes no difference, but the case of the picture's
    // path does.
    EXPECT_EQ(OnkoTaustakarttaKaytossa(tila + "/", "/kuvat/tausta.bmp"), 1);
    EXPECT_EQ(OnkoTaustakarttaKaytossa(tila, "/kuvat/TAUSTA.BMP"), 0);
    EXPECT_TRUE(presenter.messages.isEmpty());
    EXPECT_EQ(OnkoTaustakarttaKaytossa(folder.path("eiole"), "/kuvat/tausta.bmp"), 2);
    // A file of another kind among the maps: its background cannot be read.
    presenter.messages.clear();
    folder.write("tila/aaa.dbf", QByteArray(1024, 'x'));
    EXPECT_EQ(OnkoTaustakarttaKaytossa(tila, "/kuvat/tausta.bmp"), 2);
    EXPECT_EQ(presenter.texts(), QStringList{"Tiedosto " + tila + "/aaa.dbf ei ole tämän ohjelman karttatiedosto."});
}

} // namespace
