#pragma once

#include "fertilisers/Maalajiryhma.h"

#include <QString>

// The potassium and phosphorus need tables of the crop forms, per soil sample.
// Class texts are the fertility classes "Arv. korkea" ... "Huono", trimmed before
// they are looked up; "-" and any other text take the table's "other" column.
// Answers are kg/ha; -1 means the crop has no value in the table.
namespace LANNOITA {

// The plain potassium need; the environmental-aid K limits use it too.
qint16 HaeKaliumtarve(const QString& kLuokka);

// Sugar beet; a soil group outside the three needs nothing but on "other".
qint16 HaeSokerijuurikkaanKaliumtarve(const QString& kLuokka, Maalajiryhma ryhma);

// "Ruokaperuna", "Siemenperuna", "Varhaisperuna", "Ruokateollisuusperuna" and
// "Tärkkelysperuna", the name as it stands; -1 for any other crop.
qint16 HaePerunanKaliumtarve(const QString& kasvi, const QString& kLuokka);

// Grass potassium per round as a per-round text. The production form is that of
// the grass form (0 "Säilörehu", 1 "Laidun", 2 "Kuivaheinä"); any form but
// pasture takes the silage and hay rows. Age 1 is a first-year ley. Rounds 1 to
// 3; any other number gives no round. With the establishment flag (the ley is
// re-established after harvest) every round without a value gets the
// establishment need of the class.
QString HaeNurmenPKTarve(const QString& kLuokka, qint16 kierroksia, qint16 ika, Maalajiryhma ryhma,
                         qint16 tuotantomuoto, bool perustaminen);

// The older cereal phosphorus table, still used for caraway: a need above 0 is
// adjusted for oats, barley and the barley-oat mix (the name trimmed).
qint16 HaeViljanPTarve(const QString& pLuokka, const QString& kasvi);

} // namespace LANNOITA
