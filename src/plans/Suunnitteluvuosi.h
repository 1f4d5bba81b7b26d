#pragma once

#include <QDate>
#include <QString>

// The year a plan is made for, as the year dialog proposes and accepts it.
namespace plans {

// The latest year a plan can be made for.
inline constexpr int ViimeinenSuunnitteluvuosi = 2050;

// The year proposed when none is given: from June on the plan is for next year.
QString OletusSuunnitteluvuosi(const QDate& tanaan);

// True when a year typed in the box may be taken. A year that is not a whole
// number or is beyond the latest year is refused with a message (the key filter
// is passed by pasting, or by typing over a part of the text). A year before this
// year or after the next (an empty box reads as 0) is taken only when the user
// confirms it.
bool HyvaksyVuosi(const QString& teksti, const QDate& tanaan);

} // namespace plans
