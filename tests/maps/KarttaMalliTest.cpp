#include "maps/KarttaMalli.h"
#include "maps/KartanPolut.h"
#include "maps/Kartansuoja.h"
#include "maps/Kartantiedostot.h"
#include "maps/Karttatasot.h"
#include "maps/Karttatietokanta.h"
#include "maps/Kuviokomento.h"
#include "maps/Otsikkotietueet.h"
#include "support/Bitmaps.h"
#include "support/Puuttuva.h"
#include "support/RecordingMapControl.h"
#include "support/RecordingPresenter.h"
#include "support/TestFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>

namespace {

using common::Answer;
using common::Icon;
using maps::KarttaMalli;
using maps::Vaatimus;
using testing_support::RecordingMapControl;
using testing_support::RecordingPresenter;
using testing_support::TestFolder;

// These three are compared letter for letter with what the model says, so a change of wording
// there has to be made here too.
const QString EiKarttaa = "Ohjelmalla ei ole käsiteltävää karttaa. Hae kartta välilehdeltä \"Kartta\"";
const QString EiTaustaa = "Taustakarttaa ei ole. Hae kartalle tausta välilehdeltä \"Kartta\"";
const QString EiMittakaavaa = "Kartan mittakaavaa ei ole annettu. Anna mittakaava välilehdeltä \"Kartta\"";

// The layers the canvas shows: the window's nine less those hidden.
QStringList naytetyt(const RecordingMapControl& kartta)
{
    // The result follows the order of KartanKerrokset, not the order in which layers were shown,
    // and the tests compare it as an ordered list.
    QStringList nimet;
    for (const QString& kerros : maps::KartanKerrokset()) {
        if (!kartta.mapSlots.hiddenLayers().contains(kerros))
            nimet << kerros;
    }
    return nimet;
}

// A farm folder with three maps: without a background, with one but no scale,
// and with both.
class KarttaMalliTest : public ::testing::Test {
protected:
    // The callbacks capture this and reach the model through malli when they run, so they can be
    // set before it exists and still find the right one after a test replaces it.
    KarttaMalliTest()
    {
        ikkuna.LukitseOhjaimet = [this](const QStringList& pidettavat) { loki << "lukitse " + pidettavat.join(','); };
        ikkuna.VapautaOhjaimet = [this](const QStringList& lukitut) { loki << "vapauta " + lukitut.join(','); };
        ikkuna.VaihdaPysaytysnappi = [this] { loki << "seis"; };
        ikkuna.valitseValilehti = [this](const QString& otsikko) {
            loki << "valilehti " + otsikko;
            // The tab control forwards the re-selection to the click again.
            malli->tabToiminnot_Click(otsikko, "Kartta");
        };
        ikkuna.naytaValinnat = [this] { loki << "valinnat"; };
        malli = std::make_unique<KarttaMalli>(kartta, ikkuna);
        // The path comes from TyokarttojenKansio and not from this test's folder, so a file left
        // there by an earlier run could otherwise disturb a test that looks for it.
        QFile::remove(QDir(basKartta::TyokarttojenKansio()).filePath("temp1.dbf"));
    }

    // Returns the map's path without an extension; callers add ".dbf" or ".ndx" themselves. The
    // bitmap takes the map's name in lower case, so PELTO gets pelto.bmp, which later tests rely
    // on. The checks are EXPECT because ASSERT cannot be used in a function that returns a value.
    QString kartta_(const QString& nimi, bool tausta, bool mittakaava)
    {
        const QString polku = basKartta::LuoUusiKartta(nimi, kansio.path());
        if (tausta) {
            const QString kuva = kansio.write(nimi.toLower() + ".bmp", testing_support::bmpTiedosto());
            EXPECT_TRUE(basKartta::TallennaTaustakartanNimi(polku, kuva));
        }
        if (mittakaava) {
            // The database object lives for this block alone, so it is gone before the caller gets
            // the path.
            platform::mapcad::MapDatabase avattu = platform::mapcad::MapDatabase::open(polku);
            // The first value is the width and the second the height: read back by LueKartanMitat,
            // this map is 500 wide and 250 high.
            EXPECT_TRUE(basKartta::TallennaOtsikkotietue(avattu, "1", {"500", "250", {}, {}, {}, {}}));
        }
        return polku;
    }

    // Opens the map, forgetting what loading it said.
    void avaa(const QString& polku)
    {
        // A test that checks what opening itself says or logs must call AvaaMaarattyKartta
        // directly, since the lines below empty all three records.
        malli->AvaaMaarattyKartta(polku);
        esitys.messages.clear();
        kartta.calls.clear();
        loki.clear();
    }

