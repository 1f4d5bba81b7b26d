/*
 * Drives the edit command on a map whose parcels, obstacles and lines are known, where index 0
 * formats a figure, 1 deletes it and 2 shows its measures. Clicks and cancels are queued on the
 * map control and answers on the presenter, both before the command is run, and the command uses
 * them up in that order. The results are read from the map's records, the plan's links and the
 * recorded prompts, redraws and lockings. A plan that counts its stores shows when the links are
 * written.
 */
#include "maps/Kohdemuokkaus.h"
#include "maps/Kuviokartta.h"
#include "maps/TestiSuunnitelma.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

using common::Answer;

const QString Maatila887 = "Lohkoja ei saa poistaa kuin muista kuin sen tilan kartoista, jolle suunnitelma on "
                           "tehty.\rTämä kartta kuuluu tilalle: \"TILA\"\rOnko tämä sama tila jolle suunnitelma on "
                           "tehty?\r\rOhje: paina F1";

// A plan whose file can be swapped for one that cannot be written, and that
// counts how often its links were stored.
class Suunnitelma : public testing_support::TestiSuunnitelma {
public:
    using TestiSuunnitelma::TestiSuunnitelma;
    QString pubDBPolku() const override
    {
        // The path is asked for when the links are stored, so counting the calls counts the
        // stores. The counter is mutable because this method is const.
        ++tallennuksia;
        return rikki.isEmpty() ? TestiSuunnitelma::pubDBPolku() : rikki;
    }
    mutable int tallennuksia = 0;
    // While this is empty the plan's real path is used; any other value replaces it.
    QString rikki;
};

// The model over the ready map with all three figure layers shown; the tab's
// option "Lohko" chosen and "Toista" as the test sets it.
class KohdemuokkausTest : public testing_support::Kuviokartta {
protected:
    KohdemuokkausTest()
    {
        // This appends the names one by one, so after a single command the list equals
        // Pidettavat(), and a second locking would make it longer.
        ikkuna.LukitseOhjaimet = [this](const QStringList& pidettavat) { lukitut << pidettavat; };
        // Plays a user who picks colour 3 and accepts the form; tila is kept for the test to
        // check.
        ikkuna.NaytaMuutoslomake = [this](maps::Muutoslomake& j, int tila) {
            tilat << tila;
            j.mlViivanVari = 3;
            return true;
        };
        malli = std::make_unique<maps::KarttaMalli>(ohjain, ikkuna, &suunnitelma);
        malli->AvaaMaarattyKartta(polku);
        malli->chkNaytaKerrokset_Click(1, true);
        malli->chkNaytaKerrokset_Click(2, true);
        maps::Kohdemuokkaus::Ikkuna muokkaus;
        // The callbacks read the fixture's fields when they are called, so a test can still change
        // the option or the repeating after the command has been built.
        muokkaus.lohkot.optPiirra = [this] { return optPiirra; };
        muokkaus.lohkot.chkToistaLohkot = [this] { return toista; };
        muokkaus.lohkot.lblOpaste = [this](const QString& t) { opasteet << t; };
        // Keeps the arguments as one line joined by '|' and answers with mitat, where false ends a
        // repeated command.
        muokkaus.NaytaKohteenMitat = [this](const QString& p, platform::mapcad::MapControl&, const QString& v,
                                            const QString& e, const QString& l, const QString& id,
                                            const QString& avain) {
            mitatut << QStringList{p, v, e, l, id, avain}.join('|');
            return mitat;
        };
        komento = std::make_unique<maps::Kohdemuokkaus>(*malli, ohjain, &suunnitelma, muokkaus);
        // Whatever opening the map and showing its layers recorded is dropped, so the tests count
        // from zero.
        esitys.messages.clear();
        ohjain.calls.clear();
    }

