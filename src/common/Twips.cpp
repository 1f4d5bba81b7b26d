/*
 * Scales lengths between twips and pixels by the dpi, halves rounding away from zero.
 */
#include "common/Twips.h"

#include <cmath>

namespace common {

int twipsToPixels(int twips, double dpi)
{
    return int(std::lround(twips * dpi / 1440.0));
}

int pixelsToTwips(int pixels, double dpi)
{
    return int(std::lround(pixels * 1440.0 / dpi));
}

} // namespace common
