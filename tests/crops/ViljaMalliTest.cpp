/*
 * Runs the cereal form's model against the shared program state, which the fixture fills with one
 * parcel, the name lists and a small fertiliser catalogue. Choosing a crop averages the needs over
 * the soil samples; previous crop, yield, manure and the other rows correct them, and the sums,
 * aid limits, supply and carry-over follow. Tayta loads a stored ViljaTietue into the form and OK
 * writes it back, asking or refusing on the way. Dialogs are replaced by functions that record
 * their calls, and message boxes are answered from a queue.
 */
#include "crops/ViljaMalli.h"
#include "fertilisers/LANNOITA.h"
#include "manure/LantaMalli.h"
#include "shell/Nimiluettelot.h"
#include "support/GlobalStateFixture.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using common::Answer;
using Lukukentta = ViljaMalli::Lukukentta;

// A parcel in the south on silt clay, rich in humus, with a catalogue of three
// fertilisers; the variety chooser and the option dialog answer as the test says.
class ViljaMalliTest : public testing_support::GlobalStateFixture {
protected:
    // The variety chooser's answer: the recommended N, its counterpart for the aid limit and the
    // name. While the fixture's optional is empty, the chooser counts as cancelled.
    struct Lajike {
        qint16 n;
        qint16 ympN;
        QString nimi;
    };

    // The model member already exists when this body runs, so Nollaa comes last: it reads the
    // parcel and the lists set up here, for example for the caption.
    ViljaMalliTest()
    {
        shell::TaytaNimiluettelot(state());
        shell::AsetaTaulukot(state());
        LohkoTietue& lohko = state().LohkoTietue;
        lohko.keyLohko = 7;
        // Name and growing parcel id carry trailing blanks, as padded record fields do; the
        // caption has to come out without them.
        lohko.Lohko = "Pelto   ";
        lohko.kasvuLohTunnus = "12 ";
        lohko.Pala = 2.5f;
        lohko.Maalaji = "HsS, hiesusavi";
        lohko.Multavuus = "rm, runsasmultainen";
        state().TilanPerustiedot = {LohkoTietue{}};
        state().TilanPerustiedot[0].MKerPaks = 1;

        LannoiteTaulukkoTyyppi& t = state().LannoiteTaulukko;
        // Index 0 stays blank because a plan uses it for no fertiliser; the catalogue proper
        // starts at 1.
        t.resize(4);
        lannoite(t[1], "Y-lannos", "YL", "20-3-9", 20, 3, 9);
        lannoite(t[2], "Oulunsalpietari", "OS", "27-0-0", 27, 0, 0);
        lannoite(t[3], "Pellon kevätviljojen erikoisseos", "PK", "16-4-12", 16, 4, 12);

        // Returns the request with the variety's figures filled in, so that what the form asked
        // for stays in the answer. The request is recorded even when the choice is cancelled.
        malli.viljadialogit.lajikeN = [this](const LajikeNValinta& p) -> std::optional<ViljaMalli::LajikeNVastaus> {
            pyynnot << p;
            if (!lajike)
                return std::nullopt;
            LajikeNValinta vastaus = p;
            vastaus.lajikeN = lajike->n;
            vastaus.lajikeYmpN = lajike->ympN;
            vastaus.nimi = lajike->nimi;
            return ViljaMalli::LajikeNVastaus{vastaus, "Savimaat", "E-Suomi"};
        };
        // Question and options are joined into one text for comparison. The answer is the index of
        // the chosen option, or nothing when the question is cancelled.
        malli.dialogit.vaihtoehto = [this](const QString& kysymys, const QStringList& vaihtoehdot) {
            kysymykset << kysymys + ": " + vaihtoehdot.join(", ");
            return vaihtoehto;
        };
        malli.Nollaa(0);
    }

    static void lannoite(LannoiteTietue& l, const QString& nimi, const QString& lyhenne, const QString& npk, float n,
                         float p, float k)
    {
        l.nimi = nimi;
        l.lyhenne = lyhenne;
        l.NPK = npk;
        l.n = n;
        l.p = p;
        l.k = k;
        l.sallittuLohkolla = -1;
    }

    // Adds a sample to the shared parcel. A crop chosen earlier is not worked out again by this,
    // so samples are added before the call to valitse.
    void nayte(const QString& maalaji, const QString& p, const QString& k)
    {
        clsViljavuusnayte n;
        n.naytMaalaji = maalaji;
        n.naytP = p;
        n.naytK = k;
        state().colLohkonNaytteet.LisaaNayteArvoina(n);
    }

    // Puts a spreading straight into the shared collection, past the manure dialog; the model's
    // own figures do not follow until it is told to take the manure up.
    void levita(const QString& nimi, qint16 maara, qint16 levitystapa)
    {
        auto l = std::make_shared<clsLanta>();
        l->setLantanimi(nimi);
        l->maara = maara;
        l->levitystapa = levitystapa;
        l->maaranIlmoitustapa = -1;
        state().colLohkonLannat.LisaaLanta(l);
    }

    // Chooses by name, since positions in the list are an implementation detail. A name that is
    // not in the list would give -1.
    void valitse(const QString& kasvi) { malli.ValitseKasvi(qint16(state().Viljakasvit.indexOf(kasvi))); }

    // In the order N, P, K and autumn N.
    QStringList kasvilajiKg() const
    {
        return {malli.KasvilajiKg(0), malli.KasvilajiKg(1), malli.KasvilajiKg(2), malli.KasvilajiKg(3)};
    }
    // In the order N, P and autumn N; the aid limits have no K, so index 2 means something else
    // here than in kasvilajiKg.
    QStringList lblEuKasvilaji() const
    {
        return {malli.lblEuKasvilaji(0), malli.lblEuKasvilaji(1), malli.lblEuKasvilaji(2)};
    }

    ViljaMalli malli;
    std::optional<Lajike> lajike;
    std::optional<qint16> vaihtoehto;
    QList<LajikeNValinta> pyynnot;
    QStringList kysymykset;
};

// --- The crop and its needs ------------------------------------------------------

TEST_F(ViljaMalliTest, ChoosingACropWorksOutItsNeedsFromEverySample)
{
    // Coarse, coarse and clay: N 90, 90, 100; P of barley 10, 14, 22; K 30, 30, 90.
    nayte("Kivikko", "Hyvä", "Hyvä");
    nayte("Kivikko", "Tyydyttävä", "Hyvä");
    nayte("HsS, hiesusavi", "Välttävä", "Huononlainen");

    valitse("Ohra");
    EXPECT_EQ(malli.kasvi(), "Ohra");
    EXPECT_EQ(kasvilajiKg(), (QStringList{"93", "15", "50", "0"}));
    EXPECT_EQ(lblEuKasvilaji(), (QStringList{"93", "15", "0"}));
    EXPECT_EQ(malli.viljaluvut().txtSatotaso, "4000");
    EXPECT_EQ(malli.viljaluvut().lblSatotaso, (std::array<QString, 4>{"3", "4", "5", "6"}));
    EXPECT_EQ(malli.viljaluvut().lblVoimaperaisyys, (std::array<QString, 3>{"0", "0", "0"}));
    // Humus counts only when its box is ticked.
    EXPECT_EQ(malli.viljaluvut().MultavuusKg0, "0");
    malli.AsetaMultavuus(true);
    EXPECT_EQ(malli.viljaluvut().MultavuusKg0, "-10");

    // A winter crop has its autumn N; a spring crop after it leaves that column alone.
    valitse("Syysvehnä");
    EXPECT_TRUE(malli.syysvilja());
    EXPECT_EQ(kasvilajiKg(), (QStringList{"113", "13", "50", "30"}));
    EXPECT_EQ(malli.lblEuKasvilaji(2), "30");
    valitse("Ohra");
    EXPECT_FALSE(malli.syysvilja());
    // The 30 in the last column is what winter wheat left behind. Choosing the dash below is what
    // empties it. The humus tick, in contrast, goes away with the change of crop.
    EXPECT_EQ(kasvilajiKg(), (QStringList{"93", "15", "50", "30"}));
    EXPECT_FALSE(malli.chkMultavuus());

    valitse("-");
    EXPECT_EQ(kasvilajiKg(), (QStringList{"0", "0", "0", "0"}));
    EXPECT_EQ(lblEuKasvilaji(), (QStringList{"0", "0", "0"}));
    EXPECT_TRUE(boxes.messages.isEmpty());
}

