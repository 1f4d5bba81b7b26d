/*
 * Checks how a stored grass plan record turns into the texts of its summary view. A test fills a
 * NurmiTietue, and for seed also the fixture's siemen; nayta hands them with the parcel and the
 * fertiliser table to NaytaNurmisuunnitelma, and the returned labels are compared. Fields that
 * tell what is in use or ticked decide whether stored names and amounts appear at all, so several
 * cases store data that must stay hidden. The comparison is exact, trailing blanks included.
 */
#include "crops/NurmisuunnitelmanNakyma.h"
#include "Kasvilomakeaineisto.h"
#include "support/QtPrinters.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using crops_tests::nimettyLannoite;

using NurmisuunnitelmanNakyma::NaytaNurmisuunnitelma;

// A parcel and a catalogue of three whose names carry the blanks of their
// fixed widths.
class NurmisuunnitelmanNakymaTest : public ::testing::Test {
protected:
    using Tekstit = NurmisuunnitelmanNakyma::Tekstit;
    using Muutos = std::function<void(NurmiTietue&)>;

    // The padding shows that the blanks are cut before the semicolon in "Rantaniitty;  3,25 ha",
    // where the area also gets a decimal comma.
    NurmisuunnitelmanNakymaTest()
    {
        lohko.Lohko = QString("Rantaniitty").leftJustified(20);
        lohko.Pala = 3.25f;
    }

    // Reads siemen as it is at the moment of the call, so a test about seed must set it first.
    Tekstit nayta(const NurmiTietue& n) const { return NaytaNurmisuunnitelma(n, siemen, lohko, lannoitteet); }

    LohkoTietue lohko;
    SiemenTietue siemen;
    // Row 0 is the place of no fertiliser. With three rows, an index from 3 up or below 0 finds
    // nothing here, which is how the cases imitate a fertiliser removed from the catalogue.
    LannoiteTaulukkoTyyppi lannoitteet{nimettyLannoite("-", ""), nimettyLannoite("Pellon Y 1   ", "23-3-8  "),
                                       nimettyLannoite("Nurmen Y 2", "20-2-12")};
};

TEST_F(NurmisuunnitelmanNakymaTest, ARecordWithNullsShowsNothingChosenAndZeros)
{
    // What the reader gives for a row whose columns are all Null.
    Tekstit odotettu;
    odotettu.lblLohko = "Rantaniitty;  3,25 ha";
    odotettu.lblKasvi = "";
    // Zeros carry a meaning in these two fields: mode 0 is silage, and a stored 0 is one cut.
    odotettu.lblTuotantomuoto = "Säilörehu, 1 korjuukertaa";
    odotettu.lblLanta = "Ei käytetä";
    odotettu.lblLannoite1 = odotettu.lblLannoite2 = odotettu.lblLannoite3 = "-";
    odotettu.lblTaydennyslannoite = "-";
    // This text comes from the trace elements' box being unticked. Ticked with all amounts 0, the
    // label is empty instead, as a case further down shows.
    odotettu.lblHivenet = "Ei valittu";
    odotettu.lblSiemen = "Ei käytetä";
    odotettu.lblTarve = {"0", "0", "0"};
    odotettu.lblEuTarve = {"0", "0"};
    odotettu.lblSaanti = {"0", "0", "0"};
    odotettu.lblEusaanti = {"0", "0"};
    odotettu.lblSeurVuodelle = {"0", "0", "0"};
    odotettu.lblSeurVuodelleEu = {"0", "0"};
    EXPECT_EQ(nayta(NurmiTietue{}), odotettu);
}

