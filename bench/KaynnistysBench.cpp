// Start-up to the shown main window, against an empty Qt Widgets program that
// shows a QMainWindow. The empty program runs twice over: with its window at
// the size the program's main window takes, and at its own (small) size. The
// three are started in turn as processes on the offscreen platform; each run is
// timed from the spawn to the exit. The program ends under its measuring hook
// (ARAVO_LOPETA_KUN_NAKYVISSA) right after its first paint.
//
// The program keeps its settings and databases in the user's folders, made from
// the delivered files at its first start: it runs with a temporary HOME (and no
// XDG folders of the caller), so that the user's own files stay as they are.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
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

    // The environment of the programs: offscreen, with HOME and the runtime folder here.
    std::vector<std::string> environment() const
    {
        std::vector<std::string> result;
        for (char** variable = environ; *variable; ++variable) {
            const std::string text = *variable;
            const std::string name = text.substr(0, text.find('='));
            if (name != "QT_QPA_PLATFORM" && name != "HOME" && !name.starts_with("XDG_"))
                result.push_back(text);
        }
        result.push_back("QT_QPA_PLATFORM=offscreen");
        result.push_back("HOME=" + folder_.string());
        result.push_back("XDG_RUNTIME_DIR=" + (folder_ / "runtime").string());
        result.push_back("ARAVO_LOPETA_KUN_NAKYVISSA=1");
        return result;
    }

private:
    fs::path folder_;
};

// Runs the program to its end; the wall time from the spawn to the exit in
// seconds, or a negative value when it could not be started or failed.
double timedRun(const std::string& program, const std::vector<std::string>& environment,
                std::vector<std::string> arguments = {})
{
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

    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid)
        return -1;
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return std::chrono::duration<double>(end - start).count();
}

double median(std::vector<double> values)
{
    std::ranges::sort(values);
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The main window's size on the offscreen screen (96 dpi) from the delivered
// settings, in pixels: the empty program's window is shown at it, so that both
// fill and paint as many pixels.
const std::vector<std::string> kMainWindowSize{"640", "680"};

// Iteration time is the program's run; the counters give the medians and the
// fastest runs of the programs, and the program's as multiples of the empty
// program's: "ratio" against the window of the same size, "ratio_small"
// against the empty program's own size.
void KaynnistysTyhjaanVerrattuna(benchmark::State& state)
{
    const TemporaryHome home;
    if (!home.ok()) {
        state.SkipWithError("no temporary home folder for the program");
        return;
    }
    const std::string program = ARAVO_STARTUP_BENCH_PROGRAM;
    const std::string empty = ARAVO_STARTUP_BENCH_EMPTY_PROGRAM;
    const std::vector<std::string> environment = home.environment();
    // One untimed round first, so that all come from a warm file cache and the
    // program's first start has made the user's files.
    if (timedRun(empty, environment) < 0 || timedRun(empty, environment, kMainWindowSize) < 0 ||
        timedRun(program, environment) < 0) {
        state.SkipWithError("the program or the empty program did not start and end cleanly");
        return;
    }

    std::vector<double> programTimes;
    std::vector<double> emptyTimes;
    std::vector<double> smallTimes;
    for (auto _ : state) {
        const double smallTime = timedRun(empty, environment);
        const double emptyTime = timedRun(empty, environment, kMainWindowSize);
        const double programTime = timedRun(program, environment);
        if (smallTime < 0 || emptyTime < 0 || programTime < 0) {
            state.SkipWithError("a run did not end cleanly");
            return;
        }
        smallTimes.push_back(smallTime);
        emptyTimes.push_back(emptyTime);
        programTimes.push_back(programTime);
        state.SetIterationTime(programTime);
    }
    const double programMedian = median(programTimes);
    const double emptyMedian = median(emptyTimes);
    const double smallMedian = median(smallTimes);
    state.counters["aravo_ms"] = benchmark::Counter(programMedian * 1000);
    state.counters["empty_ms"] = benchmark::Counter(emptyMedian * 1000);
    state.counters["empty_small_ms"] = benchmark::Counter(smallMedian * 1000);
    state.counters["ratio"] = benchmark::Counter(programMedian / emptyMedian);
    state.counters["ratio_small"] = benchmark::Counter(programMedian / smallMedian);
    // The fastest runs, less swayed by other work on the machine.
    state.counters["best_ratio"] = benchmark::Counter(std::ranges::min(programTimes) / std::ranges::min(emptyTimes));
}

} // namespace

BENCHMARK(KaynnistysTyhjaanVerrattuna)->UseManualTime()->Iterations(100)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
