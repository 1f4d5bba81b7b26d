#pragma once

#include "common/Presenter.h"

namespace common::ui {

// Shows the core's messages in message boxes over the active window, titled with
// the program's title unless the message has a title of its own.
class MessageBoxPresenter : public Presenter {
public:
    Answer show(const Message& message) override;
    void beep() override;
};

} // namespace common::ui
