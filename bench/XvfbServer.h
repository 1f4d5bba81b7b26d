#pragma once

#include <string>
#include <sys/types.h>

// An Xvfb server of its own for a benchmark: started on a free display number
// (Xvfb picks it and writes it when it accepts connections), ended with the
// object. No window manager runs on it.
class XvfbServer {
public:
    XvfbServer();
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    // Whether the server runs; otherwise error() says why not.
    bool ok() const { return !display_.empty(); }
    const std::string& error() const { return error_; }
    // The value of DISPLAY for the server's clients, ":N".
    const std::string& display() const { return display_; }

private:
    pid_t pid_ = 0;
    std::string display_;
    std::string error_;
};
