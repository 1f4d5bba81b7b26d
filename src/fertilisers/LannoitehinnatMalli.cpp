#include "fertilisers/LannoitehinnatMalli.h"

#include "common/Clock.h"
#include "common/NumberRules.h"
#include "common/NumberText.h"
#include "common/Presenter.h"
#include "plandb/Lannoitteet.h"

#include <QRegularExpression>

namespace {

using common::Icon;

QString hintateksti(double hinta)
{
    return PERUS::MuotoileDesimaaliteksti(common::Format(hinta, "0.000", u'.'));
}

QString oikealtaTrimmattu(QString teksti)
{
    static const QRegularExpression loppu("\\s+$");
    return teksti.remove(loppu);
}

} // namespace

bool LannoitehinnatMalli::Avaa(const LannoiteTaulukkoTyyppi& taulukko)
{
    if (taulukko.size() <= 1) {
        common::show(EiLannoitteita, Icon::Information);
        return false;
    }
    rivit_.clear();
    for (qsizetype i = 1; i < taulukko.size(); ++i) {
        const LannoiteTietue& l = taulukko[i];
        Rivi rivi;
        // Right-trimmed only: a name's leading blanks are part of how it was given.
        rivi.nimi = oikealtaTrimmattu(l.nimi) + "  " + oikealtaTrimmattu(l.NPK);
        rivi.pvm = oikealtaTrimmattu(l.pvm);
        rivi.vanha = hintateksti(l.hinta);
        rivit_ << rivi;
    }
    valittu_ = -1;
    tulos_ = false;
    return true;
}

QString LannoitehinnatMalli::Valitse(int rivi)
{
    if (rivi < 0 || rivi >= rivit_.size())
        return QString();
    valittu_ = rivi;
    return rivit_[rivi].annettu ? rivit_[rivi].uusi : QString();
}

bool LannoitehinnatMalli::AsetaUusiHinta(QString& teksti)
{
    // The box shows the rounded price only once it is taken: a refused price
    // stays as the user typed it, to be corrected.
    double arvo = common::Val(teksti);
    QString pyoristetty = teksti;
    if (!teksti.isEmpty()) {
        arvo = common::Int(1000 * (arvo + 0.0005)) / 1000;
        pyoristetty = hintateksti(arvo);
    }
    if (arvo > 999) {
        common::show(LiianSuuri, Icon::Warning);
        return false;
    }
    if (arvo == 0 && !teksti.isEmpty()) {
        common::show(AnnaHinta, Icon::Information);
        return false;
    }
    if (valittu_ < 0) {
        common::show(ValitseLannoite, Icon::Information);
        return false;
    }
    if (!pyoristetty.isEmpty() && !PERUS::OnkoDesimaaliluku(pyoristetty)) {
        common::show("Antamasi hinta " + teksti + " ei ole oikein.", Icon::Warning);
        return false;
    }
    teksti = pyoristetty;
    rivit_[valittu_].uusi = teksti;
    rivit_[valittu_].annettu = true;
    return true;
}

LannoitehinnatMalli::Tallennus LannoitehinnatMalli::Tallenna(LannoiteTaulukkoTyyppi& taulukko, const QString& tiedosto)
{
    int uusia = 0;
    for (const Rivi& rivi : std::as_const(rivit_)) {
        if (!PERUS::OnkoDesimaaliluku(rivi.uusi)) {
            common::show("Lannoitteen '" + rivi.nimi.trimmed() + "' hinta ei ole oikein. Ei voida tallentaa.",
                         Icon::Warning);
            return Tallennus::Palaa;
        }
        if (common::Val(rivi.uusi) != 0)
            ++uusia;
    }
    if (uusia > 0) {
        if (common::ask("Tallennetaanko" + common::Str(uusia) + " lannoitteen uudet hinnat?", Icon::Question,
                        common::Buttons::OkCancel, common::Answer::Cancel) != common::Answer::Ok)
            return Tallennus::Palaa;
        const QString tanaan = common::today().toString("dd.MM.yyyy");
        for (qsizetype k = 0; k < rivit_.size() && k + 1 < taulukko.size(); ++k) {
            const double hinta = common::Val(rivit_[k].uusi);
            if (hinta > 0) {
                taulukko[k + 1].hinta = float(hinta);
                taulukko[k + 1].pvm = tanaan;
            }
        }
        // The new prices stay in memory even when the file refuses them.
        tulos_ = basTIEDOSTOT::TallennaLannoitteet(tiedosto, taulukko);
        if (!tulos_)
            common::show(EiTallennettu, Icon::Warning);
    } else {
        // No new price is there to lose: unanswered, the form closes and leaves the file as it was.
        if (common::ask(Suljetaanko, Icon::Question, common::Buttons::YesNo, common::Answer::Yes) !=
            common::Answer::Yes)
            return Tallennus::Palaa;
    }
    return Tallennus::Suljettu;
}

common::Syottosaanto LannoitehinnatMalli::HinnanSaanto()
{
    return common::desimaali(7, 999);
}

int LannoitehinnatMalli::HinnanNappain(const Tekstikentta&, int nappain)
{
    // A point and a comma are both the decimal mark; the box keeps a point.
    if (nappain == ',' || nappain == '.')
        return '.';
    if (nappain == PERUS::Askelpalautin || (nappain >= '0' && nappain <= '9'))
        return nappain;
    return 0;
}
