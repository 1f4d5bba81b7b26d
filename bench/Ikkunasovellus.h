#pragma once

#include "shell/ui/Ovet.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace bench {

// Runs the benchmarks the command line names in one QApplication on the
// platform the environment names, with the program's doors in place.
inline int ajaIkkunoissa(int argc, char* argv[])
{
    QApplication sovellus(argc, argv);
    shell::ui::asennaOvet();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace bench
