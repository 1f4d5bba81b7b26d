/*
 * Checks the collection of links between a plan's parcels and the polygons of map files: adding
 * under the rule of one link per parcel and per polygon, removing, looking up, listing, and
 * storing in a plan file. A polygon is known by its map's path and its ID together; the path is
 * compared with its case, the ID without. The collection lives in memory, and the file changes
 * only through Tallenna. Parcel names come from a function handed to the constructor, here one
 * that reads the fixture's rivit. Links that break the rule are brought in by way of a file, since
 * adding refuses them.
 */
#include "maps/Karttaliitokset.h"
#include "support/RecordingPresenter.h"
#include "support/TestFolder.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// These paths serve as plain text: the fixture makes no files there.
const QString juuri = "/home/maija/a_kartat";
const QString kartta = juuri + "/Mäki/Kartta1.dbf";
const QString toinenKartta = juuri + "/Mäki/Pelto.dbf";
const QString isoillaKirjaimilla = juuri + "/Mäki/KARTTA1.dbf"; // another file here

const QString eiLiitettyToiseenKarttaan = " on jo liitetty toiseen karttaan.";
// Left open after the bracket: each expected text adds the name of the linked parcel and ")".
const QString polygoniJoLiitetty = "Ei voida liittää. Osoittamasi lohko on jo liitetty toiseen Aravo:n lohkoon\n(";

// The plan window's parcel list, deliberately not in key order.
class KarttaliitoksetTest : public ::testing::Test {
protected:
    // The keys run 1, 2, 5, 3, 4, so a result in list order can be told from one in key order. The
    // spaces round two of the names are expected to be gone when a name is asked for.
    QList<LohkolistanRivi> rivit{LohkolistanRivi::tee("Kotipelto ", 2.5f, 1, QString("Ohra")),
                                 LohkolistanRivi::tee("  Rantapelto", 1.2f, 2),
                                 LohkolistanRivi::tee("Hakamaa", 0.8f, 5), LohkolistanRivi::tee("Mäenrinne", 1, 3),
                                 LohkolistanRivi::tee("Niitty", 3, 4)};
    // The function reads rivit each time it is called, so lines that a case adds later are seen as
    // well.
    Karttaliitokset liitokset{[this] { return rivit; }};
    testing_support::RecordingPresenter boxes;
    testing_support::TestFolder folder;

    // Links as a plan file may hold them, rules or not: written to a plan and read back.
    void lueTiedostosta(const QList<clsKartanAvaimet>& tiedostossa)
    {
        // Written straight to the plan, because LisaaLiitos would turn down the double links that
        // some cases need.
        const QString plan = folder.copyTemplate();
        ASSERT_TRUE(basTIEDOSTOT::TallennaKartanAvaimet(plan, tiedostossa));
        ASSERT_TRUE(liitokset.Lue(plan));
        ASSERT_EQ(liitokset.mcolKarttojenLiitokset().size(), tiedostossa.size());
    }

    // Two parcels linked twice and one polygon linked twice.
    void lueKaksoisliitokset()
    {
        // The order counts in the cases below. Parcel 1 is in the first and third links, and
        // polygon F0000002 of kartta is in the second and fourth, so the first and the last match
        // differ.
        lueTiedostosta({{0, kartta, 1, "F0000001"},
                        {0, kartta, 2, "F0000002"},
                        {0, toinenKartta, 1, "F0000003"},
                        {0, kartta, 3, "F0000002"}});
    }

    // The parcel keys in the order of the collection: a short way to see which links are left.
    QList<qint32> avaimet() const
    {
        QList<qint32> kaikki;
        for (const clsKartanAvaimet& liitos : liitokset.mcolKarttojenLiitokset())
            kaikki << liitos.lFKeyLohko;
        return kaikki;
    }
};

