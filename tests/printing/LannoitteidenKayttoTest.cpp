// The plan's fertiliser use by fertiliser: the window's lines, the printout's
// rows, the window's model and the printout's preparation.
#include "printing/Lannoitteidenkaytto.h"
#include "plandb/Kasvisuunnitelmat.h"
#include "plandb/Lohkot.h"
#include "plandb/PlanFixture.h"
#include "plandb/Tila.h"
#include "platform/report/Report.h"
#include "platform/report/TextRendering.h"
#include "printing/LannoitteenKayttoMalli.h"
#include "printing/basTULOSTE.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

using printing::Kayttorivi;
using printing::LannoitteenKayttoMalli;
using Tapa = LannoitteenKayttoMalli::Valinta::Tapa;

// Tests the summing of fertiliser use at two levels: the functions that turn grouped use into
// window lines and printout rows run on a fixed list, while the window's model and the printout's
// preparation run on a plan file. Both levels share this catalogue, in which a use record finds
// its fertiliser by index. The plan tests store parcels with suunniteltu first, because the list
// and the printout are built from what the plan holds at that moment.
LannoiteTaulukkoTyyppi luettelo()
{
    LannoiteTaulukkoTyyppi l(3);
    // Stray blanks around the name and the N-P-K text are trimmed before the two are joined, with
    // two blanks between them in the window and three in the printout.
    l[1].nimi = "Y-lannos 1 ";
    l[1].NPK = " 20-2-10 ";
    l[2].nimi = "Kalkkiammoniumnitraatti";
    l[2].NPK = "27-0-0";
    return l;
}

// Fertiliser 1 on two parcels in applications 1 and 2, fertiliser 2 with no
// application figures and on a parcel of 0 ha, and fertiliser 9, which the
// catalogue lacks, in application 3; 2.5 and 3.5 round up.
const QList<clsLannoitteenKaytto> kaytto{
    {10, 1, 300, "Ohra, A", 200.4, 99.6, 0}, {11, 2, 120, "Kaura, B", 0, 0, 0}, {12, 1, 2.5, "Ruis, C", 2.5, 0, 0},
    {13, 9, 3.5, "Vehnä, D", 0, 0, 3.5},     {14, 2, 0, "Nolla, E", 0, 0, 0},
};

TEST(LannoitteidenKaytto, WindowLinesPerFertiliserThenItsParcelsAndAnEmptyLine)
{
    const QList<Kayttorivi> odotetut{
        {"Y-lannos 1  20-2-10\t303 kg (I= 203 kg, II= 100 kg)", -1},
        {"   Ohra, A\t300 kg", 10},
        {"   Ruis, C\t3 kg", 12},
        {"", 0},
        {"Kalkkiammoniumnitraatti  27-0-0\t120 kg", -1},
        {"   Kaura, B\t120 kg", 11},
        {"   Nolla, E\t0 kg", 14},
        {"", 0},
        {"?  \t4 kg (III= 4 kg)", -1},
        {"   Vehnä, D\t4 kg", 13},
        {"", 0},
    };
    EXPECT_EQ(printing::Kayttolistanrivit(printing::RyhmitteleLannoittain(kaytto), luettelo()), odotetut);
    EXPECT_TRUE(printing::Kayttolistanrivit({}, luettelo()).isEmpty());
}

TEST(LannoitteidenKaytto, PrintoutRowsWithTheirSumsAndTheGrandTotal)
{
    // The grand total also adds unrounded figures: 300 + 120 + 2.5 + 3.5 = 426, whereas the
    // rounded group rows 303, 120 and 4 would add up to 427.
    const QList<Tulosterivi5> odotetut{
        {"Y-lannos 1   20-2-10", "303", "203", "100", "0"},
        {"       - Ohra, A", "300", "200", "100", "0"},
        {"       - Ruis, C", "3", "3", "0", "0"},
        {},
        {"Kalkkiammoniumnitraatti   27-0-0", "120", "0", "0", "0"},
        {"       - Kaura, B", "120", "0", "0", "0"},
        {"       - Nolla, E", "0", "0", "0", "0"},
        {},
        {"?   ", "4", "0", "0", "4"},
        {"       - Vehnä, D", "4", "0", "0", "4"},
        {},
        {"*** KAIKKI LANNOITTEET YHTEENSÄ ***", "426", "203", "100", "4"},
    };
    EXPECT_EQ(printing::Levityskertarivit(printing::RyhmitteleLannoittain(kaytto), luettelo()), odotetut);

    // Nothing to total: no grand-total row.
    const QList<Tulosterivi5> nollat{
        {"Kalkkiammoniumnitraatti   27-0-0", "0", "0", "0", "0"}, {"       - Nolla, E", "0", "0", "0", "0"}, {}};
    EXPECT_EQ(printing::Levityskertarivit(printing::RyhmitteleLannoittain({kaytto[4]}), luettelo()), nollat);
    EXPECT_TRUE(printing::Levityskertarivit({}, luettelo()).isEmpty());
}

