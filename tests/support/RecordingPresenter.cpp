#include "support/RecordingPresenter.h"

#include <gtest/gtest.h>

namespace testing_support {

RecordingPresenter::RecordingPresenter(Answers beyondScript)
    : previous_(common::presenter()), beyondScript_(beyondScript)
{
    common::setPresenter(this);
}

RecordingPresenter::~RecordingPresenter()
{
    common::setPresenter(previous_);
}

common::Answer RecordingPresenter::show(const common::Message& message)
{
    messages << message;
    // Every question says what it gets when no one is there to answer it.
    if (!common::namesItsUnattendedAnswer(message))
        ADD_FAILURE() << "a question names no unattended answer among its buttons: " << message.text.toStdString();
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
