#pragma once

#include "platform/report/Report.h"

class QWidget;

namespace records::ui {

// Runs a balance printout set up by its model: a preview at 1, 1 over the
// screen's size (shown maximised), the hourglass while it runs, a printout for a
// missing printer offered as a PDF file, and a report that cannot be produced
// told in the program-error box "Tulosta raportti".
void ajaTaseraportti(platform::report::Report raportti, QWidget* omistaja);

} // namespace records::ui
