/*
 * Drives the text commands of a map through queued mouse clicks and checks the text records they
 * leave in the file. The fixture puts two texts on a scaled map, opens it in KarttaMalli and lays
 * Tekstikomennot over it, with the window's controls replaced by plain members that callbacks read
 * and fill. A test queues points, a cancel and answers before it starts a command, since the
 * command takes them while it runs. Turning goes through Tekstikierto, which writes an angle only
 * while its Tag holds a text's ID. The last test checks LahinKoko's search by itself.
 */
#include "maps/Karttatekstit.h"
#include "maps/Karttakohteet.h"
#include "maps/Karttatasot.h"
#include "maps/Karttatietokanta.h"
#include "maps/MuutosMalli.h"
#include "maps/Otsikkotietueet.h"
#include "maps/Tekstikomennot.h"
#include "platform/mapcad/MapFormat.h"
#include "support/Bitmaps.h"
#include "support/RecordingMapControl.h"
#include "support/RecordingPresenter.h"
#include "support/TestFolder.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>

namespace {

using common::Answer;
using maps::KarttaMalli;
using maps::Tekstikomennot;
using platform::mapcad::MapDatabase;
using testing_support::RecordingMapControl;
using testing_support::RecordingPresenter;
using testing_support::TestFolder;

// The fields of a text as stored, trimmed.
struct Teksti {
    // vx1 and vy1 are the place, vx2 the angle, rad the height and ecolor the colour, where 256
    // follows the layer.
    QString kerros, teksti, vx1, vy1, vx2, rad, ecolor;
};

// Reads the texts in the order of the file, which the tests rely on: index 0 is the fixture's
// Pelto, 1 is Vapaa, and added texts come after them from 2 on.
QList<Teksti> tekstit(const QString& polku)
{
    MapDatabase kartta = MapDatabase::open(polku);
    QList<Teksti> kaikki;
    for (bool lisaa = kartta.moveFirst(); lisaa; lisaa = kartta.skip()) {
        // Fields are compared trimmed because they can carry blanks. Records of other sections,
        // and entities that are not texts, are passed over.
        if (kartta.getField("SECTION").trimmed() != "E" || kartta.getField("DESCR").trimmed() != "TEXT")
            continue;
        // The record holds the layer's key, so it is turned into the name the tests compare with.
        kaikki << Teksti{basKartta::HaeKerroksenNimi(polku, kartta.getField("LAYER")),
                         kartta.getField("TEXT").trimmed(),
                         kartta.getField("VX1").trimmed(),
                         kartta.getField("VY1").trimmed(),
                         kartta.getField("VX2").trimmed(),
                         kartta.getField("RAD").trimmed(),
                         kartta.getField("ECOLOR").trimmed()};
    }
    return kaikki;
}

// A ready map (background 2000 x 1000 pixels over 500 x 250 m) with a parcel
// name at (100, 100) and a free text at (300, 100), open in the window's model
// with the text commands over it; the window's controls are plain values.
class KarttatekstitTest : public ::testing::Test {
protected:
    // Builds the file first, then the model, then the commands, as each needs the one before it.
    // The map is written in a block of its own, so kartta is gone when the model opens the same
    // file.
    KarttatekstitTest()
    {
        const QString kuva = kansio.write("pelto.bmp", testing_support::bmpTiedosto());
        EXPECT_TRUE(basKartta::TallennaTaustakartanNimi(polku, kuva));
        {
            MapDatabase kartta = MapDatabase::open(polku);
            EXPECT_TRUE(basKartta::TallennaOtsikkotietue(kartta, "1", {"500", "250", {}, {}, {}, {}}));
            kartta.setCurrentLayer("LOHKOT_TXT");
            // The height is 10 and the angle 30. An angle other than 0 lets the turning tests tell
            // the text's own angle from a bar that was reset.
            kartta.addText("T1", 100, 100, 10, 1, 30, "Pelto");
            kartta.setCurrentLayer("VAPAA_TXT");
            kartta.addText("T2", 300, 100, 10, 1, 0, "Vapaa");
        }
        KarttaMalli::Ikkuna ik;
        malli = std::make_unique<KarttaMalli>(ohjain, ik);
        malli->AvaaMaarattyKartta(polku);

        Tekstikomennot::Ikkuna t;
        t.txtLisattava = [this] { return lisattava; };
        // Keeps the current content and also every value set, since a command may fill the box and
        // empty it again before the test can look.
        t.asetaLisattava = [this](const QString& teksti) {
            lisattava = teksti;
            lisattavat << teksti;
        };
        t.aihe = [this] { return aihe; };
        t.valitseAihe = [this](int i) { aihe = i; };
        // Clicks the box only when the topic is hidden, so that showing a visible topic does
        // nothing.
        t.naytaAihe = [this](int i) {
            if (!malli->nakyvyys().tekstit[size_t(i)])
                malli->chkNaytaTeksti_Click(i, true);
        };
        t.toista = [this] { return toista; };
        t.opaste = [this](const QString& teksti) { opasteet << teksti; };
        t.naytaKierto = [this] { ++kiertoNaytetty; };
        // Notes the question together with the old text offered, then hands out the next answer.
        // With no answers left it returns false, as a cancelled question does, and this is how
        // several tests end a command.
        t.PyydaTeksti = [this](QString& uusi, int maksimi, const QString& opaste, const QString& vanha) {
            kysytyt << opaste + "|" + vanha;
            EXPECT_EQ(maksimi, 40);
            if (vastaukset.isEmpty())
                return false;
            uusi = vastaukset.takeFirst();
            return true;
        };
        komennot = std::make_unique<Tekstikomennot>(*malli, ohjain, t);
        // Acts as a bar that reports each setting at once as a change. An asterisk is added to the
        // noted value if Tag held an ID at that moment, that is, if the change would have been
        // written to a text.
        komennot->hsbKierra().asetaPalkki = [this](int arvo) {
            palkinArvot << QString("%1%2").arg(arvo).arg(komennot->hsbKierra().Tag.isEmpty() ? "" : "*");
            komennot->hsbKierra().hsbKierra_Change(arvo);
        };
        // Opening the map may leave messages and prompts; the tests count only their own.
        esitys.messages.clear();
        ohjain.prompts.clear();
    }

