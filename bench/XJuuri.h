#pragma once

#include <string>
#include <xcb/xcb.h>

namespace bench {

// A connection to an X display and the root window of its screen; no
// connection (null) when none can be made.
struct XJuuri {
    xcb_connection_t* connection = nullptr;
    xcb_window_t root = 0;
};

inline XJuuri yhdistaJuureen(const std::string& display)
{
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(display.c_str(), &screenNumber);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return {};
    }
    xcb_screen_iterator_t screen = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber && screen.rem; ++i)
        xcb_screen_next(&screen);
    return {connection, screen.data->root};
}

} // namespace bench
