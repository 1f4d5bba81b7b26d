#pragma once

#include "plandb/MuutTietue.h"
#include "plandb/SuunnitelmanLapset.h"

#include <QString>

// The other-crop plans of a plan file (table MUUT).
namespace basTIEDOSTOT {

// Reads the plan and its manure spreadings, seed plan and crop-protection rows.
bool LueMuut(const QString& polku, qint32 keyMuut, MuutTietue& tietue, SuunnitelmanLapset& lapset);
// Adds the plan with its children under a new key (the largest + 1).
bool TallennaMuut(const QString& mikaVuosi, const QString& polku, qint32 keyLohko, const MuutTietue& tietue,
                  const SuunnitelmanLapset& lapset, qint32& uusiAvain);

} // namespace basTIEDOSTOT
