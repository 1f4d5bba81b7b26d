/*
 * Sends each message box and question of the core through one program-wide pointer. The short form
 * of show and ask pack their arguments into a Message and end in show(const Message&), which
 * passes it to the installed presenter or, with none, to a temporary UnattendedPresenter.
 * hasButton is the one table of which answers a button set has; answersOf and the choice of an
 * unattended answer both rest on it.
 */
#include "common/Presenter.h"

#include <cstdio>

namespace common {

namespace {
// Never deleted here, so the installed object must stay alive until setPresenter replaces it or
// clears it with nullptr.
Presenter* installed = nullptr;

bool hasButton(Buttons buttons, Answer answer)
{
    switch (buttons) {
    case Buttons::Ok:
        return answer == Answer::Ok;
    case Buttons::OkCancel:
        return answer == Answer::Ok || answer == Answer::Cancel;
    case Buttons::YesNo:
    case Buttons::YesNoDefaultNo:
        return answer == Answer::Yes || answer == Answer::No;
    case Buttons::YesNoCancel:
    case Buttons::YesNoCancelDefaultNo:
        return answer == Answer::Yes || answer == Answer::No || answer == Answer::Cancel;
    case Buttons::RetryCancel:
        return answer == Answer::Retry || answer == Answer::Cancel;
    }
    return false;
}
} // namespace

bool isQuestion(Buttons buttons)
{
    return buttons != Buttons::Ok;
}

QList<Answer> answersOf(Buttons buttons)
{
    QList<Answer> answers;
    // This order decides the order of the result: YesNoCancel gives Yes, No, Cancel.
    for (Answer answer : {Answer::Yes, Answer::No, Answer::Retry, Answer::Ok, Answer::Cancel}) {
        if (hasButton(buttons, answer))
            answers << answer;
    }
    return answers;
}

QString buttonCaption(Answer answer)
{
    // The Finnish desktop's words for the standard buttons.
    switch (answer) {
    case Answer::Ok:
        return QStringLiteral("OK");
    case Answer::Cancel:
        return QStringLiteral("Peru");
    case Answer::Yes:
        return QStringLiteral("&Kyllä");
    case Answer::No:
        return QStringLiteral("&Ei");
    case Answer::Retry:
        return QStringLiteral("Yritä uudelleen");
    }
    return {};
}

bool namesItsUnattendedAnswer(const Message& message)
{
    // Retrying is never an answer for no one there: nobody mends the cause.
    return !isQuestion(message.buttons) || (message.unattended && *message.unattended != Answer::Retry &&
                                            hasButton(message.buttons, *message.unattended));
}

Answer unattendedAnswer(const Message& message)
{
    if (!isQuestion(message.buttons))
        return Answer::Ok;
    if (namesItsUnattendedAnswer(message))
        return *message.unattended;
    // Reached when the named answer is missing, Retry or not among the buttons: RetryCancel naming
    // Retry gets Cancel, YesNo naming Ok gets No.
    return hasButton(message.buttons, Answer::Cancel) ? Answer::Cancel : Answer::No;
}

Answer UnattendedPresenter::show(const Message& message)
{
    std::fprintf(stderr, "%s\n", message.text.toLocal8Bit().constData());
    return unattendedAnswer(message);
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

Answer show(const QString& text, Icon icon)
{
    return show(Message{text, icon, Buttons::Ok, QString(), false});
}

Answer ask(const QString& text, Icon icon, Buttons buttons, Answer unattended)
{
    // An answer outside the buttons is kept as given; unattendedAnswer replaces it when it is
    // needed.
    Message question{text, icon, buttons, QString(), false};
    question.unattended = unattended;
    return show(question);
}

void beep()
{
    if (installed)
        installed->beep();
}

} // namespace common
