/*
 * Shows a picture in a window of its own over a separate X connection, served by a thread so that
 * it is repainted while the caller is busy. Starting makes the window object and its thread, which
 * connects, puts the window up, publishes the outcome through a promise and then handles events
 * until an eventfd tells it to stop. Closing removes the window without waiting for the thread;
 * finishing, or the next start, joins it. The public calls share one state under its lock, and a
 * second lock guards the connection between the threads.
 */
#include "common/ui/EarlySplash.h"

#include "common/ui/EarlySplashPlace.h"

#include <QByteArray>
#include <QRect>
#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <poll.h>
#include <sys/eventfd.h>
#include <thread>
#include <unistd.h>
#include <xcb/randr.h>
#include <xcb/xcb.h>

namespace common::ui {

namespace {

// XCB hands out replies allocated with malloc, which the caller must release with free, not
// delete.
template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T> Reply<T> reply(T* answer)
{
    return Reply<T>(answer, &std::free);
}

// A round trip to the server, which creates the atom when the name is new; a failed request gives
// XCB_ATOM_NONE.
xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    const auto answer =
        reply(xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr));
    return answer ? answer->atom : xcb_atom_t(XCB_ATOM_NONE);
}

QByteArray textProperty(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property)
{
    // The length limit counts 32-bit units, so up to 4 MB is read. A missing property has format 0
    // and gives an empty result.
    const auto answer = reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, property, XCB_ATOM_STRING, 0, 1 << 20), nullptr));
    if (!answer || answer->format != 8)
        return {};
    return QByteArray(static_cast<const char*>(xcb_get_property_value(answer.get())),
                      xcb_get_property_value_length(answer.get()));
}

// The primary screen's rectangle, as Qt takes it: the primary output's, else the
// first lit one's, else the whole root window.
QRect primaryScreen(xcb_connection_t* c, const xcb_screen_t* screen)
{
    const QRect root(0, 0, screen->width_in_pixels, screen->height_in_pixels);
    const auto resources = reply(xcb_randr_get_screen_resources_current_reply(
        c, xcb_randr_get_screen_resources_current(c, screen->root), nullptr));
    if (!resources)
        return root;
    const auto primary =
        reply(xcb_randr_get_output_primary_reply(c, xcb_randr_get_output_primary(c, screen->root), nullptr));
    // This array lies inside the reply's memory, so the reply must live as long as the loop.
    const xcb_randr_output_t* outputs = xcb_randr_get_screen_resources_current_outputs(resources.get());
    const int count = xcb_randr_get_screen_resources_current_outputs_length(resources.get());
    std::optional<QRect> first;
    for (int i = 0; i < count; ++i) {
        const auto output = reply(xcb_randr_get_output_info_reply(
            c, xcb_randr_get_output_info(c, outputs[i], resources->config_timestamp), nullptr));
        if (!output || output->crtc == XCB_NONE)
            continue;
        const auto crtc = reply(xcb_randr_get_crtc_info_reply(
            c, xcb_randr_get_crtc_info(c, output->crtc, resources->config_timestamp), nullptr));
        if (!crtc || crtc->width == 0)
            continue;
        const QRect rect(crtc->x, crtc->y, crtc->width, crtc->height);
        if (primary && outputs[i] == primary->output)
            return rect;
        if (!first)
            first = rect;
    }
    return first.value_or(root);
}

// The desktop's work area where the desktop gives one (no window manager, none).
QRect workArea(xcb_connection_t* c, const xcb_screen_t* screen, const QRect& monitor)
{
    const auto answer = reply(xcb_get_property_reply(
        c, xcb_get_property(c, 0, screen->root, atom(c, "_NET_WORKAREA"), XCB_ATOM_CARDINAL, 0, 4), nullptr));
    // Four 32-bit values make 16 bytes: the x, y, width and height of the first desktop.
    if (!answer || answer->format != 32 || xcb_get_property_value_length(answer.get()) < 16)
        return monitor;
    const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(answer.get()));
    // The work area may span several monitors: (0, 30, 3840, 1050) cut to a monitor of 1920 by
    // 1080 at the origin leaves (0, 30, 1920, 1050).
    const QRect area = QRect(int(v[0]), int(v[1]), int(v[2]), int(v[3])).intersected(monitor);
    return area.isEmpty() ? monitor : area;
}

class Window {
public:
    Window(QImage picture, QByteArray display)
        : picture_(std::move(picture)), display_(std::move(display)), stop_(eventfd(0, EFD_CLOEXEC)),
          shown_(shownPromise_.get_future().share())
    {
    }

