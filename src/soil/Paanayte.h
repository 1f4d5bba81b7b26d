#pragma once

#include "plandb/LohkoTietue.h"
#include "soil/clsViljavuusnayte.h"

namespace soil {

// Copies the soil data of the parcel's main sample into the parcel record:
// description, values, classes and date, the fixed texts padded with blanks to
// their widths (a longer text cut). The sample's key, order number, main flag,
// number and identifier are not the parcel's and stay out.
void KopioiPaanayteLohkolle(const clsViljavuusnayte& nayte, LohkoTietue& lohko);

} // namespace soil