    // Links a parcel of the plan to a figure of this map and stores the plan, then zeroes the
    // counter so that this store is not counted. The link names the map with its extension,
    // although polku has none.
    void liita(qint32 lohko, const QString& id)
    {
        ASSERT_TRUE(suunnitelma.mcolKarttojenLiitokset().LisaaLiitos(lohko, polku + ".dbf", id));
        ASSERT_TRUE(suunnitelma.TallennaKartanAvaimet());
        suunnitelma.tallennuksia = 0;
    }

    QStringList tallennetutPolygonit() const
    {
        QStringList idt;
        for (const clsKartanAvaimet& liitos : suunnitelma.tallennetut())
            idt << liitos.sFKeyPolygon;
        return idt;
    }

    Suunnitelma suunnitelma{juuri.copyTemplate()};
    maps::KarttaMalli::Ikkuna ikkuna;
    std::unique_ptr<maps::KarttaMalli> malli;
    // Built over *malli, so it is declared after it and destroyed before it.
    std::unique_ptr<maps::Kohdemuokkaus> komento;
    int optPiirra = 0;
    bool toista = false;
    bool mitat = true;
    QStringList opasteet;
    QStringList lukitut;
    QStringList mitatut;
    QList<int> tilat;
};

TEST_F(KohdemuokkausTest, NoToTheDeleteQuestionChangesNothingAndDrawsNothing)
{
    const QStringList alussa = kohteet();
    // The plan has no links yet, so the farm is asked about first and the deletion second; the
    // answers must be queued in that order.
    esitys.answer(Answer::Yes); // the farm
    esitys.answer(Answer::No);
    ohjain.point(75, 75);
    komento->cmdEditoi_Click(1);
    EXPECT_EQ(esitys.texts(), (QStringList{Maatila887, "Poistetaanko tämä este?"}));
    EXPECT_EQ(esitys.messages.at(0).helpContext, 887);
    EXPECT_EQ(kohteet(), alussa);
    EXPECT_FALSE(ohjain.calls.contains("regenerate 1"));
    EXPECT_EQ(lukitut, maps::Kohdemuokkaus::Pidettavat());
    EXPECT_FALSE(malli->mbToimintoKesken());
    EXPECT_EQ(ohjain.cursor, 1);
}

TEST_F(KohdemuokkausTest, WithoutLinksTheFarmIsConfirmedOncePerOpenedMapAndNoEndsTheCommand)
{
    esitys.answer(Answer::No);
    komento->cmdEditoi_Click(1);
    EXPECT_EQ(esitys.texts(), QStringList{Maatila887});
    // "No" to the farm ends the command before a figure is asked for.
    EXPECT_TRUE(ohjain.prompts.isEmpty());
    EXPECT_FALSE(malli->mbTilaVahvistettu());

    esitys.answer(Answer::Yes);
    ohjain.cancel();
    komento->cmdEditoi_Click(1);
    EXPECT_TRUE(malli->mbTilaVahvistettu());
    EXPECT_EQ(ohjain.prompts.size(), 1);

    // The farm is confirmed by now, so this run asks for a figure at once: the messages stay at
    // two while the prompts grow to two.
    ohjain.cancel();
    komento->cmdEditoi_Click(1);
    EXPECT_EQ(esitys.messages.size(), 2);
    EXPECT_EQ(ohjain.prompts.size(), 2);

    // Opening a map drops the confirmation, even when it is the same map.
    malli->AvaaMaarattyKartta(polku);
    esitys.answer(Answer::No);
    komento->cmdEditoi_Click(1);
    EXPECT_EQ(esitys.texts().last(), Maatila887);
}

