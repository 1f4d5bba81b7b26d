#pragma once

#include <QApplication>
#include <QList>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <utility>

namespace common_ui_tests {

namespace detail {

// The timers of actions whose dialog has not been shown yet. The test's end
// takes them away, so that a dialog of a later test never meets the action of
// one that failed before its dialog came, with the locals it refers to gone.
inline QList<QPointer<QTimer>>& pendingTimers()
{
    static QList<QPointer<QTimer>> timers;
    return timers;
}

struct PendingTimersEndWithTheTest : testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override
    {
        for (const QPointer<QTimer>& timer : std::exchange(pendingTimers(), {}))
            delete timer.data();
    }
};

inline void endPendingTimersWithTheTest()
{
    static const bool added = [] {
        testing::UnitTest::GetInstance()->listeners().Append(new PendingTimersEndWithTheTest);
        return true;
    }();
    (void)added;
}

} // namespace detail

// Runs the action on the dialog once it is shown modally, within the test. An
// action that should have closed the dialog but did not fails the test instead
// of leaving it waiting.
template <class Dialog> void whenShown(std::function<void(Dialog&)> action)
{
    detail::endPendingTimersWithTheTest();
    auto* timer = new QTimer;
    detail::pendingTimers() << timer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, action] {
        if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
            timer->stop();
            detail::pendingTimers().removeAll(timer);
            timer->deleteLater();
            action(*dialog);
            if (dialog->isVisible()) {
                ADD_FAILURE() << "the dialog was left open";
                dialog->reject();
            }
        }
    });
    timer->start();
}

// Clicks or double-clicks a line of a list or folder tree as the user does, with the mouse.
template <class View, class Line> void clickLine(View& view, Line* line, bool twice = false)
{
    ASSERT_NE(line, nullptr);
    view.scrollToItem(line);
    const QPoint point = view.visualItemRect(line).center();
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, point);
    if (twice) {
        QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, point);
        QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, point);
    }
}

} // namespace common_ui_tests