TEST_F(KarttaliitoksetTest, AddedLinkKeepsItsWholePathInItsCaseAndItsIdCutToItsWidth)
{
    ASSERT_TRUE(liitokset.LisaaLiitos(1, kartta, "F0000001"));
    // The path has 312 characters, well past 250.
    const QString pitka = "/" + QString(300, u'ö') + "/Kartta.dbf";
    // The ID has 21 characters, of which the link keeps 15: the F and fourteen sevens.
    ASSERT_TRUE(liitokset.LisaaLiitos(2, pitka, "F" + QString(20, u'7')));
    EXPECT_TRUE(boxes.messages.isEmpty());

    const auto& kaikki = liitokset.mcolKarttojenLiitokset();
    ASSERT_EQ(kaikki.size(), 2);
    EXPECT_EQ(kaikki[0], (clsKartanAvaimet{0, kartta, 1, "F0000001"}));
    EXPECT_EQ(kaikki[1], (clsKartanAvaimet{0, pitka, 2, "F" + QString(14, u'7')}));

    // The path and the full ID find the link; a path that differs only past
    // 250 characters is another map.
    EXPECT_TRUE(liitokset.OnkoKartanLohkoLiitetty(pitka, "F" + QString(20, u'7')));
    const QString toinen = "/" + QString(300, u'ö') + "/Muu.dbf";
    EXPECT_FALSE(liitokset.OnkoKartanLohkoLiitetty(toinen, "F" + QString(20, u'7')));
    // The new ID is cut in the same way before it is compared, so it meets the stored one. Parcel
    // 3 is free, but the polygon belongs to parcel 2, whose name the box gives.
    EXPECT_FALSE(liitokset.LisaaLiitos(3, pitka, "F" + QString(20, u'7')));
    EXPECT_EQ(boxes.texts(), QStringList{polygoniJoLiitetty + "Rantapelto)"});

    // Stored and read back whole.
    const QString suunnitelma = folder.copyTemplate();
    ASSERT_TRUE(liitokset.Tallenna(suunnitelma));
    // Made without a parcel list: reading links does not need one.
    Karttaliitokset luetut;
    ASSERT_TRUE(luetut.Lue(suunnitelma));
    ASSERT_EQ(luetut.mcolKarttojenLiitokset().size(), 2);
    EXPECT_EQ(luetut.mcolKarttojenLiitokset()[1].sKartanPolkunimi, pitka);
}

