// The main of the window tests under a real desktop: an Xvfb server of the
// process's own with a screen of ARAVO_TEST_XSCREEN ("WIDTHxHEIGHT", 1024x768
// when unset), openbox managing it, and one QApplication on the xcb platform
// there. Without Xvfb or openbox the cases are skipped, saying which is missing
// (support/WindowManager.h).
#include "common/ui/Tyoalueenvahti.h"
#include "shell/ui/Ovet.h"
#include "support/TestEnvironment.h"
#include "support/WindowManager.h"
#include "support/XvfbServer.h"

#include "common/ui/Sovellus.h"

#include <QApplication>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

int main(int argc, char* argv[])
{
    testing_support::isolateFolders();
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the cases needs no display.
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    const QByteArray koko =
        qEnvironmentVariableIsSet("ARAVO_TEST_XSCREEN") ? qgetenv("ARAVO_TEST_XSCREEN") : QByteArray("1024x768");
    const XvfbServer palvelin(koko.toStdString());
    std::optional<WindowManager> ikkunamanageri;
    if (palvelin.ok())
        ikkunamanageri.emplace(palvelin.display());
    if (!palvelin.ok())
        WindowManager::missing() = palvelin.error();
    else if (!ikkunamanageri->ok())
        WindowManager::missing() = ikkunamanageri->error();
    if (WindowManager::missing().empty()) {
        qputenv("DISPLAY", QByteArray::fromStdString(palvelin.display()));
        qputenv("QT_QPA_PLATFORM", "xcb");
    } else {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    common::ui::Sovellus application(argc, argv);
    shell::ui::asennaOvet();
    // Every window kept inside the work area as in the program.
    const common::ui::Tyoalueenvahti vahti;
    return RUN_ALL_TESTS();
}
