#pragma once

#include "common/Syottosaanto.h"
#include "plandb/Lohkot.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The farm's average yield of one crop: the farm's total harvest of that crop
// spread over the area of the crop's parcels, and written as one harvest of
// every parcel of the crop. The parcels are the lines of the plan window's
// parcel list whose crop label (between "[" and "]") names the crop.
namespace records::TilanKeskisato {

// The mean's box, "Korjuun keskisato oli": its caption and what it takes, a
// whole figure of kg/ha. The window's box takes it typed; a mean worked out or
// written is judged by it too.
inline const QString KeskisadonOtsikko = QStringLiteral("Korjuun keskisato oli");
common::Syottosaanto KeskisadonSaanto();

// The crops of the planned parcels: each label in lower case once, in the order first met.
QStringList Kasvilajit(const QList<LohkolistanRivi>& rivit);

// What "Laske" shows: the area behind the mean and the mean, kg/ha.
struct Laskelma {
    double kasvinAla = 0;     // the crop's parcels with a ledger row
    double taytettavaAla = 0; // those of them to fill
    QString ala;              // "p-ala: " ...
    QString keskisato;        // empty when there is no area to divide by or the box does not take it
};

// The mean of harvest `korjuu` (1..4) over the crop's parcels; with `vainTyhjat`
// only the parcels whose harvest has neither kg/ha nor a description count. A
// mean the box does not take is told and given empty. False after a failure
// was told ("Tallenna keskisato").
bool Laske(const QString& polku, const QList<LohkolistanRivi>& rivit, const QString& kasvi, int korjuu, bool vainTyhjat,
           double kokonaissato, Laskelma& tulos);

// Writes the description, cut to its column's width, and the mean as
// harvest `korjuu` of the crop's parcels, leaving the harvest's date and
// whole-parcel figure as they are; with `vainTyhjat` only where the harvest has
// neither kg/ha nor a description. A mean its box does not take is told and
// nothing written. All rows or none: the number written, or none after a
// failure was told ("Tallenna keskisato").
std::optional<int> Tayta(const QString& polku, const QList<LohkolistanRivi>& rivit, const QString& kasvi, int korjuu,
                         const QString& keskisato, const QString& selite, bool vainTyhjat);

} // namespace records::TilanKeskisato
