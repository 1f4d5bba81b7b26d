#pragma once

#include <QString>

// The table of older per-parcel entries, KIRJAUKSET, which a plan may lack: the
// probe every routine that touches it asks first, and its creation. They belong
// with the conversion of older plans (plans/basSIIRTO), but the parcel delete
// cascade below it needs the probe too.
namespace basSIIRTO {

// True when the plan opens and its table KIRJAUKSET can be read; no report.
bool OnkoKirjauksetTaulu(const QString& polku);

// Creates KIRJAUKSET with its whole layout. A failure shows the program-error box.
bool LuoKirjauksetTaulu(const QString& polku);

} // namespace basSIIRTO
