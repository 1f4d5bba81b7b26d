/*
 * Writes the two texts that explain how the aid's nitrogen and phosphorus amounts of a plan were
 * reached. LaskeMuutPerustelut takes a filled YmpSelitepohja and hands it to typpi and fosfori,
 * which build a sentence chain from the limit, the corrections, the field balance and the total.
 * Most parts are added only when their value is not zero. The result depends on the parts' order,
 * since each text is cut at the end to a fixed length.
 */
#include "crops/MuidenYmpSelitteet.h"

#include "common/NumberRules.h"
#include "crops/Lomakeluvut.h"
#include "crops/Muidentarpeet.h"
#include "crops/bas8_2versio.h"
#include "fertilisers/VahennetytRajat.h"

namespace crops::muut {

namespace {

constexpr qsizetype Pituus = 240;
const QString Vapaa = "Vapaa...";
// The potatoes whose N follows the yield level; an early potato's does not.
const QStringList SatotasonPerunat{"Tärkkelysperuna", "Siemenperuna", "Ruokaperuna", "Ruokateollisuusperuna"};

double v(const QString& teksti)
{
    return common::Val(teksti);
}

// Next year's correction is told as what this year leaves over: the label's sign turned.
QString korjaus(const QString& seurVuodelle)
{
    // Subtracting from 0.0 instead of negating keeps zero positive, so it is written "+0". A label
    // of "-12" becomes "+12".
    return common::Format(0.0 - v(seurVuodelle), "+0;-0");
}

// The exception's wording follows the caption of its box.
QString poikkeus(const QString& otsikko)
{
    // The caption's number decides, and "20" is tested before "30"; a caption with neither gets
    // the 15 kg wording.
    if (otsikko.contains("20"))
        return "Fosforin käytön poikkeus monivuot. nurmilla, 20kg lannan P";
    if (otsikko.contains("30"))
        return "Fosforin käytön poikkeus monivuot. nurmilla, 30kg lannan P";
    return "Fosforin käytön poikkeus, 15kg lannan P";
}

QString fosfori(const YmpSelitepohja& p, bool kumina)
{
    QString t = p.kasvi == Vapaa ? "Käyttäjän antama P:n tukiraja " + p.txtEuVapaa[1] + "kg." : QString("Fosfori. ");
    if (p.vahennetty && !kumina)
        t += " Vähennetty lannoitus. ";
    t += (kumina ? QString(" Siemenmausteet") : p.kasvilaji) + ". ";
    // Only manure that brings aid P puts the exception to use.
    const bool poikkeuksella = p.poikkeus && v(p.lblEuLantaP) != 0;
    if (poikkeuksella)
        t += poikkeus(p.poikkeuksenOtsikko);
    else
        t += NaytteidenPPeruste(int(p.naytteet.size()), p.pLuokka, p.lblEuKasvilaji[1], " ");
    if (v(p.txtEdVuodenEuKorjaus[1]) != 0)
        t += ". Ed.vuoden korjaus " + p.txtEdVuodenEuKorjaus[1] + "kg";
    if (v(p.lblPeltotaseEuP) != 0)
        t += ". Peltotase " + lomake::desimaaliluku(p.lblPeltotaseEuP) + "kg";
    // With the exception in use the total is left out, as the text then rests on manure phosphorus
    // and not on the need.
    if (!poikkeuksella)
        t += ". Yhteensä " + QString::number(p.tarveEuP) + "kg";
    // Written even when it is zero, as "+0kg", whereas typpi leaves a zero correction out.
    t += ". Seur. vuoden korjaus " + korjaus(p.lblSeurVuodenEuP) + "kg.";
    return t.left(Pituus);
}

QString typpi(const YmpSelitepohja& p, bool kumina)
{
    QString t = p.kasvi == Vapaa ? "Käyttäjän antama N:n tukiraja " + p.txtEuVapaa[0] + "kg. " : QString("Typpi. ");
    t += (kumina ? QString("Siemenmausteet") : p.kasvilaji) + " " + p.lblEuKasvilaji[0] + "kg";
    t += MaalajiryhmienMaininta(bas8_2versio::LaskeMaalajiryhmienLkm(p.naytteet));
    if (p.vahennetty && !kumina) {
        // The reduced rule's row, for the form's menus rather than the samples' soils.
        const auto rivi = lannoita2007_vahennetty::HaeMuidenKasvienNRajaVahennetty(
            p.alue, LANNOITA::Maalajiryhma(p.maalajiryhma), p.kasvi.trimmed(), PerunanSatotaso(p.optPerunanSatotaso));
        t += ". Vähennetty lannoitus, " + rivi.selite;
    }
    // The yield is told here for the ordinary rule alone; under the reduced rule the row's own
    // explanation is used instead.
    if (!p.vahennetty && SatotasonPerunat.contains(p.kasvi))
        t += QString(" (satotaso ") + (p.optPerunanSatotaso == 0 ? "35t" : "40t") + ")";
    if (v(p.txtEdVuodenEuKorjaus[0]) != 0)
        t += ". Ed.vuoden korjauserä " + p.txtEdVuodenEuKorjaus[0] + "kg";
    if (p.tarkennuksenTyyppi != 0)
        t += ". N-lannoituksen tarkennus " + p.lblEuNtarkennus + "kg";
    if (v(p.lblPeltotaseEuN) != 0)
        t += ". Peltotase " + lomake::desimaaliluku(p.lblPeltotaseEuN) + "kg";
    t += ". Yhteensä " + QString::number(p.tarveEuN) + "kg";
    if (v(p.lblSeurVuodenEuN) != 0)
        t += ". Seur.vuoden korjaus " + korjaus(p.lblSeurVuodenEuN) + "kg (lannan N)";
    // The closing full stop is added before the cut, so a text of full length loses it first.
    return (t + ".").left(Pituus);
}

} // namespace

YmpSelitteet LaskeMuutPerustelut(const YmpSelitepohja& pohja)
{
    // For such a crop both texts say "Siemenmausteet" in place of the crop's name and leave out
    // the reduced fertilisation, even when that flag is set.
    const bool kumina = onkoKumina(pohja.kasvi);
    return {typpi(pohja, kumina), fosfori(pohja, kumina)};
}

} // namespace crops::muut
