#pragma once

#include "common/Presenter.h"
#include "support/QtPrinters.h"

#include <QList>
#include <QQueue>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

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

// The captions of a box's buttons as the user reads them, without the key's mark.
QStringList buttonCaptions(common::Buttons buttons);
// The buttons a text names, as it writes them: a legend line ("Kyllä= kopioi...")
// or a caption in quotes ("vastaa \"Kyllä\""), of the words boxes' buttons read.
QStringList buttonsNamedIn(const QString& text);
// Whether the message's text names buttons and every one of them as one of its
// own buttons reads.
::testing::AssertionResult namesOnlyItsButtons(const common::Message& message);

} // namespace testing_support
