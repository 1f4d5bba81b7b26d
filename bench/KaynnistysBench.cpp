// Start-up to the shown main window, against an empty Qt Widgets program that
// shows a QMainWindow. The empty program runs twice over: with its window at
// the size the program's main window takes, and at its own (small) size. The
// three are started in turn as processes on the offscreen platform; each run is
// timed from the spawn to the exit. The program ends under its measuring hook
// (ARAVO_LOPETA_KUN_NAKYVISSA) right after its first paint.
//
// The program reads its settings and databases from its own folder and writes the
// settings back at exit, so it runs from a copy of the program folder in a
// temporary folder, which is also its HOME: the build's files stay as they are.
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

// A copy of the program folder: the program and its data files, without the other
// executables of the build.
class ProgramCopy {
public:
    ProgramCopy()
    {
        std::string pattern = (fs::temp_directory_path() / "aravo_startup_XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            return;
        folder_ = pattern;
        const fs::path source = ARAVO_STARTUP_BENCH_PROGRAM_DIR;
        for (const fs::directory_entry& entry : fs::directory_iterator(source)) {
            const bool executable =
                entry.is_regular_file() && (entry.status().permissions() & fs::perms::owner_exec) != fs::perms::none;
            if (!executable || entry.path().filename() == fs::path(ARAVO_STARTUP_BENCH_PROGRAM).filename())
                fs::copy(entry.path(), folder_ / entry.path().filename(), fs::copy_options::recursive);
        }
        fs::create_directory(folder_ / "runtime");
        fs::permissions(folder_ / "runtime", fs::perms::owner_all);
    }
    ~ProgramCopy()
    {
        if (!folder_.empty()) {
            std::error_code ignored;
            fs::remove_all(folder_, ignored);
        }
    }
    ProgramCopy(const ProgramCopy&) = delete;
    ProgramCopy& operator=(const ProgramCopy&) = delete;

    bool ok() const { return !folder_.empty(); }
    std::string program() const { return (folder_ / fs::path(ARAVO_STARTUP_BENCH_PROGRAM).filename()).string(); }

    // The environment of both programs: offscreen, with HOME and the runtime folder in the copy.
    std::vector<std::string> environment() const
    {
        std::vector<std::string> result;
        for (char** variable = environ; *variable; ++variable) {
            const std::string text = *variable;
            const std::string name = text.substr(0, text.find('='));
            if (name != "QT_QPA_PLATFORM" && name != "HOME" && name != "XDG_RUNTIME_DIR")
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
    const ProgramCopy copy;
    if (!copy.ok()) {
        state.SkipWithError("no temporary folder for the program");
        return;
    }
    const std::string program = copy.program();
    const std::string empty = ARAVO_STARTUP_BENCH_EMPTY_PROGRAM;
    const std::vector<std::string> environment = copy.environment();
    // One untimed round first, so that all come from a warm file cache.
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
