#pragma once

#include "platform/report/Report.h"
#include "platform/report/TextRendering.h"
#include "support/TestFolder.h"

#include <QString>

namespace printing_tests {

// The text rendering of a printout's definition run over the rows its preparer
// has written into the plan.
inline QString raporttiteksti(const QString& polku, const QString& maarittely)
{
    platform::report::Report raportti;
    raportti.reportFile = testing_support::programFolder() + "raportitA10/" + maarittely;
    raportti.dataFile = polku;
    return platform::report::renderText(raportti.prepare());
}

} // namespace printing_tests
