#pragma once

#include <QObject>
#include <QString>
#include <chrono>
#include <functional>

namespace testing_support {

// Runs `action` once `ready` holds, looking again every 10 ms while the test
// waits in an event loop it cannot leave itself (a modal window, a tool waiting
// for a point on the map). Looking stops when `context` goes (if one is given). A step that never
// comes would leave that loop waiting for ever: past `ceiling` the test fails,
// saying what it waited for.
void whenReady(const QObject* context, std::function<bool()> ready, std::function<void()> action, const QString& what,
               std::chrono::milliseconds ceiling = std::chrono::seconds(120));

// Fails the running test with `why` and ends the process at once: for a step
// the test cannot take, where going on would only wait for something that
// cannot come.
[[noreturn]] void cannotProceed(const QString& why);

} // namespace testing_support
