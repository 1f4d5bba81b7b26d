#include "common/ui/Odota.h"

#include <QCoreApplication>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Only what the pause lets run is checked here, never how long it lasts.
TEST(Odota, PendingEventsRunDuringThePause)
{
    int ran = 0;
    QMetaObject::invokeMethod(
        qApp, [&ran] { ++ran; }, Qt::QueuedConnection);
    QTimer::singleShot(0, qApp, [&ran] { ++ran; });
    PERUS::Odota(0.05);
    EXPECT_EQ(ran, 2);
}

TEST(Odota, AStartLongAgoStillLetsEventsRunOnce)
{
    int ran = 0;
    QMetaObject::invokeMethod(
        qApp, [&ran] { ++ran; }, Qt::QueuedConnection);
    PERUS::Odota(10, PERUS::Millisekunnit() - 6000);
    EXPECT_EQ(ran, 1);
}

} // namespace