// Both cases end the same way: a warning, and the crop list back at its first entry with zero
// needs. A parcel without samples has nothing to average, and the northern region has no N limit
// for spring rye.
TEST_F(ViljaMalliTest, ACropWithoutAnNLimitInEverySampleGoesBackToNoCrop)
{
    struct Tapaus {
        const char* nimi;
        qint16 alue;
        const char* kasvi;
        int naytteita;
    };
    for (const Tapaus& t :
         {Tapaus{"spring rye in the north", 2, "Kevätruis", 2}, Tapaus{"a parcel without samples", 0, "Ohra", 0}}) {
        SCOPED_TRACE(t.nimi);
        // The samples live in the shared state and would otherwise add up from case to case.
        state().colLohkonNaytteet.PoistaKaikkiNaytteet();
        for (int i = 0; i < t.naytteita; ++i)
            nayte("Kivikko", "Hyvä", "Hyvä");
        malli.Nollaa(t.alue);
        boxes.messages.clear();
        valitse(t.kasvi);
        EXPECT_EQ(boxes.texts(), QStringList{ViljaMalli::EiTyppea});
        EXPECT_EQ(boxes.messages.value(0).icon, common::Icon::Warning);
        EXPECT_EQ(malli.kasviIndeksi(), 0);
        EXPECT_EQ(kasvilajiKg(), (QStringList{"0", "0", "0", "0"}));
    }
}

// Region and soil group can be chosen before the crop, and then no need is worked out. With barley
// chosen, a change of region acts at once: 80 kg of N in region 2, 90 in region 0.
TEST_F(ViljaMalliTest, TheMenusWorkTheNeedOutAgainOnlyForAChosenCrop)
{
    nayte("Kivikko", "Hyvä", "Hyvä");
    malli.ValitseAlue(2);
    EXPECT_EQ(malli.miAlue(), 2);
    EXPECT_EQ(malli.kasviIndeksi(), 0);
    EXPECT_EQ(malli.KasvilajiKg(0), "0");

    valitse("Ohra");
    EXPECT_EQ(malli.KasvilajiKg(0), "80");
    malli.ValitseAlue(0);
    EXPECT_EQ(malli.KasvilajiKg(0), "90");
    // Each sample keeps its own soil group: the menu does not change the crop's N.
    malli.ValitseMaalajiryhma(2);
    EXPECT_EQ(malli.KasvilajiKg(0), "90");
    EXPECT_TRUE(boxes.messages.isEmpty());
}

// The scale marks are tonnes and the box holds kilos. The default need not lie on a mark: 1750
// falls between 1,5 and 2,0.
TEST_F(ViljaMalliTest, TheYieldScaleIsTheCropsAndReducedFertilisationTakesTheYieldAway)
{
    nayte("Kivikko", "Hyvä", "Hyvä");
    struct Tapaus {
        const char* kasvi;
        std::array<QString, 4> merkit;
        const char* oletus;
    };
    for (const Tapaus& t : {Tapaus{"Ruistankio", {"1,5", "2,0", "2,5", "3,0"}, "1750"},
                            Tapaus{"Kevätruis", {"3", "4", "5", "6"}, "3000"}}) {
        valitse(t.kasvi);
        EXPECT_EQ(malli.viljaluvut().lblSatotaso, t.merkit) << t.kasvi;
        EXPECT_EQ(malli.viljaluvut().txtSatotaso, t.oletus) << t.kasvi;
        EXPECT_TRUE(malli.txtSatotasoKaytossa());
    }
    // Spring rye starts from 3000, so 4500 is 1500 above its base and adds 30 kg of N.
    malli.MuutaSatotaso("4500");
    EXPECT_EQ(malli.viljaluvut().lblVoimaperaisyys[0], "+30");
    // Under reduced fertilisation the yield box is disabled and the additions are 0. The text
    // typed for the former crop stays in the box, so the box alone does not tell whether the yield
    // counts.
    malli.mbKaytaVahennettyaLannoitusta = true;
    valitse("Ohra");
    EXPECT_FALSE(malli.txtSatotasoKaytossa());
    EXPECT_EQ(malli.viljaluvut().txtSatotaso, "4500");
    EXPECT_EQ(malli.viljaluvut().lblVoimaperaisyys, (std::array<QString, 3>{"0", "0", "0"}));
    EXPECT_EQ(malli.viljaluvut().lblEuVoimaperaisyys, (std::array<QString, 2>{"0", "0"}));
}

TEST_F(ViljaMalliTest, TheYieldRowsFollowTheTypedYieldAndANonNumberFallsBackToTheBase)
{
    nayte("Kivikko", "Tyydyttävä", "Tyydyttävä");
    valitse("Ohra");
    // 1000 kg above barley's base of 4000 adds 20 kg of N, 3 of P and 10 of K. The aid rows take
    // over N and P; they have no K.
    malli.MuutaSatotaso("5000");
    EXPECT_EQ(malli.viljaluvut().lblVoimaperaisyys, (std::array<QString, 3>{"+20", "+3", "+10"}));
    EXPECT_EQ(malli.viljaluvut().lblEuVoimaperaisyys, (std::array<QString, 2>{"+20", "+3"}));
    // Text that is no number is replaced by the base yield without a message, which brings the
    // additions back to 0.
    malli.MuutaSatotaso("abc");
    EXPECT_EQ(malli.viljaluvut().txtSatotaso, "4000");
    EXPECT_EQ(malli.viljaluvut().lblVoimaperaisyys, (std::array<QString, 3>{"0", "0", "0"}));
    EXPECT_TRUE(boxes.messages.isEmpty());

    // A crop that may have no P gets no P addition, and the user is told why.
    state().colLohkonNaytteet.PoistaKaikkiNaytteet();
    nayte("Kivikko", "Korkea", "Tyydyttävä");
    valitse("Kaura");
    malli.MuutaSatotaso("6000");
    EXPECT_EQ(malli.viljaluvut().lblVoimaperaisyys, (std::array<QString, 3>{"+30", "0", "+20"}));
    EXPECT_EQ(boxes.texts(), QStringList{ViljaMalli::EiPSatotasoa});
}

// Averaging would give (34 + 0) / 2 = 17 kg of P, but one sample in a class that allows none makes
// the need 0 for the whole parcel, and the aid limit with it.
TEST_F(ViljaMalliTest, OneSampleWithoutPZeroesTheParcelAndTheAdviceComesOnce)
{
    malli.mbTilallaLannan15KgP = true;
    // -1 means the advice is still due for this parcel. Giving it uses the mark up, which is why
    // choosing barley afterwards adds no second message.
    malli.mbUudenLohkonPvaroitus = -1;
    nayte("Kivikko", "Huono", "Hyvä");
    nayte("Kivikko", "Korkea", "Hyvä");
    valitse("Kevätvehnä");
    EXPECT_EQ(malli.KasvilajiKg(1), "0");
    EXPECT_EQ(malli.lblEuKasvilaji(1), "0");
    EXPECT_EQ(boxes.texts(), QStringList{ViljaMalli::PVaroitus});
    // The manure-P exception is decided again for the new P need.
    EXPECT_TRUE(malli.chkSalli15kgLannanP());
    valitse("Ohra");
    EXPECT_EQ(boxes.messages.size(), 1);

    // Index 0 explains P and index 1 explains K. The samples are listed with their own needs, so
    // the 34 kg still shows, and the closing sentence tells why it does not count.
    malli.PerusteleTarve(0);
    EXPECT_TRUE(boxes.texts().last().endsWith(
        "\n\nYksi näytteistä on niin korkea, että koko lohkolla ei sallita P-lannoitusta"));
    EXPECT_TRUE(boxes.texts().last().startsWith("1. Huono:  34 kg/ha.\r2. Korkea:  0 kg/ha.\r"));

    // Where no sample allows P there is nothing to advise.
    state().colLohkonNaytteet.PoistaKaikkiNaytteet();
    nayte("Kivikko", "Korkea", "Hyvä");
    malli.mbUudenLohkonPvaroitus = -1;
    valitse("Kaura");
    EXPECT_EQ(boxes.messages.size(), 2);
    // The advice was not given, so the mark is still set and a later crop or sample can bring it
    // up.
    EXPECT_EQ(malli.mbUudenLohkonPvaroitus, -1);
}

