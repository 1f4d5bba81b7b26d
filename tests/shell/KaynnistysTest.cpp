/*
 * Runs start-up in a temporary program folder and checks its result code, its messages, the window
 * steps and the global state it fills. Each test first calls prepare to lay out the settings file
 * and the reference databases, damages one of them if its case needs that, and only then starts.
 * RecordedWindows takes the place of the real windows and logs each call as a word, so comparing
 * one list shows both which steps ran and in what order.
 */
#include "shell/Kaynnistys.h"
#include "support/GlobalStateFixture.h"
#include "support/TestFolder.h"

#include "platform/db/Database.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

using shell::Kaynnistyminen;

// Records what start-up asks of the windows, in order.
class RecordedWindows : public shell::KaynnistyksenIkkunat {
public:
    void laatoitaTausta() override { steps << "tausta"; }
    // In twips, 1/1440 inch: at 96 dots per inch a pixel is 15 twips, which makes this screen 1280
    // by 960 pixels.
    QSize naytonKokoTwipseina() const override { return {19200, 14400}; }
    void sijoitaPaaikkuna(const IkkunanPaikka& p) override
    {
        steps << "sijoita";
        place = p;
    }
    void naytaOdotusosoitin(bool odota) override { steps << (odota ? "odota" : "nuoli"); }
    void naytaAvausikkuna() override { steps << "avausikkuna"; }
    // The full cereal list has 17 entries, "-" included, so forms loaded before the name lists are
    // filled leave a different word in the log.
    void lataaViljelylomakkeet() override
    {
        // The crop forms fill their lists from the name lists while they load.
        steps << (GLOBAL::state().Viljakasvit.size() == 17 ? "lomakkeet" : "lomakkeet ilman luetteloita");
    }
    void suljeAvausikkuna() override { steps << "sulje avausikkuna"; }

    QStringList steps;
    IkkunanPaikka place;
};

class KaynnistysTest : public testing_support::GlobalStateFixture {
protected:
    // A program folder with a settings file and, unless told otherwise, the template.
    void prepare(const QByteArray& ini, bool withTemplate = true)
    {
        folder.write("ARAVO2.INI", ini);
        // The copying brings the template along, so a test without it has to delete it afterwards,
        // not before.
        folder.copyReferenceDatabases();
        if (!withTemplate)
            QFile::remove(folder.path("suunA100.mdb"));
    }

    shell::KaynnistyksenTulos start() { return shell::Kaynnista(folder.runFolders(), windows, state()); }
    QString userData(const QString& name) const { return folder.runFolders().tietokansio + name; }

    testing_support::TestFolder folder;
    RecordedWindows windows;
};

TEST_F(KaynnistysTest, StepsRunInTheirOrder)
{
    // Two of the four numbers are not taken as they stand: the first, -40, comes out as 12 in Yla
    // and the fourth, 6999, as 9600 in Leveys, while 300 and 5000 pass unchanged.
    prepare("-40\n300\n5000\n6999\ntiedosto=/tilat/a.s10\n");
    const auto result = start();

    EXPECT_EQ(result.tulos, Kaynnistyminen::Valmis);
    EXPECT_TRUE(result.pubAvaaLista);
    EXPECT_EQ(result.msAravonHelp, "aravo10.chm");
    EXPECT_EQ(result.msKartanHelp, "kartta.chm");
    EXPECT_EQ(windows.steps,
              QStringList({"tausta", "sijoita", "odota", "avausikkuna", "lomakkeet", "sulje avausikkuna", "nuoli"}));
    EXPECT_EQ(windows.place, (IkkunanPaikka{12, 300, 5000, 9600}));
    EXPECT_EQ(state().Asetukset.Yla, 12);
    EXPECT_EQ(state().Asetukset.Leveys, 9600);
    // The four databases are used from the user's data folder, whereas the help file checked below
    // stays in the program folder.
    EXPECT_EQ(state().Asetukset.PohjaTietokanta, userData("suunA100.mdb"));
    EXPECT_EQ(state().Asetukset.YhteinenTietokanta, userData("yhta10.db"));
    EXPECT_EQ(state().Asetukset.LajikeTietokanta, userData("lajike.mdb"));
    EXPECT_EQ(state().Asetukset.TaseTietokanta, userData("tase_win.mdb"));
    EXPECT_EQ(state().Asetukset.Asetustiedosto, folder.runFolders().asetuskansio + "ARAVO2.INI");
    EXPECT_EQ(state().Asetukset.OhjeTiedosto, folder.path() + "aravo10.chm");
    EXPECT_FALSE(state().Asetukset.Versioteksti.isEmpty());
    EXPECT_EQ(state().ViimeisetTiedostot.polut(), QStringList{"/tilat/a.s10"});
    EXPECT_EQ(state().LannoiteTaulukko.size(), 28);
    EXPECT_EQ(state().EsikasvinNVaikutus.size(), 9);
    ASSERT_EQ(state().LajikeTaulukko.size(), 1);
    EXPECT_EQ(state().LajikeTaulukko[0].fdtxtLajike.trimmed(), "-");
    EXPECT_EQ(state().SuunnitelmaHakemisto.size(), 1);
    EXPECT_TRUE(boxes.messages.isEmpty());
}

