/*
 * Drives the measuring command as the map window does: option boxes, readouts and result window
 * are callbacks that record what they are given, and clicks come from a queue in the map control.
 * A button's handler makes the temporary figures, locks the window, measures, reports the result
 * and releases the window again. Whether the figures survive to the next command depends on the
 * `tallenna` option. The figures lie at a path of the program's own rather than in the test
 * folder, so they are removed around every test.
 */
#include "maps/Mittauskomento.h"
#include "maps/KartanPolut.h"
#include "maps/KarttaMalli.h"
#include "maps/Karttakohteet.h"
#include "maps/Karttatietokanta.h"
#include "maps/Otsikkotietueet.h"
#include "platform/mapcad/MapFormat.h"
#include "support/Bitmaps.h"
#include "support/RecordingMapControl.h"
#include "support/RecordingPresenter.h"
#include "support/TestFolder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

using maps::KarttaMalli;
using maps::Mittauskomento;
using platform::mapcad::companionFile;
using platform::mapcad::dataFile;
using platform::mapcad::MapDatabase;
using testing_support::RecordingMapControl;
using testing_support::RecordingPresenter;
using testing_support::TestFolder;

QString temp1()
{
    return basKartta::TilapaisetKuviot();
}

void poistaTemp1()
{
    // One test puts a folder where the data file belongs, so both kinds are removed. Whichever of
    // them is absent is simply passed over.
    QDir(dataFile(temp1())).removeRecursively();
    QFile::remove(dataFile(temp1()));
    QFile::remove(companionFile(temp1()));
}

// The IDs of the entities on the layer of temp1.
QStringList kerroksella(const QString& kerros)
{
    MapDatabase kartta = MapDatabase::open(temp1());
    return kartta.layerEntityIds({basKartta::HaeKerroksenAvain(kartta, kerros)});
}

// A ready map 500 m wide over a bitmap 2000 pixels wide, in a model whose window
// and result window are recorded; temp1 not yet made.
class MittauskomentoTest : public ::testing::Test {
protected:
    MittauskomentoTest()
    {
        // Figures left by an interrupted run would otherwise be found by this test.
        poistaTemp1();
        const QString kuva = kansio.write("pelto.bmp", testing_support::bmpTiedosto());
        EXPECT_TRUE(basKartta::TallennaTaustakartanNimi(polku, kuva));
        {
            // The inner block closes this handle before the model opens the same map below.
            MapDatabase avattu = MapDatabase::open(polku);
            EXPECT_TRUE(basKartta::TallennaOtsikkotietue(avattu, "1", {"500", "250", {}, {}, {}, {}}));
        }
        ikkuna.LukitseOhjaimet = [this](const QStringList& pidettavat) { loki << "lukitse " + pidettavat.join(','); };
        ikkuna.VapautaOhjaimet = [this](const QStringList&) { loki << "vapauta"; };
        malli = std::make_unique<KarttaMalli>(kartta, ikkuna);
        malli->AvaaMaarattyKartta(polku);
        // The options are read when the command asks for them, so a test may change the flags
        // after the command has been built.
        ohjaimet.chkEsitaMitat = [this] { return esita; };
        ohjaimet.chkToistaMittaus = [this] { return toista; };
        ohjaimet.chkTallennaTilapaiset = [this] { return tallenna; };
        // Empty texts are left out, so the log holds real readings and not the clearing of the
        // fields.
        ohjaimet.mitta = [this](int i, const QString& t) {
            if (!t.isEmpty())
                loki << QString("mitta %1 %2").arg(i).arg(t);
        };
        ohjaimet.naytaMitta = [this](int i, bool n) { loki << QString("nayta %1 %2").arg(i).arg(n); };
        // The perimeter is rounded here to keep the expected text short, while `NaytaPintaAla`
        // below records it unrounded. Returning true accepts the figure.
        ohjaimet.tulos.HyvaksyPintaAla = [this](double ala, double keha, std::optional<double>, const QString& o,
                                                bool) {
            tulokset << QString("hyväksy %1 %2 %3").arg(ala).arg(qRound(keha)).arg(o);
            return true;
        };
        ohjaimet.tulos.NaytaPintaAla = [this](double ala, double keha, std::optional<double> esteet, const QString& o,
                                              bool laskin) {
            EXPECT_FALSE(esteet);
            EXPECT_TRUE(laskin);
            tulokset << QString("ala %1 %2 '%3'").arg(ala).arg(keha).arg(o);
        };
        ohjaimet.tulos.NaytaPituus = [this](double pituus, const QString& o) {
            tulokset << QString("pituus %1 %2").arg(pituus).arg(o);
        };
        komento = std::make_unique<Mittauskomento>(*malli, kartta, ohjaimet);
        // Drops what opening the map has recorded, so that the tests see only what the command
        // causes.
        esitys.messages.clear();
        kartta.calls.clear();
        loki.clear();
    }
    ~MittauskomentoTest() override { poistaTemp1(); }