TEST_F(ViljaMalliTest, TheQuestionMarksExplainTheNeedsOnceACropIsChosen)
{
    nayte("Kivikko", "Hyvä", "Hyvä");
    nayte("Kivikko", "Hyvä", "Huononlainen");
    // Asked before a crop is chosen, the explanation is replaced by a notice. The second call
    // lists the samples and works out their mean, (30 + 90) / 2 = 60.
    malli.PerusteleTarve(1);
    valitse("Ohra");
    malli.PerusteleTarve(1);
    ASSERT_EQ(boxes.messages.size(), 2);
    EXPECT_EQ(boxes.texts()[0], ViljaMalli::EiKasvia);
    EXPECT_EQ(boxes.texts()[1], "1. Hyvä:  30 kg/ha.\r2. Huononlainen:  90 kg/ha.\rNäytteitä yhteensä  2 kpl.\n\n\n"
                                "Keskiarvo: 120 / 2 = 60 kg/ha");
    EXPECT_EQ(boxes.messages[1].icon, common::Icon::Information);
}

TEST_F(ViljaMalliTest, ThePreviousCropAndTheCoverCropSetTheirRows)
{
    nayte("Kivikko", "Tyydyttävä", "Tyydyttävä");
    valitse("Syysvehnä");
    // Previous crop 6 takes 20 kg of N from winter wheat but nothing from barley, so the row
    // depends on both choices.
    malli.ValitseEsikasvi(6);
    EXPECT_EQ(malli.EsikasviKg(0), "-20");
    valitse("Ohra");
    // Chosen again because going from a winter crop to a spring crop resets the previous crop.
    malli.ValitseEsikasvi(6);
    EXPECT_EQ(malli.EsikasviKg(0), "0");

    // Entry 2 is grain with its straw ploughed in, which lowers K by 20 and leaves the crop's own
    // K need at 50: corrections stand in their own row and are not merged into the need.
    malli.ValitseEsikasvi(2);
    EXPECT_EQ(malli.KasvilajiKg(2), "50");
    EXPECT_EQ(malli.EsikasviKg(2), "-20");
    EXPECT_EQ(malli.KasvilajiKg(1), "14");
    // Under a cover crop the straw leaves K alone, N is cut and P follows the cover-crop rule.
    malli.AsetaSuojavilja(true);
    EXPECT_EQ(malli.EsikasviKg(2), "0");
    EXPECT_EQ(malli.viljaluvut().lblSuojaviljanN, "-10");
    // The P need itself changes, from 14 to 28, while the N cut stands in a row of its own.
    EXPECT_EQ(malli.KasvilajiKg(1), "28");
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(malli.lblEuEsikasvi(i), "0");
    EXPECT_EQ(malli.EsikasviKg(1), "0");
}

// Barley and oats are both spring crops, so manure and previous crop survive the first change.
// Going to winter wheat alters how manure N is divided between autumn and spring, and the
// spreadings, the previous crop and the straw shortener are all cleared.
TEST_F(ViljaMalliTest, OnlyAChangeOfWinterStatusClearsManureAndPreviousCrop)
{
    nayte("Kivikko", "Hyvä", "Hyvä");
    valitse("Ohra");
    levita("Naudan lietelanta", 30, 1);
    // The spreading was added directly to the shared state, so the model has to be told to work it
    // in.
    malli.TeeLannanLisaystoimet();
    malli.ValitseEsikasvi(4);
    malli.AsetaKorrensaade(true);

    valitse("Kaura");
    EXPECT_EQ(state().colLohkonLannat.LevityskertojenLkm(), 1);
    EXPECT_EQ(malli.esikasviIndeksi(), 4);
    EXPECT_FALSE(malli.syysvilja());

    // Ticked again, so that the later check shows winter wheat clearing the box, whatever the
    // change to oats did with it.
    malli.AsetaKorrensaade(true);
    valitse("Syysvehnä");
    EXPECT_TRUE(malli.syysvilja());
    EXPECT_EQ(state().colLohkonLannat.LevityskertojenLkm(), 0);
    EXPECT_EQ(malli.lblLantaselite(), " - ");
    EXPECT_EQ(malli.esikasviIndeksi(), 0);
    EXPECT_FALSE(malli.chkKorrensaade());
    EXPECT_EQ(malli.lblLannoite2(), "");

    valitse("Ohra");
    EXPECT_FALSE(malli.syysvilja());
}

// --- Reset, fill and collect -------------------------------------------------------

TEST_F(ViljaMalliTest, TheResetsCaptionHasTheGrowingParcelIdTheFillsHasNot)
{
    // The caption comes from Nollaa in the fixture; Tayta below writes its own, without the
    // growing parcel id.
    EXPECT_EQ(malli.otsikko(), "Viljat (Pelto, 12: 2,50 ha. )");
    EXPECT_EQ(malli.kasviIndeksi(), 0);
    EXPECT_EQ(malli.Tot(0), "0");
    EXPECT_EQ(malli.Tot(3), "0");
    EXPECT_EQ(malli.luvut().txtSeurVuodenN, " 0");
    EXPECT_EQ(malli.luvut().txtEdVuodenKorjaus[0], "+0");
    // Neither list reaches these positions. Such values are taken as no choice and are not used as
    // an index.
    state().ViljaTietue.KasviList = 17;
    state().ViljaTietue.Esikasvi = 12;
    state().ViljaTietue.txtMuistilappu = "muistiin";
    malli.Tayta();
    // Notes without manure lines are the user's notes as a whole.
    EXPECT_EQ(malli.msMuistilappu(), "muistiin");
    EXPECT_EQ(malli.otsikko(), "Viljat (Pelto,  2,50 ha. )");
    // Positions the lists do not have are no crop and no previous crop.
    EXPECT_EQ(malli.kasviIndeksi(), 0);
    EXPECT_EQ(malli.esikasviIndeksi(), 0);
}

