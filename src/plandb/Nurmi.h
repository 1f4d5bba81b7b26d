#pragma once

#include "plandb/NurmiTietue.h"
#include "plandb/SuunnitelmanLapset.h"

#include <QString>

// The grass plans of a plan file (table NURMI).
namespace basTIEDOSTOT {

// Reads the plan and its manure spreadings, seed plan and crop-protection rows.
bool LueNurmi(const QString& polku, qint32 keyNurmi, NurmiTietue& tietue, SuunnitelmanLapset& lapset);
// Adds the plan with its children under a new key (the largest + 1).
bool TallennaNurmi(const QString& mikaVuosi, const QString& polku, qint32 keyLohko, const NurmiTietue& tietue,
                   const SuunnitelmanLapset& lapset, qint32& uusiAvain);

} // namespace basTIEDOSTOT
