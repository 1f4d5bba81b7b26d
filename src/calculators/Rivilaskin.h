#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace calculators {

// The row calculator's column of numbers as its window shows it: the rows, the
// current row, the two input boxes, the sum and the row count. One method per
// command of the window; the window moves its controls to and from these members.
// The text of a row made from a parcel line: its name and its crop as the
// transfer settings keep them, ",  " between the two.
QString SiirronTeksti(const QString& nimi, const QString& kasvi, bool siirraNimi, bool siirraKasvi);

class Rivilaskin {
public:
    // The width of a text as the list shows it, in any unit; rows are padded with
    // blanks up to the width of the widest number the number box admits.
    using Tekstinleveys = std::function<double(const QString&)>;

    static constexpr int LuvunPituus = 12;
    static constexpr int TekstinPituus = 40;
    static inline const QString EiLuku = "Laskimeen voidaan lisätä vain lukuja.";

    // Without a measure every character counts as one.
    explicit Rivilaskin(Tekstinleveys leveys = {});

    // Adds a row: the number (tested when `tutkiLuku`) with its explanatory text,
    // at the given row or at the end, and makes it the current row. A text that is
    // not a number is refused with its message and nothing changes.
    bool LisaaLukuLaskimeen(QString luku, bool tutkiLuku, const QString& teksti,
                            std::optional<int> mihinPaikkaan = std::nullopt);
    // Recomputes the sum from the rows; " ? " when it cannot be shown.
    void LaskeSumma();

    // The window's commands.
    bool lisaa();
    bool vahenna();
    void muuta();
    void poista();
    void tyhjenna();
    // A click on the list: the row becomes current and its parts fill the boxes;
    // -1 leaves no current row and empties them.
    void valitseRivi(int rivi);

    // The parts of a row: the number (trimmed) and the text between the brackets.
    static QString luku(const QString& rivi);
    static QString teksti(const QString& rivi);

    QStringList lstAlat;
    int nykyinen = -1;
    QString txtLisattavaAla;
    QString txtLisattavaTeksti;
    QString lblSumma = "+0";
    QString lblLaskimessaRiveja = "kpl.";

private:
    void naytaRivimaara();

    Tekstinleveys leveys_;
    double sarakkeenLeveys_;
};

} // namespace calculators