// A stored plan as the collect writes it for one coarse sample ("Tyydyttävä"
// P and K), four spreadings, two fertilisers and a variety under the aid limit.
ViljaTietue tallennettu(bool syysvilja, const QString& sallitut)
{
    ViljaTietue v;
    v.keyVilja = 3;
    v.fKeyLohko = 7;
    v.fKeyLanta = 7;
    v.mikaVuosi = "2026";
    v.dPeltotaseN = -5;
    v.dPeltotaseP = -2;
    v.iNTarkennuksenTyyppi = 1;
    v.dNAnalyysi = 35;
    v.sNAnalyysinSelite = "analyysi 35 kg/ha";
    v.iNtarkennusKg = -15;
    v.iEuNtarkennusKg = -15;
    v.sallitutLan = sallitut;
    v.syysvilja = syysvilja ? -1 : 0;
    v.KasviList = syysvilja ? 6 : 1;
    v.txtKasvilaji = syysvilja ? "Syysvehnä" : "Ohra";
    v.Multavuus = 1;
    v.Esikasvi = 2;
    v.txtEsikasvi = "Vilja, oljet kynnetty";
    v.poutivuus = 1;
    v.lannanKaytto = 4;
    v.lblLanta = "Naudan lietelanta 30 t/ha. Sian lietelanta 20 t/ha+muistilappu";
    v.lantaN = syysvilja ? 10 : 30;
    v.lantaNsvKevat = syysvilja ? 20 : 0;
    v.lantaP = 5;
    v.lantaK = 40;
    v.lantaEuN = syysvilja ? 8 : 25;
    v.lantaEuNsvKevat = syysvilja ? 17 : 0;
    v.lantaEuP = 4;
    v.korrenvahvistaja = 1;
    v.voimaperaisyys = 5000;
    v.TotNsyys = syysvilja ? 30 : 0;
    v.TotN = 70;
    v.TotP = 9;
    v.TotK = 30;
    v.lanRuutu = 1;
    // A spring crop has its second fertiliser behind a box of its own. For a winter crop that
    // fertiliser is the spring dose, shown together with the main one, so this box stays off.
    v.lan2Ruutu = syysvilja ? 0 : 1;
    v.lanInd = 1;
    v.lanKg = 350;
    v.syysvilInd = 2;
    v.syysvilKg = 100;
    v.siemenenKaytto = 1;
    v.chkHivenet = 1;
    v.BLanNimi = "Boori";
    v.BLanKg = 2;
    v.dHiventenN = 0.5;
    v.kasviEuNke = syysvilja ? 110 : 90;
    v.kasviEuNsy = syysvilja ? 30 : 0;
    v.kasviEuP = syysvilja ? 12 : 14;
    v.voimaperaisyysN = 20;
    v.voimaperaisyysP = 3;
    v.ruutuYmpN = 1;
    v.ruutuLajikeN = 1;
    v.lajikenimi = "Vilde";
    v.lajikeN = 80;
    v.lajikeYmpN = 80;
    v.sLajikkeenMaalaji = "Kark.kiv. maat";
    v.sLajikkeenAlue = "E-Suomi";
    v.edVuodenN = -10;
    v.edVuodenEuN = -10;
    v.edVuodenP = 2;
    v.edVuodenEuP = 2;
    v.edVuodenK = 5;
    // Next year's figures are stored with the opposite sign to the one shown: 5 appears as -5, and
    // the -1 of the aid P below as +1. Last year's corrections keep their sign.
    v.seurVuodenN = 5;
    v.seurVuodenP = -3;
    v.seurVuodenK = 7;
    v.seurVuodenEuN = 4;
    v.seurVuodenEuP = -1;
    // Two blanks between name and analysis, while a caption built from the catalogue has one. The
    // difference shows whether a label came from this record or from the catalogue.
    v.lanNimi0 = "Y-lannos  20-3-9";
    v.lanNimi1 = "Oulunsalpietari 27-0-0";
    v.tarveNsvKevat = syysvilja ? 100 : 0;
    v.tarveN = 95;
    v.tarveP = 15;
    v.tarveK = 35;
    v.tarveEuNsvKevat = syysvilja ? 90 : 0;
    v.tarveEuN = 80;
    v.tarveEuP = 13;
    // 20 % of 350 kg and 27 % of 100 kg; a winter crop's second fertiliser is its spring N.
    v.saantiLanN = syysvilja ? 70 : 97;
    v.saantiLanNsvKevat = syysvilja ? 27 : 0;
    v.saantiLanP = 11;
    v.saantiLanK = 32;
    // The first two spreadings fit into lblLanta and the remaining ones are written at the head of
    // the notes. Character 187 ends that part, and what follows is the user's own text.
    v.txtMuistilappu = "Naudan lietelanta 15 t/ha (syys)\r\nSian lietelanta 10 t/ha\r\n" + QString(QChar(187)) + "abc";
    v.txtVoimaperaisyys = "5";
    v.txtEuSeliteN = "N:n selite";
    v.txtEuSeliteP = "P:n selite";
    v.sKasvinsuojelu = "Ruiskutus";
    return v;
}

// Loads a record, checks what the form shows and accepts it unchanged, once for a spring crop and
// once for a winter crop. The whole record is compared, so a field that Tayta does not read or OK
// does not write shows up here.
TEST_F(ViljaMalliTest, FillingAStoredPlanShowsItAndTheCollectGivesTheSameRecordBack)
{
    nayte("Kivikko", "Tyydyttävä", "Tyydyttävä");
    levita("Naudan lietelanta", 30, 1);
    levita("Sian lietelanta", 20, 2);
    levita("Naudan lietelanta", 15, 3);
    levita("Sian lietelanta", 10, 1);
    state().SiemenTietue.lajike0 = QString("Vilde").leftJustified(40);
    state().SiemenTietue.kgHa0 = 200;
    // The text that tells which fertilisers are allowed is made from the same catalogue, so that
    // OK arrives at the same value.
    const QString sallitut = LANNOITA::MuodostaLannoitevalintajono(state().LannoiteTaulukko);
    struct Tapaus {
        bool syysvilja;
        const char* lblLannoite;
        const char* lblLannoite2;
        const char* lblEuN;
        const char* lblEuSyysN;
        std::array<QString, 4> lanta;
    };
    // The last column is manure N, P, K and autumn N. Winter wheat gets 20 of its 30 kg in spring
    // and 10 in autumn. Its aid N is 110 - 10 + 20 - 15 - 5 - 17 = 83 and its autumn aid N 30 - 8
    // = 22.
    const Tapaus tapaukset[] = {
        // Aid N: 90 - 10 + 20 - 15 (refinement) - 5 (field balance) - 25 (manure).
        {false, "Y-lannos 20-3-9, 350 kg/ha", "Oulunsalpietari 27-0-0 100 kg/ha", "55", "0", {"-30", "-5", "-40", "0"}},
        {true, "Y-lannos 20-3-9, 350 /  OS 100 kg/ha", "", "83", "22", {"-20", "-5", "-40", "-10"}},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.syysvilja ? "winter crop" : "spring crop");
        const ViljaTietue alku = tallennettu(t.syysvilja, sallitut);
        state().ViljaTietue = alku;
        // Tayta takes these rows into the form and OK hands them back, leaving the form's own list
        // empty; both sides are checked.
        state().colKasvinsuojelurivit = {std::make_shared<clsKasvinsuojelutietue>()};
        malli.Tayta();

        EXPECT_EQ(malli.Tag(), "");
        EXPECT_EQ(malli.syysvilja(), t.syysvilja);
        EXPECT_EQ(malli.msMuistilappu(), "abc");
        EXPECT_EQ(malli.lblLannoite(), t.lblLannoite);
        EXPECT_EQ(malli.lblLannoite2(), t.lblLannoite2);
        EXPECT_EQ(malli.lblEu(0), t.lblEuN);
        // 14 + 2 + 3 - 2 - 4 for barley; wheat's P is 12.
        EXPECT_EQ(malli.lblEu(1), t.syysvilja ? "11" : "13");
        EXPECT_EQ(malli.lblEu(2), t.lblEuSyysN);
        EXPECT_EQ((std::array<QString, 4>{malli.LantaKg(0), malli.LantaKg(1), malli.LantaKg(2), malli.LantaKg(3)}),
                  t.lanta);
        // The variety's N, not the crop's need: a chosen variety replaces it.
        EXPECT_EQ(malli.KasvilajiKg(0), "80");
        EXPECT_EQ(malli.lblLajikeN(), "Vilde");
        EXPECT_TRUE(malli.chkLajikeN());
        EXPECT_EQ(malli.viljaluvut().MultavuusKg0, "-10");
        EXPECT_EQ(malli.viljaluvut().CCCKg0, "+10");
        EXPECT_EQ(malli.viljaluvut().lblPoutivuus, "-10");
        EXPECT_EQ(malli.EsikasviKg(2), "-20");
        EXPECT_EQ(malli.luvut().txtEdVuodenKorjaus, (std::array<QString, 3>{"-10", "+2", "+5"}));
        EXPECT_EQ(malli.luvut().txtSeurVuodenN, "-5");
        EXPECT_EQ(malli.luvut().lblSeurVuodenEuP, "+1");
        EXPECT_EQ(malli.Tot(0), "70");
        EXPECT_EQ(malli.lblSiemen(), "Vilde, 200 kg/ha");
        EXPECT_NE(malli.lblHivenet(), "-");
        EXPECT_EQ(malli.tarkennus().lblNAnalyysinSelite, "analyysi 35 kg/ha");
        EXPECT_EQ(malli.peltotase(), (std::array<QString, 4>{"-5", "-5", "-2", "-2"}));
        EXPECT_EQ(malli.mcolKasvinsuojelurivit.size(), 1);

        // The stored fertiliser brings more N than the aid limit: accepted as it is.
        boxes.answer(common::Answer::No);
        ASSERT_TRUE(malli.OK()) << boxes.texts().join("|").toStdString();
        // The aid texts are written afresh from the figures shown.
        ViljaTietue odotettu = alku;
        odotettu.txtEuSeliteN = state().ViljaTietue.txtEuSeliteN;
        odotettu.txtEuSeliteP = state().ViljaTietue.txtEuSeliteP;
        EXPECT_TRUE(odotettu.txtEuSeliteN.startsWith("Typpi. ")) << odotettu.txtEuSeliteN.toStdString();
        EXPECT_TRUE(odotettu.txtEuSeliteP.startsWith("Fosfori. ")) << odotettu.txtEuSeliteP.toStdString();
        EXPECT_EQ(state().ViljaTietue, odotettu);
        EXPECT_EQ(state().colKasvinsuojelurivit.size(), 1);
        EXPECT_TRUE(malli.mcolKasvinsuojelurivit.isEmpty());
        EXPECT_EQ(boxes.texts(), QStringList{"Typen saanti lohkolla ylittää ymp. tuen rajan. Lannoitetta on liikaa. "
                                             "Korjaatko lannoitusta."});
    }
}

