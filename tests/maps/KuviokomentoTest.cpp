/*
 * Runs the drawing command for map figures against a map in a temporary folder and checks what
 * ends up in the map, on the canvas and in the window. The fixture opens the map in a KarttaMalli
 * and wires the callbacks to lambdas that append to loki or read the fixture's flags. A test first
 * sets the flags and queues points and cancels on the recording canvas, then calls piirra(), which
 * runs the command to its end on that queue. The last test leaves the command out and asks the
 * model directly which layers it shows.
 */
#include "maps/Kuviokomento.h"
#include "maps/KarttaMalli.h"
#include "maps/Karttakohteet.h"
#include "maps/Karttatietokanta.h"
#include "maps/Otsikkotietueet.h"
#include "support/Bitmaps.h"
#include "support/RecordingMapControl.h"
#include "support/RecordingPresenter.h"
#include "support/TestFolder.h"

#include <gtest/gtest.h>

namespace {

using maps::KarttaMalli;
using maps::Kuviokomento;
using platform::mapcad::MapDatabase;
using testing_support::RecordingMapControl;
using testing_support::RecordingPresenter;
using testing_support::TestFolder;

// Opens the map anew, so it counts the entity records that were written there and not what the
// model holds. Each match adds 1; a map without such records gives 0.
int kohteita(const QString& polku)
{
    MapDatabase kartta = MapDatabase::open(polku);
    int n = 0;
    for (bool lisaa = kartta.moveFirst(); lisaa; lisaa = kartta.skip())
        n += kartta.getField("SECTION").trimmed() == "E";
    return n;
}

// A map ready for drawing, in a model whose window and boxes are recorded.
class KuviokomentoTest : public ::testing::Test {
protected:
    KuviokomentoTest()
    {
        const QString kuva = kansio.write("pelto.bmp", testing_support::bmpTiedosto());
        EXPECT_TRUE(basKartta::TallennaTaustakartanNimi(polku, kuva));
        {
            MapDatabase avattu = MapDatabase::open(polku);
            EXPECT_TRUE(basKartta::TallennaOtsikkotietue(avattu, "1", {"500", "250", {}, {}, {}, {}}));
        }
        ikkuna.LukitseOhjaimet = [this](const QStringList& pidettavat) { loki << "lukitse " + pidettavat.join(','); };
        ikkuna.VapautaOhjaimet = [this](const QStringList&) { loki << "vapauta"; };
        ikkuna.naytaValinnat = [this] { loki << "valinnat"; };
        malli = std::make_unique<KarttaMalli>(kartta, ikkuna);
        malli->AvaaMaarattyKartta(polku);
        ohjaimet.optPiirra = [this] { return valinta; };
        ohjaimet.chkEsitaPiirrettaessa = [this] { return esita; };
        ohjaimet.chkToistaLohkot = [this] { return toista; };
        ohjaimet.chkNaytaVainYksi = [this] { return vainYksi; };
        ohjaimet.mittojenTausta = [this](bool keltainen) { loki << QString("keltainen %1").arg(keltainen); };
        ohjaimet.naytto.ala = [this](const QString& t) { loki << "ala " + t; };
        ohjaimet.naytto.keha = [this](const QString& t) { loki << "keha " + t; };
        // Accepts the offered area without a dialog, and checks that the model still counts the
        // drawing as under way at that moment.
        ohjaimet.naytto.tulos.HyvaksyPintaAla = [this](double, double, std::optional<double>, const QString&, bool) {
            EXPECT_TRUE(malli->mbToimintoKesken());
            return true;
        };
        esitys.messages.clear();
        kartta.calls.clear();
        loki.clear();
    }

    void piirra(int indeksi = 0) { Kuviokomento(*malli, kartta, ohjaimet).cmdKuvio_Click(indeksi); }

