/*
 * Checks the display texts that NaytaMarjasuunnitelma makes of a stored plan record, a seed
 * record, the parcel and the fertiliser catalogue. A test fills some fields of a MarjaTietue,
 * calls nayta and compares labels of the returned Tekstit. The fixture owns the parcel, seed and
 * catalogue that nayta reads, so other seed data must be assigned before the call. Blanks and
 * decimal signs are compared exactly, and their form differs from label to label.
 */
#include "crops/MarjasuunnitelmanNakyma.h"
#include "Kasvilomakeaineisto.h"
#include "support/QtPrinters.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using crops_tests::nimettyLannoite;

using MarjasuunnitelmanNakyma::NaytaMarjasuunnitelma;
using MarjasuunnitelmanNakyma::Tekstit;
using Muutos = std::function<void(MarjaTietue&)>;

// A parcel and a catalogue of three whose names carry the blanks of their
// fixed widths.
class MarjasuunnitelmanNakymaTest : public ::testing::Test {
protected:
    MarjasuunnitelmanNakymaTest()
    {
        // The name is shown without this padding. The area 0.625 is exact in binary, so the three
        // decimals in the label do not depend on rounding.
        lohko.Lohko = QString("Marjamaa").leftJustified(20);
        lohko.Pala = 0.625f;
    }

    Tekstit nayta(const MarjaTietue& m) const { return NaytaMarjasuunnitelma(m, siemen, lohko, lannoitteet); }

    LohkoTietue lohko;
    SiemenTietue siemen;
    // Catalogue indices run from 0 to 2, with the dash for no fertiliser at 0. The view trims the
    // trailing blanks of name and analysis and joins the two with a single blank.
    LannoiteTaulukkoTyyppi lannoitteet{nimettyLannoite("-", ""), nimettyLannoite("Puutarhan Y 1   ", "11-5-18  "),
                                       nimettyLannoite("Kalksalpietari", "15-0-0")};
};

TEST_F(MarjasuunnitelmanNakymaTest, ARecordWithNullsShowsNothingChosenAndZeros)
{
    // What the reader gives for a row whose columns are all Null.
    Tekstit odotettu;
    odotettu.lblLohko = "Marjamaa;  0,625 ha";
    odotettu.lblKasvi = "";
    odotettu.lblLajike = "";
    // Three different texts say that nothing is chosen: Ei käytetä for manure and seed, a dash for
    // fertilisers and Ei valittu for trace elements.
    odotettu.lblLanta = "Ei käytetä";
    odotettu.lblLannoite1 = odotettu.lblLannoite2 = odotettu.lblLannoite3 = "-";
    odotettu.lblTaydennyslannoite = "-";
    odotettu.lblHivenet = "Ei valittu";
    odotettu.lblSiemen = "Ei käytetä";
    odotettu.lblSaanti = {"0", "0", "0"};
    odotettu.lblTarve = {"0", "0", "0"};
    odotettu.lblSeurVuodelle = {"0", "0", "0"};
    odotettu.lblSeurVuodelleEu = {"0", "0"};
    EXPECT_EQ(nayta(MarjaTietue{}), odotettu);
}

TEST_F(MarjasuunnitelmanNakymaTest, CropAndVarietyAreTheStoredTexts)
{
    // The crop list's own entry would read "Mansikka, niukka N"; the view
    // shows what the form stored, and the variety as typed.
    MarjaTietue m;
    m.cmbKasvitIndeksi = 2;
    m.txtKasvinNimi = "Mansikka (niukka N)";
    m.txtLajike = " Polka ";
    const Tekstit n = nayta(m);
    EXPECT_EQ(n.lblKasvi, "Mansikka (niukka N)");
    EXPECT_EQ(n.lblLajike, " Polka ");
}

