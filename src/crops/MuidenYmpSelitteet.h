#pragma once

#include "crops/Naytetiedot.h"

#include <QList>
#include <QString>
#include <array>

// The two short texts an other-crop plan keeps of how its environmental-aid N
// and P limits were reached and what passes to next year, built from what the
// form shows. "Perustele" shows them and the plan stores them for the printouts.
namespace crops::muut {

// What the texts read of the form and the parcel. The figures are the texts the
// form shows; the sums are the whole numbers the plan stores.
struct YmpSelitepohja {
    // The list's entry: caraway, "Vapaa..." and the potatoes are told by it, and
    // the reduced N table is asked with it.
    QString kasvi = "-";
    // The name the plan stores, as the user may have typed it: the texts name it.
    QString kasvilaji;
    bool vahennetty = false;
    // The manure-P exception in force, the caption of its box (its kg) and the
    // aid P the manure brings, as the manure label shows it (minus).
    bool poikkeus = false;
    QString poikkeuksenOtsikko;
    QString lblEuLantaP = "0";
    // The form's region and soil-group menus and the potato option (0 35 t, 1 40 t).
    qint16 alue = 0;
    qint16 maalajiryhma = 0;
    qint16 optPerunanSatotaso = 0;
    // The crop's aid N and P, and the aid limits typed for "Vapaa...".
    std::array<QString, 2> lblEuKasvilaji{"0", "0"};
    std::array<QString, 2> txtEuVapaa{"0", "0"};
    // Last year's aid N and P corrections as typed.
    std::array<QString, 2> txtEdVuodenEuKorjaus{"0", "0"};
    qint16 tarkennuksenTyyppi = 0;
    QString lblEuNtarkennus = "0";
    QString lblPeltotaseEuN = "0";
    QString lblPeltotaseEuP = "0";
    // The aid N and P need sums before manure.
    qint16 tarveEuN = 0;
    qint16 tarveEuP = 0;
    // Next year's aid N and P as the form shows them: a surplus "+".
    QString lblSeurVuodenEuN = "0";
    QString lblSeurVuodenEuP = "0";
    // The parcel's samples in order, and the main sample's P class.
    QList<Naytetiedot> naytteet;
    QString pLuokka;
};

struct YmpSelitteet {
    QString txtEuSeliteN;
    QString txtEuSeliteP;

    bool operator==(const YmpSelitteet&) const = default;
};

// The N and the P text, each cut to 240 characters once it is whole.
YmpSelitteet LaskeMuutPerustelut(const YmpSelitepohja& pohja);

} // namespace crops::muut
