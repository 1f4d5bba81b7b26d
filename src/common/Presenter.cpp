#include "common/Presenter.h"

#include <cstdio>

namespace common {

namespace {
Presenter* installed = nullptr;

Answer firstButton(Buttons buttons)
{
    switch (buttons) {
    case Buttons::Ok:
    case Buttons::OkCancel:
        return Answer::Ok;
    case Buttons::YesNo:
    case Buttons::YesNoCancel:
    case Buttons::YesNoDefaultNo:
    case Buttons::YesNoCancelDefaultNo:
        return Answer::Yes;
    case Buttons::RetryCancel:
        return Answer::Retry;
    }
    return Answer::Ok;
}
} // namespace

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
    std::fprintf(stderr, "%s\n", message.text.toLocal8Bit().constData());
    return message.buttons == Buttons::RetryCancel ? Answer::Cancel : firstButton(message.buttons);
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
