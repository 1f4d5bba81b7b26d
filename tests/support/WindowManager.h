#pragma once

#include "ChildServer.h"

#include <string>

// Openbox on an X server of the test's own, as a desktop has a window manager:
// windows get frames (and _NET_FRAME_EXTENTS), the work area is told on the root
// window. Ready once openbox manages the screen, ended with the object.
class WindowManager {
public:
    explicit WindowManager(const std::string& display);

    // Whether openbox manages the screen; otherwise error() says why not.
    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }

    // Why the tests under a window manager of this process are skipped, as its
    // main found; empty when they run on one (support/wm_main.cpp).
    static std::string& missing();

private:
    ChildServer server_;
    std::string error_;
};
