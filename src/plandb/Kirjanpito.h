#pragma once

#include <QString>

// The ledger pages of the parcels (tables KIRJANPITO and KIRJANPITO_2).
namespace basTIEDOSTOT {

// Appends the parcel's empty ledger rows, one to each page, with only the parcel key set.
bool LisaaKirjanpitorivit(const QString& polku, qint32 keyLohko);

} // namespace basTIEDOSTOT
