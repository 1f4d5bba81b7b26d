#pragma once

#include "fertilisers/Maalajiryhma.h"

#include <QtGlobal>

// Short names for the tables of cases of the nutrient limits.
namespace fertilisers_tests {

inline constexpr LANNOITA::Maalajiryhma savi = LANNOITA::Maalajiryhma::Savimaat;
inline constexpr LANNOITA::Maalajiryhma karkea = LANNOITA::Maalajiryhma::KarkeatKivennaismaat;
inline constexpr LANNOITA::Maalajiryhma eloperainen = LANNOITA::Maalajiryhma::Eloperaiset;

// A grass's production form as the limits take it, a plain number.
enum Tuotantomuoto : qint16 { Sailorehu = 0, Laidun = 1, Kuivaheina = 2 };
// Whether, and when, the grass is being established.
enum Perustaminen { Ei, Kesalla, Syksylla };

} // namespace fertilisers_tests
