/*
 * One class serves both calculators: the factory functions supply the formula, the message for a
 * result over 100 and the error context, and the rest is shared. Typing recomputes txtTulos,
 * hyvaksy judges that text, and tulos gives its number only after acceptance.
 */
#include "records/Pitoisuuslaskin.h"

#include "common/KeyFilters.h"
#include "common/NumberRules.h"
#include "common/NumberText.h"
#include "common/Presenter.h"
#include "records/Pitoisuuslista.h"

Pitoisuuslaskin::Pitoisuuslaskin(std::function<QString(double)> kaava, QString liianSuuri, QString virhekonteksti)
    : kaava_(std::move(kaava)), liianSuuri_(std::move(liianSuuri)), virhekonteksti_(std::move(virhekonteksti))
{
}

Pitoisuuslaskin Pitoisuuslaskin::NProsentti(double vdValkuaisProsentti)
{
    // A protein content of 12.5 % gives 12.5 / 6.25 = 2.0 % nitrogen.
    Pitoisuuslaskin laskin([](double valkuainen) { return common::Format(valkuainen / 6.25, "0.0"); },
                           "Typpi % ei voi olla 100 suurempi.", "Laske N%");
    // The starting value takes the same path as typed text; zero or a negative value leaves both
    // boxes empty.
    if (vdValkuaisProsentti > 0) {
        laskin.syote = common::CStr(vdValkuaisProsentti);
        laskin.laske(laskin.syote);
    }
    return laskin;
}

Pitoisuuslaskin Pitoisuuslaskin::KuivaAine()
{
    return Pitoisuuslaskin([](double kosteus) { return common::CStr(100 - kosteus); },
                           "Kuiva-aine ei voi olla 100% suurempi.", "Anna kuiva-aine");
}

void Pitoisuuslaskin::laske(const QString& teksti)
{
    txtTulos = PERUS::OnkoNumeerinen(teksti) ? kaava_(PERUS::Desimaaliluvuksi(teksti.trimmed())) : QString();
}

int Pitoisuuslaskin::nappain(int merkki)
{
    // The filter's answer, not the raw key, decides what is computed. That key is not yet in
    // syote, so it is appended for the calculation only: "12" followed by 5 computes from "125"
    // while syote stays "12".
    const int paastetty = PERUS::SalliDesimaalinappainJaTab(merkki);
    if (paastetty == ',' || (paastetty >= '0' && paastetty <= '9'))
        laske(syote + QChar(paastetty));
    else
        txtTulos.clear();
    return paastetty;
}

bool Pitoisuuslaskin::hyvaksy()
{
    if (!PERUS::OnkoNumeerinen(txtTulos))
        return basTaselaskenta::NaytaLukuvirhe(virhekonteksti_);
    // Exactly 100 is still accepted.
    if (PERUS::Desimaaliluvuksi(txtTulos.trimmed()) > 100) {
        common::show(liianSuuri_, common::Icon::Information);
        return false;
    }
    hyvaksytty_ = true;
    return true;
}

double Pitoisuuslaskin::tulos() const
{
    // Acceptance stores only the flag; the number is parsed from txtTulos at each call.
    return hyvaksytty_ ? PERUS::Desimaaliluvuksi(txtTulos.trimmed()) : 0.0;
}
