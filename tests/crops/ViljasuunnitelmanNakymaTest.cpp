/*
 * Checks how a stored cereal plan is turned into the texts of its read-only display. A test fills
 * a fresh ViljaTietue, passes it through nayta together with the fixture's parcel, seed, name
 * lists and fertiliser catalogue, and compares the fields of the returned Tekstit. The record
 * holds indices and figures, so the tests dwell on what is shown for an index outside its list,
 * for padded names, and for values that are stored but not in use. Texts are compared to the last
 * blank, decimal commas included.
 */
#include "crops/ViljasuunnitelmanNakyma.h"
#include "Kasvilomakeaineisto.h"
#include "support/QtPrinters.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using crops_tests::nimettyLannoite;

using ViljasuunnitelmanNakyma::NaytaViljasuunnitelma;
using ViljasuunnitelmanNakyma::Tekstit;
using Muutos = std::function<void(ViljaTietue&)>;

// The position in the list is the number stored in the plan, so the order matters. There are 17
// names, which makes 16 the last valid crop and 17 the first one past the list.
const QStringList Viljakasvit{
    "-",         "Ohra",       "Kaura",     "Mallasohra",   "Ohra/kaura seosvilja", "Kevätvehnä", "Syysvehnä",
    "Syysruis",  "Kevätruis",  "Ruisvehnä", "Spelttivehnä", "Kevätrypsi",           "Kevätrapsi", "Syysrypsi",
    "Syysrapsi", "Ruistankio", "Muu vilja"};
// Valid indices are 0 to 2; the cases use 3 and -1 to step outside and expect "-" for both.
const QStringList Esikasvit{"-", "Vilja, oljet korjattu", "Vilja, oljet kynnetty"};

// A parcel and a catalogue whose names carry the blanks of their fixed widths.
class ViljasuunnitelmanNakymaTest : public ::testing::Test {
protected:
    ViljasuunnitelmanNakymaTest()
    {
        // The name is padded to 20 characters, yet the label must read "Kotipelto;" with no blanks
        // before the semicolon.
        lohko.Lohko = QString("Kotipelto").leftJustified(20);
        lohko.Pala = 2.5f;
    }

    // Reads the fixture's parcel and seed at the moment of the call, so a test that changes them
    // must do so before calling this.
    Tekstit nayta(const ViljaTietue& v) const
    {
        return NaytaViljasuunnitelma(v, siemen, lohko, Viljakasvit, Esikasvit, lannoitteet);
    }

    LohkoTietue lohko;
    SiemenTietue siemen;
    // Row 0 is the empty choice. Rows 1 and 2 are real products, so index 3 is the first one
    // outside the catalogue.
    LannoiteTaulukkoTyyppi lannoitteet{nimettyLannoite("-", ""), nimettyLannoite("Pellon Y 1   ", "23-3-8  "),
                                       nimettyLannoite("Typpi", "27-0-0")};
};

TEST_F(ViljasuunnitelmanNakymaTest, ARecordWithNullsShowsEmptyChoicesAndZeros)
{
    // What the reader gives for a row whose columns are all Null.
    Tekstit odotettu;
    // The default record has 0 in its index fields, and the area comes from the fixture's parcel
    // and not from the plan.
    odotettu.lblLohko = "Kotipelto;  2,5 ha";
    odotettu.lblKasvi = "-";
    odotettu.lblEsikasvi = "-";
    odotettu.lblLanta = "Ei käytetä";
    odotettu.lblKorrenvahvistaja = "Ei käytetä";
    odotettu.lblLannoite1 = "Ei väkilannoitetta";
    odotettu.lblSyysOtsikko = "Lannoite 2:";
    odotettu.lblLannoite2 = "Ei väkilannoitetta";
    odotettu.lblHivenet = "Ei valittu";
    odotettu.lblSiemen0 = "Ei valittu";
    odotettu.lblSiemen1 = "Ei valittu";
    odotettu.lblSatotaso = " 0 kg/ha";
    // The columns are N, P, K and spring N. The last is an empty text and not "0", because a plan
    // that is not for a winter crop has no spring column.
    odotettu.lblTarve = {"0", "0", "0", ""};
    // The aid figures have no K column: they are N, P and spring N.
    odotettu.lblEuTarve = {"0", "0", ""};
    odotettu.lblSaanti = {"0", "0", "0", ""};
    odotettu.lblEusaanti = {"0", "0", ""};
    odotettu.lblSeurVuodelle = {"0", "0", "0"};
    odotettu.lblSeurVuodelleEu = {"0", "0"};
    odotettu.kevatNNakyvissa = false;
    EXPECT_EQ(nayta(ViljaTietue{}), odotettu);
}

