#include "common/ui/StartupWarmup.h"

#include <QBuffer>
#include <QFontDatabase>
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

} // namespace

StartupWarmup::StartupWarmup()
    : fonts_(QThread::create([] { QFontDatabase::families(); })),
      imageFormats_(QThread::create(&loadImageFormatPlugins))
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
