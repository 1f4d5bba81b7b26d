#include "crops/Viljalamput.h"

#include "common/NumberRules.h"
#include "common/Presenter.h"
#include "crops/Lannoituslaskenta.h"

namespace crops {

namespace {

double v(const QString& teksti)
{
    return common::Val(teksti);
}

bool korjataanko(const QString& teksti)
{
    return common::show(teksti, common::Icon::Warning, common::Buttons::YesNo) == common::Answer::Yes;
}

// The N a slot's fertiliser brings, whole kg/ha; 0 for an empty slot.
double paikanTyppi(const ViljanTallennuspohja& p, int paikka)
{
    const auto [lannoite, kgHa] = p.paikat[paikka];
    if (lannoite <= 0 || lannoite >= p.lannoitteet.size())
        return 0;
    return common::Int(p.lannoitteet[lannoite].n / 100.0 * kgHa + 0.5);
}

bool tayttynyt(const ViljanTallennuspohja& p, int paikka)
{
    return p.paikat[paikka].first != 0;
}

} // namespace

Viljalamput ViljanLamput(const ViljanLamppuluvut& l, bool kasviValittu, const Viljalamput& nyt)
{
    Viljalamput lamput;
    const double euN = v(l.lblEuN), euSyysN = v(l.lblEuSyysN), saanti = v(l.lblEusaanti0);
    lamput.N = euN < 0;
    lamput.SyysN = euSyysN >= 0 ? false : (kasviValittu ? true : nyt.SyysN);
    lamput.NsyysSaanti = v(l.lblEusaanti2) > euSyysN - v(l.lblEuLanta2);
    lamput.NSaanti = saanti > euN - v(l.lblEuLanta0) && saanti != 0;
    lamput.SeurVuodenP = v(l.lblSeurVuodenEuP) > 10;
    return lamput;
}

std::optional<QString> ViljalampunSelitys(Viljalamppu lamppu, const ViljanLamppuluvut& l, int lantoja, double hiventenN)
{
    switch (lamppu) {
    case Viljalamppu::N:
        return "Lantaa on liikaa. Typen saanti lannasta on " + common::Str(qint64(-v(l.lblEuLanta0))) + " kg.";
    case Viljalamppu::SyysN:
        if (lantoja == 0)
            return std::nullopt;
        return "Lantaa on liikaa. Typen saanti on lannasta" + common::Str(qint64(-v(l.lblEuLanta2))) + "kg.";
    case Viljalamppu::NSaanti:
        return LamppuNSaantiSelitys(v(l.lblEuLanta0), v(l.lblEusaanti0), hiventenN);
    case Viljalamppu::NsyysSaanti:
        return LamppuNSaantiSelitys(v(l.lblEuLanta2), v(l.lblEusaanti2), 0);
    case Viljalamppu::SeurVuodenP:
        return LamppuSeurVuodenPSelitys;
    }
    return std::nullopt;
}

bool TarkistaEnnenTallennusta(const ViljanLamppuluvut& l, const ViljanTallennuspohja& p)
{
    const QString lannoitetta =
        "Typen saanti lohkolla ylittää ymp. tuen rajan. Lannoitetta on liikaa. Korjaatko lannoitusta.";
    if ((v(l.lblEuN) < 0 || v(l.lblEuSyysN) < 0) &&
        korjataanko("Typen saanti lohkolla ylittää ymp. tuen rajan. Karjanlantaa on liikaa. Korjaatko lannoitusta."))
        return true;

    if (tayttynyt(p, 0) || (tayttynyt(p, 1) && !p.syysvilja)) {
        // A winter dose may go a kilogram over: the rates are rounded.
        const bool yli =
            p.syysvilja ? p.syysRaja + (v(l.lblEuLanta2) - paikanTyppi(p, 0)) < -1 : v(l.lblEusaanti0) > p.kevatRaja;
        if (yli && korjataanko(lannoitetta))
            return true;
    }
    if (p.syysvilja && tayttynyt(p, 1) && p.kevatRaja + (v(l.lblEuLanta0) - paikanTyppi(p, 1)) < -1 &&
        korjataanko(lannoitetta))
        return true;

    if (v(l.lblSeurVuodenEuP) > 10 &&
        korjataanko("Seuraavalle vuodelle siirtyy runsas fosforimäärä. Korjaatko lannoitusta?"))
        return true;
    return false;
}

} // namespace crops