TEST_F(ViljasuunnitelmanNakymaTest, ParcelCropAndPreviousCrop)
{
    struct Tapaus {
        const char* nimi;
        // The area is shown with one to four decimals: 3 becomes "3,0", 0.75 stays "0,75" and
        // 1.23456 is rounded to "1,2346".
        float ala;
        qint16 kasvi;
        // The cover crop text is added after whatever name was found, so an index past the list
        // gives "-, suojavilja".
        qint16 suojavilja;
        qint16 esikasvi;
        QString lblLohko, lblKasvi, lblEsikasvi;
    };
    const Tapaus tapaukset[] = {
        {"spring crop", 2.5f, 1, 0, 2, "Kotipelto;  2,5 ha", "Ohra", "Vilja, oljet kynnetty"},
        {"cover crop, four decimals", 1.23456f, 2, 1, 1, "Kotipelto;  1,2346 ha", "Kaura, suojavilja",
         "Vilja, oljet korjattu"},
        {"whole hectares", 3, 16, 0, 0, "Kotipelto;  3,0 ha", "Muu vilja", "-"},
        {"crop past the list", 0.75f, 17, 1, 3, "Kotipelto;  0,75 ha", "-, suojavilja", "-"},
        {"negative indices", 0.0001f, -1, 0, -1, "Kotipelto;  0,0001 ha", "-", "-"},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        // The parcel belongs to the fixture and keeps its value from one case to the next, so the
        // area is set in each round.
        lohko.Pala = t.ala;
        ViljaTietue v;
        v.KasviList = t.kasvi;
        v.suojavilja = t.suojavilja;
        v.Esikasvi = t.esikasvi;
        const Tekstit n = nayta(v);
        EXPECT_EQ(n.lblLohko, t.lblLohko);
        EXPECT_EQ(n.lblKasvi, t.lblKasvi);
        EXPECT_EQ(n.lblEsikasvi, t.lblEsikasvi);
    }
}

