#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace platform::session {

// The signals with which a terminal or the desktop asks a program to end:
// Ctrl+C (SIGINT), the terminal closed (SIGHUP) and the session ending
// (SIGTERM). While an object of this class lives, each of them arrives as
// `requested` on the thread that made the object, so that the program can end
// through its own closing instead of dying where it stands. Only the first
// signal is told; later ones are absorbed while the program closes, except a
// second Ctrl+C after a first one, which ends the program at once as the user
// asks.
class EndSignals : public QObject {
    Q_OBJECT
public:
    explicit EndSignals(QObject* parent = nullptr);
    // Gives the three signals back their former handling, or after
    // absorbUntilExit leaves them ignored.
    ~EndSignals() override;

    EndSignals(const EndSignals&) = delete;
    EndSignals& operator=(const EndSignals&) = delete;

    // True once one of the signals has been told: the program is ending and no
    // one is there to answer.
    static bool ending();
    // The program ends when the object goes: the three signals are then left
    // ignored, so that one arriving while the program releases its last locks
    // (after the object, as the process exits) changes nothing.
    static void absorbUntilExit();
    // Runs `work` when the ending is told, or at once when it has been told
    // already; the connection goes with `context`. Without an object of this
    // class nothing ever runs. For waits that must give up when the program ends.
    static void whenEnding(QObject* context, std::function<void()> work);

signals:
    void requested(int signal);

private:
    void readSignal();

    int pipe_[2] = {-1, -1};
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace platform::session
