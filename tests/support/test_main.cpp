// The shared main of the core tests: folders of the process's own, and no
// QApplication.
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    testing_support::isolateFolders();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
