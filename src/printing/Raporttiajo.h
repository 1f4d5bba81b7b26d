#pragma once

#include "platform/report/Report.h"
#include "printing/TulostusMalli.h"

namespace printing {

// The report the print dialog's request runs: its definition, the plan, the
// formulas, where it goes and, for the preview, the window, with the tables the
// program gives (Johdetuttaulut, Nakymataulut, the open plan's Varastotaulut); the page head shows today as the
// print date. The rows a printout prepares into the plan are of the kinds its
// preparation tells (Rivilajit): a group's row stays with its first row and is
// repeated at the top of a page the group goes on to.
platform::report::Report Raporttiajo(const Raporttipyynto& pyynto);

// The tables a printout of a plan reads through the program's own queries: a
// plan's spreadings (LANTA) with the crop table of the plan each belongs to, so
// that a printout lists a plan's own, told apart from another plan's under the
// same key, and the unit of each spreading's amount (yksikko: "m3" or "t").
QHash<QString, QString> Johdetuttaulut();

} // namespace printing
