/*
 * Exercises the model of the dialog that links the parcels of a plan to polygons on a map. Linking
 * runs inside one call that waits in a loop, so user actions are queued as steps for its pauses
 * and as clicks for its pointing before the call is made. The model is built on first use and
 * fills its lists from the links held at that moment, so a test normally adds its links first.
 * Results are read from the lists, the plan's links in memory and on file, the recorded map calls
 * and the messages. The closing tests cover the permission to start linking and the search for a
 * polygon's centre.
 */
#include "maps/LiitosMalli.h"
#include "common/ScopedEnvironment.h"
#include "maps/KarttaMalli.h"
#include "maps/Karttakohteet.h"
#include "maps/LiitosTestikartta.h"
#include "maps/Liitoskuviot.h"
#include "support/RecordingMapControl.h"
#include "support/RecordingPresenter.h"
#include "support/TestFolder.h"

#include <QFile>
#include <QQueue>
#include <gtest/gtest.h>

namespace {

using common::Answer;
using maps::LiitosMalli;
using testing_support::LiitosSuunnitelma;
using testing_support::RecordingMapControl;
using testing_support::RecordingPresenter;
using testing_support::TestFolder;

// Kaikki ends a run that has used up the free parcels, and ValitseSeuraava asks for a row when a
// run has none to work on.
const QString Kaikki = "Kaikki lohkot on liitetty.";
const QString ValitseSeuraava = "Valitse seuraavaksi liitettävän lohkon nimi listasta";

QStringList nimet(const QList<LiitosMalli::Rivi>& rivit)
{
    QStringList n;
    // A selected row gets a star, so one list comparison checks names, order and selection
    // together.
    for (const LiitosMalli::Rivi& rivi : rivit)
        n << rivi.nimi + (rivi.valittu ? "*" : "");
    return n;
}

bool kerrosOn()
{
    // The overlay is a map file of its own. It exists while a run is on, so a leftover file would
    // mean that the run did not clean up.
    return QFile::exists(basKartta::Liitoskerros::polku() + ".dbf");
}

// The map "Tila/PELTO" open in the map window of a plan of three parcels, and
// the linking dialog's model over it. Each pause of a waiting loop runs the
// next step the test scripted; with none left it presses "Valmis".
class LiitosMalliTest : public ::testing::Test {
protected:
    LiitosMalliTest()
    {
        // Reset here and again in the destructor, so that what one test leaves in GLOBAL does not
        // reach the next.
        GLOBAL::reset();
        // With the script used up, the pause presses "Valmis". A test that scripts too few steps
        // therefore ends its run instead of waiting for ever.
        ikkuna.odota = [this] {
            ++tauot;
            if (askeleet.isEmpty())
                malli().cmdKeskeytaLiittaminen_Click();
            else
                askeleet.dequeue()();
        };
        ikkuna.tiimalasi = [this](bool on) { loki << (on ? "tiimalasi" : "osoitin"); };
    }
    ~LiitosMalliTest() override { GLOBAL::reset(); }

    LiitosMalli& malli()
    {
        if (!malli_) {
            // Built on the first call, not in the constructor. Links added later do not come into
            // lists that are already filled, so call liita() before malli().
            malli_ = std::make_unique<LiitosMalli>(suunnitelma, kartta, kartanPolku, napsautukset.valinta(), ikkuna);
            malli_->Tayta();
        }
        return *malli_;
    }
    // Adds to the links in memory only, and ".dbf" is appended because links name the table file.
    // A failed assertion leaves this helper but not the test that called it.
    void liita(qint32 avain, const QString& polku, const QString& id)
    {
        ASSERT_TRUE(suunnitelma.mcolKarttojenLiitokset().LisaaLiitos(avain, polku + ".dbf", id));
    }
    // The user selects the row of the free list at the next pause.
    void valitseVapaa(int rivi)
    {
        // Queued, not done at once. The first argument of valitse picks the list, false for the
        // free parcels and true for the linked ones.
        askeleet.enqueue([this, rivi] { malli().valitse(false, rivi, true); });
    }

