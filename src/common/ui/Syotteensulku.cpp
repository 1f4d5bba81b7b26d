#include "common/ui/Syotteensulku.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

namespace common::ui {

Syotteensulku::Syotteensulku() : modaaliAlussa_(QApplication::activeModalWidget())
{
    QCoreApplication::instance()->installEventFilter(this);
}

Syotteensulku::~Syotteensulku()
{
    // What the user did meanwhile and is still queued comes now, to the filter, and goes.
    QCoreApplication::processEvents();
    QCoreApplication::instance()->removeEventFilter(this);
}

void Syotteensulku::pidaSuljettuna(QWidget* ikkuna)
{
    suljetut_ << ikkuna;
}

bool Syotteensulku::onSyote(const QEvent& tapahtuma)
{
    switch (tapahtuma.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::Drop:
        return true;
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseMove:
        // A drag; the pointer merely passing over is no input.
        return static_cast<const QMouseEvent&>(tapahtuma).buttons() != Qt::NoButton;
    case QEvent::Close:
        // The close button of a window's title bar; a window the program closes is no input.
        return tapahtuma.spontaneous();
    default:
        return false;
    }
}

bool Syotteensulku::paasee(QObject* kohde) const
{
    QWidget* modaali = QApplication::activeModalWidget();
    if (!modaali || modaali == modaaliAlussa_ || suljetut_.contains(modaali))
        return false;
    // Shortcuts go to actions, which the modal window's own context already confines.
    if (!kohde->isWidgetType())
        return true;
    for (auto* w = static_cast<QWidget*>(kohde); w; w = w->parentWidget()) {
        if (w == modaali)
            return true;
    }
    return false;
}

bool Syotteensulku::eventFilter(QObject* kohde, QEvent* tapahtuma)
{
    // The window system's windows hand their input on to the widgets, where it is judged.
    if (kohde->isWindowType() || !onSyote(*tapahtuma) || paasee(kohde))
        return false;
    if (tapahtuma->type() == QEvent::Close)
        tapahtuma->ignore();
    return true;
}

} // namespace common::ui
