#include "fertilisers/Hivenravinteet.h"

#include "common/Viljavuusluokat.h"

#include <array>
#include <span>

namespace LANNOITA {

namespace {

// Columns "Arv. korkea", "Korkea", "Hyvä", "Tyydyttävä", "Välttävä",
// "Huononlainen", "Huono"; one row per group from 1.
using Rivi = std::array<float, 7>;

float tarve(std::span<const Rivi> taulukko, qint16 ryhma, const QString& luokka)
{
    const int sarake = PERUS::ViljavuusluokanKuvanIndeksi(luokka);
    if (ryhma < 1 || ryhma > qint16(taulukko.size()) || sarake > 6)
        return 0;
    return taulukko[ryhma - 1][sarake];
}

} // namespace

float HaeBoorintarve(qint16 ryhma, const QString& bLuokka)
{
    static const Rivi taulukko[] = {
        {0, 0, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f}, // Juurikasvit ja härkäpapu
        {0, 0, 0, 0.2f, 0.3f, 0.5f, 0.7f},    // Öljykasvit ja siemenapila
        {0, 0, 0, 0, 0.1f, 0.2f, 0.3f},       // Herne, peruna, vilja, nurmet
        {0, 0, 0, 0, 0.2f, 0.8f, 1.2f},       // Mansikka
        {0, 0, 0, 0, 0.4f, 1.0f, 1.4f},       // Herukat, vadelma, karviainen
        {0, 0, 0, 0.4f, 0.6f, 1.2f, 1.6f},    // Omena
        {0, 0, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f}, // Kurkku, palkokasvit, salaatti, varhaisperuna
        {0, 0, 0.2f, 0.6f, 1.0f, 1.2f, 1.4f}, // Kurpitsa, sipuli
        {0, 0, 0.4f, 1.0f, 1.4f, 1.8f, 2.0f}, // Kukkakaali, purjo
        {0, 0, 0.6f, 1.2f, 1.6f, 2.0f, 2.2f}, // Kiinankaali, punajuuri
        {0, 0, 0.6f, 1.4f, 1.8f, 2.2f, 2.4f}, // Porkkana, selleri
        {0, 0, 0.8f, 1.6f, 2.0f, 2.4f, 2.8f}, // Lanttu
        {0, 0, 1.0f, 2.0f, 3.0f, 3.4f, 3.8f}, // Keräkaali
    };
    return tarve(taulukko, ryhma, bLuokka);
}

float HaeKuparitarve(qint16 ryhma, const QString& cuLuokka)
{
    static const Rivi taulukko[] = {
        {0, 0, 0, 4, 7, 10, 12},              // Juurikasvit, palkokasvit
        {0, 0, 0, 0, 4, 7, 10},               // Vilja, peruna, nurmet, öljykasvit
        {0, 0, 0, 0.5f, 2, 3, 4},             // Marjakasvit ja omena
        {0, 0, 0.4f, 0.4f, 1.2f, 1.7f, 2.3f}, // Avomaan kurkku, kurpitsa, palkokasvit
        {0, 0, 0.6f, 0.6f, 1.6f, 2.2f, 2.8f}, // Sipulikasvit, salaatti, varhaisperuna
        {0, 0, 0.8f, 0.8f, 2.0f, 2.6f, 3.2f}, // Juurikasvit
        {0, 0, 1.0f, 1.0f, 2.3f, 3.0f, 3.6f}, // Kaalikasvit
    };
    return tarve(taulukko, ryhma, cuLuokka);
}

float HaeMangaanitarve(qint16 ryhma, const QString& mnLuokka)
{
    static const Rivi taulukko[] = {
        {0, 0, 0, 0, 10, 15, 20}, // Juurikasvit (field crops)
        {0, 0, 0, 0, 0, 5, 10},   // Muut kuin juurikasvit
        {0, 0, 0, 2, 3, 4, 5},    // Marjakasvit ja omena
        {0, 0, 1, 1, 1, 2, 3},    // Avomaan kurkku, kurpitsa
        {0, 0, 1, 1, 2, 3, 4},    // Palkokasvit
        {0, 0, 2, 2, 4, 6, 7},    // Varhaisperuna
        {0, 0, 2, 2, 3, 5, 6},    // Sipulikasvit, salaatti
        {0, 0, 5, 5, 7, 10, 12},  // Juurikasvit (vegetables)
        {0, 0, 7, 7, 9, 12, 14},  // Kaalikasvit
    };
    return tarve(taulukko, ryhma, mnLuokka);
}

float HaeSinkkitarve(qint16 ryhma, const QString& znLuokka)
{
    static const Rivi taulukko[] = {
        {0, 0, 0, 5, 5, 8, 10},         // Vihanta- ja nurmirehukasvit
        {0, 0, 0, 5, 5, 8, 10},         // Viljat, jos olkisato rehuksi
        {0, 0, 0, 0.5f, 2, 3.5f, 4.5f}, // Marjakasvit ja omena
        {0, 0, 1, 1, 1.5f, 2.1f, 2.5f}, // Kaikki vihanneskasvit
    };
    return tarve(taulukko, ryhma, znLuokka);
}

float HaeMagnesiumtarve(qint16 ryhma, const QString& mgLuokka)
{
    static const Rivi taulukko[] = {
        {0, 0, 0, 0, 40, 50, 60},  // Viljat, nurmet, öljy- ja palkokasvit
        {0, 0, 0, 20, 40, 50, 60}, // Peruna, juurikasvit, vihanneskasvit, marjakasvit
    };
    return tarve(taulukko, ryhma, mgLuokka);
}

} // namespace LANNOITA
