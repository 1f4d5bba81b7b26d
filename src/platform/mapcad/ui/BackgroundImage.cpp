#include "platform/mapcad/ui/BackgroundImage.h"

#include "platform/mapcad/BitmapHeader.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QtEndian>
#include <cmath>

namespace platform::mapcad::ui {

namespace {

// Whether an uncompressed bitmap's file holds all of its rows: a file cut short
// would otherwise be drawn with whatever the reader made of the missing part.
bool wholeFile(QFile& file, const QString& path)
{
    const auto header = readBitmapHeader(path);
    if (!header || !file.seek(10))
        return false;
    const QByteArray offset = file.read(4);
    file.seek(0);
    if (offset.size() != 4)
        return false;
    const qint64 pixels = qFromLittleEndian<quint32>(offset.constData());
    // Compressed rows (run lengths, JPEG or PNG inside) have no fixed length.
    if (header->compression != 0 && header->compression != 3)
        return pixels < file.size();
    const qint64 rowBytes = (qint64(header->width) * header->bitsPerPixel + 31) / 32 * 4;
    const qint64 rows = header->height < 0 ? -qint64(header->height) : qint64(header->height);
    return pixels + rowBytes * rows <= file.size();
}

} // namespace

std::optional<QImage> BackgroundImage::read(const QString& path)
{
    const QFileInfo info(path);
    // A folder, a device or a pipe is never opened (a pipe would block).
    if (!info.isFile() || info.size() == 0)
        return std::nullopt;
    const auto header = bitmapSize(path);
    if (!header || qint64(header->width) * qint64(header->height) > MaxPixels)
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !wholeFile(file, path))
        return std::nullopt;
    QImageReader reader(&file, "bmp");
    reader.setAllocationLimit(AllocationLimitMegabytes);
    const QSize size = reader.size();
    if (!size.isValid() || qint64(size.width()) * qint64(size.height()) > MaxPixels)
        return std::nullopt;
    QImage image;
    if (!reader.read(&image) || image.isNull())
        return std::nullopt;
    return image;
}

BackgroundImage::BackgroundImage(QImage image)
{
    if (image.isNull())
        return;
    levels_.push_back(image.convertToFormat(QImage::Format_RGB32));
    while (levels_.back().width() > 512 && levels_.back().height() > 512) {
        const QImage& last = levels_.back();
        levels_.push_back(
            last.scaled(last.width() / 2, last.height() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
}

void BackgroundImage::draw(QPainter& painter, const QRectF& target, const QRectF& source) const
{
    if (levels_.empty() || target.isEmpty() || source.isEmpty())
        return;
    // Bitmap pixels per device pixel decide the copy.
    const double shrink = std::min(source.width() / target.width(), source.height() / target.height());
    std::size_t level = 0;
    while (level + 1 < levels_.size() && shrink >= double(1 << (level + 1)))
        ++level;
    const QImage& copy = levels_[level];
    const double fx = double(copy.width()) / levels_.front().width();
    const double fy = double(copy.height()) / levels_.front().height();
    const QRectF from(source.left() * fx, source.top() * fy, source.width() * fx, source.height() * fy);
    painter.drawImage(target, copy, from);
}

} // namespace platform::mapcad::ui
