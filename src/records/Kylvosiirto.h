#pragma once

#include "records/Siirtolahde.h"

#include <QString>

namespace records {
class KirjanpitosivutMalli;
}

namespace basSUUNNITELMA {

// What the caller writes on the sowing page besides the plan; an empty text
// leaves its field alone.
struct Kylvomerkinnat {
    QString kylvomuokkaus;
    QString kylvomuokkausPvm;
    QString perusmuokkaus;
    QString perusmuokkausPvm;
    QString siemen1Pvm;
    QString siemen2Pvm;
};

// The crop, the previous crop and (with `haeKasvi`) the two seed rows of the
// plan, and the caller's tillage and dates, into the sowing page. Asking is on
// unless `alaKysy`: a different entry is then replaced only when the user
// agrees, and a refusal ends it with false, the fields before it written and
// the later ones left alone.
bool SiirraKylvotiedotKirjanpitoon(records::KirjanpitosivutMalli& sivut, const Siirtolahde& lahde, bool haeKasvi,
                                   const Kylvomerkinnat& merkinnat, bool alaKysy);

// Whether the parcel's crop group takes the usual tillage when the user marks it so.
bool TavanomainenMuokkausSopii(const LohkoTietue& lohko);

} // namespace basSUUNNITELMA
