#include "state/clsColKaytetytLannat.h"

#include "common/NumberRules.h"

#include <limits>

namespace {

// The spreading methods of the name list Lannanlevitystavat by the time of year
// they use the manure stock.
qint16 levitysajankohta(qint16 levitystapa)
{
    switch (levitystapa) {
    case 3:
    case 4:
        return 2;
    case 6:
    case 7:
    case 9:
    case 10:
        return 1;
    default:
        return 0;
    }
}

// The amount on the whole parcel: the area times the amount as the figures
// shown multiply, so that 9,44 ha × 25 m3/ha is the 236 m3 every list shows.
double maaraLohkolle(const clsLanta& lanta, float ala)
{
    return common::ProductOfSingles(ala, float(lanta.maara));
}

bool ilmanTilavuuspainoa(const clsLanta& lanta)
{
    return lanta.maaranIlmoitustapa == -1 && lanta.tilPaino == 0;
}

// Cubic metres on the whole parcel. An amount in tonnes goes through the
// volume weight; without one it has no cubic metres rather than dividing by
// zero, and is kept in tonnes instead.
float kuutiometrit(const clsLanta& lanta, float ala)
{
    const double maara = maaraLohkolle(lanta, ala);
    const bool tonneina = lanta.maaranIlmoitustapa == -1;
    if (!tonneina)
        return common::CSng(maara);
    if (ilmanTilavuuspainoa(lanta))
        return 0;
    return common::CSng(maara * 1000 / lanta.tilPaino);
}

} // namespace

void clsColKaytetytLannat::PoistaLohkonLannat(qint32 keyLohko)
{
    lannat_.removeIf([&](const clsKaytettyLanta& l) { return l.keyLohko == keyLohko; });
}

bool clsColKaytetytLannat::LisaaLohkonLannat(const clsColLanta& lannat, qint32 keyLohko, float ala)
{
    for (int i = 1; i <= lannat.LevityskertojenLkm(); ++i) {
        const clsColLanta::Lanta lanta = lannat.HaeLanta(i);
        if (!lanta)
            continue;
        clsKaytettyLanta kaytetty;
        kaytetty.keyLohko = keyLohko;
        kaytetty.keyLantalaji = lanta->keyLantalaji;
        kaytetty.levitysajankohta = levitysajankohta(lanta->levitystapa);
        try {
            kaytetty.maaraM3 = kuutiometrit(*lanta, ala);
            if (ilmanTilavuuspainoa(*lanta))
                kaytetty.tonnitIlmanTilavuuspainoa = common::CSng(maaraLohkolle(*lanta, ala));
        } catch (const common::NumberOverflow&) {
            return false;
        }
        lannat_ << kaytetty;
    }
    return true;
}

void clsColKaytetytLannat::PoistaKaikkiLannat()
{
    lannat_.clear();
}

std::optional<clsKaytettyLanta> clsColKaytetytLannat::HaeLanta(int paikka) const
{
    if (paikka < 1 || paikka > lannat_.size())
        return std::nullopt;
    return lannat_[paikka - 1];
}

QString clsColKaytetytLannat::PalautaLantojenAvaimet() const
{
    QString avaimet;
    for (const clsKaytettyLanta& l : lannat_)
        avaimet += QString::number(l.keyLantalaji) + ' ';
    return avaimet;
}

qint32 clsColKaytetytLannat::KaytettyLantaaM3(qint32 keyLantalaji, qint32 keyLohko) const
{
    double summa = 0;
    for (const clsKaytettyLanta& l : lannat_) {
        if (l.keyLantalaji == keyLantalaji && l.keyLohko == keyLohko)
            summa += l.maaraM3;
    }
    const double pyoristetty = common::Int(summa + 0.5);
    if (pyoristetty > std::numeric_limits<qint32>::max() || pyoristetty < std::numeric_limits<qint32>::min())
        return 0;
    return qint32(pyoristetty);
}
