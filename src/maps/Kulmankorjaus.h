#pragma once

#include "maps/KarttaMalli.h"
#include "maps/Lohkovalilehti.h"

#include <functional>

namespace maps {

// "Korjaa" (`cmdKuvio(1)`) of the tab "Lohkot": the corners of the parcels or
// obstacles, as the option `optPiirra` says, are moved pass after pass while
// "Toista" is ticked, until the user cancels before moving a corner.
class Kulmankorjaus {
public:
    struct Ikkuna {
        Lohkovalilehti lohkot;
        // Makes the chosen figure layer visible before its corners are moved.
        std::function<void()> NaytaPiirrettavaKerros;
    };

    Kulmankorjaus(KarttaMalli& malli, platform::mapcad::MapControl& ohjain, Ikkuna ikkuna);

    void cmdKuvio_Korjaa();

    // The controls kept usable while the corners are moved.
    static const QStringList& Pidettavat();

private:
    KarttaMalli& malli_;
    platform::mapcad::MapControl& ohjain_;
    Ikkuna ikkuna_;
};

} // namespace maps
