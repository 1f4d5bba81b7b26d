#pragma once

#include <QObject>

namespace common::ui {

// Watches the showing of every window of the program (the application object
// keeps one for the run). A window the program has not sized itself gets the
// size Qt gives it at its showing, its controls' size bounded by two thirds of
// the screen; this gives it the room its controls ask for, as far as the work
// area holds it (`tarvittavaKoko`), before it reaches the screen. A window
// whose size the program has set keeps it.
class Tarvekoko : public QObject {
public:
    explicit Tarvekoko(QObject* vanhempi);

protected:
    bool eventFilter(QObject* kohde, QEvent* tapahtuma) override;
};

} // namespace common::ui
