#include "platform/mapcad/ui/BackgroundLoader.h"

#include <QCoreApplication>
#include <QPointer>
#include <QPromise>
#include <QThreadPool>
#include <memory>
#include <sys/resource.h>
#include <unistd.h>

namespace platform::mapcad::ui {

namespace {

// How much the reading thread yields to the window's thread when the processors
// are busy: the map stays smooth while its background is read.
constexpr int ReaderNiceness = 10;

// One thread reads backgrounds, one at a time (each takes the memory of its
// pixels). Owned by the application, which waits for a read in progress when it
// ends.
QThreadPool& readers()
{
    static QPointer<QThreadPool> pool;
    if (!pool) {
        pool = new QThreadPool(QCoreApplication::instance());
        pool->setMaxThreadCount(1);
    }
    return *pool;
}

BackgroundImage readBackground(const QString& path)
{
    const auto image = BackgroundImage::read(path);
    return image ? BackgroundImage(*image) : BackgroundImage();
}

} // namespace

BackgroundLoader::BackgroundLoader(std::function<void(BackgroundImage)> loaded) : loaded_(std::move(loaded))
{
    QObject::connect(&watcher_, &QFutureWatcherBase::finished, [this] { deliver(); });
}

void BackgroundLoader::load(const QString& path, QSize size)
{
    cancel();
    if (qint64(size.width()) * size.height() <= ReadAtOncePixels) {
        loaded_(readBackground(path));
        return;
    }
    // The task holds only the path and the promise: a canvas that goes meanwhile
    // leaves it to finish on its own, and the result goes nowhere.
    auto promise = std::make_shared<QPromise<BackgroundImage>>();
    QFuture<BackgroundImage> future = promise->future();
    promise->start();
    readers().start([promise, path] {
        // Per thread on Linux; a thread can always lower its own priority.
        setpriority(PRIO_PROCESS, id_t(gettid()), ReaderNiceness);
        promise->addResult(readBackground(path));
        promise->finish();
    });
    pending_ = true;
    watcher_.setFuture(future);
}

void BackgroundLoader::cancel()
{
    pending_ = false;
}

void BackgroundLoader::wait()
{
    if (!pending_)
        return;
    watcher_.waitForFinished();
    deliver();
}

void BackgroundLoader::deliver()
{
    // The finished signal of a read already handed over by wait(), or forgotten;
    // or one from before the read now pending, which is not done yet.
    const QFuture<BackgroundImage> future = watcher_.future();
    if (!pending_ || !future.isFinished())
        return;
    pending_ = false;
    loaded_(future.resultCount() > 0 ? future.result() : BackgroundImage());
}

} // namespace platform::mapcad::ui
