/*
 * Holds the one shared Ovi, built empty on the first call.
 */
#include "common/ui/Ovi.h"

namespace common::ui {

Ovi& ovi()
{
    static Ovi ovi;
    return ovi;
}

} // namespace common::ui