TEST_F(NurmisuunnitelmanNakymaTest, CropProductionModeAndCuts)
{
    struct Tapaus {
        const char* nimi;
        QString kasvilaji;
        qint16 muoto, korjuukerrat;
        QString lblKasvi, lblTuotantomuoto;
    };
    // Modes 0 and 1 have texts of their own, while 2, 5 and -1 all read as hay. The cuts are
    // stored one too low for display and shown plus one without a limit: 6 becomes 7 and -1
    // becomes 0.
    const Tapaus tapaukset[] = {
        {"silage, one cut", "Monivuotinen nurmi", 0, 0, "Monivuotinen nurmi", "Säilörehu, 1 korjuukertaa"},
        {"pasture, three cuts", "Laidun", 1, 2, "Laidun", "Laidun, 3 korjuukertaa"},
        {"hay, two cuts", "Monivuotinen nurmi", 2, 1, "Monivuotinen nurmi", "Kuivaheinä, 2 korjuukertaa"},
        // The stored crop is shown as it is, not looked up in any list.
        {"unknown mode reads as hay", "Vihantarehu, kevätviljat", 5, 6, "Vihantarehu, kevätviljat",
         "Kuivaheinä, 7 korjuukertaa"},
        {"negative mode and cuts", "Apila", -1, -1, "Apila", "Kuivaheinä, 0 korjuukertaa"},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        NurmiTietue n;
        n.txtKasvilaji = t.kasvilaji;
        n.optTuotantomuoto = t.muoto;
        n.korjuukerrat = t.korjuukerrat;
        const Tekstit nakyma = nayta(n);
        EXPECT_EQ(nakyma.lblKasvi, t.lblKasvi);
        EXPECT_EQ(nakyma.lblTuotantomuoto, t.lblTuotantomuoto);
    }
}

TEST_F(NurmisuunnitelmanNakymaTest, EachRoundShowsItsFertiliserOnlyWhileItsBoxIsTicked)
{
    struct Tapaus {
        const char* nimi;
        Muutos muutos;
        QString lblLannoite1, lblLannoite2, lblLannoite3;
    };
    const Tapaus tapaukset[] = {
        {"three rounds from the catalogue",
         [](NurmiTietue& n) {
             n.lan1Ind = 1, n.lan1Kg = 250, n.lan1ruutu = 1;
             n.lan2Ind = 2, n.lan2Kg = 212.5f, n.lan2Ruutu = 1;
             // Amounts of fertiliser keep a decimal point and lose a leading zero, so 0.5 shows as
             // ".5"; the parcel and seed texts use a comma.
             n.lan3Ind = 2, n.lan3Kg = 0.5f, n.lan3ruutu = 1;
             // Row 1 is in the table, so the table's name is shown and this stored one must not
             // appear.
             n.lan1Nimi = "Vanha nimi  27-0-0";
         },
         "Pellon Y 1 23-3-8 250 kg/ha", "Nurmen Y 2 20-2-12 212.5 kg/ha", "Nurmen Y 2 20-2-12 .5 kg/ha"},
        {"a ticked round without a fertiliser and an unticked one with it",
         [](NurmiTietue& n) {
             // The index stays 0 here. The expected text is then the stored name without an
             // amount, not the "-" that row 0 of the table holds.
             n.lan1ruutu = 1;
             n.lan1Nimi = "Ei väkilannoitetta";
             n.lan2Ind = 1, n.lan2Kg = 300;
             n.lan3Ind = 0;
         },
         "Ei väkilannoitetta", "-", "-"},
        // Each round reads its own box.
        {"only the second round ticked",
         [](NurmiTietue& n) {
             n.lan1Ind = n.lan2Ind = n.lan3Ind = 1;
             n.lan1Kg = n.lan2Kg = n.lan3Kg = 100;
             // The three rounds hold the same fertiliser and amount, so reading a neighbour's box
             // would put the text on the wrong label.
             n.lan2Ruutu = 1;
         },
         "-", "Pellon Y 1 23-3-8 100 kg/ha", "-"},
        {"fertilisers removed from the catalogue show their stored names",
         [](NurmiTietue& n) {
             // Index 3 is the first past the table, 250 is far past it and -4 lies below it; all
             // three fall back on the stored name. Its trailing blanks go, but the two blanks
             // inside it stay.
             n.lan1Ind = 3, n.lan1Kg = 200, n.lan1ruutu = 1, n.lan1Nimi = "Poistettu  20-2-6   ";
             n.lan2Ind = 250, n.lan2Kg = 150, n.lan2Ruutu = 1, n.lan2Nimi = "Kesälannos  22-2-10";
             n.lan3Ind = -4, n.lan3Kg = 100, n.lan3ruutu = 1, n.lan3Nimi = "Syyslannos  5-4-20";
         },
         "Poistettu  20-2-6 200 kg/ha", "Kesälannos  22-2-10 150 kg/ha", "Syyslannos  5-4-20 100 kg/ha"},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        NurmiTietue n;
        t.muutos(n);
        const Tekstit nakyma = nayta(n);
        EXPECT_EQ(nakyma.lblLannoite1, t.lblLannoite1);
        EXPECT_EQ(nakyma.lblLannoite2, t.lblLannoite2);
        EXPECT_EQ(nakyma.lblLannoite3, t.lblLannoite3);
    }
}