TEST_F(KarttaliitoksetTest, FirstLinkInTheWayDecidesTheWarning)
{
    struct Case {
        const char* what;
        qint32 key;
        QString path;
        QString polygon;
        QString text;
    };
    // Each case is tried against two links, parcel 1 to F0000001 and parcel 2 to F0000002. The
    // links are gone through in order, and the first one that matches by either parcel or polygon
    // picks the text. With key 2 and F0000001 the first link already matches by polygon, so the
    // box names Kotipelto, although parcel 2 is taken too.
    const Case cases[] = {
        {"parcel linked to another polygon of the same map", 1, kartta, "F0000009",
         "Lohko Kotipelto" + eiLiitettyToiseenKarttaan},
        {"parcel linked to another map", 2, toinenKartta, "F0000009", "Lohko Rantapelto" + eiLiitettyToiseenKarttaan},
        {"polygon linked to another parcel", 3, kartta, "F0000002", polygoniJoLiitetty + "Rantapelto)"},
        {"polygon ID in another case", 3, kartta, "f0000001", polygoniJoLiitetty + "Kotipelto)"},
        // Both rules apply: the first link of the collection matches by polygon, the second by parcel.
        {"polygon of the first link, parcel of the second", 2, kartta, "F0000001", polygoniJoLiitetty + "Kotipelto)"},
        {"parcel of the first link, polygon of the second", 1, kartta, "F0000002",
         "Lohko Kotipelto" + eiLiitettyToiseenKarttaan},
        {"the name is the linked parcel's, not the new one's", 9, kartta, "F0000001",
         polygoniJoLiitetty + "Kotipelto)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new collection for each case, while the boxes are shared and have to be cleared.
        Karttaliitokset tuoreet([this] { return rivit; });
        ASSERT_TRUE(tuoreet.LisaaLiitos(1, kartta, "F0000001"));
        ASSERT_TRUE(tuoreet.LisaaLiitos(2, kartta, "F0000002"));
        // A copy, not a reference: the comparison at the end would otherwise set the collection
        // against itself.
        const auto ennen = tuoreet.mcolKarttojenLiitokset();
        boxes.messages.clear();

        EXPECT_FALSE(tuoreet.LisaaLiitos(c.key, c.path, c.polygon));
        ASSERT_EQ(boxes.messages.size(), 1);
        const common::Message& viesti = boxes.messages.first();
        EXPECT_EQ(viesti.text, c.text);
        EXPECT_EQ(viesti.icon, common::Icon::Warning);
        EXPECT_EQ(viesti.buttons, common::Buttons::Ok);
        EXPECT_TRUE(viesti.systemModal);
        EXPECT_EQ(tuoreet.mcolKarttojenLiitokset(), ennen);
    }
}

TEST_F(KarttaliitoksetTest, SamePolygonIDOnAnotherFileIsFree)
{
    // A polygon ID is unique only within its own map, so the same ID may be linked once on each
    // file.
    ASSERT_TRUE(liitokset.LisaaLiitos(1, kartta, "F0000001"));
    // A path differing only in case is another file on this system.
    EXPECT_TRUE(liitokset.LisaaLiitos(2, isoillaKirjaimilla, "F0000001"));
    EXPECT_TRUE(liitokset.LisaaLiitos(3, toinenKartta, "F0000001"));
    EXPECT_TRUE(boxes.messages.isEmpty());
    EXPECT_EQ(avaimet(), (QList<qint32>{1, 2, 3}));
}

TEST_F(KarttaliitoksetTest, OneLinkIsRemovedByParcelOrByPolygon)
{
    lueKaksoisliitokset();
    // By parcel: the first link of the key, wherever it points.
    EXPECT_TRUE(liitokset.PuraLiitos(1, "", "F0000003"));
    // An empty path means a search by parcel. The ID given belongs to the third link, yet the
    // first link of parcel 1 goes: 1, 2, 1, 3 becomes 2, 1, 3.
    EXPECT_EQ(avaimet(), (QList<qint32>{2, 1, 3}));
    // By polygon: the first link of that polygon; the key given is not looked at.
    EXPECT_TRUE(liitokset.PuraLiitos(99, kartta, "f0000002"));
    // Parcels 2 and 3 both hold this polygon. The link of 2 comes first and goes, and that of 3
    // stays.
    EXPECT_EQ(avaimet(), (QList<qint32>{1, 3}));

    // Three misses: a parcel without a link, a path in another case, and an ID that is linked on
    // the other map. A miss changes nothing and shows no box.
    EXPECT_FALSE(liitokset.PuraLiitos(7, "", ""));
    EXPECT_FALSE(liitokset.PuraLiitos(3, isoillaKirjaimilla, "F0000002"));
    EXPECT_FALSE(liitokset.PuraLiitos(3, kartta, "F0000003"));
    EXPECT_EQ(avaimet(), (QList<qint32>{1, 3}));
    EXPECT_TRUE(boxes.messages.isEmpty());
}

TEST_F(KarttaliitoksetTest, AllLinksOfAMapOrOfThePlanAreRemoved)
{
    lueKaksoisliitokset();
    EXPECT_EQ(liitokset.PuraKaikkiKartanLiitokset(isoillaKirjaimilla), 0);
    // Three of the four links lead to this map; the count of those removed is returned.
    EXPECT_EQ(liitokset.PuraKaikkiKartanLiitokset(kartta), 3);
    ASSERT_EQ(liitokset.mcolKarttojenLiitokset().size(), 1);
    EXPECT_EQ(liitokset.mcolKarttojenLiitokset()[0].sKartanPolkunimi, toinenKartta);
    EXPECT_EQ(liitokset.PuraKaikkiKartanLiitokset(kartta), 0);

    EXPECT_TRUE(liitokset.PoistaKaikkiLiitokset());
    EXPECT_TRUE(liitokset.mcolKarttojenLiitokset().isEmpty());
    // Once removed, the parcel and the polygon can be linked again.
    EXPECT_TRUE(liitokset.LisaaLiitos(1, toinenKartta, "F0000003"));
}

TEST_F(KarttaliitoksetTest, FieldsOfTheLastMatchingLinkAreReturned)
{
    lueKaksoisliitokset();

    // With a key and an empty path the search is by parcel. Parcel 1 has two links, and the later
    // one, on the other map, is handed back.
    qint32 key = 1;
    QString path, polygon;
    ASSERT_TRUE(liitokset.PalautaLiitetynKentat(key, path, polygon));
    EXPECT_EQ(path, toinenKartta);
    EXPECT_EQ(polygon, "F0000003");

    // With key 0 the path and the ID do the search. The last of the two matching links gives
    // parcel 3, and the ID stays in the case the caller wrote it in.
    key = 0;
    path = kartta;
    polygon = "f0000002";
    ASSERT_TRUE(liitokset.PalautaLiitetynKentat(key, path, polygon));
    EXPECT_EQ(key, 3);
    EXPECT_EQ(path, kartta);
    EXPECT_EQ(polygon, "f0000002");

    // Nothing found: nothing handed back.
    key = 4;
    // Parcel 4 has no link. The caller's values must stay as they were, since the false result is
    // the only sign of a miss.
    path.clear();
    polygon = "ennallaan";
    EXPECT_FALSE(liitokset.PalautaLiitetynKentat(key, path, polygon));
    EXPECT_EQ(path, "");
    EXPECT_EQ(polygon, "ennallaan");
    key = 4;
    path = isoillaKirjaimilla;
    polygon = "F0000001";
    EXPECT_FALSE(liitokset.PalautaLiitetynKentat(key, path, polygon));
    EXPECT_EQ(key, 4);

    // The polygon is linked to parcels 2 and 3, and the name is again that of the last link.
    EXPECT_EQ(liitokset.LiitetynLohkonNimi(kartta, "F0000002"), "Mäenrinne");
    EXPECT_EQ(liitokset.LiitetynLohkonNimi(kartta, "f0000001"), "Kotipelto");
    EXPECT_EQ(liitokset.LiitetynLohkonNimi(kartta, "F0000003"), "");
    // An empty path and ID match no link, so the name is empty too.
    EXPECT_EQ(liitokset.LiitetynLohkonNimi("", ""), "");
    EXPECT_TRUE(boxes.messages.isEmpty());
}

TEST_F(KarttaliitoksetTest, LinkedOrNot)
{
    lueKaksoisliitokset();
    // Parcels 4 and 5 are in the list but have no link; key 0 belongs to no parcel.
    for (const auto& [key, linked] : {std::pair{1, true}, {2, true}, {3, true}, {4, false}, {5, false}, {0, false}}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(liitokset.OnkoALohkoLiitetty(key), linked);
    }
    struct Case {
        QString path;
        QString polygon;
        bool linked;
    };
    const Case cases[] = {
        {kartta, "F0000001", true},
        {kartta, "f0000001", true},
        {toinenKartta, "F0000003", true},
        {kartta, "F0000003", false},
        {isoillaKirjaimilla, "F0000001", false},
        {"", "F0000001", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.path + " " + c.polygon).toStdString());
        EXPECT_EQ(liitokset.OnkoKartanLohkoLiitetty(c.path, c.polygon), c.linked);
    }
}

