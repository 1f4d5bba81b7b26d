#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

// A server process of a test's or a benchmark's own (an X server, a session bus, a
// window manager): found on the PATH, started with the write end of a pipe as
// descriptor 3, on which it writes one line when it is ready, and ended with the
// object.
class ChildServer {
public:
    // `program` is looked up on the PATH; `arguments` follow it. `missing` is the
    // error when the program is not installed. `environment` ("NAME=value") is
    // set for the server over this process's own. A server that `tellsReady` not
    // counts as started once it runs: its user waits for what it needs of it.
    ChildServer(const std::string& program, const std::vector<std::string>& arguments, const std::string& missing,
                const std::vector<std::string>& environment = {}, bool tellsReady = true);
    ~ChildServer();
    ChildServer(const ChildServer&) = delete;
    ChildServer& operator=(const ChildServer&) = delete;

    // Whether the server runs; otherwise error() says why not.
    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    // The line the server wrote when it got ready.
    const std::string& readyLine() const { return readyLine_; }
    // Whether the process still runs (false once it has ended on its own).
    bool running();

private:
    pid_t pid_ = 0;
    std::string readyLine_;
    std::string error_;
};
