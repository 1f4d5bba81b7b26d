#include "shell/ui/EndFromOutside.h"

#include "platform/session/EndSignals.h"

#include <QApplication>
#include <QDialog>
#include <QThread>
#include <QWidget>

namespace shell::ui {

namespace {

// A turn every 10 ms for at most about ten seconds: what has not given way by
// then (a wait that does not know of the ending) is left, and the program ends
// as the main window's destruction ends it, releasing its locks on the way.
constexpr int TurnMs = 10;
constexpr int MostTurns = 1000;

} // namespace

EndFromOutside::EndFromOutside(QWidget& mainWindow, platform::session::EndSignals& requests, int restingLoopLevel)
    : mainWindow_(mainWindow), restingLoopLevel_(restingLoopLevel)
{
    turns_.setInterval(TurnMs);
    connect(&turns_, &QTimer::timeout, this, &EndFromOutside::step);
    connect(&requests, &platform::session::EndSignals::requested, this, &EndFromOutside::begin);
}

EndFromOutside::~EndFromOutside()
{
    if (begun_ && common::presenter() == &unattended_)
        common::setPresenter(previous_);
}

void EndFromOutside::begin()
{
    if (begun_)
        return;
    begun_ = true;
    previous_ = common::presenter();
    common::setPresenter(&unattended_);
    turnsLeft_ = MostTurns;
    step();
}

void EndFromOutside::step()
{
    if (--turnsLeft_ < 0) {
        turns_.stop();
        QCoreApplication::exit(0);
        return;
    }
    if (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
        turns_.start();
        return;
    }
    if (QWidget* modal = QApplication::activeModalWidget()) {
        // A dialog ends as its Cancel ends it; the code that opened it goes on.
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
        turns_.start();
        return;
    }
    if (QThread::currentThread()->loopLevel() > restingLoopLevel_) {
        // A wait of the program's own, given up through EndSignals::whenEnding
        // or over in a moment: the close comes once it has returned.
        turns_.start();
        return;
    }
    if (mainWindow_.close()) {
        turns_.stop();
        QCoreApplication::quit();
        return;
    }
    turns_.start();
}

} // namespace shell::ui
