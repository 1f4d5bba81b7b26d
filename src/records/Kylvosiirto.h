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

// With `haeKasvi` the crop, the previous crop and the two seed rows of the
// plan, and always the caller's tillage and dates, into the sowing page;
// without it the crops and seed rows the page holds stay as they are. Asking
// is on unless `alaKysy`: a different entry is then replaced only when the
// user agrees, and a refusal ends it with false, the fields before it written
// and the later ones left alone. A seed row's rate and total come in the
// whole kilograms their boxes take; one its box does not take is told and its
// box left empty. A sowing date for a seed row without a name is asked about
// whatever the asking; a No writes no sowing date and still gives true, with
// `kylvoPvmJai` (when given) set.
bool SiirraKylvotiedotKirjanpitoon(records::KirjanpitosivutMalli& sivut, const Siirtolahde& lahde, bool haeKasvi,
                                   const Kylvomerkinnat& merkinnat, bool alaKysy, bool* kylvoPvmJai = nullptr);

// Whether the parcel's crop group takes the usual tillage when the user marks it so.
bool TavanomainenMuokkausSopii(const LohkoTietue& lohko);

} // namespace basSUUNNITELMA
