#pragma once

#include <QScrollArea>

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

} // namespace common::ui
