#include "common/ui/FontConfigAhead.h"

#include <dlfcn.h>

namespace common::ui {

FontConfigAhead::FontConfigAhead()
{
    // The library comes with Qt's own; asked by name, so that the build needs no
    // headers of it. Its initialisation is thread-safe and done once.
    using Init = int (*)();
    if (auto* init = reinterpret_cast<Init>(dlsym(RTLD_DEFAULT, "FcInit")))
        thread_ = std::thread(init);
}

FontConfigAhead::~FontConfigAhead()
{
    if (thread_.joinable())
        thread_.join();
}

} // namespace common::ui
