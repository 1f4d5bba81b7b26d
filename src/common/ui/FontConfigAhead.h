#pragma once

#include <thread>

namespace common::ui {

// Reads the system's font configuration on a thread of its own from before the
// toolkit starts: the longest step of Qt's font database, which the first
// window's text waits for. Qt's own reading then finds it done. Where the
// configuration library is not in the program, nothing is done.
class FontConfigAhead {
public:
    FontConfigAhead();
    // Waits for the reading to end.
    ~FontConfigAhead();
    FontConfigAhead(const FontConfigAhead&) = delete;
    FontConfigAhead& operator=(const FontConfigAhead&) = delete;

private:
    std::thread thread_;
};

} // namespace common::ui
