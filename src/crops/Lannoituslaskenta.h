#pragma once

#include "fertilisers/Hivenpalvelut.h"
#include "plandb/LannoiteTietue.h"

#include <QString>
#include <array>
#include <optional>
#include <tuple>

class clsColLanta;

// What a crop form works out after every change of a need, a correction, the
// manure or a fertiliser: the needs before manure, what is still to give, what
// the fertilisers and manure supply, what passes to next year, and the limit
// lamps. The forms keep their figures as the texts they show and every step
// reads its operands back from them as numbers (the leading number; an empty
// text counts as 0). A form whose rows differ computes those rows itself.
namespace crops {

// The figures in kg/ha, N, P, K (environmental-aid figures N and P only).
struct Lannoitusluvut {
    // The crop's need and its aid need.
    std::array<QString, 3> lblKasvi{"0", "0", "0"};
    std::array<QString, 2> lblEuKasvilaji{"0", "0"};
    // The need typed for a crop the program cannot work out.
    std::array<QString, 3> txtVapaa{"0", "0", "0"};
    std::array<QString, 2> txtEuVapaa{"0", "0"};
    // Last year's corrections. N and P count from the aid boxes in both the
    // agronomic and the aid sums; the plain N and P boxes are only shown and stored.
    // Spelled as the boxes are filled (crops::lomake::korjaus).
    std::array<QString, 3> txtEdVuodenKorjaus{"+0", "+0", "+0"};
    std::array<QString, 2> txtEdVuodenEuKorjaus{"+0", "+0"};
    // The previous crop's effect; its aid P counts only in the carry-over.
    std::array<QString, 3> lblEsikasvi{"0", "0", "0"};
    std::array<QString, 2> lblEuEsikasvi{"0", "0"};
    // Minus what the manure brings.
    std::array<QString, 3> lblLanta{"0", "0", "0"};
    std::array<QString, 2> lblEuLanta{"0", "0"};

    // The aid sums after manure: also the limits the fertiliser choice is given.
    std::array<QString, 2> lblEuSumma{"0", "0"};
    // Still to give.
    std::array<QString, 3> txtSumma{"0", "0", "0"};
    // What fertilisers and manure supply.
    std::array<QString, 3> lblSaanti{"0", "0", "0"};
    std::array<QString, 2> lblEusaanti{"0", "0"};
    // Next year's carry-over: a surplus "+", a shortfall "-".
    QString txtSeurVuodenN = "0";
    QString txtSeurVuodenP = "0";
    QString txtSeurVuodenK = "0";
    QString lblSeurVuodenEuN = "0";
    QString lblSeurVuodenEuP = "0";

    bool operator==(const Lannoitusluvut&) const = default;
    // Every figure, for telling what the form shows apart from its spelling;
    // a member added and not named here does not compile.
    auto kentat() const
    {
        const auto& [kasvi, euKasvilaji, vapaa, euVapaa, edVuodenKorjaus, edVuodenEuKorjaus, esikasvi, euEsikasvi,
                     lanta, euLanta, euSumma, summa, saanti, eusaanti, seurVuodenN, seurVuodenP, seurVuodenK,
                     seurVuodenEuN, seurVuodenEuP] = *this;
        return std::tie(kasvi, euKasvilaji, vapaa, euVapaa, edVuodenKorjaus, edVuodenEuKorjaus, esikasvi, euEsikasvi,
                        lanta, euLanta, euSumma, summa, saanti, eusaanti, seurVuodenN, seurVuodenP, seurVuodenK,
                        seurVuodenEuN, seurVuodenEuP);
    }
};

// The need sums before manure, whole kg/ha; the crop plan stores them.
struct Tarvesummat {
    qint16 N = 0;
    qint16 P = 0;
    qint16 K = 0;
    qint16 EuN = 0;
    qint16 EuP = 0;

