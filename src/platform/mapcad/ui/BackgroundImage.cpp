#include "platform/mapcad/ui/BackgroundImage.h"

#include "platform/mapcad/BitmapHeader.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace platform::mapcad::ui {

namespace {

constexpr quint32 Rle8 = 1;
constexpr quint32 Rle4 = 2;
constexpr quint32 BitFields = 3;

// Compressed rows (run lengths, JPEG or PNG inside) have no fixed length.
bool rowsCompressed(const BitmapHeader& header)
{
    return header.compression != 0 && header.compression != BitFields;
}

// Whether run-length pixels reach their end before the file does: the mark of
// the bitmap's end, or the end of its last row. A file cut short would
// otherwise be drawn with whatever the decoder made of the missing part.
bool wholeRunLengths(const uchar* data, qint64 size, const BitmapHeader& header)
{
    const bool fourBits = header.compression == Rle4;
    const qint64 rows = std::abs(qint64(header.height));
    qint64 row = 0;
    qint64 at = 0;
    while (at + 2 <= size) {
        const uchar count = data[at];
        const uchar code = data[at + 1];
        at += 2;
        if (count > 0)
            continue; // a run of one value
        switch (code) {
        case 0: // end of a row
            if (++row >= rows)
                return true;
            break;
        case 1: // end of the bitmap
            return true;
        case 2: // a jump right and up
            if (at + 2 > size)
                return false;
            row += data[at + 1];
            at += 2;
            if (row >= rows)
                return true;
            break;
        default: { // pixels as they are, padded to a 16-bit word
            const qint64 bytes = fourBits ? (code + 1) / 2 : code;
            at += (bytes + 1) / 2 * 2;
            if (at > size)
                return false;
        }
        }
    }
    return false;
}

// Whether the file holds all of the bitmap's pixels.
bool wholeFile(QFile& file, const BitmapHeader& header)
{
    const qint64 offset = header.pixelOffset;
    if (offset <= 0 || offset >= file.size())
        return false;
    if (!rowsCompressed(header)) {
        const auto bytes = uncompressedPixelBytes(header);
        return bytes && *bytes <= file.size() - offset;
    }
    if (header.compression != Rle8 && header.compression != Rle4)
        return false;
    // Read, not mapped: a file that another program shortens meanwhile would
    // end a mapping's reads with a bus error; a read only comes back short.
    if (!file.seek(offset))
        return false;
    const QByteArray data = file.read(file.size() - offset);
    const bool whole =
        file.seek(0) && wholeRunLengths(reinterpret_cast<const uchar*>(data.constData()), data.size(), header);
    return whole;
}

bool withinLimit(QSize size)
{
    return size.isValid() && qint64(size.width()) * qint64(size.height()) <= BackgroundImage::MaxPixels;
}

// Whether the reader decodes the bitmap's headers, colour table and a row of
// its pixels: a copy of the file cut after its first row, made one row high, is
// decoded. So a bitmap whose header is sound but whose colours or masks the
// reader refuses is refused here, without decoding all of its rows.
bool firstRowDecodes(QFile& file, const BitmapHeader& header)
{
    const auto rowBytes =
        uncompressedPixelBytes(BitmapHeader{.width = header.width, .height = 1, .bitsPerPixel = header.bitsPerPixel});
    if (!rowBytes || !file.seek(0))
        return false;
    QByteArray copy = file.read(qint64(header.pixelOffset) + *rowBytes);
    file.seek(0);
    // The height is written into the copy's own header, which must be there whole.
    const int heightAt = header.headerSize == 12 ? 20 : 22;
    const int heightBytes = header.headerSize == 12 ? 2 : 4;
    if (copy.size() != qint64(header.pixelOffset) + *rowBytes || copy.size() < heightAt + heightBytes)
        return false;
    if (header.headerSize == 12)
        qToLittleEndian<quint16>(1, copy.data() + heightAt);
    else
        qToLittleEndian<qint32>(header.height < 0 ? -1 : 1, copy.data() + heightAt);
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    QImage row;
    return reader.read(&row) && row.size() == QSize(header.width, 1);
}

// Opens the file for the reader when it passes every check made before all its
// pixels are read; its header then.
std::optional<BitmapHeader> openChecked(QFile& file, QImageReader& reader, const QString& path)
{
    const QFileInfo info(path);
    // A folder, a device or a pipe is never opened (a pipe would block).
    if (!info.isFile() || info.size() == 0)
        return std::nullopt;
    const auto size = bitmapSize(path);
    const auto header = readBitmapHeader(path);
    if (!size || !header || !withinLimit(QSize(size->width, size->height)) || !pixelsAfterHeaders(*header))
        return std::nullopt;
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly) || !wholeFile(file, *header))
        return std::nullopt;
    if (!rowsCompressed(*header) && !firstRowDecodes(file, *header))
        return std::nullopt;
    reader.setDevice(&file);
    reader.setFormat("bmp");
    reader.setAllocationLimit(BackgroundImage::AllocationLimitMegabytes);
    if (!withinLimit(reader.size()))
        return std::nullopt;
    return header;
}