TEST_F(KarttaliitoksetTest, ListsOfKeysAndMaps)
{
    lueKaksoisliitokset();

    // The 7 stays: keys are added after what the caller's list already holds. Parcel 1 comes once,
    // as its second link is on the other map.
    QList<qint32> kartalla{7};
    liitokset.DBFaanLiitetytAvaimet(kartta, kartalla);
    EXPECT_EQ(kartalla, (QList<qint32>{7, 1, 2, 3}));
    QList<qint32> eiMitaan;
    liitokset.DBFaanLiitetytAvaimet(isoillaKirjaimilla, eiMitaan);
    EXPECT_TRUE(eiMitaan.isEmpty());

    // Added to the caller's list here too. Of the list's 1, 2, 5, 3, 4 the linked 1, 2 and 3 fall
    // out.
    QList<qint32> vapaat{7};
    liitokset.LiittamattomatLohkot(vapaat);
    EXPECT_EQ(vapaat, (QList<qint32>{7, 5, 4})); // list order, not key order

    ASSERT_TRUE(liitokset.LisaaLiitos(4, isoillaKirjaimilla, "F0000001"));
    // Unlike the key lists above, this one is emptied first. Each map comes once, in the order of
    // its first link, and a path in another case counts as a map of its own.
    QStringList kartat{"vanha"};
    liitokset.SuunnitelmanKarttojenNimet(kartat);
    EXPECT_EQ(kartat, (QStringList{kartta, toinenKartta, isoillaKirjaimilla}));
}

TEST_F(KarttaliitoksetTest, FarmOfTheFirstLinkedMap)
{
    // Without links there is no farm to name.
    EXPECT_EQ(liitokset.PalautaLiitettyTila(juuri), "");
    ASSERT_TRUE(liitokset.LisaaLiitos(1, juuri + "/Ylätila/Kartta.dbf", "F0000001"));
    ASSERT_TRUE(liitokset.LisaaLiitos(2, kartta, "F0000001"));
    // The farm is the folder right below the given root in the path of the first link; the second
    // link, under another farm, has no say.
    EXPECT_EQ(liitokset.PalautaLiitettyTila(juuri), "Ylätila");

    // With no root given, the path is measured from the map root of the current home.
    Karttaliitokset kotona;
    ASSERT_TRUE(kotona.LisaaLiitos(1, basKartta::KarttojenKansionPolku() + "/Kotitila/k.dbf", "F0000001"));
    EXPECT_EQ(kotona.PalautaLiitettyTila(), "Kotitila");
}

