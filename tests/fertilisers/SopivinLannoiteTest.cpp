#include "fertilisers/SopivinLannoite.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <cmath>

namespace LANNOITA {
inline void PrintTo(const Toleranssirajat& r, std::ostream* out)
{
    *out << "{P " << r.pAla << "-" << r.pYla << ", K " << r.kAla << "-" << r.kYla << "}";
}
} // namespace LANNOITA

namespace {

struct Rivi {
    float n = 0;
    float p = 0;
    float k = 0;
    const char* nimi = "";
    qint16 sallittu = -1;
};

// A catalogue whose element 0 is the empty placeholder that is not allowed, as
// the template has it; the rows follow from index 1.
LannoiteTaulukkoTyyppi luettelo(std::initializer_list<Rivi> rivit)
{
    LannoiteTaulukkoTyyppi tulos(1);
    for (const Rivi& r : rivit) {
        LannoiteTietue l;
        l.nimi = QString::fromUtf8(r.nimi);
        l.n = r.n;
        l.p = r.p;
        l.k = r.k;
        l.sallittuLohkolla = r.sallittu;
        tulos.append(l);
    }
    return tulos;
}

struct Tarve {
    float N;
    float P;
    float K;
};

// One need of every branch of the choice, shortcuts included.
const Tarve jokainenHaara[] = {
    {100, 0, 0}, {-10, 0, 0},   {0, 20, 0},   {0, 0, 40},   {0, 20, 40},
    {0, 0, 0},   {100, 20, 40}, {100, 2, 40}, {100, 20, 4}, {-10, 20, 40},
};

TEST(SopivinLannoite, NothingAllowedFindsNothingInAnyBranch)
{
    const LannoiteTaulukkoTyyppi eiSallittuja = luettelo({{27, 0, 0, "Nos", 0},
                                                          {20, 3, 8, "", 0},
                                                          {0, 9, 17, "", 0},
                                                          {0, 20, 0, "", 0},
                                                          {0, 0, 50, "", 0},
                                                          {20, 0, 8, "", 0},
                                                          {20, 4, 0, "", 0}});
    const LannoiteTaulukkoTyyppi vainPaikanpitaja = luettelo({});
    const LannoiteTaulukkoTyyppi tyhja;
    for (const Tarve& t : jokainenHaara) {
        for (const LannoiteTaulukkoTyyppi* l : {&eiSallittuja, &vainPaikanpitaja, &tyhja}) {
            EXPECT_EQ(LANNOITA::ValitseSopivinLannoite(*l, "Hyvä", "Hyvä", t.N, t.P, t.K), -1)
                << l->size() << " rows, " << t.N << "/" << t.P << "/" << t.K;
        }
    }
}

TEST(SopivinLannoite, ChoosesByTheNeed)
{
    struct Tapaus {
        const char* mita;
        LannoiteTaulukkoTyyppi lannoitteet;
        const char* pLuokka;
        const char* kLuokka;
        Tarve tarve;
        int odotettu;
    };
    const Tapaus tapaukset[] = {
        // No need at all goes to the P+K choice.
        {"P+K: lowest N", luettelo({{20, 3, 8}, {5, 4, 10}, {8, 2, 12}}), "-", "-", {0, 0, 0}, 2},
        {"P+K: first on equal N", luettelo({{5, 4, 10}, {5, 2, 12}}), "-", "-", {0, 20, 40}, 1},
        {"P+K: without P and K the first without N",
         luettelo({{27, 0, 0}, {0, 20, 0}, {0, 0, 50}}),
         "-",
         "-",
         {0, 0, 0},
         2},
        {"P+K: nothing without N", luettelo({{27, 0, 0}}), "-", "-", {0, 0, 0}, -1},
        {"P+K: any flag starts", luettelo({{5, 3, 8, "", 1}, {10, 4, 10}}), "-", "-", {0, 20, 40}, 1},
        {"P+K: only -1 replaces", luettelo({{20, 3, 8}, {5, 4, 10, "", 1}}), "-", "-", {0, 20, 40}, 1},
        {"P+K: any flag without N", luettelo({{27, 0, 0}, {0, 20, 0, "", 1}}), "-", "-", {0, 20, 40}, 2},

        // Negative N: alone to the N choice, with P or K to the N+P/K choice.
        {"-N alone", luettelo({{27, 0, 0}, {20, 10, 0}, {15, 0, 20}}), "Hyvä", "Hyvä", {-10, 0, 0}, 1},
        {"-N with P", luettelo({{27, 0, 0}, {20, 10, 0}, {15, 0, 20}}), "Hyvä", "Hyvä", {-10, 20, 0}, 2},
        {"-N with K", luettelo({{27, 0, 0}, {20, 10, 0}, {15, 0, 20}}), "Hyvä", "Hyvä", {-10, 0, 40}, 3},

        // N alone.
        {"Suomensalpietari before higher N",
         luettelo({{46, 0, 0, "Urea"}, {15.5f, 0, 2, " Suomensalpietari "}}),
         "",
         "",
         {100, 0, 0},
         2},
        {"Suomensalpietari with P",
         luettelo({{46, 0, 0, "Urea"}, {15, 1, 0, "Suomensalpietari"}}),
         "",
         "",
         {100, 0, 0},
         1},
        {"Nos without P and K",
         luettelo({{46, 0, 0, "Urea"}, {27, 0, 1, "Nos"}, {27, 0, 0, "Nos "}}),
         "",
         "",
         {100, 0, 0},
         3},
        {"Nos with K", luettelo({{46, 0, 0, "Urea"}, {27, 0, 1, "Nos"}}), "", "", {100, 0, 0}, 1},
        {"NOS is no Nos", luettelo({{46, 0, 0, "Urea"}, {27, 0, 0, "NOS"}}), "", "", {100, 0, 0}, 1},
        {"N: all-zero contents", luettelo({{46, 5, 0}, {0, 0, 0, "Kalkki"}}), "", "", {100, 0, 0}, 2},
        {"N: highest N, lower P", luettelo({{20, 5, 5}, {27, 3, 1}, {27, 2, 8}, {10, 1, 1}}), "", "", {100, 0, 0}, 3},
        {"N: the last allowed starts",
         luettelo({{27, 2, 1}, {10, 1, 1}, {27, 2, 8}, {30, 0, 1, "", 0}}),
         "",
         "",
         {100, 0, 0},
         3},
        {"N: best without N", luettelo({{0, 5, 5}, {0, 3, 1}}), "", "", {100, 0, 0}, -1},

        // P alone, K alone.
        {"P: all-zero contents", luettelo({{46, 5, 0}, {0, 0, 0, "Kalkki"}, {0, 20, 0}}), "", "", {0, 20, 0}, 2},
        {"P: the last allowed starts", luettelo({{10, 20, 0}, {0, 10, 5}, {5, 20, 3}}), "", "", {0, 20, 0}, 3},
        {"P: best without P", luettelo({{10, 0, 5}}), "", "", {0, 20, 0}, -1},
        {"K: all-zero contents", luettelo({{46, 5, 0}, {0, 0, 0, "Kalkki"}, {0, 0, 50}}), "", "", {0, 0, 40}, 2},
        {"K: highest K", luettelo({{10, 0, 20}, {0, 5, 30}, {5, 2, 10}}), "", "", {0, 0, 40}, 2},

        // The NK and NP shortcuts come before any candidate, which would be an
        // exact fit here.
        {"NK shortcut", luettelo({{20, 0.4f, 8}, {20, 0, 8}}), "Hyvä", "Tyydyttävä", {100, 2, 40}, 2},
        {"NP shortcut", luettelo({{20, 4, 0.8f}, {20, 4, 0}}), "Hyvä", "Tyydyttävä", {100, 20, 4}, 2},
        {"NK at P 3", luettelo({{20, 0.6f, 8}, {20, 0, 4}}), "-", "-", {100, 3, 40}, 2},
        {"NP at K 5", luettelo({{20, 4, 1}, {20, 2, 0}}), "-", "-", {100, 20, 5}, 2},
        {"NK: nearest K", luettelo({{20, 0, 6}, {25, 0, 10}, {20, 0, 10}}), "-", "-", {100, 0, 40}, 2},
        {"NK: first on a tie", luettelo({{20, 0, 6}, {20, 0, 10}}), "-", "-", {100, 0, 40}, 1},
        {"NK: none, candidates instead", luettelo({{20, 3, 8}, {20, 0, 0}}), "Hyvä", "Tyydyttävä", {100, 2, 40}, 1},

        // Candidates: the class windows, then "kaikki"; with P above 3 or K
        // above 5 those without P and K go.
        {"within the windows", luettelo({{20, 10, 0}, {20, 3, 8}, {10, 2, 3}}), "Hyvä", "Tyydyttävä", {100, 20, 40}, 2},
        {"\"kaikki\" when none within",
         luettelo({{20, 10, 0}, {0, 10, 20}, {20, 3, 8, "", 0}, {10, 2, 3}}),
         "Huono",
         "Huono",
         {100, 20, 40},
         4},
        {"P 3 keeps those without P and K", luettelo({{27, 0, 0}, {20, 3, 8}}), "-", "-", {100, 3, 5}, 1},
        {"P 4 drops them", luettelo({{27, 0, 0}, {20, 3, 8}}), "-", "-", {100, 4, 5}, 2},

        // The walk over the candidates, at 400 kg/ha for N 100: 4.5 % P
        // under-supplies by 0.1, 4.25 % by 0.15, 5.75 % over-supplies by 0.15,
        // 6 % by 0.2, 7 % by 0.4.
        {"0.05 apart: the over-supplier", luettelo({{25, 4.5f, 10}, {25, 5.75f, 10}}), "-", "-", {100, 20, 40}, 2},
        {"0.05 apart: the over-supplier first",
         luettelo({{25, 5.75f, 10}, {25, 4.5f, 10}}),
         "-",
         "-",
         {100, 20, 40},
         1},
        {"0.3 apart: the lower score", luettelo({{25, 4.5f, 10}, {25, 7, 10}}), "-", "-", {100, 20, 40}, 1},
        {"0.3 apart: the lower score later", luettelo({{25, 7, 10}, {25, 4.5f, 10}}), "-", "-", {100, 20, 40}, 2},
        {"0.1 above is within", luettelo({{25, 4.5f, 10}, {25, 6, 10}}), "-", "-", {100, 20, 40}, 2},
        {"0.1 below is within", luettelo({{25, 6, 10}, {25, 4.5f, 10}}), "-", "-", {100, 20, 40}, 1},
        {"both under: the lower score", luettelo({{25, 4.25f, 10}, {25, 4.5f, 10}}), "-", "-", {100, 20, 40}, 2},
        // +0.05 for P and -0.05 for K: the score is lower but the deviation 0.
        {"deviation 0 never replaces", luettelo({{25, 4.25f, 10}, {25, 5.25f, 9.5f}}), "-", "-", {100, 20, 40}, 1},
        {"deviation 0 never replaces an over-supplier",
         luettelo({{25, 5.75f, 10}, {25, 5.25f, 9.5f}}),
         "-",
         "-",
         {100, 20, 40},
         1},
        // Under by 0.45, under by 0.3, over by 0.45: the last is no longer near.
        {"the window follows the best",
         luettelo({{25, 2.75f, 10}, {25, 3.5f, 10}, {25, 7.25f, 10}}),
         "-",
         "-",
         {100, 20, 40},
         2},
    };
    for (const Tapaus& t : tapaukset) {
        const LannoiteTaulukkoTyyppi ennen = t.lannoitteet;
        EXPECT_EQ(
            LANNOITA::ValitseSopivinLannoite(t.lannoitteet, t.pLuokka, t.kLuokka, t.tarve.N, t.tarve.P, t.tarve.K),
            t.odotettu)
            << t.mita;
        EXPECT_EQ(t.lannoitteet, ennen) << t.mita;
    }
}

TEST(SopivinLannoite, RowZeroTakesPartInTheScansFromIndexZero)
{
    LannoiteTaulukkoTyyppi l = luettelo({{20, 3, 8}, {10, 4, 10}});
    EXPECT_EQ(LANNOITA::ValitsePKLannoite(l), 2);
    EXPECT_EQ(LANNOITA::KeraaEhdokkaat(l, "kaikki", "kaikki", 100, 20, 40), LANNOITA::Ehdokkaat({1, 2}));

    l[0].sallittuLohkolla = -1;
    l[0].n = 5;
    l[0].p = 4;
    l[0].k = 10;
    EXPECT_EQ(LANNOITA::ValitsePKLannoite(l), 0);
    EXPECT_EQ(LANNOITA::KeraaEhdokkaat(l, "kaikki", "kaikki", 100, 20, 40), LANNOITA::Ehdokkaat({0, 1, 2}));
    // The scans from index 1 pass it by: N alone would take it first.
    l[0].p = 0;
    l[0].k = 0;
    EXPECT_EQ(LANNOITA::ValitseTyppilannoite(l), 1);
}

TEST(SopivinLannoite, CandidatesAndTheirWindows)
{
    // At N 100 a fertiliser with 20 % N is spread at 500 kg/ha. "Hyvä" and
    // "Tyydyttävä" with P 20 and K 40 take 12-24 kg P and 28-52 kg K.
    const LannoiteTaulukkoTyyppi l = luettelo({
        {20, 3, 8},        // 1: 15 P, 40 K
        {20, 2.4f, 5.6f},  // 2: 12 P, 28 K, the lower bounds
        {20, 4.8f, 10.4f}, // 3: 24 P, 52 K, the upper bounds
        {20, 2.3f, 8},     // 4: 11.5 P
        {20, 3, 10.6f},    // 5: 53 K
        {20, 3, 8, "", 0}, // 6: not allowed
        {0, 3, 8},         // 7: no N
        {-20, -3, -8},     // 8: 15 P, 40 K at -500 kg/ha
        {27, 0, 0},        // 9: N alone
        {20, 3, 8, "", 1}, // 10: a flag other than -1
        {20, 4, 5},        // 11: 20 P, 25 K; the content limits without windows
    });
    struct Tapaus {
        const char* pLuokka;
        const char* kLuokka;
        Tarve tarve;
        LANNOITA::Ehdokkaat odotetut;
    };
    const Tapaus tapaukset[] = {
        {"Hyvä", "Tyydyttävä", {100, 20, 40}, {1, 2, 3, 8}},
        {" Hyvä ", "Tyydyttävä", {100, 20, 40}, {1, 2, 3, 8}},
        {"-", "Tyydyttävä", {100, 20, 40}, {1, 2, 3, 4, 8}},
        {"Hyvä", "hyvä", {100, 20, 40}, {1, 2, 3, 5, 8, 11}},
        // Without the windows.
        {"kaikki", "Hyvä", {100, 20, 40}, {1, 2, 3, 4, 5, 9, 11}},
        {"Hyvä", "Hyvä", {100, 20, 0}, {9, 11}},
        {"Hyvä", "Hyvä", {100, 0, 40}, {1, 2, 4, 5, 9, 11}},
        {"Hyvä", "Hyvä", {100, 0, 0}, {9, 11}},
        {"Huono", "Huono", {100, 20, 40}, {3}},
        {"Huono", "Huono", {100, 25, 40}, {}},
    };
    for (const Tapaus& t : tapaukset) {
        EXPECT_EQ(LANNOITA::KeraaEhdokkaat(l, t.pLuokka, t.kLuokka, t.tarve.N, t.tarve.P, t.tarve.K), t.odotetut)
            << t.pLuokka << " / " << t.kLuokka << " " << t.tarve.N << "/" << t.tarve.P << "/" << t.tarve.K;
    }

    const LannoiteTietue& esimerkki = l[1];
    EXPECT_FLOAT_EQ(LANNOITA::LaskePoikkeamienSumma(esimerkki, 100, 20, 40), 0.25f);
    EXPECT_FLOAT_EQ(LANNOITA::LaskeEtumerkillinenPoikkeama(esimerkki, 100, 20, 40), -0.25f);
    // Only needs above 0 count.
    EXPECT_FLOAT_EQ(LANNOITA::LaskePoikkeamienSumma(esimerkki, 100, 20, 0), 0.25f);
    EXPECT_FLOAT_EQ(LANNOITA::LaskePoikkeamienSumma(esimerkki, 100, -5, 80), 0.5f);
    EXPECT_FLOAT_EQ(LANNOITA::LaskeEtumerkillinenPoikkeama(esimerkki, 100, 0, 20), 1.0f);
    // A fertiliser without N supplies nothing, and the score stays a number.
    EXPECT_FLOAT_EQ(LANNOITA::LaskePoikkeamienSumma(l[7], 100, 20, 40), 2.0f);
    EXPECT_FLOAT_EQ(LANNOITA::LaskeEtumerkillinenPoikkeama(l[7], 100, 20, 40), -2.0f);
}

TEST(SopivinLannoite, ClassWindows)
{
    using LANNOITA::Toleranssirajat;
    EXPECT_EQ(LANNOITA::HaeToleranssirajat("Arv. korkea", "Huono"), (Toleranssirajat{1.0f, 0.4f, 1.6f, 1.0f}));
    EXPECT_EQ(LANNOITA::HaeToleranssirajat("Korkea", "Huononlainen"), (Toleranssirajat{1.1f, 0.5f, 1.5f, 0.9f}));
    EXPECT_EQ(LANNOITA::HaeToleranssirajat("Hyvä", "Välttävä"), (Toleranssirajat{1.2f, 0.6f, 1.4f, 0.8f}));
    EXPECT_EQ(LANNOITA::HaeToleranssirajat(" Tyydyttävä", "Tyydyttävä "), (Toleranssirajat{1.3f, 0.7f, 1.3f, 0.7f}));
    const Toleranssirajat kaikki{10000, 0, 10000, 0};
    EXPECT_EQ(LANNOITA::HaeToleranssirajat("-", "kaikki"), kaikki);
    EXPECT_EQ(LANNOITA::HaeToleranssirajat("", "HYVÄ"), kaikki);
}

TEST(SopivinLannoite, DroppingCandidatesWithoutPAndK)
{
    const LannoiteTaulukkoTyyppi l = luettelo({{27, 0, 0}, {20, 3, 0}, {33, 0, 0}, {20, 0, 8}});
    LANNOITA::Ehdokkaat ehdokkaat{4, 1, 2, 3};
    LANNOITA::PoistaEhdokkaatIlmanPK(l, ehdokkaat);
    EXPECT_EQ(ehdokkaat, LANNOITA::Ehdokkaat({4, 2}));
    ehdokkaat = {3, 1};
    LANNOITA::PoistaEhdokkaatIlmanPK(l, ehdokkaat);
    EXPECT_EQ(ehdokkaat, LANNOITA::Ehdokkaat({3, 1}));
}

TEST(SopivinLannoite, RankingPutsEveryFlagBack)
{
    // Flags -1 and 1 count for the P+K start; 3 and 5 are not allowed.
    LannoiteTaulukkoTyyppi l =
        luettelo({{5, 3, 8, "", 1}, {10, 4, 10}, {0, 0, 0, "", 0}, {8, 2, 12}, {3, 1, 1, "", 0}});
    const LannoiteTaulukkoTyyppi ennen = l;

    EXPECT_EQ(LANNOITA::ValitseVaihtoehdot(l, "-", "-", 0, 20, 40, 2), QList<int>({1, 4}));
    EXPECT_EQ(l, ennen);
    // The list ends early: nothing but 3 (not allowed) is left without N.
    EXPECT_EQ(LANNOITA::ValitseVaihtoehdot(l, "-", "-", 0, 20, 40, 7), QList<int>({1, 4, 2, -1}));
    EXPECT_EQ(l, ennen);
    EXPECT_EQ(LANNOITA::ValitseVaihtoehdot(l, "-", "-", 0, 20, 40, 0), QList<int>());
    // N alone: the special name, then the fertilisers without P and K in order.
    LannoiteTaulukkoTyyppi typpi = luettelo({{27, 0, 0}, {46, 0, 0, "Urea"}, {15.5f, 0, 2, "Suomensalpietari"}});
    const LannoiteTaulukkoTyyppi typpiEnnen = typpi;
    EXPECT_EQ(LANNOITA::ValitseVaihtoehdot(typpi, "", "", 100, 0, 0, 7), QList<int>({3, 1, 2, -1}));
    EXPECT_EQ(typpi, typpiEnnen);
}

} // namespace
