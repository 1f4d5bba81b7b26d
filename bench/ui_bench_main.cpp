// The main of the window benchmarks: one QApplication on the offscreen platform,
// made before any benchmark runs.
#include "Ikkunasovellus.h"

#include <QByteArray>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return bench::ajaIkkunoissa(argc, argv);
}