// The name part the line was made with, whatever the name holds; the first
// line of a key.
TEST_F(KarttaliitoksetTest, ParcelNameIsTheNamePartOfItsLine)
{
    // The second line of key 1 must not replace the first, a name of blanks comes out empty, and
    // the marks inside the last name must not be taken for the end of the name part.
    rivit << LohkolistanRivi::tee("Toinen rivi", 1, 1) << LohkolistanRivi::tee("  ", 1, 6)
          << LohkolistanRivi::tee(" Pelto;8 [A] ", 1, 8);
    const std::pair<qint32, QString> cases[] = {
        {1, "Kotipelto"}, {2, "Rantapelto"}, {3, "Mäenrinne"}, {6, ""}, {8, "Pelto;8 [A]"}, {9, ""},
    };
    for (const auto& [key, name] : cases) {
        SCOPED_TRACE(key);
        EXPECT_EQ(liitokset.PalautaLohkonNimi(key), name);
    }

    // Without a parcel list a name is empty and no parcel counts as free.
    Karttaliitokset ilmanListaa;
    EXPECT_EQ(ilmanListaa.PalautaLohkonNimi(1), "");
    QList<qint32> vapaat;
    ilmanListaa.LiittamattomatLohkot(vapaat);
    EXPECT_TRUE(vapaat.isEmpty());
}

TEST_F(KarttaliitoksetTest, LinksAreStoredAndReadBack)
{
    const QString plan = folder.copyTemplate();
    ASSERT_TRUE(liitokset.LisaaLiitos(3, kartta, "F0000001"));
    ASSERT_TRUE(liitokset.LisaaLiitos(1, isoillaKirjaimilla, "F0000001"));
    ASSERT_TRUE(liitokset.LisaaLiitos(2, toinenKartta, "F0000002"));
    ASSERT_TRUE(liitokset.Tallenna(plan));

    Karttaliitokset luetut{[this] { return rivit; }};
    ASSERT_TRUE(luetut.LisaaLiitos(5, toinenKartta, "F0000009")); // replaced by the reading
    ASSERT_TRUE(luetut.Lue(plan));
    const auto& kaikki = luetut.mcolKarttojenLiitokset();
    ASSERT_EQ(kaikki.size(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const clsKartanAvaimet& tehty = liitokset.mcolKarttojenLiitokset()[i];
        EXPECT_EQ(kaikki[i].sKartanPolkunimi, tehty.sKartanPolkunimi);
        EXPECT_EQ(kaikki[i].lFKeyLohko, tehty.lFKeyLohko);
        EXPECT_EQ(kaikki[i].sFKeyPolygon, tehty.sFKeyPolygon);
        EXPECT_EQ(tehty.lKeyKartanAvaimet, 0);
        // Links that were added have key 0, and storing them leaves it so. Those read back have
        // keys above 0 that rise from link to link, which keeps the order in which they were
        // stored.
        EXPECT_GT(kaikki[i].lKeyKartanAvaimet, i == 0 ? 0 : kaikki[i - 1].lKeyKartanAvaimet);
    }
    EXPECT_EQ(luetut.LiitetynLohkonNimi(isoillaKirjaimilla, "F0000001"), "Kotipelto");

    // A removal lands in the file only when the links are stored again.
    ASSERT_TRUE(luetut.PuraLiitos(3, "", ""));
    ASSERT_TRUE(liitokset.Lue(plan));
    EXPECT_EQ(avaimet(), (QList<qint32>{3, 1, 2}));
    ASSERT_TRUE(luetut.Tallenna(plan));
    ASSERT_TRUE(liitokset.Lue(plan));
    // Storing again replaces the links in the plan instead of adding to them: 1 and 2 are left,
    // each once.
    EXPECT_EQ(avaimet(), (QList<qint32>{1, 2}));
    EXPECT_TRUE(boxes.messages.isEmpty());
}

TEST_F(KarttaliitoksetTest, FailedReadingLeavesNoLinks)
{
    ASSERT_TRUE(liitokset.LisaaLiitos(1, kartta, "F0000001"));
    EXPECT_FALSE(liitokset.Lue(folder.path("puuttuu.s10")));
    // The link added before is gone as well: a failed reading does not fall back to the earlier
    // links, so a caller must not store the collection after a false result unless it means to
    // store none.
    EXPECT_TRUE(liitokset.mcolKarttojenLiitokset().isEmpty());
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_TRUE(boxes.messages.first().text.startsWith("Levyvirhe. Tiedostoa ei pystytä lukemaan tai tallentamaan."));
}

} // namespace
