#pragma once

#include "plandb/SuunnitelmanLapset.h"
#include "plandb/ViljaTietue.h"

#include <QString>

// The cereal plans of a plan file (table VILJA).
namespace basTIEDOSTOT {

// Reads the plan and its manure spreadings, seed plan and crop-protection rows.
bool LueVilja(const QString& polku, qint32 keyVilja, ViljaTietue& vilja, SuunnitelmanLapset& lapset);
// Adds the plan with its children under a new key (the largest + 1).
bool TallennaVilja(const QString& mikaVuosi, const QString& polku, qint32 keyLohko, const ViljaTietue& vilja,
                   const SuunnitelmanLapset& lapset, qint32& uusiAvain);

} // namespace basTIEDOSTOT
