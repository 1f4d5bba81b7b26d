#pragma once

#include "ChildServer.h"

#include <string>

// An Xvfb server of its own for a test or a benchmark: started on a free display
// number (Xvfb picks it and writes it when it accepts connections), with one
// screen of the given size ("WIDTHxHEIGHT"), ended with the object. No window
// manager runs on it (see WindowManager.h).
class XvfbServer {
public:
    explicit XvfbServer(const std::string& screen = "1280x1024");

    // Whether the server runs; otherwise error() says why not.
    bool ok() const { return server_.ok(); }
    const std::string& error() const { return server_.error(); }
    // The value of DISPLAY for the server's clients, ":N".
    std::string display() const { return ":" + server_.readyLine(); }

private:
    ChildServer server_;
};
