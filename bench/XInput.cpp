/*
 * Clicks in another program's window by sending it X button events over a connection of its own,
 * stamped with the server's time. The constructor reads that time once and pairs it with the local
 * steady clock, and serverTime adds the time elapsed since, so a click needs no round trip. The
 * connection is kept only when both the connecting and the time reading succeed, and click uses it
 * without a test.
 */
#include "XInput.h"

#include "XJuuri.h"

#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace {

// The server's present time: the time of a property change on a window of our own.
bool readServerTime(xcb_connection_t* connection, xcb_window_t root, std::uint32_t& time)
{
    const xcb_window_t window = xcb_generate_id(connection);
    const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(connection, 0, window, root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT,
                      XCB_CW_EVENT_MASK, &mask);
    const char name[] = "x";
    // The server answers a property change with an event that carries its own time; the window is
    // never mapped.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 1, name);
    // Without the flush the requests could stay in the local buffer and the wait below would never
    // end.
    xcb_flush(connection);
    bool found = false;
    // A null event means the connection broke; the loop then ends with nothing found.
    while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
        // The top bit only marks events sent by other clients, so it is masked off.
        if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY) {
            time = reinterpret_cast<xcb_property_notify_event_t*>(event)->time;
            found = true;
        }
        std::free(event);
        if (found)
            break;
    }
    xcb_destroy_window(connection, window);
    xcb_flush(connection);
    return found;
}

} // namespace

XInput::XInput(const std::string& display)
{
    const bench::XJuuri juuri = bench::yhdistaJuureen(display);
    xcb_connection_t* connection = juuri.connection;
    if (!connection)
        return;
    root_ = juuri.root;
    if (!readServerTime(connection, root_, startTime_)) {
        // Closed here because the destructor only knows connection_, which is not set yet.
        xcb_disconnect(connection);
        return;
    }
    start_ = std::chrono::steady_clock::now();
    connection_ = connection;
}

XInput::~XInput()
{
    if (connection_)
        xcb_disconnect(connection_);
}

std::uint32_t XInput::serverTime() const
{
    const auto elapsed = std::chrono::steady_clock::now() - start_;
    // The sum wraps at 32 bits as the server's time does: 4294967290 plus 10 ms gives 4.
    return startTime_ + std::uint32_t(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

void XInput::click(std::uint32_t window, int x, int y, int rootX, int rootY)
{
    // An event sent with no mask goes to the client that made the window: the program.
    xcb_button_press_event_t event;
    std::memset(&event, 0, sizeof event);
    event.response_type = XCB_BUTTON_PRESS;
    event.detail = 1;
    event.time = serverTime();
    event.root = root_;
    event.event = window;
    event.child = XCB_NONE;
    event.root_x = std::int16_t(rootX);
    event.root_y = std::int16_t(rootY);
    event.event_x = std::int16_t(x);
    event.event_y = std::int16_t(y);
    event.same_screen = 1;
    xcb_send_event(connection_, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
    // The same event goes out again as the release, with the state telling that button 1 was down
    // until then.
    event.response_type = XCB_BUTTON_RELEASE;
    event.state = XCB_BUTTON_MASK_1;
    xcb_send_event(connection_, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
    xcb_flush(connection_);
}
