#pragma once

#include "plandb/SiemenTietue.h"
#include "plandb/clsColLanta.h"
#include "plandb/clsKasvinsuojelutietue.h"

// The child rows of the current crop plan in memory: its manure spreadings, its
// seed plan and its crop-protection rows. The crop-plan readers fill them and
// the writers store them with the plan's row.
struct SuunnitelmanLapset {
    clsColLanta& lannat;
    SiemenTietue& siemen;
    Kasvinsuojelurivit& kasvinsuojelu;
};
