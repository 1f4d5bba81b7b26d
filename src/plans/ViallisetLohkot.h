#pragma once

#include "plandb/Yhteenveto.h"

#include <QList>
#include <QStringList>

// The printout of the notice that lists the plans and ledgers still using the
// faulty fertiliser entry.
namespace plans {

// The notice's lines, one per row in the first column, then an empty row and
// the instruction to replace the fertiliser; preceded by the placeholder row 0.
QList<Tulosterivi5> viallistenLohkojenTulosterivit(const QStringList& rivit);

} // namespace plans
