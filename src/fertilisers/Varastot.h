#pragma once

#include "plandb/LannoiteTietue.h"
#include "plandb/LantalajiTietue.h"
#include "state/clsColKaytetytLannat.h"

#include <QStringList>

namespace PERUS {

// The stock list of the plan: one line per fertiliser and then per manure type
// that has stock left, in the order of their arrays from element 1 (element 0
// of each is a placeholder: no fertiliser, no manure). A manure type with a
// start whose stock left is not known (tonnes spread without a volume weight)
// has its line with "?" for the m3, as the stock window shows it.
QStringList Varastolista(const LannoiteTaulukkoTyyppi& lannoitteet, const LantalajiTaulukkoTyyppi& lantalajit,
                         const clsColKaytetytLannat& kaytetyt);

// True (and the user told) when at most one fertiliser is allowed on parcels:
// the last one may not be taken away.
bool TarkistaLannoitteidenKaytto(const LannoiteTaulukkoTyyppi& lannoitteet);

} // namespace PERUS
