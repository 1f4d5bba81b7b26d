#include "maps/UusiKarttaMalli.h"
#include "common/Levyt.h"
#include "common/ScopedEnvironment.h"
#include "maps/KartanPolut.h"
#include "maps/Kartantunnisteet.h"
#include "maps/Karttakansiot.h"
#include "maps/Karttakohteet.h"
#include "maps/Karttatietokanta.h"
#include "maps/Kodit.h"
#include "maps/Kuvioavain.h"
#include "maps/Kuvioavainmuisti.h"
#include "maps/Otsikkotietueet.h"
#include "maps/TestiSuunnitelma.h"
#include "platform/db/Database.h"
#include "platform/files/WholeFile.h"
#include "platform/mapcad/BitmapHeader.h"
#include "state/GLOBAL.h"
#include "support/Bitmaps.h"
#include "support/FaultyDisk.h"
#include "support/RecordingPresenter.h"
#include "support/TestFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

using common::Answer;
using maps::UusiKarttaMalli;
using Tausta = maps::UusiKarttaMalli::Tausta;
using testing_support::RecordingPresenter;
using testing_support::TestFolder;
using testing_support::TestiSuunnitelma;

TEST(UusiKarttaNimi, FarmsAndMapsTakeLettersAndDigitsOfTheirLength)
{
    const QString tilanMerkit = "Nimessä sallitaan vain merkkejä a..ö, 0..9 ja välilyönti";
    const QString kartanMerkit = "Nimessä sallitaan vain merkkejä a..ö, 0..9. Ei välilyöntiä.";
    const QString varattu = "Nimi BACKUP on varattu karttojen varmuuskopioille. Anna tilalle toinen nimi.";
    struct Case {
        bool tila;
        const char* nimi;
        QString viesti;
    };
    const Case tapaukset[] = {
        {true, "ÄIJÄLÄ 2", {}},
        {true, "  mäki ", {}},
        {false, "Pelto2", {}},
        {false, "PELTO 2", kartanMerkit},
        {true, "Å", tilanMerkit},
        {false, "Å", kartanMerkit},
        {false, "PELTOAAA", {}},
        {false, "PELTOAAAA", "Nimi on liian pitkä, merkkejä sallitaan enintään 8."},
        {true, "ABCDEFGHIJKLMNOPQRSTU", "Nimi on liian pitkä, merkkejä sallitaan enintään 20."},
        {true, "   ", "Anna nimi."},
        {false, "../x", kartanMerkit},
        {false, "a/b", kartanMerkit},
        {false, ".", kartanMerkit},
        {true, "../x", tilanMerkit},
        {true, "Backup", varattu},
        {true, " BACKUP ", varattu},
        {true, "Backup 2", {}},
        {false, "BACKUP", {}}, // a map may have the name: only a farm folder of it is passed over
    };
    for (const Case& c : tapaukset) {
        SCOPED_TRACE(c.nimi);
        EXPECT_EQ(maps::TarkistaNimi(c.tila, QString::fromUtf8(c.nimi)).value_or(QString()), c.viesti);
    }
}

// A maps root in a home of its own with the farm "maki" and its map "PELTO" on
// the background "pelto.bmp"; the plan links parcel 1 to that map.
class UusiKarttaMalliTest : public ::testing::Test {
protected:
    UusiKarttaMalliTest()
    {
        basKartta::UnohdaKarttojenKansio();
        QDir().mkpath(juuri() + "/maki");
        kuva = kansio.write("koti/a_kartat/maki/pelto.bmp", testing_support::bmpTiedosto());
        kartta = basKartta::LuoUusiKartta("PELTO", juuri() + "/maki");
        EXPECT_TRUE(basKartta::TallennaTaustakartanNimi(kartta, kuva));
        suunnitelma.mcolKarttojenLiitokset().LisaaLiitos(1, kartta + ".dbf", "F0000001");
        EXPECT_TRUE(suunnitelma.TallennaKartanAvaimet());
        ikkuna.avaaTiedosto = [this](const QString& alku, const QString& suodatin) {
            dialogit << alku + " " + suodatin;
            return valinta;
        };
        ikkuna.tallennaTiedosto = [this](const QString& alku, const QString& nimi) {
            dialogit << alku + " " + nimi;
            return valinnat.isEmpty() ? valinta : valinnat.takeFirst();
        };
    }
    ~UusiKarttaMalliTest() override { basKartta::UnohdaKarttojenKansio(); }

    QString juuri() const { return kansio.path("koti") + "/a_kartat"; }

    UusiKarttaMalli hallinta(const QString& nykyinen = {})
    {
        UusiKarttaMalli malli(UusiKarttaMalli::Tila::Hallinta, nykyinen, &suunnitelma, ikkuna);
        EXPECT_TRUE(malli.alusta());
        return malli;
    }

    // The managing dialog after "Kopio" of maki's map to the disk `levy`
    // under the name, with an empty farm "toinen" to restore into.
    UusiKarttaMalli kopioituLevylle(const QString& nimi)
    {
        QDir().mkpath(kansio.path("levy"));
        QDir().mkpath(juuri() + "/toinen");
        UusiKarttaMalli malli = hallinta();
        malli.valitseTila(int(malli.tilat().indexOf("maki")));
        valinta = kansio.path("levy/" + nimi);
        malli.cmdKopioi();
        return malli;
    }

    TestFolder kansio;
    common_tests::ScopedEnvironment koti{"HOME", QFile::encodeName(kansio.path("koti"))};
    RecordingPresenter esitys;
    TestiSuunnitelma suunnitelma{kansio.copyTemplate()};
    UusiKarttaMalli::Ikkuna ikkuna;
    QString valinta;
    // What the save dialog answers first, one a time, before `valinta`.
    QStringList valinnat;
    QStringList dialogit;
    QString kuva;
    QString kartta;
};

TEST_F(UusiKarttaMalliTest, ListsShowUpperCaseAndRowsKeepTheirNamesOnDisk)
{
    QDir().mkpath(juuri() + "/ÄIJÄLÄ 2");
    UusiKarttaMalli malli = hallinta();
    EXPECT_EQ(malli.tilat(), (QStringList{"maki", "ÄIJÄLÄ 2"}));
    malli.valitseTila(0);
    EXPECT_EQ(malli.lblTila(), "Tila: MAKI");
    // The one map is selected, and with it the bitmap it stores.
    EXPECT_EQ(malli.kartat(), QStringList{"PELTO"});
    EXPECT_EQ(malli.lblKartta(), "Kartta: PELTO");
    EXPECT_EQ(malli.taustat(), QStringList{"pelto.bmp"});
    EXPECT_EQ(malli.valittuTausta(), 0);
    EXPECT_EQ(malli.avattavaKartta(), kartta);
}

TEST_F(UusiKarttaMalliTest, TwoMapsWhoseNamesDifferInCaseAreTwoRows)
{
    QFile::copy(kartta + ".dbf", juuri() + "/maki/pelto.dbf");
    QFile::copy(kartta + ".ndx", juuri() + "/maki/pelto.ndx");
    UusiKarttaMalli malli = hallinta();
    malli.valitseTila(0);
    ASSERT_EQ(malli.kartat().size(), 2);
    const int pieni = int(malli.kartat().indexOf("pelto"));
    ASSERT_GE(pieni, 0);
    malli.valitseKartta(pieni);
    EXPECT_EQ(malli.lblKartta(), "Kartta: PELTO");
    EXPECT_EQ(malli.avattavaKartta(), juuri() + "/maki/pelto");
}

