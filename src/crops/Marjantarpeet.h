#pragma once

#include "crops/Naytetiedot.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// The berry and vegetable form's needs of its three applications worked out
// from plain values: N, P and K of every soil sample averaged over the parcel,
// the spring and summer N refinements, the need texts ("60/40/0", -1 for a
// missing value) and the explanations of the "?" images. N may be split into a
// spring and a summer dose; P and K all go to the first application and the
// third application never gets a need.
namespace crops::marjat {

using crops::Naytetiedot;

inline const QString EiNTarvetta = "Kasvin N-tarvetta ei löydy";
inline const QString EiNaytteita = "Viljavuusnäytteitä ei ole";
inline const QString PuuttuvaJono = "-1/-1/-1";

// The crop list in its stored order; both "-" (0 and the separator 7) are no crop.
const QStringList& Marjakasvit();
// The crop text at a list position; "-" outside the list.
QString Kasvi(qint16 indeksi);

// The form's choices that the needs depend on.
struct Marjavalinnat {
    QString kasvi;
    // The berry stand is established this year.
    bool perustaminen = false;
    // The plan uses reduced fertilisation.
    bool vahennetty = false;
    // The spring (0) and summer (1) refinement: type and N analysis.
    std::array<qint16, 2> tarkennuksenTyyppi{};
    std::array<double, 2> analyysi{};
};

// The N of the parcel: the floor of the samples' means, refined.
struct NTarve {
    qint16 kevat = 0;
    qint16 kesa = 0;
    qint16 raja = 0;

    bool operator==(const NTarve&) const = default;
};
// None when a sample has no rule, the parcel has no samples or a refinement
// rule refuses. An overflow of the refinement tells the error and gives none.
std::optional<NTarve> LaskeMarjanTyppitarve(const QList<Naytetiedot>& naytteet, const Marjavalinnat& v);
// "spring/summer/0"; without N the warning is shown and the text is all -1.
QString MuodostaTyppitarvejono(const QList<Naytetiedot>& naytteet, const Marjavalinnat& v);

struct PTarve {
    // At least one sample was counted.
    bool laskettu = false;
    // The mean, 0 as soon as one counted sample allows no P.
    double p = 0;
    double summa = 0;
    int naytteita = 0;
    int nollanaytteita = 0;
    // The notice to show, once for a new plan.
    std::optional<QString> ilmoitus;
};
// A sample without a value spoils the sum (-1) and ends the counting.
// `uudenLohkonPvaroitus` is cleared when the notice is given.
PTarve LaskeMarjanFosforitarve(const QList<Naytetiedot>& naytteet, const Marjavalinnat& v, bool& uudenLohkonPvaroitus);
QString MuodostaFosforitarvejono(const PTarve& p);
QString FosforitarpeenSelitys(const PTarve& p, bool vahennetty);

struct KTarve {
    bool laskettu = false;
    qint16 k = 0;
    int naytteita = 0;
};
KTarve LaskeMarjanKalitarve(const QList<Naytetiedot>& naytteet, const Marjavalinnat& v);
QString MuodostaKalitarvejono(const KTarve& k);
QString KalitarpeenSelitys(const KTarve& k);

// When N's second value is 0 or more, a -1 of P and K becomes 0.
void TarkistaTarvejonot(const QString& n, QString& p, QString& k);

// The refusals of "Kevät" (0) and "Kesä" (1) before the dialog opens.
inline const QString EiTarkennettava =
    "Tarkennuksen voi tehdä vain ryhmä 1 puutarhakasveille. Valitsemasi kasvi ei kuulu ryhmään.";
inline const QString EiKesanTarvetta = "Et voi lisätä kesän N-tarkennusta, koska kesän N-lannoitustarve on nolla.";
std::optional<QString> TarkennusEstetty(int kerta, const QString& kasvi, double kesanNTarve);

} // namespace crops::marjat