    // A right triangle with legs of 100: area 100 * 100 / 2 = 5000, perimeter 200 + 141.42 =
    // 341.42. The right click closes it without adding a corner.
    void kolmio()
    {
        for (auto [x, y] : {std::pair{0.0, 0.0}, {100.0, 0.0}, {0.0, 100.0}})
            kartta.point(x, y);
        kartta.cancel();
    }

    // The order of declaration matters. The model is built on the control and the command on the
    // model, and destruction in reverse order takes the command first and the control after both.
    TestFolder kansio;
    RecordingPresenter esitys;
    RecordingMapControl kartta;
    KarttaMalli::Ikkuna ikkuna;
    std::unique_ptr<KarttaMalli> malli;
    Mittauskomento::Ohjaimet ohjaimet;
    std::unique_ptr<Mittauskomento> komento;
    QStringList loki;
    QStringList tulokset;
    bool esita = false;
    bool toista = false;
    bool tallenna = false;
    // Initialized before the constructor body, which already relies on the map being there; it
    // needs `kansio` above it.
    QString polku = basKartta::LuoUusiKartta("PELTO", kansio.path());
};

TEST_F(MittauskomentoTest, ATriangleIsMeasuredInTheTemporaryFiguresWhoseDataFileGoesAfterwards)
{
    // With readings shown, the area of 5000 m² appears as 0,50 ha. The log also fixes the order:
    // the reading is shown before the controls are locked, and both readings are hidden before
    // they are released.
    esita = true;
    kolmio();
    komento->cmdArvioi_Click(0);
    EXPECT_EQ(tulokset, QStringList{"hyväksy 5000 341 Piirretty kuvio "});
    ASSERT_GE(loki.size(), 4);
    EXPECT_EQ(loki.at(0), "nayta 0 1");
    EXPECT_EQ(loki.at(1), "lukitse " + Mittauskomento::Pidettavat().join(','));
    EXPECT_TRUE(loki.contains("mitta 0 Ala: 0,50 ha"));
    EXPECT_TRUE(loki.contains("mitta 1 Kehä: 341 m"));
    EXPECT_EQ(loki.mid(loki.size() - 3), (QStringList{"nayta 0 0", "nayta 1 0", "vapauta"}));
    EXPECT_FALSE(malli->mbToimintoKesken());
    EXPECT_EQ(kartta.cursor, 1);
    EXPECT_TRUE(esitys.messages.isEmpty()) << esitys.texts().join("\n").toStdString();
    // "Tallenna tilapäiset kuviot" unticked: the data file is deleted, the index stays.
    EXPECT_FALSE(QFile::exists(dataFile(temp1())));
    EXPECT_TRUE(QFile::exists(companionFile(temp1())));
    // The radius is two bitmap pixels in map units: 500 m over 2000 pixels is 0.25 m each, hence
    // 0.5.
    EXPECT_DOUBLE_EQ(komento->ympyranSade(), 2 * 500.0 / 2000);
}

TEST_F(MittauskomentoTest, KeptFiguresAreMeasuredByTiedotThePathFirstThenTheSmallestPolygon)
{
    // Without this the second command would not find the triangle, since the data file is deleted
    // after each command.
    tallenna = true;
    kolmio();
    komento->cmdArvioi_Click(0);
    // A path across the triangle, drawn after it.
    kartta.point(10, 10);
    kartta.point(10, 50);
    kartta.escape();
    komento->cmdArvioi_Click(1);
    EXPECT_EQ(kerroksella("TEMP_POLYG").size(), 1);
    EXPECT_EQ(kerroksella("TEMP_LINES").size(), 2) << "the start circle and the line";
    tulokset.clear();

    // The point lies both on the path from (10,10) to (10,50) and inside the triangle, so one
    // click reports the length 40 and then the area.
    kartta.point(10, 30);
    komento->cmdArvioi_Click(3);
    EXPECT_EQ(tulokset, (QStringList{"pituus 40 Viivan pituus", "ala 5000 341.421 ''"}));
    EXPECT_TRUE(esitys.messages.isEmpty()) << esitys.texts().join("\n").toStdString();

    // "Toista": an empty spot asks again, Esc ends.
    toista = true;
    tulokset.clear();
    kartta.prompts.clear();
    // Outside both figures, so nothing is reported, but with repeating on a second prompt follows.
    kartta.point(400, 200);
    kartta.escape();
    komento->cmdArvioi_Click(3);
    EXPECT_TRUE(tulokset.isEmpty());
    EXPECT_EQ(kartta.prompts.size(), 2);

    // A window loaded again makes the figures anew.
    Mittauskomento uusi(*malli, kartta, ohjaimet);
    // Keeping figures holds within one command object only. The first command of a new one empties
    // them even though `tallenna` is still set.
    kartta.escape();
    uusi.cmdArvioi_Click(3);
    EXPECT_TRUE(kerroksella("TEMP_POLYG").isEmpty());
    EXPECT_TRUE(kerroksella("TEMP_LINES").isEmpty());
}

