/*
 * Looks up a nutrient's limit for the entry rule and the key filter; at() throws std::out_of_range
 * outside 0 to 2.
 */
#include "fertilisers/Maarakentat.h"

namespace LANNOITA {

common::Syottosaanto MaaranSaanto(int ravinne)
{
    return common::kokonaisluku(3, SuurinMaara.at(std::size_t(ravinne)));
}

int MaaranNappain(int ravinne, const Tekstikentta& kentta, int nappain)
{
    return PERUS::TarkistaKokonaislukuNappain(kentta, 3, nappain, SuurinMaara.at(std::size_t(ravinne)));
}

} // namespace LANNOITA
