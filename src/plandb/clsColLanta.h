#pragma once

#include "plandb/clsLanta.h"

#include <QList>
#include <memory>

// The manure spreadings of one parcel, in the order added. The set holds the
// spreading objects themselves: a spreading fetched from it is the stored one.
class clsColLanta {
public:
    using Lanta = std::shared_ptr<clsLanta>;

    // Adds the spreading under the next internal key; the new number of
    // spreadings, or 0 when it could not be added.
    int LisaaLanta(const Lanta& lanta);
    // The spreading at a 1-based position, or none.
    Lanta HaeLanta(int paikka) const;
    // Without an occasion (or with 0) the number of spreadings; with one, how
    // many belong to that spreading occasion.
    int LevityskertojenLkm(int levityskerta = 0) const;
    void PoistaKaikkiLannat();
    // One line over all spreadings, each ending in ": ", such as
    // "Naudan lietelanta 30 m3/ha (kev.): ". With four or more spreadings the
    // names are left out to keep the line short; empty without spreadings.
    QString LannanCaption() const;

private:
    QList<Lanta> lannat_;
    int viimeisinAvain_ = 0;
};
