#pragma once

#include "crops/Naytetiedot.h"
#include "fertilisers/Maalajiryhma.h"
#include "fertilisers/NurmenNRajat.h"

#include <QList>
#include <QString>
#include <array>
#include <optional>

// The grass form's needs per application worked out from plain values: the N,
// P and K of every soil sample averaged per application, the check that every
// application in use has a value, the explanation texts of the "?" images, the
// manure-P exception, the options a crop allows, the rows in use and the
// re-establishment boxes. Needs travel as per-round texts ("60/40/-1", -1 for an
// application without a value); every average is the floor of the mean.
namespace crops::nurmet {

// The form's choices that the needs depend on.
struct Nurmivalinnat {
    QString kasvi;
    // 0 "Säilörehu", 1 "Laidun", 2 "Kuivaheinä"; -1 when none is selected.
    qint16 tuotantomuoto = -1;
    // 1 to 3 by the cuts option; 0 when none is selected.
    qint16 korjuukerrat = 0;
    // 1 for a first-year ley, else 2.
    qint16 ika = 1;
    bool perustaminenKesalla = false;
    bool perustaminenSyksylla = false;
    qint16 tarkennuksenTyyppi = 0;
    double analyysi = 0;
    qint16 alue = 0;
    // The form's soil-group menu; N takes each sample's own group instead.
    LANNOITA::Maalajiryhma maalajiryhma = LANNOITA::Maalajiryhma::Savimaat;
    bool vahennetty = false;
    bool laajaperainen = false;
};

// The N limits of each sample by the group of its own soil type: the reduced
// rule under reduced fertilisation, else the full rule.
QList<lannoita2007::NurmenNRajat> NaytteidenNRajat(const QList<Naytetiedot>& naytteet, const Nurmivalinnat& v);

struct NTarpeet {
    QString kertajono = "-1/-1/-1";
    // The floor of the mean of the samples' season totals; none without samples,
    // so the form keeps the total it had.
    std::optional<qint16> yhteensa;

    bool operator==(const NTarpeet&) const = default;
};
// An application is -1 as soon as one sample gives -1 or no number for it.
NTarpeet LaskeNtarve(const QList<lannoita2007::NurmenNRajat>& naytteittain);

// The P of each sample as a per-round text. Under reduced fertilisation all of
// it goes to the first application: "v/-1/-1", "v/0/-1" or "v/0/0" by the cuts.
QList<QString> NaytteidenPRajat(const QList<Naytetiedot>& naytteet, const Nurmivalinnat& v);

struct PTarpeet {
    QString kertajono = "-1/-1/-1";
    qsizetype naytteita = 0;
    // Samples that allow no P at the first application.
    qsizetype nollanaytteita = 0;
    // The notice to show once for a new plan when some, not all, samples allow no P.
    std::optional<QString> ilmoitus;
};
// One sample allowing no P at the first application makes every value of the
// parcel 0. `uudenLohkonPvaroitus` is cleared when the notice is given.
PTarpeet LaskePtarve(const QList<QString>& naytteittain, bool& uudenLohkonPvaroitus);

// The K of each sample by its class, the stand age and the form's soil group.
QList<QString> NaytteidenKTarpeet(const QList<Naytetiedot>& naytteet, const Nurmivalinnat& v);
QString LaskeKtarve(const QList<QString>& naytteittain);

// The P of the applications that count for the manure-P exception: the sum of
// the values above 0.
qint16 PoikkeuksenPTarve(const QString& kertajono);

// True when each text has a value other than -1 for every application of the
// cuts in use.
bool TarkistaKierrostenTarpeet(const QString& n, const QString& p, const QString& k, qint16 kierroksia);

// The applications the explanations cover: those of the cuts option, all three
// when neither one nor two cuts is selected.
qint16 SelityksenKierrokset(qint16 korjuukerrat);
// One sample's line of the explanations ("1. Hyvä: P1 = 15  P2 = 0 kg/ha"); "?"
// as soon as an application in use has no value.
QString MuodostaNaytteenKierrosrivi(qsizetype nayte, const QString& kirjain, const QString& luokka, qint16 kierroksia,
                                    qint16 arvo1, qint16 arvo2, qint16 arvo3);
// The texts of the "?" images: the count, the samples' lines and the mean; "?"
// when a sample misses a value.
QString PtarpeenSelitys(const QList<Naytetiedot>& naytteet, const QList<QString>& naytteittain, qint16 kierroksia,
                        bool vahennetty);
QString KtarpeenSelitys(const QList<Naytetiedot>& naytteet, const QList<QString>& naytteittain, qint16 kierroksia);

// Which manure-P exception the parcel may use, at most one.
struct LannanPPoikkeus {
    bool lannan15kgP = false;
    bool lannan20kgP = false;
    bool lannan30kgP = false;

