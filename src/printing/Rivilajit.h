#pragma once

#include "platform/report/RowMarks.h"
#include "printing/Tulosteet.h"

// What the rows a printout prepares into the plan's YHTEENVETO are: which of
// them head a group (a section of the farm summary, a fertiliser, a base
// parcel), at which level, and which total or close the table. The report
// keeps such a row with the first row under it and names the group again at
// the top of a page the group goes on to.
namespace printing {

// The rule of the rows the preparation writes, told by the preparation itself
// from the shape of the rows it makes; none for a preparation whose rows have
// no groups or that writes no rows for its report. Every preparation says
// which it is.
platform::report::RowMarks Rivilajit(Valmistelu valmistelu);

} // namespace printing
