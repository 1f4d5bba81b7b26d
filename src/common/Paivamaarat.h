#pragma once

#include <QDate>
#include <QString>
#include <optional>

namespace common {

// A date as the user types it into a free date field: a real calendar date
// written day.month.year with a two- or four-digit year (the calendar buttons
// write "dd.mm.yy"), or day.month (with or without its closing point) for this
// year. Blanks around it are allowed; the empty text is no date. A two-digit
// year is of this century.
std::optional<QDate> Paivamaara(const QString& teksti);
bool OnkoPaivamaara(const QString& teksti);

} // namespace common
