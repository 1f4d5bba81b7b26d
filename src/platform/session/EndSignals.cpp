#include "platform/session/EndSignals.h"

#include <QSocketNotifier>
#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace platform::session {

namespace {

constexpr std::array Handled{SIGINT, SIGHUP, SIGTERM};

// What the handler may touch: plain values only.
std::atomic<int> writeEnd{-1};
// The first signal of the ending; 0 before it.
std::atomic<int> first{0};
// The signals stay ignored, not restored, when the object goes.
bool absorbAfter = false;
EndSignals* installed = nullptr;
bool told = false;
std::array<struct sigaction, Handled.size()> previous{};
struct sigaction previousPipe {};
bool pipeIgnored = false;

extern "C" void onSignal(int signal)
{
    int earlier = 0;
    if (!first.compare_exchange_strong(earlier, signal) && signal == SIGINT && earlier == SIGINT) {
        // A second Ctrl+C: the user wants out now. A Ctrl+C after the terminal
        // closed or the session began to end belongs to that same ending.
        std::signal(SIGINT, SIG_DFL);
        std::raise(SIGINT);
        return;
    }
    const int saved = errno;
    const auto byte = static_cast<unsigned char>(signal);
    const int end = writeEnd.load();
    if (end >= 0) [[maybe_unused]]
        const auto written = ::write(end, &byte, 1);
    errno = saved;
}

} // namespace

EndSignals::EndSignals(QObject* parent) : QObject(parent)
{
    if (installed || ::pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    installed = this;
    told = false;
    first = 0;
    writeEnd = pipe_[1];
    notifier_ = new QSocketNotifier(pipe_[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &EndSignals::readSignal);
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < Handled.size(); ++i)
        ::sigaction(Handled[i], &action, &previous[i]);
}

EndSignals::~EndSignals()
{
    if (installed != this)
        return;
    // The program's own end goes on after this object (the locks it releases
    // last): a signal then is absorbed rather than ending it half way.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    for (std::size_t i = 0; i < Handled.size(); ++i)
        ::sigaction(Handled[i], absorbAfter ? &ignore : &previous[i], nullptr);
    absorbAfter = false;
    if (pipeIgnored)
        ::sigaction(SIGPIPE, &previousPipe, nullptr);
    pipeIgnored = false;
    writeEnd = -1;
    installed = nullptr;
    told = false;
    first = 0;
    delete notifier_;
    ::close(pipe_[0]);
    ::close(pipe_[1]);
}

void EndSignals::absorbUntilExit()
{
    absorbAfter = true;
}

bool EndSignals::ending()
{
    return installed && told;
}

void EndSignals::whenEnding(QObject* context, std::function<void()> work)
{
    if (!installed)
        return;
    if (told) {
        work();
        return;
    }
    connect(
        installed, &EndSignals::requested, context, [work = std::move(work)](int) { work(); },
        Qt::SingleShotConnection);
}

void EndSignals::readSignal()
{
    unsigned char byte = 0;
    int first = 0;
    while (::read(pipe_[0], &byte, 1) == 1) {
        if (first == 0)
            first = byte;
    }
    if (first == 0 || told)
        return;
    told = true;
    // The terminal may be gone with the reader of our output: writing a message
    // on the way out must not end the program before its close is done.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    pipeIgnored = ::sigaction(SIGPIPE, &ignore, &previousPipe) == 0;
    emit requested(first);
}

} // namespace platform::session