    // The folder has to stay the first member: the maps further down are written into it by their
    // initialisers, and members are initialised in the order they are declared.
    TestFolder kansio;
    RecordingPresenter esitys;
    RecordingMapControl kartta;
    KarttaMalli::Ikkuna ikkuna;
    // Declared after the canvas and the window struct it was built with, so it is destroyed before
    // them.
    std::unique_ptr<KarttaMalli> malli;
    // What the model asked of the window, in the order asked. The tests compare whole lists, so an
    // extra or repeated call fails them.
    QStringList loki;
    // These initialisers run before the constructor's body, so all three maps are on disk by the
    // time the model is built. Calling a member function here works because kartta_ touches
    // nothing but kansio, which is already constructed.
    QString ilmanTaustaa = kartta_("ILMAN", false, false);
    QString ilmanMittakaavaa = kartta_("KUVA", true, false);
    QString valmis = kartta_("PELTO", true, true);
};

TEST_F(KarttaMalliTest, TheCheckTellsTheFirstThingMissingOnlyWhenAsked)
{
    struct Case {
        const char* nimi;
        QString kartta;
        Vaatimus vaatimus;
        QString viesti;
    };
    // An empty viesti means the check passes in silence. ILMAN lacks both background and scale, so
    // with Kaikki it shows the order: the background is told and the scale is not mentioned. KUVA
    // passes KarttaJaTausta because that requirement does not ask for the scale.
    const QList<Case> tapaukset{
        {"no map, map needed", {}, Vaatimus::Kartta, EiKarttaa},
        {"no map comes before the rest", {}, Vaatimus::Kaikki, EiKarttaa},
        {"map without background, map needed", ilmanTaustaa, Vaatimus::Kartta, {}},
        {"the background before the scale", ilmanTaustaa, Vaatimus::Kaikki, EiTaustaa},
        {"background without scale, both needed", ilmanMittakaavaa, Vaatimus::KarttaJaTausta, {}},
        {"background without scale, all needed", ilmanMittakaavaa, Vaatimus::Kaikki, EiMittakaavaa},
        {"ready", valmis, Vaatimus::Kaikki, {}},
    };
    for (const Case& c : tapaukset) {
        SCOPED_TRACE(c.nimi);
        // Closes the map of the previous case, so that a case with an empty path really starts
        // without one.
        malli->Sulje();
        avaa(c.kartta);
        EXPECT_EQ(malli->TarkastaKartasta(c.vaatimus), c.viesti.isEmpty());
        EXPECT_EQ(esitys.texts(), c.viesti.isEmpty() ? QStringList{} : QStringList{c.viesti});
        if (!c.viesti.isEmpty()) {
            EXPECT_EQ(esitys.messages.at(0).icon, Icon::Information);
            esitys.messages.clear();
            // The same missing thing asked with five flags, the last of them false: the answer is
            // still no, but nothing is said.
            EXPECT_FALSE(malli->TarkastaKartasta(true, true, true, true, false));
            EXPECT_TRUE(esitys.messages.isEmpty());
        }
    }
}

TEST_F(KarttaMalliTest, AToolLocksTheWindowRepeatsUntilCancelledAndFreesIt)
{
    avaa(valmis);
    // The canvas hands out these inputs one per getPoint call: two points, then a cancel.
    kartta.point(1, 1);
    kartta.point(2, 2);
    kartta.cancel();
    int kierroksia = 0;
    KarttaMalli::Tyokalu tyokalu;
    tyokalu.pidettavat = {"cmdOhje", "tabToiminnot"};
    tyokalu.kierros = [&] {
        ++kierroksia;
        EXPECT_TRUE(malli->mbToimintoKesken());
        EXPECT_EQ(kartta.cursor, 0);
        // A pass returns whether to go on. The two points give true; the cancel comes back with
        // key code 13 and gives false, which ends the tool although toista still says to repeat.
        // That makes three passes.
        return kartta.getPoint("Osoita")->keyCode != 13;
    };
    tyokalu.toista = [] { return true; };
    // True means that the tool was run, not that it finished with a point: the last pass here was
    // the cancelled one.
    ASSERT_TRUE(malli->AjaTyokalu(tyokalu));
    EXPECT_EQ(kierroksia, 3);
    // The stop button is switched twice, once after locking and once after freeing, so the two
    // calls must stay paired. Nothing follows "vapauta " because the list given to it is empty
    // here.
    EXPECT_EQ(loki, (QStringList{"lukitse cmdOhje,tabToiminnot", "seis", "vapauta ", "seis"}));
    EXPECT_FALSE(malli->mbToimintoKesken());
    // The cursor was 0 during each pass and has to be back at 1 once the tool is over.
    EXPECT_EQ(kartta.cursor, 1);

    // Without the repeat box one pass is all.
    kierroksia = 0;
    // One point and no cancel are queued, so it is toista, not the input, that ends the tool.
    kartta.point(1, 1);
    tyokalu.toista = [] { return false; };
    ASSERT_TRUE(malli->AjaTyokalu(tyokalu));
    EXPECT_EQ(kierroksia, 1);
}

TEST_F(KarttaMalliTest, WhileAToolRunsTheWindowRefusesTabsMenusClosingAndOtherTools)
{
    avaa(valmis);
    // The arguments are the tab chosen and the tab left. The tab has to be Tekstit before the tool
    // starts, for the refusal below to have something to return to.
    malli->tabToiminnot_Click("Tekstit", "Kartta");
    ASSERT_EQ(malli->MouseButton(2), QString("Tekstit"));
    EXPECT_EQ(malli->MouseButton(1), std::nullopt);
    loki.clear();

    // With toista left unset the tool still ends after one pass, though the pass returns true. A
    // second pass would show as a second closing message below.
    KarttaMalli::Tyokalu tyokalu;
    tyokalu.kierros = [&] {
        // Refused by selecting Tekstit again through valitseValilehti. The fixture passes that
        // selection back to this same handler, as a tab control does, so without a guard the two
        // would keep calling each other.
        malli->tabToiminnot_Click("Kartta", "Tekstit");
        EXPECT_EQ(malli->MouseButton(2), std::nullopt);
        EXPECT_FALSE(malli->SaakoSulkea());
        // A tool without a pass is enough here: it has to be refused before its kierros would be
        // called.
        EXPECT_FALSE(malli->AjaTyokalu(KarttaMalli::Tyokalu{}));
        malli->cmdPiirrosSeis_Click();
        return true;
    };
    ASSERT_TRUE(malli->AjaTyokalu(tyokalu));
    // The tab went back once; the re-selection did not enter the click again.
    EXPECT_EQ(loki.filter("valilehti"), QStringList{"valilehti Tekstit"});
    EXPECT_EQ(malli->msValittuValilehti(), "Tekstit");
    EXPECT_EQ(malli->ohjeaihe(), 890);
    // Of the refusals only closing is explained to the user; the tab, the menu and the second tool
    // are turned down without a message.
    EXPECT_EQ(esitys.texts(), QStringList{"Karttaikkunaa ei voida sulkea. Kartan toiminto on kesken."});
    // The stop button does its work by sending key 27 to the canvas, where the tool is waiting for
    // input.
    EXPECT_TRUE(kartta.calls.contains("sendKey 27"));
    EXPECT_TRUE(malli->SaakoSulkea());
}

TEST_F(KarttaMalliTest, AToolOnAMapThatIsNotReadyDoesNotStart)
{
    avaa(ilmanTaustaa);
    bool ajettu = false;
    KarttaMalli::Tyokalu tyokalu;
    tyokalu.kierros = [&] { return ajettu = true; };
    // The tool sets no requirement of its own, and the default already asks for more than a map.
    // The refusal comes before the window is locked, so there is nothing to free and the log stays
    // empty.
    EXPECT_FALSE(malli->AjaTyokalu(tyokalu));
    EXPECT_FALSE(ajettu);
    EXPECT_TRUE(loki.isEmpty());
    EXPECT_EQ(esitys.texts(), QStringList{EiTaustaa});
}

TEST_F(KarttaMalliTest, TabsTakeTheirHelpContexts)
{
    // "Muu" is no tab the model knows, and it gets the same context as Kartta, 820.
    for (const auto& [otsikko, aihe] : QList<std::pair<QString, qint32>>{
             {"Lohkot", 910}, {"Tekstit", 890}, {"Mittaus", 930}, {"Kartta", 820}, {"Muu", 820}}) {
        malli->tabToiminnot_Click(otsikko, "Kartta");
        EXPECT_EQ(malli->ohjeaihe(), aihe) << otsikko.toStdString();
    }
}

TEST_F(KarttaMalliTest, RecentMapsPutTheLatestFirstOnceAndShowFive)
{
    // The list is given oldest first and kept newest first, so it comes out reversed. The
    // extension is dropped in either case of letters, while the dot in the folder name a.b is left
    // alone.
    malli->MuodostaTiedostovalikko({"/k/a/YKSI.DBF", "/k/a/kaksi.dbf", "/k/a.b/kolme"});
    EXPECT_EQ(malli->mcolKarttalista(), (QStringList{"/k/a.b/kolme", "/k/a/kaksi", "/k/a/YKSI"}));
    // A path already in the list moves to the front and is not added again, so the size stays
    // three.
    malli->LisaaTiedostovalikkoon("/k/a/kaksi");
    EXPECT_EQ(malli->mcolKarttalista(), (QStringList{"/k/a/kaksi", "/k/a.b/kolme", "/k/a/YKSI"}));
    // Paths that differ in case name two files.
    malli->LisaaTiedostovalikkoon("/k/a/KAKSI");
    for (const char* polku : {"/k/a/4", "/k/a/5", "/k/a/6"})
        malli->LisaaTiedostovalikkoon(polku);
    // Three from the start, then KAKSI, 4, 5 and 6 make seven: the stored list is not cut to what
    // the menu shows.
    EXPECT_EQ(malli->mcolKarttalista().size(), 7);
    // The menu shows the first five of the seven as file names in capitals. The stored order is 6,
    // 5, 4, KAKSI, kaksi, kolme, YKSI, so the two files that differ in case alone look alike here.
    EXPECT_EQ(malli->tiedostovalikonNimet(), (QStringList{"6", "5", "4", "KAKSI", "KAKSI"}));
}

TEST_F(KarttaMalliTest, OpeningAMapGivesItsPathWithoutExtension)
{
    // A dot in the folder name shows that just the file's own extension is removed; cutting at the
    // first dot would give a path ending in "/a".
    QDir(kansio.path()).mkdir("a.b");
    const QString pisteellinen = basKartta::LuoUusiKartta("PELTO", kansio.path("a.b"));
    malli->AvaaMaarattyKartta(pisteellinen + ".dbf");
    EXPECT_EQ(malli->msDBFTiedosto(), pisteellinen);
    // The same form results when the path comes without an extension, so other code can append
    // ".dbf" to msDBFTiedosto in both cases.
    malli->AvaaMaarattyKartta(valmis);
    EXPECT_EQ(malli->msDBFTiedosto(), valmis);
}

TEST_F(KarttaMalliTest, AMapOpensOnlyWithBothOfItsFiles)
{
    const QString puuttuva = kansio.path("Pois.dbf");
    // The .dbf stays, so this map is refused for its index alone. The first message names the map
    // file and the second the index file, which lets the user see which of the two is gone.
    QFile::remove(ilmanMittakaavaa + ".ndx");
    malli->AvaaMaarattyKartta(puuttuva);
    malli->AvaaMaarattyKartta(ilmanMittakaavaa);
    EXPECT_EQ(esitys.texts(), (QStringList{basKartta::KartanTiedostoPuuttuu(puuttuva),
                                           basKartta::KartanTiedostoPuuttuu(ilmanMittakaavaa)}));
    EXPECT_TRUE(esitys.texts().value(0).startsWith("Karttatiedostoa ei löydy:\r" + puuttuva + "\r"));
    EXPECT_TRUE(
        esitys.texts().value(1).startsWith("Kartan indeksitiedostoa ei löydy:\r" + ilmanMittakaavaa + ".ndx\r"));
    EXPECT_TRUE(malli->msDBFTiedosto().isEmpty());
}

TEST_F(KarttaMalliTest, AMapWithoutBackgroundOpensWithNoBitmapAndNoLayers)
{
    malli->AvaaMaarattyKartta(ilmanTaustaa);
    EXPECT_EQ(malli->msDBFTiedosto(), ilmanTaustaa);
    EXPECT_TRUE(malli->msTaustakartta().isEmpty());
    EXPECT_EQ(esitys.texts(),
              QStringList{"Taustakarttaa ei ole asennettu.\nHae kartalle uusi tausta karttaikkunan välilehden "
                          "\"Kartta\" painikkeella \"Hae tausta\". Ohje kertoo, miten."});
    // The canvas is told once, with an empty path, which takes away a picture left from an earlier
    // map. The recorded call therefore ends in a space.
    EXPECT_EQ(kartta.calls.filter("setBackground"), QStringList{"setBackground "});
    EXPECT_FALSE(kartta.calls.contains("regenerate 1"));
    EXPECT_EQ(malli->nakyvyys().kerrokset, (std::array<bool, 3>{}));
}

TEST_F(KarttaMalliTest, ALoadedMapShowsParcelsAndNamesUnlessABoxIsTicked)
{
    malli->AvaaMaarattyKartta(valmis);
    EXPECT_TRUE(malli->mbOnkoMittakaavaAnnettu());
    // With no box ticked, loading ticks the first layer box and the first text box itself, which
    // show LOHKOT and LOHKOT_TXT.
    EXPECT_EQ(naytetyt(kartta), (QStringList{"LOHKOT", "LOHKOT_TXT"}));
    EXPECT_TRUE(kartta.calls.contains("regenerate 1"));

    // A box the user ticked is kept, even one that was refused without a map.
    malli->Sulje();
    malli->AvaaMaarattyKartta(ilmanTaustaa);
    // Clears the two boxes ticked by the first load, so that box 2 is the sole one ticked when the
    // next map opens. The map open now has no background, so nothing is drawn for these clicks.
    malli->chkNaytaKerrokset_Click(0, false);
    malli->chkNaytaTeksti_Click(0, false);
    malli->chkNaytaKerrokset_Click(2, true);
    malli->AvaaMaarattyKartta(valmis);
    // One ticked box is enough to keep the defaults away: neither LOHKOT nor LOHKOT_TXT comes
    // back.
    EXPECT_EQ(naytetyt(kartta), QStringList{"VIIVAT"});
}

TEST_F(KarttaMalliTest, ARefusedBoxStaysAsSetWithoutDrawing)
{
    avaa(ilmanMittakaavaa);
    malli->chkNaytaKerrokset_Click(1, true);
    EXPECT_TRUE(malli->nakyvyys().kerrokset[1]);
    EXPECT_EQ(esitys.texts(), QStringList{EiMittakaavaa});
    // Opening the map emptied the recorded calls, so a redraw found here could come from the click
    // alone.
    EXPECT_FALSE(kartta.calls.contains("redraw"));
}

TEST_F(KarttaMalliTest, TopicsOneAtATimeAndAllAtOnce)
{
    avaa(valmis);
    // Loading has already ticked text box 0. One topic is within the limit, so turning the option
    // on leaves it as it is.
    malli->chkVainYksiAihe_Click(true);
    EXPECT_TRUE(malli->nakyvyys().tekstit[0]);
    malli->chkNaytaTeksti_Click(3, true);
    // Ticking box 3 unticks box 0, as the option allows one topic. The parcel layer is not a topic
    // and stays visible.
    EXPECT_EQ(malli->nakyvyys().tekstit, (std::array<bool, 6>{false, false, false, true, false, false}));
    EXPECT_EQ(naytetyt(kartta), (QStringList{"LOHKOT", "HOITO_TXT"}));
    // The window is asked to refresh its boxes once over both clicks.
    EXPECT_EQ(loki, QStringList{"valinnat"});

    // The button works both ways: with a topic shown it hides them all, and with none shown, as on
    // the second press, it shows all six.
    malli->cmdPiilotaTekstit_Click();
    EXPECT_EQ(malli->nakyvyys().tekstit, (std::array<bool, 6>{}));
    malli->cmdPiilotaTekstit_Click();
    EXPECT_EQ(malli->nakyvyys().tekstit, (std::array<bool, 6>{true, true, true, true, true, true}));
    // Six text layers and LOHKOT.
    EXPECT_EQ(naytetyt(kartta).size(), 7);

    // Two or more topics shown: the option clears them all.
    malli->chkVainYksiAihe_Click(false);
    EXPECT_EQ(malli->nakyvyys().tekstit, (std::array<bool, 6>{}));
    // The flag that makes the model ignore text box clicks has to be down again after the boxes
    // are set, or the user's next click would be lost.
    EXPECT_FALSE(malli->mbOhitaTekstivalinnat());
}

TEST_F(KarttaMalliTest, BoxesChangedByCodeAreNotClicks)
{
    avaa(valmis);
    ikkuna.naytaValinnat = nullptr;
    KarttaMalli::Ikkuna ikkunaJokaKlikkaa = ikkuna;
    // A window whose boxes report the changes made to them.
    ikkunaJokaKlikkaa.naytaValinnat = [this] {
        loki << QString("ohita %1 %2").arg(malli->mbOhitaKerrosvalinnat()).arg(malli->mbOhitaTekstivalinnat());
        malli->chkNaytaTeksti_Click(5, true);
        malli->chkNaytaKerrokset_Click(2, true);
    };
    malli = std::make_unique<KarttaMalli>(kartta, ikkunaJokaKlikkaa);
    // Opened directly, because avaa would empty the log that is checked next. A single entry shows
    // that the clicks inside the callback did not start another round.
    malli->AvaaMaarattyKartta(valmis);
    EXPECT_EQ(loki, QStringList{"ohita 1 1"});
    EXPECT_FALSE(malli->nakyvyys().tekstit[5]);
    EXPECT_FALSE(malli->nakyvyys().kerrokset[2]);
}

TEST_F(KarttaMalliTest, OpenChoosesAMapAndAlwaysClearsTheFarmConfirmation)
{
    const QString tilapainen = QDir(basKartta::TyokarttojenKansio()).filePath("temp1.dbf");
    QDir().mkpath(basKartta::TyokarttojenKansio());
    // The callback reads this variable by reference, so each step below changes the user's choice
    // without building a new model.
    std::optional<QString> valinta = kansio.path("Ei");
    ikkuna.NaytaHaeKartta = [&](const QString&) { return valinta; };
    malli = std::make_unique<KarttaMalli>(kartta, ikkuna);
    malli->asetaTilaVahvistettu(true);
    malli->cmdVaihdaKartta_Click();
    EXPECT_EQ(esitys.texts(), QStringList{basKartta::KartanTiedostoPuuttuu(kansio.path("Ei"))});
    EXPECT_FALSE(malli->mbTilaVahvistettu());

    // The temporary QFile closes at the end of the statement and leaves an empty file, which
    // opening a chosen map is expected to remove.
    QFile(tilapainen).open(QIODevice::WriteOnly);
    valinta = valmis;
    malli->asetaTilaVahvistettu(true);
    malli->cmdVaihdaKartta_Click();
    EXPECT_EQ(malli->msDBFTiedosto(), valmis);
    // The map that was not found in the first step has not entered the list.
    EXPECT_EQ(malli->mcolKarttalista(), QStringList{valmis});
    EXPECT_FALSE(QFile::exists(tilapainen));
    EXPECT_FALSE(malli->mbTilaVahvistettu());

    // No value stands for a dialog that was cancelled. With the missing map and the opened one,
    // this is the third way out that has to clear the confirmation.
    valinta = std::nullopt;
    malli->asetaTilaVahvistettu(true);
    malli->cmdVaihdaKartta_Click();
    EXPECT_FALSE(malli->mbTilaVahvistettu());
}

TEST_F(KarttaMalliTest, AListedMapDeletedMeanwhileIsDroppedAfterTheExistenceMessage)
{
    malli->MuodostaTiedostovalikko({valmis, ilmanMittakaavaa});
    malli->asetaTilaVahvistettu(true);
    // Menu items count from 1. The list was given oldest first, so item 1 is ilmanMittakaavaa and
    // item 2 valmis. Opening valmis moves it to the front, and item 2 is then ilmanMittakaavaa,
    // which the second click below uses.
    malli->mnuTiedostonimet_Click(2);
    EXPECT_EQ(malli->msDBFTiedosto(), valmis);
    EXPECT_EQ(malli->mcolKarttalista(), (QStringList{valmis, ilmanMittakaavaa}));
    EXPECT_FALSE(malli->mbTilaVahvistettu());

    esitys.messages.clear();
    QFile::remove(ilmanMittakaavaa + ".dbf");
    malli->mnuTiedostonimet_Click(2);
    EXPECT_EQ(esitys.texts(), QStringList{basKartta::KartanTiedostoPuuttuu(ilmanMittakaavaa + ".dbf")});
    EXPECT_TRUE(esitys.texts().value(0).contains(ilmanMittakaavaa + ".dbf"));
    EXPECT_EQ(malli->mcolKarttalista(), QStringList{valmis});
    // The failed click leaves the map that was open in place.
    EXPECT_EQ(malli->msDBFTiedosto(), valmis);
}

TEST_F(KarttaMalliTest, AMapOverwrittenInTheFarmDialogIsDropped)
{
    avaa(valmis);
    bool pois = false;
    // The dialog gets the path of the open map and returns true when that map was overwritten. The
    // model drops its map on true alone; on false it says nothing and keeps it.
    ikkuna.NaytaTeeUusiKartta = [&](const QString& nykyinen) {
        EXPECT_EQ(nykyinen, valmis);
        return pois;
    };
    malli = std::make_unique<KarttaMalli>(kartta, ikkuna);
    // The new model has no map yet, so it has to be opened again.
    avaa(valmis);
    malli->cmdUusiKartta_Kasittele();
    EXPECT_EQ(malli->msDBFTiedosto(), valmis);
    pois = true;
    malli->cmdUusiKartta_Kasittele();
    EXPECT_EQ(esitys.texts(), QStringList{"Nykyinen kartta poistetaan käytöstä."});
    EXPECT_TRUE(malli->msDBFTiedosto().isEmpty());
    EXPECT_TRUE(malli->msTaustakartta().isEmpty());
    EXPECT_FALSE(malli->mbOnkoMittakaavaAnnettu());
    // The canvas has to let go of the picture as well, not just the model of its path.
    EXPECT_TRUE(kartta.calls.contains("setBackground "));
}

TEST_F(KarttaMalliTest, ANewBackgroundIsTriedBeforeItReplacesTheOldOne)
{
    QString valittu;
    ikkuna.valitseTaustakuva = [&] { return valittu; };
    malli = std::make_unique<KarttaMalli>(kartta, ikkuna);
    avaa(valmis);
    const QString vanha = malli->msTaustakartta();

    // A refused bitmap keeps the old path and scale, asking nothing.
    testing_support::BmpOtsikko kaksibittinen;
    kaksibittinen.bitit = 2;
    testing_support::BmpOtsikko leveydeton;
    leveydeton.leveys = 0;
    const QString kelvoton = kansio.write("leveydeton.bmp", testing_support::bmpTiedosto(leveydeton));
    const QString tyhja = kansio.write("Tyhja.bmp", QByteArray());
    const QString eiKelpaa = "Taustakarttaa ei voida käyttää. Kuvatiedosto on vajaa, liian suuri tai sitä ei voida "
                             "lukea.\nTiedosto on: ";
    // The colour count is told by its own check; a bitmap the canvas refuses
    // is one that is there but cannot be shown, never a missing one.
    const struct {
        QString kuva;
        QString sanottu;
    } hylatyt[] = {
        {kansio.write("kaksi.bmp", testing_support::bmpTiedosto(kaksibittinen)), {}},
        {kansio.write("png.bmp", QByteArray("\x89PNG\r\n\x1a\n", 8)), {}},
        {kelvoton, eiKelpaa + kelvoton},
        // An empty file is a damaged bitmap too, told by the same words.
        {tyhja, eiKelpaa + tyhja},
        // A bitmap of the farm's list deleted since.
        {kansio.path("poistettu.bmp"), "Taustakarttaa ei pystytty asettamaan. Tiedosto voi olla poistettu tai kansio "
                                       "on väärä.\nPuuttuva tiedosto on: " +
                                           kansio.path("poistettu.bmp")},
    };
    for (const auto& [kuva, sanottu] : hylatyt) {
        SCOPED_TRACE(kuva.toStdString());
        esitys.messages.clear();
        valittu = kuva;
        malli->cmdUusiKartta_HaeTausta();
        // ASSERT, because the lines below read messages 0 and 1.
        ASSERT_GE(esitys.texts().size(), 2);
        EXPECT_EQ(esitys.texts().at(0), "Osoita seuraavassa taustakartan tiedosto.");
        if (!sanottu.isEmpty()) {
            EXPECT_EQ(esitys.texts().at(1), sanottu);
        }
        // Read from the map file itself: both the stored name and the stored size must be as
        // before, along with the path the model holds.
        QString tallennettu;
        ASSERT_TRUE(basKartta::LueTaustakartanNimi(valmis, tallennettu));
        EXPECT_EQ(tallennettu, vanha);
        double korkeus = 0;
        double leveys = 0;
        ASSERT_TRUE(basKartta::LueKartanMitat(valmis, korkeus, leveys));
        EXPECT_EQ(leveys, 500);
        EXPECT_EQ(malli->msTaustakartta(), vanha);
    }

    EXPECT_FALSE(malli->mbToimintoKesken());
}

// The map's size in nature is the user's calibration: a new background keeps it
// without a word when it has the pixel size of the old one (the one shown, or
// the one stored when that is damaged or gone); otherwise the user is asked
// whether to reset it, No keeping it. Only a reset is warned about.
TEST_F(KarttaMalliTest, ANewBackgroundKeepsTheMapsSizeUnlessTheUserResetsIt)
{
    QString valittu;
    ikkuna.valitseTaustakuva = [&] { return valittu; };
    malli = std::make_unique<KarttaMalli>(kartta, ikkuna);
    testing_support::BmpOtsikko muu;
    // The width alone differs from the default bitmap. kopio.bmp is written with the same defaults
    // as the maps' own backgrounds, so it has their pixel size.
    muu.leveys = 3000;
    const QString samankokoinen = kansio.write("kopio.bmp", testing_support::bmpTiedosto());
    const QString erikokoinen = kansio.write("muu.bmp", testing_support::bmpTiedosto(muu));
    const QString kysymys = "Kartalle on annettu mitat: leveys 500 m, korkeus 250 m. Jos uusi taustakartta kuvaa "
                            "saman alueen kuin entinen, mitat säilytetään.\n\nNollataanko kartan mittakaava uutta "
                            "taustakarttaa varten?";
    const QString varoitus = "Taustakartta ja mittakaavaa on muutettu. Jos kartalla on entisiä piirroksia, korjaa "
                             "piirrokset oikeille paikoilleen tai poista ne. KAIKKI ohjelman valmiista kuvioista "
                             "palauttamat mittaluvut ovat VÄÄRIÄ kunnes korjaus on suoritettu.";
    const QString eiAsetettu = "Kartan leveyttä ja korkeutta ei ole asetettu. \nOhjema käyttää oletusarvoja lev.= "
                               "100m ja kork.= 200m .\nAseta kartan leveys ja korkeus oikeiksi välilehdeltä \"Kartta\"";
    enum class Entinen { Ruudulla, Vioittunut, Poissa };
    const struct {
        const char* mika;
        bool mitat; // the map has its size 500 x 250
        Entinen entinen;
        QString uusi;
        std::optional<Answer> vastaus; // to the question, when it comes
        bool nollattu;
    } tapaukset[] = {
        {"the same pixel size", true, Entinen::Ruudulla, samankokoinen, {}, false},
        {"another pixel size, kept", true, Entinen::Ruudulla, erikokoinen, Answer::No, false},
        {"another pixel size, reset", true, Entinen::Ruudulla, erikokoinen, Answer::Yes, true},
        {"a damaged background, a good copy", true, Entinen::Vioittunut, samankokoinen, Answer::No, false},
        {"a background gone, a good copy", true, Entinen::Poissa, samankokoinen, Answer::No, false},
        {"a background gone, reset", true, Entinen::Poissa, samankokoinen, Answer::Yes, true},
        {"a map without a size", false, Entinen::Ruudulla, erikokoinen, {}, false},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.mika);
        // Each case gets its own map, KOE0 to KOE6, since a case changes what its map stores. The
        // number is the distance from the start of the array, which works because t is a reference
        // to the element and not a copy.
        const QString polku = kartta_(QString("KOE%1").arg(&t - tapaukset), true, t.mitat);
        QString tausta;
        ASSERT_TRUE(basKartta::LueTaustakartanNimi(polku, tausta));
        // Keeps the first 30 bytes, less than a whole bitmap header. With the old picture cut
        // short or deleted, the question is expected even for a copy of the same pixel size.
        if (t.entinen == Entinen::Vioittunut)
            kansio.write(QFileInfo(tausta).fileName(), testing_support::bmpTiedosto().left(30));
        if (t.entinen == Entinen::Poissa)
            QFile::remove(tausta);
        avaa(polku);
        valittu = t.uusi;
        // Answers are used in the order they are queued, so the one to the question must come
        // second.
        esitys.answer(Answer::Ok); // "Osoita seuraavassa taustakartan tiedosto."
        if (t.vastaus)
            esitys.answer(*t.vastaus);
        malli->cmdUusiKartta_HaeTausta();
        // An answer that was not asked for would otherwise be given to the first message of the
        // next case.
        esitys.clearAnswers();

        // The expected messages are built in the order they come. A reset gives four: the prompt,
        // the question, the note on the missing size and the warning. A map without a size gives
        // the prompt and the note, and a copy of the same pixel size the prompt alone.
        QStringList sanottu{"Osoita seuraavassa taustakartan tiedosto."};
        if (t.vastaus)
            sanottu << kysymys;
        if (!t.mitat || t.nollattu)
            sanottu << eiAsetettu;
        if (t.nollattu)
            sanottu << varoitus;
        EXPECT_EQ(esitys.texts(), sanottu);
        if (t.vastaus) {
            EXPECT_EQ(esitys.messages.at(1).buttons, common::Buttons::YesNoDefaultNo);
            // When nobody is there to answer, the size is kept, for a reset would lose the user's
            // measurements.
            EXPECT_EQ(esitys.messages.at(1).unattended, common::Answer::No);
        }
        QString tallennettu;
        ASSERT_TRUE(basKartta::LueTaustakartanNimi(polku, tallennettu));
        EXPECT_EQ(tallennettu, t.uusi);
        EXPECT_EQ(malli->msTaustakartta(), t.uusi);
        double korkeus = 0;
        double leveys = 0;
        ASSERT_TRUE(basKartta::LueKartanMitat(polku, korkeus, leveys));
        // The size survives if there was one and it was not reset; otherwise both measures read 0
        // and the map counts as having no scale.
        const bool sailyi = t.mitat && !t.nollattu;
        EXPECT_EQ(leveys, sailyi ? 500 : 0);
        EXPECT_EQ(korkeus, sailyi ? 250 : 0);
        EXPECT_EQ(malli->mbOnkoMittakaavaAnnettu(), sailyi);
        // Section 2 is the third line, the one about the size; the first two hold paths.
        EXPECT_EQ(malli->kartanTiedot().section('\n', 2),
                  sailyi ? "Kartan mitat: leveys 500 m, korkeus 250 m" : "Mittakaavaa ei ole asetettu.");
        EXPECT_FALSE(malli->mbToimintoKesken());
    }
}

