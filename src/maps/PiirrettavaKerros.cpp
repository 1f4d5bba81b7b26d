/*
 * Makes the layer chosen for drawing visible, alone if so asked, and updates the layers only when
 * their visibility changed.
 */
#include "maps/KarttaMalli.h"

namespace maps {

void KarttaMalli::NaytaPiirrettavaKerros(int optPiirra, bool vainKasiteltava)
{
    if (optPiirra < 0 || optPiirra >= int(nakyvyys_.kerrokset.size()))
        return;
    const bool entinen = mbOhitaKerrosvalinnat_;
    mbOhitaKerrosvalinnat_ = true;
    const std::array<bool, 3> ennen = nakyvyys_.kerrokset;
    nakyvyys_.kerrokset[size_t(optPiirra)] = true;
    if (vainKasiteltava) {
        for (size_t i = 0; i < nakyvyys_.kerrokset.size(); ++i)
            nakyvyys_.kerrokset[i] = int(i) == optPiirra;
    }
    if (ikkuna_.naytaValinnat)
        ikkuna_.naytaValinnat();
    if (nakyvyys_.kerrokset != ennen)
        PaivitaKerrokset();
    // The earlier value is put back, not false, so a caller that had set the flag keeps it.
    mbOhitaKerrosvalinnat_ = entinen;
}

} // namespace maps