TEST_F(UusiKarttaMalliTest, ANewFarmIsMadeInLowerCaseUnlessItsNameIsTakenInAnyCase)
{
    UusiKarttaMalli malli = hallinta();
    EXPECT_FALSE(malli.cmdLuoUusi(true, "MAKI", Tausta::EiValittu));
    esitys.answer(Answer::Yes);
    EXPECT_TRUE(malli.cmdLuoUusi(true, " Mäki ", Tausta::EiValittu));
    EXPECT_EQ(esitys.texts(), (QStringList{"Antamasi tilan nimi on jo käytössä. Muuta nimeä.",
                                           "Haluatko luoda uuden tilakansion nimellä: Mäki"}));
    EXPECT_TRUE(QDir(juuri() + "/mäki").exists());
    EXPECT_EQ(malli.tilat().at(malli.valittuTila()), "mäki");

    // The backups' folder name is refused before anything is asked or made.
    esitys.messages.clear();
    EXPECT_FALSE(malli.cmdLuoUusi(true, "Backup", Tausta::EiValittu));
    EXPECT_EQ(esitys.texts(),
              QStringList{"Nimi BACKUP on varattu karttojen varmuuskopioille. Anna tilalle toinen nimi."});
    EXPECT_FALSE(QDir(juuri() + "/backup").exists());
}

TEST_F(UusiKarttaMalliTest, ABackgroundFromDiskIsCopiedUnderAFreeName)
{
    QDir().mkpath(kansio.path("levy"));
    const QString lahde = kansio.write("levy/Kuva.BMP", testing_support::bmpTiedosto());
    kansio.write("koti/a_kartat/maki/UUSI.BMP", testing_support::bmpTiedosto());
    valinta = lahde;
    UusiKarttaMalli malli = hallinta();
    malli.valitseTila(0);
    esitys.answer(Answer::No);
    esitys.answer(Answer::Yes);
    EXPECT_TRUE(malli.cmdLuoUusi(false, "Uusi", Tausta::Levylta));
    EXPECT_EQ(esitys.texts(), (QStringList{"Asennatko taustakartan levykkeeltä.",
                                           "Luodaanko uusi karttasivu nimellä \"UUSI\" tilalle \"MAKI\""}));
    EXPECT_EQ(dialogit, QStringList{juuri() + " BMP- kuvat |*.BMP"});
    const QString kopio = juuri() + "/maki/tausta1.bmp";
    EXPECT_TRUE(QFile::exists(kopio));
    QString tallennettu;
    ASSERT_TRUE(basKartta::LueTaustakartanNimi(juuri() + "/maki/Uusi", tallennettu));
    EXPECT_EQ(tallennettu, kopio);

    // A taken map name is refused in any case, before any question.
    esitys.messages.clear();
    EXPECT_FALSE(malli.cmdLuoUusi(false, "UUSI", Tausta::Ei));
    EXPECT_EQ(esitys.texts(), QStringList{"Antamasi kartan nimi on jo käytössä. Anna jokin muu nimi."});
}

TEST_F(UusiKarttaMalliTest, ABitmapThatCannotBeCopiedInLeavesNoMapBehind)
{
    QDir().mkpath(kansio.path("levy"));
    valinta = kansio.write("levy/kuva.bmp", testing_support::bmpTiedosto());
    // The disk is taken out after the bitmap was looked at.
    ikkuna.naytettavaTausta = [](const QString& kuva) { return QFile::remove(kuva); };
    UusiKarttaMalli malli = hallinta();
    malli.valitseTila(0);
    const auto ennen = testing_support::kansionSisalto(juuri());
    esitys.answer(Answer::No);
    esitys.answer(Answer::Yes);
    EXPECT_FALSE(malli.cmdLuoUusi(false, "Uusi", Tausta::Levylta));
    EXPECT_EQ(testing_support::kansionSisalto(juuri()), ennen) << "neither the map nor a bitmap is made";
    EXPECT_EQ(esitys.texts().value(esitys.texts().size() - 1),
              "Taustakarttaa ei pystytty asentamaan. Karttaa ei luotu.");
}

TEST_F(UusiKarttaMalliTest, ABitmapOfTheListTakenByAnotherMapIsRefused)
{
    UusiKarttaMalli malli = hallinta();
    malli.valitseTila(0);
    malli.valitseTausta(0);
    EXPECT_FALSE(malli.cmdLuoUusi(false, "TOINEN", Tausta::Listasta));
    EXPECT_EQ(esitys.texts(),
              QStringList{"Listasta valittu taustakartta on jo liitetty toiseen karttaan. \r\nValitse jokin muu "
                          "taustakartta."});
    EXPECT_FALSE(QFile::exists(juuri() + "/maki/TOINEN.dbf"));
}

TEST_F(UusiKarttaMalliTest, ABitmapOfTheListIsCheckedAsOneFromDisk)
{
    // The canvas shows only a bitmap that holds all of its pixels.
    ikkuna.naytettavaTausta = [](const QString& kuva) {
        const auto koko = platform::mapcad::bitmapSize(kuva);
        return koko && QFileInfo(kuva).size() >= 54 + qint64(koko->height) * ((koko->width * 3 + 3) / 4 * 4);
    };
    testing_support::BmpOtsikko pieni;
    pieni.leveys = 2;
    pieni.korkeus = 2;
    const QString eiKelpaa = "Taustakarttaa ei voida käyttää. Kuvatiedosto on vajaa, liian suuri tai sitä ei voida "
                             "lukea.\nTiedosto on: ";
    const QString puuttuu = "Taustakarttaa ei pystytty asettamaan. Tiedosto voi olla poistettu tai kansio on väärä.\n"
                            "Puuttuva tiedosto on: ";
    const struct {
        const char* mika;
        QString kuva;
        bool tehdaan;
        bool poistetaan = false; // deleted once the list has been read
    } tapaukset[] = {
        {"deleted since the list was read",
         kansio.write("koti/a_kartat/maki/Poistettu.bmp", testing_support::bmpTiedosto(pieni)), false, true},
        {"cut inside its header",
         kansio.write("koti/a_kartat/maki/Vaurio.bmp", testing_support::bmpTiedosto().left(30)), false},
        {"empty", kansio.write("koti/a_kartat/maki/tyhja.bmp", QByteArray()), false},
        {"its pixels missing", kansio.write("koti/a_kartat/maki/vajaa.bmp", testing_support::bmpTiedosto()), false},
        {"whole", kansio.write("koti/a_kartat/maki/Hyva.bmp", testing_support::bmpTiedosto(pieni)), true},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.mika);
        esitys.messages.clear();
        UusiKarttaMalli malli = hallinta();
        malli.valitseTila(0);
        malli.valitseTausta(int(malli.taustat().indexOf(QFileInfo(t.kuva).fileName())));
        ASSERT_GE(malli.valittuTausta(), 0);
        if (t.poistetaan) {
            ASSERT_TRUE(QFile::remove(t.kuva));
        }
        if (t.tehdaan)
            esitys.answer(Answer::Yes);
        EXPECT_EQ(malli.cmdLuoUusi(false, "Uusi", Tausta::Listasta), t.tehdaan);
        if (!t.tehdaan) {
            EXPECT_EQ(esitys.texts(), QStringList{(t.poistetaan ? puuttuu : eiKelpaa) + t.kuva});
            EXPECT_EQ(esitys.messages.at(0).icon, common::Icon::Warning);
            EXPECT_FALSE(QFile::exists(juuri() + "/maki/Uusi.dbf"));
            continue;
        }
        EXPECT_EQ(esitys.texts(), QStringList{"Luodaanko uusi karttasivu nimellä \"UUSI\" tilalle \"MAKI\""});
        QString tallennettu;
        ASSERT_TRUE(basKartta::LueTaustakartanNimi(juuri() + "/maki/Uusi", tallennettu));
        EXPECT_EQ(tallennettu, t.kuva);
    }
}

