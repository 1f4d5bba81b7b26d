/*
 * Runs dbus-daemon in the foreground; it prints its address to descriptor 3, which address()
 * returns as ChildServer's ready line.
 */
#include "SessionBus.h"

SessionBus::SessionBus(const std::string& socketPath)
    : server_("dbus-daemon",
              {"--session", "--nofork", "--nopidfile", "--address=unix:path=" + socketPath, "--print-address=3"},
              "dbus-daemon is not installed (Debian package dbus-daemon): the case with a session bus is skipped")
{
}
