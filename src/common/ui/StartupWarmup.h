#pragma once

#include <memory>

class QThread;

namespace common::ui {

// Does the slow first steps of Qt's font and picture machinery on threads of
// their own while the program builds its main window:
// - the font database: the system's font configuration, the longest step
//   before the first text can be laid out;
// - the image format plugins: the first picture Qt reads by name (the title
//   bar buttons of a sub-window, for one) loads every one of them.
// A window that needs either sooner waits on Qt's own lock until it is ready.
class StartupWarmup {
public:
    StartupWarmup();
    // Waits for the work to end.
    ~StartupWarmup();
    StartupWarmup(const StartupWarmup&) = delete;
    StartupWarmup& operator=(const StartupWarmup&) = delete;

    void wait();

private:
    std::unique_ptr<QThread> fonts_;
    std::unique_ptr<QThread> imageFormats_;
};

} // namespace common::ui