TEST_F(UusiKarttaMalliTest, TheFarmOfTheOpenMapIsNotDeletedNorAskedAbout)
{
    UusiKarttaMalli malli = hallinta(kartta);
    malli.valitseTila(0);
    malli.cmdPoista(true);
    EXPECT_EQ(esitys.texts(), QStringList{"Tilan kartta on on käytössä. Tilaa ei voida poistaa."});
    malli.cmdPoista(false);
    EXPECT_EQ(esitys.texts().last(), "Valittu kartta on käytössä. Sitä ei voida poistaa.");
    EXPECT_TRUE(QFile::exists(kartta + ".dbf"));
}

TEST_F(UusiKarttaMalliTest, ADeletedMapTakesItsLinksInThePlanWithIt)
{
    UusiKarttaMalli malli = hallinta();
    malli.valitseTila(0);
    esitys.answer(Answer::Yes);
    esitys.answer(Answer::Yes);
    malli.cmdPoista(false);
    EXPECT_EQ(esitys.texts().at(0), "Poistetaanko kartta PELTO?");
    EXPECT_EQ(esitys.messages.at(0).buttons, common::Buttons::YesNoDefaultNo);
    EXPECT_EQ(esitys.messages.at(0).unattended, common::Answer::No);
    EXPECT_FALSE(QFile::exists(kartta + ".dbf"));
    EXPECT_FALSE(QFile::exists(kartta + ".ndx"));
    EXPECT_TRUE(suunnitelma.mcolKarttojenLiitokset().mcolKarttojenLiitokset().isEmpty());
    EXPECT_TRUE(suunnitelma.tallennetut().isEmpty());
    EXPECT_TRUE(malli.kartat().isEmpty());
}

// A map that stays on the disk keeps its links: when the user says no to the
// trash, and when the trash cannot take it (which is told, naming the map).
TEST_F(UusiKarttaMalliTest, AMapThatStaysKeepsItsLinks)
{
    const QString data = kansio.path("data");
    const common_tests::ScopedEnvironment dataHome("XDG_DATA_HOME", QFile::encodeName(data));
    struct Tapaus {
        const char* mika;
        bool roskakoriKayttokelvoton;
        QStringList viestit;
    };
    const QString eiSiirretty = "Karttaa ei voitu siirtää roskakoriin:\n" + kartta +
                                ".dbf\n\nRoskakoria ei voi käyttää tai tiedostoa ei voi siirtää. Kartta jää levylle.";
    const Tapaus tapaukset[] = {
        {"the user says no to the trash", false, {"Poistetaanko kartta PELTO?"}},
        {"no trash can be made", true, {"Poistetaanko kartta PELTO?", eiSiirretty}},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.mika);
        QDir(data).removeRecursively();
        QFile::remove(data);
        if (t.roskakoriKayttokelvoton)
            kansio.write("data", "x");
        UusiKarttaMalli malli = hallinta();
        malli.valitseTila(0);
        esitys.messages.clear();
        esitys.answer(Answer::Yes);
        esitys.answer(t.roskakoriKayttokelvoton ? Answer::Yes : Answer::No);
        malli.cmdPoista(false);
        QStringList nakyneet = esitys.texts();
        // The trash's own question, when it is asked, comes second.
        if (!t.roskakoriKayttokelvoton && nakyneet.size() == 2)
            nakyneet.removeAt(1);
        EXPECT_EQ(nakyneet, t.viestit);
        EXPECT_TRUE(QFile::exists(kartta + ".dbf"));
        EXPECT_EQ(suunnitelma.mcolKarttojenLiitokset().mcolKarttojenLiitokset().size(), 1);
        EXPECT_EQ(suunnitelma.tallennetut().size(), 1);
    }
}

TEST_F(UusiKarttaMalliTest, AFarmWhoseMapsTheTrashCannotTakeIsToldAndStays)
{
    const common_tests::ScopedEnvironment dataHome("XDG_DATA_HOME", QFile::encodeName(kansio.path("data")));
    kansio.write("data", "x");
    QDir().mkpath(juuri() + "/toinen");
    basKartta::LuoUusiKartta("X", juuri() + "/toinen");
    UusiKarttaMalli malli = hallinta();
    malli.valitseTila(1);
    esitys.answer(Answer::Yes);
    esitys.answer(Answer::Yes);
    malli.cmdPoista(true);
    EXPECT_EQ(esitys.texts().last(), "Tilan karttoja ei voitu siirtää roskakoriin:\n" + juuri() +
                                         "/toinen\n\nRoskakoria ei voi käyttää tai tiedostoa ei voi siirtää. Tila ja "
                                         "sen kartat jäävät levylle.");
    EXPECT_TRUE(QFile::exists(juuri() + "/toinen/X.dbf"));
    EXPECT_EQ(suunnitelma.tallennetut().size(), 1);
}

TEST_F(UusiKarttaMalliTest, AFarmOfAnotherPlanIsDeletedOnlyAfterThePlanQuestion)
{
    QDir().mkpath(juuri() + "/toinen");
    basKartta::LuoUusiKartta("X", juuri() + "/toinen");
    kansio.write("koti/a_kartat/toinen/muistio.txt", "x");
    UusiKarttaMalli malli = hallinta();
    malli.valitseTila(1);
    esitys.answer(Answer::Yes);
    esitys.answer(Answer::No);
    malli.cmdPoista(true);
    EXPECT_EQ(esitys.texts(),
              (QStringList{"Poistetaanko tila TOINEN ja kaikki sen kartat?",
                           "Olet poistamassa tilaa, joka on eri tila kuin suunnitelmassa. Tämä voi aiheuttaa virheen. "
                           "Haluatko varmasti jatkaa?"}));
    EXPECT_TRUE(QFile::exists(juuri() + "/toinen/X.dbf"));

    // Yes: the maps go, and the farm stays with its other file.
    esitys.messages.clear();
    esitys.answer(Answer::Yes);
    esitys.answer(Answer::Yes);
    malli.valitseTila(1);
    malli.cmdPoista(true);
    EXPECT_FALSE(QFile::exists(juuri() + "/toinen/X.dbf"));
    EXPECT_EQ(esitys.texts().last(), "Tilakansiota ei voitu tyhjentää. Se sisältää muita kuin karttatiedostoja.");
    EXPECT_EQ(suunnitelma.tallennetut().size(), 1);
}

