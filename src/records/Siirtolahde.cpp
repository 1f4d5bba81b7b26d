/*
 * Picks the planned fertilisers and trace fertilisers out of the plan record that matches the
 * parcel's crop group. Each public function first resolves the group from tauluTamaVuosi and gives
 * its own empty result when the word is unknown: no value, an empty list or three zeros. The
 * source is only read, and the results are copies in a form common to the groups.
 */
#include "records/Siirtolahde.h"

#include "plandb/Kasviryhmat.h"

namespace basSUUNNITELMA {

namespace {

using plandb::Kasviryhma;

std::optional<Kasviryhma> ryhma(const Siirtolahde& lahde)
{
    return plandb::kasviryhmaSanasta(lahde.lohko.tauluTamaVuosi);
}

// Grass and berry plans share their four slots; the fourth names its cut.
template <class Tietue> Lannoitepaikat neljastaPaikasta(const Tietue& t)
{
    // The fourth text is never blank because of its prefix: cut 2 of a fertiliser "X" reads "2:lle
    // X". That is why the bare names are kept separately for the test below.
    const std::array<Lannoitepaikka, 4> paikat{{
        {t.lan1Nimi, t.lan1Kg, t.lan1Ind},
        {t.lan2Nimi, t.lan2Kg, t.lan2Ind},
        {t.lan3Nimi, t.lan3Kg, t.lan3Ind},
        {QString::number(t.lan4Kerralle) + ":lle " + t.lan4Nimi, t.lan4Kg, t.lan4Ind},
    }};
    // Whether the fourth is used is told by its fertiliser's name alone.
    const std::array<QString, 4> nimet{t.lan1Nimi, t.lan2Nimi, t.lan3Nimi, t.lan4Nimi};
    Lannoitepaikat tulos;
    for (std::size_t k = 0; k < paikat.size(); ++k) {
        if (nimet[k].trimmed().isEmpty())
            continue;
        // A slot keeps its own row even when an earlier one is empty. With slots 1 and 3 in use,
        // rows 1 and 3 are filled and seuraava is 4; with none it stays 1.
        tulos.rivit[k] = paikat[k];
        tulos.seuraava = int(k) + 2;
    }
    return tulos;
}

template <class Tietue> QList<Hivenpaikka> hivenet(const Tietue& t)
{
    // Unused elements are listed too, with whatever name and amount the record holds, so the
    // caller gets five entries.
    return {{"B", t.BLanNimi, t.BLanKg},
            {"Cu", t.CuLanNimi, t.CuLanKg},
            {"Zn", t.ZnLanNimi, t.ZnLanKg},
            {"Mn", t.MnLanNimi, t.MnLanKg},
            {"Mg", t.MgLanNimi, t.MgLanKg}};
}

} // namespace

std::optional<Lannoitepaikat> Suunnitellutlannoitteet(const Siirtolahde& lahde)
{
    const std::optional<Kasviryhma> r = ryhma(lahde);
    if (!r)
        return std::nullopt;
    const Kasvisuunnitelmat& s = lahde.suunnitelmat;
    Lannoitepaikat tulos;
    switch (*r) {
    case Kasviryhma::Vilja: {
        const ViljaTietue& v = s.vilja;
        // A winter cereal takes both rows even when an amount is zero. For other cereals the
        // second row depends on syysvilKg, and only there are the names cut, to 50 and 30
        // characters.
        if (v.syysvilja != 0) {
            tulos.rivit[0] = {v.lanNimi0, v.lanKg, v.lanInd};
            tulos.rivit[1] = {v.lanNimi1, v.syysvilKg, v.syysvilInd};
            tulos.seuraava = 3;
        } else {
            tulos.rivit[0] = {v.lanNimi0.left(50), v.lanKg, v.lanInd};
            tulos.seuraava = 2;
            if (v.syysvilKg != 0) {
                tulos.rivit[1] = {v.lanNimi1.left(30), v.syysvilKg, v.syysvilInd};
                tulos.seuraava = 3;
            }
        }
        break;
    }
    case Kasviryhma::Muut: {
        const MuutTietue& m = s.muut;
        tulos.rivit[0] = {m.lanNimi, m.lanKg, m.lanInd};
        tulos.seuraava = 2;
        // Here the catalogue index tells whether the second fertiliser is used, not its name or
        // amount.
        if (m.lan2Ind != 0) {
            tulos.rivit[1] = {m.lan2Nimi, m.lan2Kg, m.lan2Ind};
            tulos.seuraava = 3;
        }
        break;
    }
    case Kasviryhma::Nurmi:
        tulos = neljastaPaikasta(s.nurmi);
        break;
    case Kasviryhma::Marja:
        tulos = neljastaPaikasta(s.marja);
        break;
    }
    return tulos;
}

QList<Hivenpaikka> Suunnitelluthivenet(const Siirtolahde& lahde)
{
    const std::optional<Kasviryhma> r = ryhma(lahde);
    if (!r)
        return {};
    // The lambda's parameter stands for the group by its type, whose static tietue picks the
    // record. The code is compiled for each group, so their records must share the field names
    // hivenet uses.
    return plandb::ryhmanMukaan(*r, [&](auto ryhma) { return hivenet(decltype(ryhma)::tietue(lahde.suunnitelmat)); });
}

std::array<double, 3> HiventenRavinteet(const Siirtolahde& lahde)
{
    const std::optional<Kasviryhma> r = ryhma(lahde);
    // These zeros look the same as a plan without such nutrients; Suunnitellutlannoitteet tells
    // the two cases apart.
    if (!r)
        return {0, 0, 0};
    return plandb::ryhmanMukaan(*r, [&](auto ryhma) {
        const auto& t = decltype(ryhma)::tietue(lahde.suunnitelmat);
        return std::array<double, 3>{t.dHiventenN, t.dHiventenP, t.dHiventenK};
    });
}

} // namespace basSUUNNITELMA
