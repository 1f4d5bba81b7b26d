#pragma once

#include "plandb/MarjaTietue.h"
#include "plandb/SuunnitelmanLapset.h"

#include <QString>

// The berry and vegetable plans of a plan file (table MARJA).
namespace basTIEDOSTOT {

// Reads the plan and its manure spreadings, seed plan and crop-protection rows.
bool LueMarja(const QString& polku, qint32 keyMarjat, MarjaTietue& tietue, SuunnitelmanLapset& lapset);
// Adds the plan with its children under a new key (the largest + 1).
bool TallennaMarja(const QString& mikaVuosi, const QString& polku, qint32 keyLohko, const MarjaTietue& tietue,
                   const SuunnitelmanLapset& lapset, qint32& uusiAvain);

} // namespace basTIEDOSTOT