// Fertilisers the catalogue has lost since the plan was stored: corrected and
// accepted as it stands, the plan keeps the names it gave them and the supply
// they gave, which nothing left could work out again.
TEST_F(ViljaMalliTest, FertilisersGoneFromTheCatalogueKeepTheirNamesAndSupply)
{
    nayte("Kivikko", "Tyydyttävä", "Tyydyttävä");
    levita("Naudan lietelanta", 30, 1);
    levita("Sian lietelanta", 20, 2);
    levita("Naudan lietelanta", 15, 3);
    levita("Sian lietelanta", 10, 1);
    ViljaTietue alku = tallennettu(false, LANNOITA::MuodostaLannoitevalintajono(state().LannoiteTaulukko));
    // The catalogue ends at index 3, so 9 and 8 point past it. The stored names begin differently
    // from those in the catalogue, and so a name looked up there could not pass for the kept one.
    alku.lanInd = 9;
    alku.lanNimi0 = "Poistettu Y-lannos  20-3-9";
    alku.syysvilInd = 8;
    alku.lanNimi1 = "Poistettu pietari 27-0-0";
    state().ViljaTietue = alku;
    malli.Tayta();
    // Queued ahead so that whatever the form asks is declined; which questions come is not what
    // matters here.
    for (int i = 0; i < 4; ++i)
        boxes.answer(common::Answer::No);
    ASSERT_TRUE(malli.OK()) << boxes.texts().join("|").toStdString();
    ViljaTietue odotettu = alku;
    odotettu.txtEuSeliteN = state().ViljaTietue.txtEuSeliteN;
    odotettu.txtEuSeliteP = state().ViljaTietue.txtEuSeliteP;
    EXPECT_EQ(state().ViljaTietue, odotettu);
}

// Index 0 in the record means no fertiliser. A spring crop shows its second fertiliser in a label
// of its own when the second box is ticked, and a winter crop puts both into the first label. For
// indexes beyond the catalogue the stored name is used, recognisable by its two blanks in
// "Y-lannos  20-3-9".
TEST_F(ViljaMalliTest, StoredFertilisersShowAsTheirCaptionsSay)
{
    nayte("Kivikko", "Tyydyttävä", "Tyydyttävä");
    struct Tapaus {
        const char* nimi;
        bool syysvilja;
        qint16 lanInd, syysvilInd, lan2Ruutu;
        const char* lblLannoite;
        const char* lblLannoite2;
    };
    const Tapaus tapaukset[] = {
        {"spring, none but the second box", false, 0, 0, 1, "Ei väkilannoitetta", "Ei väkilannoitetta"},
        {"spring, neither box", false, 0, 0, 0, "Ei väkilannoitetta", ""},
        {"winter, only the spring fertiliser", true, 0, 2, 0, "Ei väkil. / Oulunsalpietari 27-0-0 100", ""},
        {"winter, only the autumn fertiliser", true, 1, 0, 0, "Y-lannos 20-3-9 350 / Ei väkil.", ""},
        // Gone from the catalogue since: the names the plan gave them.
        {"spring, both gone since", false, 9, 8, 1, "Y-lannos  20-3-9, 350 kg/ha", "Oulunsalpietari 27-0-0 100 kg/ha"},
        {"winter, both gone since", true, 9, 8, 0, "Y-lannos  20-3-9 350 / Oulunsalpietari 27-0-0 100", ""},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        ViljaTietue v = tallennettu(t.syysvilja, QString());
        v.lanInd = t.lanInd;
        v.syysvilInd = t.syysvilInd;
        v.lan2Ruutu = t.lan2Ruutu;
        state().ViljaTietue = v;
        malli.Tayta();
        EXPECT_EQ(malli.lblLannoite(), t.lblLannoite);
        EXPECT_EQ(malli.lblLannoite2(), t.lblLannoite2);
    }
}

// Text fields have fixed widths: fertiliser names are cut at 30 characters, the variety at 20, the
// boron fertiliser at 25 and the plant protection text at 160. The texts given here are longer, so
// each cut shows.
TEST_F(ViljaMalliTest, TheCollectCutsLongTextsAndNamesMissingFertilisers)
{
    nayte("Kivikko", "Tyydyttävä", "Tyydyttävä");
    lajike = Lajike{80, 80, "Hyvin pitkä lajikkeen nimi"};
    valitse("Ohra");
    malli.ValitseLajikeN(true);
    // Ticks the main fertiliser with none chosen. The two assignments after it then put fertiliser
    // 3 and 200 kg into the shared slots, as the dialog would.
    malli.EiLannoitetta(0);
    state().ValitutLannoitteet[0] = 3;
    state().ValitutLannoitemaarat[0] = 200;
    malli.hivenet.pubBLanNimi = "Booripitoinen hivenlannoite lehtiruiskutukseen";
    // In place of the plant protection window: it gets the name of the table it works for and
    // returns true to accept the text.
    malli.Kasvinsuojelu([](const QString& taulu, Kasvinsuojelurivit&, QString& teksti) {
        EXPECT_EQ(taulu, "VILJA");
        teksti = QString(200, u'x');
        return true;
    });
    ASSERT_TRUE(malli.OK());
    const ViljaTietue& v = state().ViljaTietue;
    EXPECT_EQ(v.lanNimi0, "Pellon kevätviljojen erikoisse");
    // The second slot was not filled, and the record says so in words instead of staying blank.
    // The supply comes from slot 0 alone: 16 % of 200 kg is 32 of N and 12 % is 24 of K.
    EXPECT_EQ(v.lanNimi1, "Ei lannoitetta");
    EXPECT_EQ(v.saantiLanN, 32);
    EXPECT_EQ(v.saantiLanK, 24);
    EXPECT_EQ(v.lajikenimi, "Hyvin pitkä lajikkee");
    EXPECT_EQ(v.BLanNimi, "Booripitoinen hivenlannoi");
    EXPECT_EQ(v.sKasvinsuojelu.size(), 160);
    EXPECT_EQ(v.txtVoimaperaisyys, "5");
    EXPECT_EQ(v.txtKasvilaji, "Ohra");
    EXPECT_EQ(v.lblLanta, "");
    EXPECT_EQ(v.voimaperaisyys, 4000);
}

