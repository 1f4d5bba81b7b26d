#pragma once

#include "plandb/SiemenTietue.h"

#include <QString>
#include <QVariantHash>
#include <optional>

// The seed plans of the stored crop plans (table SIEMEN).
namespace basTIEDOSTOT {

// False without a message when the row cannot be read: the crop-plan reader tells.
bool LueSiemen(const QString& polku, qint32 keySiemen, SiemenTietue& siemen);
// Adds the seed plan under a new key (the largest + 1). `korvattava` is the
// stored row it replaces (empty for none): a figure the plan holds as that row
// had it is written with the row's digits. A failure is told naming the file.
bool TallennaSiemen(const QString& mikaVuosi, const QString& polku, qint32 keyLohko, const SiemenTietue& siemen,
                    qint32& uusiAvain, const QVariantHash& korvattava = {});

// The seed row of the parcel's crop plan of this year, none when the parcel
// has no plan or its plan sows no seed. A failure is told naming the file.
bool LueLohkonSiemen(const QString& polku, qint32 keyLohko, std::optional<SiemenTietue>& siemen);
// Writes the two totals of the seed row of `siemen.keySiemen`; the rest of the
// row stays as stored. A failure, a row gone included, is told naming the file.
bool TallennaSiemenmaarat(const QString& polku, const SiemenTietue& siemen);

} // namespace basTIEDOSTOT

namespace LANNOITA {

// The seed plan of a crop plan that has none: keys and figures 0, varieties blank.
void TyhjennaSiemenTietue(SiemenTietue& siemen);

} // namespace LANNOITA
