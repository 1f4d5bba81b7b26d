/*
 * Checks the labels that NaytaMuidensuunnitelma fills from a stored plan, its parcel, its seed
 * record and the fertiliser catalogue. The fixture owns the parcel, seed and catalogue, and nayta
 * passes them on with the plan a test has built, so most tests vary the plan alone. They cover
 * what an empty plan shows, when stored names give way to the catalogue's, which switches hide
 * stored amounts, and how supply and carry-over are added up and signed. Figures are shown with a
 * decimal comma and padded names without their blanks.
 */
#include "crops/MuidensuunnitelmanNakyma.h"
#include "Kasvilomakeaineisto.h"
#include "support/QtPrinters.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using crops_tests::nimettyLannoite;

using MuidensuunnitelmanNakyma::NaytaMuidensuunnitelma;

// A parcel and a catalogue of three whose names carry the blanks of their
// fixed widths.
class MuidensuunnitelmanNakymaTest : public ::testing::Test {
protected:
    using Tekstit = MuidensuunnitelmanNakyma::Tekstit;
    using Muutos = std::function<void(MuutTietue&)>;

    MuidensuunnitelmanNakymaTest()
    {
        // Padded to twenty characters as stored; the label is expected to read "Perunamaa;  1,75
        // ha" without the padding.
        lohko.Lohko = QString("Perunamaa").leftJustified(20);
        lohko.Pala = 1.75f;
    }

    // Reads the seed from the fixture, so a test that needs another one must set siemen before the
    // call.
    Tekstit nayta(const MuutTietue& m) const { return NaytaMuidensuunnitelma(m, siemen, lohko, lannoitteet); }

    LohkoTietue lohko;
    SiemenTietue siemen;
    // Entry 0 is a placeholder for no fertiliser, so the valid indexes in a plan are 1 and 2, and
    // 3 is the first one past the end.
    LannoiteTaulukkoTyyppi lannoitteet{nimettyLannoite("-", ""), nimettyLannoite("Perunan Y 1   ", "8-5-19  "),
                                       nimettyLannoite("Typpi", "27-0-0")};
};

TEST_F(MuidensuunnitelmanNakymaTest, ARecordWithNullsShowsNothingChosenAndZeros)
{
    // What the reader gives for a row whose columns are all Null.
    Tekstit odotettu;
    // The empty labels differ on purpose: the first fertiliser and manure say that none is used,
    // trace elements and seed say that nothing is chosen, and the second fertiliser stays blank.
    odotettu.lblLohko = "Perunamaa;  1,75 ha";
    odotettu.lblKasvi = "";
    odotettu.lblEsikasvi = "";
    odotettu.lblLanta = "Ei käytetä";
    odotettu.lblLannoite1 = "Ei väkilannoitetta";
    odotettu.lblLannoite2 = "";
    odotettu.lblLannoite3 = "Ei valittu";
    odotettu.lblSiemen0 = odotettu.lblSiemen1 = "Ei valittu";
    odotettu.lblTarve = {"0", "0", "0"};
    odotettu.lblEuTarve = {"0", "0"};
    odotettu.lblSaanti = {"0", "0", "0"};
    odotettu.lblEusaanti = {"0", "0"};
    odotettu.lblSeurVuodelle = {"0", "0", "0"};
    odotettu.lblSeurVuodelleEu = {"0", "0"};
    EXPECT_EQ(nayta(MuutTietue{}), odotettu);
}

