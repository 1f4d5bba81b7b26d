#pragma once

#include <QString>
#include <functional>

namespace platform::ui {

// Without a session bus address, the D-Bus library tries the user bus under
// XDG_RUNTIME_DIR and else forks the whole program to run "dbus-launch". Where
// neither is there, the fork can only fail, and it costs the start-up a copy of
// the process's page tables and the faults of every page written afterwards.
struct SessionBusLookup {
    // The environment variable's value, or empty when it is not set.
    std::function<QString(const char*)> environment;
    // Whether a file (a socket or a program) exists at the path.
    std::function<bool(const QString&)> exists;
};

// True when a session bus could neither be found nor started.
bool autolaunchWouldFail(const SessionBusLookup& lookup);

// Called before the toolkit starts: where the autolaunch would fail, the
// session bus is marked disabled for this process and the programs it starts
// (which could not have reached one either), so Qt gives up at once.
void skipFutileAutolaunch();

} // namespace platform::ui
