#pragma once

#include "soil/clsViljavuusnayte.h"

#include <QList>
#include <memory>

// The soil samples of one parcel in insertion order, exactly one of them the
// main sample. The set holds the sample objects themselves: a sample read from
// it is the stored one, and a change made to it stays in the set.
class clsColLohkonNaytteet {
public:
    using Nayte = std::shared_ptr<clsViljavuusnayte>;

    int naytteidenLkm() const { return int(naytteet_.size()); }
    // Appends the object itself, not a copy.
    bool LisaaNayte(const Nayte& nayte);
    // The sample at a 1-based position; no object (after telling) when there is none.
    Nayte LueNayteIndeksilla(int indeksi) const;
    bool PoistaKaikkiNaytteet();

private:
    QList<Nayte> naytteet_;
};
