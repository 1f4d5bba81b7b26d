/*
 * Serves the current date from one replaceable function, falling back to the system date while
 * none is set.
 */
#include "common/Clock.h"

namespace common {

namespace {

std::function<QDate()>& clock()
{
    static std::function<QDate()> current;
    return current;
}

} // namespace

QDate today()
{
    return clock() ? clock()() : QDate::currentDate();
}

void setClock(std::function<QDate()> newClock)
{
    clock() = std::move(newClock);
}

} // namespace common
