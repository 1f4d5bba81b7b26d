#include "support/RecordingPresenter.h"

namespace testing_support {

RecordingPresenter::RecordingPresenter() : previous_(common::presenter())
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
    if (whileShown)
        whileShown();
    if (!script_.isEmpty())
        return script_.dequeue();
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