    ~Window()
    {
        if (stop_ >= 0)
            ::close(stop_);
    }

    // The thread's body. The connection is stored before the promise is set, so a close() that has
    // waited for the outcome finds it; the promise is set on failure too, or the waiters would
    // hang.
    void run()
    {
        xcb_connection_t* c = xcb_connect(display_.constData(), nullptr);
        const bool up = stop_ >= 0 && !xcb_connection_has_error(c) && show(c);
        if (up) {
            const std::lock_guard guard(connectionLock_);
            connection_ = c;
        }
        shownPromise_.set_value(up);
        if (up)
            serve(c);
        {
            // Cleared under the lock before disconnecting, so that close() on another thread
            // cannot use a freed connection.
            const std::lock_guard guard(connectionLock_);
            connection_ = nullptr;
        }
        xcb_disconnect(c);
    }

    // Whether the window went up; waits until the thread knows.
    bool shown() const { return shown_.get(); }

    // Takes the window off the display now, from the calling thread (a connection
    // serves any thread), and tells the window's thread to end. The caller goes on
    // at once: the thread, woken on a loaded machine only after a while, is left
    // to end by itself.
    void close()
    {
        if (shown()) {
            const std::lock_guard guard(connectionLock_);
            if (connection_)
                destroyWindow(connection_);
        }
        // The eventfd stays readable once written, so a stop sent before the thread reaches its
        // poll is not lost.
        const uint64_t one = 1;
        if (stop_ >= 0 && ::write(stop_, &one, sizeof one) < 0)
            return;
    }

private:
    void destroyWindow(xcb_connection_t* c)
    {
        // Both close() and the window's thread come here; the exchange lets just the first of them
        // send the request.
        if (destroyed_.exchange(true))
            return;
        xcb_destroy_window(c, window_);
        xcb_flush(c);
    }

    // Gives false before anything is created when the screen does not suit the picture.
    bool show(xcb_connection_t* c)
    {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        // Only on the 32-bit pixels the picture has, and at the resolution it was drawn for.
        if (!screen || screen->root_depth != 24)
            return false;
        const std::optional<int> dpi = early_splash::xftDpi(textProperty(c, screen->root, XCB_ATOM_RESOURCE_MANAGER));
        // Only a dpi that is found and differs from 96 refuses; when none is found the window goes
        // up.
        if (dpi && *dpi != 96)
            return false;
        const QRect area = workArea(c, screen, primaryScreen(c, screen));
        const QPoint place = early_splash::centred(area, picture_.size());

        const xcb_font_t font = xcb_generate_id(c);
        xcb_open_font(c, font, 6, "cursor");
        const xcb_cursor_t watch = xcb_generate_id(c);
        constexpr uint16_t Watch = 150;
        // In the cursor font each shape is followed by its mask, hence glyph 151 for the mask; the
        // colours are black on white.
        xcb_create_glyph_cursor(c, watch, font, font, Watch, Watch + 1, 0, 0, 0, 0xffff, 0xffff, 0xffff);
        xcb_close_font(c, font);

        window_ = xcb_generate_id(c);
        const uint32_t values[] = {XCB_EVENT_MASK_EXPOSURE, watch};
        xcb_create_window(c, XCB_COPY_FROM_PARENT, window_, screen->root, int16_t(place.x()), int16_t(place.y()),
                          uint16_t(picture_.width()), uint16_t(picture_.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          screen->root_visual, XCB_CW_EVENT_MASK | XCB_CW_CURSOR, values);
        // The server keeps the cursor for as long as the window uses it, so the client's id can go
        // now.
        xcb_free_cursor(c, watch);
        // A splash: no frame, and the window manager keeps it where it is put.
        const xcb_atom_t splash = atom(c, "_NET_WM_WINDOW_TYPE_SPLASH");
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, window_, atom(c, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32, 1,
                            &splash);
        // The flag 2 says that the decorations field, the third, is given; its 0 asks for none.
        const uint32_t noDecorations[5] = {2, 0, 0, 0, 0};
        const xcb_atom_t motif = atom(c, "_MOTIF_WM_HINTS");
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, window_, motif, motif, 32, 5, noDecorations);
        // Instance and class name, each ended by a null character; sizeof counts the last one as
        // well.
        const char windowClass[] = "aravo\0Aravo";
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, window_, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8,
                            sizeof windowClass, windowClass);
        const uint32_t sizeHints[18] = {1 | 2 | 8, uint32_t(place.x()), uint32_t(place.y())};
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, window_, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 32, 18,
                            sizeHints);
        gc_ = xcb_generate_id(c);
        xcb_create_gc(c, gc_, window_, 0, nullptr);
        // Mapped after the properties are set, because a window manager reads them when the window
        // is mapped.
        xcb_map_window(c, window_);
        xcb_flush(c);
        return true;
    }

    void draw(xcb_connection_t* c)
    {
        const int stride = picture_.width() * 4;
        // The server's limit counts 4-byte units, and 64 bytes are kept for the request's header.
        // With a limit of 65535 units and a picture 400 pixels wide, a strip has 262076 / 1600 =
        // 163 rows.
        const int rows = std::max(1, int((xcb_get_maximum_request_length(c) * 4 - 64) / stride));
        for (int y = 0; y < picture_.height(); y += rows) {
            const int n = std::min(rows, picture_.height() - y);
            // Rows of 32-bit pixels follow each other without padding, so one pointer serves the
            // whole strip; start() lets no other format in.
            xcb_put_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, window_, gc_, uint16_t(picture_.width()), uint16_t(n), 0,
                          int16_t(y), 0, 24, uint32_t(n * stride), picture_.constScanLine(y));
        }
        xcb_flush(c);
    }

    void serve(xcb_connection_t* c)
    {
        pollfd waits[2] = {{xcb_get_file_descriptor(c), POLLIN, 0}, {stop_, POLLIN, 0}};
        for (;;) {
            bool exposed = false;
            // The queue is emptied before waiting: events XCB has already read from the socket
            // would not wake the poll. Several exposures end in one full drawing.
            while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
                // The mask drops the top bit, which marks events sent by another client.
                exposed = exposed || (event->response_type & 0x7f) == XCB_EXPOSE;
                std::free(event);
            }
            if (exposed)
                draw(c);
            // Without this a lost connection would keep the poll returning at once, for ever.
            if (xcb_connection_has_error(c))
                return;
            // A poll interrupted by a signal starts the round again.
            if (poll(waits, 2, -1) < 0)
                continue;
            if (waits[1].revents & POLLIN)
                break;
        }
        destroyWindow(c);
    }

    QImage picture_;
    QByteArray display_;
    int stop_;
    std::promise<bool> shownPromise_;
    // Shared, because shown() is asked more than once and a plain future gives its value only
    // once.
    std::shared_future<bool> shown_;
    xcb_window_t window_ = 0;
    xcb_gcontext_t gc_ = 0;
    std::mutex connectionLock_;
    // Set only while the thread serves the window; read and written under connectionLock_.
    xcb_connection_t* connection_ = nullptr;
    std::atomic<bool> destroyed_ = false;
};