TEST_F(MittauskomentoTest, APathAndADistanceAreShownWithTheirCaptionsAndRepeatUntilCancelled)
{
    toista = true;
    kartta.point(0, 0);
    kartta.point(30, 0);
    // Ends the first path as its third point, giving 30 + 40 = 70. The next right click falls at
    // the first point of the repeated round and so ends the command.
    kartta.cancel(30, 40);
    kartta.cancel(5, 5);
    komento->cmdArvioi_Click(1);
    kartta.point(0, 0);
    kartta.point(0, 25);
    kartta.cancel();
    komento->cmdArvioi_Click(2);
    EXPECT_EQ(tulokset, (QStringList{"pituus 70 Matkan pituus", "pituus 25 Pisteiden etäisyys"}));
    EXPECT_TRUE(esitys.messages.isEmpty()) << esitys.texts().join("\n").toStdString();
}

TEST_F(MittauskomentoTest, TemporaryFiguresThatCannotBeMadeEndTheCommandQuietly)
{
    // A folder in the place of the data file makes creating the figures fail. The command gives up
    // before it locks any controls or asks for a point, so there is nothing to release.
    QDir().mkpath(dataFile(temp1()));
    kartta.point(0, 0);
    komento->cmdArvioi_Click(1);
    EXPECT_TRUE(loki.isEmpty());
    EXPECT_TRUE(kartta.prompts.isEmpty());
    EXPECT_TRUE(esitys.messages.isEmpty()) << esitys.texts().join("\n").toStdString();
    EXPECT_FALSE(malli->mbToimintoKesken());
}

TEST_F(MittauskomentoTest, WithoutItsBitmapTheEndMarksHaveNoRadius)
{
    // The bitmap goes after the map was opened, so its pixel width can't be had when the radius is
    // worked out. The radius falls to 0, yet the distance is measured as usual.
    QFile::remove(malli->msTaustakartta());
    kartta.point(0, 0);
    kartta.point(3, 4);
    komento->cmdArvioi_Click(2);
    EXPECT_EQ(komento->ympyranSade(), 0);
    EXPECT_EQ(tulokset, QStringList{"pituus 5 Pisteiden etäisyys"});
}

TEST_F(MittauskomentoTest, PidaPaallaShowsTheKeptFiguresOverTheMapAndPoistaDeletesThem)
{
    tallenna = true;
    kartta.point(0, 0);
    kartta.point(3, 4);
    komento->cmdArvioi_Click(2);
    // Redrawing the map does not bring up the kept figures; their picture, number 2, appears only
    // once the box is ticked.
    kartta.regenerate(1);
    ASSERT_EQ(kartta.picture(2), nullptr);

    komento->chkTilapaisetPaalla_Click(true);
    EXPECT_TRUE(malli->nakyvyys().tilapaisetPaalla);
    ASSERT_NE(kartta.picture(2), nullptr);
    // One distance makes three items: a line and a circle at each end.
    EXPECT_EQ(kartta.picture(2)->items().size(), 3u);

    // Takes the index file too, whereas the clean-up after a command leaves it in place.
    komento->cmdPoistaTilapaiset_Click();
    EXPECT_EQ(kartta.picture(2), nullptr);
    EXPECT_FALSE(QFile::exists(dataFile(temp1())));
    EXPECT_FALSE(QFile::exists(companionFile(temp1())));
    // Shown again, there is nothing to show.
    komento->chkTilapaisetPaalla_Click(true);
    EXPECT_EQ(kartta.picture(2), nullptr);
    EXPECT_TRUE(esitys.messages.isEmpty()) << esitys.texts().join("\n").toStdString();

    // Both need a map: told.
    malli->Sulje();
    komento->cmdPoistaTilapaiset_Click();
    komento->chkTilapaisetPaalla_Click(false);
    EXPECT_EQ(esitys.messages.size(), 2);
}

} // namespace
