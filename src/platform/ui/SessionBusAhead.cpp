/*
 * Opens the session bus connection on a second thread and joins that thread at destruction.
 */
#include "platform/ui/SessionBusAhead.h"

#include <QDBusConnection>

namespace platform::ui {

SessionBusAhead::SessionBusAhead() : thread_([] { QDBusConnection::sessionBus(); })
{
}

SessionBusAhead::~SessionBusAhead()
{
    if (thread_.joinable())
        thread_.join();
}

} // namespace platform::ui