// OK looks at the boxes before it writes anything, so a refusal leaves the record and the accepted
// mark as they were. The box to go to is handed out once and then forgotten.
TEST_F(ViljaMalliTest, ABoxWithoutANumberKeepsTheFormOpenAndNamesTheBox)
{
    nayte("Kivikko", "Tyydyttävä", "Tyydyttävä");
    valitse("Ohra");
    malli.EiLannoitetta(0);
    const ViljaTietue ennen = state().ViljaTietue;
    struct Tapaus {
        std::function<void(const QString&)> kirjoita;
        Lukukentta kentta;
        const char* huono;
        const char* hyva;
    };
    // The poor texts cover empty, a lone sign, letters and a blank. 99999 is a number, but it is
    // refused with the same message. The good ones show that a leading plus and a decimal comma
    // are taken.
    const Tapaus tapaukset[] = {
        {[this](const QString& t) { malli.MuutaSumma(0, t, true); }, Lukukentta::TotN, "", "70"},
        {[this](const QString& t) { malli.MuutaSumma(1, t, true); }, Lukukentta::TotP, "-", "9"},
        {[this](const QString& t) { malli.MuutaKorjaus(2, t); }, Lukukentta::EdVuodenK, "abc", "+5"},
        {[this](const QString& t) { malli.MuutaEuKorjaus(0, t); }, Lukukentta::EdVuodenEuN, " ", "-10"},
        {[this](const QString& t) { malli.MuutaSeurVuodenK(t); }, Lukukentta::SeurVuodenK, "99999", "12,5"},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(ViljaMalli::kentanNimi(t.kentta).toStdString());
        boxes.messages.clear();
        t.kirjoita(t.huono);
        EXPECT_FALSE(malli.OK());
        EXPECT_EQ(boxes.texts(), QStringList{"Kentässä \"" + ViljaMalli::kentanNimi(t.kentta) +
                                             "\" ei ole lukua. Korjaa arvo ennen hyväksymistä."});
        EXPECT_EQ(malli.otaVirheellinen(), t.kentta);
        EXPECT_EQ(malli.otaVirheellinen(), std::nullopt);
        EXPECT_EQ(state().ViljaTietue, ennen);
        EXPECT_EQ(state().LomakeHyvaksytty, 0);
        // Puts the box right again, so that the next case has a single faulty box and the message
        // can name no other.
        t.kirjoita(t.hyva);
    }
    // A spring crop has no autumn amount to type.
    malli.MuutaTotNsyys("");
    boxes.answer(Answer::No);
    ASSERT_TRUE(malli.OK());
    const ViljaTietue& v = state().ViljaTietue;
    EXPECT_EQ(v.TotN, 70);
    EXPECT_EQ(v.edVuodenK, 5);
    EXPECT_EQ(v.edVuodenEuN, -10);
    // Accepted without a fertiliser, the carry-over is worked out again: K 55 short.
    EXPECT_EQ(v.seurVuodenK, 55);
    EXPECT_EQ(v.TotNsyys, 0);
}

// --- Variety nitrogen ----------------------------------------------------------------

TEST_F(ViljaMalliTest, AVarietysNitrogenNeverExceedsTheAidLimit)
{
    nayte("HsS, hiesusavi", "Tyydyttävä", "Tyydyttävä");
    valitse("Kevätvehnä");
    ASSERT_EQ(malli.lblEuKasvilaji(0), "120");
    struct Tapaus {
        qint16 n;
        const char* kasvilajiKg;
        QStringList viestit;
    };
    const Tapaus tapaukset[] = {
        {130, "120", {"Lajikkeen N-suositus 130kg/ha on suurempi kuin ymp. raja. Arvoa ei ylitetä."}},
        {120, "120", {}},
        {100, "100", {}},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.n);
        boxes.messages.clear();
        // The leading blank in the name shows that the label is trimmed.
        lajike = Lajike{t.n, t.n, " Vilde"};
        malli.ValitseLajikeN(true);
        EXPECT_EQ(malli.KasvilajiKg(0), t.kasvilajiKg);
        EXPECT_EQ(malli.lblEuKasvilaji(0), "120");
        EXPECT_EQ(boxes.texts(), t.viestit);
        EXPECT_EQ(malli.lblLajikeN(), "Vilde");
        EXPECT_EQ(malli.msValitunLajikkeenMaalajiryhma(), "Savimaat");
        malli.ValitseLajikeN(false);
        EXPECT_EQ(malli.KasvilajiKg(0), "120");
        EXPECT_EQ(malli.lblLajikeN(), "");
        EXPECT_EQ(malli.msValitunLajikkeenAlue(), "");
    }
    // The chooser is asked for the crop's type with the farm's zone and the parcel's soil group.
    ASSERT_FALSE(pyynnot.isEmpty());
    EXPECT_EQ(pyynnot[0].tyyppi, "K.VEHNÄ");
    EXPECT_EQ(pyynnot[0].tilanVyohyke, 1);
    EXPECT_EQ(pyynnot[0].lohkonMaalajiryhma, 0);
    EXPECT_EQ(pyynnot[0].lomakkeenVyohyke, 0);
    EXPECT_EQ(pyynnot[0].lomakkeenMaalajiryhma, 0);
}

// A variety with a name but an N of 0 gives nothing to go by, so the need comes from the general
// rule for the soil group chosen on the form. That group can differ from the sample's: the sample
// is clay, yet group 1 gives the coarse soils' 110, or 100 when reduced.
TEST_F(ViljaMalliTest, WithoutAVarietyNTheRuleOfTheFormsSoilGroupAndTheFarmsRuleCount)
{
    nayte("HsS, hiesusavi", "Tyydyttävä", "Tyydyttävä");
    struct Tapaus {
        bool vahennetty;
        qint16 maalajiryhma;
        const char* kasvilajiKg;
    };
    // Spring wheat in the south: clay 120 and coarse 110, reduced 110 and 100.
    for (const Tapaus& t : {Tapaus{false, 1, "110"}, Tapaus{true, 1, "100"}, Tapaus{false, 0, "120"}}) {
        SCOPED_TRACE(testing::Message() << t.vahennetty << " " << t.maalajiryhma);
        malli.mbKaytaVahennettyaLannoitusta = t.vahennetty;
        // The reset follows the change of the farm's rule and also clears the variety and soil
        // group of the previous case.
        malli.Nollaa(0);
        valitse("Kevätvehnä");
        malli.ValitseMaalajiryhma(t.maalajiryhma);
        malli.AsetaLajikeN(0, 5, "Oma");
        EXPECT_EQ(malli.KasvilajiKg(0), t.kasvilajiKg);
        EXPECT_EQ(malli.lblLajikeN(), "Oma");
    }

    // Taking a chosen variety away: the rule, then through the box the samples.
    malli.mbKaytaVahennettyaLannoitusta = false;
    malli.Nollaa(0);
    valitse("Kevätvehnä");
    malli.ValitseMaalajiryhma(1);
    lajike = Lajike{100, 100, "Vilde"};
    malli.ValitseLajikeN(true);
    EXPECT_EQ(malli.KasvilajiKg(0), "100");
    // With neither N nor name the variety is gone and its box is unticked. The need then comes
    // from the samples again: 120 for clay, although the form's soil group is still 1 and its rule
    // would give 110.
    malli.AsetaLajikeN(0, 0, "");
    EXPECT_FALSE(malli.chkLajikeN());
    EXPECT_EQ(malli.lblLajikeN(), "");
    EXPECT_EQ(malli.KasvilajiKg(0), "120");
}

