/*
 * Checks the in-memory summaries of a plan: the text and summary row written for a parcel, the
 * index that leads from the parcel's key to its row, and the totals and button states shown with
 * them. A test puts a plan in the shared state, and the update routine of the crop group turns it
 * into a row, a text and, when manure is planned, entries of used manure. The row number that
 * routine gives is then entered in the index, so the update has to come first. Row lists and index
 * keep an empty element 0; real entries start from 1, and a found position of 0 means none.
 */
#include "state/basLANLOMAKE.h"

#include "state/GLOBAL.h"
#include "support/GlobalStateFixture.h"
#include "support/Levitys.h"

#include <QHash>
#include <QMap>
#include <functional>

namespace {

using namespace basLANLOMAKE;
using plandb::Kasviryhma;
constexpr Kasviryhma Vilja = Kasviryhma::Vilja, Nurmi = Kasviryhma::Nurmi, Muut = Kasviryhma::Muut,
                     Marja = Kasviryhma::Marja;
using testing_support::levitykset;

// A plan as it stands after opening: the arrays cut back to their empty element 0,
// a small fertiliser list and the cereal names.
class Yhteenvedot : public testing_support::GlobalStateFixture {
protected:
    Yhteenvedot()
    {
        GLOBAL::State& s = state();
        // KasviList picks from this list, and its value 0 lands on the "-" placeholder. 1 is
        // "Ohra", 3 the winter wheat used with the autumn fertilisers.
        s.Viljakasvit = {"-", "Ohra", "Kaura", "Syysvehnä"};
        // Four places for three fertilisers: index 0 stays empty and stands for no fertiliser,
        // written as "Ei väkil." in the texts.
        s.LannoiteTaulukko.resize(4);
        s.LannoiteTaulukko[1].nimi = "Y-lannos 1          "; // catalogue names come padded
        s.LannoiteTaulukko[2].nimi = "Kalisuola";
        s.LannoiteTaulukko[3].nimi = "Urea";
        // One empty element in each list, so that the first real row gets number 1.
        s.ViljaYhteenveto = {{}};
        s.NurmiYhteenveto = {{}};
        s.MuutYhteenveto = {{}};
        s.MarjaYhteenveto = {{}};
        s.SuunnitelmaHakemisto = {{}};
        // The area that rows copy unless a test sets another one.
        s.LohkoTietue.Pala = 2.5f;
    }

    // Variety names are held padded to 40 characters in the rows, and the texts have to trim them.
    static QString lajike(const QString& nimi) { return nimi.leftJustified(40, u' '); }

    // Plans a cereal parcel the way the plan window does after storing it.
    qint16 suunnitteleVilja(qint32 key, float pala, qint16 lanInd = 1, qint16 lannanKaytto = 0)
    {
        // Parcel area and plan are read from the shared state, so they must be in place before the
        // update. Fields not set here keep what the test left in them.
        state().LohkoTietue.Pala = pala;
        state().ViljaTietue.KasviList = 1;
        state().ViljaTietue.lanInd = lanInd;
        state().ViljaTietue.lanKg = 400;
        state().ViljaTietue.lannanKaytto = lannanKaytto;
        // The starting value is no valid row, so a returned number must come from the update
        // routine, which hands it back through this argument.
        qint16 rivi = -1;
        const QString teksti = PaivitaViljanYhteenveto(key, rivi, state());
        KirjaaSuunnitelmaHakemistoon(key, "VILJA", rivi, teksti, state().SuunnitelmaHakemisto);
        return rivi;
    }

    qint16 suunnitteleNurmi(qint32 key, float pala, qint16 lannanKaytto = 0)
    {
        // Sets no fertilisers, so with an untouched grass record the text is "S.rehu. | Ei väkil.
        // ".
        state().LohkoTietue.Pala = pala;
        state().NurmiTietue.lannanKaytto = lannanKaytto;
        qint16 rivi = -1;
        const QString teksti = PaivitaNurmenYhteenveto(key, rivi, state());
        KirjaaSuunnitelmaHakemistoon(key, "NURMI", rivi, teksti, state().SuunnitelmaHakemisto);
        return rivi;
    }

    QList<qint32> viljaAvaimet() const
    {
        // Includes element 0, which shows up as key 0 at the front.
        QList<qint32> avaimet;
        for (const ViljaYhteenvetoRivi& r : GLOBAL::state().ViljaYhteenveto)
            avaimet << r.keyLohko;
        return avaimet;
    }

