#pragma once

#include "crops/Naytetiedot.h"
#include "fertilisers/Maalajiryhma.h"

#include <QList>
#include <QString>
#include <array>
#include <optional>

// The other-crops form's needs worked out from plain values: the crop's N, P
// and K over the parcel's soil samples by the crop's kind, the texts behind the
// "?" images, and the previous crop's effect with the ploughed-in beet tops.
// The crop is always the list's entry ("Muut peltokasvit", never the name the
// user typed for it). Every average is the whole part of the mean.
namespace crops::muut {

using crops::Naytetiedot;

// The kinds of the crop list: 1 potatoes, 2 sugar beet, 3 legumes and the crops
// of the basic K table, 4 seed grasses, 5 caraway, 6 reed canary grass, 7 no K
// need, 0 any other text.
enum class Kasvilaji : qint16 {
    Muu = 0,
    Peruna = 1,
    Sokerijuurikas = 2,
    Peruskalium = 3,
    Siemennurmi = 4,
    Kumina = 5,
    Ruokohelpi = 6,
    EiKaliumia = 7,
};
Kasvilaji HaeKasvilaji(const QString& kasvi);

// Caraway takes the ordinary tables even on a farm that reduces fertilisation.
bool onkoKumina(const QString& kasvi);

// The potato yield level the needs read: 35 t for option 0, else 40 t.
qint16 PerunanSatotaso(qint16 optio);

// The N of the crop over the samples, each by its own soil group in the form's
// region: the aid limit and the need.
struct NTarpeet {
    qint16 euN = 0;
    qint16 N = 0;

    bool operator==(const NTarpeet&) const = default;
};
// None without samples or when one sample has no value, whatever the others give.
std::optional<NTarpeet> LaskeNtarve(const QList<Naytetiedot>& naytteet, qint16 alue, const QString& kasvi,
                                    qint16 satotaso, bool vahennetty);

// The P of each sample by its class; -1 where the table has none.
QList<qint16> NaytteidenPRajat(const QList<Naytetiedot>& naytteet, const QString& kasvi, bool vahennetty);
// The parcel's P need: none without samples or with a sample the table has no
// value for; 0 as soon as one sample allows none; else the mean.
std::optional<qint16> LaskePtarve(const QList<qint16>& rajat);
// The split advice of a new plan: the parcel gets no P because some, but not
// all, of its samples allow none.
bool PVaroitetaan(const QList<qint16>& rajat);
// The text of the "?" beside the P need; "?" when the need cannot be worked out.
QString PtarpeenSelitys(const QList<Naytetiedot>& naytteet, const QList<qint16>& rajat, const QString& kasvi,
                        bool vahennetty);

// Caraway's K from the basic K need: none (-1) stays none, 0 to 19 give 0, the
// rest 20 less; and the same for a K class.
qint16 KuminanKtarve(qint16 perustarve);
qint16 HaeKuminanKtarve(const QString& kLuokka);
// The K of each sample by the crop's kind; sugar beet reads the form's soil
// group, not the sample's. -1 where the table has none; no samples for kind 0.
QList<qint16> NaytteidenKTarpeet(const QList<Naytetiedot>& naytteet, const QString& kasvi,
                                 LANNOITA::Maalajiryhma lomakkeenRyhma);
// The mean; none without samples or with a sample the table has no value for.
std::optional<qint16> LaskeKtarve(const QList<qint16>& tarpeet);
QString KtarpeenSelitys(const QList<Naytetiedot>& naytteet, const QList<qint16>& tarpeet);

// What the previous crop's effect reads besides its index.
struct Esikasviperusteet {
    QString kasvi;
    // The tuning table whose element i belongs to the previous crop i + 3.
    QList<qint16> nVaikutus;
    qint16 pTarve = 0;
    qint16 euPTarve = 0;
    qint16 kTarve = 0;
    LANNOITA::Maalajiryhma maalajiryhma = LANNOITA::Maalajiryhma::Savimaat;
    // The plan is of version 5 or later.
    bool versio5 = false;
    bool chkYmpP = false;
};

// The effect as the form shows it: N, P, K and the aid N and P.
struct Esikasvivaikutus {
    std::array<QString, 3> lblEsikasvi{"0", "0", "0"};
    std::array<QString, 2> lblEuEsikasvi{"0", "0"};

    bool operator==(const Esikasvivaikutus&) const = default;
};
inline constexpr qint16 JuurikkaanNaatit = 10;
Esikasvivaikutus LaskeEsikasvinVaikutus(qint16 esikasvi, const Esikasviperusteet& p);

} // namespace crops::muut