// The type selects which varieties the chooser offers. Most crops here have a fixed one, the mixed
// crop asks which of its two grains to follow, and other grain asks whether it is triticale. An
// empty type means there is nothing to choose from.
TEST_F(ViljaMalliTest, EachCropHasItsVarietyTypeOrAQuestionOrNone)
{
    nayte("Kivikko", "Tyydyttävä", "Tyydyttävä");
    struct Tapaus {
        const char* kasvi;
        std::optional<qint16> vaihtoehto;
        std::optional<Answer> vastaus;
        const char* tyyppi;
        QStringList viestit;
    };
    const Tapaus tapaukset[] = {
        {"Ohra", {}, {}, "OHRA", {}},
        {"Syysruis", {}, {}, "RUIS", {}},
        {"Syysrapsi", {}, {}, "RAPSI", {}},
        {"Ohra/kaura seosvilja", 0, {}, "KAURA", {}},
        {"Ohra/kaura seosvilja", 1, {}, "OHRA", {}},
        {"Ohra/kaura seosvilja", std::nullopt, {}, "", {}},
        {"Muu vilja", {}, Answer::Yes, "RUISVEHNÄ", {"Onko valitsemasi kasvilaji ruisvehnä?"}},
        {"Muu vilja", {}, Answer::No, "", {"Onko valitsemasi kasvilaji ruisvehnä?", ViljaMalli::EiLajiketta}},
        {"Ruistankio", {}, {}, "", {ViljaMalli::EiLajiketta}},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.kasvi);
        valitse(t.kasvi);
        boxes.messages.clear();
        kysymykset.clear();
        vaihtoehto = t.vaihtoehto;
        if (t.vastaus)
            boxes.answer(*t.vastaus);
        EXPECT_EQ(malli.HaeLajikeNTyyppi(), t.tyyppi);
        EXPECT_EQ(boxes.texts(), t.viestit);
        if (t.vastaus) {
            // With nobody there to answer, the question counts as No, so a variety type is not
            // assumed.
            EXPECT_EQ(boxes.messages.value(0).unattended, Answer::No);
        }
        if (QString(t.kasvi) == "Ohra/kaura seosvilja") {
            EXPECT_EQ(kysymykset, QStringList{"Kumman viljalajin suositusta käytetään?: Kauran N-suositusta, Ohran "
                                              "N-suositusta"});
        }
    }
}

TEST_F(ViljaMalliTest, ACancelledChoiceUnchecksTheBoxAndKeepsTheCropsOwnNeed)
{
    nayte("Kivikko", "Tyydyttävä", "Tyydyttävä");
    // The mixed crop's question cancelled: unchecked without a word.
    valitse("Ohra/kaura seosvilja");
    boxes.messages.clear();
    // The fixture's vaihtoehto is empty, which cancels the question about the two grains. The
    // chooser is then not opened at all, as the empty list of requests shows.
    malli.ValitseLajikeN(true);
    EXPECT_FALSE(malli.chkLajikeN());
    EXPECT_TRUE(pyynnot.isEmpty());
    EXPECT_TRUE(boxes.messages.isEmpty());

    // The chooser cancelled.
    valitse("Ohra");
    // Here lajike is empty: the chooser is opened and cancelled. The box goes off again and the N
    // stays at barley's own 90.
    malli.ValitseLajikeN(true);
    EXPECT_EQ(pyynnot.size(), 1);
    EXPECT_FALSE(malli.chkLajikeN());
    EXPECT_EQ(malli.KasvilajiKg(0), "90");
    EXPECT_EQ(malli.lblLajikeN(), "");

    // Without a crop the box only beeps.
    valitse("-");
    malli.ValitseLajikeN(true);
    EXPECT_FALSE(malli.chkLajikeN());
    EXPECT_EQ(boxes.beeps, 1);
    EXPECT_TRUE(boxes.messages.isEmpty());
}

// Corrections are written with their sign, and 0 becomes +0. The aid boxes take their own pair of
// fields from the parcel, since last year's balance can differ between need and aid limit.
TEST_F(ViljaMalliTest, ThePlanWindowsCorrectionsGoIntoTheBoxes)
{
    LohkoTietue lohko;
    lohko.edVuodenN = 12;
    lohko.edVuodenP = 0;
    lohko.edVuodenK = -7;
    lohko.edVuodenYmpN = -4;
    lohko.edVuodenYmpP = 3;
    malli.AsetaEdVuodenRavinteet(lohko);
    EXPECT_EQ(malli.luvut().txtEdVuodenKorjaus, (std::array<QString, 3>{"+12", "+0", "-7"}));
    EXPECT_EQ(malli.luvut().txtEdVuodenEuKorjaus, (std::array<QString, 2>{"-4", "+3"}));
    // The K figure is also kept as a number, apart from the text in its box.
    EXPECT_EQ(malli.miSiirtynytK, -7);
}

// --- Sums, carry-over, supply and manure ----------------------------------------------

TEST_F(ViljaMalliTest, TheSumsFollowEveryRowAndEndInCarryOverAndSupply)
{
    nayte("Kivikko", "Tyydyttävä", "Tyydyttävä");
    struct Tapaus {
        const char* kasvi;
        qint16 tarveN, tarveNsvKevat, tarveEuN;
        // N, K, autumn N to give; aid N and autumn N.
        const char *TotN, *TotK, *TotNsyys, *lblEuN, *lblEuSyysN;
    };
    // The straw shortener adds spring N to the need but not to the aid limit.
    const Tapaus tapaukset[] = {
        {"Ohra", 100, 0, 90, "100", "50", "0", " 90", "0"},
        {"Syysvehnä", 30, 120, 30, "120", "50", "30", " 110", " 30"},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.kasvi);
        valitse(t.kasvi);
        malli.AsetaKorrensaade(true);
        EXPECT_EQ(malli.tarpeet().N, t.tarveN);
        EXPECT_EQ(malli.tarveNsvKevat(), t.tarveNsvKevat);
        EXPECT_EQ(malli.tarpeet().EuN, t.tarveEuN);
        EXPECT_EQ((QStringList{malli.Tot(0), malli.Tot(2), malli.Tot(3), malli.lblEu(0), malli.lblEu(2)}),
                  (QStringList{t.TotN, t.TotK, t.TotNsyys, t.lblEuN, t.lblEuSyysN}));
        // Without fertiliser the whole K need is short next year; no manure, no N.
        EXPECT_EQ(malli.luvut().txtSeurVuodenK, "-50");
        EXPECT_EQ(malli.luvut().txtSeurVuodenN, " 0");
        // Following the aid limit, the amount is the limit.
        malli.AsetaVaihdaYmp(true);
        // The label pads its number with a blank and the box does not, so the blank is trimmed
        // before they are compared.
        EXPECT_EQ(malli.Tot(0), QString(t.lblEuN).trimmed());
        // Both switches go back, so that the next crop starts from the same form.
        malli.AsetaVaihdaYmp(false);
        malli.AsetaKorrensaade(false);
    }

    // The supply reads the slots, even while the form is being filled.
    valitse("Ohra");
    state().ValitutLannoitteet[0] = 1;
    state().ValitutLannoitemaarat[0] = 300;
    {
        // While this guard lives, the form holds back its own calculations, as it does during
        // filling. The direct call still has to work out the supply: 300 kg at 20 % is 60 of N and
        // at 9 % is 27 of K. The inner block ends the guard before the form is used further.
        KasvilomakkeenLannoitus::EiLasketaVahti vahti(malli);
        malli.LaskeSaantiJaSiirtyvat();
    }
    EXPECT_EQ(malli.lblSaanti(2), " 27");
    EXPECT_EQ(malli.lblSaanti(0), " 60");
    EXPECT_EQ(malli.lblSaanti(3), "0");

    // No crop: nothing carries over.
    valitse("-");
    EXPECT_EQ(malli.luvut().txtSeurVuodenK, "+0");
    EXPECT_EQ(malli.luvut().txtSeurVuodenP, " 0");
    EXPECT_EQ(malli.Tot(0), "0");
}