TEST_F(KohdemuokkausTest, DeletingALinkedParcelRemovesItsLinkAndStoresTheLinksOnceAtTheEnd)
{
    // Figure F0000001 is the parcel clicked first and loses its link; F0000000 is not touched and
    // must keep its own.
    liita(1, "F0000001");
    liita(2, "F0000000");
    toista = true;
    // The plan's farm is the map's: no farm question.
    ohjain.point(275, 275);
    esitys.answer(Answer::Yes);
    ohjain.point(75, 75);
    esitys.answer(Answer::Yes);
    ohjain.point(900, 900); // nothing there: the pass does nothing
    ohjain.point(502, 500); // a parcel name only: nothing is picked
    ohjain.cancel();
    komento->cmdEditoi_Click(1);
    EXPECT_EQ(esitys.texts(), (QStringList{"Poistetaanko tämä lohko?", "Poistetaanko tämä este?"}));
    EXPECT_FALSE(kohteet().contains("F0000001"));
    EXPECT_FALSE(kohteet().contains("F0000002"));
    // Four clicks and the cancel that ends the repeating. A click that hits nothing does not end
    // it.
    EXPECT_EQ(ohjain.prompts.size(), 5);
    // Two figures were deleted, but the links are stored just once, after the last pass. Each
    // deletion redraws the map on its own, so there are two redraws.
    EXPECT_EQ(suunnitelma.tallennuksia, 1);
    EXPECT_EQ(tallennetutPolygonit(), QStringList{"F0000000"});
    EXPECT_EQ(ohjain.calls.count("regenerate 1"), 2);
}

TEST_F(KohdemuokkausTest, AnotherFarmsPlanIsAskedAboutAndAFailedStoreIsToldWithTheMapChanged)
{
    // The plan gets links to maps in two farm folders. That brings up the question with help page
    // 886 in place of the plain farm question, 887.
    const QString muu = basKartta::KarttojenKansionPolku() + "/MUU";
    QDir().mkpath(muu);
    ASSERT_TRUE(
        suunnitelma.mcolKarttojenLiitokset().LisaaLiitos(2, basKartta::LuoUusiKartta("MUU", muu) + ".dbf", "F0000000"));
    liita(1, "F0000001");
    esitys.answer(Answer::No);
    komento->cmdEditoi_Click(1);
    ASSERT_EQ(esitys.messages.size(), 1);
    EXPECT_EQ(esitys.messages.at(0).text, "Olet poistamassa lohkoa kartasta, joka kuuluu eri tilalle kuin "
                                          "suunnitelma. Tämä voi aiheuttaa virheen. Haluatko varmasti "
                                          "jatkaa?\r\rOhje: paina F1");
    EXPECT_EQ(esitys.messages.at(0).helpContext, 886);
    EXPECT_TRUE(ohjain.prompts.isEmpty());

    esitys.messages.clear();
    suunnitelma.rikki = juuri.path(); // a folder: the plan cannot be written
    esitys.answer(Answer::Yes);
    esitys.answer(Answer::Yes);
    ohjain.point(275, 275);
    komento->cmdEditoi_Click(1);
    EXPECT_EQ(esitys.texts().last(), "Karttojen avaimia ei saatu tallennettua");
    // The figure is already gone from the map and its link from the plan's collection when the
    // store fails. Neither is put back; the user is only told.
    EXPECT_FALSE(kohteet().contains("F0000001"));
    EXPECT_FALSE(suunnitelma.mcolKarttojenLiitokset().OnkoKartanLohkoLiitetty(polku + ".dbf", "F0000001"));
}

TEST_F(KohdemuokkausTest, MuotoileFormatsTheLineOverTheParcelAndRedraws)
{
    // The line and the parcel both lie under this point, and the line is the one that must be
    // picked.
    ohjain.point(150, 151);
    komento->cmdEditoi_Click(0);
    EXPECT_EQ(tilat, QList<int>{4});
    basKartta::Kohteentiedot tiedot;
    ASSERT_TRUE(basKartta::LueKohteenTiedot(polku, viivat, "L0000001", tiedot));
    EXPECT_EQ(tiedot.ECOLOR.trimmed(), "3");
    EXPECT_EQ(ohjain.calls.count("regenerate 1"), 1);
}

