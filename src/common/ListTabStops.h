#pragma once

#include <QList>

// Tab stops of a text list whose rows are columns separated by tabs. The stops
// are in dialog units, four to the average character of the list's font, so that
// the columns keep their proportions whatever the font.
namespace common {

struct ListTabStops {
    QList<int> stops;         // dialog units, one per column boundary (the last column has none)
    int horizontalExtent = 0; // pixels: how far the list scrolls sideways
};

// The stops for columns of the given widths (twips, first column first) on a
// screen of the given dpi; `charWidth` is the pixel width a column is counted in
// (the font's average character width plus one). Each column's width is taken in
// whole characters of that width, so a column never ends beyond its width.
ListTabStops listTabStops(const QList<int>& columnWidthsTwips, int charWidth, double dpi);

// A stop in dialog units as pixels of a font with the given average character width.
int dialogUnitsToPixels(int units, int averageCharWidth);

} // namespace common
