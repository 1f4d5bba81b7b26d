#pragma once

#include "crops/Naytetiedot.h"
#include "fertilisers/PeltokasvienNRajat.h"

#include <QList>
#include <QString>
#include <array>
#include <optional>

// The cereal form's need rows worked out from plain values: the crop's N, P
// and K over the parcel's soil samples, the yield-level corrections with the
// scale of each crop, and the previous crop's effect. Every average over the
// samples is the floor of the mean, so 90, 90 and 100 give 93.
namespace crops::viljat {

// The notice of a sample so high that the parcel gets no P, shown once for a
// new plan when some other sample would allow P.
inline const QString PVaroitus =
    "P-tarve on 0. Voit halutessasi jakaa lohkon kasvulohkoiksi ja lannoittaa ne erillisinä, jolloin "
    "P-lannoitusta voidaan käyttää niillä lohkoilla, joilla se P-leiman mukaan on sallittua.";

// The crops sown in autumn; every other crop of the list is a spring crop.
bool OnkoSyysvilja(const QString& kasvi);

using crops::Naytetiedot;

// The nitrogen of the crop over the samples: the aid limit, the need and the
// autumn N (-1 where the rule has none), each the floor of the mean.
struct NTarpeet {
    qint16 euN = 0;
    qint16 N = 0;
    qint16 syysN = 0;

    bool operator==(const NTarpeet&) const = default;
};

// The cereal N rule of one sample in the form's region by the sample's own soil
// group; under reduced fertilisation the reduced rule.
lannoita2007::ViljanNRaja NaytteenNRaja(const Naytetiedot& nayte, qint16 alue, const QString& kasvi, bool vahennetty);
// The means of the samples' rules; none without samples or when one sample has
// no aid limit, whatever the others give.
std::optional<NTarpeet> LaskeNtarve(const QList<lannoita2007::ViljanNRaja>& naytteittain);

// The P limit of each sample by its class: the reduced rule under reduced
// fertilisation, else the cover-crop rule when the cereal is a cover crop, else
// the cereal rule.
QList<qint16> NaytteidenPRajat(const QList<Naytetiedot>& naytteet, const QString& kasvi, bool suojavilja,
                               bool vahennetty);
// The parcel's P need: 0 as soon as one sample allows none, else the floor of
// the mean; none without samples.
std::optional<qint16> LaskePtarve(const QList<qint16>& rajat);
// The text of the "?" beside the P need; "?" without samples.
QString PtarpeenSelitys(const QList<Naytetiedot>& naytteet, const QList<qint16>& rajat, bool suojavilja,
                        bool vahennetty);

// The K need of each sample by its class, and their mean; none without samples.
QList<qint16> NaytteidenKTarpeet(const QList<Naytetiedot>& naytteet);
std::optional<qint16> LaskeKtarve(const QList<qint16>& tarpeet);
// The text of the "?" beside the K need; "?" without samples.
QString KtarpeenSelitys(const QList<Naytetiedot>& naytteet, const QList<qint16>& tarpeet);

// The yield scale of a crop: the four marks in tonnes as the form shows them,
// and the default yield in kg/ha.
struct Satotasoasteikko {
    std::array<QString, 4> merkit;
    qint16 oletus = 4000;

    bool operator==(const Satotasoasteikko&) const = default;
};
Satotasoasteikko SatotasonOletus(const QString& kasvi);

// The yield the corrections count from: 4000, 3000 or 1750 kg/ha; none for a
// text that is no crop of the list ("-").
std::optional<qint16> Perussato(const QString& kasvi);

// Yield-level corrections of N, P and K before the form leaves out the P and K
// of a crop that needs none. N and P are 0 for a text that is no crop.
struct Satotasokorjaukset {
    qint16 N = 0;
    qint16 P = 0;
    qint16 K = 0;

    bool operator==(const Satotasokorjaukset&) const = default;
};
Satotasokorjaukset LaskeSatotasonKorjaukset(const QString& kasvi, double satotaso);

// The bar beside the scale, in twips: the share of the yield between the first
// and the last mark of a scale `vali` twips wide, a little short of the first
// mark below it and a little past the last above it; 0 without a scale.
qint32 SatotasopalkinLeveys(const QString& kasvi, double satotaso, qint32 vali);

// The previous crop's effect on N and K.
struct Esikasvivaikutus {
    qint16 N = 0;
    qint16 K = 0;

    bool operator==(const Esikasvivaikutus&) const = default;
};
// `nVaikutus` is the tuning table whose element i belongs to the previous crop
// i + 3; `kTarve` is the crop's K need.
Esikasvivaikutus LaskeEsikasvinVaikutus(qint16 esikasvi, bool syysvilja, bool suojavilja, qint16 kTarve,
                                        const QList<qint16>& nVaikutus);

} // namespace crops::viljat
