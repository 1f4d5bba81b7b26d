#include "common/Presenter.h"

#include <cstdio>

namespace common {

namespace {
Presenter* installed = nullptr;

// The button Enter would press, except that a failure is never retried with
// no one there to mend its cause.
Answer unattendedAnswer(Buttons buttons)
{
    switch (buttons) {
    case Buttons::Ok:
    case Buttons::OkCancel:
        return Answer::Ok;
    case Buttons::YesNo:
    case Buttons::YesNoCancel:
        return Answer::Yes;
    case Buttons::YesNoDefaultNo:
    case Buttons::YesNoCancelDefaultNo:
        return Answer::No;
    case Buttons::RetryCancel:
        return Answer::Cancel;
    }
    return Answer::Ok;
}
} // namespace

Answer UnattendedPresenter::show(const Message& message)
{
    std::fprintf(stderr, "%s\n", message.text.toLocal8Bit().constData());
    return unattendedAnswer(message.buttons);
}

void setPresenter(Presenter* presenter)
{
    installed = presenter;
}

Presenter* presenter()
{
    return installed;
}

Answer show(const Message& message)
{
    if (installed)
        return installed->show(message);
    UnattendedPresenter unattended;
    return unattended.show(message);
}

Answer show(const QString& text, Icon icon, Buttons buttons)
{
    return show(Message{text, icon, buttons, QString(), false});
}

void beep()
{
    if (installed)
        installed->beep();
}

} // namespace common
