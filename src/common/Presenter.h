#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace common {

enum class Icon { None, Information, Warning, Question, Stop };
// YesNoDefaultNo, YesNoCancelDefaultNo: with No as the button Enter presses.
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, YesNoDefaultNo, YesNoCancelDefaultNo };
enum class Answer { Ok, Cancel, Yes, No, Retry };

// One message box as the core asks for it: the exact text, the icon, the buttons
// and the title (the program's title when empty). System-modal boxes stay above
// every window until closed.
struct Message {
    QString text;
    Icon icon = Icon::None;
    Buttons buttons = Buttons::Ok;
    QString title;
    bool systemModal = false;
    // The help topic the box's "Ohje" button and F1 open; no such button without one.
    std::optional<qint32> helpContext = std::nullopt;
    // The help collection of the topic by the name the program knows it; empty
    // for the program's own help.
    QString helpCollection = {};
    // The answer of a question when no one is there to give it (the session
    // ending under the program, a box given up unanswered): the one of its
    // buttons that stores, deletes and replaces nothing. Every box of more than
    // one button names it; Enter's button is not always that answer.
    std::optional<Answer> unattended = std::nullopt;
};

// Whether the box asks something: it has more than one button.
bool isQuestion(Buttons buttons);
// The answers the box's buttons give.
QList<Answer> answersOf(Buttons buttons);
// The caption of the button that gives the answer, as the box shows it ("&"
// before the letter of its key): a text that names a button names it so.
QString buttonCaption(Answer answer);
// Whether a question names an unattended answer that is one of its buttons
// (never Retry).
bool namesItsUnattendedAnswer(const Message& message);
// What a box gets when no one answers it: the answer it names, else the one
// that goes no further (Cancel where the box has it, else No).
Answer unattendedAnswer(const Message& message);

// Shows messages and asks questions for the core. The windows layer installs one
// that shows message boxes; tests install one that records and answers from a script.
class Presenter {
public:
    virtual ~Presenter() = default;
    virtual Answer show(const Message& message) = 0;
    // The short warning sound of a refused key or value.
    virtual void beep() {}
};

// Answers for a user who is not there (a tool run without windows, a program
// ending with the desktop session): the text goes to standard error and each
// question gets its unattended answer, so nothing is stored, deleted or
// replaced that a user would have been asked about; a failure is not retried.
class UnattendedPresenter : public Presenter {
public:
    Answer show(const Message& message) override;
};

// Installs the presenter for the whole program; the caller keeps ownership.
void setPresenter(Presenter* presenter);
Presenter* presenter();

// Shows a message through the installed presenter; without one, as
// UnattendedPresenter does.
Answer show(const Message& message);
// Tells the user something: one OK button.
Answer show(const QString& text, Icon icon = Icon::None);
// Asks a question; `unattended` is its answer when no one is there to give it
// (see Message::unattended).
Answer ask(const QString& text, Icon icon, Buttons buttons, Answer unattended);
void beep();

// Tells the user something with the information icon and an OK button.
inline void inform(const QString& text)
{
    show(text, Icon::Information);
}

} // namespace common
