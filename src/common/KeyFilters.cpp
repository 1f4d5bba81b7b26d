/*
 * Decides key by key what a text box accepts: a filter gets a character code, in many cases with
 * the text it would be added to, and returns the code to let through or 0 to swallow it. The
 * simpler filters build on the digit test; the whole-number and decimal filters first judge the
 * character in its place and then share one check of length and value. Text arriving in one piece
 * is run through a filter one character at a time. Nothing is remembered between calls.
 */
#include "common/KeyFilters.h"

#include "common/NumberRules.h"
#include "common/NumberText.h"
#include "common/Presenter.h"

#include <algorithm>

namespace PERUS {

namespace {

bool onNumero(int nappain)
{
    return nappain >= u'0' && nappain <= u'9';
}

QString lisatty(const QString& teksti, int nappain)
{
    return teksti + QChar(char16_t(nappain));
}

// The common steps of the whole-number and decimal filters once the character
// itself has been accepted: the length and the value limits.
int tarkistaRajat(const Tekstikentta& kentta, qint16 maxPituus, int nappain, double maxArvo)
{
    // Codes up to the space end here with a beep: the two number filters skip their own test for
    // them and have already let backspace through.
    if (nappain <= 32 || nappain == 0) {
        common::beep();
        return 0;
    }
    // The key will replace the selection, so the present length and value say nothing about the
    // result.
    if (kentta.valintaa)
        return nappain;
    if (kentta.teksti.size() >= maxPituus) {
        common::show("Kentässä sallitaan enintään " + common::Str(int(maxPituus)) + " merkkiä", common::Icon::Warning);
        return 0;
    }
    // With a limit of 50, "5" followed by "0" gives 50 and passes, while "5" followed by "1" gives
    // 51 and is refused.
    if (common::Val(lisatty(kentta.teksti, nappain)) > maxArvo) {
        common::show("Suurin sallittu lukuarvo on " + common::Str(maxArvo), common::Icon::Warning);
        return 0;
    }
    return nappain;
}

} // namespace

int SalliNumerot(int nappain)
{
    return onNumero(nappain) || nappain == Askelpalautin ? nappain : 0;
}

int SalliDesimaalinappain(int nappain)
{
    if (nappain == u',' || nappain == u'.')
        return u'.';
    return SalliNumerot(nappain);
}

int SalliDesimaalinappainJaTab(int nappain)
{
    if (nappain == u',' || nappain == u'.')
        return u',';
    if (nappain == Sarkain)
        return nappain;
    return SalliNumerot(nappain);
}

int SalliEtumerkkiNappain(const QString& teksti, int nappain)
{
    if (teksti.isEmpty() && (nappain == u'-' || nappain == u'+'))
        return nappain;
    return SalliNumerot(nappain);
}

int SuodataEtumerkkiNappain(const QString& teksti, int nappain, qint16 n)
{
    // Backspace goes before the length test, or a full box could not be emptied again.
    if (nappain == Askelpalautin)
        return nappain;
    if (teksti.size() >= n)
        return 0;
    const int tulos = SalliEtumerkkiNappain(teksti, nappain);
    if (tulos == 0)
        common::beep();
    return tulos;
}

int SalliPlusNappain(const QString& teksti, int nappain)
{
    if (teksti.isEmpty() && nappain == u'+')
        return nappain;
    return SalliNumerot(nappain);
}

int EstaErikoismerkit(int nappain)
{
    switch (nappain) {
    case u'*':
    case u'+':
    case u'!':
    case u';':
    case u'[':
    case u']':
        common::beep();
        return 0;
    default:
        return nappain;
    }
}

int RajoitaTekstinPituus(const Tekstikentta& kentta, int nappain, qint16 n)
{
    if (nappain == Askelpalautin || kentta.valintaa || kentta.teksti.size() < n)
        return nappain;
    common::beep();
    return 0;
}

int SalliProsenttinappain(const QString& teksti, int nappain)
{
    if (nappain == Askelpalautin)
        return nappain;
    if ((onNumero(nappain) || nappain == u',' || nappain == u'.') && OnkoNumeerinen(lisatty(teksti, nappain)))
        return nappain;
    return 0;
}

int TarkistaKentanPituus(const QString& teksti, int nappain, qint16 n)
{
    if (nappain == Askelpalautin || teksti.size() + 1 <= n)
        return nappain;
    common::show("Kentässä sallitaan enintään " + common::Str(int(n)) + " merkkiä.");
    return 0;
}

int TarkistaKokonaislukuNappain(const Tekstikentta& kentta, qint16 maxPituus, int nappain, double maxArvo)
{
    if (nappain == Askelpalautin)
        return nappain;
    QString koe = lisatty(kentta.teksti, nappain);
    if (nappain > 32 && !OnkoKokonaisluku(koe)) {
        common::beep();
        return 0;
    }
    return tarkistaRajat(kentta, maxPituus, nappain, maxArvo);
}

int TarkistaDesimaalinappain(const Tekstikentta& kentta, qint16 maxPituus, int nappain, double maxArvo)
{
    // Must come before the tests: Val stops at a comma, so "12,5" would be measured against the
    // limit as 12.
    if (nappain == u',')
        nappain = u'.';
    if (nappain == Askelpalautin)
        return nappain;
    if (nappain > 32 && !OnkoDesimaaliluku(lisatty(kentta.teksti, nappain))) {
        common::beep();
        return 0;
    }
    return tarkistaRajat(kentta, maxPituus, nappain, maxArvo);
}

std::optional<QString> SuodataLisays(const QString& alku, const QString& lisays, const QString& loppu,
                                     const Nappainsuodatin& suodatin)
{
    QString tuleva = lisays;
    while (tuleva.endsWith(u'\n') || tuleva.endsWith(u'\r'))
        tuleva.chop(1);
    const auto ohjausmerkki = [](QChar c) { return c.unicode() < 32 || c.unicode() == 127; };
    // Has to run before the filter: one such as SalliNumerot lets backspace through, and its code
    // would land in the text.
    if (std::any_of(tuleva.cbegin(), tuleva.cend(), ohjausmerkki)) {
        common::beep();
        return std::nullopt;
    }

    QString teksti = alku;
    QString lisattava;
    for (const QChar c : std::as_const(tuleva)) {
        // The text grows with each accepted character, so the next one is judged after it. No
        // selection is reported, or the length and value limits would be skipped.
        const int tulos = suodatin({teksti, false}, c.unicode());
        if (tulos == 0)
            return std::nullopt;
        teksti += QChar(char16_t(tulos));
        lisattava += QChar(char16_t(tulos));
    }
    // What follows stays as it is; it only has to fit the rule after the new text.
    for (const QChar c : loppu) {
        // Only the verdict counts here, not the turned character. With "5" inserted before "-3",
        // SalliEtumerkkiNappain refuses the "-" because the text before it is no longer empty, and
        // nothing is inserted.
        if (suodatin({teksti, false}, c.unicode()) == 0)
            return std::nullopt;
        teksti += c;
    }
    return lisattava;
}

} // namespace PERUS