// A backup whose index cannot be copied or put in place is no success and
// replaces nothing: neither a new backup without its index nor an older
// backup's index is left. The disk-error box names the index.
TEST_F(UusiKarttaMalliTest, ABackupWhoseIndexCannotBeCopiedIsNoSuccess)
{
    QDir().mkpath(kansio.path("levy/KOPIO.ndx"));
    valinta = kansio.path("levy/KOPIO.dbf");
    UusiKarttaMalli malli = hallinta();
    malli.valitseTila(0);
    const auto ennen = testing_support::kansionSisalto(kansio.path("levy"));
    malli.cmdKopioi();
    EXPECT_EQ(testing_support::kansionSisalto(kansio.path("levy")), ennen) << "no backup without its index";
    EXPECT_EQ(esitys.texts(), QStringList{"Levyvirhe. Tiedostoa ei pystytä lukemaan tai tallentamaan.\rTiedosto: " +
                                          kansio.path("levy/KOPIO.ndx") +
                                          "\rVirhe nro.  75. \"Väärä polku tai tiedostonimi: tiedoston paikalla on "
                                          "kansio.\" "});

    // Into a free place the backup is whole.
    esitys.messages.clear();
    valinta = kansio.path("levy/PELTO.dbf");
    malli.cmdKopioi();
    EXPECT_TRUE(QFile::exists(kansio.path("levy/PELTO.ndx")));
    EXPECT_EQ(esitys.texts(), QStringList{"Varmuuskopiointi suoritettu. Taustakarttaa ei varmuuskopioida. Voit tehdä "
                                          "sen tarvittaessa käyttöjärjestelmän työkaluilla."});

    // Over that backup, with an index the disk fails to take, the older backup
    // stays whole, and nothing is left beside it.
    const auto vanha = testing_support::kansionSisalto(kansio.path("levy"));
    esitys.messages.clear();
    esitys.answer(Answer::Yes); // over the older backup
    const auto entinen = platform::files::setInjectedFailure(platform::files::InjectedFailure::IoAtWrite);
    malli.cmdKopioi();
    platform::files::setInjectedFailure(entinen);
    ASSERT_EQ(esitys.texts().size(), 2);
    EXPECT_TRUE(esitys.texts().at(1).startsWith("Levyvirhe.")) << esitys.texts().at(1).toStdString();
    EXPECT_TRUE(esitys.texts().at(1).contains(kansio.path("levy/PELTO.ndx"))) << esitys.texts().at(1).toStdString();
    EXPECT_EQ(testing_support::kansionSisalto(kansio.path("levy")), vanha);
}

// A backup over an older one that finds the disk full says so and leaves the
// older backup, both its files, as they were: the copy never took its place.
TEST_F(UusiKarttaMalliTest, ABackupThatFindsTheDiskFullKeepsTheOlderBackup)
{
    ASSERT_TRUE(QDir().mkpath(kansio.path("levy")));
    valinta = kansio.path("levy/PELTO.dbf");
    UusiKarttaMalli malli = hallinta();
    malli.valitseTila(0);
    malli.cmdKopioi();
    QFile vanhaKartta(valinta);
    QFile vanhaIndeksi(kansio.path("levy/PELTO.ndx"));
    ASSERT_TRUE(vanhaKartta.open(QIODevice::ReadOnly) && vanhaIndeksi.open(QIODevice::ReadOnly));
    const QByteArray kartanTavut = vanhaKartta.readAll();
    const QByteArray indeksinTavut = vanhaIndeksi.readAll();
    vanhaKartta.close();
    vanhaIndeksi.close();

    esitys.messages.clear();
    esitys.answer(Answer::Yes); // over the older backup
    {
        testing_support::FaultyDisk levy;
        levy.failAt(testing_support::FaultyDisk::File::Database, 1, testing_support::FaultyDisk::Fault::Full);
        malli.cmdKopioi();
        EXPECT_TRUE(levy.failed());
    }
    ASSERT_EQ(esitys.texts().size(), 2) << esitys.texts().join('|').toStdString();
    EXPECT_EQ(esitys.texts().at(1), "Levyvirhe. Tiedostoa ei pystytä lukemaan tai tallentamaan.\rTiedosto: " + valinta +
                                        "\rVirhe nro.  3026. \"Levy on täynnä. Jos kopioit vaihdettavalle asemalle, "
                                        "niin vaihda tyhjä levy ja yritä uudestaan. Jos tämä ei onnistu, on tiedosto "
                                        "liian iso kopioitavaksi levylle.\" ");
    ASSERT_TRUE(vanhaKartta.open(QIODevice::ReadOnly) && vanhaIndeksi.open(QIODevice::ReadOnly));
    EXPECT_EQ(vanhaKartta.readAll(), kartanTavut);
    EXPECT_EQ(vanhaIndeksi.readAll(), indeksinTavut);
    EXPECT_EQ(QDir(kansio.path("levy")).entryList(QDir::Files | QDir::Hidden), (QStringList{"PELTO.dbf", "PELTO.ndx"}));
}

// A backup never takes the place of a map or of a file the program holds: the
// name is refused by name before anything is asked or copied.
TEST_F(UusiKarttaMalliTest, ABackupNeverTakesThePlaceOfAMapOrAFileTheProgramHolds)
{
    QDir().mkpath(juuri() + "/toinen");
    const QString toinenKartta = basKartta::LuoUusiKartta("NIITTY", juuri() + "/toinen");
    const QString asetukset = kansio.write("ARAVO2.INI", "[Aravo]\n");
    GLOBAL::state().Asetukset.Asetustiedosto = asetukset;
    const struct {
        const char* mika;
        QString kohde;
        // The file named in the refusal.
        QString nimetty;
    } tapaukset[] = {
        {"the map itself", kartta + ".dbf", kartta + ".dbf"},
        {"another map", toinenKartta + ".dbf", toinenKartta + ".dbf"},
        {"the index of a map by a backup of another extension's case", juuri() + "/toinen/NIITTY.DBF",
         toinenKartta + ".ndx"},
        {"the settings", asetukset, asetukset},
        {"the maps folder's memory of polygon keys", juuri() + "/kuvioavaimet.txt", juuri() + "/kuvioavaimet.txt"},
    };
    UusiKarttaMalli malli = hallinta();
    malli.valitseTila(0);
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.mika);
        const auto ennen = testing_support::kansionSisalto(juuri());
        const QByteArray asetuksetEnnen = kansio.read("ARAVO2.INI");
        esitys.messages.clear();
        valinta = t.kohde;
        malli.cmdKopioi();
        ASSERT_EQ(esitys.texts().size(), 1) << esitys.texts().join('|').toStdString();
        EXPECT_TRUE(esitys.texts()[0].startsWith("Tiedosto '" + t.nimetty + "' on "))
            << esitys.texts()[0].toStdString();
        EXPECT_EQ(testing_support::kansionSisalto(juuri()), ennen);
        EXPECT_EQ(kansio.read("ARAVO2.INI"), asetuksetEnnen);
    }
    GLOBAL::state().Asetukset.Asetustiedosto.clear();
}