// The program opens the files ahead before the toolkit starts: on the first start
// before the user's copies are made, on later ones the copies themselves.
TEST_F(KaynnistysTest, FilesOpenedAheadAreReadAsOpenedHere)
{
    prepare("100\n100\n5000\n8000\n");
    for (const bool copiesMadeBefore : {false, true}) {
        SCOPED_TRACE(copiesMadeBefore ? "later start" : "first start");
        // Each round begins with no user copies; the second would otherwise inherit those of the
        // first.
        QFile::remove(userData("suunA100.mdb"));
        QFile::remove(userData("yhta10.db"));
        QFile::remove(userData("lajike.mdb"));
        if (copiesMadeBefore) {
            ASSERT_EQ(shell::Kaynnista(folder.runFolders(), windows, state()).tulos, Kaynnistyminen::Valmis);
        }
        // Emptied so that the 28 rows expected below must come from the start under test, not from
        // an earlier one.
        state().LannoiteTaulukko.clear();

        // The files are opened while the arguments are evaluated, thus before Kaynnista itself
        // runs: in the first round no user copy exists at that moment, in the second the plain
        // start above has made them.
        const auto result =
            shell::Kaynnista(folder.runFolders(), windows, state(), shell::AvaaLuettavatEtukateen(folder.runFolders()));
        EXPECT_EQ(result.tulos, Kaynnistyminen::Valmis);
        EXPECT_TRUE(result.pubAvaaLista);
        EXPECT_EQ(state().LannoiteTaulukko.size(), 28);
        EXPECT_TRUE(QFile::exists(userData("suunA100.mdb")));
        EXPECT_TRUE(boxes.messages.isEmpty());
    }
}

TEST_F(KaynnistysTest, AMissingVarietyListIsToldAndStartUpGoesOn)
{
    prepare("100\n100\n5000\n8000\n");
    // Taken from the program folder before the first start, so there is no user copy to fall back
    // on.
    QFile::remove(folder.path("lajike.mdb"));
    const auto result = start();
    EXPECT_EQ(result.tulos, Kaynnistyminen::Valmis);
    EXPECT_EQ(boxes.texts(), QStringList{"Lajiketietokantaa LAJIKE.MDB ei löydy ohjelmakansiosta."});
    ASSERT_EQ(state().LajikeTaulukko.size(), 1);
    EXPECT_EQ(windows.steps.last(), "nuoli");
}

TEST_F(KaynnistysTest, UnreadableSettingsEndTheProgramBeforeAnyWindowIsPlaced)
{
    // Two numbers, where the settings that can be read have four.
    prepare("12\n12\n");
    const auto result = start();

    EXPECT_EQ(result.tulos, Kaynnistyminen::Lopetettava);
    EXPECT_EQ(windows.steps, QStringList{"tausta"});
    ASSERT_EQ(boxes.messages.size(), 2);
    EXPECT_TRUE(boxes.messages[0].text.startsWith("Ohjelman alustustiedoston \"ARAVO2.INI\""));
    EXPECT_EQ(boxes.messages[1].text, "Ohjelman suoritus loppuu virheeseen.");
    EXPECT_EQ(boxes.messages[1].icon, common::Icon::Stop);
    EXPECT_EQ(folder.read("ARAVO2.INI"), "12\n12\n");
}

