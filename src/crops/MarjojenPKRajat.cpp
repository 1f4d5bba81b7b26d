/*
 * Looks up the phosphorus and potassium amounts of a berry, fruit or vegetable crop for one soil
 * class. Phosphorus comes from a single list of rows, where crops with equal amounts share a table
 * and the row also supplies the explanation. Potassium is searched in stages: first the berries,
 * which call their own functions in basMarjat, then the vegetable table, then the herbs and the
 * free crop. Both searches stop at the first match, and LuokanMaara picks the amount for the class
 * from a table's nine values.
 */
#include "crops/MarjojenPKRajat.h"

#include "crops/basMarjat.h"
#include "fertilisers/FosforiJaKaliumrajat.h"
#include "fertilisers/Ravinnetaulukot.h"

#include <QStringList>

namespace lannoita2007 {

namespace {

// Closes each potassium table below, where the phosphorus tables end in 0. That last value answers
// a text that is not a class, so there potassium has no value and phosphorus an amount of 0.
constexpr qint16 ei = -1;

struct FosforiRivi {
    QStringList kasvit;
    // The two tables are equal for crops that make no difference between establishment and later
    // years, so the lookup needs no special case for them.
    Luokittain perustaminen;
    Luokittain vuotuinen;
    QString selite;
};

const Luokittain taimitarhat{0, 0, 20, 40, 60, 70, 80, 90, 0};
const Luokittain mansikatPerustaminen{0, 0, 10, 25, 40, 50, 60, 70, 0};
const Luokittain mansikatVuotuinen{0, 0, 10, 20, 25, 30, 35, 40, 0};
const Luokittain muutMarjatPerustaminen{0, 0, 15, 30, 50, 60, 70, 80, 0};
const Luokittain muutMarjatVuotuinen{0, 0, 15, 25, 30, 35, 40, 50, 0};
const Luokittain hedelmatPerustaminen{0, 0, 25, 40, 60, 70, 80, 90, 0};
const Luokittain hedelmatVuotuinen{0, 0, 10, 20, 30, 35, 40, 45, 0};
const Luokittain kaalitJaSipulit{0, 10, 30, 50, 60, 80, 110, 110, 0};
const Luokittain varastoporkkana{0, 20, 30, 40, 55, 75, 100, 100, 0};
const Luokittain juurekset{0, 10, 30, 35, 55, 75, 100, 100, 0};
const Luokittain palkokasvit{0, 10, 15, 20, 25, 35, 50, 50, 0};
const Luokittain muutVihannekset{0, 10, 30, 40, 50, 60, 100, 100, 0};
const Luokittain yrtit{0, 0, 0, 8, 12, 20, 24, 32, 0};

// Strawberries, raspberry and blackcurrant share their amounts; the text names
// the crop, both strawberries as one.
const FosforiRivi fosforiRivit[] = {
    {{"Taimitarhakasvit"}, taimitarhat, taimitarhat, "Taimitarhakasvit"},
    {{"Mansikka, voimakas N", "Mansikka, niukka N"}, mansikatPerustaminen, mansikatVuotuinen, "Mansikka"},
    {{"Vadelma"}, mansikatPerustaminen, mansikatVuotuinen, "Vadelma"},
    {{"Mustaherukka"}, mansikatPerustaminen, mansikatVuotuinen, "Mustaherukka"},
    {{"Muut marjat", "Puna- ja valkoherukka", "Karviainen"},
     muutMarjatPerustaminen,
     muutMarjatVuotuinen,
     "Muut marjat"},
    {{"Hedelmät"}, hedelmatPerustaminen, hedelmatVuotuinen, "Hedelmät"},
    {{"Keräkaali", "Ruusukaali", "Kiinankaali", "Kukkakaali", "Muut kaalit", "Muut sipulikasvit", "Purjo", "Sipuli"},
     kaalitJaSipulit,
     kaalitJaSipulit,
     "Kaalit, sipulit"},
    {{"Varastoporkkana"}, varastoporkkana, varastoporkkana, "Varastoporkkana"},
    {{"Kesäporkkana", "Punajuuri", "Lanttu"}, juurekset, juurekset, "Juurekset"},
    {{"Papu", "Tarhaherne"}, palkokasvit, palkokasvit, "Palkokasvit"},
    {{"Lehtisalaatti", "Keräsalaatti", "Muut vihannekset"}, muutVihannekset, muutVihannekset, "Muut vihannekset"},
    {{"Yrtit", "Siemenmausteet"}, yrtit, yrtit, "Yrtit ja siemenmausteet"},
    {{"Muut kasvit"}, yrtit, yrtit, "Muut kasvit"},
};

// Ties a berry to the function that knows its potassium need. Both strawberries point to the same
// function, so unlike their nitrogen their potassium does not differ.
struct MarjanKalium {
    const char* kasvi;
    qint16 (*tarve)(const QString& kLuokka, bool perustaminen);
};

const MarjanKalium marjojenKalium[] = {
    {"Mansikka, voimakas N", basMarjat::HaeMansikanKtarve},
    {"Mansikka, niukka N", basMarjat::HaeMansikanKtarve},
    {"Vadelma", basMarjat::HaeVadelmanKtarve},
    {"Mustaherukka", basMarjat::HaeMustaherukanKtarve},
    {"Karviainen", basMarjat::HaeKarviaisenKtarve},
    {"Puna- ja valkoherukka", basMarjat::HaePunaherukanKtarve},
};

struct KaliumRivi {
    QStringList kasvit;
    // One table for both cases: the establishment flag has no effect on the vegetables' potassium.
    Luokittain maarat;
};

const KaliumRivi vihannestenKalium[] = {
    {{"Avomaan kurkku"}, {0, 0, 70, 90, 110, 130, 140, 150, ei}},
    {{"Kurpitsa"}, {0, 0, 60, 100, 150, 200, 210, 220, ei}},
    {{"Keräkaali", "Ruusukaali", "Muut kaalit"}, {0, 0, 50, 90, 140, 180, 200, 210, ei}},
    {{"Kiinankaali"}, {0, 0, 40, 80, 120, 160, 180, 190, ei}},
    {{"Kukkakaali"}, {0, 0, 50, 90, 130, 170, 190, 200, ei}},
    {{"Lanttu"}, {0, 0, 60, 100, 150, 200, 210, 220, ei}},
    {{"Kesäporkkana", "Varastoporkkana"}, {0, 0, 50, 100, 140, 170, 190, 210, ei}},
    {{"Punajuuri"}, {0, 0, 50, 90, 120, 160, 180, 190, ei}},
    {{"Selleri"}, {0, 0, 70, 100, 150, 180, 200, 210, ei}},
    {{"Muut sipulikasvit", "Sipuli"}, {0, 0, 40, 60, 90, 120, 150, 170, ei}},
    {{"Purjo"}, {0, 0, 70, 100, 150, 180, 200, 210, ei}},
    {{"Tarhaherne"}, {0, 0, 30, 50, 70, 100, 120, 130, ei}},
    {{"Papu"}, {0, 0, 40, 60, 80, 110, 130, 140, ei}},
    {{"Lehtisalaatti", "Keräsalaatti"}, {0, 0, 30, 50, 100, 150, 170, 190, ei}},
};

} // namespace

// Finds the crop's row, then picks the table by the establishment flag and the amount by the
// class. For raspberry the fourth class value is 25 at establishment and 20 in later years. The
// crop is not trimmed here, unlike in HaeMarjojenKaliraja, so spaces around the name lead to the
// empty result.
MarjojenFosforiraja HaeMarjojenFosforiraja(const QString& pLuokka, const QString& kasvi, bool perustaminen)
{
    for (const FosforiRivi& r : fosforiRivit) {
        if (r.kasvit.contains(kasvi))
            return {LuokanMaara(perustaminen ? r.perustaminen : r.vuotuinen, pLuokka), r.selite};
    }
    // The default result: an amount of -1 and no explanation, which tells a crop without a row
    // from one whose amount is 0.
    return {};
}

qint16 HaeMarjojenKaliraja(const QString& kasvi, const QString& kLuokka, bool perustaminen)
{
    // Only the crop is trimmed here; the class text is handed on as it came.
    const QString nimi = kasvi.trimmed();
    for (const MarjanKalium& m : marjojenKalium) {
        if (nimi == m.kasvi)
            return m.tarve(kLuokka, perustaminen);
    }
    for (const KaliumRivi& r : vihannestenKalium) {
        if (r.kasvit.contains(nimi))
            return LuokanMaara(r.maarat, kLuokka);
    }
    // These crops have no row in the tables above, so they share the general potassium need, and
    // the establishment flag is not used.
    if (nimi == "Yrtit" || nimi == "Siemenmausteet" || nimi == "Muut kasvit")
        return LANNOITA::HaeKaliumtarve(kLuokka);
    if (nimi == "Vapaa...")
        return 0;
    // Crops with no potassium rule end here, among them "Hedelmät", "Taimitarhakasvit", "Muut
    // marjat" and "Muut vihannekset", though each of these has a phosphorus row.
    return ei;
}

} // namespace lannoita2007
