#pragma once

#include <QList>
#include <QString>

// Checks and conversions of typed number texts, rounding, the price text and
// small text helpers. The user may type a comma or a point as decimal sign;
// texts are normalised to a point before they are converted.
namespace PERUS {

// Every character a digit once the leading blanks are gone (the empty text
// too); the caller's text is left without its leading blanks.
bool OnkoKokonaisluku(QString& teksti);
inline bool OnkoKokonaisluku(QString&& teksti)
{
    return OnkoKokonaisluku(teksti);
}
// Digits with at most one point ("12.", "." and ".5" pass).
bool OnkoDesimaaliluku(const QString& teksti);
// Reads as a number: an optional sign, digits and at most one decimal sign,
// comma or point.
bool OnkoNumeerinen(const QString& teksti);

QString VaihdaPilkkuPisteeksi(const QString& teksti);
QString VaihdaPilkutPisteiksi(const QString& teksti);
// "12," gives "12", ",5" gives "0.5".
QString MuotoileDesimaaliteksti(const QString& teksti);
// The leading-number value after the first comma becomes a point.
double Desimaaliluvuksi(const QString& teksti);

// Keeps a value within -raja..raja. A whole value (an empty text or one that
// reads as zero is 0) is written in the box's own format, the one its fills use
// ("+0;-0" writes 0 as "+0"), so that leaving a box never respells its figure; a
// value outside, or a sign with no figure, is refused with a beep and a message,
// and the box should get the focus back.
bool TarkistaLukuvali(QString& teksti, qint16 raja, const QString& muoto);
// A year of at most 4 characters between vMin and vMax; "15" reads as 2015,
// "75" as 1975 and "-15" the same way.
bool OnkoKelvollinenVuosi(const QString& teksti, qint16 vMin, qint16 vMax, bool ilmoita);

// Halves up: 2.5 gives 3, -2.5 gives -2.
double Pyorista(double x);
// To whole tens, halves up at both steps: 14.5 gives 20.
double PyoristaKymmeniin(double x);
// The price text without its leading zeros, a "0" before a leading decimal sign.
QString MuotoileHinta(const QString& hinta);

qint16 MerkinLkm(const QString& teksti, QChar merkki);
QString PoistaValilyonnit(const QString& teksti);
QString PoistaMerkit(const QString& teksti, const QList<QChar>& merkit);

} // namespace PERUS
