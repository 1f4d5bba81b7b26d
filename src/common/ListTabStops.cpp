#include "common/ListTabStops.h"

#include <cmath>

namespace common {

namespace {

// Whole pixels the way the list's measuring did it: halves to the even pixel.
int wholePixels(int twips, double dpi)
{
    return int(std::lrint(twips * dpi / 1440.0));
}

} // namespace

ListTabStops listTabStops(const QList<int>& columnWidthsTwips, int charWidth, double dpi)
{
    ListTabStops result;
    if (columnWidthsTwips.isEmpty() || charWidth <= 0)
        return result;
    int stop = 0;
    for (int i = 0; i < columnWidthsTwips.size(); ++i) {
        stop += wholePixels(columnWidthsTwips[i], dpi) / charWidth * 4;
        // The end of the last column only sets how far the list scrolls.
        if (i < columnWidthsTwips.size() - 1)
            result.stops << stop;
    }
    result.horizontalExtent = stop / 4 * charWidth;
    return result;
}

int dialogUnitsToPixels(int units, int averageCharWidth)
{
    return int(std::lround(units * averageCharWidth / 4.0));
}

} // namespace common
