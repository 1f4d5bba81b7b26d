/*
 * Takes a plan form for berries and vegetables from a reset or a stored record, through crop
 * choice and edits, to the stored MarjaTietue. Needs, reductions and amounts are grids addressed
 * from 0 as (application, nutrient), the nutrients being N, P and K in that order. ValitseKasvi()
 * works the needs out from the soil samples, fertilisers and corrections turn them into amounts,
 * and OK() checks, asks and writes the record. Model and tests share the global state, so the
 * samples have to be there before a crop is chosen.
 */
#include "crops/MarjaMalli.h"
#include "Kasvilomakeaineisto.h"
#include "Kasvivalikot.h"
#include "crops/Viljantarpeet.h"
#include "fertilisers/LANNOITA.h"
#include "shell/Nimiluettelot.h"
#include "support/GlobalStateFixture.h"

#include <gtest/gtest.h>

namespace {

using common::Answer;
using crops_tests::Kerakaali;
using crops_tests::lannoite;
using crops_tests::nayte;

// Places in the form's crop list, as ValitseKasvi() takes them and the record stores them. Erotin
// is a place without a crop: choosing it works like choosing 0.
const qint16 MansikkaVoimakas = 1;
const qint16 MansikkaNiukka = 2;
const qint16 Mustaherukka = 6;
const qint16 Erotin = 7;
const qint16 Kesaporkkana = 14;
const qint16 MuutSipulikasvit = 19;

QStringList tarpeet(const MarjaMalli& m, int i)
{
    return {m.tarve(0, i), m.tarve(1, i), m.tarve(2, i)};
}

// A refinement dialog that answers with type 1 and the analysis.
KasvilomakeMalli::Tarkennusdialogi analyysi(double a, bool* puutarhalle = nullptr)
{
    // The captures are by value, so the dialog stays usable after this function has returned, but
    // what puutarhalle points to must outlive the call. The refinement is 20 minus the analysis:
    // 35 gives -15 kg. Returning true accepts it.
    return [a, puutarhalle](NTarkennusMalli::Tarkennus& t, bool puutarhakasveille) {
        if (puutarhalle)
            *puutarhalle = puutarhakasveille;
        t = {1, qint16(-(a - 20)), a};
        return true;
    };
}

// A clay parcel with a clay and a coarse sample, both "m, multava", a horticultural, a
// straight N, a general and a potato fertiliser.
class MarjaMalliTest : public testing_support::GlobalStateFixture {
protected:
    // Tables, parcel, fertilisers and samples go into the global state first, because the caption
    // left by Nollaa() is made from the parcel. mbUudenLohkonPvaroitus is set before the reset,
    // which leaves it at -1.
    MarjaMalliTest()
    {
        shell::AsetaTaulukot(state());
        LohkoTietue& lohko = state().LohkoTietue;
        lohko.keyLohko = 7;
        lohko.Lohko = "Puutarha  ";
        lohko.kasvuLohTunnus = "2 ";
        lohko.Pala = 1.5f;
        lohko.Maalaji = "HsS, hiesusavi";
        LannoiteTaulukkoTyyppi& t = state().LannoiteTaulukko;
        t.resize(5);
        lannoite(t[1], "Puutarhan Y", "11-5-18", 11, 5, 18);
        lannoite(t[2], "Oulunsalpietari", "27-0-0", 27, 0, 0);
        lannoite(t[3], "Y-lannos", "20-3-9", 20, 3, 9);
        lannoite(t[4], "Perunan Y", "8-5-19", 8, 5, 19);
        // Use 3 marks the horticultural fertiliser and 1 the potato one; the other two keep the
        // default.
        t[1].kaytto = 3;
        t[4].kaytto = 1;
        nayte("HsS, hiesusavi", "Hyvä", "Korkea", "m, multava");
        nayte("Kivikko", "Tyydyttävä", "Hyvä", "m, multava");
        malli.mbUudenLohkonPvaroitus = -1;
        malli.Nollaa(1);
    }

