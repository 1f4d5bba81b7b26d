/*
 * Subscribes to the root window's child events over an X connection and counts the map events
 * among them. The constructor leaves connection_ null when connecting or subscribing fails, so
 * ok() must hold before takeMaps() is called.
 */
#include "MapWatcher.h"

#include "XJuuri.h"

#include <cstdlib>
#include <xcb/xcb.h>

MapWatcher::MapWatcher(const std::string& display)
{
    const bench::XJuuri juuri = bench::yhdistaJuureen(display);
    xcb_connection_t* connection = juuri.connection;
    if (!connection)
        return;
    // The top-level windows are the root window's children.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    const xcb_void_cookie_t cookie =
        xcb_change_window_attributes_checked(connection, juuri.root, XCB_CW_EVENT_MASK, &mask);
    // The checked request waits for the server's answer, so a refusal shows up here and not later
    // among the events.
    if (xcb_generic_error_t* error = xcb_request_check(connection, cookie)) {
        std::free(error);
        xcb_disconnect(connection);
        return;
    }
    connection_ = connection;
}

MapWatcher::~MapWatcher()
{
    if (connection_)
        xcb_disconnect(connection_);
}

int MapWatcher::fd() const
{
    return connection_ ? xcb_get_file_descriptor(connection_) : -1;
}

int MapWatcher::takeMaps()
{
    int maps = 0;
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
        // The top bit marks events sent by another client; masking it off counts those too.
        if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY)
            ++maps;
        std::free(event);
    }
    return maps;
}
