#pragma once

#include "plandb/TableRead.h"

#include <QString>
#include <QStringList>

// The check that an earlier plan's ledger has a P-levelling mark and the
// P-balance kilos on every row, made before a new plan takes its parcels over:
// without them the balances of the new year would come out wrong.
namespace PTasausmerkinnat {

inline const QString MerkintaPuuttuu = " Tasausjakson merkintä puuttuu.";
inline const QString KilomaaraPuuttuu = " P-taseen kilomäärä puuttuu.";

// The printout of the faulty parcels: its heading, on the first page only, and
// the lines on a page.
inline const QString TulosteenOtsikko = "Tarkistettava kohde/ lohkon nimi";
inline constexpr int RivejaSivulla = 48;

// Walks every ledger row of the plan at `vanhaPolku` in the order the file keeps
// them. A row lacks its mark when `sPTasaus` is Null or empty, its kilos when
// `siirtyvaYmpP` is Null or not a number; for each such row whose parcel is in
// the plan, `rivit` gets a line: the parcel's name, growing-parcel id and
// base-parcel id, trimmed, then the reasons in brackets, the mark's first. A row
// whose parcel is gone gives no line. A ledger older than the mark has no
// column for it: only its kilos are checked then, since nothing in such a plan
// could be put right to pass. False after a failure, told in the
// program-error box; `rivit` holds only what was found before it.
bool TarkistaFosforinTasausruudut(const QString& vanhaPolku, QStringList& rivit);

} // namespace PTasausmerkinnat

// What the check above reads of the earlier plan, checked before any of it is
// read (plandb::checkReads).
namespace PTasausmerkinnat::luettavat {
plandb::TableReads TarkistaFosforinTasausruudut();
} // namespace PTasausmerkinnat::luettavat