// A plan accepted with its fertiliser reopens ("Korjaa") showing every figure the
// form showed when it was accepted.
TEST_F(ViljaMalliTest, AnAcceptedPlanReopensWithTheFiguresItWasAcceptedWith)
{
    nayte("Kivikko", "Tyydyttävä", "Tyydyttävä");
    valitse("Ohra");
    // Lets the fertiliser dialog answer with entry 1 and 500 kg; AsetaLannoite then opens it by
    // ticking the box.
    crops_tests::valintaVastaa(malli, 1, 500);
    malli.AsetaLannoite(true);
    const auto luvut = [this] {
        return QStringList{malli.lblSaanti(0),
                           malli.lblSaanti(1),
                           malli.lblSaanti(2),
                           malli.luvut().txtSeurVuodenN,
                           malli.luvut().txtSeurVuodenP,
                           malli.luvut().txtSeurVuodenK,
                           malli.Tot(0),
                           malli.Tot(1),
                           malli.Tot(2),
                           malli.lblLannoite()};
    };
    const QStringList hyvaksyttaessa = luvut();
    // Makes sure a fertiliser really was taken up. With a supply of zero on both sides the
    // comparison below would hold without showing anything.
    ASSERT_NE(hyvaksyttaessa[0].trimmed(), "0") << hyvaksyttaessa.join('|').toStdString();
    boxes.answer(common::Answer::No);
    boxes.answer(common::Answer::No);
    ASSERT_TRUE(malli.OK()) << boxes.texts().join("|").toStdString();

    ViljaMalli uusi;
    uusi.Tayta();
    const auto luvut2 = [&uusi] {
        return QStringList{uusi.lblSaanti(0),
                           uusi.lblSaanti(1),
                           uusi.lblSaanti(2),
                           uusi.luvut().txtSeurVuodenN,
                           uusi.luvut().txtSeurVuodenP,
                           uusi.luvut().txtSeurVuodenK,
                           uusi.Tot(0),
                           uusi.Tot(1),
                           uusi.Tot(2),
                           uusi.lblLannoite()};
    };
    // The same figures; a stored figure may be written with its sign ("+0" for " 0").
    const auto arvot = [](QStringList l) {
        for (QString& t : l)
            t = t.trimmed().remove(QLatin1Char('+'));
        return l;
    };
    EXPECT_EQ(arvot(luvut2()), arvot(hyvaksyttaessa));

    // Passing through the boxes without changing them changes nothing either.
    using K = KasvilomakkeenLannoitus::Kentta;
    for (const K kentta : {K::Vapaa, K::EuVapaa, K::Korjaus, K::EuKorjaus}) {
        // Entering and leaving a box is where an edit is noticed. Without a change the box must
        // not count as edited, since a changed need would untick the fertiliser and alter the
        // figures.
        uusi.Saapui(kentta, 0);
        EXPECT_TRUE(uusi.Poistu(kentta, 0));
        EXPECT_TRUE(uusi.chkLannoite()) << int(kentta);
        EXPECT_EQ(arvot(luvut2()), arvot(hyvaksyttaessa)) << int(kentta);
    }
}

// A fertiliser is chosen for a certain need, so it is dropped when the need changes. Here the
// drought tick lowers N from 90 to 80. Code that sets up a plan therefore has to settle the needs
// first and choose fertilisers last.
TEST_F(ViljaMalliTest, AnyChangeOfTheNeedsDropsBothFertilisers)
{
    nayte("Kivikko", "Tyydyttävä", "Tyydyttävä");
    valitse("Ohra");
    malli.EiLannoitetta(0);
    malli.EiLannoitetta(1);
    ASSERT_TRUE(malli.chkLannoite());
    ASSERT_TRUE(malli.chk2Lannoite());
    malli.AsetaPoutivuus(true);
    EXPECT_FALSE(malli.chkLannoite());
    EXPECT_FALSE(malli.chk2Lannoite());
    EXPECT_EQ(malli.Tot(0), "80");
}

TEST_F(ViljaMalliTest, TheAidTextsExplainTheLimitsOnceACropIsChosen)
{
    // The P text quotes the fertility class from the parcel's own field, while the need comes from
    // the sample. Both are set to the same class here so that text and figure agree.
    state().LohkoTietue.p = "Hyvä";
    nayte("Kivikko", "Hyvä", "Tyydyttävä");
    malli.Perustele();
    EXPECT_EQ(boxes.texts(), QStringList{"Ravinnetarve voidaan laskea vasta kun kasvi on valittu."});
    boxes.messages.clear();

    valitse("Ohra");
    const crops::EuSelitteet s = malli.MuodostaEuSelitteet();
    EXPECT_TRUE(s.txtEuSeliteP.startsWith("Fosfori. Viljavuusluokan 'Hyvä' mukaan: " + malli.lblEuKasvilaji(1) + "kg"))
        << s.txtEuSeliteP.toStdString();
    EXPECT_TRUE(s.txtEuSeliteN.startsWith("Typpi. Ohra 90kg")) << s.txtEuSeliteN.toStdString();
    // The button leaves an empty line between the texts, the label none.
    malli.Perustele();
    malli.SelitaEuRajat();
    EXPECT_EQ(boxes.texts(),
              (QStringList{s.txtEuSeliteN + "\r\r" + s.txtEuSeliteP, s.txtEuSeliteN + "\r" + s.txtEuSeliteP}));
}

// A winter crop needs N twice, so the form first asks which dose the manure is for. The answer
// selects both the time of spreading and the N need handed to the manure dialog: 4 with 30 kg at
// sowing, 1 with 110 kg in spring.
TEST_F(ViljaMalliTest, AWinterCropAsksWhenTheManureIsSpread)
{
    nayte("Kivikko", "Tyydyttävä", "Tyydyttävä");
    QList<std::pair<LantaMalli::Tarpeet, qint16>> avatut;
    // Records the need and the time of spreading and returns false, so no manure is added and each
    // case starts alike. The function refers to a local list and may be called only while this
    // test body runs.
    malli.dialogit.lanta = [&avatut](LantaMalli::Kutsuja, const LantaMalli::Tarpeet& t, qint16 kerta) {
        avatut << std::pair{t, kerta};
        return false;
    };
    valitse("Syysvehnä");
    struct Tapaus {
        Answer vastaus;
        std::optional<qint16> kerta;
        double N;
    };
    // The autumn dose's need at sowing, the spring dose's in spring; Cancel opens nothing.
    const Tapaus tapaukset[] = {{Answer::Yes, 4, 30}, {Answer::No, 1, 110}, {Answer::Cancel, std::nullopt, 0}};
    for (const Tapaus& t : tapaukset) {
        avatut.clear();
        boxes.messages.clear();
        // Ticked anew in each round, so that its removal can be seen. It happens even when the
        // user then cancels the question.
        malli.EiLannoitetta(0);
        boxes.answer(t.vastaus);
        malli.LisaaLanta();
        EXPECT_EQ(boxes.texts(), QStringList{ViljaMalli::SyyslantaKysymys});
        EXPECT_EQ(boxes.messages.value(0).unattended, Answer::Cancel);
        // The main fertiliser is unchecked before the question.
        EXPECT_FALSE(malli.chkLannoite());
        ASSERT_EQ(avatut.size(), t.kerta ? 1 : 0);
        if (t.kerta) {
            EXPECT_EQ(avatut[0].second, *t.kerta);
            EXPECT_EQ(avatut[0].first.N, t.N);
        }
    }

    // A spring crop is not asked; a seventh spreading is refused.
    valitse("Ohra");
    boxes.messages.clear();
    avatut.clear();
    malli.LisaaLanta();
    ASSERT_EQ(avatut.size(), 1);
    // Time 0 means that no time was chosen beforehand, as is the case for a spring crop, and the
    // need is barley's whole 90.
    EXPECT_EQ(avatut[0].second, 0);
    EXPECT_EQ(avatut[0].first.N, 90);
    for (int i = 0; i < 6; ++i)
        levita("Naudan lietelanta", 10, 1);
    // Six spreadings are the limit. The refusal comes before the dialog, so the number of openings
    // stays at 1.
    malli.LisaaLanta();
    EXPECT_EQ(avatut.size(), 1);
    EXPECT_EQ(boxes.texts(),
              QStringList{"Lannan levityskertoja on jo 6. Ohjelmaan ei voi asettaa useampia levityskertoja."});
}

// For a winter crop the second fertiliser is the spring dose chosen along with the main one, so
// the supplementary box has no use there. It is refused before the dialog opens, which the counter
// shows, and the box goes off again.
TEST_F(ViljaMalliTest, AWinterCropHasNoSupplementaryFertiliser)
{
    nayte("Kivikko", "Tyydyttävä", "Tyydyttävä");
    int avattu = 0;
    malli.dialogit.maaraaLannoite = [&avattu]() -> std::optional<LANNOITA::Lannoitevalinta> {
        ++avattu;
        return std::nullopt;
    };
    valitse("Syysruis");
    malli.Aseta2Lannoite(true);
    EXPECT_FALSE(malli.chk2Lannoite());
    EXPECT_EQ(avattu, 0);
    EXPECT_EQ(boxes.texts(), QStringList{"Täydennyslannoite voidaan valita vain kevätviljoille."});
}

} // namespace
