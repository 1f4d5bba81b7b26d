#pragma once

#include "platform/report/Report.h"
#include "printing/TulostusMalli.h"

namespace printing {

// The report the print dialog's request runs: its definition, the plan, the
// formulas, where it goes and, for the preview, the window; the page head shows
// today as the print date.
platform::report::Report Raporttiajo(const Raporttipyynto& pyynto);

} // namespace printing
