#pragma once

namespace maps {

// The map help's collection, by the name the program knows it.
inline constexpr const char* KartanOhjeKokoelma = "kartta.chm";

} // namespace maps