    TestFolder kansio;
    RecordingPresenter esitys;
    RecordingMapControl kartta;
    KarttaMalli::Ikkuna ikkuna;
    std::unique_ptr<KarttaMalli> malli;
    Kuviokomento::Ohjaimet ohjaimet;
    QStringList loki;
    int valinta = 0;
    bool esita = false;
    bool toista = false;
    bool vainYksi = false;
    QString polku = basKartta::LuoUusiKartta("PELTO", kansio.path());
};

TEST_F(KuviokomentoTest, ACancelAtTheFirstCornerEndsTheRepetitionAndRedrawsTheMap)
{
    toista = true;
    esita = true;
    // The single cancel answers the prompt for the first corner, so one prompt in all shows that
    // the repetition did not ask again.
    kartta.cancel();
    piirra();
    EXPECT_EQ(kartta.prompts.size(), 1);
    EXPECT_TRUE(kartta.calls.contains("regenerate 1"));
    EXPECT_TRUE(loki.contains("lukitse " + Kuviokomento::Pidettavat().join(',')));
    // Takes the three entries before the release and the release itself: the readouts are reset
    // and the yellow background is taken off while the controls are still locked.
    EXPECT_EQ(loki.mid(loki.indexOf("vapauta") - 3, 4),
              (QStringList{"ala Ala:", "keha Kehä:", "keltainen 0", "vapauta"}));
    EXPECT_TRUE(loki.contains("keltainen 1"));
    EXPECT_FALSE(malli->mbToimintoKesken());
    EXPECT_EQ(kohteita(polku), 0);
}

TEST_F(KuviokomentoTest, ToistaDrawsFigureAfterFigureAndLinesGoToTheirLayer)
{
    toista = true;
    valinta = 1;
    for (int kuvio = 0; kuvio < 2; ++kuvio) {
        // The squares keep the corners off one line: the first figure is (0,0), (10,1), (20,4),
        // the second (100,0), (110,1), (120,4). The cancel after three corners finishes a figure;
        // the one after the loop comes at a first corner and ends the repetition.
        for (int i = 0; i < 3; ++i)
            kartta.point(kuvio * 100 + i * 10, i * i);
        kartta.cancel();
    }
    kartta.cancel();
    piirra();
    EXPECT_EQ(kohteita(polku), 2);
    {
        MapDatabase kartta_ = MapDatabase::open(polku);
        const QString avain = basKartta::HaeKerroksenAvain(kartta_, "ESTEET");
        EXPECT_EQ(kartta_.layerEntityIds({avain}), (QStringList{"F0000000", "F0000001"}));
    }
    EXPECT_FALSE(loki.contains("keltainen 1"));
    // The obstacles' box was ticked for the drawing, the map's layers shown again.
    EXPECT_TRUE(malli->nakyvyys().kerrokset[1]);

    valinta = 2;
    // Without repetition the cancel after the second point finishes both the line and the command,
    // so no further cancel is queued.
    toista = false;
    kartta.point(0, 0);
    kartta.point(10, 10);
    kartta.cancel();
    piirra();
    EXPECT_EQ(kohteita(polku), 3);
}

TEST_F(KuviokomentoTest, NothingHappensWithoutAFigureChosenOrWithCorrectingALine)
{
    valinta = -1;
    piirra();
    EXPECT_TRUE(loki.isEmpty());
    // "Korjaa" refuses lines before anything is locked.
    valinta = 2;
    piirra(1);
    EXPECT_EQ(esitys.texts(), QStringList{Kuviokomento::ViivojaEiKorjata});
    EXPECT_EQ(esitys.messages.at(0).icon, common::Icon::Information);
    EXPECT_TRUE(loki.isEmpty());
    EXPECT_TRUE(kartta.prompts.isEmpty());
}

TEST_F(KuviokomentoTest, TheDrawnLayerIsShownAndTheOthersHiddenOnlyWhenAsked)
{
    struct Case {
        const char* nimi;
        std::array<bool, 3> ennen;
        int valinta;
        bool vainYksi;
        std::array<bool, 3> jalkeen;
        bool paivitetaan;
    };
    // Index 2 alone turns {1,0,1} into {0,0,1} with a redraw. With -1 the boxes stay as they are,
    // even though hiding the others is asked for.
    const Case tapaukset[] = {
        {"ticks the box", {true, false, false}, 1, false, {true, true, false}, true},
        {"already shown", {true, true, false}, 1, false, {true, true, false}, false},
        {"only the drawn one", {true, false, true}, 2, true, {false, false, true}, true},
        {"only one, already so", {false, false, true}, 2, true, {false, false, true}, false},
        {"none chosen", {true, false, false}, -1, true, {true, false, false}, false},
    };
    for (const Case& c : tapaukset) {
        SCOPED_TRACE(c.nimi);
        // The model carries its boxes over from the case before, so only those that differ are
        // clicked.
        for (int i = 0; i < 3; ++i) {
            if (malli->nakyvyys().kerrokset[size_t(i)] != c.ennen[size_t(i)])
                malli->chkNaytaKerrokset_Click(i, c.ennen[size_t(i)]);
        }
        // The clicks above may redraw the map, which must not pass for the redraw looked for
        // below.
        kartta.calls.clear();
        malli->NaytaPiirrettavaKerros(c.valinta, c.vainYksi);
        EXPECT_EQ(malli->nakyvyys().kerrokset, c.jalkeen);
        EXPECT_EQ(kartta.calls.contains("regenerate 1"), c.paivitetaan);
        EXPECT_FALSE(malli->mbOhitaKerrosvalinnat());
    }
}

} // namespace
