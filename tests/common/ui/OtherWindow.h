#pragma once

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace common_ui_tests {

// Another window of the desktop. Activating it takes the activation from the
// program's window the way the window system hands it over: the box with the
// focus gets a focus-out for the window's deactivation, and the same box a
// focus-in when its window is activated again.
class OtherWindow {
public:
    OtherWindow()
    {
        window_.setWindowTitle("Toinen ohjelma");
        window_.resize(200, 100);
    }

    // Shown and active; true once the window system says so.
    bool activate()
    {
        window_.show();
        window_.activateWindow();
        return QTest::qWaitForWindowActive(&window_);
    }

    // Gone from the screen without handing the activation anywhere, as a
    // message box closes: the window under it is activated only later.
    void close() { window_.hide(); }

    // The user's window comes back into focus.
    static bool backTo(QWidget& window)
    {
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window);
    }

    QWidget& widget() { return window_; }

private:
    QWidget window_;
};

} // namespace common_ui_tests
