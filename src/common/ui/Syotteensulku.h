#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QEvent;
class QWidget;

namespace common::ui {

// Holds back the user's mouse and keys for its lifetime, for work that runs in one
// go while its windows show: a click or key meanwhile reaches no window, and what is
// still queued when the work ends is taken and dropped before input flows again, so
// that it does not land on whatever stands under the pointer by then. A modal window
// that comes up meanwhile (a box the work asks with) gets its input as usual, unless
// it is one the guard keeps closed (the work's own progress window).
class Syotteensulku : public QObject {
    Q_OBJECT
public:
    Syotteensulku();
    ~Syotteensulku() override;
    Syotteensulku(const Syotteensulku&) = delete;
    Syotteensulku& operator=(const Syotteensulku&) = delete;

    // Keeps input from this window too when it is the modal window.
    void pidaSuljettuna(QWidget* ikkuna);

    // The events the guard holds back: the mouse's buttons, drags and wheel, keys
    // and shortcuts, touch and pen, and the window system's close request.
    static bool onSyote(const QEvent& tapahtuma);

protected:
    bool eventFilter(QObject* kohde, QEvent* tapahtuma) override;

private:
    bool paasee(QObject* kohde) const;

    QPointer<QWidget> modaaliAlussa_;
    QList<QPointer<QWidget>> suljetut_;
};

} // namespace common::ui
