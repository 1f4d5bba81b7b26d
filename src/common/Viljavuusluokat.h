#pragma once

#include <QString>

// Soil groups and fertility classes as the soil-test card writes them.
namespace PERUS {

// 0 clay soils, 1 coarse mineral soils (also any unknown text), 2 organic soils,
// by the soil-type text ("HtS, hietasavi"), blanks around it ignored.
qint16 MaalajinRyhma(const QString& maalaji);

// "Huono" 1 ... "Arv. korkea" 7; any other text 0.
qint16 ViljavuusluokanNumero(const QString& luokka);

// The class icon of a class name: 0 "Arv. korkea" ... 6 "Huono", 7 no class.
int ViljavuusluokanKuvanIndeksi(const QString& luokka);

} // namespace PERUS