TEST_F(UusiKarttaMalliTest, ABackupIsProposedToARemovableDiskOnlyElseToTheMapsFolder)
{
    // The system's mount table as the backup sees it, with the devices the
    // system marks removable.
    const QStringList irrotettavat{"/dev/sdb1", "/dev/sdc"};
    const auto irrotettava = [&](const QString& laite) { return irrotettavat.contains(laite); };
    const QString juuret = "/dev/sda2 / ext4 rw,relatime 0 0\n"
                           "/dev/sda3 /home ext4 rw,relatime 0 0\n";
    const struct {
        const char* mika;
        QString liitos;
        QString alku;
    } tapaukset[] = {
        {"a fixed disk under /mnt", "/dev/sda4 /mnt/data ext4 rw 0 0", juuri()},
        {"a disk the desktop mounted", "/dev/sdd1 /media/matti/USB vfat rw,nosuid 0 0", "/media/matti/USB"},
        {"one mounted the other way", "/dev/sdd1 /run/media/matti/X exfat rw 0 0", "/run/media/matti/X"},
        {"a removable disk under /mnt", "/dev/sdb1 /mnt/usb vfat rw 0 0", "/mnt/usb"},
        {"a removable disk without partitions", "/dev/sdc /mnt/Levy\\040A vfat rw 0 0", "/mnt/Levy A"},
        {"a network share under /mnt", "//palvelin/kartat /mnt/kartat cifs rw 0 0", juuri()},
        {"an NFS share under /mnt", "palvelin:/kartat /mnt/nfs nfs4 rw 0 0", juuri()},
        {"a share under the user's media", "//palvelin/x /media/matti/x cifs rw 0 0", juuri()},
        {"another user's disk", "/dev/sdd1 /media/liisa/USB vfat rw 0 0", juuri()},
    };
    valinta.clear();
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.mika);
        const QString taulu = juuret + t.liitos + "\n";
        ikkuna.irrotettavatLevyt = [&] { return basTIEDOSTOT::IrrotettavatLevyt(taulu, irrotettava, "matti"); };
        dialogit.clear();
        UusiKarttaMalli malli = hallinta();
        malli.valitseTila(0);
        malli.cmdKopioi();
        EXPECT_EQ(dialogit, QStringList{t.alku + " PELTO.dbf"});
    }
}

// A restore or a background "from the diskette" looks on the removable disks the
// backup proposes: with none in, the user is asked to put one in, and a cancel
// opens nothing.
TEST_F(UusiKarttaMalliTest, TheDisketteQuestionsLookOnlyOnRemovableDisks)
{
    QDir().mkpath(kansio.path("usb"));
    const QString usb = kansio.path("usb");
    const QString pyynto = "Levykeasemaa ei voida lukea, aseta levyke asemaan.\nJos tiedosto on tällä tietokoneella, "
                           "valitse \"Peru\" ja vastaa kysymykseen levykkeestä \"Ei\".";
    const struct {
        const char* mika;
        QStringList levyt;
        QStringList dialogit;
    } tapaukset[] = {
        {"no removable disk in", {}, {}},
        {"a removable disk in", {usb}, {usb + " kartat *.DBF|*.DBF", usb + " BMP- kuvat,myös pakatut |*.BM*"}},
    };
    valinta.clear();
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.mika);
        ikkuna.irrotettavatLevyt = [&t] { return t.levyt; };
        dialogit.clear();
        esitys.messages.clear();
        UusiKarttaMalli malli = hallinta();
        malli.valitseTila(0);
        esitys.answer(Answer::Yes); // "Palautatko varmuuskopion levykkeeltä?"
        esitys.answer(Answer::Cancel);
        malli.cmdPalauta();
        esitys.clearAnswers();
        esitys.answer(Answer::Yes); // "Asennatko taustakartan levykkeeltä."
        esitys.answer(Answer::Cancel);
        EXPECT_FALSE(malli.cmdLuoUusi(false, "Uusi", Tausta::Levylta));
        esitys.clearAnswers();
        EXPECT_EQ(dialogit, t.dialogit);
        EXPECT_EQ(esitys.texts().count(pyynto), t.levyt.isEmpty() ? 2 : 0);
        for (const common::Message& m : std::as_const(esitys.messages))
            EXPECT_EQ(m.unattended, m.text == pyynto ? common::Answer::Cancel : common::Answer::No)
                << m.text.toStdString();
        // The request names its own "Peru" and the "Ei" of the diskette question before it.
        for (qsizetype i = 1; i < esitys.messages.size(); ++i) {
            if (esitys.messages[i].text != pyynto)
                continue;
            EXPECT_EQ(testing_support::buttonsNamedIn(pyynto), (QStringList{"Peru", "Ei"}));
            EXPECT_TRUE(testing_support::buttonCaptions(esitys.messages[i].buttons).contains("Peru"));
            EXPECT_TRUE(testing_support::buttonCaptions(esitys.messages[i - 1].buttons).contains("Ei"))
                << esitys.messages[i - 1].text.toStdString();
        }
    }
}

TEST_F(UusiKarttaMalliTest, OnlyAWholeMapOfOursIsRestored)
{
    QDir().mkpath(kansio.path("levy"));
    const QByteArray ennen = kansio.read("koti/a_kartat/maki/PELTO.dbf");
    const QString vahingoittunut = kansio.write("levy/PELTO.dbf", "ei kartta");
    kansio.write("levy/PELTO.ndx", "x");
    const QString apu = kansio.write("levy/temp1.dbf", "x");
    UusiKarttaMalli malli = hallinta(kartta);
    malli.valitseTila(0);
    for (const QString& lahde : {apu, vahingoittunut, suunnitelma.pubDBPolku()}) {
        valinta = lahde;
        esitys.answer(Answer::No);
        malli.cmdPalauta();
    }
    EXPECT_EQ(esitys.texts().at(1), "Olet valinnut palautettavaksi ohjelman aputietokannan. Niitä ei voida palauttaa.");
    EXPECT_EQ(kansio.read("koti/a_kartat/maki/PELTO.dbf"), ennen);
    EXPECT_EQ(QDir(juuri() + "/maki").entryList(QDir::Files).size(), 3) << "a plan file is no map either";
    EXPECT_FALSE(malli.rbAlaKaytaEntista());

    // A backup of the open map replaces it after the question, and the window drops it.
    QDir().mkpath(kansio.path("kopio"));
    QFile::copy(kartta + ".dbf", kansio.path("kopio/PELTO.dbf"));
    QFile::copy(kartta + ".ndx", kansio.path("kopio/PELTO.ndx"));
    esitys.messages.clear();
    valinta = kansio.path("kopio/PELTO.dbf");
    esitys.answer(Answer::No);
    esitys.answer(Answer::Yes);
    malli.cmdPalauta();
    EXPECT_EQ(esitys.texts().at(1), "Palautettava tiedosto on tällä hetkellä ohjelman käytössä. Palauttaminen "
                                    "tuhoaa nykyisen kartan. Haluatko todella jatkaa?");
    EXPECT_TRUE(malli.rbAlaKaytaEntista());
}

