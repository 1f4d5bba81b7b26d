#pragma once

#include <QString>

class clsColLanta;

// The manure spreadings of the stored crop plans (table LANTA).
namespace basTIEDOSTOT {

// Replaces the set's spreadings with every spreading of the parcel, in table
// order; false without a message when there are none or the table cannot be read.
bool LueLohkonLannat(const QString& polku, qint32 keyLohko, clsColLanta& lannat);
// Adds one row per spreading of the set under new keys; gives back the last key
// (0 when the set is empty). A failure shows the disk-error box.
bool TallennaLohkonLannat(const QString& polku, qint32 keyLohko, qint32 keySuunnitelma, const clsColLanta& lannat,
                          qint32& viimeinenAvain);

} // namespace basTIEDOSTOT
