#pragma once

#include "records/PitoisuusvalintaMalli.h"

#include <QString>

class TaseMalli;

// "Hae sadon N- ja P- pitoisuudet" of the balance window, around the content
// picker.
namespace records {

// The picker may open: a target plan is open and the user's copy of the
// program's content database is there. False after telling the user.
bool VoiHakeaPitoisuudet(const TaseMalli& malli, const QString& pitoisuustiedosto);

// The accepted pick into the entry's content fields; with `laske` the yield's
// nutrients are computed from them, with messages.
void SiirraPitoisuus(TaseMalli& malli, const Pitoisuusvalinta& valinta, bool laske);

} // namespace records
