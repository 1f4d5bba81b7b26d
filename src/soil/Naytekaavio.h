#pragma once

#include <QDate>
#include <QString>
#include <array>
#include <optional>

// The sample chart: one soil sample drawn as ten bars across seven class
// columns of equal width, "Huono" on the left and "Arv. korkea" on the right.
// The zero line lies between "Välttävä" and "Tyydyttävä": a value in
// "Tyydyttävä" or better grows to the right of it, a lower one to the left.
// Positions and widths are in twips.
namespace Naytekaavio {

constexpr int SuureidenLkm = 10;
// The narrowest bar drawn, so that a value at a class bound still shows.
constexpr int KapeinPalkki = 50;

enum class Vari { Vihrea, Punainen };

struct Palkki {
    bool nakyva = false;
    int alku = 0;
    int leveys = 0;
    Vari vari = Vari::Vihrea;
    bool operator==(const Palkki&) const = default;
};

// The bar of class number k (1 "Huono" ... 7 "Arv. korkea") at the share f
// (0..1) of its class, with columns W wide and the zero line at x0. Class 0
// ("-") has no bounds to place the value between: no bar.
Palkki PalkinPaikka(int k, float f, int W, int x0);

// The bar of quantity i (0 pH, 1 Ca, ... 9 S) for its value, classed by the
// soil type, organic matter and the sample's pH; no bar for a value not above 0.
Palkki SuureenPalkki(int suure, float arvo, const QString& maalaji, const QString& multavuus, float pH, int W, int x0);

// The texts beside the bars.
struct Tekstit {
    QString lblLohkonNimi;
    QString lblNaytteenNro;
    QString lblMaalaji;
    QString lblMultavuus;
    QString lblPaivamaara;
    QString lblNaytteenIka;
    bool lblPaanayte = false;
    std::array<QString, SuureidenLkm> lblPitoisuus;
    bool operator==(const Tekstit&) const = default;
};

// The date of a sample's date text ("1.5.2005"); nothing when it is no date.
std::optional<QDate> Paivamaara(const QString& teksti);

// The labels of a sample on the day `tanaan`: the age in years with one
// decimal, the values as plain numbers with a point.
Tekstit AsetaNaytteenTiedot(const QString& nimi, const QString& numero, const QString& maalaji,
                            const QString& multavuus, const std::array<float, SuureidenLkm>& arvot, const QString& pvm,
                            std::optional<bool> paanayte, const QDate& tanaan);

// The browse position after `paikka` in a set of n samples: one on, back to 1 past the last.
int SeuraavaPaikka(int paikka, int n);
// "näyte 2/3"
QString MoneskoNayte(int paikka, int n);

} // namespace Naytekaavio
