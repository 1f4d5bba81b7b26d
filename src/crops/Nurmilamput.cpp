/*
 * Judges whether nitrogen and phosphorus go over the season's and each application's limits, and
 * words the warnings. The season's lamps compare figures already shown as text, and the save-time
 * questions use the same result, so lamp and question agree. An application's lamp is worked out
 * afresh from the fertiliser slots and the manure spreadings.
 */
#include "crops/Nurmilamput.h"

#include "common/NumberRules.h"
#include "common/Presenter.h"
#include "crops/Lannoituslaskenta.h"
#include "crops/Lomakeluvut.h"
#include "plandb/clsColLanta.h"

#include <algorithm>

namespace crops::nurmet {

namespace {

using lomake::arvo;
using lomake::korjataanko;

// The N the slot's fertiliser brings, kg/ha; 0 for an empty slot.
double paikanTyppi(const Typpipohja& p, int paikka)
{
    const auto [lannoite, kgHa] = p.paikat.at(paikka);
    // Index 0 means an empty slot, and an index past the catalogue also counts as nothing instead
    // of reading outside it.
    if (lannoite <= 0 || lannoite >= p.lannoitteet.size())
        return 0;
    // The catalogue's N is a percentage: 27 % at 200 kg/ha gives 54 kg.
    return p.lannoitteet[lannoite].n / 100.0 * kgHa;
}

} // namespace

Kausilamput NurmenKausilamput(const Kausiluvut& l)
{
    // Both limits are strict: with a need of 100, a supply of 101 keeps the lamp out and 102
    // lights it.
    return {arvo(l.lblEuSaantiYhtN) > arvo(l.lblEuTarveYhtN) + 1, arvo(l.lblSeurVuodenEuP) > 10};
}

bool TarkistaNurmiEnnenTallennusta(const Kausiluvut& l)
{
    const Kausilamput lamput = NurmenKausilamput(l);
    // A yes returns at once, so the phosphorus question is then not asked.
    if (lamput.NSaanti && korjataanko("Typen saanti lohkolla ylittää ymp. tuen rajan. Korjaatko lannoitusta."))
        return true;
    return lamput.SeurVuodenP &&
           korjataanko("Seuraavalle vuodelle siirtyy runsas fosforimäärä. Korjaatko lannoitusta?");
}

KierroksenTyppi KierroksenNSaanti(int k, const Typpipohja& p)
{
    double lannoitteista = paikanTyppi(p, k);
    // The supplementary's application counts from 1 and k from 0, so 0 matches no application.
    if (p.taydennysKerralle == k + 1)
        lannoitteista += paikanTyppi(p, 3);
    KierroksenTyppi t;
    // Only the spreadings made for this application; last autumn's do not count here.
    t.lannasta = p.lannat.LannanEuRavinteet(0, k + 1);
    // Rounded once after adding: 10.4 + 10.4 gives 21, where rounding each part first would give
    // 20.
    t.lannoitteista = common::CInt(common::Int(lannoitteista + 0.5));
    t.tarve =
        k == 0 ? common::CInt(arvo(p.tarveN[0]) + arvo(p.txtEdVuodenEuKorjausN)) : common::CInt(arvo(p.tarveN.at(k)));
    return t;
}

std::array<bool, 3> KierrostenNLamput(const Typpipohja& p)
{
    std::array<bool, 3> lamput{};
    // The cap of 3 keeps k inside the array; with no cuts every lamp stays out.
    for (int k = 0; k < std::min<int>(p.korjuukerrat, 3); ++k)
        lamput[k] = KierroksenNSaanti(k, p).ylittyy();
    return lamput;
}

QString KierroksenLampunSelitys(const KierroksenTyppi& t)
{
    return "Typen tarve ylittyy. N-saanti on lannasta" + common::Str(qint64(t.lannasta)) + "kg ja lannoitteesta" +
           common::Str(qint64(t.lannoitteista)) + "kg, yhteensä" + common::Str(qint64(t.lannasta) + t.lannoitteista) +
           " kg.\nJos typen kokonaismäärä ei ylity, niin tämä ei ole virhe.";
}

QString NSaantiLampunSelitys(const Typpipohja& p, double hiventenN)
{
    double lannoitteista = hiventenN;
    for (int paikka = 0; paikka < 4; ++paikka)
        lannoitteista += paikanTyppi(p, paikka);
    return LamppuNSaantiTeksti(p.lannat.LannanEuRavinteet(0), qint32(common::Int(lannoitteista + 0.5)), hiventenN);
}

} // namespace crops::nurmet
