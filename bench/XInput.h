#pragma once

#include <chrono>
#include <cstdint>
#include <string>

struct xcb_connection_t;

// The user's mouse on an X display, for a benchmark: a click reaches the
// program as the server's events, through the program's own connection, as a
// click of the user's does. The events carry the server's time, so that the
// program reads two clicks apart as two clicks, never as a double click.
class XInput {
public:
    explicit XInput(const std::string& display);
    ~XInput();
    XInput(const XInput&) = delete;
    XInput& operator=(const XInput&) = delete;

    bool ok() const { return connection_ != nullptr; }
    // Presses and releases the left button at (x, y) of the top-level window
    // (its own coordinates), which stands at (rootX, rootY) of the screen.
    void click(std::uint32_t window, int x, int y, int rootX, int rootY);

private:
    std::uint32_t serverTime() const;

    xcb_connection_t* connection_ = nullptr;
    std::uint32_t root_ = 0;
    // The server's time when the connection was made, and the same moment here.
    std::uint32_t startTime_ = 0;
    std::chrono::steady_clock::time_point start_;
};