    QList<qint32> kaytetytLohkot() const
    {
        QList<qint32> lohkot;
        const clsColKaytetytLannat& kaytetyt = GLOBAL::state().colKaytetytLannat;
        // The collection counts from 1. The keys come in the order the entries were added, one for
        // each spreading and not one for each parcel.
        for (int i = 1; i <= kaytetyt.Lukumaara(); ++i)
            lohkot << kaytetyt.HaeLanta(i)->keyLohko;
        return lohkot;
    }
};

TEST_F(Yhteenvedot, CerealPlanText)
{
    // syysvilja is a flag, -1 when set; syysvilInd and syysvilKg are the autumn fertiliser and its
    // rate.
    struct Case {
        qint16 KasviList;
        QString lajike0;
        qint16 lanInd;
        float lanKg;
        qint16 syysvilja;
        qint16 syysvilInd;
        float syysvilKg;
        QString teksti;
    };
    // The autumn part appears after "/ " when the flag is set or an autumn fertiliser is chosen.
    // Two rates share one unit at the end: "300/ Urea 150 kg/ha.". The unit depends on the last
    // part, so "300/ Ei väkil." has none even though the first part is a rate.
    const Case cases[] = {
        // Nothing to write a rate for: the text ends in "." and gets no unit.
        {1, lajike(""), 0, 0, 0, 0, 0, "Ohra . | Ei väkil."},
        {1, lajike("  Kunnari"), 1, 450, 0, 0, 0, "Ohra Kunnari. |Y-lannos 1 450 kg/ha."},
        {2, lajike("Roope"), 3, 12.5f, 0, 0, 0, "Kaura Roope. |Urea 12.5 kg/ha."},
        // A single-precision rate shows the digits it was typed with.
        {2, lajike("Roope"), 3, 33.3f, 0, 0, 0, "Kaura Roope. |Urea 33.3 kg/ha."},
        {3, lajike("Ramiro"), 1, 300, -1, 3, 150, "Syysvehnä Ramiro. |Y-lannos 1 300/ Urea 150 kg/ha."},
        {3, lajike("Ramiro"), 1, 300, -1, 0, 0, "Syysvehnä Ramiro. |Y-lannos 1 300/ Ei väkil."},
        {3, lajike("Ramiro"), 0, 0, -1, 3, 150, "Syysvehnä Ramiro. | Ei väkil./ Urea 150 kg/ha."},
        {3, lajike(""), 0, 0, -1, 0, 0, "Syysvehnä . | Ei väkil./ Ei väkil."},
        // An autumn fertiliser left on a spring crop still shows.
        {1, lajike("Kunnari"), 1, 400, 0, 2, 100.25f, "Ohra Kunnari. |Y-lannos 1 400/ Kalisuola 100.25 kg/ha."},
    };
    for (const Case& c : cases) {
        ViljaTietue& v = state().ViljaTietue;
        v.KasviList = c.KasviList;
        v.lanInd = c.lanInd;
        v.lanKg = c.lanKg;
        v.syysvilja = c.syysvilja;
        v.syysvilInd = c.syysvilInd;
        v.syysvilKg = c.syysvilKg;
        state().SiemenTietue.lajike0 = c.lajike0;
        // The key stays 7, so the cases overwrite one row, and the number given in is replaced by
        // the routine.
        qint16 rivi = 0;
        EXPECT_EQ(PaivitaViljanYhteenveto(7, rivi, state()), c.teksti);
    }
}

TEST_F(Yhteenvedot, GrassPlanText)
{
    // lan1 to lan3 are the fertilisers in order, lan4 an extra one, and lan4Kerralle the number
    // written before ":lle" for it.
    struct Case {
        qint16 optTuotantomuoto;
        qint16 korjuukerrat;
        qint16 iPerustaminenSyksylla;
        qint16 iPerustaminenKesalla;
        qint16 lan1Ind, lan2Ind, lan3Ind, lan4Ind;
        qint16 lan4Kerralle;
        QString teksti;
    };
    // One cut shows two fertilisers and two cuts three; with {7, 1, ... 1, 2, 3} the Urea in third
    // place is left out. An establishment in autumn or summer shows the three whatever the number
    // of cuts. A place that counts but is empty reads "Ei väkil.", and when it is the last one no
    // unit follows. Types 2 and 7 share the name "K.heinä.".
    const Case cases[] = {
        // The dropped "/ " leaves ". " and no unit.
        {0, 0, 0, 0, 0, 0, 0, 0, 0, "S.rehu. | Ei väkil. "},
        {1, 0, 0, 0, 1, 0, 0, 0, 0, "Laidun. |Y-lannos 1 400  kg/ha."},
        {2, 1, 0, 0, 1, 0, 0, 0, 0, "K.heinä. |Y-lannos 1 400 /  Ei väkil. "},
        {7, 1, 0, 0, 1, 2, 3, 0, 0, "K.heinä. |Y-lannos 1 400 / Kalisuola 300  kg/ha."},
        {0, 2, 0, 0, 1, 2, 3, 0, 0, "S.rehu. |Y-lannos 1 400 / Kalisuola 300 / Urea 200  kg/ha."},
        {0, 2, 0, 0, 0, 0, 3, 0, 0, "S.rehu. | Ei väkil. /  Ei väkil. / Urea 200  kg/ha."},
        {0, 2, 0, 0, 1, 2, 0, 0, 0, "S.rehu. |Y-lannos 1 400 / Kalisuola 300 /  Ei väkil. "},
        // Later cuts' fertilisers count only with the cuts or an establishment.
        {0, 0, 0, 0, 1, 2, 3, 0, 0, "S.rehu. |Y-lannos 1 400  kg/ha."},
        {0, 0, 1, 0, 1, 2, 3, 0, 0, "S.rehu. |Y-lannos 1 400 / Kalisuola 300 / Urea 200  kg/ha."},
        {0, 1, 0, 1, 0, 2, 3, 0, 0, "S.rehu. | Ei väkil. / Kalisuola 300 / Urea 200  kg/ha."},
        {1, 0, 0, 0, 1, 0, 0, 3, 2, "Laidun. |Y-lannos 1 400 / + 2:lle Urea 50  kg/ha."},
        {1, 0, 0, 0, 0, 0, 0, 3, 3, "Laidun. | Ei väkil. / + 3:lle Urea 50  kg/ha."},
    };
    for (const Case& c : cases) {
        NurmiTietue& n = state().NurmiTietue;
        n.optTuotantomuoto = c.optTuotantomuoto;
        n.korjuukerrat = c.korjuukerrat;
        n.iPerustaminenSyksylla = c.iPerustaminenSyksylla;
        n.iPerustaminenKesalla = c.iPerustaminenKesalla;
        n.lan1Ind = c.lan1Ind;
        // The four rates are fixed and different, so the number in the text tells which place a
        // part came from.
        n.lan1Kg = 400;
        n.lan2Ind = c.lan2Ind;
        n.lan2Kg = 300;
        n.lan3Ind = c.lan3Ind;
        n.lan3Kg = 200;
        n.lan4Ind = c.lan4Ind;
        n.lan4Kg = 50;
        n.lan4Kerralle = c.lan4Kerralle;
        qint16 rivi = 0;
        EXPECT_EQ(PaivitaNurmenYhteenveto(7, rivi, state()), c.teksti);
    }
}

TEST_F(Yhteenvedot, OtherCropPlanText)
{
    struct Case {
        QString txtKasvilaji;
        QString lajike0;
        qint16 lanInd;
        qint16 lan2Ind;
        float lan2Kg;
        QString teksti;
    };
    // The first rate brings its own unit, and a second one is added with another. Nothing
    // separates them when the first is missing, hence "Ei väkil.Urea 12.5 kg/ha".
    const Case cases[] = {
        {"Sokerijuurikas", lajike(""), 0, 0, 0, "Sokerijuurikas . | Ei väkil."},
        {"Peruna", lajike("Van Gogh"), 1, 0, 0, "Peruna Van Gogh. |Y-lannos 1 800 kg/ha. "},
        // The text shows the second rate as planned, the row its whole number.
        {"Peruna", lajike("Van Gogh"), 1, 3, 12.5f, "Peruna Van Gogh. |Y-lannos 1 800 kg/ha. Urea 12.5 kg/ha"},
        {"Peruna", lajike(""), 0, 3, 12.5f, "Peruna . | Ei väkil.Urea 12.5 kg/ha"},
    };
    for (const Case& c : cases) {
        MuutTietue& m = state().MuutTietue;
        m.txtKasvilaji = c.txtKasvilaji;
        m.lanInd = c.lanInd;
        m.lanKg = 800;
        m.lan2Ind = c.lan2Ind;
        m.lan2Kg = c.lan2Kg;
        state().SiemenTietue.lajike0 = c.lajike0;
        qint16 rivi = 0;
        EXPECT_EQ(PaivitaMuunKasvinYhteenveto(7, rivi, state()), c.teksti);
    }
}

TEST_F(Yhteenvedot, BerryPlanText)
{
    struct Case {
        qint16 lan1Ind, lan2Ind, lan3Ind, lan4Ind;
        QString teksti;
    };
    // An empty place in the middle is skipped here: with only the third fertiliser the text goes
    // from "Ei väkil. " straight to Urea, where a grass text would name the gap.
    const Case cases[] = {
        {0, 0, 0, 0, "Mansikka | Ei väkil. "},
        {1, 0, 0, 0, "Mansikka |Y-lannos 1 400  kg/ha."},
        {1, 2, 3, 0, "Mansikka |Y-lannos 1 400 / Kalisuola 300 / Urea 200  kg/ha."},
        {0, 0, 3, 0, "Mansikka | Ei väkil. / Urea 200  kg/ha."},
        {1, 0, 0, 3, "Mansikka |Y-lannos 1 400 / + 2:lle Urea 50  kg/ha."},
    };
    for (const Case& c : cases) {
        MarjaTietue& m = state().MarjaTietue;
        // The surrounding blanks must not reach the text; unlike the other groups, no full stop
        // follows the name.
        m.txtKasvinNimi = "  Mansikka  ";
        m.lan1Ind = c.lan1Ind;
        m.lan1Kg = 400;
        m.lan2Ind = c.lan2Ind;
        m.lan2Kg = 300;
        m.lan3Ind = c.lan3Ind;
        m.lan3Kg = 200;
        m.lan4Ind = c.lan4Ind;
        m.lan4Kg = 50;
        m.lan4Kerralle = 2;
        qint16 rivi = 0;
        EXPECT_EQ(PaivitaMarjanYhteenveto(7, rivi, state()), c.teksti);
    }
}

TEST_F(Yhteenvedot, PlannedManureEndsEveryGroupsText)
{
    // asetaLanta sets the manure choice in the record of one crop group and paivita runs that
    // group's routine, so the same two checks serve the four groups.
    struct Case {
        std::function<void(GLOBAL::State&, qint16)> asetaLanta;
        std::function<QString(GLOBAL::State&)> paivita;
        QString ilmanLantaa;
    };
    // Wraps an update routine into a call that needs just the state. The row number is an output
    // argument and needs a variable, though its value is not used here.
    auto paivitys = [](auto routine) {
        return [routine](GLOBAL::State& s) {
            qint16 rivi = 0;
            return routine(5, rivi, s);
        };
    };
    const Case cases[] = {
        {[](GLOBAL::State& s, qint16 k) { s.ViljaTietue.lannanKaytto = k; }, paivitys(PaivitaViljanYhteenveto),
         "- . | Ei väkil."},
        {[](GLOBAL::State& s, qint16 k) { s.NurmiTietue.lannanKaytto = k; }, paivitys(PaivitaNurmenYhteenveto),
         "S.rehu. | Ei väkil. "},
        {[](GLOBAL::State& s, qint16 k) { s.MuutTietue.lannanKaytto = k; }, paivitys(PaivitaMuunKasvinYhteenveto),
         " . | Ei väkil."},
        {[](GLOBAL::State& s, qint16 k) { s.MarjaTietue.lannanKaytto = k; }, paivitys(PaivitaMarjanYhteenveto),
         " | Ei väkil. "},
    };
    // The flag after the amount chooses the unit, false for m3/ha and true for t/ha. The number
    // after it chooses the season: 1 gives "kev." and 3 gives "syys".
    state().colLohkonLannat = levitykset({{"Naudan lietelanta", 30, false, 1}, {"Sian kuivikelanta", 20, true, 3}});
    for (const Case& c : cases) {
        // With the choice at 0 the spreadings stay out of the text even though they are in memory;
        // the choice decides, not the presence of spreadings.
        c.asetaLanta(state(), 0);
        EXPECT_EQ(c.paivita(state()), c.ilmanLantaa);
        c.asetaLanta(state(), 2);
        EXPECT_EQ(c.paivita(state()),
                  c.ilmanLantaa + "  Naudan lietelanta 30 m3/ha (kev.): Sian kuivikelanta 20 t/ha (syys): ");
    }
}

// A spreading keeps its type's name cut to its column; the plan text names the
// type whole from the plan's manure types, as the crop form does, and a type no
// longer among them by the name the spreading kept.
TEST_F(Yhteenvedot, ThePlanTextNamesTheManureTypeWhole)
{
    const QString pitka = "Naudan lietelanta, lypsykarjan, pesuvedet sekaisin";
    LantalajiTietue laji;
    laji.keyLantalaji = 4;
    laji.nimi = pitka;
    state().LantalajiTaulukko = {LantalajiTietue{}, laji};
    // The last value is the key of the manure type. Key 4 is found in the plan's list and gives
    // the long name; key 9 is not there, so the name kept with the spreading is used.
    state().colLohkonLannat = levitykset({{pitka, 5, false, 1, 4}, {"Sian lietelanta", 20, false, 3, 9}});
    state().ViljaTietue.lannanKaytto = 2;
    qint16 rivi = 0;
    EXPECT_EQ(PaivitaViljanYhteenveto(5, rivi, state()),
              "- . | Ei väkil.  " + pitka + " 5 m3/ha (kev.): Sian lietelanta 20 m3/ha (syys): ");
}

TEST_F(Yhteenvedot, CerealRowCopiesThePlanSeedAndParcel)
{
    // The fields get values that differ from their neighbours', so that two mixed up in the
    // copying would show in the comparison.
    ViljaTietue& v = state().ViljaTietue;
    v.txtKasvilaji = "Syysvehnä";
    v.lanInd = 1;
    v.lanKg = 300.5f;
    v.syysvilja = -1;
    v.syysvilInd = 3;
    v.syysvilKg = 150;
    v.lannanKaytto = 0;
    v.siemenenKaytto = 1;
    v.BLanNimi = "Boori";
    v.BLanKg = 1;
    v.CuLanNimi = "Kupari";
    v.CuLanKg = 2;
    v.ZnLanNimi = "Sinkki";
    v.ZnLanKg = 3;
    v.MnLanNimi = "Mangaani";
    v.MnLanKg = 4;
    v.MgLanNimi = "Magnesium";
    v.MgLanKg = 5;
    state().SiemenTietue.lajike0 = "Ramiro"; // short as typed: the row pads it
    state().SiemenTietue.yhteensa0 = 550;
    state().SiemenTietue.lajike1 = lajike("Urho");
    state().SiemenTietue.yhteensa1 = 120.5f;
    state().LohkoTietue.Pala = 3.25f;

    qint16 rivi = 0;
    PaivitaViljanYhteenveto(42, rivi, state());

    // The inner braces hold the part shared by the rows of the four crop groups: key, area, manure
    // and seed choice, varieties with their amounts, and the trace nutrients. The cereal's own
    // fields follow it.
    const ViljaYhteenvetoRivi odotettu{{42, 3.25f, 0, 1, lajike("Ramiro"), 550, lajike("Urho"), 120.5f, "Boori", 1,
                                        "Kupari", 2, "Sinkki", 3, "Mangaani", 4, "Magnesium", 5},
                                       "Syysvehnä",
                                       1,
                                       300.5f,
                                       -1,
                                       3,
                                       150};
    // Asserted and not just expected, because the next line reads element 1 of the list.
    ASSERT_EQ(rivi, 1);
    EXPECT_EQ(state().ViljaYhteenveto[1], odotettu);
}

TEST_F(Yhteenvedot, GrassOtherAndBerryRowsCopyTheirPlans)
{
    NurmiTietue& n = state().NurmiTietue;
    n.txtKasvilaji = "Timotei";
    n.optTuotantomuoto = 2;
    n.lan1Ind = 1, n.lan1Kg = 400, n.lan2Ind = 2, n.lan2Kg = 300, n.lan3Ind = 3, n.lan3Kg = 200;
    n.lan4Ind = 2, n.lan4Kg = 50, n.lan4Kerralle = 3, n.siemenenKaytto = 1, n.MgLanNimi = "Mg", n.MgLanKg = 9;
    // The seed record is shared by the crop groups, so this 20 is also expected in the berry and
    // other-crop rows below.
    state().SiemenTietue.yhteensa0 = 20;
    qint16 rivi = 0;
    PaivitaNurmenYhteenveto(1, rivi, state());
    // The area 2.5 comes from the fixture, and the varieties, left empty, arrive as 40 blanks.
    const NurmiYhteenvetoRivi nurmi{{1, 2.5f, 0, 1, lajike(""), 20, lajike(""), 0, "", 0, "", 0, "", 0, "", 0, "Mg", 9},
                                    "Timotei",
                                    2,
                                    1,
                                    400,
                                    2,
                                    300,
                                    3,
                                    200,
                                    2,
                                    50,
                                    3};
    EXPECT_EQ(state().NurmiYhteenveto[rivi], nurmi);

    MarjaTietue& m = state().MarjaTietue;
    m.txtKasvinNimi = "Mansikka";
    m.lan1Ind = 3, m.lan1Kg = 40, m.lan2Ind = 2, m.lan2Kg = 30, m.lan3Ind = 1, m.lan3Kg = 20;
    m.lan4Ind = 1, m.lan4Kg = 5, m.lan4Kerralle = 2, m.BLanNimi = "B", m.BLanKg = 1;
    // rivi still holds the number of the grass row. It is overwritten with the row's place in the
    // berry list, which is numbered on its own.
    PaivitaMarjanYhteenveto(2, rivi, state());
    const MarjaYhteenvetoRivi marja{{2, 2.5f, 0, 0, lajike(""), 20, lajike(""), 0, "B", 1, "", 0, "", 0, "", 0, "", 0},
                                    "Mansikka",
                                    3,
                                    40,
                                    2,
                                    30,
                                    1,
                                    20,
                                    1,
                                    5,
                                    2};
    EXPECT_EQ(state().MarjaYhteenveto[rivi], marja);

    // The second rate of another crop is kept whole, halves to even.
    struct Case {
        float lan2Kg;
        qint16 rivilla;
    };
    // 12.5 lies midway between 12 and 13 and goes to the even 12, 13.5 goes to 14, and 99.6 simply
    // to the nearest, 100. The key stays 3, so one row is rewritten for the three cases.
    for (const Case c : {Case{12.5f, 12}, Case{13.5f, 14}, Case{99.6f, 100}}) {
        state().MuutTietue.txtKasvilaji = "Peruna";
        state().MuutTietue.lanInd = 1;
        state().MuutTietue.lanKg = 800;
        state().MuutTietue.lan2Ind = 3;
        state().MuutTietue.lan2Kg = c.lan2Kg;
        PaivitaMuunKasvinYhteenveto(3, rivi, state());
        const MuutYhteenvetoRivi muut{{3, 2.5f, 0, 0, lajike(""), 20, lajike(""), 0, "", 0, "", 0, "", 0, "", 0, "", 0},
                                      "Peruna",
                                      1,
                                      800,
                                      3,
                                      c.rivilla};
        EXPECT_EQ(state().MuutYhteenveto[rivi], muut) << c.lan2Kg;
    }
}

TEST_F(Yhteenvedot, UpdateOverwritesTheParcelsRowAndKeepsItsNumber)
{
    EXPECT_EQ(suunnitteleVilja(10, 1), 1);
    EXPECT_EQ(suunnitteleVilja(20, 2), 2);
    EXPECT_EQ(suunnitteleVilja(30, 3), 3);
    // Copies and not references, since the following update writes to the same lists.
    const SuunnitelmaHakemistoAlkio ensimmainen = state().SuunnitelmaHakemisto[1];
    const ViljaYhteenvetoRivi kolmas = state().ViljaYhteenveto[3];

    // Plans the middle parcel again with another fertiliser and area. It must get its old number 2
    // back, because the rows after it and their index entries rely on their places.
    EXPECT_EQ(suunnitteleVilja(20, 2.75f, 3), 2);

    EXPECT_EQ(viljaAvaimet(), (QList<qint32>{0, 10, 20, 30}));
    EXPECT_EQ(state().ViljaYhteenveto[2].lanInd, 3);
    EXPECT_EQ(state().ViljaYhteenveto[2].Pala, 2.75f);
    EXPECT_EQ(state().ViljaYhteenveto[3], kolmas);
    EXPECT_EQ(state().ViljaYhteenveto[0], ViljaYhteenvetoRivi{});
    // Still one entry for each of the three parcels besides element 0; the second plan changed the
    // text of its entry in place.
    ASSERT_EQ(state().SuunnitelmaHakemisto.size(), 4);
    EXPECT_EQ(state().SuunnitelmaHakemisto[1], ensimmainen);
    EXPECT_EQ(state().SuunnitelmaHakemisto[2].yhteenvedonIndeksi, 2);
    EXPECT_EQ(state().SuunnitelmaHakemisto[2].suunnitelmateksti, "Ohra . |Urea 400 kg/ha.");
}

TEST_F(Yhteenvedot, FirstRowIsNumberOneAlsoFromAnEmptyList)
{
    // After the reset the lists do not even have the element 0 the fixture gave them. The update
    // and the index entry must each create it before their own, which gives size 2 and number 1.
    GLOBAL::reset();
    qint16 rivi = 0;
    PaivitaMarjanYhteenveto(8, rivi, state());
    KirjaaSuunnitelmaHakemistoon(8, "MARJA", rivi, "Mansikka |", state().SuunnitelmaHakemisto);

    EXPECT_EQ(rivi, 1);
    ASSERT_EQ(state().MarjaYhteenveto.size(), 2);
    EXPECT_EQ(state().MarjaYhteenveto[0], MarjaYhteenvetoRivi{});
    ASSERT_EQ(state().SuunnitelmaHakemisto.size(), 2);
    EXPECT_EQ(state().SuunnitelmaHakemisto[0], SuunnitelmaHakemistoAlkio{});
    EXPECT_EQ(state().SuunnitelmaHakemisto[1], (SuunnitelmaHakemistoAlkio{8, Marja, 1, "Mansikka |"}));
}

TEST_F(Yhteenvedot, ReplanningMovesTheParcelsManureUse)
{
    state().colLohkonLannat = levitykset({{"Liete", 30, false, 1, 4}, {"Kuivike", 20, true, 3, 5, 800}});
    suunnitteleVilja(10, 2, 1, 1);
    suunnitteleNurmi(20, 1, 1);
    EXPECT_EQ(kaytetytLohkot(), (QList<qint32>{10, 10, 20, 20}));
    // The total is the rate times the parcel's area: 30 m3/ha on 2 ha is 60.
    EXPECT_EQ(state().colKaytetytLannat.HaeLanta(1)->maaraM3, 60.0f);

    // A new plan with other spreadings replaces the old use instead of adding to it.
    state().colLohkonLannat = levitykset({{"Liete", 40, false, 2, 4}});
    suunnitteleVilja(10, 2, 1, 1);
    // The two old entries of parcel 10 are gone and the new one stands last, after those of parcel
    // 20. Its amount is 40 * 2 = 80.
    EXPECT_EQ(kaytetytLohkot(), (QList<qint32>{20, 20, 10}));
    EXPECT_EQ(state().colKaytetytLannat.HaeLanta(3)->maaraM3, 80.0f);

    // Without manure in the new plan nothing is added, even with spreadings in memory.
    suunnitteleVilja(10, 2, 1, 0);
    EXPECT_EQ(kaytetytLohkot(), (QList<qint32>{20, 20}));
    EXPECT_TRUE(boxes.messages.isEmpty());
}

TEST_F(Yhteenvedot, FailedManureUseIsReportedAndTheRowStillWritten)
{
    state().colLohkonLannat = levitykset({{"Liete", 30000, false, 1}});
    state().NurmiTietue.lannanKaytto = 1;
    // The area fits in single precision, but 30000 * 3e34 = 9e38 is past its largest value of
    // about 3.4e38, which makes the total fail.
    state().LohkoTietue.Pala = 3e34f;
    qint16 rivi = 0;

    const QString teksti = PaivitaNurmenYhteenveto(11, rivi, state());

    // The failure concerns the manure totals alone: it is told once, and the row, its number and
    // the text with the spreading come out as usual.
    EXPECT_EQ(boxes.texts(), QStringList{"Virhe lannan kokonaismäärissä. Muisti voi olla lopussa."});
    EXPECT_EQ(boxes.messages[0].buttons, common::Buttons::Ok);
    EXPECT_EQ(rivi, 1);
    EXPECT_EQ(state().NurmiYhteenveto[1].keyLohko, 11);
    EXPECT_EQ(teksti, "S.rehu. | Ei väkil.   Liete 30000 m3/ha (kev.): ");
}

TEST_F(Yhteenvedot, IndexEntersOrUpdatesTheParcel)
{
    Suunnitelmahakemisto hakemisto{{}};
    // The group word is five characters wide, so "MUUT " carries a blank at the end.
    KirjaaSuunnitelmaHakemistoon(10, "MUUT ", 1, "Peruna . |", hakemisto);
    KirjaaSuunnitelmaHakemistoon(20, "NURMI", 1, "S.rehu. |", hakemisto);
    // "SIEMEN" names no crop group, and a new entry then gets the cereal group.
    KirjaaSuunnitelmaHakemistoon(30, "SIEMEN", 4, "?", hakemisto);
    EXPECT_EQ(hakemisto, (QList<SuunnitelmaHakemistoAlkio>{
                             {}, {10, Muut, 1, "Peruna . |"}, {20, Nurmi, 1, "S.rehu. |"}, {30, Vilja, 4, "?"}}));

    // Re-planned in another group, and a word naming no group keeps the group.
    KirjaaSuunnitelmaHakemistoon(10, "MARJA", 2, "Mansikka |", hakemisto);
    // Without its closing blank "MUUT" is not recognised. Entry 20 therefore stays in the grass
    // group, while its row number and text are still replaced.
    KirjaaSuunnitelmaHakemistoon(20, "MUUT", 3, "x", hakemisto);
    EXPECT_EQ(hakemisto, (QList<SuunnitelmaHakemistoAlkio>{
                             {}, {10, Marja, 2, "Mansikka |"}, {20, Nurmi, 3, "x"}, {30, Vilja, 4, "?"}}));
}

TEST_F(Yhteenvedot, RemovingAPlanMovesLaterRowsUpAndFixesTheIndex)
{
    // Just parcels 10 and 30 are planned with manure below, so the entries of used manure can be
    // followed separately from the rows.
    state().colLohkonLannat = levitykset({{"Liete", 30, false, 1}});
    suunnitteleVilja(10, 1, 1, 1);
    suunnitteleNurmi(15, 1);
    suunnitteleVilja(20, 2);
    suunnitteleNurmi(25, 1);
    // The cereal rows are now 10, 20 and 30 at 1 to 3, and the grass rows 15 and 25 at 1 and 2.
    // The index holds the five in planning order, so the groups are mixed in it.
    suunnitteleVilja(30, 3, 1, 1);

    // Cereal rows 20 and 30 move to 1 and 2, and their index entries must follow. The grass rows
    // keep their numbers, though their entries also move up in the index.
    PoistaSuunnitelmaMuistista(10, state());

    EXPECT_EQ(viljaAvaimet(), (QList<qint32>{0, 20, 30}));
    ASSERT_EQ(state().NurmiYhteenveto.size(), 3);
    EXPECT_EQ(state().SuunnitelmaHakemisto.size(), 5);
    // Every index entry still points at its own parcel's row.
    for (qsizetype i = 1; i < state().SuunnitelmaHakemisto.size(); ++i) {
        const SuunnitelmaHakemistoAlkio& alkio = state().SuunnitelmaHakemisto[i];
        // Row numbers are counted within a crop group, so the group must choose the list before
        // the number means anything.
        const qint32 rivinAvain = alkio.kasviryhma == Vilja
                                      ? state().ViljaYhteenveto[alkio.yhteenvedonIndeksi].keyLohko
                                      : state().NurmiYhteenveto[alkio.yhteenvedonIndeksi].keyLohko;
        EXPECT_EQ(rivinAvain, alkio.keyLohko) << i;
    }
    EXPECT_EQ(kaytetytLohkot(), (QList<qint32>{30}));

    // Removes the last grass row: no row has to move, and parcel 30, in another group, keeps row 2
    // although its index entry moves up.
    PoistaSuunnitelmaMuistista(25, state());
    EXPECT_EQ(state().NurmiYhteenveto.size(), 2);
    EXPECT_EQ(state().SuunnitelmaHakemisto[1], (SuunnitelmaHakemistoAlkio{15, Nurmi, 1, "S.rehu. | Ei väkil. "}));
    EXPECT_EQ(state().SuunnitelmaHakemisto.last().keyLohko, 30);
    EXPECT_EQ(state().SuunnitelmaHakemisto.last().yhteenvedonIndeksi, 2);

    // A parcel without a plan in memory changes nothing.
    const QList<SuunnitelmaHakemistoAlkio> ennen = state().SuunnitelmaHakemisto;
    PoistaSuunnitelmaMuistista(99, state());
    EXPECT_EQ(state().SuunnitelmaHakemisto, ennen);
    EXPECT_EQ(viljaAvaimet(), (QList<qint32>{0, 20, 30}));
}

TEST_F(Yhteenvedot, AreaTotals)
{
    // With nothing planned or listed the totals are still a number with two decimals, not an empty
    // text.
    EXPECT_EQ(LaskeSuunniteltujenLohkojenAla(state()), "0.00");
    EXPECT_EQ(LaskeVapaatListanAla(QMap<QString, float>{}), "0.00");
    EXPECT_EQ(LaskeKalkitussuunnitelmienAla(QHash<QString, float>{}), "0.00");

    suunnitteleVilja(10, 1.25f);
    suunnitteleNurmi(20, 2.5f);
    suunnitteleVilja(30, 0.125f);
    suunnitteleVilja(10, 1.5f); // re-planned with the parcel's new area
    // 1.5 + 2.5 + 0.125 = 4.125, shown as 4.13. Parcel 10 counts once with its new area; adding
    // the old 1.25 as well would give 5.38.
    EXPECT_EQ(LaskeSuunniteltujenLohkojenAla(state()), "4.13");

    EXPECT_EQ(LaskeVapaatListanAla(QMap<QString, float>{{"10", 1.5f}, {"20", 2.25f}, {"40", 10}}), "13.75");
    // An area below half a hundredth disappears in the two decimals.
    EXPECT_EQ(LaskeKalkitussuunnitelmienAla(QHash<QString, float>{{"10", 0.004f}}), "0.00");
}

TEST(Suunnitelmapainikkeet, OneParcelEnablesAllButMerging)
{
    // Merging needs two chosen parcels, so one parcel turns on the other nine buttons and none
    // turns on nothing. From two upwards the number makes no difference.
    Suunnitelmapainikkeet kaikki;
    kaikki.cmdTase = kaikki.cmdNaytaLohko = kaikki.cmdValitse = kaikki.cmdPoista = kaikki.cmdMuutaVapaa = true;
    kaikki.cmdJaa = kaikki.cmdAlatLaskimeen = kaikki.cmdKierto = kaikki.cmdJarjestaLista = kaikki.cmdYhdista = true;
    Suunnitelmapainikkeet yhdistamatta = kaikki;
    yhdistamatta.cmdYhdista = false;

    EXPECT_EQ(PaivitaSuunnitelmapainikkeet(0), Suunnitelmapainikkeet{});
    EXPECT_EQ(PaivitaSuunnitelmapainikkeet(1), yhdistamatta);
    EXPECT_EQ(PaivitaSuunnitelmapainikkeet(2), kaikki);
    EXPECT_EQ(PaivitaSuunnitelmapainikkeet(40), kaikki);
}

} // namespace

