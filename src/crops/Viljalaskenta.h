#pragma once

#include "fertilisers/Hivenpalvelut.h"
#include "plandb/LannoiteTietue.h"

#include <QList>
#include <QString>
#include <array>
#include <utility>

class clsColLanta;

// The cereal form's sums, supply, next year's carry-over and the two
// environmental-aid explanations stored with the plan. The figures are the
// texts the form shows, read back as their leading number (an empty text is 0).
// Columns: 0 N (spring N of a winter crop), 1 P, 2 K, 3 autumn N; the aid
// columns 0 N (spring N), 1 P, 2 autumn N. Manure rows hold minus the supply.
namespace crops {

struct Viljarivit {
    std::array<QString, 4> KasvilajiKg{"0", "0", "0", "0"};
    std::array<QString, 3> lblEuKasvilaji{"0", "0", "0"};
    // Last year's corrections: N and P count from the aid boxes in both sums.
    QString txtEdVuodenEuN = "0";
    QString txtEdVuodenEuP = "0";
    QString txtEdVuodenK = "0";
    std::array<QString, 4> EsikasviKg{"0", "0", "0", "0"};
    std::array<QString, 3> lblEuEsikasvi{"0", "0", "0"};
    // Straw shortener and humus: spring N only.
    QString CCCKg = "0";
    QString MultavuusKg = "0";
    // Yield level N, P, K and its aid N, P.
    std::array<QString, 3> lblVoimaperaisyys{"0", "0", "0"};
    std::array<QString, 2> lblEuVoimaperaisyys{"0", "0"};
    std::array<QString, 4> lblMyohainenKylvo{"0", "0", "0", "0"};
    QString lblPoutivuus = "0";
    QString lblSuojaviljanN = "0";
    QString lblNtarkennus = "0";
    QString lblEuNtarkennus = "0";
    // Field balance.
    QString lblPeltotaseN = "0";
    QString lblPeltotaseEuN = "0";
    QString lblPeltotaseP = "0";
    QString lblPeltotaseEuP = "0";
    std::array<QString, 4> LantaKg{"0", "0", "0", "0"};
    std::array<QString, 3> lblEuLanta{"0", "0", "0"};
};

// The two fertiliser slots: a catalogue index (0 none) and kg/ha.
struct Viljapaikka {
    qint16 lannoite = 0;
    float kgHa = 0;
};

struct Viljatilanne {
    const LannoiteTaulukkoTyyppi& lannoitteet;
    const clsColLanta& lannat;
    bool syysvilja = false;
    std::array<Viljapaikka, 2> paikat{};
    bool chkLannoite = false;
    bool chk2Lannoite = false;
    // The trace fertilisers, when their box is checked.
    const LANNOITA::Hivenlannoitteet* hivenet = nullptr;
    bool vaihdaYmp = false;
    // The 15 kg manure-P exception is in force.
    bool poikkeus = false;
    // "-" while no crop is chosen.
    QString kasvi = "-";
};

// The seven needs the plan stores, whole kg/ha.
struct Viljatarpeet {
    qint16 tarveN = 0;
    qint16 tarveNsvKevat = 0;
    qint16 tarveEuN = 0;
    qint16 tarveEuNsvKevat = 0;
    qint16 tarveP = 0;
    qint16 tarveEuP = 0;
    qint16 tarveK = 0;

    bool operator==(const Viljatarpeet&) const = default;
};

// What is still to give and the aid limits after manure, as shown.
struct Viljasummat {
    Viljatarpeet tarpeet;
    QString TotN, TotNsyys, TotP, TotK;
    QString lblEuN, lblEuSyysN, lblEuP;

    bool operator==(const Viljasummat&) const = default;
};

struct Viljasaanti {
    // N, P, K, autumn N; aid N, P, autumn N.
    std::array<QString, 4> lblSaanti;
    std::array<QString, 3> lblEusaanti;

    bool operator==(const Viljasaanti&) const = default;
};

struct Viljasiirtyva {
    QString txtSeurVuodenN, txtSeurVuodenP, txtSeurVuodenK;
    QString lblSeurVuodenEuN, lblSeurVuodenEuP;

    bool operator==(const Viljasiirtyva&) const = default;
};

Viljasummat LaskeViljanSummat(const Viljarivit& rivit, const Viljatilanne& tilanne);
Viljasaanti LaskeViljanSaanti(const Viljarivit& rivit, const Viljatilanne& tilanne);
Viljasiirtyva LaskeViljanSiirtyva(const Viljarivit& rivit, const Viljatilanne& tilanne);

// What the explanations read besides the rows.
struct Selitepohja {
    QString kasvi;
    bool syysvilja = false;
    bool vahennetty = false;
    bool suojavilja = false;
    // The 15 kg exception in force and the manure bringing aid P.
    bool poikkeusKaytossa = false;
    int naytteita = 0;
    // The main sample's P class.
    QString pLuokka;
    // Soil groups among the parcel's samples.
    int maalajiryhmia = 0;
    qint16 tarkennuksenTyyppi = 0;
    QString txtSatotaso;
    Viljatarpeet tarpeet;
    QString lblSeurVuodenEuN;
    QString lblSeurVuodenEuP;
};

struct EuSelitteet {
    QString txtEuSeliteN;
    QString txtEuSeliteP;
};

// The aid explanations of N and P, each at most 240 characters.
EuSelitteet MuodostaEuSelitteet(const Viljarivit& rivit, const Selitepohja& pohja);

// Minus what the parcel's spreadings bring, as whole numbers: N, P, K and
// autumn N; aid N, P and autumn N. A winter crop's spring N is what last
// autumn's spreadings leave for this year plus the spring spreadings; its
// autumn N the spreadings at sowing in autumn.
struct Viljalannat {
    std::array<QString, 4> LantaKg{"0", "0", "0", "0"};
    std::array<QString, 3> lblEuLanta{"0", "0", "0"};

    bool operator==(const Viljalannat&) const = default;
};
Viljalannat NaytaLannanRavinteet(const clsColLanta& lannat, bool syysvilja);

// The caption of the choice: name, N-P-K text, ",", the rate; a winter crop
// then " /  " and the spring fertiliser's abbreviation and rate; " kg/ha".
QString MuodostaLannoiteteksti(const LannoiteTaulukkoTyyppi& lannoitteet, qint16 lannoite, float kgHa, bool syysvilja,
                               qint16 kevatLannoite, float kevatKgHa);

// The yield a step of 50 kg down or up from the buttons beside the box, held
// inside the scale (tonnes); the yield itself when it is at the end already.
qint32 SatotasonAskel(qint32 satotaso, bool ylos, double alinTonnia, double ylinTonnia);

} // namespace crops
