#pragma once

#include <QString>

// A parcel's crop plan as a whole: the row of its crop table with its manure,
// seed and crop-protection rows.
namespace basTIEDOSTOT {

// Deletes the stored plan with its child rows. A word that names no crop table
// ("UUSI ", for a parcel without a plan) answers false without a message.
bool PoistaKasvinSuunnitelma(const QString& polku, const QString& kasvitaulu, qint32 suunnitelmanAvain);

} // namespace basTIEDOSTOT
