#pragma once

#include "common/Tulostesivut.h"

#include <QString>
#include <QStringList>

namespace records {

// The margin of a printed list, from the sheet's left and top edges, and the
// room between its lines, in millimetres.
inline constexpr double RivilistanReunus = 15;
inline constexpr double RivilistanRivivali = 1;

// Lays a list of lines out on pages, in millimetres from the sheet's top left
// corner, one line of text each `rivinKorkeus` high. The heading, when there is
// one, stands at the margin of the first page only; each line goes at the left
// margin 1 mm below the previous line (or the heading). After every
// `rivejaSivulla` lines a new page starts, its first line 1 mm below the top
// margin; a page is started only for a line that goes on it, so an empty list
// still gives its one page.
common::Tulostesivut asetteleRivilista(const QStringList& rivit, const QString& otsikko, int rivejaSivulla,
                                       double rivinKorkeus);

} // namespace records