namespace {

// The plan index finds a parcel's first entry from 1 on, also after entries
// were added, removed or came in with a list.
TEST(SuunnitelmahakemistoTest, FindsTheFirstEntryOfAKeyAfterAnyChange)
{
    // kirjattava gives the entry of a key for writing and adds one at the end when there is none.
    // The second call with 10 therefore finds element 1 again, and the size stays 3.
    Suunnitelmahakemisto h{{}};
    h.kirjattava(10).suunnitelmateksti = "a";
    h.kirjattava(20).suunnitelmateksti = "b";
    h.kirjattava(10).suunnitelmateksti = "c";
    ASSERT_EQ(h.size(), 3);
    EXPECT_EQ(h[1].suunnitelmateksti, "c");
    EXPECT_EQ(h.paikka(20), 2);
    // The empty element has key 0 itself, so a search that began from it would find a match there.
    EXPECT_EQ(h.paikka(0), 0) << "element 0 is no entry";
    EXPECT_EQ(h.paikka(99), 0);

    h.removeAt(1);
    // Removing element 1 moves key 20 from place 2 to 1, and the search must give the new place.
    // Key 10 is then unknown, and writing it again puts it last, at 2.
    EXPECT_EQ(h.paikka(20), 1);
    EXPECT_EQ(h.paikka(10), 0);
    h.kirjattava(10);
    EXPECT_EQ(h.paikka(10), 2);

    // The list comes in ready-made with key 5 twice, and the earlier entry is the one found.
    const Suunnitelmahakemisto kahdesti{
        {}, {5, plandb::Kasviryhma::Nurmi, 1, "x"}, {5, plandb::Kasviryhma::Vilja, 2, "y"}};
    EXPECT_EQ(kahdesti.paikka(5), 1);
    // Starts without element 0. The first write adds the empty element as well as the entry, which
    // begins as a cereal with row 0 and no text.
    Suunnitelmahakemisto tyhja;
    tyhja.kirjattava(7);
    EXPECT_EQ(tyhja.alkiot(), (QList<SuunnitelmaHakemistoAlkio>{{}, {7, plandb::Kasviryhma::Vilja, 0, {}}}));
}

} // namespace
