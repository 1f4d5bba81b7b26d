#include "common/ui/StartupWarmup.h"

#include "common/ui/LazyIconEngine.h"

#include <QBuffer>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImageReader>
#include <QThread>

namespace common::ui {

namespace {

void loadImageFormatPlugins()
{
    // A reader told a format asks every plugin whether it reads it, loading each.
    // Qt hands the plugins over to the main thread itself.
    QBuffer empty;
    empty.open(QIODevice::ReadOnly);
    QImageReader(&empty, "png").canRead();
}

// The first text laid out and the first picture read each page in the code that
// does it (the font engine and shaper, the PNG decoder): done here once, the main
// window's menu bar and icon find it in memory. The caches are this thread's own.
void loadFontsAndPictures()
{
    QFontDatabase::families();
    QFontMetricsF(QFont()).horizontalAdvance(QStringLiteral("Tiedosto Näytä Ikkuna Ohje"));
    readPicture(QStringLiteral(":/kuvat/ico16Aravo.png"));
}

} // namespace

StartupWarmup::StartupWarmup()
    : fonts_(QThread::create(&loadFontsAndPictures)), imageFormats_(QThread::create(&loadImageFormatPlugins))
{
    fonts_->start();
}

void StartupWarmup::loadImageFormatsAside()
{
    if (!imageFormats_->isRunning() && !imageFormats_->isFinished())
        imageFormats_->start();
}

StartupWarmup::~StartupWarmup()
{
    wait();
}

void StartupWarmup::wait()
{
    fonts_->wait();
    imageFormats_->wait();
}

} // namespace common::ui
