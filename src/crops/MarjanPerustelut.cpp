/*
 * Builds the two Finnish texts that explain how a berry or vegetable plan's N and P limits came
 * about. LaskeMarjanPerustelut has typpi and fosfori join their texts from the figures the form
 * shows and from the rules looked up for the parcel's first sample. Both turn next year's figure
 * through korjaus and cut the result to the same length. Nothing is stored here, so the texts are
 * as current as the Perustelupohja handed in.
 */
#include "crops/MarjanPerustelut.h"

#include "common/NumberRules.h"
#include "common/NumberText.h"
#include "crops/MarjojenNRaja.h"
#include "crops/MarjojenPKRajat.h"
#include "crops/bas8_2versio.h"
#include "fertilisers/Maalajiryhma.h"

namespace crops::marjat {

namespace {

constexpr qsizetype Pituus = 240;

// Next year's correction is told as what this year leaves over: the label's sign turned.
QString korjaus(const QString& seurVuodelle)
{
    // A carry-over of 12 becomes -12 and one of -5 becomes +5. Subtracting from 0.0 also keeps a
    // zero positive, where a unary minus would give -0.0.
    return common::Format(0.0 - common::Val(seurVuodelle), "+0;-0");
}

QString fosfori(const Perustelupohja& p)
{
    const Marjavalinnat& m = p.valinnat;
    // Without samples there is no description to give.
    const QString selite =
        p.naytteet.isEmpty()
            ? QString()
            : lannoita2007::HaeMarjojenFosforiraja(p.naytteet.first().pLuokka, m.kasvi, m.perustaminen).selite;
    QString t = "Fosfori. " + selite + ". ";
    // The limit label already holds last year's correction, so it is taken off to tell the bare
    // need: limit 18 and correction 3 give 15, and the text then adds the 3 and the total 18.
    const double tarve = common::Val(p.lblTarveYht[1]) - common::Val(p.txtEdVuodenEuKorjaus[1]);
    if (p.naytteet.size() == 1)
        t += "Viljavuusluokan '" + p.pLuokka.trimmed() + "' mukaan" + common::Str(tarve) + "kg";
    else if (tarve == 0)
        t += " Viljavuusleimojen perusteella P-tarve on 0kg";
    else
        t += common::Str(int(p.naytteet.size())) + " näytteen keskiarvona" + common::Str(tarve) + "kg";
    if (common::Val(p.txtEdVuodenEuKorjaus[1]) != 0)
        t += ". Ed.vuoden korjauserä " + p.txtEdVuodenEuKorjaus[1] + "kg" + ". Yhteensä " + p.lblTarveYht[1] + "kg";
    t += ". Seur. vuoden korjaus " + korjaus(p.lblSeurVuodenP) + "kg.";
    return t.left(Pituus);
}

// The soil group's name after the description: capitalised when there is none.
QString maalajiryhma(LANNOITA::Maalajiryhma ryhma, bool seliteTyhja)
{
    // The word is split so that just its first letter is capitalised: "Savimaat" when it opens the
    // description, ", savimaat" when it follows one.
    const auto nimi = [seliteTyhja](const QString& alku, const QString& loppu) {
        return (seliteTyhja ? alku.toUpper() : ", " + alku) + loppu;
    };
    switch (ryhma) {
    case LANNOITA::Maalajiryhma::KarkeatKivennaismaat:
        return nimi("k", "ark. kiv. maat");
    case LANNOITA::Maalajiryhma::Eloperaiset:
        return nimi("e", "lop. maat");
    case LANNOITA::Maalajiryhma::Savimaat:
        break;
    }
    return nimi("s", "avimaat");
}

QString typpi(const Perustelupohja& p)
{
    const Marjavalinnat& m = p.valinnat;
    QString t = "Typpi. ";
    qint32 raja = 0;
    LANNOITA::Maalajiryhma ryhma = LANNOITA::Maalajiryhma::Savimaat;
    QString selite;
    if (!p.naytteet.isEmpty()) {
        const Naytetiedot& n = p.naytteet.first();
        ryhma = LANNOITA::HaeMaalajiryhma(n.maalaji);
        const lannoita2007::MarjojenNRaja r =
            lannoita2007::HaeMarjojenNRaja(ryhma, n.multavuus, m.kasvi, m.perustaminen);
        selite = r.selite;
        raja = r.raja;
    }
    t += selite;
    const qint16 ryhmia = bas8_2versio::LaskeMaalajiryhmienLkm(p.naytteet);
    // With one soil group the limit stays the first sample's own table value, without the
    // refinements, which are told separately below.
    if (ryhmia == 1) {
        t += maalajiryhma(ryhma, selite.isEmpty());
    } else {
        // Over several groups the limit is the samples' mean, refined.
        const std::optional<NTarve> keskiarvo = LaskeMarjanTyppitarve(p.naytteet, m);
        raja = keskiarvo ? keskiarvo->raja : 0;
        t += ", " + QString::number(ryhmia) + " erilaista maalajiryhmää (keskiarvo)";
    }
    t += " " + QString::number(raja) + "kg";
    if (m.tarkennuksenTyyppi[0] != 0)
        t += ". N-lannoituksen tarkennus keväällä " + p.lblEuNtarkennus[0] + "kg";
    if (m.tarkennuksenTyyppi[1] != 0)
        t += ". Tarkennus kesällä " + p.lblEuNtarkennus[1] + "kg";
    if (common::Val(p.txtEdVuodenEuKorjaus[0]) != 0)
        t += ". Ed. vuoden korjauserä: " + p.txtEdVuodenEuKorjaus[0] + "kg";
    t += ". Yht." + common::Str(common::Val(p.lblTarveYht[0])) + "kg";
    if (common::Val(p.lblSeurVuodenN) != 0)
        t += ". Seur. vuoden korjaus " + korjaus(p.lblSeurVuodenN) + "kg (lannan N)";
    // The full stop is added after the cut, so a long text keeps it and may be 241 characters.
    return t.left(Pituus) + ".";
}

} // namespace

Perustelut LaskeMarjanPerustelut(const Perustelupohja& pohja)
{
    return {typpi(pohja), fosfori(pohja)};
}

} // namespace crops::marjat