TEST_F(KarttaMalliTest, MapDataReadsTheMapItsBackgroundAndSize)
{
    // With no map open the paths read "?". An open map without a background has an empty path
    // instead, as below.
    EXPECT_EQ(malli->kartanTiedot(), "Kartta: ?\nTaustakartta: ?\nMittakaavaa ei ole asetettu.");
    avaa(valmis);
    // Paths as they are spelled, the files they name.
    EXPECT_EQ(malli->kartanTiedot(), "Kartta: " + kansio.path("PELTO.dbf") + "\nTaustakartta: " +
                                         kansio.path("pelto.bmp") + "\nKartan mitat: leveys 500 m, korkeus 250 m");
    avaa(ilmanTaustaa);
    EXPECT_EQ(malli->kartanTiedot(),
              "Kartta: " + kansio.path("ILMAN.dbf") + "\nTaustakartta: \nMittakaavaa ei ole asetettu.");
    // The size the map stores is read though its background is gone.
    QFile::remove(kansio.path("pelto.bmp"));
    avaa(valmis);
    EXPECT_EQ(malli->kartanTiedot(),
              "Kartta: " + kansio.path("PELTO.dbf") + "\nTaustakartta: \nKartan mitat: leveys 500 m, korkeus 250 m");
}

// The farm folder renamed or deleted while its map is open: each command names
// the missing map file once, none reports a program error, and the window goes
// on working when the folder is back.
TEST_F(KarttaMalliTest, AMapWhoseFolderWentIsNamedOnceAndTheWindowStaysUsable)
{
    // The map gets a folder of its own that can be moved away, while its bitmap stays outside, so
    // what goes missing is the map and not the picture.
    QDir().mkpath(kansio.path("tila"));
    const QString polku = basKartta::LuoUusiKartta("PELTO", kansio.path("tila"));
    const QString kuva = kansio.write("pelto.bmp", testing_support::bmpTiedosto());
    ASSERT_TRUE(basKartta::TallennaTaustakartanNimi(polku, kuva));
    {
        platform::mapcad::MapDatabase avattu = platform::mapcad::MapDatabase::open(polku);
        ASSERT_TRUE(basKartta::TallennaOtsikkotietue(avattu, "1", {"500", "250", {}, {}, {}, {}}));
    }
    malli = std::make_unique<KarttaMalli>(kartta, ikkuna);
    avaa(polku);
    maps::Kuviokomento::Ohjaimet piirto;
    piirto.optPiirra = [] { return 0; };
    // Accepts the area at once, so that drawing can run to its end without a user.
    piirto.naytto.tulos.HyvaksyPintaAla = [](double, double, std::optional<double>, const QString&, bool) {
        return true;
    };
    // Makes a new command for each call, as a click would, on the model that is current at that
    // moment.
    const auto piirra = [&] { maps::Kuviokomento(*malli, kartta, piirto).cmdKuvio_Click(0); };
    const QString puuttuu = basKartta::KarttaPuuttuu(polku);
    EXPECT_TRUE(puuttuu.contains("\r" + polku + ".dbf\r"));

    // Renaming has to come first: it is undone at the end of its round, which gives the second
    // round a folder to delete.
    for (const char* mita : {"renamed", "deleted"}) {
        SCOPED_TRACE(mita);
        // Lets go of databases held open but not in use, so that they do not keep hold of the
        // files being moved.
        platform::db::Database::closeIdle();
        ASSERT_TRUE(QDir().rename(kansio.path("tila"), kansio.path("tila-pois")));
        if (QString(mita) == "deleted") {
            ASSERT_TRUE(QDir(kansio.path("tila-pois")).removeRecursively());
        }
        const std::pair<const char*, std::function<void()>> komennot[] = {
            {"drawing", piirra},
            {"a layer box", [&] { malli->chkNaytaKerrokset_Click(1, true); }},
            {"\"Tyhjennä\"",
             [&] {
                 malli->cmdPoistaKerrokset_Click({true, false, false, false, false, false, false});
             }},
            {"\"Hae tausta\"", [&] { malli->cmdUusiKartta_HaeTausta(); }},
            // Only the warning: nothing the map stores can be read to be shown.
            {"\"Kartan tiedot\"", [&] { malli->cmdNykyinenKartta_Click(); }},
        };
        for (const auto& [nimi, komento] : komennot) {
            SCOPED_TRACE(nimi);
            esitys.messages.clear();
            komento();
            // One message in all: "Hae tausta" must not even reach its prompt to pick a file, nor
            // may a tool be left marked as running.
            EXPECT_EQ(esitys.texts(), QStringList{puuttuu});
            EXPECT_FALSE(malli->mbToimintoKesken());
        }
        // Drawn again from the file, as after a tool: the file named, no program error.
        esitys.messages.clear();
        // Here the text is checked for the file's path and the warning icon, not for the exact
        // wording the commands share.
        malli->PaivitaKerrokset();
        ASSERT_EQ(esitys.messages.size(), 1);
        EXPECT_EQ(esitys.messages.at(0).icon, Icon::Warning);
        EXPECT_TRUE(esitys.texts().at(0).contains(polku + ".dbf")) << esitys.texts().at(0).toStdString();

        if (QString(mita) == "renamed") {
            ASSERT_TRUE(QDir().rename(kansio.path("tila-pois"), kansio.path("tila")));
            esitys.messages.clear();
            // Three corners, with the cancel after them ending the shape, are the input for one
            // drawing.
            for (const auto& [x, y] : {std::pair(0, 0), std::pair(100, 0), std::pair(100, 100)})
                kartta.point(x, y);
            kartta.cancel();
            piirra();
            EXPECT_TRUE(esitys.messages.isEmpty()) << esitys.texts().join('\n').toStdString();
            // Looks in the map file through a database opened for the purpose, so the drawing has
            // to be stored and not just shown on the canvas.
            platform::mapcad::MapDatabase avattu = platform::mapcad::MapDatabase::open(polku);
            EXPECT_TRUE(avattu.seek("EF0000000")) << "the window works on the map again";
        }
    }
}

} // namespace
