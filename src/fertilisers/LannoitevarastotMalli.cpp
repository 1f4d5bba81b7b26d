#include "fertilisers/LannoitevarastotMalli.h"

#include "common/ErrorBoxes.h"
#include "common/NumberRules.h"
#include "common/Presenter.h"
#include "fertilisers/Varastolaskenta.h"
#include "fertilisers/Varastoluvut.h"
#include "plandb/Lannoitteet.h"
#include "state/GLOBAL.h"

#include <algorithm>

namespace {

QString ilmanLoppuvalilyonteja(QString teksti)
{
    while (teksti.endsWith(u' '))
        teksti.chop(1);
    return teksti;
}

LANNOITA::Suunnitelmanyhteenvedot yhteenvedot(const GLOBAL::AvoinSuunnitelma& s)
{
    return {s.ViljaYhteenveto, s.NurmiYhteenveto, s.MuutYhteenveto, s.MarjaYhteenveto};
}

} // namespace

common::Syottosaanto LannoitevarastotMalli::AloitusvarastonSaanto()
{
    return common::kokonaisluku(AloitusvarastonPituus, SuurinAloitusvarasto);
}

int LannoitevarastotMalli::AloitusvarastonNappain(const Tekstikentta& kentta, int nappain)
{
    // The stock is whole kilograms: a decimal mark is told, so that the digits
    // typed after it are not glued onto the kilograms.
    if (nappain == u',' || nappain == u'.') {
        common::show(KokonaisinaKiloina, common::Icon::Warning);
        return 0;
    }
    return PERUS::TarkistaKokonaislukuNappain(kentta, AloitusvarastonPituus, nappain, SuurinAloitusvarasto);
}

LannoitevarastotMalli::LannoitevarastotMalli(const GLOBAL::AvoinSuunnitelma& suunnitelma)
    : suunnitelma_(suunnitelma), lannoitteet_(suunnitelma.LannoiteTaulukko)
{
    rakennaRivit();
}

void LannoitevarastotMalli::rakennaRivit()
{
    rivit_.clear();
    for (qint16 j : LANNOITA::VarastolistanJarjestys(lannoitteet_)) {
        const LannoiteTietue& l = lannoitteet_[j];
        const LANNOITA::Varastoluvut luvut = LANNOITA::LaskeVarastoluvut(l.aloitusvarasto, l.kaytetty);
        rivit_ << Rivi{
            j, {ilmanLoppuvalilyonteja(l.nimi), luvut.alussa + " kg", luvut.kaytetty + " kg", luvut.jaljella + " kg"}};
    }
}

qsizetype LannoitevarastotMalli::rivinPaikka(qint16 lannoite) const
{
    const auto loytyi =
        std::find_if(rivit_.cbegin(), rivit_.cend(), [lannoite](const Rivi& r) { return r.lannoite == lannoite; });
    return loytyi == rivit_.cend() ? -1 : loytyi - rivit_.cbegin();
}

const LannoitevarastotMalli::Luvut& LannoitevarastotMalli::valitse(qint16 lannoite)
{
    if (lannoite < 1 || lannoite >= lannoitteet_.size()) {
        luvut_ = {};
        return luvut_;
    }
    const LannoiteTietue& l = lannoitteet_[lannoite];
    // The box holds the start as the row shows it, decimals and all, so that a
    // start left as it stands is the same start when it is set or accepted.
    const LANNOITA::Varastoluvut luvut = LANNOITA::LaskeVarastoluvut(l.aloitusvarasto, l.kaytetty);
    luvut_ = {luvut.alussa, luvut.kaytetty, luvut.jaljella};
    return luvut_;
}

void LannoitevarastotMalli::kirjoitettu()
{
    muokattu_ = true;
    luvut_.jaljella = Tuntematon;
}

bool LannoitevarastotMalli::aseta(qint16 lannoite, const QString& teksti)
{
    muokattu_ = false;
    if (lannoite < 1 || lannoite >= lannoitteet_.size())
        return PERUS::NaytaVirheilmoitus(Konteksti, "Indeksi alueen ulkopuolella", 9);
    // The box shows a start with decimals with the decimal comma.
    const double kg = common::Val(QString(teksti).replace(u',', u'.'));
    float aloitusvarasto = 0;
    try {
        aloitusvarasto = common::CSng(kg);
    } catch (const common::NumberOverflow&) {
        return PERUS::NaytaVirheilmoitus(Konteksti, "Ylivuoto", common::NumberOverflow::number);
    }
    // The figure the box was filled with, set again, is no change: the start
    // stays as the plan holds it.
    const LannoiteTietue& l = lannoitteet_[lannoite];
    if (kg != LANNOITA::LaskeVarastoluvut(l.aloitusvarasto, l.kaytetty).alussaKg) {
        LANNOITA::AsetaAloitusvarasto(lannoitteet_, lannoite, aloitusvarasto, suunnitelma_.SuunnitelmaHakemisto,
                                      yhteenvedot(suunnitelma_));
        if (!asetetut_.contains(lannoite))
            asetetut_ << lannoite;
    }
    rakennaRivit();
    valitse(lannoite);
    return true;
}

void LannoitevarastotMalli::hyvaksy(qint16 lannoite, const QString& teksti)
{
    if (muokattu_)
        aseta(lannoite, teksti);
    hyvaksytty_ = true;
}

bool LannoitevarastotMalli::tallenna(GLOBAL::AvoinSuunnitelma& suunnitelma, const QString& polku) const
{
    LannoiteTaulukkoTyyppi& taulukko = suunnitelma.LannoiteTaulukko;
    const qsizetype n = std::min(lannoitteet_.size(), taulukko.size());
    for (qsizetype j = 1; j < n; ++j) {
        taulukko[j].aloitusvarasto = lannoitteet_[j].aloitusvarasto;
        taulukko[j].varasto = lannoitteet_[j].varasto;
    }
    LANNOITA::PaivitaVarastot(suunnitelma);
    return basTIEDOSTOT::TallennaVarastot(polku, taulukko, asetetut_);
}
