#pragma once

#include "ChildServer.h"

#include <string>

// A D-Bus session bus of its own for a benchmark, as a desktop session has one,
// listening on a socket at the given path and ended with the object.
class SessionBus {
public:
    explicit SessionBus(const std::string& socketPath);

    bool ok() const { return server_.ok(); }
    const std::string& error() const { return server_.error(); }
    // The value of DBUS_SESSION_BUS_ADDRESS for the bus's clients.
    const std::string& address() const { return server_.readyLine(); }

private:
    ChildServer server_;
};