TEST_F(UusiKarttaMalliTest, ABackupWhoseIndexCannotBeCopiedInReplacesNothing)
{
    QDir().mkpath(kansio.path("levy"));
    for (const char* paate : {".dbf", ".ndx"})
        ASSERT_TRUE(QFile::copy(kartta + paate, kansio.path("levy/PELTO") + paate));
    {
        platform::mapcad::MapDatabase varmuus = platform::mapcad::MapDatabase::open(kansio.path("levy/PELTO"));
        ASSERT_TRUE(basKartta::TallennaOtsikkotietue(varmuus, "1", {"500", "250", {}, {}, {}, {}}));
    }
    // The keys of the map replaced are remembered already; the disk then
    // fills as the index is copied beside its place.
    ASSERT_TRUE(basKartta::MuistaKarttojenAvaimet({kartta}));
    const auto ennen = testing_support::kansionSisalto(juuri());
    valinta = kansio.path("levy/PELTO.dbf");
    UusiKarttaMalli malli = hallinta();
    malli.valitseTila(0);
    esitys.answer(Answer::No);
    esitys.answer(Answer::Yes);
    {
        const platform::files::InjectedFailure entinen =
            platform::files::setInjectedFailure(platform::files::InjectedFailure::DiskFull);
        malli.cmdPalauta();
        platform::files::setInjectedFailure(entinen);
    }
    EXPECT_EQ(esitys.texts().value(esitys.texts().size() - 1), "Indeksitiedostoa ei saatu kopioitua.");
    EXPECT_EQ(testing_support::kansionSisalto(juuri()), ennen) << "the map stays as it was, index and all";
}

// The keys a map has given travel with it: a backup restored into another
// farm gives no key of a polygon deleted before the backup.
TEST_F(UusiKarttaMalliTest, ABackupRestoredKeepsTheKeysTheMapHasGiven)
{
    {
        platform::mapcad::MapDatabase k = platform::mapcad::MapDatabase::open(kartta);
        k.setCurrentLayer("LOHKOT");
        for (const QString id : {"F0000000", "F0000001", "F0000002"}) {
            k.beginPolygon(id, 7, {});
            k.addVertex(0, 0);
            k.addVertex(10, 0);
            k.addVertex(0, 10);
            k.closePolygon(id);
        }
    }
    ASSERT_TRUE(basKartta::PoistaKohde(kartta, "F0000002"));
    QDir().mkpath(kansio.path("levy"));
    QDir().mkpath(juuri() + "/toinen");
    UusiKarttaMalli malli = hallinta();
    malli.valitseTila(int(malli.tilat().indexOf("maki")));
    valinta = kansio.path("levy/PELTO.dbf");
    malli.cmdKopioi();
    malli.valitseTila(int(malli.tilat().indexOf("toinen")));
    esitys.answer(Answer::No); // "Palautatko varmuuskopion levykkeeltä?"
    malli.cmdPalauta();
    ASSERT_TRUE(QFile::exists(juuri() + "/toinen/PELTO.dbf")) << esitys.texts().join("\n").toStdString();

    for (const QString& polku : {kartta, juuri() + "/toinen/PELTO"}) {
        SCOPED_TRACE(polku.toStdString());
        platform::mapcad::MapDatabase k = platform::mapcad::MapDatabase::open(polku);
        EXPECT_EQ(basKartta::UusiKuvioavain(k).value_or("ei"), "F0000003");
    }
}

// A backup named in upper case, as the user types it, is written so and
// restored from so: the file chosen is copied in whatever case its extension is
// written, and the restored map is named with ".dbf" and ".ndx".
TEST_F(UusiKarttaMalliTest, ABackupNamedInUpperCaseIsRestored)
{
    UusiKarttaMalli malli = kopioituLevylle("KOPIO.DBF");
    EXPECT_TRUE(esitys.texts().value(0).startsWith("Varmuuskopiointi suoritettu."))
        << esitys.texts().value(0).toStdString();
    EXPECT_EQ(QDir(kansio.path("levy")).entryList(QDir::Files), (QStringList{"KOPIO.DBF", "KOPIO.ndx"}));

    esitys.messages.clear();
    malli.valitseTila(int(malli.tilat().indexOf("toinen")));
    esitys.answer(Answer::No); // "Palautatko varmuuskopion levykkeeltä?"
    malli.cmdPalauta();
    EXPECT_EQ(esitys.texts().value(0), "Palautatko varmuuskopion levykkeeltä?");
    for (const QString& viesti : esitys.texts())
        EXPECT_FALSE(viesti.contains("' ei löydy")) << viesti.toStdString();
    EXPECT_EQ(QDir(juuri() + "/toinen").entryList(QDir::Files), (QStringList{"KOPIO.dbf", "KOPIO.ndx"}));
    EXPECT_EQ(malli.kartat(), QStringList{"KOPIO"});
    platform::db::Database::closeIdle();
    EXPECT_EQ(testing_support::databaseContent(juuri() + "/toinen/KOPIO.dbf"),
              testing_support::databaseContent(kartta + ".dbf"));
}

// A backup is never saved into a farm's folder, where it would be one of the
// farm's maps: the refusal names the folder and says where backups go, and
// the save dialog opens again. The maps folder itself and its BACKUP are no
// farm's.
TEST_F(UusiKarttaMalliTest, ABackupIsNeverSavedIntoAFarmsFolder)
{
    QDir().mkpath(kansio.path("levy"));
    QDir().mkpath(juuri() + "/makela");
    QDir().mkpath(juuri() + "/backup");
    ASSERT_TRUE(QFile::link(juuri() + "/makela", kansio.path("levy/linkki")));
    const QString kieltoAlku = "Varmuuskopiota ei voi tallentaa tilan kansioon\r";
    const struct {
        QString kohde;
        QString tilanKansio; // empty: saved there
    } tapaukset[] = {
        {juuri() + "/makela/pellot.dbf", juuri() + "/makela"},
        {juuri() + "/maki/KOPIO.dbf", juuri() + "/maki"},
        {juuri() + "/makela/../makela/PELTO.dbf", juuri() + "/makela"},
        {kansio.path("levy/linkki/PELTO.dbf"), juuri() + "/makela"},
        {juuri() + "/backup/PELTO.dbf", {}},
        {juuri() + "/PELTO.dbf", {}},
        {kansio.path("levy/PELTO.dbf"), {}},
    };
    UusiKarttaMalli malli = hallinta();
    malli.valitseTila(int(malli.tilat().indexOf("maki")));
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.kohde.toStdString());
        esitys.messages.clear();
        dialogit.clear();
        valinnat = {t.kohde};
        valinta.clear(); // the dialog asked again is cancelled
        const auto ennen = testing_support::kansionSisalto(juuri());
        malli.cmdKopioi();
        if (t.tilanKansio.isEmpty()) {
            EXPECT_EQ(esitys.texts().value(0).left(25), "Varmuuskopiointi suoritet");
            EXPECT_TRUE(QFile::exists(t.kohde));
            continue;
        }
        ASSERT_EQ(esitys.texts().size(), 1) << esitys.texts().join("|").toStdString();
        EXPECT_EQ(esitys.texts()[0], kieltoAlku + t.tilanKansio +
                                         "\rsillä siinä se olisi tilan kartta. Tallenna varmuuskopio vaihdettavalle "
                                         "levylle tai muuhun kansioon, esimerkiksi karttojen kansion kansioon BACKUP.");
        EXPECT_EQ(dialogit.size(), 2) << "the save dialog opens again";
        EXPECT_EQ(testing_support::kansionSisalto(juuri()), ennen) << "nothing is saved in the maps folder";
    }
    EXPECT_EQ(malli.kartat().size(), 1);
}

