#pragma once

#include <QtGlobal>
#include <optional>

namespace PERUS {

// A millisecond count that only grows, for pauses that start earlier than they wait.
qint64 Millisekunnit();

// Waits until the given seconds have passed since `alku` (now when missing), at
// most 5 seconds, letting the user interface run meanwhile: handlers of other
// events may run inside the pause.
void Odota(double sekunnit, std::optional<qint64> alku = std::nullopt);

} // namespace PERUS
