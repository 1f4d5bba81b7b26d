#pragma once

#include <QString>
#include <optional>

namespace platform::mapcad {

// The information header of a BMP file, after the 14-byte file header,
// little-endian, as stored: the 40 bytes (or more) of the usual layout, or the
// 12 bytes of the oldest one (16-bit width and height, no compression and no
// resolution: those fields stay 0 for it).
struct BitmapHeader {
    // Where the pixels start in the file (from the file header).
    quint32 pixelOffset = 0;
    quint32 headerSize = 0;
    qint32 width = 0;
    qint32 height = 0; // negative for a picture stored top-down
    quint16 planes = 0;
    quint16 bitsPerPixel = 0;
    quint32 compression = 0;
    quint32 imageSize = 0;
    qint32 xPixelsPerMetre = 0;
    qint32 yPixelsPerMetre = 0;
    quint32 coloursUsed = 0;
    quint32 importantColours = 0;
};

// Reads the header from the file itself, in either layout. Only a regular file
// is read, never a folder, a device or a pipe (which would block), and never
// past its length. Empty, with the reason in `error`, when the file cannot be
// read or is too short for its layout; a header of neither layout has only its
// size and the pixels' offset filled in.
std::optional<BitmapHeader> readBitmapHeader(const QString& path, QString* error = nullptr);

// The width and height in pixels of a BMP file (its "BM" signature, a header of
// 12 bytes or of 40 and more, both sizes not 0); empty when it is no such file.
struct BitmapSize {
    int width = 0;
    int height = 0;
};
std::optional<BitmapSize> bitmapSize(const QString& path);

// Whether the pixels start after the file header, the information header and
// the colour table that the header gives (and the colour masks that follow a
// 40-byte header with bit fields): pixels said to start inside them would make
// a reader take header bytes for pixels, or pixels for the header.
bool pixelsAfterHeaders(const BitmapHeader& header);

// The bytes of a BMP file's uncompressed pixels, rows padded to four bytes: for
// a width and height (sign aside) and bits per pixel within range. Empty when
// the figure would not fit in 62 bits, so that callers never overflow.
std::optional<qint64> uncompressedPixelBytes(const BitmapHeader& header);

} // namespace platform::mapcad
