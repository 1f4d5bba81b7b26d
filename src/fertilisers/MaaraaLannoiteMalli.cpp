/*
 * Keeps the state of a fertiliser dialog: opening copies the catalogue and resets both lines,
 * choosing or typing recomputes the line's supplies, and accepting checks the lines and fills the
 * result. Avaa has to come first, since the other calls read the catalogue, the list and the mode
 * it sets; the mode itself sits in the result struct. Leaving a rate box and accepting can call
 * each other, and the question about a large rate is put once because the second acceptance names
 * no box.
 */
#include "fertilisers/MaaraaLannoiteMalli.h"

#include "common/NumberRules.h"
#include "common/NumberText.h"
#include "common/Presenter.h"

#include <algorithm>

namespace {

using Ohjain = MaaraaLannoiteMalli::Ohjain;

// The rate box of each line.
constexpr std::array<Ohjain, 2> maarakentta{Ohjain::txtKevatmaara, Ohjain::txtSyysmaara};

} // namespace

void MaaraaLannoiteMalli::Avaa(const LannoiteTaulukkoTyyppi& taulukko, bool pOnkoSyysvilja,
                               const std::optional<Esivalinta>& esivalinta)
{
    taulukko_ = taulukko;
    // Element 0 is the "-" entry itself, so the lists are as long as the catalogue.
    if (lista_.size() != std::max<qsizetype>(taulukko_.size(), 1))
        taytaLista(taulukko_);
    rivit_ = {};
    tulos_ = {};
    // The reset above also clears the winter mode, so the mode is set after it and before
    // esivalitse, which branches on it.
    tulos_.pubSyysvilja = pOnkoSyysvilja;
    hyvaksytty_ = false;
    if (!esivalinta || !esivalitse(*esivalinta)) {
        ValitseLannoite(Kevat, 0);
        ValitseLannoite(Syys, 0);
    }
}

void MaaraaLannoiteMalli::taytaLista(const LannoiteTaulukkoTyyppi& taulukko)
{
    lista_ = QStringList{"-"};
    for (qsizetype i = 1; i < taulukko.size(); ++i)
        lista_ << taulukko[i].nimi.trimmed() + " " + taulukko[i].NPK;
}

bool MaaraaLannoiteMalli::esivalitse(const Esivalinta& esivalinta)
{
    const auto listalla = [this](int indeksi) { return indeksi >= 0 && indeksi < lista_.size(); };
    if (!syysvilja()) {
        if (!listalla(esivalinta.viValitunInd1))
            return false;
        ValitseLannoite(Kevat, esivalinta.viValitunInd1);
        // The rate goes in after the fertiliser, because choosing one resets the rate to "0".
        MuutaMaaraa(Kevat, QString::number(esivalinta.viValitunKg1));
        return true;
    }
    // Both positions are tested before either line is set, so a refusal leaves both as Avaa
    // cleared them.
    if (!listalla(esivalinta.viValitunInd1) || !listalla(esivalinta.viValitunInd2))
        return false;
    ValitseLannoite(Kevat, esivalinta.viValitunInd2);
    ValitseLannoite(Syys, esivalinta.viValitunInd1);
    // For "-" the rate is skipped and the box stays empty.
    if (esivalinta.viValitunInd1 > 0)
        MuutaMaaraa(Syys, QString::number(esivalinta.viValitunKg1));
    if (esivalinta.viValitunInd2 > 0)
        MuutaMaaraa(Kevat, QString::number(esivalinta.viValitunKg2));
    return true;
}

void MaaraaLannoiteMalli::ValitseLannoite(Rivi rivi, int indeksi)
{
    if (indeksi < 0 || indeksi >= lista_.size())
        return;
    Linja& linja = rivit_[rivi];
    linja.valittu = indeksi;
    if (indeksi > 0) {
        // A new fertiliser starts from nothing: the old rate was meant for another.
        linja.maara = "0";
        linja.saanti = {"0", "0", "0"};
    } else {
        // Position 0 keeps the rate text; only the supplies fall to "0".
        laskeSaanti(rivi);
    }
}

void MaaraaLannoiteMalli::MuutaMaaraa(Rivi rivi, const QString& maara)
{
    rivit_[rivi].maara = maara;
    laskeSaanti(rivi);
}

