/*
 * Exercises the map database functions against real files in a temporary folder: a fresh map is
 * made, changed through one route and read back through another. Raw records are reached with
 * avattuna and MapDatabase, while the reading and saving functions get only the path, so each side
 * checks the other. The recording presenter holds the messages shown, which is how a refusal is
 * told from a silent failure. Apart from the last test, every test starts with a new map called
 * PELTO.
 */
#include "maps/Karttatietokanta.h"
#include "maps/Kerrosmuotoilut.h"
#include "maps/Otsikkotietueet.h"
#include "support/RecordingPresenter.h"
#include "support/TestFolder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

using namespace basKartta;
using testing_support::RecordingPresenter;
using testing_support::TestFolder;

// Walks the records in stored order and gives each as "SECTION/DESCR", for example "L/LOHKOT". The
// order is part of what callers compare, so it must not be sorted here. Fields are trimmed because
// the file pads them to a fixed width.
QStringList avaimet(const QString& polku)
{
    QStringList tulos;
    avattuna(polku, [&](MapDatabase& kartta) {
        // moveFirst and skip both tell whether there is a record to read, so an empty map leaves
        // the list empty.
        for (bool lisaa = kartta.moveFirst(); lisaa; lisaa = kartta.skip())
            tulos << kartta.getField("SECTION").trimmed() + "/" + kartta.getField("DESCR").trimmed();
        return true;
    });
    return tulos;
}

class UusiKartta : public ::testing::Test {
protected:
    // The order of these members matters: the map is made while polku is initialised, which needs
    // the folder to exist and the presenter to be there to catch any message.
    TestFolder folder;
    RecordingPresenter presenter;
    // The name comes with an extension, but the path returned has none; other extensions are
    // appended to it in the tests.
    QString polku = LuoUusiKartta("PELTO.DBF", folder.path());
};

TEST_F(UusiKartta, HasItsHeadersLayersAndStyleAndTheFormatsWrittenAfterwards)
{
    ASSERT_EQ(polku, folder.path("PELTO"));
    EXPECT_TRUE(QFile::exists(polku + ".dbf"));
    EXPECT_TRUE(QFile::exists(polku + ".ndx"));
    // Ten layers, six headers and one text style make 17 records, the count checked again after
    // the refused second creation.
    EXPECT_EQ(avaimet(polku),
              QStringList({"L/0", "L/LOHKOT", "L/ESTEET", "L/VIIVAT", "L/LOHKOT_TXT", "L/LANNOITUS_TXT", "L/LANTA_TXT",
                           "L/HOITO_TXT", "L/KORJUU_TXT", "L/VAPAA_TXT", "V/kartan_tiedot_1", "V/kartan_tiedot_2",
                           "V/kartan_tiedot_3", "V/kartan_tiedot_4", "V/polyg_taytto", "V/font_size", "S/STANDARD"}));
    struct Case {
        const char* kerros;
        int vari, viiva, taytto;
    };
    // VIIVAT keeps no fill: the -1 given in comes back as it was.
    const Case cases[] = {{"LOHKOT", 5, 1, 7}, {"ESTEET", 1, 1, 3}, {"VIIVAT", 5, 2, -1}, {"VAPAA_TXT", 7, 1, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kerros);
        int vari = 0, viiva = 0, taytto = -1;
        ASSERT_TRUE(LueKerroksenMuotoilu(polku, c.kerros, vari, viiva, taytto));
        EXPECT_EQ(vari, c.vari);
        EXPECT_EQ(viiva, c.viiva);
        EXPECT_EQ(taytto, c.taytto);
    }
    Tekstityyli tyyli;
    ASSERT_TRUE(LueTekstityyli(polku, tyyli));
    EXPECT_EQ(tyyli.fontti, "Arial");
    EXPECT_EQ(tyyli.korkeus, 21);
    EXPECT_EQ(tyyli.koko, 12);
    EXPECT_FALSE(tyyli.lihavoitu || tyyli.kursivoitu || tyyli.alleviivattu || tyyli.yliviivattu);
    // Both start at -1, so the zeros below prove that the function wrote them.
    double korkeus = -1, leveys = -1;
    ASSERT_TRUE(LueKartanMitat(polku, korkeus, leveys));
    EXPECT_EQ(korkeus, 0);
    EXPECT_EQ(leveys, 0);
    EXPECT_EQ(LueTekstinPituus(polku), 40);
    EXPECT_TRUE(presenter.texts().isEmpty());

    // The name stays taken: a second map of it is not made, and the first stays.
    EXPECT_EQ(LuoUusiKartta("PELTO", folder.path()), "");
    EXPECT_EQ(presenter.messages.size(), 1);
    EXPECT_EQ(avaimet(polku).size(), 17);
}

