#pragma once

#include "fertilisers/NTarkennus.h"
#include "fertilisers/PeltokasvienNRajat.h"

#include <ostream>

// Lets GoogleTest show the nitrogen limits' records as their figures when an
// expectation fails. One definition for every test file of the executable.
namespace lannoita2007 {

inline void PrintTo(const NMaarat& m, std::ostream* out)
{
    *out << "{" << m.yhteensa << ", " << m.N1 << ", " << m.N2 << ", " << m.N3 << "}";
}

inline void PrintTo(const ViljanNRaja& r, std::ostream* out)
{
    *out << "{" << r.loytyi << ", " << r.raja << ", " << r.tarve << ", " << r.syysN << "}";
}

inline void PrintTo(const MuunKasvinNRaja& r, std::ostream* out)
{
    *out << "{" << r.loytyi << ", " << r.raja << ", " << r.tarve << "}";
}

} // namespace lannoita2007
