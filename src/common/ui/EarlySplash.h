#pragma once

#include <QImage>

namespace common::ui {

// A splash window put on the X display straight from main(), on a thread of its
// own, before Qt has started: the toolkit's start takes as long as a whole empty
// program's, and the user sees the program at once instead. It shows a prepared
// picture drawn at 96 dpi, centred in the primary screen's work area, with the
// wait cursor, until it is closed.
//
// It shows only where Qt's own window would show the same picture the same way
// (see EarlySplashPlace.h): on X at 96 dpi with no scaling; otherwise nothing
// shows and the program puts up its own splash window as usual.
class EarlySplash {
public:
    // Starts showing the picture where allowed. Once per run.
    static void start(const QImage& picture);
    // Whether the splash is up (waiting for its thread to know): it stays up until
    // close(). False when it was not allowed, could not be shown or was closed.
    static bool active();
    // Takes the window off the display at once; nothing when not started. The
    // window's thread ends by itself, without the caller waiting for it. Any
    // message shown during the start closes it first, so that nothing hides the
    // message.
    static void close();
    // Closes the splash if it is still up and waits for its thread to end: once
    // at the end of the run.
    static void finish();
};

} // namespace common::ui
