#pragma once

#include <string>

namespace bench {

// The X server the benchmarks' application runs on: its display (":N"), or,
// when there is none and the application runs offscreen, why not.
struct XDisplay {
    std::string display;
    std::string error;
};

const XDisplay& xDisplay();

} // namespace bench
