// The main of the window benchmarks: one QApplication on the offscreen platform,
// made before any benchmark runs.
#include "shell/ui/Ovet.h"

#include <QApplication>
#include <benchmark/benchmark.h>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication sovellus(argc, argv);
    shell::ui::asennaOvet();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