// The mean of four RGB32 pixels, rounded: red and blue added in one word, green
// in another, so that no channel spills into the next.
inline quint32 mean(quint32 a, quint32 b, quint32 c, quint32 d)
{
    const quint32 redBlue = (a & 0xff00ff) + (b & 0xff00ff) + (c & 0xff00ff) + (d & 0xff00ff) + 0x020002;
    const quint32 green = (a & 0xff00) + (b & 0xff00) + (c & 0xff00) + (d & 0xff00) + 0x0200;
    return 0xff000000 | ((redBlue >> 2) & 0xff00ff) | ((green >> 2) & 0xff00);
}

} // namespace

std::optional<QImage> BackgroundImage::read(const QString& path)
{
    QFile file;
    QImageReader reader;
    if (!openChecked(file, reader, path))
        return std::nullopt;
    QImage image;
    if (!reader.read(&image) || image.isNull())
        return std::nullopt;
    return image;
}

std::optional<QSize> BackgroundImage::probe(const QString& path)
{
    QFile file;
    QImageReader reader;
    const auto header = openChecked(file, reader, path);
    if (!header)
        return std::nullopt;
    const QSize size = reader.size();
    if (rowsCompressed(*header)) {
        QImage image;
        if (!reader.read(&image) || image.isNull())
            return std::nullopt;
    }
    return size;
}

QImage BackgroundImage::halved(const QImage& image)
{
    QImage half(image.width() / 2, image.height() / 2, QImage::Format_RGB32);
    for (int y = 0; y < half.height(); ++y) {
        const auto* top = reinterpret_cast<const quint32*>(image.constScanLine(2 * y));
        const auto* bottom = reinterpret_cast<const quint32*>(image.constScanLine(2 * y + 1));
        auto* out = reinterpret_cast<quint32*>(half.scanLine(y));
        for (int x = 0; x < half.width(); ++x)
            out[x] = mean(top[2 * x], top[2 * x + 1], bottom[2 * x], bottom[2 * x + 1]);
    }
    return half;
}

BackgroundImage::BackgroundImage(QImage image)
{
    if (image.isNull())
        return;
    levels_.push_back(image.convertToFormat(QImage::Format_RGB32));
    while (levels_.back().width() > 512 && levels_.back().height() > 512)
        levels_.push_back(halved(levels_.back()));
}

void BackgroundImage::draw(QPainter& painter, const QRectF& target, const QRectF& source) const
{
    if (levels_.empty() || target.isEmpty() || source.isEmpty())
        return;
    // Bitmap pixels per device pixel decide the copy: the smallest one drawn at
    // most a third larger, so that what is drawn smaller is so by less than
    // half, where interpolating takes a share of every pixel. A map whose
    // width and height in nature are not in the bitmap's proportion shrinks it
    // more one way than the other: the copy follows the lesser reduction, so
    // that no detail is lost the other way before it is averaged down.
    const double shrinkX = source.width() / target.width();
    const double shrinkY = source.height() / target.height();
    const double shrink = std::min(shrinkX, shrinkY);
    std::size_t level = 0;
    while (level + 1 < levels_.size() && shrink / double(1 << (level + 1)) >= 0.75)
        ++level;
    const QImage& copy = levels_[level];
    const double fx = double(copy.width()) / levels_.front().width();
    const double fy = double(copy.height()) / levels_.front().height();
    const QRectF from(source.left() * fx, source.top() * fy, source.width() * fx, source.height() * fy);
    // Whole pixels of the copy, each where it lies: a PDF takes whole pixels
    // only, and a part beginning inside a pixel would be drawn shifted by the
    // rest of that pixel. The target grows with the part by what they add.
    const QRect whole = from.toAlignedRect().intersected(copy.rect());
    if (whole.isEmpty())
        return;
    const double perX = target.width() / from.width();
    const double perY = target.height() / from.height();
    const QRectF to(target.left() + (whole.left() - from.left()) * perX,
                    target.top() + (whole.top() - from.top()) * perY, whole.width() * perX, whole.height() * perY);
    // The greater reduction of the copy chosen, in either direction.
    const double reduction = std::max(shrinkX, shrinkY) / double(1 << level);
    // The bitmap itself enlarged keeps its pixels sharp, for tracing.
    if (level == 0 && reduction <= 1) {
        painter.drawImage(to, copy, QRectF(whole));
        return;
    }
    const bool smooth = painter.testRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (reduction <= 1.5) {
        painter.drawImage(to, copy, QRectF(whole));
    } else {
        // Reduced further, past the smallest copy or more in one direction
        // than the copies are, the pixels are averaged down to the device's
        // size, as the copies were: picked one of each run, a line a pixel wide
        // would vanish from every second or third column or row.
        const QRectF onDevice = painter.deviceTransform().mapRect(to);
        const QSize size(std::max(1, qRound(onDevice.width())), std::max(1, qRound(onDevice.height())));
        if (reduction_.image.isNull() || reduction_.part != whole || reduction_.size != size ||
            reduction_.level != level)
            reduction_ = {whole, size, level,
                          copy.copy(whole).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)};
        painter.drawImage(to, reduction_.image);
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
}

} // namespace platform::mapcad::ui
