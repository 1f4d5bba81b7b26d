#pragma once

#include "plandb/SuunnitelmanLapset.h"

#include <gtest/gtest.h>

namespace crops_ui_tests {

// Stores a crop plan of the parcel with its spreadings and reads it back, as
// the plan window does before it shows the plan read-only.
template <class Tietue, class Tallenna, class Lue>
Tietue tallennettu(const QString& plan, qint32 keyLohko, const Tietue& tietue, clsColLanta lannat, Tallenna tallenna,
                   Lue lue)
{
    SiemenTietue siemen;
    Kasvinsuojelurivit suojaus;
    SuunnitelmanLapset lapset{lannat, siemen, suojaus};
    qint32 avain = 0;
    EXPECT_TRUE(tallenna("UUSI ", plan, keyLohko, tietue, lapset, avain));
    Tietue luettu;
    EXPECT_TRUE(lue(plan, avain, luettu, lapset));
    return luettu;
}

} // namespace crops_ui_tests
