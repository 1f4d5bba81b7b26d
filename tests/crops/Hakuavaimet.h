#pragma once

#include "fertilisers/Maalajiryhma.h"

// What the berry and vegetable tables are looked up with in the tests: the
// three soil groups by name, and whether a stand is established this year or
// fertilised as an established one.
namespace crops_tests {

inline constexpr LANNOITA::Maalajiryhma savi = LANNOITA::Maalajiryhma::Savimaat;
inline constexpr LANNOITA::Maalajiryhma karkea = LANNOITA::Maalajiryhma::KarkeatKivennaismaat;
inline constexpr LANNOITA::Maalajiryhma eloperainen = LANNOITA::Maalajiryhma::Eloperaiset;

inline constexpr bool perustaminen = true;
inline constexpr bool vuotuinen = false;

} // namespace crops_tests
