/*
 * Looks up nitrogen and potassium doses for berry crops in constant tables. The nitrogen functions
 * hand their crop's table to a shared lookup, which picks a block by the age of the stand, then an
 * array by soil group and a column by humus text; the potassium functions pick a column by K
 * class. The value -1 travels up through the lookups as "no value" and turns into loytyi = false
 * in the nitrogen results. No state changes between calls, so they can come in any order.
 */
#include "crops/basMarjat.h"

#include "common/Viljavuusluokat.h"

#include <QStringList>
#include <array>

namespace basMarjat {

namespace {

using LANNOITA::Maalajiryhma;

// Spring doses: clay by humus vm, m, rm, erm; coarse soils the same; organic soils.
struct Kevatannokset {
    std::array<qint16, 4> savi;
    std::array<qint16, 4> karkea;
    qint16 eloperainen;
};

// Summer doses of an established stand on clay, coarse and organic soils.
using Kesaannokset = std::array<qint16, 3>;

// One crop's nitrogen doses; the braces below fill it by position: new stand, established stand,
// summer. The strawberries leave the summer part empty, which makes it zeros, and mansikka() does
// not read it.
struct Taulukko {
    Kevatannokset perustaminen;
    Kevatannokset vuotuinen;
    Kesaannokset kesa;
};

const Taulukko voimakasMansikka{{{45, 40, 30, 25}, {35, 30, 20, 15}, 15}, {{45, 40, 30, 25}, {35, 30, 25, 15}, 15}, {}};
const Taulukko niukkaMansikka{{{30, 25, 20, 15}, {25, 20, 15, 10}, 10}, {{30, 25, 20, 15}, {25, 20, 15, 10}, 10}, {}};
const Taulukko mustaherukka{
    {{35, 30, 20, 15}, {30, 20, 15, 10}, 10}, {{45, 35, 25, 20}, {35, 25, 20, 15}, 15}, {15, 15, 10}};
const Taulukko punaherukka{
    {{50, 40, 30, 20}, {40, 30, 20, 15}, 15}, {{55, 50, 45, 35}, {50, 45, 35, 20}, 20}, {25, 20, 15}};
const Taulukko vadelma{
    {{35, 30, 20, 15}, {30, 20, 15, 10}, 10}, {{45, 35, 25, 20}, {35, 35, 20, 15}, 15}, {15, 15, 10}};

// The position in this list is the column of the savi and karkea arrays, so its order has to stay
// the same as theirs; -1 for a text that is not in it.
int multavuudenSarake(const QString& multavuus)
{
    static const QStringList tekstit{"vm, vähämultainen", "m, multava", "rm, runsasmultainen", "erm, erit.runsasm."};
    return int(tekstit.indexOf(multavuus.trimmed()));
}

// Example: mustaherukka, established, clay, "m, multava" is column 1 of vuotuinen.savi, 35 kg/ha.
qint16 kevatannos(const Taulukko& t, Maalajiryhma ryhma, const QString& multavuus, bool perustaminen)
{
    const Kevatannokset& a = perustaminen ? t.perustaminen : t.vuotuinen;
    // Tested before the humus text is looked up, so an unknown text still gives organic soils
    // their dose.
    if (ryhma == Maalajiryhma::Eloperaiset)
        return a.eloperainen;
    // Any other group has to leave here: the choice at the end would take it for coarse soil.
    if (ryhma != Maalajiryhma::Savimaat && ryhma != Maalajiryhma::KarkeatKivennaismaat)
        return -1;
    const int sarake = multavuudenSarake(multavuus);
    if (sarake < 0)
        return -1;
    return (ryhma == Maalajiryhma::Savimaat ? a.savi : a.karkea)[sarake];
}

MansikanNtarve mansikka(const Taulukko& t, Maalajiryhma ryhma, const QString& multavuus, bool perustaminen)
{
    MansikanNtarve tarve;
    tarve.kevatannos = kevatannos(t, ryhma, multavuus, perustaminen);
    tarve.loytyi = tarve.kevatannos != -1;
    return tarve;
}

MarjanNtarve pensas(const Taulukko& t, Maalajiryhma ryhma, const QString& multavuus, bool perustaminen)
{
    MarjanNtarve tarve;
    tarve.kevatannos = kevatannos(t, ryhma, multavuus, perustaminen);
    // The 0 of a new stand is a real dose, not a missing one, so loytyi then depends on spring
    // alone. For an established stand the group is checked before it is used as an index, and its
    // enum values must follow the clay, coarse, organic order of kesa.
    if (perustaminen)
        tarve.kesaannos = 0;
    else if (LANNOITA::onTunnettu(ryhma))
        tarve.kesaannos = t.kesa[int(ryhma)];
    // One dose can be known without the other: punaherukka, established, on clay with an unknown
    // humus text has summer 25 but spring -1, so loytyi is false.
    tarve.loytyi = tarve.kevatannos != -1 && tarve.kesaannos != -1;
    return tarve;
}

// Potassium of "Hyvä", "Tyydyttävä", "Välttävä", "Huononlainen", "Huono".
using Kaliumtaulukko = std::array<qint16, 5>;

// Example: "Välttävä" has index 4 and so column 2, which gives strawberry 150 for a new stand and
// 75 for an established one.
qint16 kalium(const Kaliumtaulukko& perustaminen, const Kaliumtaulukko& vuotuinen, const QString& kLuokka,
              bool perustettava)
{
    // 0 "Arv. korkea" ... 6 "Huono", 7 any other text.
    const int luokka = PERUS::ViljavuusluokanKuvanIndeksi(kLuokka);
    // Leaving here for the two highest classes also keeps luokka - 2 from going below zero.
    if (luokka <= 1)
        return 0;
    // "-" is not a class and shares index 7 with unknown texts, so it is told apart here. Both
    // must return, as 7 - 2 is past the end of the five columns.
    if (luokka == 7)
        return kLuokka.trimmed() == "-" ? 0 : -1;
    return (perustettava ? perustaminen : vuotuinen)[luokka - 2];
}

const Kaliumtaulukko mansikanKPerustaminen{60, 100, 150, 190, 220};
const Kaliumtaulukko mansikanKVuotuinen{30, 50, 75, 95, 110};
const Kaliumtaulukko mustaherukanKPerustaminen{70, 100, 135, 165, 200};
const Kaliumtaulukko mustaherukanKVuotuinen{45, 65, 95, 110, 135};
const Kaliumtaulukko punaherukanKPerustaminen{85, 130, 165, 200, 240};
const Kaliumtaulukko punaherukanKVuotuinen{55, 85, 110, 135, 160};

} // namespace

MansikanNtarve HaeMansikanNtarveVoimakas(Maalajiryhma ryhma, const QString& multavuus, bool perustaminen)
{
    return mansikka(voimakasMansikka, ryhma, multavuus, perustaminen);
}

MansikanNtarve HaeMansikanNtarveNiukka(Maalajiryhma ryhma, const QString& multavuus, bool perustaminen)
{
    return mansikka(niukkaMansikka, ryhma, multavuus, perustaminen);
}

MarjanNtarve HaeMustaherukanNtarve(Maalajiryhma ryhma, const QString& multavuus, bool perustaminen)
{
    return pensas(mustaherukka, ryhma, multavuus, perustaminen);
}

MarjanNtarve HaePunaherukanNtarve(Maalajiryhma ryhma, const QString& multavuus, bool perustaminen)
{
    return pensas(punaherukka, ryhma, multavuus, perustaminen);
}

MarjanNtarve HaeKarviaisenNtarve(Maalajiryhma ryhma, const QString& multavuus, bool perustaminen)
{
    return HaePunaherukanNtarve(ryhma, multavuus, perustaminen);
}

MarjanNtarve HaeVadelmanNtarve(Maalajiryhma ryhma, const QString& multavuus, bool perustaminen)
{
    return pensas(vadelma, ryhma, multavuus, perustaminen);
}

qint16 HaeMansikanKtarve(const QString& kLuokka, bool perustaminen)
{
    return kalium(mansikanKPerustaminen, mansikanKVuotuinen, kLuokka, perustaminen);
}

qint16 HaeMustaherukanKtarve(const QString& kLuokka, bool perustaminen)
{
    return kalium(mustaherukanKPerustaminen, mustaherukanKVuotuinen, kLuokka, perustaminen);
}

// Raspberry reads the blackcurrant potassium tables, so a change to those numbers changes both
// crops.
qint16 HaeVadelmanKtarve(const QString& kLuokka, bool perustaminen)
{
    return kalium(mustaherukanKPerustaminen, mustaherukanKVuotuinen, kLuokka, perustaminen);
}

qint16 HaePunaherukanKtarve(const QString& kLuokka, bool perustaminen)
{
    return kalium(punaherukanKPerustaminen, punaherukanKVuotuinen, kLuokka, perustaminen);
}

// Shares the redcurrant tables in the same way.
qint16 HaeKarviaisenKtarve(const QString& kLuokka, bool perustaminen)
{
    return kalium(punaherukanKPerustaminen, punaherukanKVuotuinen, kLuokka, perustaminen);
}

bool OnkoMarjakasvi(const QString& kasvi)
{
    static const QStringList marjat{"Mansikka, voimakas N",  "Mansikka, niukka N", "Mustaherukka",
                                    "Puna- ja valkoherukka", "Karviainen",         "Vadelma"};
    return marjat.contains(kasvi.trimmed());
}

} // namespace basMarjat