TEST_F(KohdemuokkausTest, WithoutAnOptionNothingHappens)
{
    optPiirra = -1;
    komento->cmdEditoi_Click(0);
    EXPECT_TRUE(ohjain.prompts.isEmpty());
    // Without an option the command returns before it locks the window.
    EXPECT_TRUE(lukitut.isEmpty());
}

TEST_F(KohdemuokkausTest, TiedotShowsTheObstaclesOnceToldAndFalseEndsTheCommand)
{
    // Index 1 is the obstacle layer. The command has to show it again by itself, as their area
    // counts in the parcel's.
    malli->chkNaytaKerrokset_Click(1, false);
    toista = true;
    ohjain.point(20, 300);
    ohjain.point(75, 75);
    ohjain.point(150, 151);
    mitat = true;
    komento->cmdEditoi_Click(2);
    EXPECT_TRUE(malli->nakyvyys().kerrokset[1]);
    EXPECT_EQ(esitys.texts(),
              QStringList{"Viljelyesteet asetetaan näkyviin, jotta niiden ala tulee huomioiduksi lohkon alassa."});
    EXPECT_EQ(mitatut.size(), 3);
    // The parcel layer's key is there twice: first as one of the map's three layer keys, then as
    // the layer of the figure picked.
    EXPECT_EQ(mitatut.at(0), QStringList({polku, viivat, esteet, lohkot, "F0000000", lohkot}).join('|'));
    // The section from index 4 on is the fifth field and the rest, that is the figure and its
    // layer: the second click hit the obstacle.
    EXPECT_EQ(mitatut.at(1).section('|', 4), "F0000002|" + esteet);

    // Told once in the window's life; a False answer is the last pass.
    malli->chkNaytaKerrokset_Click(1, false);
    // The layer is shown again but the message is not repeated. The first click is measured and
    // answered with false, so the second one is left unused: three measurements and one make four.
    mitat = false;
    ohjain.point(20, 300);
    ohjain.point(75, 75);
    komento->cmdEditoi_Click(2);
    EXPECT_TRUE(malli->nakyvyys().kerrokset[1]);
    EXPECT_EQ(esitys.messages.size(), 1);
    EXPECT_EQ(mitatut.size(), 4);
}

// A map from elsewhere whose parcels lie on a layer of another key.
TEST_F(KohdemuokkausTest, TheLayerKeysAreHeldPerOpenedMap)
{
    // This first run makes the command look up the keys of the ready map; if they were kept for
    // the next map, the last check would fail.
    ohjain.point(20, 300);
    komento->cmdEditoi_Click(2);
    ASSERT_EQ(mitatut.size(), 1);

    const QString toinen = tila + "/TOINEN";
    for (const char* tarkennin : {".dbf", ".ndx"})
        ASSERT_TRUE(QFile::copy(polku + tarkennin, toinen + tarkennin));
    {
        // The block closes the database before the model opens the copy.
        platform::mapcad::MapDatabase kartta = platform::mapcad::MapDatabase::open(toinen);
        // The layer's own ID and the LAYER of each figure on it must change together, or the
        // figures would point to a layer that is not there.
        for (bool lisaa = kartta.moveFirst(); lisaa; lisaa = kartta.skip()) {
            const QString laji = kartta.getField("SECTION").trimmed();
            if (laji == "L" && kartta.getField("DESCR").trimmed() == "LOHKOT")
                kartta.setField("ID", "P1");
            if (laji == "E" && kartta.getField("LAYER").trimmed() == lohkot)
                kartta.setField("LAYER", "P1");
        }
    }
    malli->AvaaMaarattyKartta(toinen);
    malli->chkNaytaKerrokset_Click(0, true);
    ohjain.point(20, 300);
    komento->cmdEditoi_Click(2);
    ASSERT_EQ(mitatut.size(), 2);
    // Only the parcel key is new; the keys of lines and obstacles are the same in the copy.
    EXPECT_EQ(mitatut.at(1), QStringList({toinen, viivat, esteet, "P1", "F0000000", "P1"}).join('|'));
}

} // namespace
