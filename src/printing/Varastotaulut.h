#pragma once

#include "plandb/LannoiteTietue.h"
#include "plandb/LantalajiTietue.h"
#include "platform/report/ReportDefinition.h"
#include "state/clsColKaytetytLannat.h"

#include <QHash>
#include <QString>

namespace printing {

// The stock figures the catalogue printouts print, as the stock windows show
// them, worked out from the open plan when the printout is run:
//   LANNOITEVARASTOT: a row per fertiliser, under keyLannoitteet: what is left
//     (varasto, with the start's decimals) and the whole kilograms used (kaytetty);
//   LANTAVARASTOT: a row per manure type, under keyLantalaji: the m3 left, or "?"
//     when tonnes were spread without a volume weight (varasto), and the use,
//     whole m3 and those tonnes apart (kaytetty), and 1 for a type the printouts
//     list, 0 for a placeholder row (lueteltava).
QHash<QString, platform::report::TableComputation> Varastotaulut(const LannoiteTaulukkoTyyppi& lannoitteet,
                                                                 const LantalajiTaulukkoTyyppi& lantalajit,
                                                                 const clsColKaytetytLannat& kaytetyt);

} // namespace printing
