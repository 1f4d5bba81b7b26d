#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// A soil-testing laboratory's result file ("analtul.dat", "tulokset.dat"): "&"
// header lines, one "%" line of column headings and one "#" line per sample.
// Everything here is a pure function of the file's bytes, so a file of any
// content ends in samples or in a failure, never in a half-changed card.
namespace Laboratoriotiedosto {

// Line numbers are kept in 16 bits: a longer file cannot be read.
constexpr int RivejaEnintaan = 32767;

// The 24 column headings in the order of the conversion table.
enum Sarake {
    PIMAAL,
    MULTAV,
    POMAAL,
    POpH,
    PIpH,
    VL_PIpH,
    K,
    VL_K,
    P,
    VL_P,
    Mg,
    VL_Mg,
    Ca,
    VL_Ca,
    B,
    VL_B,
    Cu,
    VL_Cu,
    Mn,
    VL_Mn,
    Zn,
    VL_Zn,
    S,
    VL_S,
    SarakkeidenLkm
};
// The heading as it stands in the file ("VL/PIpH").
QString Otsikko(Sarake sarake);

// The field number of each heading; -1 for a heading the file does not give.
using Sarakkeet = std::array<int, SarakkeidenLkm>;
Sarakkeet NollaaSarakeindeksit();

// The text: UTF-8 when the bytes are valid UTF-8, else Latin-1.
QString Teksti(const QByteArray& tavut);
// The lines of the text, ended by CR, LF or CRLF; an ending after the last line
// opens no further line.
QStringList Rivit(const QString& teksti);

// Field 0 is the text before the first ";", field i the text after the i-th ";"
// up to the next one; nothing for a field the line does not have.
std::optional<QString> HaeKentta(const QString& rivi, int numero);

// The columns of a heading line: each field from 1 on, trimmed, matched with
// exact case; a heading given twice keeps the later field.
Sarakkeet LueSarakeotsikot(const QString& rivi);

// One "#" line: its line number (from 1) and its number and identifier fields.
struct Nayterivi {
    qint16 rivinro = 0;
    QString numero;
    QString tunniste;
    bool operator==(const Nayterivi&) const = default;
};

// What one reading gives: the header labels the file sets (lines 2, 3, 4 and 10,
// each from its third character on, trimmed), the columns of the first "%" line
// and the samples.
struct Luenta {
    std::optional<QString> rivi2, rivi3, rivi4, rivi10;
    Sarakkeet sarakkeet = NollaaSarakeindeksit();
    QList<Nayterivi> naytteet;
    bool operator==(const Luenta&) const = default;
};

// The whole file; nothing when a sample line lacks its number or identifier
// field, or the file has more lines than can be numbered.
std::optional<Luenta> LueAnalyysitiedosto(const QByteArray& tavut);

// The line with the number (from 1); nothing when the file is shorter.
std::optional<QString> RiviNumerolla(const QByteArray& tavut, int numero);

// The list text of a sample: "12 | Pelto 3".
QString ListanTeksti(const Nayterivi& nayte);

// Conversions of the fields into positions of the card's lists.
// Soil type of a PIMAAL field: 0 when it has no soil type the card knows.
int MaalajiKoodista(const QString& kentta);
// Prefix of a PIMAAL field: 0 "-", 1 "sr" ... 6 "mt".
int EtuliiteKoodista(const QString& kentta);
// The position of a soil type ("HtS"), trimmed; 0 when unknown.
int MaalajinNumero(const QString& maalaji);
// 0 "-", 1 "vm", 2 "m", 3 "rm", 4 "erm".
int MultavuusKoodista(const QString& kentta);
// The laboratory's class 1 (the best) ... 7 as the card's class code
// 7 "Huono" ... 1 "Arv. korkea"; 0 "-" for anything else.
int LeimaLaboratorionKoodista(const QString& kentta);
// The figure of a value field: the blanks round it go and the first comma
// becomes a point; its digits are never cut, for the card's boxes judge it.
QString Arvo(const QString& kentta);

// One sample converted for the card: list positions, texts in quantity order
// (0 pH, 1 Ca, 2 P, 3 K, 4 Mg, 5 Cu, 6 B, 7 Mn, 8 Zn, 9 S) and class codes.
struct Laboratorionayte {
    int Multavuus = 0;
    int Maalaji = 0;
    int MaalEtuliite = 0;
    int JankonMaalaji = 0;
    QString JankonpH;
    std::array<QString, 10> arvot;
    std::array<int, 10> luokat{};
    bool operator==(const Laboratorionayte&) const = default;
};

// A sample line converted whole, or the names of the required fields it lacks
// in the table's order ("pH", "pH-leima").
struct Muunnos {
    std::optional<Laboratorionayte> nayte;
    QStringList puuttuvat;
    bool operator==(const Muunnos&) const = default;
};
Muunnos MuunnaNayte(const QString& rivi, const Sarakkeet& sarakkeet);

// "Seuraavia arvoja ei löydy: pH,pH-leima .Lohkon tietoja ei pystytä siirtämään."
QString PuuttuvienViesti(const QStringList& puuttuvat);
// "Analyysitiedoston <path> lukeminen epäonnistui."
QString LukuvirheenViesti(const QString& polku);

// True when the file name ends, letter case aside, in "analtul.dat" or "tulokset.dat".
bool OnkoTulostiedostonNimi(const QString& nimi);

} // namespace Laboratoriotiedosto