TEST_F(UusiKartta, WithoutItsFillHeaderEveryLayerFillsWith7)
{
    // Comparing with 1 makes sure that exactly one record went.
    avattuna(polku, [](MapDatabase& kartta) { return kartta.deleteEntity("V", "5") == 1; });
    avattuna(polku, [](MapDatabase& kartta) {
        // ESTEET is the telling case: it filled with 3 while the header existed, so 7 can only be
        // the fallback.
        for (const char* kerros : {"LOHKOT", "ESTEET", "VIIVAT", "0"})
            EXPECT_EQ(LueOletustaytto(kartta, kerros), 7) << kerros;
        EXPECT_FALSE(TallennaOletustaytto(kartta, 3, std::nullopt));
        return true;
    });
    // The layer's own change is not kept when its fill cannot be.
    EXPECT_FALSE(TallennaKerroksenMuotoilu(polku, "LOHKOT", 2, 3, 4));
    int vari = 0, viiva = 0, taytto = 0;
    ASSERT_TRUE(LueKerroksenMuotoilu(polku, "LOHKOT", vari, viiva, taytto));
    EXPECT_EQ(vari, 5);
    EXPECT_EQ(viiva, 1);
}

TEST_F(UusiKartta, BackgroundPathsAreCheckedStoredAndReadBack)
{
    // This prefix is 26 characters long. With the 4 of ".bmp", 130 filler letters make a path of
    // exactly 160, the longest accepted, and 131 make 161, which is refused. The accepted one is
    // filled with ä, which takes two bytes in UTF-8, so the limit must count characters and not
    // bytes.
    const QString kansio = "/home/maija/a.kartat/tila/";
    // A bitmap in the map's own folder is stored by its name: however long the
    // folder's path, it fits, and it reads back as the file in that folder.
    const QString omassa = folder.path(QString(150, u'o') + ".bmp");
    struct Case {
        QString kuva;
        // The start of the message that refuses it; none when it is stored.
        QString viesti;
        // What reads back when it is stored: the bitmap's path itself when none given.
        QString luettu;
    };
    // The cases run in this order on the same map, and a refused one is compared with what an
    // earlier one left. The extension is judged from the end of the file name in either letter
    // case, so a folder called "a.bmp" does not help.
    const Case cases[] = {
        {kansio + "tausta.bmp", {}, {}},
        {kansio + "TAUSTA.BMP", {}, {}},
        {kansio + QString(160 - kansio.size() - 4, u'ä') + ".bmp", {}, {}},
        {kansio + QString(161 - kansio.size() - 4, u'x') + ".bmp",
         "Taustakartan tiedostonimeä ei voida tallentaa. Tiedostonimen ja polun yhteispituus on liian suuri.\r" +
             kansio + QString(161 - kansio.size() - 4, u'x') +
             ".bmp\rSiirrä taustakartan kuvatiedosto kartan omaan "
             "tilan kansioon\r" +
             QDir::cleanPath(folder.path()) + "\r",
         {}},
        {kansio + "tausta.bmp.txt", "Taustakartan tarkenninosa on väärin (olisi oltava BMP)", {}},
        {"/home/maija/a.bmp/tausta", "Taustakartan tarkenninosa on väärin (olisi oltava BMP)", {}},
        {"tausta", "Taustakartan tarkenninosa on väärin (olisi oltava BMP)", {}},
        {omassa, {}, {}},
        {folder.path("tausta.bmp"), {}, {}},
        {"lyhyt.bmp", {}, folder.path("lyhyt.bmp")},
    };
    // The path that should read back now. A refused case leaves it as it was, so after the
    // 161-character path the 160-character one must still be there.
    QString tallessa;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kuva.toStdString());
        presenter.messages.clear();
        EXPECT_EQ(TallennaTaustakartanNimi(polku, c.kuva), c.viesti.isEmpty());
        if (c.viesti.isEmpty()) {
            EXPECT_EQ(presenter.texts(), QStringList());
            tallessa = c.luettu.isEmpty() ? c.kuva : c.luettu;
        } else {
            ASSERT_EQ(presenter.messages.size(), 1);
            EXPECT_TRUE(presenter.texts().first().startsWith(c.viesti)) << presenter.texts().first().toStdString();
        }
        QString luettu;
        ASSERT_TRUE(LueTaustakartanNimi(polku, luettu));
        EXPECT_EQ(luettu, tallessa);
    }
    // The map names the bitmap of its own folder by its name alone.
    ASSERT_TRUE(TallennaTaustakartanNimi(polku, omassa));
    MapDatabase kartta = MapDatabase::open(polku);
    Otsikkotietue ensimmainen;
    ASSERT_TRUE(LueOtsikkotietue(kartta, "1", ensimmainen));
    // The stored name is 154 characters and a text field takes 40, so the first header holds only
    // the first 40 letters; the folder is not among them.
    EXPECT_EQ(ensimmainen.TEXT.trimmed(), QString(40, u'o'));
}

