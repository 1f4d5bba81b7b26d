/*
 * Builds the two short texts that tell how a grass parcel's aid N and P limits came about. One set
 * of input goes to typpi() and fosfori(), which work independently and share no state. Each starts
 * from the rule or exception in force, then tells the size of the limit, the corrections that went
 * into it and the correction for next year. Figures arrive as label texts and become numbers for
 * comparing, subtracting and formatting. Both texts are cut to length at the very end, so what is
 * added last is lost first.
 */
#include "crops/NurmenYmpSelitteet.h"

#include "common/NumberRules.h"
#include "crops/Lomakeluvut.h"
#include "crops/bas8_2versio.h"
#include "fertilisers/FosforiJaKaliumrajat.h"
#include "fertilisers/Maalajiryhma.h"
#include "fertilisers/NurmenNRajat.h"
#include "fertilisers/VahennetytRajat.h"

namespace crops::nurmet {

namespace {

// The cut with left() drops the tail without any mark.
constexpr qsizetype Pituus = 240;

// A figure as the text has always spelled it, a blank before one that is not
// negative, with at most the two decimals a field-balance correction shows.
QString nurmenSelitteenLuku(double x)
{
    return (x < 0 ? QString() : QString(" ")) + crops::lomake::desimaaliluku(x);
}

// Next year's correction is told as what this year leaves over: the label's sign turned.
QString korjaus(const QString& seurVuodelle)
{
    // A label of -5 is told as +5 and a label of 5 as -5. The first part of the format also takes
    // zero.
    return common::Format(0.0 - common::Val(seurVuodelle), "+0;-0");
}

QString fosfori(const YmpSelitepohja& p)
{
    QString t = "Fosfori. ";
    // The exception is told only when the manure really brings aid P. With the exception in force
    // but a manure label of 0, the ordinary limit is explained instead.
    if (p.poikkeusKg != 0 && common::Val(p.lblYmpLantaP) != 0) {
        t += QString("Lannankäytön poikkeus, %1kg lannan P:a").arg(p.poikkeusKg);
    } else {
        if (p.vahennetty) {
            t += " Vähennetty lannoitus: ";
        } else {
            // The wording follows the first sample, even when the limit told below is an average
            // of several.
            const QString luokka = p.naytteet.isEmpty() ? QString() : p.naytteet.first().pLuokka;
            const QString selite = lannoita2007::HaeNurmenPRajat(luokka, p.kasvi, p.korjuukerrat, p.tuotantomuoto,
                                                                 p.perustaminenKesalla || p.perustaminenSyksylla)
                                       .selite;
            if (!selite.isEmpty())
                t += selite + ". ";
        }
        // The season's limit still includes the corrections here. A limit of 12 with 3 from last
        // year and 1 from the field balance is told as 12 - 3 - 1 = 8 kg.
        const double raja = common::Val(p.lblEuTarveYht[1]);
        if (p.naytteet.size() == 1)
            t += "Viljavuusluokan '" + p.pLuokka.trimmed() + "' mukaan";
        else if (p.naytteet.size() > 1 && raja != 0)
            t += QString::number(p.naytteet.size()) + " näytteen keskiarvona";
        else
            t += " Viljavuusleimojen perusteella P-tarve on";
        // The rule's limit: the corrections taken off again.
        t += common::Str(raja - common::Val(p.txtEdVuodenEuKorjaus[1]) - common::Val(p.lblPeltotaseEuP)) + "kg";
    }
    // Only corrections other than zero are told. The total follows only if at least one was,
    // because without corrections it would equal the rule's limit.
    const bool edVuodelta = common::Val(p.txtEdVuodenEuKorjaus[1]) != 0;
    const bool peltotaseesta = common::Val(p.lblPeltotaseEuP) != 0;
    if (edVuodelta)
        t += ". Ed.vuoden korjauserä " + p.txtEdVuodenEuKorjaus[1] + "kg";
    if (peltotaseesta)
        t += ". Peltotaseen korjauserä " + crops::lomake::desimaaliluku(p.lblPeltotaseEuP) + "kg";
    if (edVuodelta || peltotaseesta)
        t += ". Yhteensä " + crops::lomake::desimaaliluku(p.lblEuTarveYht[1]) + "kg";
    // Told even when it is zero, unlike in the N text.
    t += ". Seur. vuoden korjaus " + korjaus(p.lblSeurVuodenEuP) + "kg.";
    return t.left(Pituus);
}

QString alue(const YmpSelitepohja& p)
{
    static const char* const alueet[] = {"E-Suomi", "K-Suomi", "P-Suomi"};
    // An index outside 0 to 2 gives no region name instead of reading past the table.
    QString t = p.alue >= 0 && p.alue < 3 ? alueet[p.alue] : "";
    const qint16 ryhmia = bas8_2versio::LaskeMaalajiryhmienLkm(p.naytteet);
    if (ryhmia != 1)
        return t + ", " + QString::number(ryhmia) + " erilaista maalajiryhmää, keskiarvo.";
    // With a single group the first sample speaks for all of them. first() needs a list that is
    // not empty, so a count of 1 must mean at least one sample.
    switch (LANNOITA::HaeMaalajiryhma(p.naytteet.first().maalaji)) {
    case LANNOITA::Maalajiryhma::Savimaat:
        return t + ", savimaat.";
    case LANNOITA::Maalajiryhma::KarkeatKivennaismaat:
        return t + ", k-kiv. maat.";
    case LANNOITA::Maalajiryhma::Eloperaiset:
        return t + ", elop. maat.";
    }
    // Reached when the soil belongs to none of the three groups; the region then stands alone.
    return t;
}

QString typpi(const YmpSelitepohja& p)
{
    QString t = "Typpi. ";
    const auto ryhma = LANNOITA::Maalajiryhma(p.maalajiryhma);
    QString selite;
    // Reduced fertilisation goes before the extensive measure when both are on. In the extensive
    // branch selite stays empty and the crop's name takes its place.
    if (p.vahennetty) {
        selite = lannoita2007_vahennetty::HaeNurmenNRajatVahennetty(
                     p.alue, ryhma, p.kasvi, p.tuotantomuoto, p.korjuukerrat, p.perustaminenKesalla,
                     p.perustaminenSyksylla, p.tarkennuksenTyyppi, p.analyysi)
                     .selite;
    } else if (p.laajaperainen) {
        // The contract's own wording in place of the rule's.
        if (const auto laajaperainen = lannoita2007::OnkoLaajaperaisenNurmenKasvi(p.kasvi, p.tuotantomuoto))
            t += " " + *laajaperainen;
        else
            t += " Kasvi jota ei ole mainittu laajaperäisen nurmituotannon sopimuksessa. Lannoitus on normaali. ";
        t += p.kasvi;
    } else {
        selite = lannoita2007::HaeNurmenNRajat(p.alue, ryhma, p.kasvi, p.tuotantomuoto, p.korjuukerrat,
                                               p.perustaminenKesalla, p.perustaminenSyksylla, p.tarkennuksenTyyppi,
                                               p.analyysi, p.laajaperainen)
                     .selite;
    }
    t += selite + ", " + QString::number(p.korjuukerrat) + " korjuukertaa";
    if (p.perustaminenKesalla || p.perustaminenSyksylla)
        t += "+perustaminen";
    t += ". " + alue(p);
    if (p.tarkennuksenTyyppi != 0)
        t += " N-lannoituksen tarkennus " + p.lblEuNtarkennus + "kg.";
    if (common::Val(p.lblPeltotaseEuN) != 0)
        t += " Peltotaseen korjauserä " + crops::lomake::desimaaliluku(p.lblPeltotaseEuN) + "kg.";
    // Only last year's correction is taken off here; the refinement and the field balance stay in.
    // A limit of 100 with a correction of 10 is told as 90 kg.
    t += " Yht." + nurmenSelitteenLuku(common::Val(p.lblEuTarveYht[0]) - common::Val(p.txtEdVuodenEuKorjaus[0])) + "kg";
    if (common::Val(p.txtEdVuodenEuKorjaus[0]) != 0)
        t += ". Ed. vuoden korjauserä: " + p.txtEdVuodenEuKorjaus[0] + "kg";
    if (common::Val(p.lblSeurVuodenEuN) != 0)
        t += ". Seur.vuoden korjaus: " + korjaus(p.lblSeurVuodenEuN) + "kg (lannan N)";
    // The closing full stop goes in before the cut, so a text that is too long loses it.
    return (t + ".").left(Pituus);
}

} // namespace

YmpSelitteet MuodostaYmpSelitteet(const YmpSelitepohja& pohja)
{
    // The order follows the fields of YmpSelitteet, N first and P second.
    return {typpi(pohja), fosfori(pohja)};
}

} // namespace crops::nurmet