// A plan with cereal parcels planned by the catalogue's first fertilisers.
class LannoitteidenKayttoTest : public testing_support::PlanFixture {
protected:
    // Adds a parcel whose id is the first letter of its name and stores a barley plan for it.
    // Amounts are per hectare, so the use expected later is kgHa times ala. Returns the parcel's
    // key.
    qint32 suunniteltu(const QString& nimi, float ala, qint32 lannoite, float kgHa, qint32 syyslannoite = 0,
                       float syysKgHa = 0)
    {
        const qint32 avain = lisaaLohko(nimi, "1234567890", nimi.left(1), ala);
        auto& s = state();
        // The record lives in the shared state, so it is emptied first; otherwise figures from the
        // previous parcel would be stored with this one.
        s.ViljaTietue = {};
        s.ViljaTietue.txtKasvilaji = "Ohra";
        s.ViljaTietue.lanInd = qint16(lannoite);
        s.ViljaTietue.lanKg = kgHa;
        s.ViljaTietue.syysvilInd = qint16(syyslannoite);
        s.ViljaTietue.syysvilKg = syysKgHa;
        auto suunnitelmat = s.kasvisuunnitelmat();
        EXPECT_TRUE(basTIEDOSTOT::TallennaLohkonSuunnitelma("UUSI ", plan, "VILJA", avain, suunnitelmat));
        return avain;
    }
};

TEST_F(LannoitteidenKayttoTest, ClickingALineTellsWhichParcelsToSelect)
{
    const qint32 a = suunniteltu("Aho", 2, 1, 400);
    const qint32 b = suunniteltu("Pelto", 0.5f, 2, 200);
    const qint32 c = suunniteltu("Suo", 1, 1, 300);
    LannoitteenKayttoMalli malli;
    ASSERT_TRUE(malli.MuodostaLista(plan, luettelo()));
    ASSERT_EQ(malli.rivit().size(), 7);
    // Aho's 2 ha at 400 kg and Suo's 1 ha at 300 kg make 800 + 300 = 1100 kg.
    EXPECT_EQ(malli.rivit()[0].teksti, "Y-lannos 1  20-2-10\t1100 kg (I= 1100 kg)");
    EXPECT_EQ(malli.rivit()[2].teksti, "   Suo, S\t300 kg");

    struct Tapaus {
        int rivi;
        LannoitteenKayttoMalli::Valinta valinta;
    };
    const Tapaus tapaukset[] = {
        {0, {Tapa::Lannoitteen, {a, c}}},
        {1, {Tapa::Lohkon, {a}}},
        {3, {}},
        {4, {Tapa::Lannoitteen, {b}}},
        {5, {Tapa::Lohkon, {b}}},
        {6, {}},
        {7, {}},
    };
    for (const Tapaus& t : tapaukset)
        EXPECT_EQ(malli.Klikkaus(t.rivi), t.valinta) << t.rivi;
    EXPECT_TRUE(boxes.messages.isEmpty());
}

