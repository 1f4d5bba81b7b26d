#pragma once

#include "crops/Lannoituslaskenta.h"
#include "fertilisers/Hivenpalvelut.h"
#include "plandb/LannoiteTietue.h"

#include <QString>
#include <array>

class clsColLanta;

// The grass form's sums over its applications: what already covers the need of
// each application (its fertiliser, the supplementary one given to it, its
// manure, last year's correction and the field balance), the season's need
// totals with the aid limits, what the fertilisers, manure and trace
// fertilisers supply, and next year's carry-over. The figures are the texts the
// form shows, read back as their leading number (an empty text is 0).
namespace crops::nurmet {

// The figures the sums read. Grid rows are applications 1..3, columns N, P, K.
struct Nurmiluvut {
    std::array<std::array<QString, 3>, 3> tarve{};
    // N and P of last year count from the aid boxes, K from the plain box.
    std::array<QString, 3> txtEdVuodenKorjaus{"0", "0", "0"};
    std::array<QString, 2> txtEdVuodenEuKorjaus{"0", "0"};
    QString lblPeltotaseEuN = "0";
    QString lblPeltotaseEuP = "0";
    // Minus what the manure brings, over all spreadings.
    std::array<QString, 3> lblLanta{"0", "0", "0"};
    std::array<QString, 2> lblYmpLanta{"0", "0"};
};

// What the sums read besides the figures.
struct Nurmitilanne {
    const LannoiteTaulukkoTyyppi& lannoitteet;
    const clsColLanta& lannat;
    // Slots 0..2 the applications' fertilisers (valittu: the box is checked),
    // 3 the supplementary fertiliser.
    std::array<Lannoitepaikka, 4> paikat{};
    // The application 1..3 the supplementary fertiliser goes to; 0 none.
    qint16 taydennysKerralle = 0;
    // The cuts 1..3; 0 none selected.
    qint16 korjuukerrat = 0;
    // A re-establishment box is ticked.
    bool perustaminen = false;
    // The manure-P exception's kg (15, 20 or 30) while one is in force, else 0.
    qint16 poikkeusKg = 0;
    bool kasviValittu = false;
    // The season's averaged aid N limit from the samples.
    qint16 nRajaYhteensa = 0;
    // The trace fertilisers' N, P and K, when their box is checked.
    const LANNOITA::Hivenlannoitteet* hivenet = nullptr;
};

// The reductions of one nutrient (0 N, 1 P, 2 K) as "-c1/-c2/-c3". With
// `kaytaPoikkeusta` and an exception in force the P caps are the exception's kg
// at application 1 and 0 at the others.
QString FRMLaskeRavinteenVahennykset(int ravinne, bool kaytaPoikkeusta, const Nurmiluvut& luvut,
                                     const Nurmitilanne& tilanne);

// The applications the totals count: by the cuts and the re-establishment
// boxes, not by what is shown.
std::array<bool, 3> LasketutKierrokset(qint16 korjuukerrat, bool perustaminen);

struct Tarveyhteensa {
    std::array<QString, 3> lblTarveYht{"0", "0", "0"};
    std::array<QString, 2> lblEuTarveYht{"0", "0"};

    bool operator==(const Tarveyhteensa&) const = default;
};
// The season's needs plus corrections; with `laskeEu` the aid N and P limits
// too, otherwise the aid figures come back as `edelliset` held them.
Tarveyhteensa FRMLaskeTarveYhteensa(bool laskeEu, const Nurmiluvut& luvut, const Nurmitilanne& tilanne,
                                    const Tarveyhteensa& edelliset);

struct Nurmisaanti {
    std::array<QString, 3> lblSaantiYht{"0", "0", "0"};
    std::array<QString, 2> lblEuSaantiYht{"0", "0"};

    bool operator==(const Nurmisaanti&) const = default;
};
// The checked applications' fertilisers, the supplementary whatever its box,
// the manure and the trace fertilisers.
Nurmisaanti FRMLaskeRavinnesaanti(const Nurmiluvut& luvut, const Nurmitilanne& tilanne);

struct Nurmisiirtyva {
    QString txtSeurVuodenN = "0";
    QString txtSeurVuodenP = "0";
    QString txtSeurVuodenK = "0";
    QString lblSeurVuodenEuN = "0";
    QString lblSeurVuodenEuP = "0";

    bool operator==(const Nurmisiirtyva&) const = default;
};
// Next year's carry-over: a surplus "+", a shortfall "-".
Nurmisiirtyva LaskeNurmenSiirtyvat(const Nurmisaanti& saanti, const Tarveyhteensa& tarpeet, const clsColLanta& lannat);

// The limits the fertiliser choice of application k (0..2) is given: need +
// reduction of N and of P, P held to at most 20 at application 2 and 0 at 3.
struct Kierrosrajat {
    qint32 n = 0;
    qint32 p = 0;
};
Kierrosrajat KierroksenRajat(int k, const QString& tarveN, const QString& vahennysN, const QString& tarveP,
                             const QString& vahennysP);

// The aid P the manure may still bring at application k (0..2) under the
// exception: the capped reduction + the exception's kg at application 1, + 0
// at the others; none below 0.
qint32 PoikkeuksenLantaP(int k, const QString& rajattuVahennys, qint16 poikkeusKg);

} // namespace crops::nurmet
