#pragma once

#include <QObject>

class QAbstractItemView;

namespace common::ui {

// Tells whether the press of the mouse now under way moved the current line of
// a list or tree. A press is under way from the moment it reaches the view
// (before the view handles it) until the events of its release have been
// handled, so a click handler can tell a click that moved the current line
// from one on the line already current.
class RivinPainallus : public QObject {
    Q_OBJECT
public:
    RivinPainallus(QAbstractItemView& nakyma, QObject* konteksti);

    // True while a press is under way that has moved the current line.
    bool siirsi() const { return siirsi_; }
    // True while a press is under way.
    bool painetaan() const { return painetaan_; }

protected:
    bool eventFilter(QObject* kohde, QEvent* tapahtuma) override;

private:
    bool painetaan_ = false;
    bool siirsi_ = false;
};

} // namespace common::ui