    // The box is enabled, and checked when its value is set, exactly then.
    bool kaytossa() const { return lannan15kgP || lannan20kgP || lannan30kgP; }
    QString otsikko() const;

    bool operator==(const LannanPPoikkeus&) const = default;
};
// The caption of the exception box before the first decision.
QString PoikkeusruudunAlkuotsikko();
// By the samples' P classes, the season P need, the perennial box and the
// farm's choice of the exception; none without samples.
LannanPPoikkeus LannanPPoikkeusNaytteista(const QList<Naytetiedot>& naytteet, qint16 pTarve, bool monivuotinen,
                                          bool tilallaLannan15KgP);

// The options the crop allows: production forms, the three cuts and the two
// re-establishment boxes.
struct NurmenValinnat {
    bool tuotantomuodot = false;
    std::array<bool, 3> korjuukerrat{};
    bool perustaminen = false;

    bool operator==(const NurmenValinnat&) const = default;
};
// Sets the options by the crop's text; a text that is no grass crop leaves them
// as they were. Hay never allows three cuts.
void AsetaNurmenValinnat(const QString& kasvi, bool perustaminenValittu, bool kuivaheina, NurmenValinnat& valinnat);

// The cuts option a crop starts with: "2" when the crop allows it, else "1";
// none when neither is enabled. An option index (0 to 2).
std::optional<qint16> OletusKorjuukerrat(const NurmenValinnat& valinnat);

// The applications whose manure spreadings go when the cuts fall to
// `kierroksia`, the last first.
QList<qint16> PoistettavatLevityskerrat(qint16 kierroksia);

// What the grid shows of its three rows for r = rows in use - 1 (-1 to 2).
struct Kierrosrivit {
    // Amount boxes; the first row's is always shown.
    std::array<bool, 3> maarat{};
    // Need and reduction labels; the first row's are never hidden.
    std::array<bool, 3> tarpeet{};
    // N lamps hidden with their row; a shown row leaves its lamp to the lamps.
    std::array<bool, 3> lamppuPiiloon{};
    std::array<bool, 3> vierityspalkit{};
    // Fertiliser boxes and their "Ei" buttons.
    std::array<bool, 3> lannoitteet{};

    bool operator==(const Kierrosrivit&) const = default;
};
Kierrosrivit AsetaNakyvatTekstirivit(qint16 r);

// A click of a re-establishment box (0 summer, 1 autumn), the boxes as the
// click left them.
struct Perustamisruudut {
    bool kesalla = false;
    bool syksylla = false;
    std::optional<QString> ilmoitus;
    // Recalculate and show r + 1 rows.
    std::optional<qint16> rivit;

    bool operator==(const Perustamisruudut&) const = default;
};
Perustamisruudut PerustamisruutuValittu(qint16 indeksi, bool kesalla, bool syksylla, qint16 korjuukerrat,
                                        bool vahennetty, bool valintojaAsetetaan, bool kasviValittu);

} // namespace crops::nurmet