TEST_F(MuidensuunnitelmanNakymaTest, OnlyThePotatoesGrownForTheirYieldShowTheLevel)
{
    struct Tapaus {
        QString kasvilaji, satotaso;
        QString lblKasvi;
    };
    // Both the name and the level have to qualify. The name must match exactly, so "ruokaperuna"
    // gets no level, and a level made of blanks counts as none, which avoids empty brackets after
    // the name.
    const Tapaus tapaukset[] = {
        {"Ruokaperuna", "35 t/ha", "Ruokaperuna (35 t/ha)"},
        {"Tärkkelysperuna", " 40 t/ha  ", "Tärkkelysperuna (40 t/ha)"},
        {"Ruokateollisuusperuna", "35 t/ha", "Ruokateollisuusperuna (35 t/ha)"},
        {"Siemenperuna", "35 t/ha", "Siemenperuna"},
        {"Varhaisperuna", "40 t/ha", "Varhaisperuna"},
        // An older plan stored no level text.
        {"Ruokaperuna", "", "Ruokaperuna"},
        {"Ruokaperuna", "   ", "Ruokaperuna"},
        // The name the user typed is shown as typed; only a potato name as it
        // stands carries the level.
        {"Oma peruna", "35 t/ha", "Oma peruna"},
        {"ruokaperuna", "35 t/ha", "ruokaperuna"},
        {"Herne", "", "Herne"},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.kasvilaji.toStdString() + " / '" + t.satotaso.toStdString() + "'");
        MuutTietue m;
        m.txtKasvilaji = t.kasvilaji;
        m.captPerunanSatotaso = t.satotaso;
        m.txtEsikasvi = "Vilja, oljet kynnetty";
        const Tekstit n = nayta(m);
        EXPECT_EQ(n.lblKasvi, t.lblKasvi);
        EXPECT_EQ(n.lblEsikasvi, "Vilja, oljet kynnetty");
    }
}

TEST_F(MuidensuunnitelmanNakymaTest, FertiliserLinesComeFromTheCurrentCatalogue)
{
    struct Tapaus {
        const char* nimi;
        Muutos muutos;
        QString lblLannoite1, lblLannoite2;
    };
    // The index decides what is shown. At 0 the slot is empty whatever else is stored, within the
    // catalogue the name comes from there, and outside it, above or below, the stored name is
    // used.
    const Tapaus tapaukset[] = {
        {"no fertiliser", [](MuutTietue& m) { m.lanNimi = "Ei lannoitetta"; }, "Ei väkilannoitetta", ""},
        {"boxes ticked, slots empty",
         [](MuutTietue& m) {
             // Neither the ticked boxes nor the 100 kg bring up a line, because both indexes are
             // still 0.
             m.chkLannoite = m.chk2Lannoite = 1;
             m.lanNimi = "Ei lannoitetta";
             m.lan2Kg = 100;
         },
         "Ei väkilannoitetta", ""},
        {"both, the catalogue's names over the stored ones",
         [](MuutTietue& m) {
             // The stored names differ from the catalogue's so that using the wrong source would
             // show. The label joins the trimmed name and figures with one blank: "Perunan Y 1
             // 8-5-19".
             m.lanInd = 1, m.lanKg = 1200, m.lanNimi = "Vanha nimi  8-5-19";
             m.lan2Ind = 2, m.lan2Kg = 0.5f, m.lan2Nimi = "Typpilannos  27-0-0";
         },
         "Perunan Y 1 8-5-19,  1200 kg/ha", "Typpi 27-0-0,  0,5 kg/ha"},
        {"the supplementary only", [](MuutTietue& m) { m.lan2Ind = 2, m.lan2Kg = 62.5f; }, "Ei väkilannoitetta",
         "Typpi 27-0-0,  62,5 kg/ha"},
        {"fertilisers removed from the catalogue show their stored names",
         [](MuutTietue& m) {
             // Just past the three entries, which tests the edge of the range; 250 in the second
             // slot lies far outside it.
             m.lanInd = 3, m.lanKg = 300, m.lanNimi = "Poistettu  20-2-6   ";
             m.lan2Ind = 250, m.lan2Kg = 150, m.lan2Nimi = "Kesälannos  22-2-10";
         },
         "Poistettu  20-2-6,  300 kg/ha", "Kesälannos  22-2-10,  150 kg/ha"},
        {"a negative index shows the stored name",
         [](MuutTietue& m) { m.lanInd = -4, m.lanKg = 100, m.lanNimi = "Syyslannos  5-4-20"; },
         "Syyslannos  5-4-20,  100 kg/ha", ""},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        MuutTietue m;
        t.muutos(m);
        const Tekstit n = nayta(m);
        EXPECT_EQ(n.lblLannoite1, t.lblLannoite1);
        EXPECT_EQ(n.lblLannoite2, t.lblLannoite2);
    }
}

