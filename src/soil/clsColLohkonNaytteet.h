#pragma once

#include "soil/clsViljavuusnayte.h"

#include <QList>
#include <memory>

// The soil samples of one parcel in insertion order, exactly one of them the
// main sample. The set holds the sample objects themselves: a sample read from
// it is the stored one.
class clsColLohkonNaytteet {
public:
    int naytteidenLkm() const { return int(naytteet_.size()); }
    bool PoistaKaikkiNaytteet();

private:
    QList<std::shared_ptr<clsViljavuusnayte>> naytteet_;
};
