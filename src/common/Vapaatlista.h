#pragma once

#include <QString>
#include <QStringList>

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

// The crop label of a plan text: the crop part before the first "|" when that
// stands at the third character or later, else the text up to its first blank;
// a final "." or "," is dropped.
QString Kasvinimike(const QString& suunnitelmateksti);

// The line with its crop label: a label already on the line is replaced.
QString SuunnitellunRivi(const QString& rivi, const QString& kasvinimike);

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

// A rewritten line: the new line with the old line's tail from its first "["
// (the crop label) when it has one.
QString RiviVanhallaNimikkeella(const QString& vanhaRivi, const QString& uusiRivi);

// Parses a line. rsKasvi = the text between the first "[" and the first "]", in
// lower case, left as it is when the line has no "["; when the line has a ";",
// rsNimi = the text before it (number, name and id as shown) and rsPAla = the text
// after it and the blank that follows it, cut before its first "ha". False, with
// nothing changed, when the line has a "[" but no "]" after it.
bool ErotteleVapaatlistanRivi(const QString& rivi, QString& rsNimi, QString& rsPAla, QString& rsKasvi);

// The crop of a line: the text between its first "[" and first "]", in lower case.
// An empty name ("[]") names no crop: the line is neither a crop's nor unplanned.
struct Kasvi {
    enum Laji { Ei, On, Rikki } laji = Ei; // no "[", a crop, a "[" without "]" after it
    QString nimi;                          // in lower case; set only with On
};
Kasvi RivinKasvi(const QString& rivi);

} // namespace lohkolista
