#pragma once

#include <memory>

class QThread;

namespace common::ui {

// Reads the font database on a thread of its own: the system's font
// configuration, the longest step before the first text can be laid out. The
// program starts it as it builds its main window, so that the reading goes on
// beside the start-up's own work; a window that needs a font sooner waits on
// Qt's own lock until the reading is done.
class FontWarmup {
public:
    FontWarmup();
    // Waits for the reading to end.
    ~FontWarmup();
    FontWarmup(const FontWarmup&) = delete;
    FontWarmup& operator=(const FontWarmup&) = delete;

    void wait();

private:
    std::unique_ptr<QThread> thread_;
};

} // namespace common::ui
