#pragma once

#include <string>

struct xcb_connection_t;

// Watches an X display for top-level windows being mapped: with no window
// manager, a program's window is mapped as the program asks, so the moment
// the server tells of it is the moment the window appears.
class MapWatcher {
public:
    explicit MapWatcher(const std::string& display);
    ~MapWatcher();
    MapWatcher(const MapWatcher&) = delete;
    MapWatcher& operator=(const MapWatcher&) = delete;

    bool ok() const { return connection_ != nullptr; }
    // The connection's socket, readable when the server has told something.
    int fd() const;
    // Reads what the server has told so far; the number of top-level windows mapped.
    int takeMaps();

private:
    xcb_connection_t* connection_ = nullptr;
};
