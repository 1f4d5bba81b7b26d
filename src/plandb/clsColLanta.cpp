#include "plandb/clsColLanta.h"

#include "common/NumberRules.h"

#include <algorithm>

namespace {

// When the spreading method puts the manure on the field.
QString levitysajankohta(qint16 levitystapa)
{
    switch (levitystapa) {
    case 1:
    case 2:
        return " (kev.)";
    case 3:
    case 4:
        return " (syys)";
    case 5:
    case 8:
        return " (1.sato)";
    case 6:
    case 9:
        return " (2.sato)";
    case 7:
    case 10:
        return " (3.sato)";
    case 11:
        return " (syyskylv.)";
    default:
        return {};
    }
}

} // namespace

int clsColLanta::LisaaLanta(const Lanta& lanta)
{
    if (!lanta)
        return 0;
    ++viimeisinAvain_;
    lannat_ << lanta;
    return int(lannat_.size());
}

clsColLanta::Lanta clsColLanta::HaeLanta(int paikka) const
{
    if (paikka < 1 || paikka > lannat_.size())
        return {};
    return lannat_[paikka - 1];
}

int clsColLanta::LevityskertojenLkm(int levityskerta) const
{
    if (levityskerta == 0)
        return int(lannat_.size());
    return int(std::count_if(lannat_.cbegin(), lannat_.cend(),
                             [&](const Lanta& l) { return l->milleLevityskerralle == levityskerta; }));
}

void clsColLanta::PoistaKaikkiLannat()
{
    lannat_.clear();
    viimeisinAvain_ = 0;
}

QString clsColLanta::LannanCaption() const
{
    const bool nimetMukaan = lannat_.size() <= 3;
    QString teksti;
    for (const Lanta& lanta : lannat_) {
        if (!lanta)
            continue;
        if (nimetMukaan)
            teksti += lanta->lantanimi.trimmed();
        teksti += common::Str(int(lanta->maara));
        teksti += lanta->maaranIlmoitustapa == -1 ? " t/ha" : " m3/ha";
        teksti += levitysajankohta(lanta->levitystapa);
        teksti += ": ";
    }
    return teksti;
}
