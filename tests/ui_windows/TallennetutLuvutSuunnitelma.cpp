// The rows of the windows of the plan itself: its files, year, parcels and notes.
#include "TallennetutLuvut.h"

namespace tallennetut_luvut {

Alue suunnitelma()
{
    Alue a;
    a.odottaa = {
        {"Ohjelma", "ikkunan paikka ja viimeisimmät suunnitelmat"},
        {"Aloitus", "suunnitelmaluettelo"},
        {"Avausikkuna", "suunnitelmaluettelo"},
        {"Muistio", "muistiinpano"},
        {"Suunnitteluvuosi", "suunnitteluvuosi"},
        {"TilaJaVyohyke", "tilan perustiedot"},
        {"ListanJarjestys", "lohkojen järjestys"},
        {"JaaLohko", "lohkon jako"},
        {"YhdistaLohkot", "lohkojen yhdistäminen"},
        {"Lannoitus", "lohkot ja tilan tiedot"},
        {"Tiedostot", "suunnitelmaluettelo"},
        {"TiedostotUusi", "suunnitelmaluettelo"},
        {"HaeEntinen", "suunnitelmaluettelo"},
        {"UusiSuunnitelma", "uusi suunnitelma"},
        {"SuunnitelmanVersio", "suunnitelman kopio"},
        {"SuunMuutos", "suunnitelman tiedot"},
        {"EdVuodenMuistiinpano", "muistiinpano"},
    };
    return a;
}

} // namespace tallennetut_luvut
