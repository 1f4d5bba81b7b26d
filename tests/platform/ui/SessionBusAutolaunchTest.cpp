/*
 * Checks the rule that foretells a failing session bus autolaunch, using a made-up environment and
 * file list instead of the machine's own. Each case is turned into a lookup of two callbacks, one
 * for variables and one for files.
 */
#include "platform/ui/SessionBusAutolaunch.h"

#include <QMap>
#include <QSet>
#include <gtest/gtest.h>

namespace {

using platform::ui::autolaunchWouldFail;
using platform::ui::SessionBusLookup;

TEST(SessionBusAutolaunch, FailsOnlyWithNoAddressNoUserBusAndNoLauncher)
{
    const QMap<QString, QString> plain{{"PATH", "/usr/local/bin:/bin"}, {"XDG_RUNTIME_DIR", "/run/user/1000"}};
    const struct {
        const char* name;
        QMap<QString, QString> environment;
        QSet<QString> files;
        bool fails;
    } cases[] = {
        {"nothing anywhere", plain, {}, true},
        {"an address given", {{"DBUS_SESSION_BUS_ADDRESS", "unix:path=/run/user/1000/bus"}}, {}, false},
        {"the user bus's socket", plain, {"/run/user/1000/bus"}, false},
        {"a socket but no runtime folder", {{"PATH", "/bin"}}, {"/bus"}, true},
        {"the launcher in the library's folder", plain, {"/usr/bin/dbus-launch"}, false},
        {"the launcher on the path", plain, {"/bin/dbus-launch"}, false},
        {"the launcher elsewhere", plain, {"/opt/dbus/dbus-launch"}, true},
        {"no path at all", {}, {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An unset variable reads as an empty string, so without XDG_RUNTIME_DIR a plain join
        // would look for "/bus". The case that has such a file still expects a failure.
        const SessionBusLookup lookup{
            [&](const char* name) { return c.environment.value(name); },
            [&](const QString& path) { return c.files.contains(path); },
        };
        EXPECT_EQ(autolaunchWouldFail(lookup), c.fails);
    }
}

} // namespace