TEST_F(UusiKartta, ANegativeLayerColourStaysNegativeAndReadsPositive)
{
    avattuna(polku, [](MapDatabase& kartta) {
        // The search key is the section letter joined directly to the description: "L" and
        // "VIIVAT" here, "S" and "STANDARD" for the text style.
        kartta.seek("LVIIVAT");
        kartta.setField("ECOLOR", "-5");
        return true;
    });
    // Saving takes the plain colour 3 and keeps the sign found in the record, so -5 becomes -3.
    // Reading drops the sign again.
    ASSERT_TRUE(TallennaKerroksenMuotoilu(polku, "VIIVAT", 3, 2, 0));
    avattuna(polku, [](MapDatabase& kartta) {
        kartta.seek("LVIIVAT");
        EXPECT_EQ(kartta.getField("ECOLOR").trimmed(), "-3");
        return true;
    });
    int vari = 0, viiva = 0, taytto = 0;
    ASSERT_TRUE(LueKerroksenMuotoilu(polku, "VIIVAT", vari, viiva, taytto));
    EXPECT_EQ(vari, 3);
}

TEST_F(UusiKartta, TextStyleFlagsAreStoredAsTheirSumAndTakenApartFrom8Down)
{
    Tekstityyli tyyli{"Times", 2.5, 10, 4, true, true, false, true};
    ASSERT_TRUE(TallennaTekstityyli(polku, tyyli));
    avattuna(polku, [](MapDatabase& kartta) {
        kartta.seek("SSTANDARD");
        EXPECT_EQ(kartta.getField("ELINE").trimmed(), "700");
        EXPECT_EQ(kartta.getField("ECOLOR").trimmed(), "10");
        return true;
    });
    Tekstityyli luettu;
    ASSERT_TRUE(LueTekstityyli(polku, luettu));
    EXPECT_EQ(luettu.fontti, "Times");
    EXPECT_EQ(luettu.korkeus, 2.5);
    EXPECT_EQ(luettu.koko, 10);
    EXPECT_EQ(luettu.vari, 4);
    EXPECT_TRUE(luettu.lihavoitu);
    EXPECT_TRUE(luettu.kursivoitu);
    EXPECT_FALSE(luettu.alleviivattu);
    EXPECT_TRUE(luettu.yliviivattu);
    // The style's colour also goes to the six text layers, so 4 must show up in each of them.
    for (const char* kerros : {"LOHKOT_TXT", "LANNOITUS_TXT", "LANTA_TXT", "HOITO_TXT", "KORJUU_TXT", "VAPAA_TXT"}) {
        int vari = 0, viiva = 0, taytto = 0;
        ASSERT_TRUE(LueKerroksenMuotoilu(polku, kerros, vari, viiva, taytto));
        EXPECT_EQ(vari, 4) << kerros;
    }
    // A text layer missing: nothing of the style lands.
    avattuna(polku, [](MapDatabase& kartta) { return kartta.deleteEntity("L", "KORJUU_TXT") == 1; });
    // Font, size and colour all differ from the stored style, so a save that stopped halfway would
    // show in the checks below.
    EXPECT_FALSE(TallennaTekstityyli(polku, Tekstityyli{"Arial", 1, 8, 2, false, false, true, false}));
    ASSERT_TRUE(LueTekstityyli(polku, luettu));
    EXPECT_EQ(luettu.fontti, "Times");
    EXPECT_EQ(luettu.koko, 10);
    EXPECT_EQ(luettu.vari, 4);
}

TEST(Karttatietokanta, TemporaryDatabasesAndRefusedFiles)
{
    TestFolder folder;
    RecordingPresenter presenter;
    {
        // The inner block closes the temporary database before its file is opened again by path.
        auto tilapainen = LuoTilapainenKartta(folder.path("temp_1"));
        ASSERT_TRUE(tilapainen);
        EXPECT_EQ(tilapainen->fieldWidth("TEXT"), 20);
    }
    EXPECT_EQ(avaimet(folder.path("temp_1")), QStringList({"L/0", "L/TEMP_POLYG", "L/TEMP_LINES"}));
    // The path works with its extension too. Text fields are 20 wide here, against 40 in an
    // ordinary map.
    EXPECT_EQ(LueTekstinPituus(folder.path("temp_1.dbf")), 20);

    const QString vieras = folder.write("vieras.dbf", QByteArray(4096, 'x'));
    EXPECT_FALSE(AvaaKarttaTietokanta(vieras));
    EXPECT_EQ(presenter.texts(), QStringList{"Tiedosto " + vieras + " ei ole tämän ohjelman karttatiedosto."});
    // Asking for the text width of a foreign file gives 0 without a message of its own: the count
    // below is still the one from the attempt to open it.
    EXPECT_EQ(LueTekstinPituus(vieras), 0);
    EXPECT_EQ(presenter.messages.size(), 1);
}

} // namespace
