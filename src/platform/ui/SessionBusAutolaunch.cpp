/*
 * Works out from the environment and the file system whether a session bus could be found or
 * launched, and disables the bus for this process when it could not.
 */
#include "platform/ui/SessionBusAutolaunch.h"

#include <QFileInfo>
#include <QtGlobal>
#include <algorithm>

namespace platform::ui {

bool autolaunchWouldFail(const SessionBusLookup& lookup)
{
    if (!lookup.environment("DBUS_SESSION_BUS_ADDRESS").isEmpty())
        return false;
    const QString runtimeDir = lookup.environment("XDG_RUNTIME_DIR");
    // An unset directory is ruled out first, or the test would look for "/bus" at the root.
    if (!runtimeDir.isEmpty() && lookup.exists(runtimeDir + "/bus"))
        return false;
    // The library runs the launcher from its own folder and else through PATH.
    if (lookup.exists("/usr/bin/dbus-launch"))
        return false;
    const QStringList folders = lookup.environment("PATH").split(':', Qt::SkipEmptyParts);
    // With an empty PATH there are no folders to search, and none_of returns true.
    return std::none_of(folders.begin(), folders.end(),
                        [&](const QString& folder) { return lookup.exists(folder + "/dbus-launch"); });
}

void skipFutileAutolaunch()
{
    const SessionBusLookup system{
        [](const char* name) { return qEnvironmentVariable(name); },
        [](const QString& path) { return QFileInfo::exists(path); },
    };
    if (autolaunchWouldFail(system))
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

} // namespace platform::ui
