#pragma once

#include "plandb/Lomake102b.h"

#include <QString>
#include <QStringList>
#include <optional>

// The rules of the 102B form's fields: what each choice offers and keeps, how the
// area is written, how a row number is checked, and what a row filled from a
// parcel of the plan holds.
namespace printing::lomake102b {

// The longest crop text the crop field keeps.
inline constexpr int KasviPituus = 70;

// The choice lists, an empty first entry where the form offers one.
QStringList ErikoistukiValinnat();        // cmbErikoistuki
QStringList LuomuValinnat();              // cmbLuomu
QStringList SopimusValinnat();            // cmbSopimus
QStringList SiemenValinnat();             // cmbSiemen
QStringList KylvosiemenenLaatuValinnat(); // cmbKylvosiemenenLaatu
QStringList OmistusValinnat();            // cmbOmistuksessa

// How many characters each typed choice keeps.
inline constexpr int OmistusPituus = 1;
inline constexpr int LuomuPituus = 2;
inline constexpr int SiemenPituus = 2;
inline constexpr int SopimusPituus = 3;
inline constexpr int KylvosiemenenLaatuPituus = 5;
// The longest landlord the row keeps: the width of its column.
int VuokranantajanPituus();

// An organic stage chosen from its list keeps its first character.
QString LuomuValinnasta(const QString& valinta);

// The area as leaving its field writes it: its value, a comma or a point read as
// the decimal mark, with two decimals and the decimal comma ("2,50"; "abc" and ""
// give "0,00").
QString AlaTekstiksi(const QString& teksti);
// The stored value of the area field's text.
double AlaArvoksi(const QString& teksti);

// The refusal of a new row number.
inline const QString RivinumeroVirhe = QStringLiteral("Anna rivin numeroksi kokonaisluku.");
// A typed row number: a whole number from 1 to 3000; none for anything else.
std::optional<qint16> Rivinumero(const QString& vastaus);

// A form row from a parcel, as the n:th row of the fill: the ids and the area;
// a cereal plan adds its crop ("Rehuohra" for "Ohra") and variety, a berry plan
// its crop name's first word.
plandb::Lomake102bRivi RiviLohkosta(const plandb::Lomake102bLahde& lohko, qint16 numero);

} // namespace printing::lomake102b
