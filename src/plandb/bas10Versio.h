#pragma once

#include <QString>

// Questions the version-10 windows ask of a plan file.
namespace bas10Versio {

// Whether any manure spreading (LANTA) of the plan uses the manure type. A
// failure shows the program-error box and answers true: a type that cannot be
// checked counts as used, so nothing that refers to it is changed.
bool OnkoLantalajiKaytossa(const QString& polku, qint32 keyLantalaji);

} // namespace bas10Versio
