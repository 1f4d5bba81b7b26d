/*
 * Starts openbox on a given display and holds the constructor until openbox has taken the screen,
 * so that windows opened afterwards are managed. The constructor connects to the display as a
 * client of its own, watches the root window's properties and tests them with managed() after each
 * wake-up. It gives up after 30 seconds or when openbox ends, and leaves the reason in error_,
 * whose emptiness is what ok() reports.
 */
#include "WindowManager.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <poll.h>
#include <xcb/xcb.h>

namespace {

using Reply = std::unique_ptr<void, decltype(&std::free)>;

// The window the root's _NET_SUPPORTING_WM_CHECK names when it names one that
// names itself, as the window manager sets them once it manages the screen.
bool managed(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t check)
{
    const auto named = [&](xcb_window_t window) -> xcb_window_t {
        auto* reply = xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, check, XCB_ATOM_WINDOW, 0, 1), nullptr);
        const Reply owner(reply, &std::free);
        // An unset property still gets a reply, with type none and no bytes, and a window that is
        // gone gets no reply at all. Both end as XCB_WINDOW_NONE.
        if (!reply || reply->type != XCB_ATOM_WINDOW || xcb_get_property_value_length(reply) != 4)
            return XCB_WINDOW_NONE;
        return *static_cast<xcb_window_t*>(xcb_get_property_value(reply));
    };
    const xcb_window_t child = named(root);
    // The second look guards against a value left on the root by a window manager that has ended:
    // its window no longer exists to name itself.
    return child != XCB_WINDOW_NONE && named(child) == child;
}

} // namespace

WindowManager::WindowManager(const std::string& display)
    : server_("openbox", {"--sm-disable"},
              "openbox is not installed (Debian package openbox): the cases under a window manager are skipped",
              {"DISPLAY=" + display}, false)
{
    if (!server_.ok()) {
        error_ = server_.error();
        return;
    }
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    // xcb_connect returns an object even when it fails, and that too must be disconnected, so it
    // gets its owner before the error check.
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> owner(connection, &xcb_disconnect);
    if (xcb_connection_has_error(connection)) {
        error_ = "no connection to " + display + " to wait for openbox";
        return;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const char name[] = "_NET_SUPPORTING_WM_CHECK";
    // The length leaves out the closing null: 25 bytes in the array, 24 sent. The 0 before it lets
    // the server create the atom if openbox has not done so yet.
    auto* atom = xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr);
    const Reply atomOwner(atom, &std::free);
    if (!atom) {
        error_ = "no atom " + std::string(name) + " on " + display;
        return;
    }
    // Told of every change of the root's properties, it waits for them instead
    // of asking again and again.
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    // Asked for before the first look, so a property set between that look and the wait still
    // produces an event.
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!managed(connection, root, atom->atom)) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || !server_.running()) {
            error_ = server_.running() ? "openbox did not take the screen" : "openbox ended at its start";
            return;
        }
        // With 30000 ms left the wait is 1000 ms, with 250 left it is 250. The cap also covers
        // events xcb read into its own queue while fetching a reply, which no longer wake the
        // descriptor.
        pollfd wait{xcb_get_file_descriptor(connection), POLLIN, 0};
        // At most a second between looks: openbox's end shows only here.
        poll(&wait, 1, static_cast<int>(std::min<long long>(left.count(), 1000)));
        // Empties the queue without reading the events, since managed() asks for the state itself.
        // Each event is allocated by xcb and must be freed.
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection))
            std::free(event);
    }
}

std::string& WindowManager::missing()
{
    static std::string why;
    return why;
}
