/*
 * Stands in for the user in tests. While an object lives it is the program's presenter: show()
 * records each message, checks the button words in its text and returns an answer, from the script
 * first and by the fallback rule after that. The free functions pull button words out of a text
 * and compare them with the captions of the box. show() checks legend lines alone, while
 * namesOnlyItsButtons() also counts quoted captions and fails on a text that names none.
 */
#include "support/RecordingPresenter.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace testing_support {

namespace {

// What the standard buttons read, and what texts have called them.
const QString ButtonWords = "Kyllä|Ei|Peru|Peruuta|OK|Yritä uudelleen";

// A question's legend of its buttons, one a line: "Kyllä= kopioi...".
QStringList legendButtons(const QString& text)
{
    // The word must begin a line and be followed by "=". That "=" also makes "Peruuta=" match
    // whole, since the shorter "Peru" fails there and the next alternative is tried.
    static const QRegularExpression legend("(?:^|[\\r\\n])\\s*(" + ButtonWords + ")\\s*=",
                                           QRegularExpression::CaseInsensitiveOption);
    QStringList named;
    for (const auto& match : legend.globalMatch(text))
        named << match.captured(1);
    return named;
}

QStringList notAmong(const QStringList& named, const QStringList& captions)
{
    QStringList others;
    for (const QString& name : named) {
        // The comparison is case-sensitive although the patterns are not: a legend "kyllä=" is
        // captured as "kyllä" and counts as foreign beside a button "Kyllä".
        if (!captions.contains(name))
            others << name;
    }
    return others;
}

} // namespace

QStringList buttonCaptions(common::Buttons buttons)
{
    QStringList captions;
    for (common::Answer answer : common::answersOf(buttons))
        captions << common::buttonCaption(answer).remove(u'&');
    return captions;
}

QStringList buttonsNamedIn(const QString& text)
{
    static const QRegularExpression quoted("\"(" + ButtonWords + ")\"", QRegularExpression::CaseInsensitiveOption);
    // Legend words come first, then quoted ones, so the list is not in text order and a word named
    // both ways appears twice.
    QStringList named = legendButtons(text);
    for (const auto& match : quoted.globalMatch(text))
        named << match.captured(1);
    return named;
}

::testing::AssertionResult namesOnlyItsButtons(const common::Message& message)
{
    const QStringList named = buttonsNamedIn(message.text);
    if (named.isEmpty())
        return ::testing::AssertionFailure() << "names no button: " << message.text.toStdString();
    const QStringList others = notAmong(named, buttonCaptions(message.buttons));
    if (!others.isEmpty())
        return ::testing::AssertionFailure()
               << "names " << others.join(", ").toStdString() << " beside the buttons "
               << buttonCaptions(message.buttons).join(", ").toStdString() << ": " << message.text.toStdString();
    return ::testing::AssertionSuccess();
}

RecordingPresenter::RecordingPresenter(Answers beyondScript)
    : previous_(common::presenter()), beyondScript_(beyondScript)
{
    common::setPresenter(this);
}

RecordingPresenter::~RecordingPresenter()
{
    // Puts back the presenter found at construction, so nested recorders must end in the reverse
    // order of their making.
    common::setPresenter(previous_);
}

common::Answer RecordingPresenter::show(const common::Message& message)
{
    // Recorded before whileShown runs, so that callback already finds this message last in the
    // list.
    messages << message;
    // Every question says what it gets when no one is there to answer it.
    if (!common::namesItsUnattendedAnswer(message))
        ADD_FAILURE() << "a question names no unattended answer among its buttons: " << message.text.toStdString();
    // A legend of the buttons names the buttons the box has, as they read.
    if (const QStringList others = notAmong(legendButtons(message.text), buttonCaptions(message.buttons));
        !others.isEmpty())
        ADD_FAILURE() << "a question's legend names " << others.join(", ").toStdString()
                      << ", which are none of its buttons: " << message.text.toStdString();
    // Runs before the script is looked at, so an answer queued by the callback can serve this same
    // message.
    if (whileShown)
        whileShown();
    if (!script_.isEmpty())
        return script_.dequeue();
    if (beyondScript_ == Answers::AsNoOneThere)
        return common::unattendedAnswer(message);
    switch (message.buttons) {
    case common::Buttons::YesNo:
    case common::Buttons::YesNoCancel:
    case common::Buttons::YesNoDefaultNo:
        // Yes also for YesNoDefaultNo: the fallback follows the first button, not the default one.
        return common::Answer::Yes;
    case common::Buttons::RetryCancel:
        return common::Answer::Retry;
    default:
        return common::Answer::Ok;
    }
}

QStringList RecordingPresenter::texts() const
{
    QStringList all;
    for (const common::Message& m : messages)
        all << m.text;
    return all;
}

} // namespace testing_support
