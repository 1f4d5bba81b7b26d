#pragma once

#include "platform/mapcad/ui/MapCanvas.h"
#include "support/WhenReady.h"

#include <functional>

namespace testing_support {

// Runs the step once the canvas waits for a point, as a user clicks when the
// map asks for it.
inline void kunOdottaa(platform::mapcad::ui::MapCanvas& kangas, std::function<void()> toiminto)
{
    whenReady(
        &kangas, [&kangas] { return kangas.isWaitingForPoint(); }, std::move(toiminto), "the map to wait for a point");
}

} // namespace testing_support
