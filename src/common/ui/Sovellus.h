#pragma once

#include <QApplication>

class QEvent;
class QObject;

namespace common::ui {

// The program's application object. An exception that leaves an event handler
// (a slot run by a click, a key, a timer) stops at the delivery of the event:
// the failure is told in the program-error box, naming the window it came
// from, and the program goes on. Whatever the failing command had begun to
// store was in a transaction that the unwinding rolled back. Every window is
// shown with the room its controls need, as far as the work area holds it
// (Tarvekoko).
class Sovellus : public QApplication {
public:
    Sovellus(int& argc, char** argv);

    bool notify(QObject* kohde, QEvent* tapahtuma) override;
};

} // namespace common::ui
