/*
 * Starts a program as a child process and waits, for a limited time, for the line that says it is
 * ready. The constructor does all of it in order: PATH lookup, pipe, spawn, wait; the first step
 * that fails leaves its text in error_. A pid_ above zero means a child that has not been reaped
 * yet. running() and the destructor both rely on that, so that no signal goes to a process id that
 * is no longer ours.
 */
#include "ChildServer.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// The executable on the PATH, or empty.
std::string findOnPath(const std::string& program)
{
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "/usr/bin:/bin");
    for (std::string folder; std::getline(folders, folder, ':');) {
        // An empty entry in the PATH stands for the current folder.
        const fs::path candidate = fs::path(folder.empty() ? "." : folder) / program;
        if (access(candidate.c_str(), X_OK) == 0)
            return candidate.string();
    }
    return {};
}

// Reads the line the server writes to `fd` once it is ready, within `timeoutMs`.
std::string readLine(int fd, int timeoutMs)
{
    std::string line;
    pollfd wait{fd, POLLIN, 0};
    while (poll(&wait, 1, timeoutMs) > 0) {
        char c = 0;
        if (read(fd, &c, 1) != 1)
            break;
        if (c == '\n')
            return line;
        line.push_back(c);
    }
    // A line cut short by the timeout or by the server's end is dropped, so the caller sees empty
    // in both cases.
    return {};
}

// This process's environment with the given "NAME=value" settings over it.
std::vector<std::string> environmentWith(const std::vector<std::string>& settings)
{
    std::vector<std::string> result(settings);
    for (char** entry = environ; *entry; ++entry) {
        const std::string line(*entry);
        // The '=' stays part of the name: a setting "HOME=/tmp" replaces "HOME=/root" but leaves
        // "HOMEPAGE=x" alone.
        const std::string name = line.substr(0, line.find('=') + 1);
        bool overridden = false;
        for (const std::string& setting : settings)
            overridden = overridden || setting.compare(0, name.size(), name) == 0;
        if (!overridden)
            result.push_back(line);
    }
    return result;
}

// The null-ended array that the spawn call expects. It points into the strings of `words`, which
// must outlive it and stay unchanged meanwhile.
std::vector<char*> pointers(std::vector<std::string>& words)
{
    std::vector<char*> result;
    for (std::string& word : words)
        result.push_back(word.data());
    result.push_back(nullptr);
    return result;
}

} // namespace

ChildServer::ChildServer(const std::string& program, const std::vector<std::string>& arguments,
                         const std::string& missing, const std::vector<std::string>& environment, bool tellsReady)
{
    const std::string executable = findOnPath(program);
    if (executable.empty()) {
        error_ = missing;
        return;
    }
    int ready[2];
    if (pipe2(ready, O_CLOEXEC) != 0) {
        error_ = "no pipe for " + program + " to tell it is ready";
        return;
    }
    // The write end stays open in the server: the child's copy must survive the exec.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Both ends of the pipe close at the exec; the duplicate on descriptor 3 does not inherit that
    // flag.
    posix_spawn_file_actions_adddup2(&actions, ready[1], 3);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> words{executable};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<std::string> settings = environmentWith(environment);
    const std::vector<char*> argv = pointers(words);
    const std::vector<char*> envp = pointers(settings);
    const int spawned = posix_spawn(&pid_, executable.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // Our own write end has to go before the reading starts. Otherwise a server that dies early
    // would give no end of file, and the wait would run to its timeout.
    close(ready[1]);
    if (spawned != 0) {
        // The id is unspecified after a failed spawn, and the destructor would signal whatever
        // stood there.
        pid_ = 0;
        close(ready[0]);
        error_ = program + " could not be started";
        return;
    }
    if (tellsReady)
        readyLine_ = readLine(ready[0], 10000);
    close(ready[0]);
    // A child that is still alive keeps its pid_ here, so the destructor ends it even though ok()
    // is false.
    if (tellsReady && readyLine_.empty())
        error_ = program + " did not get ready";
}

bool ChildServer::running()
{
    if (pid_ <= 0)
        return false;
    int status = 0;
    // WNOHANG makes this a question and not a wait: 0 comes back while the child runs, its id once
    // it has ended and is reaped.
    if (waitpid(pid_, &status, WNOHANG) != pid_)
        return true;
    pid_ = 0;
    return false;
}

ChildServer::~ChildServer()
{
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        int status = 0;
        // Waiting after the signal keeps the child from staying behind as a zombie; a wait broken
        // off by another signal is taken up again.
        while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
    }
}
