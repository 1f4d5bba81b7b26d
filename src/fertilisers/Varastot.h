#pragma once

#include "plandb/LannoiteTietue.h"
#include "plandb/LantalajiTietue.h"

#include <QStringList>

namespace PERUS {

// The stock list of the plan: one line per fertiliser and then per manure type
// that has stock left, in the order of their arrays from element 1 (element 0
// of each is a placeholder: no fertiliser, no manure).
QStringList Varastolista(const LannoiteTaulukkoTyyppi& lannoitteet, const LantalajiTaulukkoTyyppi& lantalajit);

// True (and the user told) when at most one fertiliser is allowed on parcels:
// the last one may not be taken away.
bool TarkistaLannoitteidenKaytto(const LannoiteTaulukkoTyyppi& lannoitteet);

} // namespace PERUS
