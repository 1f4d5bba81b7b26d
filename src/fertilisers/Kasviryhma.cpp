/*
 * Maps a crop name to its group by searching fixed name lists and returning the number stored
 * beside the first list that holds it.
 */
#include "fertilisers/Kasviryhma.h"

#include <QStringList>
#include <utility>

namespace LANNOITA {

qint16 HaeKasviryhma(const QString& kasvi)
{
    // The number is stored with its list because the groups are not consecutive: 8 follows 5, so
    // the position in the array could not serve as the group.
    static const std::pair<qint16, QStringList> ryhmat[] = {
        {1,
         {"Ohra", "Kaura", "Mallasohra", "Ohra/kaura seosvilja", "Kevätvehnä", "Syysvehnä", "Syysruis", "Kevätruis",
          "Ruisvehnä", "Spelttivehnä", "Muu vilja", "Kokovilja", "Siemennurmi timotei", "Siemennurmi nurminata",
          "Siemennurmi koiranheinä", "Siemennurmi w.raiheinä", "Ruokohelpi perustamisvuonna",
          "Ruokohelpi satovuosina"}},
        {2, {"Herne", "Rehulupiini"}},
        {3,
         {"Siemenperuna", "Ruokaperuna", "Ruokateollisuusperuna", "Tärkkelysperuna", "Varhaisperuna",
          "Varhaisperuna+kerääjäkasvi"}},
        {4,
         {"Monivuotinen nurmi", "Apilapitoinen nurmi", "Apilavaltainen nurmi", "1 v. raiheinä", "Vihantavilja+raiheinä",
          "Vihantavilja", "Muut nurmikasvustot", "Kokovilja suojakasvina (perustaminen)",
          "Vihantavilja suojakasvina (perustaminen)", "Perust. ilman suojaviljaa (kevät)", "Perustaminen kesällä",
          "Perustaminen syksyllä"}},
        {5, {"Kevätrypsi", "Kevätrapsi", "Syysrypsi", "Syysrapsi", "Ruistankio"}},
        {8, {"Sokerijuurikas", "Härkäpapu"}},
    };
    const QString nimi = kasvi.trimmed();
    for (const auto& [ryhma, kasvit] : ryhmat) {
        // Whole entries are compared, case included: "Kokovilja" gives group 1, while "Kokovilja
        // suojakasvina (perustaminen)" gives group 4.
        if (kasvit.contains(nimi))
            return ryhma;
    }
    return 0;
}

} // namespace LANNOITA
