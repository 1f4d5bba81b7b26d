#include "support/WhenReady.h"

#include <QDeadlineTimer>
#include <QPointer>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>

namespace testing_support {

namespace {

constexpr int PollMilliseconds = 10;

void poll(bool bound, QPointer<const QObject> context, std::function<bool()> ready, std::function<void()> action,
          QString what, QDeadlineTimer deadline)
{
    QTimer::singleShot(PollMilliseconds, [=] {
        if (bound && !context)
            return;
        if (ready())
            action();
        else if (deadline.hasExpired())
            cannotProceed("waited in vain for " + what);
        else
            poll(bound, context, ready, action, what, deadline);
    });
}

} // namespace

void whenReady(const QObject* context, std::function<bool()> ready, std::function<void()> action, const QString& what,
               std::chrono::milliseconds ceiling)
{
    poll(context != nullptr, context, std::move(ready), std::move(action), what, QDeadlineTimer(ceiling));
}

void cannotProceed(const QString& why)
{
    ADD_FAILURE() << why.toStdString();
    std::fflush(stdout);
    std::fflush(stderr);
    // Not exit(): the test is inside event loops and windows that static
    // destructors must not meet. The process's folders go as they do at exit.
    std::quick_exit(1);
}

} // namespace testing_support
