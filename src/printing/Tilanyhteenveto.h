#pragma once

#include "fertilisers/Varastolaskenta.h"
#include "plandb/LannoiteTietue.h"
#include "plandb/LantalajiTietue.h"
#include "plandb/Yhteenveto.h"
#include "platform/report/RowMarks.h"
#include "state/clsColKaytetytLannat.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace GLOBAL {
struct AvoinSuunnitelma;
}

// The farm summary "Tilan yhteenveto: summat, tilausmäärät": crop areas by
// group, what to order of each fertiliser, the stocks, the grass and berry
// fertilisers by application, manure, trace fertilisers and seed.
namespace basTULOSTE {

// The summary's rows (with the placeholder row first) from the four plan
// summaries, the catalogue, the manure types and the plan-wide manure use. The
// field area is the plan window's total of the parcels' areas, in ha. The
// stocks' figures are the stock window's; what to order is in whole kilograms
// rounded up, and an order unit of 40 or 650 kg rounds it up to whole units.
// Manure spread in tonnes without a volume weight has a row of its own in tonnes.
// None when no parcel is planned.
std::optional<QList<Tulosterivi4>> TeeViljelyalaYhteenveto(const LANNOITA::Suunnitelmanyhteenvedot& yhteenvedot,
                                                           const LannoiteTaulukkoTyyppi& lannoitteet,
                                                           const LantalajiTaulukkoTyyppi& lantalajit,
                                                           const clsColKaytetytLannat& kaytetytLannat, double peltoala,
                                                           int tilausyksikko);

// The kinds of the summary's rows as the report reads them back, its texts
// from the first column on: a section's heading names it and its columns at
// the left edge, and every other row the summary writes is indented under it,
// a crop's, fertiliser's or manure type's row and the sums alike (blank rows
// head nothing).
QList<platform::report::RowMark> TilanYhteenvedonRivilajit(const QList<QStringList>& rivit);

// The open plan's summary written into the plan's YHTEENVETO. With no planned
// parcel the user is told and nothing is written; false then and after a
// reported write failure.
// Manure spread in tonnes without a volume weight is named to the user first:
// its rows are in tonnes, outside the m3 and the stocks.
bool TeeTilanYhteenveto(const QString& polku, const GLOBAL::AvoinSuunnitelma& suunnitelma, double peltoala,
                        int tilausyksikko);

} // namespace basTULOSTE
