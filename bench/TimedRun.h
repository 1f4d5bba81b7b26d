#pragma once

#include <string>
#include <vector>

class MapWatcher;

// The times of one run of a program, in seconds from its spawn.
struct RunTimes {
    double exit = -1;     // to its exit; negative when it could not be started or failed
    double firstMap = -1; // to its first top-level window mapped, when watched; else negative
    double lastMap = -1;  // to the last top-level window it mapped before its exit
};

// Runs the program to its end with the given environment and arguments (its
// output thrown away). With a watcher, the top-level windows mapped on its
// display meanwhile are timed too.
RunTimes timedRun(const std::string& program, const std::vector<std::string>& environment,
                  std::vector<std::string> arguments = {}, MapWatcher* watcher = nullptr);
