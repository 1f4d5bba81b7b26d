#pragma once

#include "common/Tulostesivut.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace calculators {

// The row calculator's printout laid out on pages, in centimetres from the
// sheet's top left corner: the numbers lined up on their decimal comma, their
// texts in a column to the right, a line under the numbers and the sum below it.
using Tulosteteksti = common::Tulosteteksti;
using Tulosteviiva = common::Tulosteviiva;
using RivilaskimenTuloste = common::Tulostesivut;

// The printed width of a text in centimetres.
using Tulostusleveys = std::function<double(const QString&)>;

inline constexpr double TulosteenReunus = 2.5;

// Lays the rows and their sum out from 2.5 cm left and top. A row's text that
// would reach past `sivunLeveys` less the margin goes on over further lines
// below, broken at blanks (a word wider than the room inside it); a row that
// would reach below `sivunKorkeus` less the margin starts a new page with all its
// lines, unless it alone is taller than a page.
RivilaskimenTuloste asetteleTuloste(const QStringList& rivit, const QString& summa, const Tulostusleveys& leveys,
                                    double rivinKorkeus, double sivunLeveys, double sivunKorkeus);

} // namespace calculators