    bool operator==(const Tarvesummat&) const = default;
};

// A fertiliser slot of the form: its catalogue index (0 none), kg/ha, and
// whether its box is checked.
struct Lannoitepaikka {
    qint16 lannoite = 0;
    float kgHa = 0;
    bool valittu = false;
};

// The rest of what the sums read besides the figures.
struct Laskentaperusteet {
    const LannoiteTaulukkoTyyppi& lannoitteet;
    const clsColLanta& lannat;
    std::array<Lannoitepaikka, 2> paikat{};
    // The refinement's N and aid N.
    double ntarkennus = 0;
    double euNtarkennus = 0;
    // The field balance: N, aid N, P, aid P.
    std::array<double, 4> peltotase{};
    // The trace fertilisers' N, P and K, when the trace-element box is checked.
    const LANNOITA::Hivenlannoitteet* hivenet = nullptr;
    // "Aseta lannoitehaku ymp. rajan mukaiseksi": the amounts follow the aid sums.
    bool vaihdaYmp = false;
    // The manure-P exception's kg while it is in force, else 0.
    qint16 poikkeusKg = 0;
    // "-" while no crop is chosen.
    QString kasvi = "-";
};

// The need sums: crop need, typed need, last year's correction, previous crop
// and refinement, then the field balance, each rounded to a whole number.
Tarvesummat LaskeTarpeet(const Lannoitusluvut& luvut, const Laskentaperusteet& perusteet);

// The aid sums after manure and what is still to give (none below 0).
void LaskeAnnettavat(Lannoitusluvut& luvut, const Tarvesummat& tarpeet, const Laskentaperusteet& perusteet);

// Next year's carry-over of N, P and K, and of the aid N and P.
void LaskeSeurVuodelleSiirtyva(Lannoitusluvut& luvut, const Laskentaperusteet& perusteet);

// What the chosen fertilisers (and trace fertilisers) and the manure supply.
void LaskeSaanti(Lannoitusluvut& luvut, const Laskentaperusteet& perusteet);

// The manure-P exception's amount from the caption of its box: 30, 20, 15 or 0.
qint16 PoikkeuksenMaara(const QString& kuvateksti);

// Caraway is a spice: its supply and P are not held to the aid limits.
bool onkoKumina(const QString& kasvi);

// The lamp of the aid N sum: lit below 0 with a crop, out at 0 or more, as it
// was below 0 without a crop.
bool LamppuN(const Lannoitusluvut& luvut, bool kasviValittu, bool nyt);
// The lamp of the N supply over the aid N sum before manure.
bool LamppuNSaanti(const Lannoitusluvut& luvut, const QString& kasvi);
// The lamp of next year's aid P above 10 kg.
bool LamppuSeurVuodenP(const Lannoitusluvut& luvut, const QString& kasvi);

// What clicking a lamp says; nothing when there is nothing to say.
std::optional<QString> LamppuNSelitys(const Lannoitusluvut& luvut, int lantoja);
QString LamppuNSaantiSelitys(const Lannoitusluvut& luvut, double hiventenN);
// The supply lamp's text from the manure label (minus the manure's aid N) and
// the aid N supply of fertilisers, trace fertilisers and manure.
QString LamppuNSaantiSelitys(double euLanta, double euSaanti, double hiventenN);
// The same text from what the manure and what the fertilisers (with the trace
// fertilisers) bring, in whole kg; the trace fertilisers' N is written as it is.
QString LamppuNSaantiTeksti(qint32 lannasta, qint32 lannoitteista, double hiventenN);
inline const QString LamppuSeurVuodenPSelitys =
    "Seuraavalle vuodelle siirtyy epäilyttävän suuri P-määrä. Sitä ei mahdollisesti kyetä vähentämään 3 vuoden "
    "tasausjakson aikana.";

// The questions of "Hyväksy" over the aid limits, in order; true when the user
// chose to correct the plan (the form stays open). A No accepts at once.
bool TarkistaHyvaksyttavyys(const Lannoitusluvut& luvut, const Tarvesummat& tarpeet,
                            const Laskentaperusteet& perusteet);

} // namespace crops