TEST_F(NurmisuunnitelmanNakymaTest, TheSupplementaryNamesTheRoundItIsGivenTo)
{
    struct Tapaus {
        const char* nimi;
        qint16 indeksi, ruutu, kerralle;
        float kg;
        QString tallennettuNimi;
        QString lblTaydennyslannoite;
    };
    // The number before ":lle" is lan4Kerralle as stored, with nothing added. Index 7 lies outside
    // the table and takes the stored name, as in the rounds, and an unticked box hides a
    // fertiliser that is otherwise complete.
    const Tapaus tapaukset[] = {
        {"on round 2", 2, 1, 2, 100, "", "2:lle Nurmen Y 2 20-2-12 100 kg/ha"},
        {"on round 3, removed since", 7, 1, 3, 50.5f, "Kalisuola  0-0-50 ", "3:lle Kalisuola  0-0-50 50.5 kg/ha"},
        {"box unticked", 2, 0, 2, 100, "", "-"},
        {"box ticked without a fertiliser", 0, 1, 1, 0, "", "-"},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        NurmiTietue n;
        n.lan4Ind = t.indeksi;
        n.lan4ruutu = t.ruutu;
        n.lan4Kerralle = t.kerralle;
        n.lan4Kg = t.kg;
        n.lan4Nimi = t.tallennettuNimi;
        EXPECT_EQ(nayta(n).lblTaydennyslannoite, t.lblTaydennyslannoite);
    }
}

