#pragma once

#include "plandb/clsViljavuusnayte.h"

#include <QList>
#include <QString>
#include <QStringList>

// The texts a soil sample is made of. A sample stores the whole list text
// ("HtS, hietasavi"), "-" for an item not given; the list position is the code
// that the soil-test card and the laboratory import use, so the order is fixed.
namespace Nayteluettelot {

// The longest text a sample keeps in each field.
constexpr int NumeronLeveys = 10;
constexpr int TunnisteenLeveys = 20;
constexpr int MultavuudenLeveys = 19;
constexpr int MaalajinLeveys = 25;
constexpr int EtuliitteenLeveys = 14;
constexpr int ArvonLeveys = 4;
constexpr int LuokanLeveys = 12;
constexpr int PaivamaaranLeveys = 10;

// 0 "-", 1 "Arv. korkea" ... 7 "Huono".
const QStringList& Viljavuusluokat();
// 0 "-", 1 "SrMr, soramoreeni" ... 28 "St, rahkaturve"; also the subsoil's list.
const QStringList& Maalajit();
// 0 "-", 1 "vm, vähämultainen" ... 6 "turvemaa".
const QStringList& Multavuudet();
// 0 "-", 1 "sr, sorainen" ... 6 "mt, mutainen".
const QStringList& Etuliitteet();

// One of the ten measured quantities: its value and class fields.
struct Suure {
    QString nimi;
    QString clsViljavuusnayte::*arvo;
    QString clsViljavuusnayte::*luokka;
};

// pH, Ca, P, K, Mg, Cu, B, Mn, Zn, S: the quantity index of the card's class lists.
const QList<Suure>& Suureet();

} // namespace Nayteluettelot
