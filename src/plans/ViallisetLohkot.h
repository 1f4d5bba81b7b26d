#pragma once

#include "plandb/Yhteenveto.h"
#include "platform/report/RowMarks.h"

#include <QList>
#include <QStringList>

// The printout of the notice that lists the plans and ledgers still using the
// faulty fertiliser entry.
namespace plans {

// The notice's lines, one per row in the first column, then an empty row and
// the instruction to replace the fertiliser; preceded by the placeholder row 0.
QList<Tulosterivi5> viallistenLohkojenTulosterivit(const QStringList& rivit);

// How the notice's rows print: the first line and a line after the two blanks
// that part the plans from the ledgers head their parts ("KORJATTAVAT ..."),
// whatever the parcels are called; the instruction after the empty row is a
// note outside both parts.
platform::report::RowMarks viallistenLohkojenRivilajit();

} // namespace plans
