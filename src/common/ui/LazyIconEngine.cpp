/*
 * Reads picture files and backs icons with an engine that puts off the reading until something
 * needs the picture. Drawing, measuring and adding pictures go through icon(), which runs the
 * stored maker and keeps its result for later calls. Drawing ends in scaledPixmap(), which turns a
 * size in device pixels into the logical size QIcon takes.
 */
#include "common/ui/LazyIconEngine.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QPaintDevice>
#include <QPainter>

namespace common::ui {

QImage readPicture(const QString& fileName)
{
    // Told the format, with detection off, QImageReader uses its built-in reader.
    QImageReader reader(fileName, QFileInfo(fileName).suffix().toLower().toLatin1());
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    // A file that is there but does not fit its suffix, say a BMP named .png, is read again by
    // QImage, which looks at the content. A missing file gets no second try.
    if (image.isNull() && reader.error() != QImageReader::FileNotFoundError)
        return QImage(fileName);
    return image;
}

namespace {

QIcon iconOfFile(const QString& fileName)
{
    const QImage image = readPicture(fileName);
    if (image.isNull())
        return QIcon(fileName);
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(image));
    return icon;
}

} // namespace

LazyIconEngine::LazyIconEngine(const QString& fileName)
    : fileName_(fileName), make_([fileName] { return iconOfFile(fileName); })
{
}

LazyIconEngine::LazyIconEngine(std::function<QIcon()> make) : make_(std::move(make))
{
}

QIcon& LazyIconEngine::icon()
{
    // The maker runs at most once per engine: even a null icon fills the optional.
    if (!icon_)
        icon_.emplace(make_());
    return *icon_;
}

// Each answer is the one the file's own icon engine gives: asked through QIcon at
// the device pixel ratio that makes QIcon hand the question on unchanged.

void LazyIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state)
{
    const QPaintDevice* laite = painter->device();
    // With a ratio of 2, a 16x16 rect asks for 32x32, which scaledPixmap() divides back to 16x16
    // at scale 2.
    const qreal suhde = laite ? laite->devicePixelRatio() : qApp->devicePixelRatio();
    painter->drawPixmap(rect, scaledPixmap(rect.size() * suhde, mode, state, suhde));
}

QSize LazyIconEngine::actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    if (qApp->devicePixelRatio() <= 1.0)
        return icon().actualSize(size, mode, state);
    // QIcon would scale the question by the screen's ratio: the picture's size answers it.
    return icon().pixmap(size, 1.0, mode, state).size();
}

QPixmap LazyIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    return scaledPixmap(size, mode, state, 1.0);
}

QPixmap LazyIconEngine::scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale)
{
    if (scale <= 1.0)
        return icon().pixmap(size, 1.0, mode, state);
    return icon().pixmap(size / scale, scale, mode, state);
}

void LazyIconEngine::addPixmap(const QPixmap& pixmap, QIcon::Mode mode, QIcon::State state)
{
    icon().addPixmap(pixmap, mode, state);
}

void LazyIconEngine::addFile(const QString& fileName, const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    icon().addFile(fileName, size, mode, state);
}

QList<QSize> LazyIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state)
{
    return icon().availableSizes(mode, state);
}

bool LazyIconEngine::isNull()
{
    // An engine built from a maker alone has no file name, so this question makes its icon.
    if (!icon_ && !fileName_.isEmpty())
        return !QFileInfo::exists(fileName_);
    return icon().isNull();
}

QString LazyIconEngine::key() const
{
    return "LazyIconEngine";
}

QIconEngine* LazyIconEngine::clone() const
{
    // This constructor leaves the file name empty, so it is copied separately to keep isNull()
    // from loading the picture. An icon already made goes along and is not made again.
    auto* kopio = new LazyIconEngine(make_);
    kopio->fileName_ = fileName_;
    kopio->icon_ = icon_;
    return kopio;
}

} // namespace common::ui
