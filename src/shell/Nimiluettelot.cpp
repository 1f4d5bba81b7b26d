/*
 * Fills the shared state with the fixed name lists of crops, manure spreading and lime, and with
 * two small tables of nitrogen corrections. Each of the six name lists begins with "-" at index 0,
 * so the real names count from 1. Both functions assign whole lists, so a repeated call gives the
 * same contents.
 */
#include "shell/Nimiluettelot.h"

#include "state/GLOBAL.h"

namespace shell {

void TaytaNimiluettelot(GLOBAL::Ajo& tila)
{
    tila.Nurmikasvit = {
        "-",
        "Monivuotinen nurmi",
        "Apilapitoinen nurmi",
        "Apilavaltainen nurmi",
        "1 v. raiheinä",
        "Vihantavilja+raiheinä",
        "Vihantavilja",
        "Kokovilja",
        "Vihantavilja suojakasvina (perustaminen)",
        "Kokovilja suojakasvina (perustaminen)",
        "Muut nurmikasvustot",
        "Perust. ilman suojaviljaa (kevät)",
        "Perustaminen kesällä",
        "Perustaminen syksyllä",
    };
    // The oil plants stand among the cereals, from "Kevätrypsi" at index 11 to "Ruistankio" at 15.
    tila.Viljakasvit = {
        "-",         "Ohra",       "Kaura",     "Mallasohra",   "Ohra/kaura seosvilja", "Kevätvehnä", "Syysvehnä",
        "Syysruis",  "Kevätruis",  "Ruisvehnä", "Spelttivehnä", "Kevätrypsi",           "Kevätrapsi", "Syysrypsi",
        "Syysrapsi", "Ruistankio", "Muu vilja",
    };
    // The order is tied to EsikasvinNVaikutus in AsetaTaulukot, which has no element for indexes 0
    // to 2. "Runsas olkisato kynnetty" at 3 takes element 0, which is 10, and "Herne" at 11 takes
    // the last, element 8, which is -20. A name added or moved here needs the same change there.
    tila.Esikasvit = {
        "-",
        "Vilja, oljet korjattu",
        "Vilja, oljet kynnetty",
        "Runsas olkisato kynnetty",
        "Nurmi, nurmiheinät",
        "Nurmi, nurmipalkokasvit",
        "Avokesanto",
        "Viherkesanto, nurmiheinät",
        "Viherkesanto, ital.raih.",
        "Viherkesanto, palkokasvit",
        "Juurikkaan naatit kynnetty",
        "Herne",
    };
    // The three grass cuts come twice in the same order, so the incorporated form stands 3 after
    // the surface one: 5 and 8 for the first cut.
    tila.Lannanlevitystavat = {
        "-",
        "Kevät, pintalevitys",
        "Kevät, multaus",
        "Syksy, pintalevitys",
        "Syksy, multaus",
        "Nurmen 1.sato, pintaan",
        "Nurmen 2.sato, pintaan",
        "Nurmen 3.sato, pintaan",
        "Nurmen 1.sato, mullattu",
        "Nurmen 2.sato, mullattu",
        "Nurmen 3.sato, mullattu",
        "Syksyllä perustettaessa",
    };
    // An index means something only within its own list: "Herne" is 9 here but 11 in Esikasvit.
    tila.MuutKasvit = {
        "-",
        "Kesanto",
        "Hoidettu viljelemätön pelto",
        "Ruokaperuna",
        "Ruokateollisuusperuna",
        "Tärkkelysperuna",
        "Siemenperuna",
        "Varhaisperuna",
        "Sokerijuurikas",
        "Herne",
        "Härkäpapu",
        "Rehulupiini",
        "Siemennurmi timotei",
        "Siemennurmi nurminata",
        "Siemennurmi koiranheinä",
        "Siemennurmi w.raiheinä",
        "Ruokohelpi perustamisvuonna",
        "Ruokohelpi satovuosina",
        "Kumina, perustettava",
        "Kumina, satovuodet",
        "Viherkesannon perustaminen (nurmisiemen)",
        "Riista- t. maisemakesannon perustaminen",
        "Viherlannoitusnurmen perustaminen",
        "Hoid. viljelemättömän pellon nurmen perustaminen",
        "Viherlannoitusnurmi",
        "Muut peltokasvit",
        "Vapaa...",
        "Luonnonhoitopelto, perustaminen",
        "Luonnonhoitopelto",
        "LHP, nurmikasvit",
        "LHP, niittykasvit",
        "LHP, maisema",
        "LHP, riista",
    };
    // The number repeats the multiplier in the name where there is one, as 1.5f for "1,5 * Caj";
    // the other entries have 1.0f.
    tila.Kalkkilajit = {
        {"-", 1.0f},
        {"Kalkkikivijauhe", 1.0f},
        {"Dolomiitti, Mg-pitoinen kalk.", 1.0f},
        {"Muu, määrä 1,0 * Caj", 1.0f},
        {"Muu, määrä 1,5 * Caj", 1.5f},
        {"Muu, määrä 2 * Caj", 2.0f},
    };
}

void AsetaTaulukot(GLOBAL::Ajo& tila)
{
    // Element i belongs to the previous crop Esikasvit(i + 3).
    tila.EsikasvinNVaikutus = {10, -10, -20, -20, 0, 10, -20, -20, -20};
    // Applied when the humus box is ticked and the parcel is rich in humus.
    tila.MultavuudenNKorjaus = {-10};
}

} // namespace shell
