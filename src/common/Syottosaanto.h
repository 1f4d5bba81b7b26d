#pragma once

#include <QString>
#include <optional>

namespace common {

// What a text box takes, judged on the whole text it would hold after a change,
// however the change came (typed at any caret position, pasted, dropped, from an
// input method). Every editable box of the program declares one; its key filter
// may say more (a message of its own, a comma turned into a point), but nothing
// the rule refuses reaches the box. An empty text is always taken: it is where
// typing starts.
struct Syottosaanto {
    enum class Laji {
        Kokonaisluku,   // digits, at most `raja` in value
        Etumerkillinen, // digits after one leading sign of `merkit`, at most `raja` either way
        Desimaali,      // digits with one decimal point or comma (after one sign of `merkit`), at most `raja`
        Paivamaara,     // digits and points, as a date is typed ("1.5.2026")
        Nimi,           // a name: printable characters
        Teksti,         // free text: printable characters
    };

    Laji laji = Laji::Teksti;
    // The most characters the box takes.
    int pituus = 0;
    // The largest value of a number (its size, for a signed number).
    double raja = 0;
    // The signs a number may start with.
    QString merkit;

    bool hyvaksyy(const QString& teksti) const;
    // Why the text is not taken, in words that follow "Ruudun "..." arvo "..."
    // ei kelpaa: ", or nothing when it is: for a figure that reaches the box
    // some other way than typing (a computation, another window, a download).
    std::optional<QString> vika(const QString& teksti) const;
    // Tells the user why the text is not taken: for a number the length or the
    // value limit in the words of the program's key filters; otherwise a beep.
    void kerroHylkays(const QString& teksti) const;
    // The rule's name, for the tests' reports.
    QString kuvaus() const;
};

// Tells the user that the box's text is not taken and why, naming the box by
// its caption; true when it was told. The text is judged as it stands.
bool ilmoitaVika(const QString& ruutu, const QString& teksti, const Syottosaanto& saanto);

Syottosaanto kokonaisluku(int pituus, double raja);
Syottosaanto etumerkillinen(int pituus, double raja, const QString& merkit = QStringLiteral("+-"));
Syottosaanto desimaali(int pituus, double raja, const QString& merkit = {});
Syottosaanto paivamaara(int pituus = 10);
Syottosaanto nimi(int pituus);
Syottosaanto teksti(int pituus);

} // namespace common
