#pragma once

#include <thread>

namespace platform::ui {

// Connects to the session bus on a thread of its own while the windows are
// built. The first widget shown (its accessibility bridge) and the menu bar
// (asking whether the desktop shows a global menu) each need the connection,
// and the first to ask waits for Qt's bus thread to start and the connection
// to be made or refused; made aside, it is ready when they ask. Start it once
// the application object exists: the connection's deliveries go to its loop.
class SessionBusAhead {
public:
    SessionBusAhead();
    // Waits for the thread.
    ~SessionBusAhead();
    SessionBusAhead(const SessionBusAhead&) = delete;
    SessionBusAhead& operator=(const SessionBusAhead&) = delete;

private:
    std::thread thread_;
};

} // namespace platform::ui
