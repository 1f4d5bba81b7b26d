#pragma once

#include <QString>

// The nitrogen refinement: a soil nitrogen analysis lowers the aid N limits.
// Types: 0 "Ei tarkennusta", 1 "Normaali", 2 "Analyysi viipyy",
// 3 "Analyysi oli myöhässä"; the analysis is kg N/ha.
namespace lannoita2007 {

// Nitrogen amounts of one soil sample that the corrections change: the total
// (a season's total, or a crop's limit) and the doses of the three applications.
// -1 is no value. Amounts are 16-bit like the plan's figures.
struct NMaarat {
    qint16 yhteensa = -1;
    qint16 N1 = -1;
    qint16 N2 = -1;
    qint16 N3 = -1;

    bool operator==(const NMaarat&) const = default;
};

// Reductions of the first and the second dose, 0 or negative.
struct NVahennykset {
    qint16 R1 = 0;
    qint16 R2 = 0;

    bool operator==(const NVahennykset&) const = default;
};

// An analysis below 20 lowers nothing; from 20 on every started kilogram above
// 20, rounded half up, comes off. "Analyysi viipyy" takes 20 off the first
// dose; "Analyysi oli myöhässä" takes the reduction off the second dose too. A
// type outside 0 to 3 counts as "Normaali". Throws common::NumberOverflow when
// the reduction does not fit 16 bits.
NVahennykset LaskeNTarkennuksenVahennys(qint16 tyyppi, double analyysi);

// Applies the reductions to the total and the first and second dose (N3 is not
// touched); false, with nothing changed, for a type outside 0 to 3.
bool KorjaaNRajat(qint16 tyyppi, NVahennykset vahennykset, NMaarat& maarat);

// The type's name; empty for any other number.
QString NTarkennuksenNimi(qint16 tyyppi);

} // namespace lannoita2007
