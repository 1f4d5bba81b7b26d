#pragma once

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

// The crops of the planned parcels: each label in lower case once, in the order first met.
QStringList Kasvilajit(const QList<LohkolistanRivi>& rivit);

// What "Laske" shows: the area behind the mean and the mean, kg/ha.
struct Laskelma {
    double kasvinAla = 0;     // the crop's parcels with a ledger row
    double taytettavaAla = 0; // those of them to fill
    QString ala;              // "p-ala: " ...
    QString keskisato;        // empty when there is no area to divide by
};

// The mean of harvest `korjuu` (1..4) over the crop's parcels; with `vainTyhjat`
// only the parcels whose harvest has neither kg/ha nor a description count.
// False after a failure was told ("Tallenna keskisato").
bool Laske(const QString& polku, const QList<LohkolistanRivi>& rivit, const QString& kasvi, int korjuu, bool vainTyhjat,
           double kokonaissato, Laskelma& tulos);

// Writes the description and the mean text, each cut to its column's width,
// as harvest `korjuu` of the crop's parcels, leaving the harvest's date and
// whole-parcel figure as they are; with `vainTyhjat` only where the harvest has
// neither kg/ha nor a description. All rows or none: the number written, or
// none after a failure was told ("Tallenna keskisato").
std::optional<int> Tayta(const QString& polku, const QList<LohkolistanRivi>& rivit, const QString& kasvi, int korjuu,
                         const QString& keskisato, const QString& selite, bool vainTyhjat);

} // namespace records::TilanKeskisato
