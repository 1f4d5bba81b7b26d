#pragma once

#include "common/Presenter.h"

#include <QObject>
#include <QTimer>

class QWidget;

namespace platform::session {
class EndSignals;
}

namespace shell::ui {

// Ends the program when the terminal or the desktop asks it to, as the user's
// closing of the main window does: the dialogs and waits open at that moment
// give up as their Cancel does, no question is put to anyone (each gets the
// answer it names for no one there, the one that stores, deletes and replaces
// nothing, and is written to standard error), and the main window then closes
// with its usual unloading: the ledger page, the memos, the settings and the
// locks.
class EndFromOutside : public QObject {
public:
    // `restingLoopLevel` is the depth of event loops at which the program waits
    // for the user with nothing of its own waiting: 1 under QApplication::exec.
    EndFromOutside(QWidget& mainWindow, platform::session::EndSignals& requests, int restingLoopLevel = 1);
    ~EndFromOutside() override;

    EndFromOutside(const EndFromOutside&) = delete;
    EndFromOutside& operator=(const EndFromOutside&) = delete;

private:
    void begin();
    // One turn of the ending: gives up the innermost dialog or popup, or closes
    // the main window once nothing waits any more.
    void step();

    QWidget& mainWindow_;
    const int restingLoopLevel_;
    QTimer turns_;
    int turnsLeft_ = 0;
    common::UnattendedPresenter unattended_;
    common::Presenter* previous_ = nullptr;
    bool begun_ = false;
};

} // namespace shell::ui
