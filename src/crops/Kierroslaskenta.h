#pragma once

#include "crops/Lannoituslaskenta.h"
#include "fertilisers/Hivenpalvelut.h"
#include "plandb/LannoiteTietue.h"

#include <QString>
#include <array>

class clsColLanta;

// The arithmetic the grass and the berry forms share over their three
// applications: what each application's fertiliser (with the supplementary one
// given to it) and manure bring of a nutrient, how P and K left over or short
// pass on from one application to the next with every application held to its
// need, the reductions as a per-application text, and the season's supply.
// Each form adds its own rules around these.
namespace crops::kierrokset {

// The slots and spreadings the sums read.
struct Kierrospohja {
    const LannoiteTaulukkoTyyppi& lannoitteet;
    const clsColLanta& lannat;
    // Slots 0..2 the applications' fertilisers (valittu: the box is checked),
    // 3 the supplementary fertiliser.
    std::array<Lannoitepaikka, 4> paikat{};
    // The application 1..3 the supplementary fertiliser goes to; 0 none.
    qint16 taydennysKerralle = 0;
};

// What a slot brings of the nutrient (0 N, 1 P, 2 K), kg/ha; nothing for an
// index the catalogue lacks.
double PaikanRavinne(const Kierrospohja& pohja, int paikka, int ravinne);

// Each application's fertiliser by its slot, whatever its box, in whole kg:
// the supplementary adds to its application, with half a kilogram more after
// the first, so there it is in effect rounded up.
std::array<double, 3> KierrostenLannoitteet(const Kierrospohja& pohja, int ravinne);

// Each application's manure in whole kg; last autumn's spreadings count for
// the first application. All 0 without spreadings.
std::array<double, 3> KierrostenLannat(const clsColLanta& lannat, int ravinne);

// What already covers the need of each application. `katto` holds the caps
// (the applications' needs), `ensimmaiseltaPois` what is taken off the first
// application's cover (last year's correction and the like). P and K pass on
// from an application that had a fertiliser or a spreading; N never does.
// P leaves at most 20 kg to give at the second application and, with
// `kolmannenPKatetaan`, none at the third.
struct Katetut {
    std::array<double, 3> katto{};
    double ensimmaiseltaPois = 0;
    bool kolmannenPKatetaan = true;
};
std::array<double, 3> LaskeKatetut(int ravinne, const Kierrospohja& pohja, const Katetut& ehdot);

// The reductions as the per-application text "-c1/-c2/-c3" in general numbers.
QString Vahennysjono(const std::array<double, 3>& katetut);

// The season's supply: the checked applications' fertilisers and the
// supplementary whatever its box, the manure (whose labels hold it negated)
// and the trace fertilisers, unrounded.
struct Saanti {
    std::array<double, 3> npk{};
    std::array<double, 2> eu{};
};
Saanti LaskeSaanti(const Kierrospohja& pohja, const std::array<QString, 3>& lblLanta,
                   const std::array<QString, 2>& lblYmpLanta, const LANNOITA::Hivenlannoitteet* hivenet);

} // namespace crops::kierrokset
