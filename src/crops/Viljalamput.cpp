/*
 * Judges a cereal plan against the environmental-aid limits, working from the texts the form
 * shows. ViljanLamput turns the figures into five lamps, ViljalampunSelitys words the reason for
 * one of them, and TarkistaEnnenTallennusta asks the user about the same limits before the plan is
 * accepted. Manure figures are negative in these texts, so subtracting one adds the manure back.
 */
#include "crops/Viljalamput.h"

#include "common/NumberRules.h"
#include "common/Presenter.h"
#include "crops/Lannoituslaskenta.h"
#include "crops/Lomakeluvut.h"

namespace crops {

namespace {

using lomake::arvo;
using lomake::korjataanko;

// The N a slot's fertiliser brings, whole kg/ha; 0 for an empty slot.
double paikanTyppi(const ViljanTallennuspohja& p, int paikka)
{
    const auto [lannoite, kgHa] = p.paikat[paikka];
    if (lannoite <= 0 || lannoite >= p.lannoitteet.size())
        return 0;
    // Adding 0.5 rounds to the nearest kilogram: 27 % N at 330 kg/ha is 89.1 and counts as 89.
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
    const double euN = arvo(l.lblEuN), euSyysN = arvo(l.lblEuSyysN), saanti = arvo(l.lblEusaanti0);
    lamput.N = euN < 0;
    lamput.SyysN = euSyysN >= 0 ? false : (kasviValittu ? true : nyt.SyysN);
    lamput.NsyysSaanti = arvo(l.lblEusaanti2) > euSyysN - arvo(l.lblEuLanta2);
    // The limit shown is what manure has left, so the manure is added back before comparing with a
    // supply that includes it. With a limit of 60 and manure of -30, the lamp lights above 90. A
    // supply of 0 keeps it dark even when the limit is below 0.
    lamput.NSaanti = saanti > euN - arvo(l.lblEuLanta0) && saanti != 0;
    lamput.SeurVuodenP = arvo(l.lblSeurVuodenEuP) > 10;
    return lamput;
}

std::optional<QString> ViljalampunSelitys(Viljalamppu lamppu, const ViljanLamppuluvut& l, int lantoja, double hiventenN)
{
    switch (lamppu) {
    case Viljalamppu::N:
        return "Lantaa on liikaa. Typen saanti lannasta on " + common::Str(qint64(-arvo(l.lblEuLanta0))) + " kg.";
    case Viljalamppu::SyysN:
        if (lantoja == 0)
            return std::nullopt;
        return "Lantaa on liikaa. Typen saanti on lannasta" + common::Str(qint64(-arvo(l.lblEuLanta2))) + "kg.";
    case Viljalamppu::NSaanti:
        return LamppuNSaantiSelitys(arvo(l.lblEuLanta0), arvo(l.lblEusaanti0), hiventenN);
    case Viljalamppu::NsyysSaanti:
        return LamppuNSaantiSelitys(arvo(l.lblEuLanta2), arvo(l.lblEusaanti2), 0);
    case Viljalamppu::SeurVuodenP:
        return LamppuSeurVuodenPSelitys;
    }
    return std::nullopt;
}

bool TarkistaEnnenTallennusta(const ViljanLamppuluvut& l, const ViljanTallennuspohja& p)
{
    const QString lannoitetta =
        "Typen saanti lohkolla ylittää ymp. tuen rajan. Lannoitetta on liikaa. Korjaatko lannoitusta.";
    if ((arvo(l.lblEuN) < 0 || arvo(l.lblEuSyysN) < 0) &&
        korjataanko("Typen saanti lohkolla ylittää ymp. tuen rajan. Karjanlantaa on liikaa. Korjaatko lannoitusta."))
        return true;

    // A spring crop's supply figure covers both slots, so either one filled is enough to ask. A
    // winter crop's main slot is the autumn dose and is judged alone; its second slot has its own
    // test below.
    if (tayttynyt(p, 0) || (tayttynyt(p, 1) && !p.syysvilja)) {
        // A winter dose may go a kilogram over: the rates are rounded.
        const bool yli = p.syysvilja ? p.syysRaja + (arvo(l.lblEuLanta2) - paikanTyppi(p, 0)) < -1
                                     : arvo(l.lblEusaanti0) > p.kevatRaja;
        if (yli && korjataanko(lannoitetta))
            return true;
    }
    if (p.syysvilja && tayttynyt(p, 1) && p.kevatRaja + (arvo(l.lblEuLanta0) - paikanTyppi(p, 1)) < -1 &&
        korjataanko(lannoitetta))
        return true;

    // The same threshold as the SeurVuodenP lamp: 10 kg is accepted, anything above it asks.
    if (arvo(l.lblSeurVuodenEuP) > 10 &&
        korjataanko("Seuraavalle vuodelle siirtyy runsas fosforimäärä. Korjaatko lannoitusta?"))
        return true;
    return false;
}

} // namespace crops
