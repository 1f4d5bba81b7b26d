#pragma once

#include <QString>
#include <array>
#include <optional>

// The crop types that keep variety nitrogen recommendations, in the order of
// the editor's type options, and the nine cells of a variety's values.
namespace Lajiketyypit {

inline constexpr int Tyyppeja = 9;
inline constexpr int Soluja = 9;

// The option captions ("Ohra", "K.vehnä", ...); the stored type is the caption
// in capitals.
const std::array<QString, Tyyppeja>& kuvatekstit();
QString tyyppiteksti(int laji);

// The type number of a type text, trimmed and in small letters ("ohra" 0 ...
// "ruisvehnä" 8); none for any other text.
std::optional<int> lajinNumero(const QString& teksti);

// The cell of a region and soil group, or none when either is out of range.
std::optional<int> solu(int alue, int maalajiryhma);
// The soil-group text ("Savimaat", "Kark.kiv. maat", "Eloperäiset maat") and
// the region text ("E-Suomi", "K-Suomi", "P-Suomi") of a cell.
QString maalajiryhmanTeksti(int solu);
QString alueenTeksti(int solu);

} // namespace Lajiketyypit
