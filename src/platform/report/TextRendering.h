#pragma once

#include "platform/report/ReportModel.h"

#include <QString>

namespace platform::report {

// The report's pages as plain text, for reviewing a printout and comparing it with
// a kept copy: on each page the page head and a blank line under it (when the
// report has one), the title, the headings and a rule of '-' under them, the lines
// of the rows, and the page number at the right edge; a line of '=' between pages.
// Columns sit on the layout's grid of 2 mm a character (90 characters across the
// page), in their alignment, one blank kept at each column's right edge; a group's
// header starts at the left edge. The texts are broken into lines exactly where the
// printed page breaks them, so the rendering shows every line of the printout whole.
QString renderText(const ReportModel& model);

} // namespace platform::report
