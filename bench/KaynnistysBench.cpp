// Start-up to the shown main window, against an empty Qt Widgets program that
// shows a QMainWindow. The empty program runs three times over: with its window
// at the size the program's main window takes, at its own (small) size, and at
// the program's size with a menu bar of text, which is the least a window with
// any text costs (the fonts). The four are started in turn as processes, each
// run timed from the spawn to the exit: the program ends under its measuring
// hook (ARAVO_LOPETA_KUN_NAKYVISSA) right after its main window's first paint,
// the empty program likewise.
//
// Two platforms: offscreen, which shows the program's own work, and an X
// server (Xvfb, with no window manager) through xcb, which adds what a desktop
// start costs: the connection, fonts, the windows' mapping. Under Xvfb the
// top-level windows' maps are timed too, so that the counters also tell when
// the user first sees something (the splash or the main window) and when the
// main window appears. Under Xvfb both with no session bus and with one of the
// benchmark's own, as a desktop session has: without a bus, Qt's accessibility
// bridge (and the menu bar) first try to start one, which costs a Qt program
// several milliseconds at its first shown widget.
//
// The program keeps its settings and databases in the user's folders, made from
// the delivered files at its first start: it runs with a temporary HOME (and no
// XDG folders of the caller), so that the user's own files stay as they are.
#include "MapWatcher.h"
#include "SessionBus.h"
#include "TimedRun.h"
#include "XvfbServer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// A temporary home folder for the runs, removed afterwards.
class TemporaryHome {
public:
    TemporaryHome()
    {
        std::string pattern = (fs::temp_directory_path() / "aravo_startup_XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            return;
        folder_ = pattern;
        fs::create_directory(folder_ / "runtime");
        fs::permissions(folder_ / "runtime", fs::perms::owner_all);
    }
    ~TemporaryHome()
    {
        if (!folder_.empty()) {
            std::error_code ignored;
            fs::remove_all(folder_, ignored);
        }
    }
    TemporaryHome(const TemporaryHome&) = delete;
    TemporaryHome& operator=(const TemporaryHome&) = delete;

    bool ok() const { return !folder_.empty(); }
    std::string runtimeFolder() const { return (folder_ / "runtime").string(); }

    // The environment of the programs: on the given Qt platform (and X display and
    // session bus), with HOME and the runtime folder here.
    std::vector<std::string> environment(const std::string& platform, const std::string& display = {},
                                         const std::string& sessionBus = {}) const
    {
        std::vector<std::string> result;
        for (char** variable = environ; *variable; ++variable) {
            const std::string text = *variable;
            const std::string name = text.substr(0, text.find('='));
            if (name != "QT_QPA_PLATFORM" && name != "HOME" && name != "DISPLAY" && name != "WAYLAND_DISPLAY" &&
                name != "XAUTHORITY" && name != "DBUS_SESSION_BUS_ADDRESS" && !name.starts_with("XDG_"))
                result.push_back(text);
        }
        result.push_back("QT_QPA_PLATFORM=" + platform);
        if (!display.empty())
            result.push_back("DISPLAY=" + display);
        if (!sessionBus.empty())
            result.push_back("DBUS_SESSION_BUS_ADDRESS=" + sessionBus);
        result.push_back("HOME=" + folder_.string());
        result.push_back("XDG_RUNTIME_DIR=" + (folder_ / "runtime").string());
        result.push_back("ARAVO_LOPETA_KUN_NAKYVISSA=1");
        return result;
    }

private:
    fs::path folder_;
};

double median(std::vector<double> values)
{
    std::ranges::sort(values);
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The main window's size at 96 dpi (the offscreen screen's, and Qt's on X
// without a dpi setting) from the delivered settings, in pixels: the empty
// program's window is shown at it, so that both fill and paint as many pixels.
const std::vector<std::string> kMainWindowSize{"640", "680"};
const std::vector<std::string> kMainWindowWithMenus{"640", "680", "menus"};

// The times of the runs of one program, each as its runs gave them.
struct Series {
    std::vector<double> exit;
    std::vector<double> firstMap;
    std::vector<double> lastMap;

    void add(const RunTimes& run)
    {
        exit.push_back(run.exit);
        firstMap.push_back(run.firstMap);
        lastMap.push_back(run.lastMap);
    }
};

bool ended(const RunTimes& run, bool watched)
{
    return run.exit >= 0 && (!watched || run.lastMap >= 0);
}

// Runs the four in turn, after one untimed round, so that all come from a warm
// file cache and the program's first start has made the user's files. Iteration
// time is the program's run; the counters give the medians of the programs'
// times and the program's as multiples of the empty program's: "ratio" against
// the window of the same size, "ratio_small" against the empty program's own
// size. With a watcher (under X) also the maps: "aravo_first_seen_ms" when the
// program's first window (the splash) appears, "aravo_window_ms" when its main
// window does, against "empty_window_ms" ("window_ratio") and against the
// empty window with text menus ("window_ratio_menus").
void compare(benchmark::State& state, const std::vector<std::string>& environment, MapWatcher* watcher)
{
    const std::string program = ARAVO_STARTUP_BENCH_PROGRAM;
    const std::string empty = ARAVO_STARTUP_BENCH_EMPTY_PROGRAM;
    const bool watched = watcher != nullptr;
    if (!ended(timedRun(empty, environment, {}, watcher), watched) ||
        !ended(timedRun(empty, environment, kMainWindowSize, watcher), watched) ||
        !ended(timedRun(empty, environment, kMainWindowWithMenus, watcher), watched) ||
        !ended(timedRun(program, environment, {}, watcher), watched)) {
        state.SkipWithError("the program or the empty program did not start and end cleanly");
        return;
    }

    Series programRuns;
    Series emptyRuns;
    Series smallRuns;
    Series menuRuns;
    for (auto _ : state) {
        const RunTimes small = timedRun(empty, environment, {}, watcher);
        const RunTimes sameSize = timedRun(empty, environment, kMainWindowSize, watcher);
        const RunTimes withMenus = timedRun(empty, environment, kMainWindowWithMenus, watcher);
        const RunTimes run = timedRun(program, environment, {}, watcher);
        if (!ended(small, watched) || !ended(sameSize, watched) || !ended(withMenus, watched) || !ended(run, watched)) {
            state.SkipWithError("a run did not end cleanly");
            return;
        }
        smallRuns.add(small);
        emptyRuns.add(sameSize);
        menuRuns.add(withMenus);
        programRuns.add(run);
        state.SetIterationTime(run.exit);
    }
    const double programMedian = median(programRuns.exit);
    const double emptyMedian = median(emptyRuns.exit);
    const double smallMedian = median(smallRuns.exit);
    state.counters["aravo_ms"] = benchmark::Counter(programMedian * 1000);
    state.counters["empty_ms"] = benchmark::Counter(emptyMedian * 1000);
    state.counters["empty_small_ms"] = benchmark::Counter(smallMedian * 1000);
    state.counters["ratio"] = benchmark::Counter(programMedian / emptyMedian);
    state.counters["ratio_small"] = benchmark::Counter(programMedian / smallMedian);
    // The fastest runs, less swayed by other work on the machine.
    state.counters["best_ratio"] =
        benchmark::Counter(std::ranges::min(programRuns.exit) / std::ranges::min(emptyRuns.exit));
    if (!watched)
        return;
    const double firstSeen = median(programRuns.firstMap);
    const double programWindow = median(programRuns.lastMap);
    const double emptyWindow = median(emptyRuns.lastMap);
    state.counters["aravo_first_seen_ms"] = benchmark::Counter(firstSeen * 1000);
    state.counters["aravo_window_ms"] = benchmark::Counter(programWindow * 1000);
    state.counters["empty_window_ms"] = benchmark::Counter(emptyWindow * 1000);
    state.counters["empty_small_window_ms"] = benchmark::Counter(median(smallRuns.lastMap) * 1000);
    state.counters["window_ratio"] = benchmark::Counter(programWindow / emptyWindow);
    // The limit of window_ratio: a quarter more than the empty program, under load too.
    state.counters["window_ratio_limit"] = benchmark::Counter(1.25);
    state.counters["first_seen_ratio"] = benchmark::Counter(firstSeen / emptyWindow);
    // Against the empty window with a menu bar of text: what the program adds
    // beyond the fonts that any text needs.
    const double menuWindow = median(menuRuns.lastMap);
    state.counters["empty_menus_window_ms"] = benchmark::Counter(menuWindow * 1000);
    state.counters["window_ratio_menus"] = benchmark::Counter(programWindow / menuWindow);
}

void KaynnistysTyhjaanVerrattuna(benchmark::State& state)
{
    const TemporaryHome home;
    if (!home.ok()) {
        state.SkipWithError("no temporary home folder for the program");
        return;
    }
    compare(state, home.environment("offscreen"), nullptr);
}

void underXvfb(benchmark::State& state, bool withSessionBus)
{
    const XvfbServer server;
    if (!server.ok()) {
        state.SkipWithError(server.error().c_str());
        return;
    }
    MapWatcher watcher(server.display());
    if (!watcher.ok()) {
        state.SkipWithError("the windows on Xvfb's display cannot be watched");
        return;
    }
    const TemporaryHome home;
    if (!home.ok()) {
        state.SkipWithError("no temporary home folder for the program");
        return;
    }
    if (!withSessionBus) {
        compare(state, home.environment("xcb", server.display()), &watcher);
        return;
    }
    const SessionBus bus(home.runtimeFolder() + "/bus");
    if (!bus.ok()) {
        state.SkipWithError(bus.error().c_str());
        return;
    }
    compare(state, home.environment("xcb", server.display(), bus.address()), &watcher);
}

void KaynnistysXvfb(benchmark::State& state)
{
    underXvfb(state, false);
}

void KaynnistysXvfbIstuntovaylalla(benchmark::State& state)
{
    underXvfb(state, true);
}

} // namespace

BENCHMARK(KaynnistysTyhjaanVerrattuna)->UseManualTime()->Iterations(100)->Unit(benchmark::kMillisecond);
BENCHMARK(KaynnistysXvfb)->UseManualTime()->Iterations(31)->Unit(benchmark::kMillisecond);
BENCHMARK(KaynnistysXvfbIstuntovaylalla)->UseManualTime()->Iterations(31)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