TEST_F(MarjasuunnitelmanNakymaTest, EachApplicationShowsItsFertiliserOnlyWhileItsBoxIsTicked)
{
    struct Tapaus {
        const char* nimi;
        Muutos muutos;
        QString lblLannoite1, lblLannoite2, lblLannoite3;
    };
    const Tapaus tapaukset[] = {
        {"three applications from the catalogue, renamed since",
         [](MarjaTietue& m) {
             // An index inside the catalogue wins over the stored name, so the old names do not
             // appear. Amounts use a decimal point and drop a leading zero, as in 212.5 and .5,
             // unlike the comma in the parcel's area.
             m.lan1Ind = 1, m.lan1Kg = 400, m.lan1ruutu = 1, m.lan1Nimi = "Vanha nimi  11-5-18";
             m.lan2Ind = 2, m.lan2Kg = 212.5f, m.lan2Ruutu = 1, m.lan2Nimi = "Kalkkisalpietari  15-0-0";
             m.lan3Ind = 2, m.lan3Kg = 0.5f, m.lan3ruutu = 1;
         },
         "Puutarhan Y 1 11-5-18 400 kg/ha", "Kalksalpietari 15-0-0 212.5 kg/ha", "Kalksalpietari 15-0-0 .5 kg/ha"},
        {"application 2 without a fertiliser, ticked and not",
         [](MarjaTietue& m) {
             // Ticked but with no index set, application 2 shows its stored name and no amount.
             m.lan2Ruutu = 1;
             m.lan2Nimi = "Ei väkilannoitetta";
             m.lan3ruutu = 0;
         },
         "-", "Ei väkilannoitetta", "-"},
        // Each application reads its own box.
        {"fertilisers stored for all three, only the second ticked",
         [](MarjaTietue& m) {
             m.lan1Ind = m.lan2Ind = m.lan3Ind = 1;
             m.lan1Kg = m.lan2Kg = m.lan3Kg = 100;
             m.lan2Ruutu = 1;
         },
         "-", "Puutarhan Y 1 11-5-18 100 kg/ha", "-"},
        {"the first box stored with a value other than 1, the third ticked",
         [](MarjaTietue& m) {
             m.lan1Ind = m.lan3Ind = 1;
             m.lan1Kg = m.lan3Kg = 100;
             // Only 1 counts as ticked, so -1 hides the first application although its index and
             // amount are stored.
             m.lan1ruutu = -1;
             m.lan3ruutu = 1;
         },
         "-", "-", "Puutarhan Y 1 11-5-18 100 kg/ha"},
        {"indices past the catalogue or below it show the stored names",
         [](MarjaTietue& m) {
             // With three entries, 3 is the first index past the end. The stored name is then
             // used, losing its trailing blanks but keeping the double blank inside it.
             m.lan1Ind = 3, m.lan1Kg = 200, m.lan1ruutu = 1, m.lan1Nimi = "Poistettu  20-2-6   ";
             m.lan2Ind = 250, m.lan2Kg = 150, m.lan2Ruutu = 1, m.lan2Nimi = "Kesälannos  22-2-10";
             m.lan3Ind = -4, m.lan3Kg = 100, m.lan3ruutu = 1, m.lan3Nimi = "Syyslannos  5-4-20";
         },
         "Poistettu  20-2-6 200 kg/ha", "Kesälannos  22-2-10 150 kg/ha", "Syyslannos  5-4-20 100 kg/ha"},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        MarjaTietue m;
        t.muutos(m);
        const Tekstit n = nayta(m);
        EXPECT_EQ(n.lblLannoite1, t.lblLannoite1);
        EXPECT_EQ(n.lblLannoite2, t.lblLannoite2);
        EXPECT_EQ(n.lblLannoite3, t.lblLannoite3);
    }
}

TEST_F(MarjasuunnitelmanNakymaTest, TheSupplementaryNamesTheApplicationItIsGivenAt)
{
    struct Tapaus {
        const char* nimi;
        // Here ruutu is the supplementary's own box and kerralle the number put before "lle".
        // Index 7 is past the catalogue, so the stored name is used; index 0 gives a dash even
        // when the box is ticked.
        qint16 indeksi, ruutu, kerralle;
        float kg;
        QString tallennettuNimi;
        QString lblTaydennyslannoite;
    };
    const Tapaus tapaukset[] = {
        {"at application 2", 2, 1, 2, 100, "Vanha nimi", "2:lle Kalksalpietari 15-0-0 100 kg/ha"},
        {"at application 3, removed since", 7, 1, 3, 50.5f, "Kalisuola  0-0-50 ", "3:lle Kalisuola  0-0-50 50.5 kg/ha"},
        {"box unticked", 2, 0, 2, 100, "", "-"},
        {"box ticked without a fertiliser", 0, 1, 1, 0, "", "-"},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        MarjaTietue m;
        m.lan4Ind = t.indeksi;
        m.lan4ruutu = t.ruutu;
        m.lan4Kerralle = t.kerralle;
        m.lan4Kg = t.kg;
        m.lan4Nimi = t.tallennettuNimi;
        // The applications' own boxes do not bear on it.
        m.lan2Ruutu = 0;
        EXPECT_EQ(nayta(m).lblTaydennyslannoite, t.lblTaydennyslannoite);
    }
}

