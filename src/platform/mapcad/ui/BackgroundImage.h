#pragma once

#include <QImage>
#include <QRectF>
#include <QString>
#include <optional>
#include <vector>

class QPainter;

namespace platform::mapcad::ui {

// A background bitmap read for drawing, with copies at half, quarter ... size,
// so that a view of the whole map draws from a copy near the screen's size.
class BackgroundImage {
public:
    // The largest bitmap we read, in pixels, and the memory Qt may take for it.
    static constexpr qint64 MaxPixels = 120'000'000;
    static constexpr int AllocationLimitMegabytes = 512;

    // Reads a BMP file: only a regular file, only as BMP whatever its name, within
    // the limits, and wholly (a file cut short is refused). Empty when it cannot.
    static std::optional<QImage> read(const QString& path);
    // The size of a BMP file that read() would take, found without decoding the
    // pixels where the file's length shows that all rows are there (compressed
    // rows are decoded to be sure). Empty when read() would refuse the file.
    static std::optional<QSize> probe(const QString& path);

    BackgroundImage() = default;
    explicit BackgroundImage(QImage image);

    bool isNull() const { return levels_.empty(); }
    QSize size() const { return levels_.empty() ? QSize() : levels_.front().size(); }

    // Draws the bitmap's part `source` (in bitmap pixels) into `target` (device
    // pixels), from the copy nearest the device's size, interpolated, or
    // averaged down past the smallest copy, so that every pixel, a one-pixel
    // line too, leaves its share on the device; the bitmap enlarged shows its
    // pixels sharp. The pixels that `source` cuts are drawn whole, reaching
    // beyond `target`: the caller clips.
    void draw(QPainter& painter, const QRectF& target, const QRectF& source) const;

    // The copy at half the width and height: each pixel the mean of the four it
    // stands for (an odd last row or column is left out). `image` is RGB32.
    static QImage halved(const QImage& image);

private:
    // The last reduction averaged down from a copy, kept while the view stands.
    struct Reduction {
        QRect part;
        QSize size;
        std::size_t level = 0;
        QImage image;
    };

    std::vector<QImage> levels_;
    mutable Reduction reduction_;
};

} // namespace platform::mapcad::ui