    MarjaMalli malli;
};

TEST_F(MarjaMalliTest, TheResetLeavesABlankGridWithoutACropAndShowsNothing)
{
    EXPECT_EQ(malli.otsikko(), "Marjat,vihanneskasvit (Puutarha, 2: 1,50 ha. )");
    EXPECT_EQ(malli.kasviIndeksi(), 0);
    // A blank means that no crop is chosen; a chosen crop without a need shows "0" instead.
    EXPECT_EQ(tarpeet(malli, 0), (QStringList{" ", " ", " "}));
    EXPECT_EQ(malli.maara(2, 2), " ");
    EXPECT_EQ(malli.lblTarveYht(), (std::array<QString, 3>{"0", "0", "0"}));
    EXPECT_EQ(malli.lblLantaselite(), "-");
    EXPECT_EQ(malli.miAlue(), 1);
    EXPECT_EQ(malli.tarkennus(1).lblAnalyysi, "0");
    EXPECT_FALSE(malli.mbKasviaVaihdetaan());
    EXPECT_FALSE(malli.perustaminenKaytossa());
    EXPECT_FALSE(malli.chkErikoislannoiteMarjat(1));
    EXPECT_TRUE(malli.Tag().isEmpty());
    EXPECT_TRUE(boxes.texts().isEmpty());
    EXPECT_EQ(malli.mbUudenLohkonPvaroitus, -1);
}

TEST_F(MarjaMalliTest, ACropWorksOutTheNeedsOfEveryApplicationFromTheSamples)
{
    malli.ValitseKasvi(Kesaporkkana);
    // Spring N 100 on clay and 90 on coarse soil, no summer dose; K 50 and 100.
    EXPECT_EQ(tarpeet(malli, 0), (QStringList{"95", "0", "0"}));
    EXPECT_EQ(tarpeet(malli, 1), (QStringList{"45", "0", "0"}));
    EXPECT_EQ(tarpeet(malli, 2), (QStringList{"75", "0", "0"}));
    EXPECT_TRUE(malli.chkErikoislannoiteMarjat(1));
    EXPECT_TRUE(malli.chkErikoislannoiteMarjat(2));
    EXPECT_FALSE(malli.perustaminenKaytossa());
    EXPECT_TRUE(boxes.texts().isEmpty());
    // The special fertilisers and the straight N one stay allowed.
    EXPECT_EQ(state().LannoiteTaulukko[1].sallittuLohkolla, -1);
    EXPECT_EQ(state().LannoiteTaulukko[3].sallittuLohkolla, 0);

    // A switch turned off by hand stays off when another crop is chosen.
    malli.AsetaErikoislannoiteMarjat(1, false);
    malli.ValitseKasvi(Mustaherukka);
    EXPECT_FALSE(malli.chkErikoislannoiteMarjat(1));
    EXPECT_TRUE(malli.perustaminenKaytossa());
    EXPECT_EQ(malli.tarve(2, 0), "0");

    for (const qint16 eiKasvia : {qint16(0), Erotin}) {
        malli.ValitseKasvi(eiKasvia);
        EXPECT_EQ(malli.kasvi(), "-");
        EXPECT_EQ(tarpeet(malli, 0), (QStringList{" ", " ", " "}));
        EXPECT_FALSE(malli.perustaminenKaytossa());
        EXPECT_FALSE(malli.OK());
        EXPECT_EQ(boxes.texts().last(), "Kasvia ei ole valittu.");
    }
}

TEST_F(MarjaMalliTest, AParcelWithoutSamplesTellsOnceAndShowsEveryNeedZero)
{
    state().colLohkonNaytteet = {};
    malli.ValitseKasvi(Kerakaali);
    // Nine needs come out as 0, yet the message appears once. The crop stays chosen, so the zeros
    // are needs and not the blanks of an empty form.
    EXPECT_EQ(boxes.texts(), QStringList{crops::marjat::EiNTarvetta});
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(tarpeet(malli, i), (QStringList{"0", "0", "0"}));
    EXPECT_EQ(malli.kasviIndeksi(), Kerakaali);
}

TEST_F(MarjaMalliTest, ThePNoticeComesOnceForANewPlan)
{
    // The fixture's samples are removed first, or they would count in the needs together with
    // these two.
    state().colLohkonNaytteet = {};
    nayte("HsS, hiesusavi", "Välttävä", "Hyvä", "m, multava");
    nayte("HsS, hiesusavi", "Arv. korkea", "Hyvä", "m, multava");
    malli.ValitseKasvi(Mustaherukka);
    EXPECT_EQ(boxes.texts(), QStringList{crops::viljat::PVaroitus});
    EXPECT_EQ(malli.tarve(0, 1), "0");
    malli.ValitseMaalajiryhma(2);
    malli.ValitseKasvi(Kerakaali);
    EXPECT_EQ(boxes.texts().size(), 1);
}

TEST_F(MarjaMalliTest, SpringAndSummerRefinementsChangeTheirOwnDose)
{
    // A strawberry has no summer dose, and neither a berry nor a strawberry is refined.
    malli.ValitseKasvi(MansikkaVoimakas);
    EXPECT_EQ(malli.tarve(1, 0), "0");
    // Index 1 is the summer refinement and 0 the spring one. In the three refused cases the
    // dialog's answer is not taken, so the type stays "0" where an accepted dialog gives "1".
    malli.Tarkenna(1, analyysi(35));
    malli.ValitseKasvi(Mustaherukka);
    malli.Tarkenna(0, analyysi(35));
    malli.ValitseKasvi(Kesaporkkana);
    malli.Tarkenna(1, analyysi(35));
    EXPECT_EQ(boxes.texts(), (QStringList{crops::marjat::EiTarkennettava, crops::marjat::EiTarkennettava,
                                          crops::marjat::EiKesanTarvetta}));
    EXPECT_EQ(malli.tarkennus(1).lblTarkennuksenTyyppi, "0");

    malli.ValitseKasvi(Kerakaali);
    const QStringList ennen = tarpeet(malli, 0);
    bool puutarhalle = false;
    malli.Tarkenna(1, analyysi(35, &puutarhalle));
    EXPECT_TRUE(puutarhalle);
    EXPECT_EQ(malli.tarkennus(1).lblTarkennuksenTyyppi, "1");
    // Analysis 35 takes 15 kg off the summer dose and the spring dose stands: the two refinements
    // are kept apart.
    EXPECT_EQ(malli.tarve(0, 0), ennen[0]);
    EXPECT_EQ(common::Val(malli.tarve(1, 0)), common::Val(ennen[1]) - 15);
    EXPECT_EQ(malli.tarve(2, 0), "0");
}

TEST_F(MarjaMalliTest, ARecalculationFromTheSamplesEndsTheUsersOwnNeeds)
{
    malli.ValitseKasvi(Kerakaali);
    malli.AsetaKayttajanNPKtarve(true);
    // Choosing an area works the needs out again from the samples, so the mark of the user's own
    // figures has to go.
    malli.ValitseAlue(2);
    EXPECT_FALSE(malli.mbKayttajanNPKTarve());
}

TEST_F(MarjaMalliTest, HyvaksyAsksForTheFertiliserOfAnApplicationWithSomethingToGive)
{
    malli.ValitseKasvi(Kesaporkkana);
    // The amounts are 0 but for 40 kg of N in application 2, which has no fertiliser, so the
    // question can come from that application alone.
    for (int k = 0; k < 3; ++k) {
        for (int i = 0; i < 3; ++i)
            malli.MuutaMaara(k, i, k == 1 && i == 0 ? "40" : "0");
    }
    boxes.answer(Answer::Yes);
    EXPECT_FALSE(malli.OK());
    EXPECT_EQ(boxes.texts().last(), MarjaMalli::PuuttuvaLannoite);
    // No takes the plan: with no one there the form stays open instead.
    EXPECT_EQ(boxes.messages.last().unattended, Answer::Yes);
    EXPECT_EQ(malli.otaValilehti(), 0);

    boxes.answer(Answer::No);
    ASSERT_TRUE(malli.OK());
    EXPECT_EQ(boxes.texts().size(), 2);
    EXPECT_EQ(malli.kierrokset().lannoiteteksti[1], "Ei väkilannoitetta.");
    const MarjaTietue& m = state().MarjaTietue;
    EXPECT_EQ(m.lan2Nimi, "Ei väkilannoitetta");
    EXPECT_EQ(m.lan2Ruutu, 1);
    EXPECT_EQ(m.typpi2, 40);
    EXPECT_EQ(m.txtKasvinNimi, "Kesäporkkana");
}

TEST_F(MarjaMalliTest, TheCropIsStoredByItsIndexWithTheStrawberriesNamedAfresh)
{
    const std::pair<qint16, QString> tapaukset[] = {
        {MansikkaNiukka, "Mansikka (niukka N)"},
        {MansikkaVoimakas, "Mansikka (voimakas N)"},
        {MuutSipulikasvit, "Muut sipulikasvit"},
    };
    for (const auto& [indeksi, nimi] : tapaukset) {
        malli.ValitseKasvi(indeksi);
        // With nothing to give, the question about a missing fertiliser does not come, and no
        // answer is prepared for one.
        for (int k = 0; k < 3; ++k)
            for (int i = 0; i < 3; ++i)
                malli.MuutaMaara(k, i, "0");
        ASSERT_TRUE(malli.OK()) << nimi.toStdString();
        EXPECT_EQ(state().MarjaTietue.txtKasvinNimi, nimi);
        EXPECT_EQ(state().MarjaTietue.cmbKasvitIndeksi, indeksi);
    }
}

// A stored cabbage plan whose figures the tables would not give today.
MarjaTietue tallennettu()
{
    // The figures agree with each other: 77 - 10 = 67 for the first N, and 600 kg of 11-5-18 with
    // 100 kg of 27-0-0 give 66 + 27 = 93 N, 30 P and 108 K. Change them together, or the record
    // contradicts itself.
    MarjaTietue m;
    m.keyMarjat = 3;
    m.fKeyLohko = 7;
    m.cmbKasvitIndeksi = Kerakaali;
    m.txtKasvinNimi = "Keräkaali";
    m.txtLajike = "Lennox";
    m.bPuutarhanLannoitteet = true;
    m.alue = 2;
    m.maalajiryhma = 1;
    m.iNTarkennuksenTyyppiKesa = 1;
    m.dNAnalyysiKesa = 35;
    m.sNAnalyysinSeliteKesa = "Kesän analyysi";
    m.iNtarkennusKgKesa = -15;
    m.iEuNtarkennusKgKesa = -15;
    m.tarveN1 = 77;
    m.tarveN2 = 25;
    m.tarveP1 = 30;
    m.tarveK1 = 120;
    m.vahenN1 = -10;
    m.typpi1 = 67;
    m.typpi2 = 25;
    m.fosfori1 = 30;
    m.kali1 = 120;
    m.lan1Ind = 1;
    m.lan1Kg = 600;
    m.lan1ruutu = 1;
    m.lan1Nimi = "Puutarhan Y  11-5-18";
    m.lan2Ruutu = 1;
    m.lan2Nimi = "Ei väkilannoitetta";
    m.lan3ruutu = 1;
    m.lan3Nimi = "Ei väkilannoitetta";
    m.lan4Ind = 2;
    m.lan4Kg = 100;
    m.lan4ruutu = 1;
    m.lan4Kerralle = 1;
    m.lan4Nimi = "Oulunsalpietari  27-0-0";
    m.txtSeurVuodenN = 5;
    m.lblSeurVuodenEuN = 5;
    m.txtSeurVuodenP = -3;
    m.lblSeurVuodenEuP = -3;
    m.txtSeurVuodenK = 7;
    m.txtEdVuodenKorjausK = 4;
    m.txtEdVuodenEuKorjausN = 12;
    m.txtEdVuodenEuKorjausP = -2;
    m.txtEdVuodenKorjausN = 15;
    m.txtEdVuodenKorjausP = -1;
    m.lblSaantiYhtN = 93;
    m.lblSaantiYhtP = 30;
    m.lblSaantiYhtK = 108;
    m.saantiLanN = 93;
    m.saantiLanP = 30;
    m.saantiLanK = 108;
    m.lblTarveYhtN = 225;
    m.lblTarveYhtP = 30;
    m.lblTarveYhtK = 120;
    m.txtMuistilappu = "Kastelu kesäkuussa";
    m.sKasvinsuojelu = "Kaalikärpänen";
    m.bKayttajanNPKTarve = true;
    return m;
}

TEST_F(MarjaMalliTest, AStoredPlanIsShownAsStoredAndCollectedBackUnchanged)
{
    MarjaTietue m = tallennettu();
    // Built from the catalogue now in the state, because the record is compared as a whole after
    // OK() and its allowed fertilisers have to fit that catalogue.
    m.sallitutLan = LANNOITA::MuodostaLannoitevalintajono(state().LannoiteTaulukko);
    state().MarjaTietue = m;
    malli.Tayta();
    EXPECT_EQ(malli.otsikko(), "Marjat ja vihannekset (Puutarha, 1,50 ha. )");
    EXPECT_EQ(tarpeet(malli, 0), (QStringList{"77", "25", "0"}));
    EXPECT_EQ(malli.vahennys(0, 0), "-10");
    EXPECT_EQ(malli.maara(0, 0), "67");
    EXPECT_EQ(malli.kierrokset().lannoiteteksti[0], "Puutarhan Y 11-5-18 600 kg/ha");
    EXPECT_EQ(malli.kierrokset().lannoiteteksti[1], "Ei väkilannoitetta");
    EXPECT_EQ(malli.kierrokset().taydennysKerta, "1");
    EXPECT_EQ(malli.tarkennus(1).lblAnalyysi, "35");
    // Next year's figures are shown with the sign turned: the stored 7 as -7 and -3 as +3. Last
    // year's keep their sign; the visible box takes the aid figure 12, while the agronomic 15 is
    // held in the tag.
    EXPECT_EQ(malli.luvut().txtSeurVuodenK, "-7");
    EXPECT_EQ(malli.luvut().txtSeurVuodenP, "+3");
    EXPECT_EQ(malli.luvut().txtEdVuodenKorjaus[0], "+12");
    EXPECT_EQ(malli.edVuodenTag()[0], "+15");
    EXPECT_TRUE(malli.chkErikoislannoiteMarjat(2));
    EXPECT_FALSE(malli.chkErikoislannoiteMarjat(1));
    EXPECT_TRUE(malli.mbKayttajanNPKTarve());
    EXPECT_TRUE(malli.Tag().isEmpty());
    EXPECT_TRUE(boxes.texts().isEmpty());

    ASSERT_TRUE(malli.OK());
    // The collect's last step writes the justification texts from what the form shows.
    m.txtEuSeliteN = "Typpi. Keräkaali, 2 erilaista maalajiryhmää (keskiarvo) 220kg. Tarkennus kesällä -15kg. "
                     "Ed. vuoden korjauserä: +12kg. Yht. 225kg. Seur. vuoden korjaus +5kg (lannan N).";
    m.txtEuSeliteP = "Fosfori. Kaalit, sipulit.  2 näytteen keskiarvona 32kg. Ed.vuoden korjauserä -2kg. "
                     "Yhteensä 30kg. Seur. vuoden korjaus -3kg.";
    // The whole record is compared, so a field dropped, turned in sign or recalculated between
    // Tayta() and OK() fails here. Just the two texts set above differ from what was stored.
    EXPECT_EQ(state().MarjaTietue, m);
}

TEST_F(MarjaMalliTest, AStoredPlanOutsideTheListFillsWithoutACropAndNotesLoseTheirManureLines)
{
    for (const qint16 indeksi : {Erotin, qint16(27), qint16(-1)}) {
        MarjaTietue m;
        m.cmbKasvitIndeksi = indeksi;
        // The character 0xBB ends the manure line; what comes before it is dropped and the user's
        // own text remains.
        m.txtMuistilappu = QString("Lanta 3: naudan lietelanta") + QChar(0xBB) + "Oma teksti";
        state().MarjaTietue = m;
        malli.Tayta();
        EXPECT_EQ(malli.kasvi(), "-") << indeksi;
        EXPECT_EQ(malli.msMuistilappu(), "Oma teksti");
    }
}

TEST_F(MarjaMalliTest, TheCarriedOverNutrientsShowTheAidFiguresAndKeepTheAgronomicOnes)
{
    LohkoTietue lohko = state().LohkoTietue;
    lohko.edVuodenN = 20;
    lohko.edVuodenP = -4;
    lohko.edVuodenK = 9;
    lohko.edVuodenYmpN = 10;
    lohko.edVuodenYmpP = 0;
    malli.AsetaEdVuodenRavinteet(lohko);
    // The main boxes take the aid N 10 and P 0 and, as K has no aid figure, the plain 9. The
    // agronomic 20 and -4 are kept in the tags, so neither set is lost.
    EXPECT_EQ(malli.luvut().txtEdVuodenKorjaus, (std::array<QString, 3>{"+10", "+0", "+9"}));
    EXPECT_EQ(malli.luvut().txtEdVuodenEuKorjaus, (std::array<QString, 2>{"+10", "+0"}));
    EXPECT_EQ(malli.edVuodenTag(), (std::array<QString, 2>{"+20", "-4"}));
    EXPECT_EQ(malli.miSiirtynytK, 9);
}

// --- Reductions, limits, supply, carry-over --------------------------------------------

double luku(const QString& teksti)
{
    return common::Val(teksti);
}

TEST_F(MarjaMalliTest, ApplicationOnesFertiliserReducesItsNeedsAndItsPShortfallMovesOnlyWhenAsked)
{
    malli.ValitseKasvi(Kerakaali);
    const double p = luku(malli.tarve(0, 1));
    // The need has to exceed the 15 kg of P in the fertiliser, or no shortfall would be left to
    // move.
    ASSERT_GT(p, 20);
    // 300 kg of 11-5-18: N 33, P 15, K 54.
    state().ValitutLannoitteet[0] = 1;
    state().ValitutLannoitemaarat[0] = 300;
    // The fertiliser was written straight into the global state, past the form, so the reductions
    // of application 1 have to be asked for here.
    malli.LaskeVahennyksetKerrasta(0);
    EXPECT_EQ(malli.vahennys(0, 0), "-33");
    EXPECT_EQ(malli.maara(0, 0), QString::number(luku(malli.tarve(0, 0)) - 33));
    EXPECT_EQ(malli.vahennys(0, 1), "-15");
    EXPECT_TRUE(malli.vahennysSininen(0, 1));
    EXPECT_EQ(malli.maara(0, 1), QString::number(p - 15));
    // The summer N is not covered by the spring fertiliser.
    EXPECT_EQ(malli.maara(1, 0), malli.tarve(1, 0));
    for (int i = 1; i < 3; ++i) {
        EXPECT_EQ(malli.vahennys(1, i), "-0");
        EXPECT_FALSE(malli.vahennysSininen(1, i));
        EXPECT_EQ(malli.maara(1, i), "0");
    }

    malli.AsetaSiirraKesaan(true);
    // The shortfall moves up to 20 kg: a need of 30 leaves 15 uncovered and moves 15, a need of 40
    // leaves 25 and moves 20. Application 3 gets none.
    EXPECT_EQ(malli.vahennys(1, 1), common::Format(std::min(p - 15, 20.0), "+0;-0;-0"));
    EXPECT_EQ(malli.maara(1, 1), QString::number(std::min(p - 15, 20.0)));
    EXPECT_EQ(malli.maara(2, 1), "0");
}

TEST_F(MarjaMalliTest, LastYearsNCorrectionLowersApplicationOneAndTheLimitAndAPositiveOneIsRefused)
{
    malli.ValitseKasvi(Kerakaali);
    const double maara = luku(malli.maara(0, 0));
    const double raja = luku(malli.lblTarveYht()[0]);
    // The average over the clay and the coarse sample; clay alone gives 240, as the justification
    // text at the end has it.
    EXPECT_EQ(raja, 235);

    malli.MuutaEuKorjaus(0, "+5");
    EXPECT_FALSE(malli.Poistu(KasvilomakeMalli::Kentta::EuKorjaus, 0));
    EXPECT_EQ(boxes.texts(), QStringList{"Typen korjauserä voi olla vain minus- merkkinen (siis vähennys)."});
    EXPECT_EQ(luku(malli.maara(0, 0)), maara);
    EXPECT_EQ(luku(malli.lblTarveYht()[0]), raja);

    malli.MuutaEuKorjaus(0, "-10");
    // The accepted -10 goes off both the first application's amount and the year's limit, so the
    // two stay in step. The refused +5 changed neither.
    EXPECT_TRUE(malli.Poistu(KasvilomakeMalli::Kentta::EuKorjaus, 0));
    EXPECT_EQ(luku(malli.maara(0, 0)), maara - 10);
    EXPECT_EQ(luku(malli.lblTarveYht()[0]), raja - 10);
    EXPECT_EQ(malli.vahennys(0, 0), "-10");

    // Out of range, or a lone sign, is refused; nothing counts as 0.
    for (const QString& teksti : {QString("+301"), QString("-"), QString("+")}) {
        boxes.messages.clear();
        // Index 1 is P, and +301 is refused for its size, not for its sign as N was. Saapui()
        // enters the box again before the next try.
        malli.MuutaEuKorjaus(1, teksti);
        EXPECT_FALSE(malli.Poistu(KasvilomakeMalli::Kentta::EuKorjaus, 1)) << teksti.toStdString();
        EXPECT_EQ(boxes.texts(), QStringList{" Lukuarvon on oltava välillä -300 -  300"});
        malli.Saapui(KasvilomakeMalli::Kentta::EuKorjaus, 1);
    }
    malli.MuutaEuKorjaus(1, QString());
    EXPECT_TRUE(malli.Poistu(KasvilomakeMalli::Kentta::EuKorjaus, 1));
    EXPECT_EQ(malli.luvut().txtEdVuodenEuKorjaus[1], "+0");
    malli.MuutaSeurVuodenK("-301");
    EXPECT_FALSE(malli.Poistu(KasvilomakeMalli::Kentta::SeurVuodenK));
}

TEST_F(MarjaMalliTest, KZeroRedoesTheReductionsTheKLimitAndNextYearsK)
{
    LohkoTietue lohko = state().LohkoTietue;
    lohko.edVuodenK = 12;
    malli.AsetaEdVuodenRavinteet(lohko);
    malli.ValitseKasvi(Kerakaali);
    const double k = luku(malli.tarve(0, 2));
    EXPECT_EQ(malli.vahennys(0, 2), "+12");
    EXPECT_EQ(luku(malli.maara(0, 2)), k + 12);
    EXPECT_EQ(luku(malli.lblTarveYht()[2]), k + 12);
    // No fertiliser is chosen, so the whole K amount is lacking and passes to next year with a
    // minus: a need of 100 would give -112.
    EXPECT_EQ(malli.luvut().txtSeurVuodenK, common::Format(-(k + 12), "+0;-0;0"));
    EXPECT_FALSE(malli.kNollaPunainen());

    // K zero leaves last year's 12 out of the reductions, the limit and next year's figure, and
    // kNollaPunainen() turns true because something was left out. The 12 is not lost: switching
    // back shows +12 again.
    malli.AsetaKNolla(true);
    EXPECT_EQ(malli.luvut().txtEdVuodenKorjaus[2], "+0");
    EXPECT_TRUE(malli.kNollaPunainen());
    EXPECT_EQ(malli.vahennys(0, 2), "-0");
    EXPECT_EQ(luku(malli.maara(0, 2)), k);
    EXPECT_EQ(luku(malli.lblTarveYht()[2]), k);
    EXPECT_EQ(malli.luvut().txtSeurVuodenK, common::Format(-k, "+0;-0;0"));

    malli.AsetaKNolla(false);
    EXPECT_EQ(malli.luvut().txtEdVuodenKorjaus[2], "+12");
    EXPECT_EQ(luku(malli.lblTarveYht()[2]), k + 12);
}

// An amount the form works out from a need and a correction, or from a need
// another window handed over, is judged at "Hyväksy" by the amount box's rule
// as a typed one is: told by the box's name, and the plan is not taken.
TEST_F(MarjaMalliTest, AnAmountPastItsBoxFromAHandOverOrACorrectionIsToldAndNotStored)
{
    struct Tapaus {
        const char* nimi;
        std::function<void(MarjaMalli&)> tayta;
        int ravinne;
        const char* ruutu;
        int raja;
    };
    const Tapaus tapaukset[] = {
        {"own set N 999",
         [](MarjaMalli& m) {
             // asetaTarve() counts applications from 1, whereas maara() counts them from 0.
             // OmaNPKSuljettu() then hands the figure over to the form.
             m.omaNPKLomake().asetaTarve(1, 0, "999");
             m.OmaNPKSuljettu();
         },
         0, "Annettava lannoitteissa 1. kerta N", 300},
        {"last year's K +240",
         [](MarjaMalli& m) {
             LohkoTietue lohko = GLOBAL::state().LohkoTietue;
             // 240 alone is within the box's 250; the cabbage's K need on top of it takes the
             // amount past the limit.
             lohko.edVuodenK = 240;
             m.AsetaEdVuodenRavinteet(lohko);
             m.ValitseKasvi(Kerakaali);
         },
         2, "Annettava lannoitteissa 1. kerta K", 250},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        testing_support::RecordingPresenter ruudut;
        // A new model in each round, so that the own needs set in the first case do not reach the
        // second.
        MarjaMalli m;
        m.mbUudenLohkonPvaroitus = -1;
        m.Nollaa(1);
        m.ValitseKasvi(Kerakaali);
        t.tayta(m);
        const QString maara = m.maara(0, t.ravinne);
        ASSERT_GT(luku(maara), t.raja);
        // Emptied beforehand, so that the comparison with an empty record shows that OK() has
        // written nothing.
        state().MarjaTietue = MarjaTietue{};
        ruudut.messages.clear();
        // No is the answer that takes a plan elsewhere, so the refusal comes from the amount check
        // and not from a question.
        ruudut.answer(Answer::No);
        EXPECT_FALSE(m.OK());
        EXPECT_EQ(ruudut.texts().value(0),
                  QString("Ruudun \"%1\" arvo \"%2\" ei kelpaa: suurin sallittu lukuarvo on %3.")
                      .arg(t.ruutu, maara)
                      .arg(t.raja));
        EXPECT_EQ(state().MarjaTietue, MarjaTietue{});
        // In application 1 the number of the faulty box equals that of the nutrient: 0 for N and 2
        // for K.
        EXPECT_EQ(m.otaVirheellinenKentta(), t.ravinne);
    }
}

TEST_F(MarjaMalliTest, AChangedAmountAsksToRemoveATickedFertiliserAndTheBarWritesItsN)
{
    MarjaTietue m = tallennettu();
    m.sallitutLan = LANNOITA::MuodostaLannoitevalintajono(state().LannoiteTaulukko);
    state().MarjaTietue = m;
    malli.Tayta();

    // Leaving an amount unchanged asks nothing; an emptied one becomes 0.
    malli.SaapuiMaaraan(0, 0);
    malli.PoistuMaarasta(0, 0);
    EXPECT_TRUE(boxes.texts().isEmpty());
    malli.SaapuiMaaraan(2, 2);
    malli.MuutaMaara(2, 2, "");
    malli.PoistuMaarasta(2, 2);
    EXPECT_EQ(malli.maara(2, 2), "0");
    EXPECT_TRUE(boxes.texts().isEmpty());

    malli.SaapuiMaaraan(0, 0);
    // The stored 67 becomes 50 while the fertiliser was chosen for the old amount, hence the
    // question. No keeps the fertiliser ticked.
    malli.MuutaMaara(0, 0, "50");
    boxes.answer(Answer::No);
    malli.PoistuMaarasta(0, 0);
    EXPECT_EQ(boxes.texts(), QStringList{"Poistetaanko lannoite?"});
    EXPECT_TRUE(malli.kierrokset().lannoite[0]);

    malli.SaapuiMaaraan(0, 0);
    malli.MuutaMaara(0, 0, "40");
    boxes.answer(Answer::Yes);
    malli.PoistuMaarasta(0, 0);
    // The tick in the form and the slot in the global state are cleared together, and the typed 40
    // stands without being worked out again from the need.
    EXPECT_FALSE(malli.kierrokset().lannoite[0]);
    EXPECT_EQ(state().ValitutLannoitteet[0], 0);
    // The supplementary fertiliser of application 1 went with it.
    EXPECT_EQ(malli.miTaydennysKerralle, 0);
    EXPECT_EQ(malli.maara(0, 0), "40");

    // The bar writes N between 0 and 200 and cuts what lies outside: -5 becomes 0 and 250 becomes
    // 200.
    const std::pair<int, QString> vieritykset[] = {{-5, "0"}, {250, "200"}, {120, "120"}};
    for (const auto& [arvo, teksti] : vieritykset) {
        malli.VieritaKierros(1, arvo);
        EXPECT_EQ(malli.maara(1, 0), teksti) << arvo;
        EXPECT_EQ(malli.kierroksenVieritys(1), teksti.toInt());
    }
    // Blanks are not a figure, and the bar leaves such an amount as it is.
    malli.MuutaMaara(1, 0, "  ");
    malli.VieritaKierros(1, 80);
    EXPECT_EQ(malli.maara(1, 0), "  ");
}

TEST_F(MarjaMalliTest, HyvaksyAsksAboutTheManuresTotalNAndANoAccepts)
{
    malli.ValitseKasvi(Kerakaali);
    // Amounts of 0 keep the question about a missing fertiliser away, so the texts counted below
    // are about manure.
    for (int k = 0; k < 3; ++k)
        for (int i = 0; i < 3; ++i)
            malli.MuutaMaara(k, i, "0");
    auto lanta = crops_tests::lanta({.kerralle = 1});
    lanta->saantiKokonaisN = 170;
    state().colLohkonLannat.LisaaLanta(lanta);
    ASSERT_TRUE(malli.OK());
    EXPECT_TRUE(boxes.texts().isEmpty());

    // The collection holds the same shared object, so the new value counts without adding the
    // manure again. 170 kg passes and 171 asks.
    lanta->saantiKokonaisN = 171;
    boxes.answer(Answer::Yes);
    EXPECT_FALSE(malli.OK());
    EXPECT_EQ(boxes.texts(), QStringList{crops::marjat::LannanNYlittyy});
    boxes.answer(Answer::No);
    EXPECT_TRUE(malli.OK());
    EXPECT_EQ(boxes.texts().size(), 2);
}

TEST_F(MarjaMalliTest, PerusteleShowsTheNAndPTextsOnceACropIsChosen)
{
    malli.Perustele();
    EXPECT_EQ(boxes.texts(), QStringList{"Ravinnetarve voidaan laskea vasta kun kasvi on valittu."});

    state().colLohkonNaytteet = {};
    // One clay sample replaces the fixture's two, so the text names a single soil group and gives
    // its 240 kg without an average.
    nayte("HsS, hiesusavi", "Hyvä", "Hyvä", "m, multava");
    state().LohkoTietue.p = "Hyvä";
    malli.ValitseKasvi(Kerakaali);
    malli.Perustele();
    const MarjaTietue& m = state().MarjaTietue;
    // The box shows the two texts of the record joined by a carriage return, so what the user
    // reads is what the record holds.
    EXPECT_EQ(boxes.texts().last(), m.txtEuSeliteN + "\r" + m.txtEuSeliteP);
    EXPECT_TRUE(m.txtEuSeliteP.contains("Viljavuusluokan 'Hyvä' mukaan")) << m.txtEuSeliteP.toStdString();
    EXPECT_TRUE(m.txtEuSeliteN.startsWith("Typpi. Keräkaali, savimaat 240kg. Yht. 240kg."))
        << m.txtEuSeliteN.toStdString();
}

} // namespace
