// The shared main of the window tests: folders of the process's own, and one
// QApplication on the offscreen platform, with the screen the executable asks for.
#include "support/TestEnvironment.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    testing_support::isolateFolders();
#ifdef ARAVO_TEST_SCREEN
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" ARAVO_TEST_SCREEN);
#else
    qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
