#pragma once

#include "crops/Naytetiedot.h"

#include <QList>
#include <QString>
#include <array>

// The two short texts a grass plan keeps of how its environmental-aid N and P
// limits came about, built from what the form shows. "Perustele" shows them and
// the plan stores them.
namespace crops::nurmet {

// What the texts read of the form and the parcel. The figures are the texts the
// form shows.
struct YmpSelitepohja {
    // The manure-P exception in force (15, 20 or 30 kg), 0 when none.
    qint16 poikkeusKg = 0;
    // The aid P the manure brings, as the manure label shows it (minus).
    QString lblYmpLantaP = "0";
    bool vahennetty = false;
    bool laajaperainen = false;
    QString kasvi;
    qint16 tuotantomuoto = 0;
    qint16 korjuukerrat = 0;
    bool perustaminenKesalla = false;
    bool perustaminenSyksylla = false;
    // The form's region and soil-group menus.
    qint16 alue = 0;
    qint16 maalajiryhma = 0;
    // The N refinement: its type, the analysis and the aid kg label.
    qint16 tarkennuksenTyyppi = 0;
    double analyysi = 0;
    QString lblEuNtarkennus = "0";
    QString lblPeltotaseEuN = "0";
    QString lblPeltotaseEuP = "0";
    // Last year's aid N and P corrections as typed, the season's aid N and P limits.
    std::array<QString, 2> txtEdVuodenEuKorjaus{"0", "0"};
    std::array<QString, 2> lblEuTarveYht{"0", "0"};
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

// The N and the P text, each at most 240 characters.
YmpSelitteet MuodostaYmpSelitteet(const YmpSelitepohja& pohja);

} // namespace crops::nurmet