// A backup on a write-protected stick has read-only files: the map restored
// from it takes the ordinary modes of a file made in the farm folder, its
// index as its data file, and takes new polygons as any map.
TEST_F(UusiKarttaMalliTest, ARestoredMapTakesTheFarmFoldersOrdinaryModes)
{
    UusiKarttaMalli malli = kopioituLevylle("PELTO.dbf");
    const auto vainLuku = QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup | QFile::ReadOther;
    for (const char* tiedosto : {"levy/PELTO.dbf", "levy/PELTO.ndx"})
        ASSERT_TRUE(QFile::setPermissions(kansio.path(tiedosto), vainLuku));

    // The modes a file made in the farm folder gets.
    QFile tavallinen(juuri() + "/toinen/tavallinen");
    ASSERT_TRUE(tavallinen.open(QIODevice::WriteOnly));
    tavallinen.close();
    const QFile::Permissions tavalliset = tavallinen.permissions();
    ASSERT_TRUE(tavallinen.remove());

    esitys.messages.clear();
    malli.valitseTila(int(malli.tilat().indexOf("toinen")));
    esitys.answer(Answer::No); // "Palautatko varmuuskopion levykkeeltä?"
    malli.cmdPalauta();
    ASSERT_EQ(malli.kartat(), QStringList{"PELTO"}) << esitys.texts().join("|").toStdString();
    const QString palautettu = juuri() + "/toinen/PELTO";
    for (const QString& tiedosto : {palautettu + ".dbf", palautettu + ".ndx"})
        EXPECT_EQ(QFile::permissions(tiedosto), tavalliset) << tiedosto.toStdString();
    platform::db::Database::closeIdle();
    platform::mapcad::MapDatabase k = platform::mapcad::MapDatabase::open(palautettu);
    EXPECT_TRUE(basKartta::UusiKuvioavain(k).has_value());
}

// A backup holds no bitmap, and a background in the map's own folder is stored
// by its name: a map restored into a farm is told which picture it is drawn on
// there (another map's of the same name, say), or that none of the name is there.
TEST_F(UusiKarttaMalliTest, ARestoredMapIsToldWhichBackgroundItTakes)
{
    QDir().mkpath(juuri() + "/toinen");
    QDir().mkpath(juuri() + "/kolmas");
    testing_support::BmpOtsikko toisenKuva;
    toisenKuva.leveys = 2;
    kansio.write("koti/a_kartat/toinen/pelto.bmp", testing_support::bmpTiedosto(toisenKuva));
    UusiKarttaMalli malli = kopioituLevylle("PELTO.dbf");
    const struct {
        const char* tila;
        QString sanottu;
        common::Icon kuvake;
    } tapaukset[] = {
        {"maki", "Palautettu kartta PELTO piirretään taustakartan\r" + juuri() + "/maki/pelto.bmp\rpäälle.",
         common::Icon::Information},
        {"toinen", "Palautettu kartta PELTO piirretään taustakartan\r" + juuri() + "/toinen/pelto.bmp\rpäälle.",
         common::Icon::Information},
        {"kolmas", "Palautetun kartan PELTO taustakarttaa ei löydy:\r" + juuri() + "/kolmas/pelto.bmp\r",
         common::Icon::Warning},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.tila);
        esitys.messages.clear();
        malli.valitseTila(int(malli.tilat().indexOf(t.tila)));
        esitys.answer(Answer::No);  // "Palautatko varmuuskopion levykkeeltä?"
        esitys.answer(Answer::Yes); // over the map of the name
        malli.cmdPalauta();
        ASSERT_FALSE(esitys.messages.isEmpty());
        const common::Message& viimeinen = esitys.messages.last();
        EXPECT_TRUE(viimeinen.text.startsWith(t.sanottu)) << viimeinen.text.toStdString();
        EXPECT_TRUE(viimeinen.text.endsWith("painikkeella \"Hae tausta\".")) << viimeinen.text.toStdString();
        EXPECT_EQ(viimeinen.icon, t.kuvake);
    }
}

// The keys a map has given are remembered before it goes, so that a map made
// again under its name gives none of them; when they cannot be written down,
// the map is not deleted: the disk-error box names the file, and the map and
// the plan's links to it stay.
TEST_F(UusiKarttaMalliTest, AMapWhoseKeysCannotBeRememberedStays)
{
    {
        platform::mapcad::MapDatabase k = platform::mapcad::MapDatabase::open(kartta);
        ASSERT_EQ(basKartta::UusiKuvioavain(k).value_or("ei"), "F0000000");
    }
    // As a map drawn before its name's keys were remembered at every key:
    // only the map itself knows what it has given.
    const QString muisti = juuri() + "/kuvioavaimet.txt";
    ASSERT_TRUE(QFile::remove(muisti));
    UusiKarttaMalli malli = hallinta();
    malli.valitseTila(0);
    esitys.answer(Answer::Yes);
    {
        const platform::files::InjectedFailure ennen =
            platform::files::setInjectedFailure(platform::files::InjectedFailure::DiskFull);
        malli.cmdPoista(false);
        platform::files::setInjectedFailure(ennen);
    }
    ASSERT_EQ(esitys.texts().size(), 2) << esitys.texts().join("|").toStdString();
    EXPECT_TRUE(esitys.texts()[1].startsWith("Levyvirhe.")) << esitys.texts()[1].toStdString();
    EXPECT_TRUE(esitys.texts()[1].contains(muisti)) << esitys.texts()[1].toStdString();
    EXPECT_TRUE(QFile::exists(kartta + ".dbf"));
    EXPECT_FALSE(QFile::exists(muisti));
    EXPECT_EQ(suunnitelma.tallennetut().size(), 1);

    // With the disk whole, the map goes and its name remembers the key.
    esitys.messages.clear();
    esitys.answer(Answer::Yes);
    esitys.answer(Answer::Yes);
    malli.valitseTila(0);
    malli.cmdPoista(false);
    EXPECT_FALSE(QFile::exists(kartta + ".dbf")) << esitys.texts().join("|").toStdString();
    EXPECT_EQ(basKartta::MuistettuKuvionumero(kartta), 0);
    EXPECT_EQ(basKartta::MuistettuKuvionumero(juuri() + "/MAKI/pelto.dbf"), 0) << "one name in any case";
    EXPECT_EQ(basKartta::MuistettuKuvionumero(juuri() + "/muu/PELTO"), std::nullopt);
}

