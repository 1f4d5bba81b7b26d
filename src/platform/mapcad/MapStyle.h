#pragma once

#include <QString>
#include <array>
#include <optional>
#include <vector>

// What the colour, line style and fill numbers of map entities and layers mean
// on the screen and on paper. Plain values: the canvas turns them into pens and brushes.
namespace platform::mapcad {

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
    bool operator==(const Rgb&) const = default;
};

// Written out as (red, green, blue), as in messages and test failures.
template <typename Stream> Stream& operator<<(Stream& stream, const Rgb& rgb)
{
    return stream << '(' << rgb.red << ", " << rgb.green << ", " << rgb.blue << ')';
}

// The colour of a number: entry n mod 14 of the table; none for a negative number.
std::optional<Rgb> paletteColour(int number);

// The number that means "the layer's own" colour or line style.
inline constexpr int ByLayer = 256;

// A cosmetic pen: its width in pixels and, for a broken line, the lengths of its
// dashes and gaps in pixels in turn (empty for a solid line).
struct LineStyle {
    int width = 1;
    std::vector<int> dashes;
    bool operator==(const LineStyle&) const = default;
};

// Styles 1 to 7 are solid lines that many pixels wide; -1 to -4 the broken lines.
// Any other number draws a solid line one pixel wide.
LineStyle lineStyle(int number);

// How a polygon is filled.
struct FillStyle {
    enum class Kind { Hatch, None, Pattern, Solid };
    Kind kind = Kind::None;
    // Hatch: 1 downward diagonal, 2 cross, 3 diagonal cross, 4 upward diagonal,
    // 5 horizontal, 6 vertical.
    int hatch = 0;
    // Pattern: eight rows of eight pixels, the top row first, the highest bit leftmost.
    std::array<quint8, 8> rows{};
    bool operator==(const FillStyle&) const = default;
};

// 1 to 6 hatchings, 7 none, a negative code the pattern of 16 hexadecimal
// digits (solid when the pattern cannot be read), any other code solid.
FillStyle fillStyle(int code, const QString& pattern);

} // namespace platform::mapcad
