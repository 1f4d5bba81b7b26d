#pragma once

#include "plandb/Taseentuloste.h"
#include "plandb/clsTaseTulosalkio.h"

#include <QList>

// The rows of the yearly balance printout, per base parcel: a head row with the
// area and the fertilisation, a row per entry with the removal in its yield, the
// balance row ("KOKO PERUSLOHKO") and the ratio of balance to fertilisation
// ("SUHDELUKU (%)"). The entries go in the order of base id and growing id,
// their sums as the balance list forms them; a base parcel of no area shows "?"
// for its figures per hectare.
//
// Each row's texts are the seven printed columns, then the base id and, on the
// head row only, the name of the base parcel's last entry; its numbers are the
// base parcel's ordinal in the printout (from 1) and the row's own position
// (from 0 over the whole printout).
namespace records {

QList<basTaselaskenta::TaseenTulosterivi> MuodostaVuodenTaserivit(const QList<clsTaseTulosalkio>& tapahtumat);

} // namespace records
