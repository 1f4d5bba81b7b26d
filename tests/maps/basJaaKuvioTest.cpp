/*
 * Tests how map polygons are split, merged and replaced, and how new polygon keys are chosen. A
 * polygon appears here as records in a map database, as a ring of sides (Sivut) whose element 0
 * only holds a corner, and as a plain list of corners (Kulmat). The geometry tests build rings in
 * memory, while the database tests work on a map in a temporary folder. For a split,
 * SuuntaaJakoviiva must run first, because MuodostaOsalohkot is given the line and side numbers it
 * has put in order. Boost.Geometry serves as an independent check of areas and overlaps.
 */
#include "maps/basJaaKuvio.h"
#include "maps/Karttakohteet.h"
#include "maps/Karttatietokanta.h"
#include "maps/Kulmakuviot.h"
#include "maps/Kuvioavain.h"
#include "maps/Otsikkotietueet.h"
#include "platform/db/Error.h"
#include "platform/mapcad/MapFormat.h"
#include "support/RecordingPresenter.h"
#include "support/TestFolder.h"

#include <boost/geometry.hpp>
#include <gtest/gtest.h>

namespace {

using namespace basJaaKuvio;
using platform::mapcad::MapDatabase;
using testing_support::ala;
using testing_support::kuvio;
using testing_support::RecordingPresenter;
using testing_support::TestFolder;

namespace bg = boost::geometry;
using Piste = bg::model::d2::point_xy<double>;
using Monikulmio = bg::model::polygon<Piste>;
using Monikulmiot = bg::model::multi_polygon<Monikulmio>;

// Corner lists here run in either direction and leave out the closing point. The correct call
// closes the ring and turns it the way Boost expects; without it a reversed ring would have a
// negative area.
Monikulmio monikulmio(const Kulmat& kulmat)
{
    Monikulmio m;
    for (const PisteTietue& p : kulmat)
        bg::append(m.outer(), Piste(p.x, p.y));
    bg::correct(m);
    return m;
}

// The ring of sides of the corners as the map would give it.
Sivut rengas(const Kulmat& kulmat)
{
    // Sides are numbered from 1, and element 0 only gets its end point, corner zero. The remainder
    // in the loop closes the ring: for four corners, side 4 runs from kulmat[3] back to kulmat[0].
    // The list must not be empty, since kulmat[0] is read at once.
    Sivut sivut(kulmat.size() + 1);
    sivut[0].x2 = kulmat[0].x;
    sivut[0].y2 = kulmat[0].y;
    for (std::size_t i = 1; i <= kulmat.size(); ++i) {
        const PisteTietue& a = kulmat[i - 1];
        const PisteTietue& b = kulmat[i % kulmat.size()];
        sivut[i] = {a.x, a.y, b.x, b.y};
    }
    return sivut;
}

const Kulmat Nelio{{0, 0}, {100, 0}, {100, 100}, {0, 100}};

// Writes vertex records of a polygon as they stand, numbers and marks given.
void raakakuvio(MapDatabase& kartta, const QString& id, const QList<std::pair<int, QString>>& kulmat)
{
    // The number in DESCR is padded to ten places after VERTEX, and merkki goes into LAYER, where
    // the hole and island cases put their marks. Corners lie on y = x * x, as in (0, 0), (10,
    // 100), (20, 400), so no three are in line and only numbers or marks can make an outline bad.
    kartta.setCurrentLayer("LOHKOT");
    kartta.beginPolygon(id, 7, {});
    double x = 0;
    for (const auto& [numero, merkki] : kulmat) {
        kartta.appendRecord();
        kartta.setField("SECTION", "P");
        kartta.setField("ID", id);
        kartta.setField("LAYER", merkki);
        kartta.setField("DESCR", "VERTEX" + QString::number(numero).rightJustified(10));
        kartta.setField("VX1", QString::number(x));
        kartta.setField("VY1", QString::number(x * x));
        x += 10;
    }
}

// Member order matters: the map is created inside kansio and opened from polku, so both must be
// initialised before kartta. Destruction runs the other way, and the map object goes before its
// folder.
class KartallaTest : public ::testing::Test {
protected:
    TestFolder kansio;
    RecordingPresenter esitys;
    QString polku = basKartta::LuoUusiKartta("PELTO", kansio.path());
    MapDatabase kartta = MapDatabase::open(polku);
};

using MuunnaKuvioPisteiksiTest = KartallaTest;

TEST_F(MuunnaKuvioPisteiksiTest, TheRingHoldsCornerZeroInElementZeroAndClosesBackToIt)
{
    kuvio(kartta, "LOHKOT", "F0000001", Nelio);
    Sivut sivut;
    // The result counts the sides without element 0, so four corners give 4 while the ring has
    // five elements.
    ASSERT_EQ(MuunnaKuvioPisteiksi(kartta, "F0000001", sivut, true), 4);
    EXPECT_EQ(sivut, (Sivut{{0, 0, 0, 0}, {0, 0, 100, 0}, {100, 0, 100, 100}, {100, 100, 0, 100}, {0, 100, 0, 0}}));
    EXPECT_TRUE(esitys.messages.isEmpty());
}

TEST_F(MuunnaKuvioPisteiksiTest, BadOutlinesAreRefusedWithTheirMessage)
{
    struct Tapaus {
        const char* nimi;
        QList<std::pair<int, QString>> kulmat;
        int tulos;
        QString viesti;
    };
    const QString virheellinen = "Muunnettava kuvio on virheellinen.";
    // A hole or an island gives 0, a malformed outline -1. In the last three cases there are three
    // records but the last number is 5, 2 000 000 000 or 2. A ring sized by the largest of these
    // would ask for two billion elements.
    const Tapaus tapaukset[] = {
        {"a hole",
         {{1, ""}, {2, ""}, {3, ""}, {1, "HOLE"}, {2, "HOLE"}, {3, "HOLE"}},
         0,
         "Kuviota jossa on saari tai reikä ei voida muuntaa"},
        {"an island",
         {{1, ""}, {2, ""}, {3, ""}, {1, "POLYGON"}},
         0,
         "Kuviota jossa on saari tai reikä ei voida muuntaa"},
        {"two corners", {{1, ""}, {2, ""}}, -1, virheellinen},
        {"no corners", {}, -1, virheellinen},
        {"numbers 1, 2, 5", {{1, ""}, {2, ""}, {5, ""}}, -1, virheellinen},
        {"number 2 000 000 000", {{1, ""}, {2, ""}, {2'000'000'000, ""}}, -1, virheellinen},
        {"last number 2 after 3", {{1, ""}, {3, ""}, {2, ""}}, -1, virheellinen},
    };
    int n = 0;
    for (const Tapaus& t : tapaukset) {
        // Each case gets its own key, F1000000 onwards, so records of earlier cases cannot mix in.
        // One digit is appended, which keeps the key at eight characters for up to ten cases.
        const QString id = "F100000" + QString::number(n++);
        raakakuvio(kartta, id, t.kulmat);
        esitys.messages.clear();
        Sivut sivut;
        EXPECT_EQ(MuunnaKuvioPisteiksi(kartta, id, sivut, true), t.tulos) << t.nimi;
        ASSERT_EQ(esitys.messages.size(), 1) << t.nimi;
        EXPECT_EQ(esitys.messages[0].text, t.viesti) << t.nimi;
        EXPECT_EQ(esitys.messages[0].icon, common::Icon::Information);
        esitys.messages.clear();
        // The last argument only switches the message: the same outline must give the same result
        // silently.
        EXPECT_EQ(MuunnaKuvioPisteiksi(kartta, id, sivut, false), t.tulos) << t.nimi;
        EXPECT_TRUE(esitys.messages.isEmpty()) << t.nimi;
    }
    Sivut sivut;
    EXPECT_EQ(MuunnaKuvioPisteiksi(kartta, "F7777777", sivut, true), -1) << "missing";
}

TEST(LaskeKohtisuoraPiste, TheFootOnHorizontalVerticalAndSlopingSides)
{
    struct Tapaus {
        const char* nimi;
        double x1, y1, x2, y2, x, y, kx, ky;
    };
    // The foot is taken on the endless line through the side, not cut off at its ends: (104, -3)
    // gives (104, 0) although the side stops at 100. On the line y = x, (30, 10) gives (20, 20),
    // as (30 + 10) / 2 = 20.
    const Tapaus tapaukset[] = {
        {"horizontal", 0, 0, 100, 0, 30, 7, 30, 0},
        {"vertical", 100, 0, 100, 100, 93, 40, 100, 40},
        {"vertical downwards", 0, 100, 0, 0, -4, 60, 0, 60},
        {"sloping", 0, 0, 100, 100, 100, 0, 50, 50},
        {"beyond the side's end", 0, 0, 100, 0, 104, -3, 104, 0},
        {"beyond a sloping side", 0, 0, 10, 10, 30, 10, 20, 20},
    };
    for (const Tapaus& t : tapaukset) {
        // No expected foot has a coordinate of -1, so an output left unset would show.
        double kx = -1, ky = -1;
        ASSERT_TRUE(LaskeKohtisuoraPiste(t.x1, t.y1, t.x2, t.y2, t.x, t.y, kx, ky)) << t.nimi;
        EXPECT_NEAR(kx, t.kx, 1e-9) << t.nimi;
        EXPECT_NEAR(ky, t.ky, 1e-9) << t.nimi;
    }
}

// A dividing line with the numbers of the sides its first and last nodes lie on. In the square,
// (50, 0) is on side 1 and (50, 100) on side 3.
struct Jako {
    Kulmat viiva;
    int p, q;
};

// The area sum alone would accept parts whose overlap makes up for a gap, so the common area must
// be zero as well.
void tarkastaOsat(const Kulmat& kuvio, const Kulmat& osa1, const Kulmat& osa2)
{
    EXPECT_NEAR(ala(osa1) + ala(osa2), ala(kuvio), 1e-6);
    Monikulmiot leikkaus;
    bg::intersection(monikulmio(osa1), monikulmio(osa2), leikkaus);
    EXPECT_NEAR(bg::area(leikkaus), 0, 1e-6);
}

TEST(MuodostaOsalohkot, TheSquareSplitEitherWayGivesTheSameParts)
{
    const Sivut sivut = rengas(Nelio);
    for (Jako jako : {Jako{{{50, 0}, {50, 100}}, 1, 3}, Jako{{{50, 100}, {50, 0}}, 3, 1}}) {
        // The corner passed is the start of side p as it stands before the call: (0, 0) for p = 1,
        // (100, 100) for p = 3. The call changes the line, p and q in place, and the second case
        // comes out turned round.
        SuuntaaJakoviiva(jako.viiva, jako.p, jako.q, {sivut[std::size_t(jako.p)].x1, sivut[std::size_t(jako.p)].y1});
        EXPECT_EQ(jako.p, 1);
        EXPECT_EQ(jako.q, 3);
        Kulmat osa1, osa2;
        ASSERT_TRUE(MuodostaOsalohkot(sivut, jako.viiva, osa1, osa2, jako.p, jako.q));
        // Both parts begin with the whole dividing line. From its end on side 3, the first part
        // returns against the ring's direction over (100, 100) and (100, 0), the second follows it
        // over (0, 100) and (0, 0).
        EXPECT_EQ(osa1, (Kulmat{{50, 0}, {50, 100}, {100, 100}, {100, 0}}));
        EXPECT_EQ(osa2, (Kulmat{{50, 0}, {50, 100}, {0, 100}, {0, 0}}));
        tarkastaOsat(Nelio, osa1, osa2);
    }
}

TEST(MuodostaOsalohkot, ABiteOutOfOneSideStartsFromTheNodeNearerTheSidesStart)
{
    const Sivut sivut = rengas(Nelio);
    // With both ends on side 1 the side numbers cannot tell the direction. The distance from the
    // side's start (0, 0) does: 30 is less than 70, so the line is reversed.
    Jako jako{{{70, 0}, {50, 20}, {30, 0}}, 1, 1};
    SuuntaaJakoviiva(jako.viiva, jako.p, jako.q, {sivut[std::size_t(jako.p)].x1, sivut[std::size_t(jako.p)].y1});
    EXPECT_EQ(jako.viiva, (Kulmat{{30, 0}, {50, 20}, {70, 0}}));
    Kulmat osa1, osa2;
    ASSERT_TRUE(MuodostaOsalohkot(sivut, jako.viiva, osa1, osa2, jako.p, jako.q));
    EXPECT_EQ(osa1, (Kulmat{{30, 0}, {50, 20}, {70, 0}}));
    EXPECT_EQ(osa2, (Kulmat{{30, 0}, {50, 20}, {70, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}}));
    // The bite is a triangle with base 70 - 30 = 40 and height 20, hence 400.
    EXPECT_DOUBLE_EQ(ala(osa1), 400);
    EXPECT_DOUBLE_EQ(ala(osa2), 10000 - 400);
}

TEST(YhdistaKuviot, TwoSquaresMergeAlongTheirCommonSide)
{
    RecordingPresenter esitys;
    const Kulmat a = Nelio;
    const Kulmat b{{100, 0}, {200, 0}, {200, 100}, {100, 100}};
    Kulmat tulos;
    ASSERT_TRUE(YhdistaKuviot(tulos, rengas(a), rengas(b), true));
    EXPECT_EQ(tulos, (Kulmat{{0, 0}, {100, 0}, {200, 0}, {200, 100}, {100, 100}, {0, 100}}));
    EXPECT_DOUBLE_EQ(ala(tulos), 20000);
    Monikulmiot yhdiste, erotus;
    bg::union_(monikulmio(a), monikulmio(b), yhdiste);
    // Nothing of the union lies outside the result. Together with the equal area of 20000, this
    // means the two shapes coincide.
    bg::difference(yhdiste, monikulmio(tulos), erotus);
    EXPECT_NEAR(bg::area(erotus), 0, 1e-9);
    EXPECT_TRUE(esitys.messages.isEmpty());
}

TEST(YhdistaKuviot, ABorderRunningInTheSameDirectionKeepsThePartsOrder)
{
    // B drawn clockwise: its side (100, 0)-(100, 100) runs the way A's does.
    const Kulmat b{{100, 0}, {100, 100}, {200, 100}, {200, 0}};
    Kulmat tulos;
    // The remaining corners of b are stored as (200, 100), (200, 0) and must be taken backwards.
    // In stored order the outline would cross itself between (100, 0) and (100, 100).
    ASSERT_TRUE(YhdistaKuviot(tulos, rengas(Nelio), rengas(b), true));
    EXPECT_EQ(tulos, (Kulmat{{0, 0}, {100, 0}, {200, 0}, {200, 100}, {100, 100}, {0, 100}}));
}

TEST(YhdistaKuviot, PolygonsWithoutACommonSideCannotBeMerged)
{
    struct Tapaus {
        const char* nimi;
        Kulmat b;
    };
    // A common side needs both end points equal. The corner at (100, 50) cuts b's border into two
    // halves, neither of which equals the undivided side of Nelio, and the nextafter case shows
    // that coordinates are compared without a tolerance.
    const Tapaus tapaukset[] = {
        {"touching at a corner", {{100, 100}, {200, 100}, {200, 200}, {100, 200}}},
        {"a corner on one side only", {{100, 0}, {200, 0}, {200, 100}, {100, 100}, {100, 50}}},
        {"a corner differing in the last decimal",
         {{100, 0}, {200, 0}, {200, 100}, {std::nextafter(100.0, 200.0), 100}}},
    };
    for (const Tapaus& t : tapaukset) {
        RecordingPresenter esitys;
        // Holds a corner beforehand to show that a refused merge empties the result.
        Kulmat tulos{{1, 1}};
        EXPECT_FALSE(YhdistaKuviot(tulos, rengas(Nelio), rengas(t.b), true)) << t.nimi;
        EXPECT_TRUE(tulos.empty());
        ASSERT_EQ(esitys.messages.size(), 1) << t.nimi;
        EXPECT_EQ(esitys.messages[0].text,
                  "Kuvioilla ei ole yhteisiä sivuja (sama alku- ja loppupiste). Niitä ei voi yhdistää.");
    }
}

TEST(YhdistaKuviot, ABorderAcrossARingsEndIsTakenOutWhole)
{
    // The common border has two sides. In a they are side 5, (100, 0)-(100, 50), and side 1, (100,
    // 50)-(100, 100), so the border passes over the ring's end. The middle node (100, 50) must
    // vanish from the result.
    const Kulmat a{{100, 50}, {100, 100}, {0, 100}, {0, 0}, {100, 0}};
    const Kulmat b{{100, 0}, {200, 0}, {200, 100}, {100, 100}, {100, 50}};
    Kulmat tulos;
    ASSERT_TRUE(YhdistaKuviot(tulos, rengas(a), rengas(b), true));
    EXPECT_EQ(tulos, (Kulmat{{100, 0}, {200, 0}, {200, 100}, {100, 100}, {0, 100}, {0, 0}}));
    EXPECT_DOUBLE_EQ(ala(tulos), 20000);
    // If one of the two border sides were left in, the outline would run out and back along it.
    // The area would still be 20000, but the spike makes the polygon invalid.
    EXPECT_TRUE(bg::is_valid(monikulmio(tulos)));
    // A border of two sides running across B's end.
    const Kulmat a2{{0, 0}, {100, 0}, {100, 50}, {100, 100}, {0, 100}};
    const Kulmat b2{{100, 50}, {100, 0}, {200, 0}, {200, 100}, {100, 100}};
    ASSERT_TRUE(YhdistaKuviot(tulos, rengas(a2), rengas(b2), true));
    EXPECT_EQ(tulos, (Kulmat{{0, 0}, {100, 0}, {200, 0}, {200, 100}, {100, 100}, {0, 100}}));
}

TEST(YhdistaKuviot, TheSamePolygonTwiceLeavesNoOutline)
{
    Kulmat tulos;
    // The second ring is the same square drawn the other way. All four sides are common, so no
    // corner remains and the merge fails.
    EXPECT_FALSE(YhdistaKuviot(tulos, rengas(Nelio), rengas(Kulmat{{100, 0}, {0, 0}, {0, 100}, {100, 100}}), true));
    EXPECT_TRUE(tulos.empty());
}

using KuvioavainTest = KartallaTest;

// The mark V/7 as stored: its VX1, or "ei" when the map has none.
QString kuvioavainMerkki(MapDatabase& kartta)
{
    basKartta::Otsikkotietue merkki;
    if (!basKartta::LueOtsikkotietue(kartta, basKartta::KuvioavainOtsikko, merkki))
        return "ei";
    return merkki.VX1.trimmed();
}

TEST_F(KuvioavainTest, ANewKeyIsAboveEveryKeyTheMapHasGivenOrHolds)
{
    struct Tapaus {
        const char* mika;
        QStringList kuviot;  // drawn as an earlier version drew them, without the mark
        QString merkki;      // V/7 written beforehand, none when empty
        QStringList poistot; // marked deleted, not yet packed
        QString avain;
    };
    // The new number is one above the larger of the mark and the highest key held: mark 8 over key
    // 0 gives 9, mark 1 under key 4 gives 5. Only F with seven digits counts as a key, which is
    // why F00003, K1 and F12345678 have no effect.
    const Tapaus tapaukset[] = {
        {"a new map", {}, {}, {}, "F0000000"},
        {"gaps are not filled, other IDs passed over",
         {"F0000000", "F0000001", "F0000002", "F0000004", "F00003", "K1", "F12345678"},
         {},
         {},
         "F0000005"},
        {"a mark above the keys held", {"F0000000"}, "8", {}, "F0000009"},
        {"a mark below the keys held (an earlier version drew on)", {"F0000000", "F0000004"}, "1", {}, "F0000005"},
        {"records marked deleted still count", {"F0000000", "F0000006"}, {}, {"F0000006"}, "F0000007"},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.mika);
        // A separate map for each case. The index comes from the address of t, so t must remain a
        // reference into the array.
        const QString toinen = basKartta::LuoUusiKartta(QString("K%1").arg(&t - tapaukset), kansio.path());
        MapDatabase k = MapDatabase::open(toinen);
        for (const QString& id : t.kuviot)
            kuvio(k, "LOHKOT", id, Nelio);
        if (!t.merkki.isEmpty()) {
            k.appendRecord();
            k.setField("SECTION", "V");
            k.setField("ID", basKartta::KuvioavainOtsikko);
            k.setField("VX1", t.merkki);
        }
        for (const QString& id : t.poistot)
            k.markEntityDeleted("E", id);
        EXPECT_EQ(basKartta::UusiKuvioavain(k).value_or("ei"), t.avain);
        // Handing out a key also moves the mark to its number, without leading zeros: F0000009
        // leaves 9.
        EXPECT_EQ(kuvioavainMerkki(k), QString::number(t.avain.mid(1).toInt()));
    }
}

TEST_F(KuvioavainTest, AMapKeepsTheKeysItLosesAndNoKeyIsLeftAfterTheLast)
{
    // An earlier version's map: no mark until something is deleted.
    for (const char* id : {"F0000000", "F0000001", "F0000002"})
        kuvio(kartta, "LOHKOT", id, Nelio);
    EXPECT_EQ(kuvioavainMerkki(kartta), "ei");
    ASSERT_TRUE(basKartta::PoistaKohde(kartta, "F0000002"));
    // Deleting writes the highest number held, 2, into the mark first. Without it the map would
    // forget F0000002, and the key could be given to another polygon.
    EXPECT_EQ(kuvioavainMerkki(kartta), "2");
    EXPECT_EQ(basKartta::UusiKuvioavain(kartta).value_or("ei"), "F0000003");
    // A mark that covers the keys is left as it is.
    ASSERT_TRUE(basKartta::PoistaKohde(kartta, "F0000000"));
    EXPECT_EQ(kuvioavainMerkki(kartta), "3");

    kuvio(kartta, "LOHKOT", "F9999997", Nelio);
    EXPECT_EQ(basKartta::UusiKuvioavain(kartta).value_or("ei"), "F9999998");
    // F9999998 is the last key handed out. The next request yields none and leaves the mark at
    // 9999998.
    EXPECT_EQ(basKartta::UusiKuvioavain(kartta).value_or("ei"), "ei");
    EXPECT_EQ(kuvioavainMerkki(kartta), "9999998");
}

class KorvaaKuviotTest : public KartallaTest {
protected:
    void SetUp() override
    {
        kuvio(kartta, "LOHKOT", "F0000000", Nelio);
        ASSERT_TRUE(kartta.seek("EF0000000"));
        kartta.setField("ECOLOR", "3");
        kartta.setField("ELINE", "2");
        basKartta::Kohteentiedot tiedot;
        ASSERT_TRUE(
            basKartta::LueKohteenTiedot(kartta, basKartta::HaeKerroksenAvain(kartta, "LOHKOT"), "F0000000", tiedot));
        // The look is read while the polygon still exists, because KorvaaKuviot removes it.
        muoto = KuvionMuoto(tiedot, "LOHKOT");
    }

    // Counts by walking through the whole map, which moves the current record; seek again before
    // reading fields.
    int tietueita()
    {
        int n = 0;
        for (bool lisaa = kartta.moveFirst(); lisaa; lisaa = kartta.skip())
            ++n;
        return n;
    }

    Kuvionmuoto muoto;
    const Kulmat osa1{{50, 0}, {50, 100}, {100, 100}, {100, 0}};
    const Kulmat osa2{{50, 0}, {50, 100}, {0, 100}, {0, 0}};
};

TEST_F(KorvaaKuviotTest, ThePartsTakeTheLookAndTheFirstFreeKeysAndThePolygonGoes)
{
    EXPECT_EQ(muoto.vari, "3");
    EXPECT_EQ(muoto.taytto, "7");
    EXPECT_EQ(muoto.viiva, "2");
    const QStringList avaimet = KorvaaKuviot(kartta, {osa1, osa2}, muoto, {"F0000000"});
    // The split polygon's key is still taken while the parts are stored.
    ASSERT_EQ(avaimet, (QStringList{"F0000001", "F0000002"}));
    EXPECT_FALSE(kartta.seek("EF0000000"));
    EXPECT_FALSE(kartta.seek("PF0000000"));
    Sivut sivut;
    ASSERT_EQ(MuunnaKuvioPisteiksi(kartta, "F0000001", sivut, true), 4);
    ASSERT_TRUE(kartta.seek("EF0000001"));
    EXPECT_EQ(kartta.getField("ECOLOR").trimmed(), "3");
    EXPECT_EQ(kartta.getField("ELINE").trimmed(), "2");
    EXPECT_EQ(kartta.getField("DESCR").mid(10).trimmed(), "7");
    // VY2 holds the area of the part itself, 50 * 100 = 5000, not the 10000 of the polygon it came
    // from.
    EXPECT_DOUBLE_EQ(platform::mapcad::leadingNumber(kartta.getField("VY2")), 5000);
    EXPECT_EQ(basKartta::HaeKerroksenNimi(kartta, kartta.getField("LAYER")), "LOHKOT");
}

TEST_F(KorvaaKuviotTest, AFailureAfterThePartIsStoredLeavesTheMapAsItWas)
{
    const int ennen = tietueita();
    // The callback receives the number of parts stored so far. Throwing at 1 stops the work when
    // one part is in the map and the second is not.
    const QStringList avaimet = KorvaaKuviot(kartta, {osa1, osa2}, muoto, {"F0000000"}, [](int tallennettu) {
        if (tallennettu == 1)
            throw platform::db::Error(platform::db::GeneralFailure, "levy täynnä");
    });
    // The error does not reach the caller: it turns into an empty key list and one message. The
    // record count is checked along with the keys, so leftover vertex records of the first part
    // would be noticed too.
    EXPECT_TRUE(avaimet.isEmpty());
    EXPECT_EQ(tietueita(), ennen);
    EXPECT_TRUE(kartta.seek("EF0000000"));
    EXPECT_FALSE(kartta.seek("EF0000001"));
    ASSERT_EQ(esitys.messages.size(), 1);
    EXPECT_TRUE(esitys.messages[0].text.contains("Tallenna kuvio")) << esitys.messages[0].text.toStdString();
}

} // namespace
