#pragma once

#include "platform/report/ReportModel.h"

class QPagedPaintDevice;

namespace platform::report::ui {

// Sets the page every report is printed on: A4 with 15 mm margins, portrait or landscape.
void setReportPage(QPagedPaintDevice& device, bool landscape = false);

// Paints the report on the device's pages as its PageLayout places it: the page
// head (when the report has one), the title and the column headings at the top of
// every page, as many rows as fit below them
// with every line the layout broke their texts into, and "Sivu n/m" at the foot.
// A report without rows still gives one page.
// A form layout is painted as FormLayout places it, one page per bands' worth of rows.
// Returns false when the device cannot be painted on.
bool paintReport(const ReportModel& model, QPagedPaintDevice& device);

} // namespace platform::report::ui
