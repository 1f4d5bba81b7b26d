#include "maps/KartanPolut.h"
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
        {"/mnt/Vanha/HOME/maija/a_kartat/Mäki/ala/k.dbf", "Mäki"},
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

} // namespace