TEST_F(ViljasuunnitelmanNakymaTest, FertiliserLinesComeFromTheCurrentCatalogue)
{
    struct Tapaus {
        const char* nimi;
        // Changes just the fields a case is about; the record is new in each round, so the rest
        // keep their defaults.
        Muutos muutos;
        QString lblLannoite1, lblSyysOtsikko, lblLannoite2;
    };
    const Tapaus tapaukset[] = {
        {"spring crop without fertiliser", [](ViljaTietue&) {}, "Ei väkilannoitetta",
         "Lannoite 2:", "Ei väkilannoitetta"},
        {"both boxes checked, slots empty",
         [](ViljaTietue& v) {
             // Ticked boxes and stored names do not make a fertiliser line by themselves. With
             // both indices at 0 the label is "Ei väkilannoitetta", not the stored "Ei
             // lannoitetta".
             v.lanRuutu = 1;
             v.lan2Ruutu = 1;
             v.lanNimi0 = v.lanNimi1 = "Ei lannoitetta";
         },
         "Ei väkilannoitetta", "Lannoite 2:", "Ei väkilannoitetta"},
        {"winter crop, 250 kg/ha in autumn only",
         [](ViljaTietue& v) {
             // A winter crop is marked with -1, and this changes the second heading from "Lannoite
             // 2:" to "Kevätlannoite:". The first line is then the autumn dose.
             v.syysvilja = -1;
             v.lanInd = 1;
             v.lanKg = 250;
         },
         "Pellon Y 1 23-3-8,  250 kg/ha", "Kevätlannoite:", "Ei väkilannoitetta"},
        {"spring crop with both, catalogue names over stored ones",
         [](ViljaTietue& v) {
             // Index 2 is in the catalogue, so its present name "Typpi 27-0-0" is shown and the
             // stored "Vanha nimi" is passed over.
             v.lanInd = 2;
             v.lanKg = 212.5f;
             v.lanNimi0 = "Vanha nimi  27-0-0";
             // These fields hold the second fertiliser whatever the crop: here the second one of a
             // spring crop, in the next case the spring dose of a winter crop.
             v.syysvilInd = 1;
             v.syysvilKg = 0.5f;
         },
         "Typpi 27-0-0,  212,5 kg/ha", "Lannoite 2:", "Pellon Y 1 23-3-8,  0,5 kg/ha"},
        {"removed fertilisers show their stored names",
         [](ViljaTietue& v) {
             v.syysvilja = -1;
             // Index 3 is past the three rows and -4 below is negative; both fall back to the name
             // stored in the plan. The stored name loses its trailing blanks but keeps the two
             // inside it.
             v.lanInd = 3;
             v.lanKg = 300;
             v.lanNimi0 = "Poistettu  20-2-6   ";
             v.syysvilInd = -4;
             v.syysvilKg = 100;
             v.lanNimi1 = "Kevätlannos 25-3-5";
         },
         "Poistettu  20-2-6,  300 kg/ha", "Kevätlannoite:", "Kevätlannos 25-3-5,  100 kg/ha"},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        ViljaTietue v;
        t.muutos(v);
        const Tekstit n = nayta(v);
        EXPECT_EQ(n.lblLannoite1, t.lblLannoite1);
        EXPECT_EQ(n.lblSyysOtsikko, t.lblSyysOtsikko);
        EXPECT_EQ(n.lblLannoite2, t.lblLannoite2);
    }
}

