#include "XvfbServer.h"

// Without -noreset the server would start over whenever its last client leaves,
// and the next program would wait for that as it connects: a desktop never does.
XvfbServer::XvfbServer(const std::string& screen)
    : server_("Xvfb", {"-displayfd", "3", "-screen", "0", screen + "x24", "-nolisten", "tcp", "-noreset"},
              "Xvfb is not installed (Debian package xvfb): the cases under Xvfb are skipped")
{
}
