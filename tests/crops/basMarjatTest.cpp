/*
 * Checks the lookups that give berry crops their nitrogen and potassium and tell which crop names
 * are berries. The cases are rows of a table run through one loop, with function pointers choosing
 * the lookup. Strawberry lookups return a record of their own, so a small adapter brings them to
 * the shape the nitrogen rows expect. Many rows probe the edges: soil groups and texts that the
 * lookups do not know, blanks around a text, and a different letter case.
 */
#include "crops/basMarjat.h"
#include "Hakuavaimet.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace basMarjat {
// Lets GoogleTest show the three values when a comparison fails. It has to be in the same
// namespace as the type, because it is found through the argument's namespace.
inline void PrintTo(const MarjanNtarve& t, std::ostream* out)
{
    *out << "{" << t.loytyi << ", " << t.kevatannos << ", " << t.kesaannos << "}";
}
} // namespace basMarjat

namespace {

using basMarjat::MarjanNtarve;
using crops_tests::eloperainen;
using crops_tests::karkea;
using crops_tests::perustaminen;
using crops_tests::savi;
using crops_tests::vuotuinen;
using LANNOITA::Maalajiryhma;

using NTaulukko = MarjanNtarve (*)(Maalajiryhma, const QString&, bool);

// The strawberries' one dose read as a spring dose without a summer dose.
template <basMarjat::MansikanNtarve (*Haku)(Maalajiryhma, const QString&, bool)>
MarjanNtarve mansikka(Maalajiryhma ryhma, const QString& multavuus, bool vaihe)
{
    // The lookup is a template argument, so each strawberry table becomes a plain function with
    // the same signature as the other berries'. The -1 marks the summer dose that strawberries do
    // not have.
    const basMarjat::MansikanNtarve m = Haku(ryhma, multavuus, vaihe);
    return {m.loytyi, m.kevatannos, -1};
}

// Instances of the adapter as function pointers, so that the rows can name them like any other
// lookup.
constexpr NTaulukko voimakas = mansikka<basMarjat::HaeMansikanNtarveVoimakas>;
constexpr NTaulukko niukka = mansikka<basMarjat::HaeMansikanNtarveNiukka>;

TEST(basMarjat, NitrogenDoses)
{
    struct Tapaus {
        const char* kuvaus;
        NTaulukko taulukko;
        Maalajiryhma ryhma;
        const char* multavuus;
        bool vaihe;
        MarjanNtarve tarve;
    };
    // Each result reads found, spring dose, summer dose. An unlisted humus text loses only the
    // spring dose: blackcurrant on clay with "x" gives {false, -1, 15}. When establishing, the
    // summer dose is 0 even for soil group 3, while soil group -1 in an annual row gives -1.
    // Blanks around the text are ignored, but "M, multava" with a capital is not found. On organic
    // soil the text does not matter.
    const Tapaus tapaukset[] = {
        {"organic soil with an empty humus text",
         basMarjat::HaeMustaherukanNtarve,
         eloperainen,
         "",
         vuotuinen,
         {true, 15, 10}},
        {"organic strawberry with any humus text", voimakas, eloperainen, "turve", perustaminen, {true, 15, -1}},
        {"clay, unlisted humus, annual", basMarjat::HaeMustaherukanNtarve, savi, "x", vuotuinen, {false, -1, 15}},
        {"soil group 3 when establishing",
         basMarjat::HaeMustaherukanNtarve,
         Maalajiryhma(3),
         "m, multava",
         perustaminen,
         {false, -1, 0}},
        {"soil group -1, annual",
         basMarjat::HaeVadelmanNtarve,
         Maalajiryhma(-1),
         "m, multava",
         vuotuinen,
         {false, -1, -1}},
        {"humus with blanks", basMarjat::HaePunaherukanNtarve, savi, " m, multava ", vuotuinen, {true, 50, 25}},
        {"humus with a capital", basMarjat::HaePunaherukanNtarve, savi, "M, multava", vuotuinen, {false, -1, 25}},
        {"red currant established",
         basMarjat::HaePunaherukanNtarve,
         karkea,
         "vm, vähämultainen",
         perustaminen,
         {true, 40, 0}},
        {"scant strawberry established", niukka, karkea, "rm, runsasmultainen", perustaminen, {true, 15, -1}},
        {"scant strawberry annual", niukka, karkea, "rm, runsasmultainen", vuotuinen, {true, 15, -1}},
        {"strong strawberry established", voimakas, karkea, "rm, runsasmultainen", perustaminen, {true, 20, -1}},
        {"strong strawberry annual", voimakas, karkea, "rm, runsasmultainen", vuotuinen, {true, 25, -1}},
        {"strong strawberry, clay erm", voimakas, savi, "erm, erit.runsasm.", vuotuinen, {true, 25, -1}},
        {"strawberry, soil group 3", voimakas, Maalajiryhma(3), "m, multava", vuotuinen, {false, -1, -1}},
        {"raspberry, coarse m", basMarjat::HaeVadelmanNtarve, karkea, "m, multava", vuotuinen, {true, 35, 15}},
        {"blackcurrant, coarse m", basMarjat::HaeMustaherukanNtarve, karkea, "m, multava", vuotuinen, {true, 25, 15}},
        {"blackcurrant, clay vm",
         basMarjat::HaeMustaherukanNtarve,
         savi,
         "vm, vähämultainen",
         vuotuinen,
         {true, 45, 15}},
        {"raspberry established, clay erm",
         basMarjat::HaeVadelmanNtarve,
         savi,
         "erm, erit.runsasm.",
         perustaminen,
         {true, 15, 0}},
    };
    for (const Tapaus& t : tapaukset)
        EXPECT_EQ(t.taulukko(t.ryhma, t.multavuus, t.vaihe), t.tarve) << t.kuvaus;
}

TEST(basMarjat, GooseberryIsFertilisedAsRedCurrant)
{
    // The range takes in -1 and 3, which the rows above treat as unlisted, so the two berries must
    // also agree on failed lookups. With seven texts and two phases this makes 5 x 7 x 2 = 70
    // comparisons. Only equality is checked here; red currant's own figures are in the table
    // above.
    for (int ryhma = -1; ryhma <= 3; ++ryhma) {
        for (const char* multavuus : {"vm, vähämultainen", "m, multava", "rm, runsasmultainen", "erm, erit.runsasm.",
                                      "", " m, multava", "M, multava"}) {
            for (bool vaihe : {perustaminen, vuotuinen}) {
                const Maalajiryhma r = Maalajiryhma(ryhma);
                EXPECT_EQ(basMarjat::HaeKarviaisenNtarve(r, multavuus, vaihe),
                          basMarjat::HaePunaherukanNtarve(r, multavuus, vaihe))
                    << ryhma << " " << multavuus << " " << vaihe;
            }
        }
    }
}

TEST(basMarjat, PotassiumByClass)
{
    using KTaulukko = qint16 (*)(const QString&, bool);
    struct Tapaus {
        KTaulukko taulukko;
        const char* luokka;
        bool vaihe;
        qint16 k;
    };
    // 0 and -1 must be kept apart: 0 is a valid answer of no potassium, as for "-" or "Korkea",
    // while -1 means the class was not recognised, as for an empty text. " Tyydyttävä " is found
    // despite its blanks, but "tyydyttävä" is not, because case counts. "Huono" for strawberry
    // gives 220 when establishing and 110 in an annual row.
    const Tapaus tapaukset[] = {
        {basMarjat::HaeMansikanKtarve, "-", perustaminen, 0},
        {basMarjat::HaeMansikanKtarve, "", perustaminen, -1},
        {basMarjat::HaeMansikanKtarve, "Arv. korkea", vuotuinen, 0},
        {basMarjat::HaeMansikanKtarve, "Huono", perustaminen, 220},
        {basMarjat::HaeMansikanKtarve, "Huono", vuotuinen, 110},
        {basMarjat::HaeMustaherukanKtarve, "Välttävä", perustaminen, 135},
        {basMarjat::HaeVadelmanKtarve, "Välttävä", perustaminen, 135},
        {basMarjat::HaeVadelmanKtarve, " Tyydyttävä ", vuotuinen, 65},
        {basMarjat::HaePunaherukanKtarve, "Hyvä", vuotuinen, 55},
        {basMarjat::HaeKarviaisenKtarve, "Hyvä", vuotuinen, 55},
        {basMarjat::HaeKarviaisenKtarve, "Huononlainen", perustaminen, 200},
        {basMarjat::HaeKarviaisenKtarve, "tyydyttävä", perustaminen, -1},
        {basMarjat::HaePunaherukanKtarve, "Korkea", perustaminen, 0},
    };
    for (const Tapaus& t : tapaukset)
        EXPECT_EQ(t.taulukko(t.luokka, t.vaihe), t.k) << t.luokka << " " << t.vaihe;
}

TEST(basMarjat, BerryCrops)
{
    // Leading and trailing blanks do not prevent a match.
    for (const char* kasvi : {" Vadelma", "Mansikka, niukka N", "Puna- ja valkoherukka "})
        EXPECT_TRUE(basMarjat::OnkoMarjakasvi(kasvi)) << kasvi;
    // The match is on the exact listed names: "vadelma" fails on its small letter, and "Muut
    // marjat" is not counted although it speaks of berries. The "-" of a form without a crop and
    // an empty text are refused too.
    for (const char* kasvi : {"Keräkaali", "-", "vadelma", "Muut marjat", ""})
        EXPECT_FALSE(basMarjat::OnkoMarjakasvi(kasvi)) << kasvi;
}

} // namespace
