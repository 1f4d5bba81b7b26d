#include "common/Syottosaanto.h"

#include "common/NumberRules.h"
#include "common/NumberText.h"
#include "common/Presenter.h"

#include <algorithm>
#include <cmath>

namespace common {

namespace {

bool numeroita(QStringView teksti)
{
    return std::all_of(teksti.begin(), teksti.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

bool tulostettavia(const QString& teksti)
{
    return std::all_of(teksti.cbegin(), teksti.cend(), [](QChar c) { return c.isPrint(); });
}

bool luku(Syottosaanto::Laji laji)
{
    using L = Syottosaanto::Laji;
    return laji == L::Kokonaisluku || laji == L::Etumerkillinen || laji == L::Desimaali;
}

// The text without the sign it may start with.
QString ilmanMerkkia(const Syottosaanto& s, const QString& teksti)
{
    return !teksti.isEmpty() && s.merkit.contains(teksti.front()) ? teksti.mid(1) : teksti;
}

// The text's characters fit the kind, whatever its length and value.
bool merkitKelpaavat(const Syottosaanto& s, const QString& teksti)
{
    using L = Syottosaanto::Laji;
    switch (s.laji) {
    case L::Kokonaisluku:
        return numeroita(teksti);
    case L::Etumerkillinen:
        return numeroita(ilmanMerkkia(s, teksti));
    case L::Desimaali: {
        const QString pisteella = PERUS::VaihdaPilkkuPisteeksi(ilmanMerkkia(s, teksti));
        if (pisteella.isEmpty())
            return true;
        return !pisteella.front().isSpace() && !pisteella.contains(u',') && PERUS::OnkoDesimaaliluku(pisteella);
    }
    case L::Paivamaara:
        return std::all_of(teksti.cbegin(), teksti.cend(), [](QChar c) { return c == u'.' || c.isDigit(); });
    case L::Nimi:
    case L::Teksti:
        return tulostettavia(teksti);
    }
    return false;
}

// A limit as the user reads it: every digit, never in E notation ("9999999", not "1e+07").
QString rajana(double raja)
{
    return QString::number(raja, 'g', 15);
}

double arvo(const Syottosaanto& s, const QString& teksti)
{
    return std::abs(Val(PERUS::VaihdaPilkkuPisteeksi(ilmanMerkkia(s, teksti))));
}

} // namespace

bool Syottosaanto::hyvaksyy(const QString& teksti) const
{
    if (teksti.isEmpty())
        return true;
    if (teksti.size() > pituus || !merkitKelpaavat(*this, teksti))
        return false;
    return !luku(laji) || arvo(*this, teksti) <= raja;
}

std::optional<QString> Syottosaanto::vika(const QString& teksti) const
{
    if (teksti.isEmpty())
        return std::nullopt;
    if (!merkitKelpaavat(*this, teksti))
        return luku(laji) ? QString("se ei ole luku.") : QString("siinä on merkkejä, joita ruutuun ei voi kirjoittaa.");
    // A figure past the limit is told by the limit, as typing it would have
    // met the limit first; the length is for the digits after the point.
    if (luku(laji) && arvo(*this, teksti) > raja)
        return "suurin sallittu lukuarvo on " + rajana(raja) + ".";
    if (teksti.size() > pituus)
        return "ruutuun mahtuu enintään " + QString::number(pituus) + " merkkiä.";
    return std::nullopt;
}

bool ilmoitaVika(const QString& ruutu, const QString& teksti, const Syottosaanto& saanto)
{
    const auto syy = saanto.vika(teksti);
    if (syy)
        show("Ruudun \"" + ruutu + "\" arvo \"" + teksti + "\" ei kelpaa: " + *syy, Icon::Warning);
    return syy.has_value();
}

void Syottosaanto::kerroHylkays(const QString& teksti) const
{
    // A text box stops at its length with a beep, as typing into a full box
    // always did; a number box says which limit the text passed.
    if (!luku(laji) || !merkitKelpaavat(*this, teksti))
        beep();
    else if (teksti.size() > pituus)
        show("Kentässä sallitaan enintään " + Str(pituus) + " merkkiä.", Icon::Warning);
    else
        show("Suurin sallittu lukuarvo on " + Str(raja), Icon::Warning);
}

QString Syottosaanto::kuvaus() const
{
    using L = Laji;
    const QString merkkia = QString::number(pituus) + " merkkiä";
    switch (laji) {
    case L::Kokonaisluku:
        return "kokonaisluku enintään " + rajana(raja) + ", " + merkkia;
    case L::Etumerkillinen:
        return "etumerkillinen (" + merkit + ") enintään " + rajana(raja) + ", " + merkkia;
    case L::Desimaali:
        return "desimaaliluku" + (merkit.isEmpty() ? QString() : " (" + merkit + ")") + " enintään " + rajana(raja) +
               ", " + merkkia;
    case L::Paivamaara:
        return "päivämäärä, " + merkkia;
    case L::Nimi:
        return "nimi, " + merkkia;
    case L::Teksti:
        return "teksti, " + merkkia;
    }
    return {};
}

Syottosaanto kokonaisluku(int pituus, double raja)
{
    return {Syottosaanto::Laji::Kokonaisluku, pituus, raja, {}};
}

Syottosaanto etumerkillinen(int pituus, double raja, const QString& merkit)
{
    return {Syottosaanto::Laji::Etumerkillinen, pituus, raja, merkit};
}

Syottosaanto desimaali(int pituus, double raja, const QString& merkit)
{
    return {Syottosaanto::Laji::Desimaali, pituus, raja, merkit};
}

Syottosaanto paivamaara(int pituus)
{
    return {Syottosaanto::Laji::Paivamaara, pituus, 0, {}};
}

Syottosaanto nimi(int pituus)
{
    return {Syottosaanto::Laji::Nimi, pituus, 0, {}};
}

Syottosaanto teksti(int pituus)
{
    return {Syottosaanto::Laji::Teksti, pituus, 0, {}};
}

} // namespace common