TEST_F(MuidensuunnitelmanNakymaTest, ManureTraceElementsAndSeed)
{
    const QString kaksiLevitysta = "30 t/ha Naudan lietelanta. 20 t/ha Sian lietelanta";
    SiemenTietue molemmat;
    molemmat.lajike0 = QString("Van Gogh").leftJustified(40);
    molemmat.kgHa0 = 2250.5f;
    molemmat.lajike1 = QString("Timotei").leftJustified(40);
    molemmat.kgHa1 = 12;
    SiemenTietue toinen = molemmat;
    // Forty blanks stand for a first variety left empty. With seed in use its label is blank, not
    // "Ei valittu", and the second variety is still shown.
    toinen.lajike0 = QString(40, u' ');
    // Fills in the names and leaves the amounts at 0, so each case chooses which fertilisers
    // appear.
    const auto hivenet = [](MuutTietue& m) {
        m.BLanNimi = "Boorilannos";
        m.CuLanNimi = "Kuparilannos";
        m.ZnLanNimi = "Sinkkilannos";
        m.MnLanNimi = "Mangaanilannos";
        m.MgLanNimi = "Magnesiumlannos";
    };

    struct Tapaus {
        const char* nimi;
        Muutos muutos;
        SiemenTietue siemen;
        QString lblLanta, lblLannoite3, lblSiemen0, lblSiemen1;
    };
    const Tapaus tapaukset[] = {
        {"three spreadings, the third in the notes",
         [&](MuutTietue& m) {
             m.lannanKaytto = 3;
             // The stored text already ends in a mark of its own, and the expected label has a
             // second one added after it.
             m.lblLanta = kaksiLevitysta + "+muistilappu";
             // The "»" divides the spreading written in the notes from the user's own words. The
             // next case has a memo without it, and its manure label gets nothing added.
             m.txtMuistilappu = "10 t/ha Kuivalanta\r\n»oma muistiinpano";
             m.chkHivenet = 1;
             hivenet(m);
             // Copper is left at 0, so its name is missing from the line although it is stored.
             // With the box ticked and every amount 0, the line is empty and not "Ei valittu".
             m.BLanKg = 2, m.ZnLanKg = 1, m.MnLanKg = 3, m.MgLanKg = 40;
             m.siemenenKaytto = 1;
         },
         molemmat, kaksiLevitysta + "+muistilappu +muistilappu.",
         "Boorilannos 2kg. Sinkkilannos 1kg. Mangaanilannos 3kg.Magnesiumlannos 40kg.", "Van Gogh, 2250,5kg/ha",
         "Timotei, 12kg/ha"},
        {"one spreading and a memo of the user's own, trace fertilisers all 0",
         [&](MuutTietue& m) {
             m.lannanKaytto = 1;
             m.lblLanta = "30 t/ha Naudan lietelanta";
             m.txtMuistilappu = "oma muistiinpano";
             m.chkHivenet = 1;
             hivenet(m);
             m.siemenenKaytto = 1;
         },
         toinen, "30 t/ha Naudan lietelanta", "", "", "Timotei, 12kg/ha"},
        {"the notes' mark without spreadings",
         [&](MuutTietue& m) {
             m.lblLanta = "vanha teksti";
             // The mark does not count as manure by itself: with lannanKaytto at 0 the label says
             // that none is used, and the old stored text is ignored too.
             m.txtMuistilappu = "10 t/ha Kuivalanta\r\n»";
             m.chkHivenet = 1;
             hivenet(m);
             m.CuLanKg = 5;
         },
         molemmat, "Ei käytetä", "Kuparilannos 5kg. ", "Ei valittu", "Ei valittu"},
        {"amounts and seed stored but neither in use",
         [&](MuutTietue& m) {
             hivenet(m);
             // An amount without the tick in chkHivenet stays hidden, just as the stored varieties
             // do without siemenenKaytto.
             m.CuLanKg = 5;
         },
         molemmat, "Ei käytetä", "Ei valittu", "Ei valittu", "Ei valittu"},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        MuutTietue m;
        t.muutos(m);
        // Must come before nayta, which reads this member and not the row.
        siemen = t.siemen;
        const Tekstit n = nayta(m);
        EXPECT_EQ(n.lblLanta, t.lblLanta);
        EXPECT_EQ(n.lblLannoite3, t.lblLannoite3);
        EXPECT_EQ(n.lblSiemen0, t.lblSiemen0);
        EXPECT_EQ(n.lblSiemen1, t.lblSiemen1);
    }
}

