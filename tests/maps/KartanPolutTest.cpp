#include "maps/KartanPolut.h"
#include "common/ScopedEnvironment.h"
#include "maps/Kuvatiedostot.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

using namespace basKartta;

TEST(KartanPolut, MapAndFolderNamesOfAPath)
{
    struct Case {
        QString path;
        QString map;
        QString folder;
    };
    const Case cases[] = {
        {"/home/maija/a_kartat/Mäki/Kartta1.dbf", "Kartta1", "Mäki"},
        {"/home/maija/a_kartat/Mäki/KARTTA1.DBF", "KARTTA1", "Mäki"},
        {"/home/maija/a_kartat/Mäki/Kartta1.Dbf", "Kartta1", "Mäki"},
        // A bare name has no folder, so no map name either.
        {"kartta.dbf", "", ""},
        // A single folder and no root: a map name, but no folder between two separators.
        {"Mäki/kartta.dbf", "kartta", ""},
        {"/kartta.dbf", "kartta", ""},
        {"/Mäki/kartta.dbf", "kartta", "Mäki"},
        {"//kartta.dbf", "kartta", ""},
        // Only a final ".dbf" goes.
        {"/a/b/kartta.ndx", "kartta.ndx", "b"},
        {"/a/b/kartta.dbf.dbf", "kartta.dbf", "b"},
        {"/a/b/dbf", "dbf", "b"},
        {"/a/b/", "", "b"},
        {"", "", ""},
        // A backslash is part of a name here.
        {"c:\\a_kartat\\maki\\kartta.dbf", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        EXPECT_EQ(PalautaKartanNimi(c.path), c.map);
        EXPECT_EQ(PalautaYlakansio(c.path), c.folder);
    }
}

TEST(KartanPolut, ExtensionIsRemovedOnlyAfterAPointFourthFromTheEnd)
{
    const std::pair<QString, QString> cases[] = {
        {"kartta.dbf", "kartta"},
        {"KARTTA.DBF", "KARTTA"},
        {"/a/b.c/kartta.bmp", "/a/b.c/kartta"},
        {".dbf", ""},
        {"kartta", ""},
        {"kartta.jpeg", ""},
        {"a.b", ""},
        {"", ""},
    };
    for (const auto& [name, without] : cases) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(PoistaTarkennin(name), without);
    }
}

TEST(KartanPolut, FarmIsTheFirstFolderAfterAMapsFolder)
{
    const QString root = "/home/maija/a_kartat";
    const std::pair<QString, QString> cases[] = {
        {root + "/Mäki/Kartta1.dbf", "Mäki"},
        {root + "/Mäki/ala/k.dbf", "Mäki"},
        {root + "Mäki/k.dbf", "Mäki"},
        // A map lying in the root itself, or the root alone, has no farm.
        {root + "/Kartta1.dbf", ""},
        {root + "/", ""},
        {root, ""},
        {"", ""},
        // A path stored under another home's maps folder, whatever its length
        // and case: the farm folder after that maps folder.
        {"/home/pekka/a_kartat/Tila/k.dbf", "Tila"},
        {"/home/maija-liisa/a_kartat/akela/Pellot.dbf", "akela"},
        // Deeper than a farm folder is under no maps folder: the folder that holds it.
        {"/mnt/Vanha/HOME/maija/a_kartat/Mäki/ala/k.dbf", "ala"},
        {"/home/a_kartat/maija/a_kartat/Mäki/k.dbf", "Mäki"},
        {"/home/pekka/a_kartat/k.dbf", ""},
        // A map outside every maps folder: the folder that holds it.
        {"/media/muistitikku/akela/Pellot.dbf", "akela"},
    };
    for (const auto& [path, farm] : cases) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(PalautaKartanTila(path, root), farm);
    }
}

TEST(KartanPolut, MapsRootIsInTheHomeFolder)
{
    const QString root = KarttojenKansionPolku();
    EXPECT_EQ(root, QDir(QDir::homePath()).filePath("a_kartat"));
    EXPECT_TRUE(root.endsWith("/a_kartat"));
    EXPECT_EQ(PalautaKartanTila(root + "/Tila/kartta.dbf"), "Tila");
}

// Only a path under a home's maps folder, directly or in a farm folder
// directly under it, has a place in this home's maps folder and can be
// another home's map; a path that goes deeper after a folder so named (an old
// home kept under a folder "a_kartat", the name twice) is a path elsewhere, and
// a missing background there is not looked for in this home.
TEST(KartanPolut, OnlyAPathDirectlyUnderAMapsFolderHasAPlaceInThisHome)
{
    const QString root = "/home/maija/a_kartat";
    const QString pitka = "/" + QString(140, u'k') + "/" + QString(140, u'ö') + "/a_kartat";
    ASSERT_GT(pitka.size() - QString("/a_kartat").size(), 255);
    struct Case {
        QString path;
        QString here; // the place under this home's maps folder, empty when none
        bool anotherHomes;
    };
    const Case cases[] = {
        {"/home/pekka/a_kartat/Tila/kuva.bmp", root + "/Tila/kuva.bmp", true},
        {"/home/pekka/a_kartat/kuva.bmp", root + "/kuva.bmp", true},
        {root + "/Tila/kuva.bmp", root + "/Tila/kuva.bmp", false},
        // An old home under a folder named as a maps folder: its own maps folder counts.
        {"/srv/a_kartat/pekka/a_kartat/Tila/Pelto.dbf", root + "/Tila/Pelto.dbf", true},
        // ... and a picture of it elsewhere is not under a maps folder.
        {"/srv/a_kartat/pekka/Kuvat/tausta.bmp", "", false},
        {"/srv/a_kartat/pekka/a_kartat/Tila/vanhat/tausta.bmp", "", false},
        {"/home/pekka/a_kartat/Tila/a_kartat/x/y/tausta.bmp", "", false},
        {"/media/tikku/Tila/Pelto.dbf", "", false},
        // A home of 300 characters and more.
        {pitka + "/Tila/Pelto.dbf", root + "/Tila/Pelto.dbf", true},
        {pitka + "/Tila/Kuvat/kesa/tausta.bmp", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        EXPECT_EQ(KarttapaikkaTassaKodissa(c.path, root), c.here);
        EXPECT_EQ(KarttapolkuTassaKodissa(c.path, root), c.path) << "no file lies in this home";
        EXPECT_EQ(OnkoToisenKodinKartta(c.path, root), c.anotherHomes);
    }
    const common_tests::ScopedEnvironment koti{"HOME", "/home/maija"};
    const QString muualla = "/srv/a_kartat/pekka/Kuvat/tausta.bmp";
    EXPECT_EQ(TaustaPuuttuu(muualla), "Taustakarttaa ei pystytty asettamaan. Tiedosto voi olla poistettu tai kansio on "
                                      "väärä.\nPuuttuva tiedosto on: " +
                                          muualla);
    EXPECT_TRUE(TaustaPuuttuu("/home/pekka/a_kartat/Tila/kuva.bmp")
                    .endsWith("\nSitä etsittiin myös tästä: " + root + "/Tila/kuva.bmp"));
}

} // namespace
