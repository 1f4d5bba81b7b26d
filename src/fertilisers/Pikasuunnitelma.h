#pragma once

#include "fertilisers/clsYhteinenLannoite.h"
#include "plandb/Yhteenveto.h"
#include "plandb/clsViljavuusnayte.h"

#include <QList>
#include <QString>
#include <QStringList>

// The rules of the quick plan, apart from its window: the crops a group can be
// planned for with the P and K need of one soil sample for each, the area
// weighting of the samples, the fertiliser totals and the print rows.
namespace Pikasuunnitelma {

// The crop list in its order: five cereals, then grass items named by cuts,
// production and round ("3x laidun 2.lannoite").
const QStringList& Kasvilajit();

// The P and K need (kg/ha) of one sample; -1 where a grass rule has no value.
struct Tarpeet {
    qint32 p = 0;
    qint32 k = 0;

    bool operator==(const Tarpeet&) const = default;
};

// The needs of the sample for the crop at `kasvilaji` of the list.
Tarpeet NaytteenTarpeet(int kasvilaji, const clsViljavuusnayte& nayte);

// The area weighting over the samples of a group. Every sample adds the whole
// area of its parcel, so a parcel with three samples weighs three times its area.
class Painotus {
public:
    void Lisaa(double ala, const Tarpeet& tarpeet);
    double S() const { return s_; }
    double SP() const { return sp_; }
    double SK() const { return sk_; }
    bool tyhja() const { return s_ == 0; }
    // Int(sum / S + 0.5); not to be asked while empty.
    qint32 P() const;
    qint32 K() const;

private:
    double s_ = 0;
    double sp_ = 0;
    double sk_ = 0;
};

// One element per fertiliser in order of first appearance, with the amount in
// whole kg: each parcel's rate times area is added and the sum rounded again
// (a half to the even number).
QList<clsYhteinenLannoite> Lannoitesummat(const QList<clsYhteinenLannoite>& suunnitelma);
// The total's line: the amount rounded to tens.
QString SummanRivi(const clsYhteinenLannoite& summa);

// The printout's rows after the placeholder row 0: the planned parcels, then
// the fertiliser totals.
QList<Tulosterivi4> Tulosterivit(const QList<clsYhteinenLannoite>& suunnitelma, const QStringList& summarivit);

} // namespace Pikasuunnitelma
