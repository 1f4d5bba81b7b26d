#pragma once

#include "plandb/LannoiteTietue.h"
#include "plandb/Yhteenveto.h"

#include <QList>
#include <QString>

// The printouts whose rows are collected and written into the plan's
// YHTEENVETO before the report is run over the plan (the row lists themselves
// are plandb's, beside the table).
namespace basTULOSTE {

// The fertilisers by application: the plan's planned use per fertiliser with
// its parcels, written into the plan's YHTEENVETO. False when nothing is planned
// or a step failed, having told the user.
bool TeeLannoitteetLevityskerroittain(const QString& polku, const LannoiteTaulukkoTyyppi& luettelo);

} // namespace basTULOSTE
