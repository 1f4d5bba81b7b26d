#pragma once

namespace common {

// Window places and sizes are kept in twips (1/1440 inch), 15 twips to a pixel
// at 96 dpi; the screen's own dpi scales the conversion.
int twipsToPixels(int twips, double dpi);
int pixelsToTwips(int pixels, double dpi);

} // namespace common
