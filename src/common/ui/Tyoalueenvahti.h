#pragma once

#include <QHash>
#include <QObject>

class QWidget;

namespace common::ui {

// Keeps the frame of every window of the program inside the desktop work area
// for as long as the watcher lives (the program's main keeps one for the run).
// A window is looked at once it is on the screen, in the frame the window
// manager has put round it (the frame is known only then: a window placed right
// after its showing was placed by a guess), and whenever it grows: one that reaches over an edge is
// moved back, and one larger than the area is made as small as the area, as far
// as its controls let it; one whose scrolled controls miss room as it is first
// seen gets it, as far as the area holds it. A window the user moves later is
// left where it is put.
class Tyoalueenvahti : public QObject {
public:
    Tyoalueenvahti();
    ~Tyoalueenvahti() override;
    Tyoalueenvahti(const Tyoalueenvahti&) = delete;
    Tyoalueenvahti& operator=(const Tyoalueenvahti&) = delete;

protected:
    bool eventFilter(QObject* kohde, QEvent* tapahtuma) override;

private:
    void katsoPian(QWidget& ikkuna, bool aina);
    void katso(QWidget& ikkuna, bool aina);
    void vahvista(QWidget& ikkuna);

    bool katsotaan_ = false;
    // The windows waiting for their look, and whether it is to be made even
    // for a window already settled.
    QHash<const QObject*, bool> odottavat_;
};

} // namespace common::ui
