#pragma once

#include <QDate>
#include <functional>

// Today's date as the program sees it. Rules that depend on the date ask here,
// so that a test can set the day.
namespace common {

QDate today();

// Replaces the clock; an empty function brings back the system's date.
void setClock(std::function<QDate()> clock);

} // namespace common