TEST_F(LannoitteidenKayttoTest, AnUnreadablePlanKeepsTheLinesAfterOneBox)
{
    suunniteltu("Aho", 2, 1, 400);
    LannoitteenKayttoMalli malli;
    ASSERT_TRUE(malli.MuodostaLista(plan, luettelo()));
    // A copy taken before the failing read, to show that the model gives up its old lines only
    // once the new plan has been read.
    const QList<Kayttorivi> ennen = malli.rivit();
    EXPECT_FALSE(malli.MuodostaLista(folder.path("ei-ole.s10"), luettelo()));
    EXPECT_EQ(malli.rivit(), ennen);
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_TRUE(boxes.texts().first().contains("Lannoitemäärät lohkoittain")) << boxes.texts().first().toStdString();

    // A plan without planned fertilisers lists nothing.
    const QString tyhja = folder.copyTemplate("tyhja.s10");
    EXPECT_TRUE(malli.MuodostaLista(tyhja, luettelo()));
    EXPECT_TRUE(malli.rivit().isEmpty());
}

TEST_F(LannoitteidenKayttoTest, NothingPlannedIsToldAndNothingWritten)
{
    // Puts an old summary row in the plan. The count of 1 below rests on the leading empty element
    // not being stored and on the refused printout adding no rows.
    ASSERT_TRUE(basTIEDOSTOT::TallennaYhteenveto5(plan, {{}, {"vanha", "1", "2", "3", "4"}}));
    lisaaLohko("Suunnittelematon", "1", "A", 2);
    EXPECT_FALSE(basTULOSTE::TeeLannoitteetLevityskerroittain(plan, luettelo()));
    EXPECT_EQ(boxes.texts(), QStringList{"Suunnitelmassa ei ole tulostettavia rivejä."});
    EXPECT_EQ(boxes.messages.first().icon, common::Icon::Warning);
    EXPECT_EQ(count("SELECT count(*) AS n FROM YHTEENVETO"), 1);

    boxes.messages.clear();
    EXPECT_FALSE(basTULOSTE::TeeLannoitteetLevityskerroittain(folder.path("ei-ole.s10"), luettelo()));
    EXPECT_EQ(boxes.messages.size(), 1) << "the reader's own box only";
}

// The printout through its report definition, against the reviewed rendering in
// the fixtures; a missing or differing rendering fails and is printed for review.
// It has the page head, and a parcel's line at the widest name and id goes on
// under its name.
TEST_F(LannoitteidenKayttoTest, PrintoutMatchesTheReviewedRendering)
{
    ASSERT_TRUE(basTIEDOSTOT::TallennaTilatiedot(plan, "Mäkelän tila", "123456789", 1, 1, "2026"));
    suunniteltu("Aho", 2, 1, 400, 2, 100);
    suunniteltu("Pelto", 1.25f, 1, 350);
    suunniteltu("Suo", 0.5f, 2, 150);
    const qint32 levea = suunniteltu("Ylä-Takamaan piennar", 0.25f, 2, 100);
    // The helper gives one-letter ids, so the ten-character id is written straight into the table.
    db().prepare("UPDATE LOHKOT SET kasvuLohTunnus = '1234567890' WHERE keyLohko = ?1").bind(1, levea).execute();
    ASSERT_TRUE(basTULOSTE::TeeLannoitteetLevityskerroittain(plan, luettelo()));
    EXPECT_TRUE(boxes.messages.isEmpty());
    // Fertiliser 1 takes a heading, two parcels and an empty row, fertiliser 2 a heading, three
    // parcels and an empty row, and the grand total one more: 4 + 5 + 1 = 10. Aho counts in both
    // groups, through its spring and autumn fertilisers.
    EXPECT_EQ(count("SELECT count(*) AS n FROM YHTEENVETO"), 10);
    EXPECT_EQ(count("SELECT count(*) AS n FROM YHTEENVETO WHERE sarake1 = ''"), 2) << "the empty rows";
    platform::report::Report report;
    report.reportFile = testing_support::programFolder() + "raportitA10/lannoitteet_levityskerroittain_a10.rpt";
    report.dataFile = plan;
    // A fixed date keeps the rendering the same whatever day the test runs.
    report.printDate = QDate(2026, 3, 2);
    const QString rendering = platform::report::renderText(report.prepare());
    QFile golden(QStringLiteral(ARAVO_TEST_FIXTURES) + "/report/lannoitteet_levityskerroittain_a10.txt");
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly)) << "review and keep:\n" << rendering.toStdString();
    EXPECT_EQ(QString::fromUtf8(golden.readAll()).toStdString(), rendering.toStdString());
}

} // namespace