// A plan with every figure different, so a figure in the wrong label shows.
MuutTietue luvut()
{
    MuutTietue m;
    m.tarveN = 120, m.tarveP = 15, m.tarveK = 40;
    m.tarveEuN = 110, m.tarveEuP = 14;
    // Fertiliser has one set of figures that serves both supplies, while manure has its own for
    // each: 30 and 5 here, 25 and 4 in the next line.
    m.saantiLanN = 60, m.saantiLanP = 8, m.saantiLanK = 20;
    m.lblLantaN = 30, m.lblLantaP = 5, m.lblLantaK = 12;
    m.lblEuLantaN = 25, m.lblEuLantaP = 4;
    m.dHiventenN = 2.5, m.dHiventenP = 1, m.dHiventenK = 3;
    return m;
}

TEST_F(MuidensuunnitelmanNakymaTest, SupplyAddsFertiliserManureAndTraceElements)
{
    const Tekstit n = nayta(luvut());
    EXPECT_EQ(n.lblTarve, (std::array<QString, 3>{"120", "15", "40"}));
    EXPECT_EQ(n.lblEuTarve, (std::array<QString, 2>{"110", "14"}));
    // Nitrogen is 60 + 30 + 2.5 = 92.5, phosphorus 8 + 5 + 1 = 14 and potassium 20 + 12 + 3 = 35.
    EXPECT_EQ(n.lblSaanti, (std::array<QString, 3>{"92,5", "14", "35"}));
    // The same sums with the other manure figures: 60 + 25 + 2.5 = 87.5 and 8 + 4 + 1 = 13.
    EXPECT_EQ(n.lblEusaanti, (std::array<QString, 2>{"87,5", "13"}));
}

TEST_F(MuidensuunnitelmanNakymaTest, CarryOverAndTheManurePException)
{
    struct Tapaus {
        const char* nimi;
        qint16 n, p, k, euN, euP;
        bool poikkeus;
        std::array<QString, 3> lblSeurVuodelle;
        std::array<QString, 2> lblSeurVuodelleEu;
        QString lblEuTarveP;
    };
    // Stored carry-over is negative for a surplus and is shown with the sign turned, -12 as "+12",
    // while zero has no sign. Without the exception the phosphorus need stays at the stored 14
    // even with -2 carried over. With it, the need is the supply of 13 plus the stored figure: 13
    // + 5 = 18, or 13 - 3 = 10.
    const Tapaus tapaukset[] = {
        {"nothing over", 0, 0, 0, 0, 0, false, {"0", "0", "0"}, {"0", "0"}, "14"},
        {"surplus and shortfall", -12, 3, -20, -10, -2, false, {"+12", "-3", "+20"}, {"+10", "+2"}, "14"},
        // 4 from manure, 1 in trace fertilisers, 8 from fertilisers and 5 stored over.
        {"the exception: supply and what is left over", 0, 5, 0, 0, 5, true, {"0", "-5", "0"}, {"0", "-5"}, "18"},
        {"the exception with P left over", 7, -3, 1, 6, -3, true, {"-7", "+3", "-1"}, {"-6", "+3"}, "10"},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        // Starts from the full set of figures because the exception adds up the supply.
        MuutTietue m = luvut();
        m.txtSeurVuodenN = t.n, m.txtSeurVuodenP = t.p, m.txtSeurVuodenK = t.k;
        m.lblSeurVuodenEuN = t.euN, m.lblSeurVuodenEuP = t.euP;
        m.bLannan15kgP = t.poikkeus;
        const Tekstit n = nayta(m);
        EXPECT_EQ(n.lblSeurVuodelle, t.lblSeurVuodelle);
        EXPECT_EQ(n.lblSeurVuodelleEu, t.lblSeurVuodelleEu);
        EXPECT_EQ(n.lblEuTarve[1], t.lblEuTarveP);
        // The exception concerns phosphorus, so the nitrogen need must stay as stored in every
        // row.
        EXPECT_EQ(n.lblEuTarve[0], "110");
    }
}

} // namespace
