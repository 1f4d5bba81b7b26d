#pragma once

#include "plandb/LohkoTietue.h"
#include "plandb/clsViljavuusnayte.h"

#include <array>

namespace soil {

// The parcel record's fields of the ten measured quantities (pH, Ca, P, K, Mg,
// Cu, B, Mn, Zn, S), in the order of the sample's quantities: the values, and
// the fertility classes.
using LohkonKentat = std::array<QString LohkoTietue::*, 10>;
const LohkonKentat& LohkonArvokentat();
const LohkonKentat& LohkonLuokkakentat();
// A text padded with blanks to its width, or cut to it.
QString Kiintea(const QString& teksti, int leveys);

// Copies the soil data of the parcel's main sample into the parcel record:
// description, values, classes and date, the fixed texts padded with blanks to
// their widths (a longer text cut). The sample's key, order number, main flag,
// number and identifier are not the parcel's and stay out.
void KopioiPaanayteLohkolle(const clsViljavuusnayte& nayte, LohkoTietue& lohko);

} // namespace soil