TEST_F(NurmisuunnitelmanNakymaTest, ManureTraceElementsAndSeed)
{
    const QString kaksiLevitysta = "30 t/ha Naudan lietelanta. 20 t/ha Naudan lietelanta";
    SiemenTietue molemmat;
    molemmat.lajike0 = QString("Nuutti").leftJustified(40);
    molemmat.kgHa0 = 22.75f;
    molemmat.lajike1 = QString("Apila").leftJustified(40);
    molemmat.kgHa1 = 4;
    // Only the variety is blanked and its 4 kg stays, so the expected text shows that a blank name
    // leaves a seed out whatever its amount. The next variant does the same with the first seed.
    SiemenTietue ensimmainen = molemmat;
    ensimmainen.lajike1 = QString(40, u' ');
    SiemenTietue toinen = molemmat;
    toinen.lajike0 = QString(40, u' ');
    // Names all five trace fertilisers and leaves their amounts at 0; a case then sets the amounts
    // that should show.
    const auto hivenet = [](NurmiTietue& n) {
        n.BLanNimi = "Boorilannos";
        n.CuLanNimi = "Kuparilannos";
        n.ZnLanNimi = "Sinkkilannos";
        n.MnLanNimi = "Mangaanilannos";
        n.MgLanNimi = "Magnesiumlannos";
    };

    struct Tapaus {
        const char* nimi;
        Muutos muutos;
        SiemenTietue siemen;
        QString lblLanta, lblHivenet, lblSiemen;
    };
    const Tapaus tapaukset[] = {
        {"three spreadings, the third in the notes",
         [&](NurmiTietue& n) {
             n.lannanKaytto = 3;
             n.lblLanta = kaksiLevitysta + "+muistilappu";
             // The » in the memo is what adds " +muistilappu." to the manure text, even where the
             // stored text already ends with a mark of its own.
             n.txtMuistilappu = "10 t/ha Kuivalanta\r\n»oma muistiinpano";
             n.chkHivenet = 1;
             hivenet(n);
             // Copper is left at 0 and drops out of the list although it has a name. The others
             // follow in the order boron, zinc, manganese, magnesium.
             n.BLanKg = 2, n.ZnLanKg = 1, n.MnLanKg = 3, n.MgLanKg = 40;
             n.siemenenKaytto = 1;
         },
         molemmat, kaksiLevitysta + "+muistilappu +muistilappu.",
         "Boorilannos 2kg. Sinkkilannos 1kg. Mangaanilannos 3kg.Magnesiumlannos 40kg.",
         "Nuutti, 22,75kg/ha Apila, 4kg/ha"},
        {"one spreading and a memo of the user's own, trace fertilisers all 0",
         [&](NurmiTietue& n) {
             n.lannanKaytto = 1;
             n.lblLanta = "30 t/ha Naudan lietelanta";
             // A memo without the » adds nothing to the manure text.
             n.txtMuistilappu = "oma muistiinpano";
             n.chkHivenet = 1;
             hivenet(n);
             n.siemenenKaytto = 1;
         },
         ensimmainen, "30 t/ha Naudan lietelanta", "", "Nuutti, 22,75kg/ha "},
        {"the notes' mark without spreadings",
         [&](NurmiTietue& n) {
             // lannanKaytto stays 0, and that alone gives "Ei käytetä": neither the stored text
             // nor the mark in the memo shows.
             n.lblLanta = "vanha teksti";
             n.txtMuistilappu = "10 t/ha Kuivalanta\r\n»";
             n.chkHivenet = 1;
             hivenet(n);
             n.CuLanKg = 5;
             n.siemenenKaytto = 1;
         },
         toinen, "Ei käytetä", "Kuparilannos 5kg. ", "Apila, 4kg/ha"},
        {"amounts and seed stored but neither in use",
         [&](NurmiTietue& n) {
             hivenet(n);
             n.CuLanKg = 5;
         },
         molemmat, "Ei käytetä", "Ei valittu", "Ei käytetä"},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        NurmiTietue n;
        t.muutos(n);
        // nayta takes the seed from the fixture, so it has to be replaced before the call or the
        // previous case's seed would be shown.
        siemen = t.siemen;
        const Tekstit nakyma = nayta(n);
        EXPECT_EQ(nakyma.lblLanta, t.lblLanta);
        EXPECT_EQ(nakyma.lblHivenet, t.lblHivenet);
        EXPECT_EQ(nakyma.lblSiemen, t.lblSiemen);
    }
}

TEST_F(NurmisuunnitelmanNakymaTest, TotalsAsStoredAndTheCarryOverNegated)
{
    // Every figure different, so a figure in the wrong label shows.
    NurmiTietue n;
    n.lblTarveYhtN = 250, n.lblTarveYhtP = 20, n.lblTarveYhtK = 110;
    n.lblEuTarveYhtN = 240, n.lblEuTarveYhtP = 19;
    n.lblSaantiYhtN = 245, n.lblSaantiYhtP = 18, n.lblSaantiYhtK = 105;
    n.lblEuSaantiYhtN = 230, n.lblEuSaantiYhtP = 17;
    // These five change sign on the way to the label and a positive result gets a plus: -12 shows
    // as "+12", 3 as "-3", and 0 stays a bare "0". The totals above are shown as stored.
    n.txtSeurVuodenN = -12, n.txtSeurVuodenP = 3, n.txtSeurVuodenK = 0;
    n.lblSeurVuodenEuN = 10, n.lblSeurVuodenEuP = -2;
    const Tekstit nakyma = nayta(n);
    EXPECT_EQ(nakyma.lblTarve, (std::array<QString, 3>{"250", "20", "110"}));
    EXPECT_EQ(nakyma.lblEuTarve, (std::array<QString, 2>{"240", "19"}));
    EXPECT_EQ(nakyma.lblSaanti, (std::array<QString, 3>{"245", "18", "105"}));
    EXPECT_EQ(nakyma.lblEusaanti, (std::array<QString, 2>{"230", "17"}));
    EXPECT_EQ(nakyma.lblSeurVuodelle, (std::array<QString, 3>{"+12", "-3", "0"}));
    EXPECT_EQ(nakyma.lblSeurVuodelleEu, (std::array<QString, 2>{"-10", "+2"}));
}

} // namespace