void MaaraaLannoiteMalli::laskeSaanti(Rivi rivi)
{
    Linja& linja = rivit_[rivi];
    if (linja.valittu <= 0 || linja.valittu >= taulukko_.size()) {
        linja.saanti = {"0", "0", "0"};
        return;
    }
    const LannoiteTietue& lannoite = taulukko_[linja.valittu];
    const double maara = common::Val(linja.maara);
    const std::array<float, 3> pitoisuus{lannoite.n, lannoite.p, lannoite.k};
    // Adding 0.5 before Int rounds to the nearest kilogram: 255 kg/ha at 27 per cent gives 68.85,
    // shown as 69.
    for (int i = 0; i < 3; ++i)
        linja.saanti[i] = common::Str(common::Int(maara * pitoisuus[i] / 100 + 0.5));
}

MaaraaLannoiteMalli::Jatko MaaraaLannoiteMalli::PoistuMaarasta(Rivi rivi, Ohjain kohde, bool ikkunaAktiivinen)
{
    if (kohde == Ohjain::cmdPeruuta || (rivi == Kevat && !ikkunaAktiivinen))
        return {};
    // Exactly 800 passes without a question.
    if (common::Val(maara(rivi)) <= KysyttavaMaara)
        return {};
    if (common::ask(OnkoMaaraOikein, common::Icon::Question, common::Buttons::YesNo, common::Answer::No) !=
        common::Answer::Yes)
        return {maarakentta[rivi]};
    // Hyvaksy is called without a box here, so it goes straight to its checks and does not ask
    // again.
    if (kohde == Ohjain::cmdOK)
        return Hyvaksy();
    return {};
}

MaaraaLannoiteMalli::Jatko MaaraaLannoiteMalli::Hyvaksy(std::optional<Rivi> kentasta)
{
    // The window is passed as active so that the spring box asks too; at or below the threshold
    // the checks below run directly.
    if (kentasta && common::Val(maara(*kentasta)) > KysyttavaMaara)
        return PoistuMaarasta(*kentasta, Ohjain::cmdOK, true);

    const auto kieltaydy = [](const QString& viesti, Ohjain kohdistus) {
        common::show(viesti, common::Icon::Warning);
        return Jatko{kohdistus};
    };
    if (valittu(Kevat) <= 0)
        return kieltaydy(EiLannoitetta, Ohjain::lstKevatlannoite);
    if (syysvilja() && valittu(Syys) <= 0)
        return kieltaydy(EiSyyslannoitetta, Ohjain::lstSyyslannoite);
    if (!PERUS::OnkoNumeerinen(maara(Kevat)) || common::Val(maara(Kevat)) == 0)
        return kieltaydy(EiMaaraa, Ohjain::txtKevatmaara);
    if (syysvilja() && common::Val(maara(Syys)) == 0)
        return kieltaydy(EiSyysmaaraa, Ohjain::txtSyysmaara);
    // A rate handed over from the fertiliser choice (a need over a weak
    // content) is judged in whole kilograms as a typed one is.
    for (const Rivi rivi : {Kevat, Syys}) {
        if (rivi == Syys && !syysvilja())
            continue;
        const QString kg = QString::number(common::CLng(common::Val(maara(rivi))));
        if (common::ilmoitaVika(rivi == Kevat ? "Kevätlannoite kg/ha" : "Syyslannoite kg/ha", kg, MaaranSaanto()))
            return Jatko{maarakentta[rivi]};
    }

    // The figures are written only after the checks have passed, so a refusal leaves the earlier
    // ones as they were.
    tulos_.pubKevatlanInd = qint16(valittu(Kevat));
    tulos_.pubSyyslanInd = qint16(valittu(Syys));
    tulos_.pubKevatKg = common::CLng(common::Val(maara(Kevat)));
    tulos_.pubSyysKg = common::CLng(common::Val(maara(Syys)));
    hyvaksytty_ = true;
    return {std::nullopt, true};
}

common::Syottosaanto MaaraaLannoiteMalli::MaaranSaanto()
{
    // Four digits cannot exceed 9999, so the limit matters for rates that were not typed: a
    // preselected 12000 is refused in Hyvaksy.
    return common::kokonaisluku(MaaranPituus, 9999);
}

int MaaraaLannoiteMalli::MaaranNappain(const Tekstikentta& kentta, int nappain)
{
    const int numero = PERUS::SalliNumerot(nappain);
    return numero == 0 ? 0 : PERUS::RajoitaTekstinPituus(kentta, numero, MaaranPituus);
}
