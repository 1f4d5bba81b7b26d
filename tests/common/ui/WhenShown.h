#pragma once

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace common_ui_tests {

// Runs the action on the dialog once it is shown modally. An action that should
// have closed the dialog but did not fails the test instead of leaving it waiting.
template <class Dialog> void whenShown(std::function<void(Dialog&)> action)
{
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, action] {
        if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
            timer->stop();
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
