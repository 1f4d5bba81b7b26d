/*
 * Spawns a program with its output sent to /dev/null, waits for it to end and returns the seconds
 * from spawn to exit. With a watcher, the wait polls the child's exit and the watcher's news
 * together, so that window maps get their times while the child runs. Both ways end by reaping the
 * child in waitForExit. A failed spawn, a death by signal or a nonzero exit code returns a default
 * RunTimes, so map times already taken are dropped too.
 */
#include "TimedRun.h"

#include "MapWatcher.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

bool waitForExit(pid_t pid, int& status)
{
    // A signal can interrupt the wait with EINTR, and then it is simply repeated; another error
    // gives up.
    while (waitpid(pid, &status, 0) != pid) {
        if (errno != EINTR)
            return false;
    }
    return true;
}

// Waits for the exit while reading the watcher's news; a map is timed as it is read.
bool watchUntilExit(pid_t pid, MapWatcher& watcher, Clock::time_point start, RunTimes& times, int& status)
{
    // The descriptor turns readable when the child ends but doesn't reap it, so the status is
    // still there for waitForExit. Where the kernel gives none, the plain wait is used and the map
    // times stay negative.
    const int exitFd = int(syscall(SYS_pidfd_open, pid, 0));
    if (exitFd < 0)
        return waitForExit(pid, status);
    pollfd waits[2] = {{exitFd, POLLIN, 0}, {watcher.fd(), POLLIN, 0}};
    for (;;) {
        if (poll(waits, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        // Read before the exit is tested, so maps reported in the same poll as the exit still
        // count. Batches read at 0.2 s and 0.5 s give firstMap 0.2 and lastMap 0.5.
        if (waits[1].revents & POLLIN && watcher.takeMaps() > 0) {
            times.lastMap = secondsSince(start);
            if (times.firstMap < 0)
                times.firstMap = times.lastMap;
        }
        if (waits[0].revents & POLLIN)
            break;
    }
    close(exitFd);
    return waitForExit(pid, status);
}

} // namespace

RunTimes timedRun(const std::string& program, const std::vector<std::string>& environment,
                  std::vector<std::string> arguments, MapWatcher* watcher)
{
    // Must come before the pointers are taken: argv points into these strings, and an insertion
    // would move them.
    arguments.insert(arguments.begin(), program);
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& variable : environment)
        envp.push_back(const_cast<char*>(variable.c_str()));
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    // What an earlier run left to tell is not this run's.
    if (watcher)
        watcher->takeMaps();
    RunTimes times;
    const Clock::time_point start = Clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return {};
    int status = 0;
    const bool ended = watcher ? watchUntilExit(pid, *watcher, start, times, status) : waitForExit(pid, status);
    if (!ended || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {};
    times.exit = secondsSince(start);
    return times;
}
