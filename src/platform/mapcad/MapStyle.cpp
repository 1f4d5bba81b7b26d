/*
 * Turns the numbers stored with map entities into plain colour, pen and fill values, keeping no
 * state between calls. Numbers outside the listed cases still give a drawable style; only a
 * negative colour gives no value.
 */
#include "platform/mapcad/MapStyle.h"

#include <algorithm>

namespace platform::mapcad {

namespace {

constexpr std::array<Rgb, 14> Palette{{
    {255, 255, 255},
    {255, 0, 0},
    {255, 255, 0},
    {0, 255, 0},
    {0, 255, 255},
    {0, 0, 255},
    {255, 0, 255},
    {0, 0, 0},
    {128, 0, 0},
    {128, 128, 0},
    {0, 128, 0},
    {0, 128, 128},
    {0, 0, 128},
    {128, 0, 128},
}};

} // namespace

std::optional<Rgb> paletteColour(int number)
{
    // A negative remainder would index before the table. 16 gives entry 2, {255, 255, 0}; ByLayer
    // (256) is not special here and gives entry 4, so the caller must resolve it first.
    if (number < 0)
        return std::nullopt;
    return Palette[std::size_t(number % 14)];
}

LineStyle lineStyle(int number)
{
    if (number >= 1 && number <= 7)
        return {number, {}};
    switch (number) {
    case -1:
        return {1, {8, 4}};
    case -2:
        return {1, {1, 4}};
    case -3:
        return {1, {8, 4, 1, 4}};
    case -4:
        return {1, {8, 4, 1, 4, 1, 4}};
    default:
        return {1, {}};
    }
}

FillStyle fillStyle(int code, const QString& pattern)
{
    FillStyle fill;
    if (code >= 1 && code <= 6) {
        fill.kind = FillStyle::Kind::Hatch;
        fill.hatch = code;
    } else if (code == 7) {
        fill.kind = FillStyle::Kind::None;
    } else if (code < 0) {
        const QString digits = pattern.trimmed();
        // Each character is checked because toUInt alone would also accept a sign or a leading
        // space, as in "+1".
        bool ok = digits.size() == 16 && std::all_of(digits.begin(), digits.end(), [](QChar c) {
                      return (c >= u'0' && c <= u'9') || (c.toLower() >= u'a' && c.toLower() <= u'f');
                  });
        // Two digits make a row: "80" sets only the leftmost pixel.
        for (int row = 0; ok && row < 8; ++row)
            fill.rows[std::size_t(row)] = quint8(digits.mid(row * 2, 2).toUInt(&ok, 16));
        fill.kind = ok ? FillStyle::Kind::Pattern : FillStyle::Kind::Solid;
        if (!ok)
            fill.rows = {};
    } else {
        fill.kind = FillStyle::Kind::Solid;
    }
    return fill;
}

} // namespace platform::mapcad
