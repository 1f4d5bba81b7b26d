/*
 * Corrects a stored window place one field at a time, each against fixed limits and the screen
 * size.
 */
#include "shell/IkkunanPaikka.h"

namespace shell {

IkkunanPaikka RajaaIkkunanPaikka(IkkunanPaikka paikka, int naytonLeveys, int naytonKorkeus)
{
    if (paikka.Leveys < 7000 || paikka.Leveys > naytonLeveys)
        paikka.Leveys = 9600;
    if (paikka.Korkeus < 4000 || paikka.Korkeus > naytonKorkeus)
        paikka.Korkeus = 7152;
    if (paikka.Yla < 0 || paikka.Yla > naytonKorkeus - 1000)
        paikka.Yla = 12;
    // On a screen 15360 wide a left edge of 14360 stays, while 14361 becomes 12.
    if (paikka.Vasen < 0 || paikka.Vasen > naytonLeveys - 1000)
        paikka.Vasen = 12;
    return paikka;
}

} // namespace shell
