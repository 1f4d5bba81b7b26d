#pragma once

#include <QScrollArea>

class QVBoxLayout;

namespace common::ui {

// The scrolled frame of a form's controls: it asks for room for all of them and
// for the scroll bar beside them, so that only a screen smaller than the form
// makes it scroll.
class Ohjainalue : public QScrollArea {
    Q_OBJECT
public:
    using QScrollArea::QScrollArea;

    QSize sizeHint() const override;
};

// The window's layout: its controls (`sisalto`) in a frameless Ohjainalue, which
// takes the room left over; the caller adds what stays in sight below them (the
// buttons) to the layout given back.
QVBoxLayout* vieritettavaAsettelu(QWidget& ikkuna, QWidget* sisalto);

// Puts the controls of a window laid out by a layout into an Ohjainalue when
// the least size they take (`pienin`, the window's) is more than the room its
// inside has: every control can then be scrolled to, and a row of buttons at
// the bottom of the window stays in sight below them. A window already
// scrolling, or one without a layout, is left as it is. True when the window's
// controls now scroll.
bool vieritaAhtaat(QWidget& ikkuna, QSize pienin, QSize tila);

// The least width the window's controls take, with its layout activated. Once
// they scroll in an Ohjainalue the window's own minimumSizeHint() is the
// frame's, which no longer sees them: their least width is then counted with
// the scroll bar beside them, as before they were put there.
int ohjaintenPieninLeveys(QWidget& ikkuna);

} // namespace common::ui
