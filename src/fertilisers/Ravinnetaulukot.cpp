/*
 * Answers how much potassium or phosphorus a crop needs by reading constant tables with one column
 * per fertility class. Each lookup first picks a row by crop, soil group or grass use, and
 * luokasta then turns the class text into the column. Grass differs in that a cell holds three
 * rounds, which are joined into one text through Kertajono. Nothing is kept between calls, so
 * their order does not matter.
 */
#include "fertilisers/Ravinnetaulukot.h"

#include "common/Viljavuusluokat.h"
#include "fertilisers/Kertajono.h"

#include <array>

namespace LANNOITA {

namespace {

// Columns "Arv. korkea", "Korkea", "Hyvä", "Tyydyttävä", "Välttävä",
// "Huononlainen", "Huono", and last any other text.
template <class T> using Luokittain = std::array<T, 8>;

// The row's eight values must follow the column order above, and the index must lie within 0 to 7,
// since the array access does not check it.
template <class T> T luokasta(const Luokittain<T>& rivi, const QString& luokka)
{
    return rivi[PERUS::ViljavuusluokanKuvanIndeksi(luokka)];
}

using Kierrokset = std::array<qint16, 3>;

// Grass K by table (A, B), pasture or not, and the number of rounds; rounds
// beyond the number are -1.
constexpr qint16 ei = -1;
// clang-format off
const Luokittain<Kierrokset> nurmenK[2][2][3] = {
    {
        // A, silage or hay
        {
            {{{0, ei, ei}, {10, ei, ei}, {30, ei, ei}, {50, ei, ei}, {70, ei, ei}, {90, ei, ei}, {110, ei, ei}, {110, ei, ei}}},
            {{{0, 0, ei}, {0, 0, ei}, {10, 30, ei}, {30, 40, ei}, {40, 60, ei}, {55, 75, ei}, {70, 90, ei}, {70, 90, ei}}},
            {{{0, 0, 0}, {0, 10, 10}, {20, 20, 20}, {30, 40, 40}, {40, 50, 50}, {50, 60, 60}, {70, 70, 70}, {70, 70, 70}}},
        },
        // A, pasture
        {
            {{{0, ei, ei}, {0, ei, ei}, {0, ei, ei}, {10, ei, ei}, {30, ei, ei}, {40, ei, ei}, {55, ei, ei}, {55, ei, ei}}},
            {{{0, 0, ei}, {0, 0, ei}, {0, 0, ei}, {10, 30, ei}, {30, 40, ei}, {40, 60, ei}, {55, 75, ei}, {55, 75, ei}}},
            {{{0, 0, 0}, {0, 0, 0}, {0, 10, 10}, {20, 20, 20}, {30, 40, 40}, {40, 50, 50}, {50, 60, 60}, {50, 60, 60}}},
        },
    },
    {
        // B, silage or hay
        {
            {{{10, ei, ei}, {30, ei, ei}, {50, ei, ei}, {70, ei, ei}, {90, ei, ei}, {110, ei, ei}, {130, ei, ei}, {130, ei, ei}}},
            {{{0, 0, ei}, {10, 30, ei}, {30, 40, ei}, {40, 60, ei}, {55, 75, ei}, {70, 90, ei}, {90, 110, ei}, {90, 110, ei}}},
            {{{0, 10, 10}, {20, 20, 20}, {40, 40, 40}, {50, 50, 50}, {60, 60, 60}, {70, 70, 70}, {90, 90, 90}, {90, 90, 90}}},
        },
        // B, pasture ("other" is not the "Huono" row in three rounds)
        {
            {{{0, ei, ei}, {0, ei, ei}, {10, ei, ei}, {30, ei, ei}, {40, ei, ei}, {55, ei, ei}, {70, ei, ei}, {70, ei, ei}}},
            {{{0, 0, ei}, {0, 0, ei}, {10, 30, ei}, {30, 40, ei}, {40, 60, ei}, {55, 75, ei}, {70, 90, ei}, {70, 90, ei}}},
            {{{0, 0, 0}, {0, 0, 0}, {20, 20, 20}, {30, 30, 30}, {40, 40, 40}, {50, 50, 50}, {70, 70, 70}, {50, 60, 60}}},
        },
    },
};
// clang-format on

const Luokittain<qint16> perustamisenK{0, 0, 20, 30, 40, 50, 70, 70};

} // namespace

qint16 HaeKaliumtarve(const QString& kLuokka)
{
    // Text that is no class gets 70, the same as "Välttävä", rather than the need of the poorest
    // class.
    static const Luokittain<qint16> tarve{0, 10, 30, 50, 70, 90, 120, 70};
    return luokasta(tarve, kLuokka);
}

qint16 HaeSokerijuurikkaanKaliumtarve(const QString& kLuokka, Maalajiryhma ryhma)
{
    // Compared with the other soils, clay needs less or the same down to "Välttävä" (180 against
    // 220) but more in the two poorest classes (455 against 380 in "Huono").
    static const Luokittain<qint16> savi{0, 0, 10, 85, 180, 300, 455, 200};
    static const Luokittain<qint16> muut{0, 5, 60, 145, 220, 295, 380, 200};
    static const Luokittain<qint16> tuntematon{0, 0, 0, 0, 0, 0, 0, 200};
    if (ryhma == Maalajiryhma::Savimaat)
        return luokasta(savi, kLuokka);
    // Clay has already returned, so the second row serves the remaining known groups only.
    return luokasta(onTunnettu(ryhma) ? muut : tuntematon, kLuokka);
}

qint16 HaePerunanKaliumtarve(const QString& kasvi, const QString& kLuokka)
{
    // In all three potato rows the two poorest classes share one need, and unknown class text
    // takes the "Välttävä" value.
    static const Luokittain<qint16> ruoka{0, 55, 80, 115, 160, 210, 210, 160};
    static const Luokittain<qint16> ruokateollisuus{0, 65, 90, 130, 180, 240, 240, 180};
    static const Luokittain<qint16> tarkkelys{0, 40, 60, 90, 110, 140, 140, 110};
    if (kasvi == "Ruokaperuna" || kasvi == "Siemenperuna" || kasvi == "Varhaisperuna")
        return luokasta(ruoka, kLuokka);
    if (kasvi == "Ruokateollisuusperuna")
        return luokasta(ruokateollisuus, kLuokka);
    if (kasvi == "Tärkkelysperuna")
        return luokasta(tarkkelys, kLuokka);
    // Kept apart from 0, which is a real answer: a known potato in the best class needs no
    // potassium.
    return -1;
}

QString HaeNurmenPKTarve(const QString& kLuokka, qint16 kierroksia, qint16 ika, Maalajiryhma ryhma,
                         qint16 tuotantomuoto, bool perustaminen)
{
    Kierrokset k{-1, -1, -1};
    // The check also protects the table index below; outside 1 to 3 all three rounds stay -1.
    if (kierroksia >= 1 && kierroksia <= 3) {
        // Table B is for leys past their first year on anything but clay, an unknown soil group
        // included. First-year leys and clay take table A. For two silage rounds in class
        // "Tyydyttävä", B gives 40 and 60 where A gives 30 and 40.
        const int taulukko = ika != 1 && ryhma != Maalajiryhma::Savimaat ? 1 : 0;
        const int laidun = tuotantomuoto == 1 ? 1 : 0;
        k = luokasta(nurmenK[taulukko][laidun][kierroksia - 1], kLuokka);
    }
    if (perustaminen) {
        for (qint16& kierros : k) {
            // Only missing rounds are filled; a round of 0 is a real value and stays. The 40 and
            // 60 above become 40, 60 and 30. If the number of rounds was out of range, all three
            // get the establishment need.
            if (kierros == -1)
                kierros = luokasta(perustamisenK, kLuokka);
        }
    }
    return Kertajono::Muodosta(k[0], k[1], k[2]);
}

qint16 HaeViljanPTarve(const QString& pLuokka, const QString& kasvi)
{
    static const Luokittain<qint16> tarve{0, 0, 10, 15, 25, 30, 40, 15};
    const qint16 p = luokasta(tarve, pLuokka);
    // Leaves before the crop adjustments, which would otherwise turn no need into -5 for oats or 3
    // for barley.
    if (p == 0)
        return 0;
    // Trimmed, but case still counts. From a table value of 10 oats get 5, barley 13 and the mix
    // 9.
    const QString nimi = kasvi.trimmed();
    if (nimi == "Kaura")
        return p - 5;
    if (nimi == "Ohra" || nimi == "Mallasohra")
        return p + 3;
    if (nimi == "Ohra/kaura seosvilja")
        return p - 1;
    // Any other crop name takes the table value unchanged; unlike the potato lookup, this one has
    // no -1 for an unknown crop.
    return p;
}

} // namespace LANNOITA