TEST_F(MarjasuunnitelmanNakymaTest, ManureTraceElementsAndSeed)
{
    const QString kaksiLevitysta = "30 t/ha Naudan lietelanta. 20 t/ha Kananlanta";
    SiemenTietue molemmat;
    molemmat.lajike0 = QString("Rondo").leftJustified(40);
    molemmat.kgHa0 = 2.75f;
    molemmat.lajike1 = QString("Nantes").leftJustified(40);
    molemmat.kgHa1 = 3;
    SiemenTietue ensimmainen = molemmat;
    // A name of forty blanks means no variety, though kgHa1 stays 3, so the view must go by the
    // name and not by the amount.
    ensimmainen.lajike1 = QString(40, u' ');
    SiemenTietue toinen = molemmat;
    toinen.lajike0 = QString(40, u' ');
    // Sets the names but no amounts, so the amounts a case adds decide which fertilisers its text
    // lists.
    const auto hivenet = [](MarjaTietue& m) {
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
        QString lblLanta, lblHivenet, lblSiemen;
    };
    const Tapaus tapaukset[] = {
        {"four spreadings, the last two in the notes; only Mn and Mg",
         [&](MarjaTietue& m) {
             m.lannanKaytto = 4;
             // The stored text already ends in +muistilappu and the view still adds its own
             // mention, so the word comes twice.
             m.lblLanta = kaksiLevitysta + "+muistilappu";
             m.txtMuistilappu = "10 t/ha Kuivalanta\r\n»10 t/ha Kuivalanta\r\n»";
             m.chkHivenet = 1;
             hivenet(m);
             // Mn and Mg follow each other without a blank, whereas B, Cu and Zn each end in one.
             m.MnLanKg = 3, m.MgLanKg = 40;
             m.siemenenKaytto = 1;
         },
         molemmat, kaksiLevitysta + "+muistilappu +muistilappu.", "Mangaanilannos 3kg.Magnesiumlannos 40kg.",
         "Rondo, 2,75kg/ha Nantes, 3kg/ha"},
        {"one spreading and a memo of the user's own; B, Cu and Zn",
         [&](MarjaTietue& m) {
             m.lannanKaytto = 1;
             m.lblLanta = "30 t/ha Naudan lietelanta";
             // This memo has no » mark, and no mention of the notes is added.
             m.txtMuistilappu = "oma muistiinpano";
             m.chkHivenet = 1;
             hivenet(m);
             m.BLanKg = 2, m.CuLanKg = 5, m.ZnLanKg = 1;
             // With only the first variety present, the seed text keeps the blank that would
             // separate it from the second.
             m.siemenenKaytto = 1;
         },
         ensimmainen, "30 t/ha Naudan lietelanta", "Boorilannos 2kg. Kuparilannos 5kg. Sinkkilannos 1kg. ",
         "Rondo, 2,75kg/ha "},
        {"the notes' mark without spreadings; trace fertilisers all 0",
         [&](MarjaTietue& m) {
             // lannanKaytto is left unset, so neither the old manure text nor the mark in the
             // notes shows. Trace elements ticked with zero amounts give an empty text, not Ei
             // valittu.
             m.lblLanta = "vanha teksti";
             m.txtMuistilappu = "10 t/ha Kuivalanta\r\n»";
             m.chkHivenet = 1;
             hivenet(m);
             m.siemenenKaytto = 1;
         },
         toinen, "Ei käytetä", "", "Nantes, 3kg/ha"},
        {"amounts and seed stored but neither in use",
         [&](MarjaTietue& m) {
             hivenet(m);
             m.CuLanKg = 5;
             m.siemenenKaytto = 0;
         },
         molemmat, "Ei käytetä", "Ei valittu", "Ei käytetä"},
        {"in-use values other than 1",
         [&](MarjaTietue& m) {
             hivenet(m);
             m.CuLanKg = 5;
             // Trace elements and seed show only at exactly 1. lannanKaytto is no such flag: it is
             // a number of spreadings, and the first case shows its text at 4.
             m.chkHivenet = -1;
             m.siemenenKaytto = 2;
         },
         molemmat, "Ei käytetä", "Ei valittu", "Ei käytetä"},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        MarjaTietue m;
        t.muutos(m);
        // nayta reads the fixture's member, so the seed has to be in place before the call.
        siemen = t.siemen;
        const Tekstit n = nayta(m);
        EXPECT_EQ(n.lblLanta, t.lblLanta);
        EXPECT_EQ(n.lblHivenet, t.lblHivenet);
        EXPECT_EQ(n.lblSiemen, t.lblSiemen);
    }
}

TEST_F(MarjasuunnitelmanNakymaTest, TotalsAsStoredAndTheCarryOverNegated)
{
    // Every figure different, so a figure in the wrong label shows; the
    // manure and fertiliser parts of the supply are not added again.
    MarjaTietue m;
    m.lblSaantiYhtN = 95, m.lblSaantiYhtP = 18, m.lblSaantiYhtK = 105;
    m.lblTarveYhtN = 90, m.lblTarveYhtP = 20, m.lblTarveYhtK = 110;
    // These parts come to 92.5 and would lift the N supply from 95 to 187.5 if they were added.
    m.saantiLanN = 60, m.lantaN = 30, m.dHiventenN = 2.5;
    m.tarveN1 = 50, m.tarveN2 = 40;
    // The carry-over is shown with its sign turned: -12 reads +12, 3 reads -3, and 0 gets no sign.
    // The aid figures turn the same way, 10 to -10 and -2 to +2.
    m.txtSeurVuodenN = -12, m.txtSeurVuodenP = 3, m.txtSeurVuodenK = 0;
    m.lblSeurVuodenEuN = 10, m.lblSeurVuodenEuP = -2;
    const Tekstit n = nayta(m);
    EXPECT_EQ(n.lblSaanti, (std::array<QString, 3>{"95", "18", "105"}));
    EXPECT_EQ(n.lblTarve, (std::array<QString, 3>{"90", "20", "110"}));
    EXPECT_EQ(n.lblSeurVuodelle, (std::array<QString, 3>{"+12", "-3", "0"}));
    EXPECT_EQ(n.lblSeurVuodelleEu, (std::array<QString, 2>{"-10", "+2"}));
}

} // namespace
