#pragma once

#include "plandb/LannoiteTietue.h"
#include "plandb/LantalajiTietue.h"
#include "plandb/Yhteenveto.h"
#include "state/clsColKaytetytLannat.h"

#include <QList>
#include <QString>
#include <optional>

namespace GLOBAL {
struct AvoinSuunnitelma;
}

// "Ravinteet  yhteensä": the N, P and K of the fertilisers and manure the plan uses.
namespace basTULOSTE {

// The rows (with the placeholder row first): each used fertiliser and manure
// type with its kg of N, P and K, their totals and, when the planned area (ha,
// as the plan window sums it) is not 0, the totals per
// planned hectare. A manure type's use is its m3, and the tonnes of its
// spreadings without a volume weight (`kaytetytLannat`) counted in tonnes.
// None when the plan uses nothing.
std::optional<QList<Tulosterivi4>> RavinnesummienRivit(const LannoiteTaulukkoTyyppi& lannoitteet,
                                                       const LantalajiTaulukkoTyyppi& lantalajit,
                                                       const clsColKaytetytLannat& kaytetytLannat,
                                                       double suunniteltuAla);

// The open plan's nutrient totals written into the plan's YHTEENVETO. A plan
// that uses nothing is told so and nothing is written; false then and after a
// reported write failure. Manure spread in tonnes without a volume weight is
// named to the user first.
bool TeeRavinnesummat(const QString& polku, const GLOBAL::AvoinSuunnitelma& suunnitelma);

} // namespace basTULOSTE