TEST_F(KaynnistysTest, MissingMasterFertiliserListEndsTheProgram)
{
    prepare("100\n100\n5000\n8000\n", false);
    const auto result = start();

    // The delivered template is named, not the user's copy that could not be made of it.
    EXPECT_EQ(result.tulos, Kaynnistyminen::Lopetettava);
    EXPECT_EQ(windows.steps, QStringList{"tausta"});
    EXPECT_EQ(boxes.texts(), QStringList({"Ohjelman mukana toimitettu tiedosto puuttuu: " +
                                              folder.path("suunA100.mdb") + ". Asenna ohjelma uudelleen.",
                                          "Ohjelman suoritus loppuu virheeseen."}));
    EXPECT_EQ(boxes.messages[0].icon, common::Icon::Stop);
    // A failed copy must not leave a file behind that a later start could take for the user's
    // list.
    EXPECT_FALSE(QFileInfo::exists(userData("suunA100.mdb")));
    EXPECT_EQ(folder.read("ARAVO2.INI"), "100\n100\n5000\n8000\n");
}

TEST_F(KaynnistysTest, EmptyMasterFertiliserListEndsTheProgram)
{
    prepare("100\n100\n5000\n8000\n");
    // Emptied in the program folder before any start, so the copy made from it is empty too; the
    // message therefore names the copy, not the template.
    platform::db::Database::open(folder.path("suunA100.mdb")).execute("DELETE FROM LANNOITTEET");
    EXPECT_EQ(start().tulos, Kaynnistyminen::Lopetettava);
    ASSERT_EQ(boxes.messages.size(), 2);
    EXPECT_EQ(boxes.messages[0].text,
              "Levyvirhe. Tiedostoa ei pystytä lukemaan tai tallentamaan.\rTiedosto: " + userData("suunA100.mdb") +
                  "\rVirhe nro.  3021. \"Taulussa LANNOITTEET ei ole yhtään riviä.\" ");
}

// A template whose catalogue the reading would change is no master list: the
// row is named, and the program ends as for any unreadable list.
TEST_F(KaynnistysTest, AMasterListWithARepeatedKeyEndsTheProgramNamingTheRow)
{
    prepare("100\n100\n5000\n8000\n");
    // Position of the row with key 2, counted from 1 in rowid order: if that row is the second,
    // two rowids are not greater than its own and rivi is 2. It has to be read before the update,
    // after which no row has key 2.
    qint64 rivi = 0;
    {
        const auto pohja = platform::db::Database::open(folder.path("suunA100.mdb"));
        auto paikka = pohja.prepare("SELECT count(*) AS n FROM LANNOITTEET WHERE rowid <= "
                                    "(SELECT rowid FROM LANNOITTEET WHERE keyLannoitteet = 2)");
        paikka.next();
        rivi = paikka.integer("n");
        pohja.execute("UPDATE LANNOITTEET SET keyLannoitteet = 1 WHERE keyLannoitteet = 2");
    }
    platform::db::Database::closeIdle();

    EXPECT_EQ(start().tulos, Kaynnistyminen::Lopetettava);
    // The first message names the changed row and the one that already has number 1. Using rivi -
    // 1 for the latter relies on key 1 standing directly before key 2 in the template.
    EXPECT_EQ(boxes.texts(), QStringList({QString("Tiedoston %1 lannoiteluettelon rivi %2 on virheellinen: lannoitteen "
                                                  "numero 1 on jo rivillä %3. Lannoiteluetteloa ei voida käyttää.")
                                              .arg(userData("suunA100.mdb"))
                                              .arg(rivi)
                                              .arg(rivi - 1),
                                          "Lannoitetiedostoa ei pystytä lukemaan (" + userData("suunA100.mdb") +
                                              "). Ota yhteys ohjelman toimittajaan. "}));
}

} // namespace
