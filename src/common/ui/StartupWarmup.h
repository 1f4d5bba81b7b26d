#pragma once

#include <memory>

class QThread;

namespace common::ui {

// Does the slow first steps of Qt's font and picture machinery on threads of
// their own:
// - the font database, from the start, with a first line laid out and the
//   first picture read (see FontConfigAhead.h for the configuration under it);
// - the image format plugins, when asked: the first picture Qt reads by name
//   (the title bar buttons of a sub-window, for one) loads every one of them.
//   Nothing the main window shows first needs them, and loading them beside
//   its making only slows the making down, so start-up asks for them once the
//   window is on screen.
// A window that needs either sooner waits on Qt's own lock until it is ready.
class StartupWarmup {
public:
    StartupWarmup();
    // Waits for the work to end.
    ~StartupWarmup();
    StartupWarmup(const StartupWarmup&) = delete;
    StartupWarmup& operator=(const StartupWarmup&) = delete;

    // Starts loading the image format plugins, once.
    void loadImageFormatsAside();
    // Waits for the work started to end.
    void wait();

private:
    std::unique_ptr<QThread> fonts_;
    std::unique_ptr<QThread> imageFormats_;
};

} // namespace common::ui
