// The main of the window benchmarks under an X server: an Xvfb of their own
// (no window manager), and one QApplication on it through xcb, made before any
// benchmark runs. Without Xvfb the application runs offscreen and the
// benchmarks skip, saying why.
#include "Ikkunasovellus.h"
#include "XDisplay.h"
#include "XvfbServer.h"

#include <QByteArray>

namespace {

bench::XDisplay naytto;

} // namespace

const bench::XDisplay& bench::xDisplay()
{
    return naytto;
}

int main(int argc, char* argv[])
{
    const XvfbServer palvelin;
    if (palvelin.ok()) {
        naytto.display = palvelin.display();
        qputenv("QT_QPA_PLATFORM", "xcb");
        qputenv("DISPLAY", QByteArray::fromStdString(naytto.display));
    } else {
        naytto.error = palvelin.error();
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // The display of the caller's desktop is not the benchmark's.
    qunsetenv("WAYLAND_DISPLAY");
    qunsetenv("XAUTHORITY");
    return bench::ajaIkkunoissa(argc, argv);
}
