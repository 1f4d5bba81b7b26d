// The shared main of the window tests: folders of the process's own, and one
// QApplication on the offscreen platform, with the screen the executable asks for.
#include "shell/ui/Ovet.h"
#include "support/TestEnvironment.h"

#include "common/ui/Sovellus.h"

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
    common::ui::Sovellus application(argc, argv);
    // The windows open each other as in the program.
    shell::ui::asennaOvet();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