    // Sets the boxes of all six topics. An empty list in braces makes every element false and so
    // hides them all.
    void nayta(std::array<bool, 6> aiheet)
    {
        for (int i = 0; i < 6; ++i)
            malli->chkNaytaTeksti_Click(i, aiheet[size_t(i)]);
    }

    TestFolder kansio;
    RecordingPresenter esitys;
    RecordingMapControl ohjain;
    QString polku = basKartta::LuoUusiKartta("PELTO", kansio.path());
    std::unique_ptr<KarttaMalli> malli;
    // Declared after malli, which it was built on, and therefore destroyed before it.
    std::unique_ptr<Tekstikomennot> komennot;
    QString lisattava;
    QStringList lisattavat;
    // No topic is chosen at -1. In these tests 0 leads to the layer LOHKOT_TXT and 5 to VAPAA_TXT.
    int aihe = -1;
    bool toista = false;
    QStringList opasteet;
    QStringList kysytyt;
    QStringList vastaukset;
    QStringList palkinArvot;
    int kiertoNaytetty = 0;
};

TEST_F(KarttatekstitTest, ATypedTextIsPlacedAtEveryClickAndAnAskedOneIsAskedAnew)
{
    aihe = 5;
    toista = true;
    lisattava = "Kylvetty 12.5.";
    ohjain.point(50, 50);
    ohjain.point(60, 60);
    // Repeating is on, so the command would go on waiting for places; the cancel ends it. Two
    // points and the cancel make the three prompts checked below.
    ohjain.cancel();
    komennot->cmdLisaaTeksti_Click();
    EXPECT_TRUE(kysytyt.isEmpty());
    // The topic's box was ticked: the new texts show.
    EXPECT_TRUE(malli->nakyvyys().tekstit[5]);
    QList<Teksti> kaikki = tekstit(polku);
    ASSERT_EQ(kaikki.size(), 4);
    for (int i : {2, 3}) {
        EXPECT_EQ(kaikki[i].kerros, "VAPAA_TXT");
        EXPECT_EQ(kaikki[i].teksti, "Kylvetty 12.5.");
        // The size of new texts (V/6), angle 0, the layer's colour.
        EXPECT_EQ(kaikki[i].rad, "21");
        EXPECT_EQ(kaikki[i].vx2, "0");
        EXPECT_EQ(kaikki[i].ecolor, "256");
    }
    EXPECT_EQ(kaikki[3].vx1, "60");
    EXPECT_EQ(ohjain.prompts, QStringList(3, "Vasen=osoita paikka. Oikea=peruuta"));
    EXPECT_TRUE(opasteet.contains("Osoita lisättävän tekstin paikka."));
    EXPECT_EQ(opasteet.last(), "");
    // The box is emptied when the command ends, which makes the next command ask for its texts.
    EXPECT_EQ(lisattava, "");
    EXPECT_FALSE(malli->mbToimintoKesken());

    // With the box empty, every placement asks first.
    vastaukset = {"Eka", "Toka"};
    ohjain.point(70, 70);
    ohjain.point(80, 80);
    komennot->mnuTekstiLisaa_Click(0);
    // The menu item chose its own topic, replacing the 5 left from the first part.
    EXPECT_EQ(aihe, 0);
    const QString kysymys = "Anna lisättävä teksti (enintään 40 merkkiä)|";
    EXPECT_EQ(kysytyt, QStringList({kysymys, kysymys, kysymys}));
    kaikki = tekstit(polku);
    ASSERT_EQ(kaikki.size(), 6);
    EXPECT_EQ(kaikki[4].teksti, "Eka");
    EXPECT_EQ(kaikki[4].kerros, "LOHKOT_TXT");
    EXPECT_EQ(kaikki[5].teksti, "Toka");
    EXPECT_TRUE(esitys.messages.isEmpty()) << esitys.texts().join("\n").toStdString();
}

TEST_F(KarttatekstitTest, WhatIsMissingIsToldAndNothingIsAdded)
{
    // The topic is still -1, so the command stops at the missing choice before it asks for a
    // place.
    komennot->cmdLisaaTeksti_Click();
    EXPECT_EQ(esitys.texts(), QStringList{"Valitse listasta lisättävä tekstin aihe"});

    nayta({});
    esitys.messages.clear();
    komennot->cmdEditoiTekstia_Click(Tekstikomennot::MuutaTeksti);
    EXPECT_EQ(esitys.texts(), QStringList{"Osoita ensin valintaruudun avulla mitä kartan tekstiaihetta käsitellään."});

    // A map without the size of new texts.
    {
        MapDatabase kartta = MapDatabase::open(polku);
        // Header record 6 is found under the key V6. Marking it deleted and packing the file
        // removes it for good, and the block ends before the command reads the map.
        ASSERT_TRUE(kartta.seek("V6"));
        kartta.markDeleted();
        kartta.pack();
    }
    esitys.messages.clear();
    aihe = 0;
    toista = true;
    lisattava = "Pelto 2";
    // A place is ready, so the missing size is the only thing that keeps the text from being
    // added.
    ohjain.point(50, 50);
    komennot->cmdLisaaTeksti_Click();
    EXPECT_EQ(esitys.texts(), QStringList{"Tekstia ei voida lisätä, tekstin koko ei löydy."});
    EXPECT_EQ(tekstit(polku).size(), 2);
    EXPECT_FALSE(malli->mbToimintoKesken());
}

TEST_F(KarttatekstitTest, ChangingPassesOverTopicsNotTickedAndAnEmptyAnswerEnds)
{
    nayta({false, false, false, false, false, true});
    toista = true;
    // On the parcel name: nothing is picked, and the next click is waited for.
    ohjain.point(105, 100);
    ohjain.point(305, 100);
    vastaukset = {"Vapaa 2"};
    ohjain.cancel();
    komennot->cmdEditoiTekstia_Click(Tekstikomennot::MuutaTeksti);
    EXPECT_EQ(kysytyt, QStringList{"Anna muutettava teksti (enintään 40 merkkiä)|Vapaa"});
    const QList<Teksti> kaikki = tekstit(polku);
    EXPECT_EQ(kaikki[0].teksti, "Pelto");
    EXPECT_EQ(kaikki[1].teksti, "Vapaa 2");
    // One prompt for the click on the hidden topic, one for the text that was changed and one for
    // the cancel.
    EXPECT_EQ(ohjain.prompts, QStringList(3, "Vasen=valitse, oikea=peruuta"));
    EXPECT_TRUE(opasteet.contains("Valitse hiirellä muutettava teksti."));

    // A cancelled question ends the command.
    ohjain.prompts.clear();
    // No answer is left and no cancel is queued. Although repeating is on, the single prompt shows
    // that the unanswered question itself ended the command.
    ohjain.point(305, 100);
    komennot->cmdEditoiTekstia_Click(Tekstikomennot::MuutaTeksti);
    EXPECT_EQ(ohjain.prompts.size(), 1);
    EXPECT_EQ(tekstit(polku)[1].teksti, "Vapaa 2");
}

TEST_F(KarttatekstitTest, MovingWritesTheNewPlaceAndDeletingQuotesTheText)
{
    ohjain.point(105, 100);
    // The first point picks the text and this one is its new place. The fractions show that the
    // coordinates are stored unrounded.
    ohjain.point(123.25, 80.5);
    komennot->cmdEditoiTekstia_Click(Tekstikomennot::Siirra);
    EXPECT_EQ(tekstit(polku)[0].vx1, "123.25");
    EXPECT_EQ(tekstit(polku)[0].vy1, "80.5");
    EXPECT_TRUE(opasteet.contains("Osoita hiirellä tekstin uusi paikka."));

    // No keeps it.
    esitys.answer(Answer::No);
    // The text now stands at (123.25, 80.5), so the click has to follow it there.
    ohjain.point(128, 80);
    komennot->cmdEditoiTekstia_Click(Tekstikomennot::Poista);
    ASSERT_EQ(esitys.messages.size(), 1);
    EXPECT_EQ(esitys.messages[0].text, "Poistetaanko valittu teksti:\r\"Pelto\"");
    EXPECT_EQ(esitys.messages[0].buttons, common::Buttons::YesNoDefaultNo);
    // The deletion is also refused when nobody is there to answer.
    EXPECT_EQ(esitys.messages[0].unattended, common::Answer::No);
    EXPECT_EQ(tekstit(polku).size(), 2);

    esitys.answer(Answer::Yes);
    ohjain.point(128, 80);
    // Drops what the earlier commands put in the box, so the list below holds this deletion alone.
    lisattavat.clear();
    komennot->cmdEditoiTekstia_Click(Tekstikomennot::Poista);
    ASSERT_EQ(tekstit(polku).size(), 1);
    EXPECT_EQ(tekstit(polku)[0].teksti, "Vapaa");
    // It stood in the box until the command ended.
    EXPECT_EQ(lisattavat, QStringList({"Poistettiin: Pelto", ""}));
}

TEST_F(KarttatekstitTest, TurningSetsTheBarToTheAngleAndResetsItWithoutWriting)
{
    // Without "Toista " the next click ends it, after one text.
    ohjain.point(105, 100);
    // The first click picks the text; this second one only ends the turning, and its place does
    // not matter.
    ohjain.point(400, 200);
    komennot->cmdEditoiTekstia_Click(Tekstikomennot::Kierra);
    EXPECT_EQ(ohjain.prompts, QStringList({"Vasen=valitse, oikea=peruuta", "Napsautus=lopeta"}));
    EXPECT_EQ(kiertoNaytetty, 1);
    // The bar went to the text's angle before the Tag was set, and back to 0 after it was emptied.
    EXPECT_EQ(palkinArvot, QStringList({"30", "0"}));
    EXPECT_EQ(tekstit(polku)[0].vx2, "30");
    EXPECT_TRUE(komennot->hsbKierra().Tag.isEmpty());
    EXPECT_TRUE(opasteet.contains("Käytä kiertämiseen vierityspalkkia"));

    // With "Toista " the left button goes on to the next text.
    toista = true;
    ohjain.prompts.clear();
    ohjain.point(105, 100);
    ohjain.point(400, 200);
    // The second point was the left button that goes on to the next text; the cancel answers the
    // new request to pick one.
    ohjain.cancel();
    komennot->cmdEditoiTekstia_Click(Tekstikomennot::Kierra);
    EXPECT_EQ(ohjain.prompts, QStringList({"Vasen=valitse, oikea=peruuta", "Vasen=toista, oikea=lopeta",
                                           "Vasen=valitse, oikea=peruuta"}));
}

// The angle box shows the text's angle as turning starts, also when the bar
// stands at that angle already and so tells no change, as a window's bar does.
TEST_F(KarttatekstitTest, TheAngleBoxShowsTheTextsAngleAsTurningStarts)
{
    // The bar already stands at the angle of Pelto, so the callback below returns early and no
    // change is reported. The angle box must then be filled by some other way than
    // hsbKierra_Change.
    int palkki = 30;
    komennot->hsbKierra().asetaPalkki = [&](int arvo) {
        if (arvo == palkki)
            return;
        palkki = arvo;
        komennot->hsbKierra().hsbKierra_Change(arvo);
    };
    QStringList asteet;
    komennot->hsbKierra().naytaAsteet = [&](const QString& teksti) { asteet << teksti; };
    ohjain.point(105, 100);
    ohjain.point(400, 200);
    komennot->cmdEditoiTekstia_Click(Tekstikomennot::Kierra);
    ASSERT_FALSE(asteet.isEmpty());
    EXPECT_EQ(asteet.first(), "30");
    EXPECT_EQ(tekstit(polku)[0].vx2, "30") << "starting writes nothing";
}

TEST_F(KarttatekstitTest, TheBarWrapsRoundAndWritesTheAngleWhileItHoldsATextsId)
{
    // A turning object of its own, without the commands around it, so Tag and the values can be
    // set directly. It gets the map's path through a function.
    maps::Tekstikierto kierto(
        ohjain, [this] { return polku; }, [] { return true; });
    QStringList asteet;
    kierto.naytaAsteet = [&](const QString& teksti) { asteet << teksti; };
    // Without an ID nothing is written.
    kierto.asetaArvo(45);
    EXPECT_EQ(tekstit(polku)[0].vx2, "30");

    // From here each change goes to the record of T1.
    kierto.Tag = "T1";
    struct Case {
        const char* nimi;
        std::function<void()> teko;
        int arvo;
    };
    // The cases run in this order on one object, each starting from the angle the one before it
    // left. A typed 370 loses a full turn and becomes 10, and text that is no number counts as 0.
    const QList<Case> tapaukset{
        {"below 0 wraps to 359", [&] { kierto.hsbKierra_Change(-1); }, 359},
        {"360 wraps to 0", [&] { kierto.hsbKierra_Change(360); }, 0},
        {"a move", [&] { kierto.hsbKierra_Change(90); }, 90},
        {"370 typed", [&] { kierto.txtAstetta_Vahvista("370"); }, 10},
        {"nothing typed", [&] { kierto.txtAstetta_Vahvista(""); }, 0},
        {"letters typed", [&] { kierto.txtAstetta_Vahvista("abc"); }, 0},
    };
    for (const Case& c : tapaukset) {
        SCOPED_TRACE(c.nimi);
        c.teko();
        EXPECT_EQ(kierto.arvo(), c.arvo);
        EXPECT_EQ(tekstit(polku)[0].vx2, QString::number(c.arvo));
    }
    EXPECT_EQ(asteet.first(), "45");
    EXPECT_TRUE(asteet.contains("359"));
    EXPECT_TRUE(esitys.messages.isEmpty());
}

TEST_F(KarttatekstitTest, ColourAndSizeOpenTheDialogInTextModeAndWriteWhatWasAccepted)
{
    {
        MapDatabase kartta = MapDatabase::open(polku);
        // The key of a text's record is E followed by its ID.
        ASSERT_TRUE(kartta.seek("ET1"));
        kartta.setField("ECOLOR", "3");
    }
    maps::Muutoslomake nahty;
    int tila = 0;
    Tekstikomennot::Ikkuna t;
    // The form is copied before it is changed, so nahty shows what the dialog was opened with.
    t.NaytaMuutoslomake = [&](maps::Muutoslomake& j, int moodi) {
        nahty = j;
        tila = moodi;
        j.mlFontinVari = 9;
        j.mdFontinKokoM = 7.5;
        return true;
    };
    Tekstikomennot omat(*malli, ohjain, t);
    ohjain.point(105, 100);
    omat.cmdEditoiTekstia_Click(Tekstikomennot::VariJaKoko);
    // Mode 5 opens the dialog for the colour and size of one text.
    EXPECT_EQ(tila, 5);
    // The text's own colour, the map's style otherwise.
    EXPECT_EQ(nahty.mlFontinVari, 3);
    EXPECT_EQ(nahty.msDBFTiedosto, polku);
    const Teksti pelto = tekstit(polku)[0];
    EXPECT_EQ(pelto.ecolor, "9");
    EXPECT_EQ(pelto.rad, "7.5");
    MapDatabase kartta = MapDatabase::open(polku);
    ASSERT_TRUE(kartta.seek("ET1"));
    // As Str writes it: a blank before a positive number.
    EXPECT_EQ(kartta.getField("RAD").left(4), " 7.5");
}

// The dialog shows a text's colour that follows its layer as the layer's and
// its height as the nearest size of the list. Accepted with nothing changed it
// leaves the map's file byte for byte; what was changed is all that is written.
TEST_F(KarttatekstitTest, ColourAndSizeWriteOnlyWhatTheDialogChanged)
{
    // One way to use the dialog, with the colour and height the record should hold afterwards.
    struct Tapaus {
        const char* nimi;
        std::function<void(maps::MuutosMalli&)> muuta;
        QString ecolor, rad;
    };
    const QList<Tapaus> tapaukset{
        {"nothing changed", [](maps::MuutosMalli&) {}, "256", "10"},
        {"a colour clicked", [](maps::MuutosMalli& m) { m.napsauta(9, false); }, "9", "10"},
        // Without a sample to measure on, a chosen size is 21 m high.
        {"a size chosen", [](maps::MuutosMalli& m) { m.valitseKoko("14"); }, "256", "21"},
    };
    const QString tiedosto = platform::mapcad::dataFile(polku);
    // The block at the top puts colour 256 and height 10 back each time, because the cases that
    // change something write to the same record.
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        {
            MapDatabase kartta = MapDatabase::open(polku);
            ASSERT_TRUE(kartta.seek("ET1"));
            kartta.setField("ECOLOR", "256");
            kartta.setField("RAD", "10");
        }
        QFile ennen(tiedosto);
        ASSERT_TRUE(ennen.open(QIODevice::ReadOnly));
        // Read after the reset and before the command, so any difference comes from the command
        // alone.
        const QByteArray tavut = ennen.readAll();
        ennen.close();
        Tekstikomennot::Ikkuna ik;
        // Runs the dialog's model on the form, applies the case's change and accepts. Capturing t
        // by reference is enough, since the command finishes within the same round of the loop.
        ik.NaytaMuutoslomake = [&t](maps::Muutoslomake& j, int tila) {
            maps::MuutosMalli malli(j, tila);
            t.muuta(malli);
            return malli.hyvaksy();
        };
        Tekstikomennot omat(*malli, ohjain, ik);
        ohjain.point(105, 100);
        omat.cmdEditoiTekstia_Click(Tekstikomennot::VariJaKoko);
        const Teksti pelto = tekstit(polku)[0];
        EXPECT_EQ(pelto.ecolor, t.ecolor);
        EXPECT_EQ(pelto.rad, t.rad);
        // The other cases write on purpose, so only this one compares the whole file.
        if (QString(t.nimi) == "nothing changed") {
            QFile jalkeen(tiedosto);
            ASSERT_TRUE(jalkeen.open(QIODevice::ReadOnly));
            EXPECT_TRUE(jalkeen.readAll() == tavut) << "the map's file as it was";
        }
        EXPECT_TRUE(esitys.messages.isEmpty()) << esitys.texts().join("|").toStdString();
    }
}

