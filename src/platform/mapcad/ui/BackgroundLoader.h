#pragma once

#include "platform/mapcad/ui/BackgroundImage.h"

#include <QFutureWatcher>
#include <functional>

namespace platform::mapcad::ui {

// Reads a background bitmap for the canvas. A small one is read at once; a large
// one is read, and its smaller copies made, on a worker thread, so that the map
// shows at once and its background follows as soon as it is read. The bitmap
// read is handed to `loaded` on the canvas's thread.
class BackgroundLoader {
public:
    // Above this many pixels a bitmap is read on the worker thread.
    static constexpr qint64 ReadAtOncePixels = 4'000'000;

    explicit BackgroundLoader(std::function<void(BackgroundImage)> loaded);

    // Starts reading a bitmap that BackgroundImage::probe() found to be of `size`;
    // a read pending before is forgotten. An empty image is handed over when the
    // pixels cannot be read after all.
    void load(const QString& path, QSize size);
    // Forgets the pending read: its bitmap is never handed over.
    void cancel();
    bool isLoading() const { return pending_; }
    // Waits for the pending read and hands its bitmap over before returning.
    void wait();

private:
    void deliver();

    std::function<void(BackgroundImage)> loaded_;
    QFutureWatcher<BackgroundImage> watcher_;
    bool pending_ = false;
};

} // namespace platform::mapcad::ui
