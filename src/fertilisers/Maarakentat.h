#pragma once

#include "common/KeyFilters.h"
#include "common/Syottosaanto.h"

#include <array>

// The boxes in which a nutrient need or amount in kg/ha is typed, on the crop
// forms and on the quick plan for several parcels: one rule for all of them.
namespace LANNOITA {

// The largest need or amount a box takes by nutrient: N, P, K.
inline constexpr std::array<int, 3> SuurinMaara{300, 100, 250};

// A whole number of at most three digits and at most the nutrient's limit.
common::Syottosaanto MaaranSaanto(int ravinne);
// The key filter of such a box: the limits told as the program's number boxes tell them.
int MaaranNappain(int ravinne, const Tekstikentta& kentta, int nappain);

} // namespace LANNOITA