    TestFolder juuri;
    // HOME is turned into the test folder before the maps and the plan are made, since members are
    // built in this order. A path taken from HOME then falls inside the folder.
    common_tests::ScopedEnvironment koti{"HOME", QFile::encodeName(juuri.path("koti"))};
    QString kartanPolku = testing_support::teeLiitoskartta(juuri);
    QString toinenKartta = testing_support::teeLiitoskartta(juuri, "Tila", "MUU");
    LiitosSuunnitelma suunnitelma{juuri.copyTemplate()};
    RecordingPresenter esitys;
    RecordingMapControl kartta;
    testing_support::Napsautukset napsautukset;
    LiitosMalli::Ikkuna ikkuna;
    QQueue<std::function<void()>> askeleet;
    QStringList loki;
    int tauot = 0;

private:
    // Declared last and so destroyed first, while the plan, the control and the callbacks it was
    // built with still exist. Being private, it is reached through malli(), which makes sure it is
    // there.
    std::unique_ptr<LiitosMalli> malli_;
};

TEST_F(LiitosMalliTest, TheListsFollowThePlanAndNameTheLinkedMaps)
{
    // In this plan key 1 is Alapelto, 2 is Kotipelto and 3 is Mäki. With nothing linked the free
    // list runs Kotipelto, Alapelto, Mäki, and the row numbers in the tests follow that order.
    liita(3, toinenKartta, "F0000001");
    liita(1, kartanPolku, "F0000002");
    // A link read from a file naming a map without a folder gives no row.
    liita(4, "kartta", "F0000001");
    // A parcel linked twice, as a file may hold it, is listed once.
    QList<clsKartanAvaimet> tiedostossa = suunnitelma.mcolKarttojenLiitokset().mcolKarttojenLiitokset();
    // The duplicate is added to a copy of the list, written to the plan file and read back, so it
    // reaches the model the way file content does and not through LisaaLiitos.
    tiedostossa << clsKartanAvaimet{0, kartanPolku + ".dbf", 1, "F0000003"};
    ASSERT_TRUE(basTIEDOSTOT::TallennaKartanAvaimet(suunnitelma.pubDBPolku(), tiedostossa));
    ASSERT_TRUE(suunnitelma.mcolKarttojenLiitokset().Lue(suunnitelma.pubDBPolku()));

    // Mäki is linked to the other map, so it is in neither list: not free, and not linked to this
    // map. The other map still appears among all the maps.
    EXPECT_EQ(nimet(malli().lstVapaat()), QStringList{"Kotipelto"});
    EXPECT_EQ(nimet(malli().lstLiitetyt()), QStringList{"Alapelto"});
    EXPECT_EQ(malli().lstKaikkiKartat(), (QStringList{"TILA / MUU", "TILA / PELTO (tämä kartta)"}));
}

TEST_F(LiitosMalliTest, LinkingRunsUntilTheLastFreeParcelIsLinkedAndEndsByItself)
{
    // Clicks are used in this order: F0000003 for Alapelto, F0000001 for Kotipelto and F0000002
    // for Mäki.
    napsautukset.lohko("F0000003", "LOHKOT");
    napsautukset.lohko("F0000001", "LOHKOT");
    napsautukset.lohko("F0000002", "LOHKOT");
    valitseVapaa(1); // Alapelto
    askeleet.enqueue([this] {
        // While the user chooses, the overlay shows the linked polygon filled solid.
        ASSERT_TRUE(kerrosOn());
        const platform::mapcad::MapPicture* kuva = kartta.picture(2);
        ASSERT_NE(kuva, nullptr);
        // One item, because at the second pause just Alapelto has been linked.
        ASSERT_EQ(kuva->items().size(), 1u);
        EXPECT_EQ(kuva->items()[0].id, "F0000003");
        EXPECT_EQ(kuva->items()[0].fill, -11);
        EXPECT_EQ(kuva->items()[0].pattern, "FFFFFFFFFFFFFFFF");
        ASSERT_NE(kuva->layer("LOHKOT"), nullptr);
        // Both remaining rows are chosen in the same pause. No third step is scripted, so the run
        // has to link them one after the other, the upper row first.
        malli().valitse(false, 0, true);
        malli().valitse(false, 1, true);
    });
    malli().cmdLiita_Click();

    EXPECT_EQ(esitys.texts(), (QStringList{ValitseSeuraava, Kaikki}));
    EXPECT_TRUE(malli().lstVapaat().isEmpty());
    // A parcel linked during a run goes to the end of the list, and the latest one is selected.
    // The order is thus that of linking and not that of the plan.
    EXPECT_EQ(nimet(malli().lstLiitetyt()), (QStringList{"Alapelto", "Kotipelto", "Mäki*"}));
    EXPECT_EQ(malli().lstKaikkiKartat(), QStringList{"TILA / PELTO (tämä kartta)"});
    const QString dbf = kartanPolku + ".dbf";
    EXPECT_EQ(suunnitelma.mcolKarttojenLiitokset().mcolKarttojenLiitokset(),
              (QList<clsKartanAvaimet>{{0, dbf, 1, "F0000003"}, {0, dbf, 2, "F0000001"}, {0, dbf, 3, "F0000002"}}));
    // The run's end: no overlay, the map drawn again from slot 1 alone.
    EXPECT_EQ(malli().ajo(), LiitosMalli::Ajo::Ei);
    EXPECT_FALSE(kerrosOn());
    // Slot 2 held the overlay and must be empty again, or the linked polygons would stay
    // highlighted over the map.
    EXPECT_EQ(kartta.picture(2), nullptr);
    EXPECT_TRUE(kartta.calls.contains("regenerate 1"));
    // Nothing is stored before "Sulje".
    EXPECT_TRUE(suunnitelma.tallennetut().isEmpty());
}

TEST_F(LiitosMalliTest, APolygonLinkedAlreadyIsRefusedAndItsRowStaysFree)
{
    // Mäki already has F0000001, so pointing the same polygon for Kotipelto must fail. One polygon
    // belongs to one parcel.
    liita(3, kartanPolku, "F0000001");
    napsautukset.lohko("F0000001", "LOHKOT");
    valitseVapaa(0);
    malli().cmdLiita_Click();

    ASSERT_EQ(esitys.messages.size(), 2);
    EXPECT_TRUE(esitys.messages[1].text.startsWith(
        "Ei voida liittää. Osoittamasi lohko on jo liitetty toiseen Aravo:n lohkoon\n(Mäki)"));
    // The refused row keeps its selection and no link is added. With no more clicks scripted, the
    // next pointing is cancelled and the run ends.
    EXPECT_EQ(nimet(malli().lstVapaat()), (QStringList{"Kotipelto*", "Alapelto"}));
    EXPECT_EQ(suunnitelma.mcolKarttojenLiitokset().mcolKarttojenLiitokset().size(), 1);
}

TEST_F(LiitosMalliTest, EscOrValmisEndsARunAndTheOverlayGoes)
{
    struct Tapaus {
        const char* mika;
        bool valitaan; // a row is chosen, so the run points and Esc cancels the point
    };
    for (const Tapaus& t : {Tapaus{"Esc while pointing", true}, Tapaus{"Valmis while waiting for a row", false}}) {
        SCOPED_TRACE(t.mika);
        esitys.messages.clear();
        // Cleared for each case, so the calls checked below come from the present run.
        kartta.calls.clear();
        if (t.valitaan)
            malli().valitse(false, 0, true);
        // Scripted clicks run out: the pointing is cancelled; no row: the pauses press "Valmis".
        malli().cmdLiita_Click();
        EXPECT_EQ(malli().ajo(), LiitosMalli::Ajo::Ei);
        EXPECT_FALSE(kerrosOn());
        EXPECT_TRUE(kartta.calls.contains("clearSlot 2"));
        EXPECT_TRUE(kartta.calls.contains("regenerate 1"));
        EXPECT_TRUE(suunnitelma.mcolKarttojenLiitokset().mcolKarttojenLiitokset().isEmpty());
        EXPECT_EQ(malli().lstVapaat().size(), 3);
        // Takes the selection away, because the second case depends on starting without a chosen
        // row.
        malli().valitse(false, 0, false);
    }
    // The calls were cleared when the second case began, so this Esc, key 27, comes from "Valmis":
    // the button ends a run by sending the key to the map control.
    EXPECT_TRUE(kartta.calls.contains("sendKey 27"));
}

TEST_F(LiitosMalliTest, RemovingOneTheMapsOrEveryLink)
{
    // Two links on this map and one on the other, so each removal command can be seen to take its
    // own share.
    liita(2, kartanPolku, "F0000001");
    liita(1, kartanPolku, "F0000002");
    liita(3, toinenKartta, "F0000001");
    ASSERT_EQ(nimet(malli().lstLiitetyt()), (QStringList{"Kotipelto", "Alapelto"}));

    // Nothing is selected yet, so the command just asks for a row and the links stay.
    malli().cmdPura_Click();
    EXPECT_EQ(esitys.texts(), QStringList{"Valitse listasta sen lohkon nimi, jonka liitos kartalle puretaan."});

    // Of two selected rows the last goes, to the end of the free list.
    malli().valitse(true, 0, true);
    malli().valitse(true, 1, true);
    malli().cmdPura_Click();
    EXPECT_EQ(nimet(malli().lstLiitetyt()), QStringList{"Kotipelto*"});
    EXPECT_EQ(nimet(malli().lstVapaat()), QStringList{"Alapelto*"});

    // "Pura kaikki" asks, and takes this map's links only.
    esitys.messages.clear();
    esitys.answer(Answer::Yes);
    malli().cmdPuraKaikki_Click();
    EXPECT_EQ(esitys.texts(), QStringList{"Haluatko purkaa kaikki tähän karttaan tehdyt liitokset?"});
    EXPECT_TRUE(malli().lstLiitetyt().isEmpty());
    // Kotipelto comes after Alapelto and takes over the selection. Mäki is missing because its
    // link to the other map still holds.
    EXPECT_EQ(nimet(malli().lstVapaat()), (QStringList{"Alapelto", "Kotipelto*"}));
    EXPECT_EQ(suunnitelma.mcolKarttojenLiitokset().mcolKarttojenLiitokset(),
              (QList<clsKartanAvaimet>{{0, toinenKartta + ".dbf", 3, "F0000001"}}));
    EXPECT_EQ(malli().lstKaikkiKartat(), QStringList{"TILA / MUU"});

    // "Pura kaikki liitokset" asks with No as the default, and takes every link.
    esitys.messages.clear();
    // No leaves the last link in place. The same command with Yes then removes it, though it
    // belongs to the other map.
    esitys.answer(Answer::No);
    malli().cmdPuraLiitosKaikista_Click();
    EXPECT_EQ(esitys.messages.at(0).buttons, common::Buttons::YesNoDefaultNo);
    EXPECT_EQ(esitys.messages.at(0).unattended, common::Answer::No);
    EXPECT_EQ(suunnitelma.mcolKarttojenLiitokset().mcolKarttojenLiitokset().size(), 1);
    esitys.answer(Answer::Yes);
    malli().cmdPuraLiitosKaikista_Click();
    EXPECT_TRUE(suunnitelma.mcolKarttojenLiitokset().mcolKarttojenLiitokset().isEmpty());
    // Here the free list is back in the order of the plan with nothing selected, whereas removing
    // links from this map alone had added its rows at the end.
    EXPECT_EQ(nimet(malli().lstVapaat()), (QStringList{"Kotipelto", "Alapelto", "Mäki"}));
    EXPECT_TRUE(malli().lstKaikkiKartat().isEmpty());
}

TEST_F(LiitosMalliTest, ParcelDataOfAFreeRowAndOfAPointedPolygon)
{
    malli().cmdTiedot_Click();
    EXPECT_EQ(esitys.texts(), QStringList{"Valitse lohkon nimi listasta"});

    esitys.messages.clear();
    // Row 1 is Alapelto, key 1, and that key is what the plan is asked to select before its data
    // is told.
    malli().valitse(false, 1, true);
    malli().cmdTiedot_Click();
    EXPECT_EQ(suunnitelma.valitut, QList<qint32>{1});
    // The hourglass goes on once and off once around the fetching.
    EXPECT_EQ(loki, (QStringList{"tiimalasi", "osoitin"}));
    EXPECT_EQ(esitys.texts(), QStringList{"Lohkon tiedot Aravo:n suunnitelmalistassa: \r\r"
                                          "Nimi: Alapelto\rPeruslohkon tunnus: 123456781\r"
                                          "Kasvulohkon tunnus: 1-A\rPinta-ala: 1,25"});

    // The linked list's "Tiedot" points polygons until cancelled.
    liita(3, kartanPolku, "F0000002");
    liita(2, kartanPolku, "F0000003");
    esitys.messages.clear();
    suunnitelma.valitut.clear();
    napsautukset.lohko("F0000001", "LOHKOT");
    napsautukset.lohko("F0000003", "LOHKOT");
    // Only texts and obstacles under the click: nothing to tell.
    napsautukset.osumat.enqueue({{"F0000009", "ESTEET"}});
    // A second model is needed, since malli() filled its lists before these links were made.
    LiitosMalli toinen(suunnitelma, kartta, kartanPolku, napsautukset.valinta(), ikkuna);
    toinen.Tayta();
    toinen.cmdNaytaNimi_Click();
    ASSERT_EQ(esitys.messages.size(), 2);
    // F0000001 is on the parcel layer but has no link, which is worth a message. The obstacle
    // click after it is passed over in silence.
    EXPECT_EQ(esitys.messages[0].text, "Kartalta valitsemaasi lohkoa ei ole liitetty mihinkään suunnitelman lohkoon.");
    EXPECT_TRUE(esitys.messages[1].text.contains("Nimi: Kotipelto\r"));
    EXPECT_EQ(suunnitelma.valitut, QList<qint32>{2});
    // Pointing F0000003 selects the row of its parcel. Kotipelto comes first although Mäki was
    // linked before it: a freshly filled list follows the plan.
    EXPECT_EQ(nimet(toinen.lstLiitetyt()), (QStringList{"Kotipelto*", "Mäki"}));
    // Three scripted clicks and a fourth question that finds none left, which counts as a cancel
    // and ends the pointing.
    EXPECT_EQ(napsautukset.kysytty, 4);
    EXPECT_EQ(toinen.ajo(), LiitosMalli::Ajo::Ei);
    EXPECT_FALSE(kerrosOn());
}

TEST_F(LiitosMalliTest, WhichParcelCentresAndBlinksAndADeletedPolygonOffersToDropTheLink)
{
    liita(2, kartanPolku, "F0000002");
    liita(3, kartanPolku, "F0000003");
    malli().valitse(true, 0, true);
    malli().cmdVilkutaLohkoa_Click();
    EXPECT_TRUE(esitys.messages.isEmpty());
    // The view moves to the middle of F0000002, the polygon linked to the selected Kotipelto,
    // before the blinking.
    EXPECT_EQ(kartta.viewExtents().center(), QPointF(150, 50));
    EXPECT_EQ(kartta.calls.count("pause 100"), 6);

    // The polygon of Mäki goes from the map.
    ASSERT_TRUE(basKartta::PoistaKohde(kartanPolku, "F0000003"));
    // The old selection is taken off first, so that Mäki is the one selected row.
    malli().valitse(true, 0, false);
    malli().valitse(true, 1, true);
    // Two dialogs follow each other: Ok closes the notice about the centre, and Yes accepts
    // dropping the link.
    esitys.answer(Answer::Ok);
    esitys.answer(Answer::Yes);
    malli().cmdVilkutaLohkoa_Click();
    EXPECT_EQ(esitys.texts(),
              (QStringList{"Kuvion keskipiste ei löydy.",
                           "Liitettyä lohkoa ei löydy kartalta (lohko on poistettu). Puretaanko liitos?"}));
    // Dropping the link works like removing it by hand: the row moves to the end of the free list
    // and is selected there.
    EXPECT_EQ(nimet(malli().lstLiitetyt()), QStringList{"Kotipelto"});
    EXPECT_EQ(nimet(malli().lstVapaat()), (QStringList{"Alapelto", "Mäki*"}));
    EXPECT_FALSE(suunnitelma.mcolKarttojenLiitokset().OnkoALohkoLiitetty(3));
}

// Two plans linked to one map, as a copy of a plan keeps its links: the other
// plan deletes Alapelto's polygon and draws a new parcel elsewhere. This plan's
// link to the deleted polygon is found missing, never moved to the new parcel.
TEST_F(LiitosMalliTest, ALinkToAPolygonAnotherPlanDeletedStaysMissingAfterItDrawsAnew)
{
    {
        platform::mapcad::MapDatabase k = platform::mapcad::MapDatabase::open(kartanPolku);
        testing_support::nelio(k, "LOHKOT", "F0000000", 0, 200, 50);
    }
    liita(1, kartanPolku, "F0000001");
    liita(3, kartanPolku, "F0000003");
    ASSERT_TRUE(basKartta::PoistaKohde(kartanPolku, "F0000001"));
    // The new parcel gets a key above those in use and not the freed F0000001. Had that key been
    // given again, the old link would now point to this triangle.
    EXPECT_EQ(testing_support::piirraLohko(kartanPolku, {{100, 200}, {200, 200}, {200, 250}}), "F0000010");

    malli().valitse(true, 0, true);
    esitys.answer(Answer::Ok);
    // No keeps the broken link, so that its fields can be read afterwards.
    esitys.answer(Answer::No);
    malli().cmdVilkutaLohkoa_Click();
    EXPECT_EQ(esitys.texts(),
              (QStringList{"Kuvion keskipiste ei löydy.",
                           "Liitettyä lohkoa ei löydy kartalta (lohko on poistettu). Puretaanko liitos?"}));
    EXPECT_EQ(kartta.calls.count("pause 100"), 0);
    // Key 1 goes in, and the map path and polygon ID of that parcel's link come back through the
    // references. The ID must still be the deleted one.
    qint32 avain = 1;
    QString polku;
    QString id;
    ASSERT_TRUE(suunnitelma.mcolKarttojenLiitokset().PalautaLiitetynKentat(avain, polku, id));
    EXPECT_EQ(id, "F0000001");
}

TEST_F(LiitosMalliTest, ALinkToAnotherMapIsNotSearched)
{
    // The same polygon ID exists on both maps, so the ID alone cannot tell whether a link belongs
    // here. The map path has to match as well.
    liita(2, toinenKartta, "F0000001");
    // The same map name in another case is another file.
    liita(3, kartanPolku.left(kartanPolku.size() - 5) + "Pelto", "F0000001");
    suunnitelma.rivit << LohkolistanRivi::tee("Muu", 1, 2);
    malli();
    EXPECT_TRUE(malli().lstLiitetyt().isEmpty());
    kartta.calls.clear();
    // The finder takes any row; none of this map's links.
    malli().valitse(false, 0, true);
    malli().cmdVilkutaLohkoa_Click();
    // A selected free row is not enough for this command. It needs a row of the linked list, which
    // is empty here.
    EXPECT_EQ(esitys.texts(), QStringList{"Valitse listasta sen lohkon nimi, joka ohjelman on osoitettava kartalta."});
}

TEST_F(LiitosMalliTest, CloseStoresEveryLinkButNotDuringARun)
{
    liita(2, kartanPolku, "F0000002");
    liita(3, toinenKartta, "F0000003");
    valitseVapaa(0);
    // This step is not meant for a pause. The first pause selects the row, after which the model
    // starts pointing and the hook below takes this one.
    askeleet.enqueue([this] {
        EXPECT_FALSE(malli().SaakoSulkea());
        EXPECT_FALSE(malli().cmdSulje_Click());
    });
    // Runs the next queued step just before a click is handed over, so the closing is tried while
    // the run is pointing. void() gives both branches of the conditional the same type.
    napsautukset.ennen = [this] { askeleet.isEmpty() ? void() : askeleet.dequeue()(); };
    malli().cmdLiita_Click();
    const QString kesken = "Kartan toiminto on kesken. Lopeta toiminto ennen ikkunan sulkemista.";
    // The refusal appears twice, once for SaakoSulkea and once for cmdSulje_Click. Each of them
    // checks for itself.
    EXPECT_EQ(esitys.texts(), (QStringList{ValitseSeuraava, kesken, kesken}));
    EXPECT_TRUE(suunnitelma.tallennetut().isEmpty());

    esitys.messages.clear();
    EXPECT_TRUE(malli().cmdSulje_Click());
    EXPECT_TRUE(esitys.messages.isEmpty());
    // Both links are stored, the one to the other map included. Closing saves the whole plan's
    // links and not just those of the open map.
    EXPECT_EQ(suunnitelma.tallennetut().size(), 2);

    // A plan file gone from its place: the links cannot be stored, and the user hears of it.
    const QString poissa = suunnitelma.pubDBPolku() + ".poissa";
    ASSERT_TRUE(QFile::rename(suunnitelma.pubDBPolku(), poissa));
    // Memory is emptied while the file is away, so memory and file now differ and a save that went
    // through would be noticed.
    suunnitelma.mcolKarttojenLiitokset().PoistaKaikkiLiitokset();
    // Closing still returns true after the failed save. The message is what tells the user.
    EXPECT_TRUE(malli().cmdSulje_Click());
    ASSERT_FALSE(esitys.messages.isEmpty());
    EXPECT_EQ(esitys.messages.last().text, "Karttojen avaimia ei saatu tallennettua");
    ASSERT_TRUE(QFile::rename(poissa, suunnitelma.pubDBPolku()));
    // The file comes back with its two old links, as the failed save did not reach it.
    EXPECT_EQ(suunnitelma.tallennetut().size(), 2);
}

TEST_F(LiitosMalliTest, LinkingStartsOnTheFarmOfTheEarlierLinksOrAfterTheFirstMapQuestion)
{
    // This model has the map open and its farm is "Tila", the folder the map lies in. SaakoLiittaa
    // compares that with the farms of the maps already linked.
    maps::KarttaMalli kartanMalli(kartta, {});
    kartanMalli.AvaaMaarattyKartta(kartanPolku);
    esitys.messages.clear();

    // The first map of the plan: the question, with the map help's topic; Cancel stops.
    esitys.answer(Answer::Cancel);
    // Both answers are tried with no links in the plan, and answering does not create one, so the
    // same question comes the second time too.
    EXPECT_FALSE(maps::SaakoLiittaa(kartanMalli, suunnitelma));
    ASSERT_EQ(esitys.messages.size(), 1);
    const common::Message& kysymys = esitys.messages[0];
    EXPECT_EQ(kysymys.text, "Liität ensimmäistä karttaa Aravo- suunnitelmaan.\rTämä kartta kuuluu tilalle: \"Tila\"\r"
                            "Varmista että: \r  * tämä on oikean tilan kartta,\r  * kartta ei ole liitetty "
                            "edellisvuoden suunnitelmaan.\rOhje: paina F1");
    EXPECT_EQ(kysymys.buttons, common::Buttons::OkCancel);
    EXPECT_EQ(kysymys.unattended, common::Answer::Cancel);
    EXPECT_EQ(kysymys.helpContext, 881);
    EXPECT_EQ(kysymys.helpCollection, "kartta.chm");
    esitys.answer(Answer::Ok);
    EXPECT_TRUE(maps::SaakoLiittaa(kartanMalli, suunnitelma));

    // Links to a map of another farm, and to one whose farm cannot be read.
    struct Tapaus {
        const char* mika;
        QString polku;
        QString viesti;
    };
    // The linked farm is read from the folder above the map: root/Mäki/PELTO gives Mäki, while
    // root/PELTO has no farm folder and cannot be compared.
    const QString juuri = basKartta::KarttojenKansionPolku();
    for (const Tapaus& t : {Tapaus{"another farm", juuri + "/Mäki/PELTO",
                                   "Olet liittämässä Aravo- suunnitelmaan karttaan, joka kuuluu eri tilalle kuin "
                                   "aikaisemmin liitetyt kartat. Vaihda oikean tilan kartta tai pura kaikki entiset "
                                   "liitokset.\r\rAikaisemmin liitetty tila on: Mäki\rTämän kartan tila on: Tila"},
                            // Farm folders keep their case, and so do their names told.
                            Tapaus{"the farm in another case", juuri + "/tila/PELTO",
                                   "Olet liittämässä Aravo- suunnitelmaan karttaan, joka kuuluu eri tilalle kuin "
                                   "aikaisemmin liitetyt kartat. Vaihda oikean tilan kartta tai pura kaikki entiset "
                                   "liitokset.\r\rAikaisemmin liitetty tila on: tila\rTämän kartan tila on: Tila"},
                            Tapaus{"a map in the maps root", juuri + "/PELTO", "Liitoksia ei pystytä tarkistamaan."}}) {
        SCOPED_TRACE(t.mika);
        esitys.messages.clear();
        // Takes away the link of the case before, so each case is judged by its own link.
        suunnitelma.mcolKarttojenLiitokset().PoistaKaikkiLiitokset();
        liita(1, t.polku, "F0000001");
        EXPECT_FALSE(maps::SaakoLiittaa(kartanMalli, suunnitelma));
        EXPECT_EQ(esitys.texts(), QStringList{t.viesti});
    }

    // Links on this farm need no question; after every link is gone the question comes again.
    esitys.messages.clear();
    suunnitelma.mcolKarttojenLiitokset().PoistaKaikkiLiitokset();
    // The other map lies under the same farm folder, and that is enough: a plan may be linked to
    // several maps of one farm.
    liita(1, toinenKartta, "F0000001");
    EXPECT_TRUE(maps::SaakoLiittaa(kartanMalli, suunnitelma));
    EXPECT_TRUE(esitys.messages.isEmpty());
    esitys.answer(Answer::Yes);
    // Shows that the question depends on the links held now and not on whether it was answered
    // before.
    malli().cmdPuraLiitosKaikista_Click();
    esitys.messages.clear();
    esitys.answer(Answer::Cancel);
    EXPECT_FALSE(maps::SaakoLiittaa(kartanMalli, suunnitelma));
    // value(0) gives an empty string if there was no message, so the check fails cleanly instead
    // of reading past the end of the list.
    EXPECT_TRUE(esitys.texts().value(0).startsWith("Liität ensimmäistä karttaa"));

    // A plan without parcels.
    esitys.messages.clear();
    // Without parcels the answer is no even though there are no links either, and the first-map
    // question is not asked.
    suunnitelma.rivit.clear();
    EXPECT_FALSE(maps::SaakoLiittaa(kartanMalli, suunnitelma));
    EXPECT_EQ(esitys.texts(), QStringList{"Suunnitelmaan ei kuulu yhtään lohkoa. Liitoksia ei voida tehdä."});
}

TEST(LiitoskuviotTest, TheCentreIsTheMiddleOfTheOuterCornersBox)
{
    TestFolder kansio;
    RecordingPresenter esitys;
    const QString polku = basKartta::LuoUusiKartta("PELTO", kansio.path());
    {
        platform::mapcad::MapDatabase kartta = platform::mapcad::MapDatabase::open(polku);
        kartta.setCurrentLayer("LOHKOT");
        kartta.beginPolygon("F0000001", 7, {});
        // The corners span x from 10 to 50 and y from 20 to 80, so the middle of the box is (30,
        // 50). The mean of the corners would be about (33.3, 40), which tells the two ways apart.
        for (const auto& [x, y] : {std::pair{10.0, 20.0}, {50.0, 20.0}, {40.0, 80.0}})
            kartta.addVertex(x, y);
        kartta.closePolygon("F0000001");
        testing_support::nelio(kartta, "LOHKOT", "F0000002", 0, 0, 10);
    }
    double x = 0;
    double y = 0;
    ASSERT_TRUE(basKartta::EtsiKuvionKeskipiste(polku, "F0000001", x, y));
    EXPECT_DOUBLE_EQ(x, 30);
    EXPECT_DOUBLE_EQ(y, 50);
    // The blanks around the key are ignored in the search. The square from 0 to 10 has its middle
    // at 5.
    ASSERT_TRUE(basKartta::EtsiKuvionKeskipiste(polku, " F0000002 ", x, y));
    EXPECT_DOUBLE_EQ(x, 5);
    EXPECT_TRUE(esitys.messages.isEmpty());

    // An unknown key returns false and tells the user, while the successful searches above stayed
    // silent.
    EXPECT_FALSE(basKartta::EtsiKuvionKeskipiste(polku, "F0000003", x, y));
    EXPECT_EQ(esitys.texts(), QStringList{"Kuvion keskipiste ei löydy."});
}

} // namespace
