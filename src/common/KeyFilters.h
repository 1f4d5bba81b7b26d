#pragma once

#include <QString>

#include <functional>
#include <optional>

// What a key filter sees of a text box: its text and whether part of it is
// selected (a typed key then replaces the selection).
struct Tekstikentta {
    QString teksti;
    bool valintaa = false;
};

// The key filters of the text boxes. Each takes the typed key's character code
// and returns the code to let through (possibly another character) or 0 to
// swallow the key. The key counts as appended to the text it is given: a box
// gives the text before its caret, and then the characters after the caret one
// by one (SuodataLisays), so the filter judges the text the box would hold.
// Backspace is 8, tab 9.
namespace PERUS {

inline constexpr int Askelpalautin = 8;
inline constexpr int Sarkain = 9;

int SalliNumerot(int nappain);
// "," and "." both come through as ".".
int SalliDesimaalinappain(int nappain);
// "," and "." both come through as ",".
int SalliDesimaalinappainJaTab(int nappain);
// A sign is allowed only as the first character.
int SalliEtumerkkiNappain(const QString& teksti, int nappain);
int SalliPlusNappain(const QString& teksti, int nappain);
// The signed correction boxes: digits, and "+" or "-" only in an empty box; at
// n characters nothing but backspace. A refused key beeps. The caller empties
// a wholly selected text before it asks.
int SuodataEtumerkkiNappain(const QString& teksti, int nappain, qint16 n = 4);
// Refuses "*", "+", "!", ";", "[" and "]" with a beep.
int EstaErikoismerkit(int nappain);
int RajoitaTekstinPituus(const Tekstikentta& kentta, int nappain, qint16 n);
int SalliProsenttinappain(const QString& teksti, int nappain);
// Refuses a key that would make the text longer than n, telling the user.
int TarkistaKentanPituus(const QString& teksti, int nappain, qint16 n);
// Whole numbers up to maxPituus characters and maxArvo in value.
int TarkistaKokonaislukuNappain(const Tekstikentta& kentta, qint16 maxPituus, int nappain, double maxArvo);
// Decimal numbers: a comma becomes a point.
int TarkistaDesimaalinappain(const Tekstikentta& kentta, qint16 maxPituus, int nappain, double maxArvo);

using Nappainsuodatin = std::function<int(const Tekstikentta& kentta, int nappain)>;

// Text that arrives in one piece (pasted, dropped, from an input method) into a
// box holding `alku` before the insertion point and `loppu` after it. Each
// character goes through the key filter as though typed, and so do the
// characters after the insertion point, so the filter judges the text the box
// would hold. Gives the characters to insert as the filter turns them, or
// nothing when it refuses one: the filter has then told the user as it does
// for a typed key. A line end closing the text (a copied cell or line) is
// dropped; any other control character is refused with a beep.
std::optional<QString> SuodataLisays(const QString& alku, const QString& lisays, const QString& loppu,
                                     const Nappainsuodatin& suodatin);

} // namespace PERUS