TEST(LahinKoko, IsTheFirstSizeWhoseNextIsNoNearer)
{
    const QStringList koot = maps::FonttienKoot();
    // Each size is half its points high; 16 cannot be measured.
    const auto korkeus = [](double koko) -> std::optional<double> {
        if (koko == 16)
            return std::nullopt;
        return koko / 2;
    };
    struct Case {
        double haettu;
        double koko;
    };
    // For 4.5 the sizes 8 and 10 are 4 and 5 high, both 0.5 away, and 8 stays; 4.6 is nearer to 5
    // and gives 10. For 9 the search passes over the unmeasured 16: 14 is 2 away and 20 only 1.
    // Values outside the range end at the smallest or largest size.
    const QList<Case> tapaukset{
        {0, 8},    {4, 8},  {4.5, 8}, // a tie keeps the first
        {4.6, 10}, {6, 12}, {6.9, 14}, {7.5, 14}, {9, 20}, {100, 20}, {-3, 8},
    };
    for (const Case& c : tapaukset) {
        SCOPED_TRACE(c.haettu);
        EXPECT_EQ(basKartta::LahinKoko(c.haettu, koot, korkeus), c.koko);
    }
    // When no size can be measured at all, the result is 12.
    EXPECT_EQ(basKartta::LahinKoko(5, koot, [](double) { return std::optional<double>(); }), 12);
    // The first size that is no nearer ends the search, even when a later one would be.
    const auto kuoppa = [](double koko) -> std::optional<double> { return koko == 12 ? 100 : koko; };
    // The distances to 20 are 12 for size 8, 10 for size 10 and 80 for size 12, which measures
    // 100. The search stops there with 10, although size 20 would match exactly.
    EXPECT_EQ(basKartta::LahinKoko(20, koot, kuoppa), 10);
}

} // namespace
