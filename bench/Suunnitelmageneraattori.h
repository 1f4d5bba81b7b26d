#pragma once

#include "plandb/clsColLohkonNaytteet.h"

#include <QString>

namespace bench {

// Three soil samples, the first the main sample.
clsColLohkonNaytteet kolmeNaytetta();

// A plan of the given number of parcels, made once per size in a temporary
// folder: three soil samples on each parcel, a crop plan on each with a quarter
// of the parcels in each crop group, two manure spreadings, a seed row and two
// crop-protection rows per plan; every third parcel has a listing number.
const QString& suunniteltuSuunnitelma(int lohkoja);

// The tables the opening of a plan reads.
inline const char* const AvauksenTaulut[] = {"LOHKOT", "NAYTTEET", "VILJA",  "NURMI",          "MUUT",
                                             "MARJA",  "LANTA",    "SIEMEN", "tbKASVINSUOJELU"};

} // namespace bench
