#pragma once

#include "common/Presenter.h"
#include "support/QtPrinters.h"

#include <QList>
#include <QQueue>
#include <functional>

namespace testing_support {

// Records every message the core shows and answers questions from a script.
// Installed for its lifetime; a message beyond the script gets the first button,
// or, made to answer as no one there (the desktop session ending under the
// program), each question the unattended answer it names.
class RecordingPresenter : public common::Presenter {
public:
    enum class Answers { FirstButton, AsNoOneThere };
    explicit RecordingPresenter(Answers beyondScript = Answers::FirstButton);
    ~RecordingPresenter() override;

    common::Answer show(const common::Message& message) override;
    void beep() override { ++beeps; }

    void answer(common::Answer next) { script_.enqueue(next); }
    // The answers not used yet are dropped.
    void clearAnswers() { script_.clear(); }
    QStringList texts() const;

    QList<common::Message> messages;
    int beeps = 0;
    // Run while each message is up: a window test makes it take the activation
    // from the form as a message box on the desktop does.
    std::function<void()> whileShown;

private:
    common::Presenter* previous_;
    Answers beyondScript_;
    QQueue<common::Answer> script_;
};

} // namespace testing_support
