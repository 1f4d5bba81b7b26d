#pragma once

#include <QString>

// The lines of the plan window's parcel list: number, name, growth-parcel id and
// area, and for a planned parcel its crop in square brackets.
namespace plans {

// "01 Kotipelto (12); 2.35ha  ": the number only when it is not blank, the id in
// brackets only when there is one, the area with a decimal point and up to four
// decimals, then "ha" and two blanks.
QString VapaatListanRivi(const QString& sNumeroListassa, const QString& nimi, const QString& kasvuLohTunnus,
                         float pala);

// The crop label of a plan text: the crop part before the first "|" when that
// stands at the third character or later, else the text up to its first blank;
// a final "." or "," is dropped.
QString Kasvinimike(const QString& suunnitelmateksti);

// The line with its crop label: a label already on the line is replaced.
QString SuunnitellunRivi(const QString& rivi, const QString& kasvinimike);

} // namespace plans
