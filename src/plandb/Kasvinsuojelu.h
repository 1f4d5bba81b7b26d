#pragma once

#include "plandb/clsKasvinsuojelutietue.h"

#include <QString>

// The crop-protection rows of the stored crop plans (table tbKASVINSUOJELU), found
// by the plan's key and its crop table (plandb::Kasviryhmanpiirteet::taulu).
namespace basTIEDOSTOT {

bool PoistaKasvinsuojelurivit(const QString& polku, const QString& taulu, qint32 keySuunnitelma);
// Replaces the plan's rows with the given ones; the row keys are the engine's.
bool TallennaKasvinsuojelurivit(const QString& polku, qint32 keyLohko, const QString& taulu, qint32 keySuunnitelma,
                                const Kasvinsuojelurivit& rivit);
// Replaces the list with the plan's rows (an empty list when it has none).
bool LueKasvinsuojelurivit(const QString& polku, const QString& taulu, qint32 keySuunnitelma,
                           Kasvinsuojelurivit& rivit);
// The substances used in the crop table's plans: one entry per distinct name,
// dose and unit, keys 0.
bool LueKasvinsuojeluaineet(const QString& polku, const QString& taulu, Kasvinsuojelurivit& aineet);

} // namespace basTIEDOSTOT

// The hand-over of crop-protection rows between a crop form and the store.
namespace Global2 {

// At the form's OK: the plan's rows become the form's row objects (shared, not
// copied) and the form starts again from an empty list.
bool VarmistaKasvinsuojelurivit(Kasvinsuojelurivit& lomakkeenRivit, Kasvinsuojelurivit& suunnitelmanRivit);
// When a form is filled from a plan: the form gets the plan's row objects.
bool PalautaKasvinsuojelurivit(Kasvinsuojelurivit& lomakkeenRivit, const Kasvinsuojelurivit& suunnitelmanRivit);

} // namespace Global2