TEST_F(ViljasuunnitelmanNakymaTest, ManureStrawShortenerTraceElementsAndSeed)
{
    const QString kaksiLevitysta = "30 t/ha Naudan lietelanta. 20 t/ha Sian lietelanta";
    struct Tapaus {
        const char* nimi;
        Muutos muutos;
        SiemenTietue siemen;
        QString lblLanta, lblKorrenvahvistaja, lblHivenet, lblSiemen0, lblSiemen1;
    };
    // Both seed names are padded to 40 characters, and the padding must not show before the comma
    // in the label.
    SiemenTietue molemmat;
    molemmat.lajike0 = QString("Annabell").leftJustified(40);
    molemmat.kgHa0 = 223.25f;
    molemmat.lajike1 = QString("Timotei").leftJustified(40);
    molemmat.kgHa1 = 12;
    SiemenTietue toinen = molemmat;
    // A name of nothing but blanks is an empty seed, though the record still carries its 223.25
    // kg.
    toinen.lajike0 = QString(40, u' ');

    const Tapaus tapaukset[] = {
        {"four spreadings leave the rest in the notes",
         [&](ViljaTietue& v) {
             v.lannanKaytto = 4;
             v.lblLanta = kaksiLevitysta + "+muistilappu";
             // The » in the memo is what adds " +muistilappu." after the stored manure text. A
             // memo without it, as in the next case, leaves that text as it is.
             v.txtMuistilappu = "10 t/ha Kuivalanta\r\n5 t/ha Kuivalanta\r\n»oma muistiinpano";
             v.korrenvahvistaja = 1;
         },
         {},
         kaksiLevitysta + "+muistilappu +muistilappu.",
         "Käytetään",
         "Ei valittu",
         "Ei valittu",
         "Ei valittu"},
        {"one spreading and a memo of the user's own",
         [&](ViljaTietue& v) {
             v.lannanKaytto = 1;
             v.lblLanta = "30 t/ha Naudan lietelanta";
             v.txtMuistilappu = "oma muistiinpano";
         },
         {},
         "30 t/ha Naudan lietelanta",
         "Ei käytetä",
         "Ei valittu",
         "Ei valittu",
         "Ei valittu"},
        {"notes with the mark but no manure",
         [](ViljaTietue& v) {
             // Stored manure text is ignored while lannanKaytto is 0, and the mark in the memo
             // does not change that.
             v.lblLanta = "vanha teksti";
             v.txtMuistilappu = "10 t/ha Kuivalanta\r\n»";
             // The trace fertilisers come in the order boron, zinc, manganese, magnesium. The
             // blanks are part of the expected text: one follows boron and zinc, none stands
             // between manganese and magnesium, and copper alone ends with one.
             v.chkHivenet = 1;
             v.BLanNimi = "Boorilannos";
             v.BLanKg = 2;
             v.ZnLanNimi = "Sinkkilannos";
             v.ZnLanKg = 1;
             v.MnLanNimi = "Mangaanilannos";
             v.MnLanKg = 3;
             v.MgLanNimi = "Magnesiumlannos";
             v.MgLanKg = 40;
             v.siemenenKaytto = 1;
         },
         molemmat, "Ei käytetä", "Ei käytetä",
         "Boorilannos 2kg. Sinkkilannos 1kg. Mangaanilannos 3kg.Magnesiumlannos 40kg.", "Annabell, 223,25kg/ha",
         "Timotei, 12kg/ha"},
        {"copper only, second seed only",
         [](ViljaTietue& v) {
             v.chkHivenet = 1;
             v.CuLanNimi = "Kuparilannos";
             v.CuLanKg = 5;
             // With the seed in use an empty first name gives an empty label, not "Ei valittu".
             // That text is for a plan where siemenenKaytto is 0, even if seed records exist, as
             // the last case shows.
             v.siemenenKaytto = 1;
         },
         toinen, "Ei käytetä", "Ei käytetä", "Kuparilannos 5kg. ", "", "Timotei, 12kg/ha"},
        {"seed records without the seed in use", [](ViljaTietue& v) { v.CuLanKg = 5; }, molemmat, "Ei käytetä",
         "Ei käytetä", "Ei valittu", "Ei valittu", "Ei valittu"},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        ViljaTietue v;
        t.muutos(v);
        // The seed reaches nayta through the fixture, so it has to be replaced before the call.
        siemen = t.siemen;
        const Tekstit n = nayta(v);
        EXPECT_EQ(n.lblLanta, t.lblLanta);
        EXPECT_EQ(n.lblKorrenvahvistaja, t.lblKorrenvahvistaja);
        EXPECT_EQ(n.lblHivenet, t.lblHivenet);
        EXPECT_EQ(n.lblSiemen0, t.lblSiemen0);
        EXPECT_EQ(n.lblSiemen1, t.lblSiemen1);
    }
}

// A plan with every figure different, so a figure in the wrong label shows.
ViljaTietue luvut(qint16 syysvilja)
{
    ViljaTietue v;
    v.syysvilja = syysvilja;
    v.tarveN = 120;
    v.tarveNsvKevat = 90;
    v.tarveP = 15;
    v.tarveK = 40;
    v.tarveEuN = 110;
    v.tarveEuNsvKevat = 80;
    v.tarveEuP = 14;
    // Supply adds fertiliser, manure and trace fertilisers: N is 60 + 30 + 2.5 = 92.5, P 8 + 5 + 1
    // = 14 and K 20 + 12 + 3 = 35.
    v.saantiLanN = 60;
    // Spring N leaves the trace fertilisers out: 50 + 7 = 57, and 50 + 6 = 56 for the aid figure.
    v.saantiLanNsvKevat = 50;
    v.saantiLanP = 8;
    v.saantiLanK = 20;
    v.lantaN = 30;
    v.lantaNsvKevat = 7;
    // The aid figures put the manure's own aid values in place of lantaN and lantaP: N is 60 + 25
    // + 2.5 = 87.5 and P 8 + 4 + 1 = 13.
    v.lantaEuN = 25;
    v.lantaEuNsvKevat = 6;
    v.lantaP = 5;
    v.lantaEuP = 4;
    v.lantaK = 12;
    v.dHiventenN = 2.5;
    v.dHiventenP = 1;
    v.dHiventenK = 3;
    v.voimaperaisyys = 4000;
    return v;
}

