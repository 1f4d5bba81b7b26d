#pragma once

#include <QString>

// Fertility classes of measured soil-test values. Each classifier gives the
// class text ("Huono" ... "Arv. korkea", "-" when none can be given) and sets
// the class's lower and upper bound, which the sample chart draws between.
// The limits are fixed here and compared in single precision, so a value equal
// to a limit as typed falls into the higher class. The soil-type and
// organic-matter texts are those of a sample ("HtS, hietasavi", "m, multava").
namespace basLUOKAT {

// Without a soil type, or without organic matter on a mineral soil, "-" and
// the bounds are left as they were.
QString PaattelePHnLeima(float arvo, const QString& maalaji, const QString& multavuus, float& ala, float& yla);
QString PaatteleKalsiuminLeima(float arvo, const QString& maalaji, float& ala, float& yla);
// The organic-matter text is compared as it stands.
QString PaatteleFosforinLeima(float arvo, const QString& maalaji, const QString& multavuus, float& ala, float& yla);
QString PaatteleKaliuminLeima(double arvo, const QString& maalaji, float& ala, float& yla);
// Five classes, "Korkea" the highest.
QString PaatteleMagnesiuminLeima(float arvo, const QString& maalaji, float& ala, float& yla);
QString PaatteleKuparinLeima(float arvo, const QString& maalaji, float pH, float& ala, float& yla);
QString PaatteleBoorinLeima(float arvo, const QString& maalaji, float pH, float& ala, float& yla);
QString PaatteleMangaaninLeima(float arvo, float& ala, float& yla);
QString PaatteleSinkinLeima(float arvo, float& ala, float& yla);
QString PaatteleRikinLeima(double arvo, float& ala, float& yla);
QString PaatteleLuokka001(float arvo, float& ala, float& yla);

// 1 "Huono" ... 7 "Arv. korkea"; any other number "-".
QString LeimaNumerosta(int numero);

// Where the value lies between the class bounds, 0 to 1: beyond the upper
// bound 1, below the lower one (or with bounds that make no range) 0.
float LaskeOsuusLuokkavalilla(float arvo, float ala, float yla);

// The classifier of a quantity by its index (0 pH, 1 Ca, 2 P, 3 K, 4 Mg, 5 Cu,
// 6 B, 7 Mn, 8 Zn, 9 S), with the inputs each of them takes; "-" for another index.
QString PaatteleSuureenLeima(int suure, float arvo, const QString& maalaji, const QString& multavuus, float pH,
                             float& ala, float& yla);

} // namespace basLUOKAT
