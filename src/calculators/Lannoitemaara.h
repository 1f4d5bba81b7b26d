#pragma once

#include <QString>
#include <optional>

// The rules of the rate dialog that turns the total amount spread on a parcel
// into an amount per hectare.
namespace calculators::Lannoitemaara {

inline const QString EiVoidaLaskea = "Ei voida laskea. Anna kelvolliset arvot kokonaismääräksi ja pinta-alaksi.";
inline const QString EiLaskettu = "Et ole laskenut lannoitemäärää.";

// The area as the dialog's box shows it: a decimal comma, no trailing zeros.
QString pintaAlaTekstina(double pala);

// Reads a typed number with a comma or a point as decimal sign; none for a text
// that is not a number.
std::optional<double> luvuksi(const QString& teksti);

// "Laske": the amount per hectare as a whole number, or none after telling the
// user that the total and the area do not make one.
std::optional<QString> laske(const QString& kokonaismaara, const QString& pintaAla);

// "Hyväksy": the result as a number, or none after telling the user that there is none yet.
std::optional<double> hyvaksy(const QString& kgHa);

} // namespace calculators::Lannoitemaara