TEST_F(ViljasuunnitelmanNakymaTest, AWinterCropShowsItsSpringNInTheLastColumns)
{
    struct Tapaus {
        const char* nimi;
        qint16 syysvilja;
        std::array<QString, 4> lblTarve;
        std::array<QString, 3> lblEuTarve;
        std::array<QString, 4> lblSaanti;
        std::array<QString, 3> lblEusaanti;
        // The same figures are stored in both cases, so syysvilja alone decides whether the spring
        // columns are filled and shown.
        bool kevatNNakyvissa;
    };
    const Tapaus tapaukset[] = {
        {"spring crop",
         0,
         {"120", "15", "40", ""},
         {"110", "14", ""},
         {"92,5", "14", "35", ""},
         {"87,5", "13", ""},
         false},
        {"winter crop",
         -1,
         {"120", "15", "40", "90"},
         {"110", "14", "80"},
         {"92,5", "14", "35", "57"},
         {"87,5", "13", "56"},
         true},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        const Tekstit n = nayta(luvut(t.syysvilja));
        EXPECT_EQ(n.lblTarve, t.lblTarve);
        EXPECT_EQ(n.lblEuTarve, t.lblEuTarve);
        EXPECT_EQ(n.lblSaanti, t.lblSaanti);
        EXPECT_EQ(n.lblEusaanti, t.lblEusaanti);
        EXPECT_EQ(n.kevatNNakyvissa, t.kevatNNakyvissa);
        // The leading blank belongs to the text and is there for a yield of 0 as well.
        EXPECT_EQ(n.lblSatotaso, " 4000 kg/ha");
    }
}

TEST_F(ViljasuunnitelmanNakymaTest, CarryOverAndTheManurePException)
{
    struct Tapaus {
        const char* nimi;
        // The stored sign is the opposite of the shown one: a positive value is a shortfall, so 5
        // becomes "-5", and a negative one is a surplus, so -12 becomes "+12". 0 has no sign.
        qint16 n, p, k, euN, euP;
        bool poikkeus;
        std::array<QString, 3> lblSeurVuodelle;
        std::array<QString, 2> lblSeurVuodelleEu;
        // Without the exception this is the stored need of 14. With it the text is the aid P
        // supply plus the stored carry-over: 4 + 1 + 8 + 5 = 18, or 13 − 3 = 10 when 3 kg is left
        // over.
        QString lblEuTarveP;
    };
    const Tapaus tapaukset[] = {
        {"nothing over", 0, 0, 0, 0, 0, false, {"0", "0", "0"}, {"0", "0"}, "14"},
        {"a P shortfall of 5", 0, 5, 0, 0, 5, false, {"0", "-5", "0"}, {"0", "-5"}, "14"},
        {"surplus and shortfall", -12, 3, -20, -10, -2, false, {"+12", "-3", "+20"}, {"+10", "+2"}, "14"},
        // 4 from manure, 1 in trace fertilisers, 8 from fertilisers and 5 stored over.
        {"the 15 kg exception: supply and what is left over", 0, 5, 0, 0, 5, true, {"0", "-5", "0"}, {"0", "-5"}, "18"},
        {"the exception with P left over", 0, -3, 0, 0, -3, true, {"0", "+3", "0"}, {"0", "+3"}, "10"},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        ViljaTietue v = luvut(0);
        v.seurVuodenN = t.n;
        v.seurVuodenP = t.p;
        v.seurVuodenK = t.k;
        v.seurVuodenEuN = t.euN;
        v.seurVuodenEuP = t.euP;
        // The exception changes the P need text alone; the carry-over texts are formed the same
        // way with and without it.
        v.bLannan15kgP = t.poikkeus;
        const Tekstit n = nayta(v);
        EXPECT_EQ(n.lblSeurVuodelle, t.lblSeurVuodelle);
        EXPECT_EQ(n.lblSeurVuodelleEu, t.lblSeurVuodelleEu);
        EXPECT_EQ(n.lblEuTarve[1], t.lblEuTarveP);
    }
}

} // namespace
