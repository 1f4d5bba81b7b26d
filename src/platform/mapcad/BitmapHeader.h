#pragma once

#include <QString>
#include <optional>

namespace platform::mapcad {

// The information header of a BMP file: the 40 bytes after the 14-byte file
// header, little-endian, as stored.
struct BitmapHeader {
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

// Reads the header from the file itself. Only a regular file is read, never a
// folder, a device or a pipe (which would block), and never past its length.
// Empty, with the reason in `error`, when the file cannot be read or is too short.
std::optional<BitmapHeader> readBitmapHeader(const QString& path, QString* error = nullptr);

// The width and height in pixels of a BMP file (its "BM" signature, a header of
// 12 bytes or of 40 and more, both sizes not 0); empty when it is no such file.
struct BitmapSize {
    int width = 0;
    int height = 0;
};
std::optional<BitmapSize> bitmapSize(const QString& path);

} // namespace platform::mapcad
