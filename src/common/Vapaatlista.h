#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The lines of the plan window's parcel list: number, name, growth-parcel id and
// area, and for a planned parcel its crop in square brackets.
namespace lohkolista {

// "01 Kotipelto (12); 2.35ha  ": the number only when it is not blank, the id in
// brackets only when there is one, the area with a decimal point and up to four
// decimals, then "ha" and two blanks.
QString VapaatListanRivi(const QString& sNumeroListassa, const QString& nimi, const QString& kasvuLohTunnus,
                         float pala);
// The line's part before its "; ": "01 Kotipelto (12)".
QString VapaatListanNimi(const QString& sNumeroListassa, const QString& nimi, const QString& kasvuLohTunnus);
// The line of that name part and area, with the crop label in square brackets
// when the parcel has a plan: "01 Kotipelto (12); 2.35ha  [Ohra]".
QString RiviOsista(const QString& nimiosa, float pala, const std::optional<QString>& kasvinimike = std::nullopt);
// The area as the line writes it: a decimal point and up to four decimals.
QString AlaRivilla(float pala);

// The crop label of a plan text: the crop part before the first "|" when that
// stands at the third character or later, else the text up to its first blank;
// a final "." or "," is dropped.
QString Kasvinimike(const QString& suunnitelmateksti);

// The list's text order: Finnish, so "å", "ä" and "ö" come after "z", digits
// before letters (numbered parcels first), and case does not count. Below zero
// when a comes first, zero when the two are equal in this order.
int VertaaRiveja(const QString& a, const QString& b);

// Where a new line goes in lines kept in that order: after every line that does
// not come after it, so of equal lines the older stays first.
qsizetype Lisayspaikka(const QStringList& rivit, const QString& rivi);

// The order the lines take when each is placed so into a list empty at first:
// the lines' indices in that order, equal lines in their given order.
QList<qsizetype> Jarjestys(const QStringList& rivit);

// The crop a line shows, from the crop label it was made with, in lower case.
// An empty label ("[]") names no crop: the line is neither a crop's nor unplanned.
struct Kasvi {
    enum Laji { Ei, On, Rikki } laji = Ei; // no plan, a crop, an empty label
    QString nimi;                          // in lower case; set only with On
};

} // namespace lohkolista