// The thread works on a bare pointer to the window, so the window must not be destroyed before the
// thread is joined; reap() keeps that order.
struct Running {
    std::mutex lock;
    std::unique_ptr<Window> window;
    std::thread thread;
    bool closed = false;

    ~Running()
    {
        // The thread polls without a time limit, so joining it before telling it to stop would
        // never end.
        if (window && !closed)
            window->close();
        reap();
    }

    // Waits for the thread of a splash closed before, if any.
    void reap()
    {
        if (thread.joinable())
            thread.join();
        window.reset();
        closed = false;
    }
};

Running& running()
{
    static Running state;
    return state;
}

} // namespace

void EarlySplash::start(const QImage& picture)
{
    if (picture.isNull() || picture.format() != QImage::Format_RGB32 ||
        !early_splash::allowed(early_splash::Environment::current()))
        return;
    Running& state = running();
    const std::lock_guard guard(state.lock);
    // A splash that failed to go up also counts as started here, until close() or finish() is
    // called.
    if (state.window && !state.closed)
        return;
    state.reap();
    // The display name is read on the calling thread, before the new thread begins.
    state.window = std::make_unique<Window>(picture, qgetenv("DISPLAY"));
    state.thread = std::thread(&Window::run, state.window.get());
}

bool EarlySplash::active()
{
    Running& state = running();
    const std::lock_guard guard(state.lock);
    // Waits, with the lock held, until the thread knows whether the window went up.
    return state.window && !state.closed && state.window->shown();
}

void EarlySplash::close()
{
    Running& state = running();
    const std::lock_guard guard(state.lock);
    if (!state.window || state.closed)
        return;
    state.window->close();
    // The window object stays, since its thread may still be running; reap() clears it later.
    state.closed = true;
}

// Unlike close(), returns only when the thread has ended; with nothing started it has nothing to
// wait for.
void EarlySplash::finish()
{
    Running& state = running();
    const std::lock_guard guard(state.lock);
    if (state.window && !state.closed)
        state.window->close();
    state.reap();
}

} // namespace common::ui
