#include "common/ui/MessageBoxPresenter.h"

#include "common/Ohjelmatiedot.h"

#include <QApplication>
#include <QMessageBox>

namespace common::ui {

namespace {

QMessageBox::Icon kuvake(Icon icon)
{
    switch (icon) {
    case Icon::Information:
        return QMessageBox::Information;
    case Icon::Warning:
        return QMessageBox::Warning;
    case Icon::Question:
        return QMessageBox::Question;
    case Icon::Stop:
        return QMessageBox::Critical;
    case Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons painikkeet(Buttons buttons)
{
    switch (buttons) {
    case Buttons::Ok:
        return QMessageBox::Ok;
    case Buttons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case Buttons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case Buttons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Buttons::RetryCancel:
        return QMessageBox::Retry | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

Answer vastaus(int painike)
{
    switch (painike) {
    case QMessageBox::Cancel:
        return Answer::Cancel;
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Retry:
        return Answer::Retry;
    default:
        return Answer::Ok;
    }
}

QMessageBox::StandardButton painike(Answer answer)
{
    switch (answer) {
    case Answer::Ok:
        return QMessageBox::Ok;
    case Answer::Cancel:
        return QMessageBox::Cancel;
    case Answer::Yes:
        return QMessageBox::Yes;
    case Answer::No:
        return QMessageBox::No;
    case Answer::Retry:
        return QMessageBox::Retry;
    }
    return QMessageBox::NoButton;
}

} // namespace

Answer MessageBoxPresenter::show(const Message& message)
{
    QMessageBox box(kuvake(message.icon), message.title.isEmpty() ? ohjelmanNimi() : message.title,
                    message.text, painikkeet(message.buttons), QApplication::activeWindow());
    if (message.systemModal) {
        // The nearest to a system-modal box: above every window until closed.
        box.setWindowModality(Qt::ApplicationModal);
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
    }
    // Closing the box's window counts as its cancelling button.
    if (message.buttons == Buttons::RetryCancel || message.buttons == Buttons::OkCancel
        || message.buttons == Buttons::YesNoCancel)
        box.setEscapeButton(QMessageBox::Cancel);
    else if (message.buttons == Buttons::YesNo)
        box.setEscapeButton(QMessageBox::No);
    if (message.defaultAnswer)
        box.setDefaultButton(painike(*message.defaultAnswer));
    return vastaus(box.exec());
}

void MessageBoxPresenter::beep()
{
    QApplication::beep();
}

} // namespace common::ui