// A map knows which map it is from its making on, and its backups carry that.
// Two farms' maps PELTO get one backup name from "Kopio": a file of the name
// that is another map's backup, and another map's backup restored over a map
// the plan links to, are told naming whose backup it is before anything is
// replaced; a map's own older backup gets the ordinary question.
TEST_F(UusiKarttaMalliTest, AnotherMapsBackupIsToldByNameBeforeItReplacesAnything)
{
    for (const QString tila : {"naapuri", "vanha"})
        ASSERT_TRUE(QDir().mkpath(juuri() + "/" + tila) &&
                    !basKartta::LuoUusiKartta("PELTO", juuri() + "/" + tila).isEmpty());
    const auto tavut = [](const QString& polku) {
        platform::db::Database::closeIdle();
        QFile tiedosto(polku);
        return tiedosto.open(QIODevice::ReadOnly) ? tiedosto.readAll() : QByteArray();
    };
    const auto tunniste = [](const QString& polku) {
        return basKartta::LueKartanTunniste(polku).value_or("ei karttaa");
    };
    // Each farm's backup under the one name the dialog proposes, each on a disk of its own.
    UusiKarttaMalli malli = hallinta();
    for (const QString tila : {"maki", "naapuri", "vanha"}) {
        QDir().mkpath(kansio.path("levy/" + tila));
        malli.valitseTila(int(malli.tilat().indexOf(tila)));
        valinta = kansio.path("levy/" + tila + "/PELTO.dbf");
        malli.cmdKopioi();
        ASSERT_TRUE(esitys.texts().constLast().startsWith("Varmuuskopiointi suoritettu."))
            << esitys.texts().join("|").toStdString();
        EXPECT_EQ(tunniste(valinta), tunniste(juuri() + "/" + tila + "/PELTO")) << "the backup is its map's";
    }
    EXPECT_NE(tunniste(kartta), tunniste(juuri() + "/naapuri/PELTO")) << "two maps of one name are two maps";
    // The farm whose map the third backup is has gone since.
    ASSERT_TRUE(QDir(juuri() + "/vanha").removeRecursively());
    malli.valitseTila(0);

    const QString maki = "tilan MAKI kartan PELTO";
    const QString kysymys = "Levyllä on jo saman niminen tiedosto. Varmuuskopioinnin jatkaminen tuhoaa entisen "
                            "tiedoston. Jatketaanko?";
    const auto toisenKopio = [&](const QString& polku, const QString& kenen) {
        return "Levyllä on jo tiedosto\r" + polku + "\rjoka on " + kenen + " varmuuskopio. Jos jatkat, " + maki +
               " varmuuskopio tuhoaa sen. Jatketaanko?";
    };
    const auto toisenPalautus = [&](const QString& polku, const QString& kenen) {
        return "Varmuuskopio\r" + polku + "\ron " + kenen + " varmuuskopio, ei " + maki +
               ". Palauttaminen korvaa kartan PELTO kuviot toisen kartan kuvioilla, ja suunnitelmien lohkot, jotka on "
               "liitetty sen kuvioihin, osoittavat sen jälkeen vääriin kuvioihin. Palautetaanko varmuuskopio silti?";
    };
    const struct {
        const char* nimi;
        bool palautus;     // "Palauta" of the backup into maki; else "Kopio" of maki's map over it
        QString kopio;     // the backup met
        Answer vastaus;    // to the question about it
        bool toisenKartan; // the question names another map's backup
        QString kenen;     // whose it is said to be
    } tapaukset[] = {
        {"backup over another farm's backup", false, "naapuri", Answer::No, true, "tilan NAAPURI kartan PELTO"},
        {"backup over a gone map's backup", false, "vanha", Answer::No, true, "toisen kartan"},
        {"backup over its own older backup", false, "maki", Answer::No, false, {}},
        {"backup over another's, confirmed", false, "naapuri", Answer::Yes, true, "tilan NAAPURI kartan PELTO"},
        {"another farm's backup restored", true, "naapuri", Answer::No, true, "tilan NAAPURI kartan PELTO"},
        {"a gone map's backup restored", true, "vanha", Answer::No, true, "toisen kartan"},
        {"its own backup restored", true, "maki", Answer::No, false, {}},
        {"another farm's backup restored, confirmed", true, "naapuri", Answer::Yes, true, "tilan NAAPURI kartan PELTO"},
    };
    int levy = 0;
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        // A disk of the row's own holding a copy of the backup met.
        const QString kopio = kansio.path(QString("levy/%1/PELTO").arg(++levy));
        QDir().mkpath(QFileInfo(kopio).path());
        for (const char* paate : {".dbf", ".ndx"})
            ASSERT_TRUE(QFile::copy(kansio.path("levy/" + t.kopio + "/PELTO") + paate, kopio + paate));
        const QString kohde = t.palautus ? kartta + ".dbf" : kopio + ".dbf";
        const QString kenenTunniste = tunniste(kopio);
        const QByteArray ennen = tavut(kohde);
        const QByteArray muisti = tavut(juuri() + "/kuvioavaimet.txt");
        esitys.messages.clear();
        esitys.clearAnswers();
        valinta = kopio + ".dbf";
        if (t.palautus) {
            esitys.answer(Answer::No); // "Palautatko varmuuskopion levykkeeltä?"
            esitys.answer(t.vastaus);
            malli.cmdPalauta();
        } else {
            esitys.answer(t.vastaus);
            malli.cmdKopioi();
        }
        const QString kysytty = esitys.texts().value(t.palautus ? 1 : 0);
        const QString odotettu = !t.toisenKartan ? (t.palautus ? "Kiintolevyllä on jo samanniminen tiedosto. "
                                                                 "Kopioidaanko entisen tiedoston päälle (kopioiminen "
                                                                 "tuhoaa entisen tiedoston)."
                                                               : kysymys)
                                 : t.palautus    ? toisenPalautus(kopio + ".dbf", t.kenen)
                                                 : toisenKopio(kopio + ".dbf", t.kenen);
        EXPECT_EQ(kysytty, odotettu);
        if (t.toisenKartan) {
            EXPECT_EQ(esitys.messages.value(t.palautus ? 1 : 0).icon, common::Icon::Warning);
            EXPECT_EQ(esitys.messages.value(t.palautus ? 1 : 0).buttons, common::Buttons::YesNoDefaultNo);
        }
        if (t.vastaus == Answer::No) {
            EXPECT_EQ(esitys.texts().size(), t.palautus ? 2 : 1) << esitys.texts().join("|").toStdString();
            EXPECT_EQ(tavut(kohde), ennen) << "nothing is replaced";
            EXPECT_EQ(tavut(juuri() + "/kuvioavaimet.txt"), muisti);
            continue;
        }
        // Confirmed, one question was enough.
        EXPECT_EQ(esitys.texts().filter("Jatketaanko?").size() + esitys.texts().filter("silti?").size(), 1)
            << esitys.texts().join("|").toStdString();
        EXPECT_EQ(tunniste(kohde), t.palautus ? kenenTunniste : tunniste(kartta));
    }
    EXPECT_EQ(suunnitelma.tallennetut().size(), 1) << "the plan's link stays as the farmer let it";
}

TEST_F(UusiKarttaMalliTest, ChoosingAsksForAFarmAndAMapAndNeedsOne)
{
    QDir().mkpath(juuri() + "/toinen");
    UusiKarttaMalli valinta(UusiKarttaMalli::Tila::Valinta, kartta, nullptr, ikkuna);
    ASSERT_TRUE(valinta.alusta());
    EXPECT_EQ(valinta.nykyinenTila(), "Nykyinen: MAKI");
    EXPECT_EQ(valinta.nykyinenKartta(), "Nykyinen: PELTO");
    EXPECT_FALSE(valinta.cmdAvaa());
    valinta.valitseTila(1);
    EXPECT_FALSE(valinta.cmdAvaa());
    EXPECT_EQ(esitys.texts(), (QStringList{"Käytettävää tilaa ei ole valittu listasta.",
                                           "Käytettävää karttaa ei ole valittu listasta."}));

    QDir(juuri()).removeRecursively();
    QDir().mkpath(juuri());
    esitys.messages.clear();
    UusiKarttaMalli tyhja(UusiKarttaMalli::Tila::Valinta, {}, nullptr, ikkuna);
    EXPECT_FALSE(tyhja.alusta());
    EXPECT_EQ(esitys.texts(), QStringList{"Ohjelmalla ei ole käytössään yhtään karttaa. Luo uusi kartta painikkeella "
                                          "\"Käsittele kaikkia karttoja\"."});
}

} // namespace
