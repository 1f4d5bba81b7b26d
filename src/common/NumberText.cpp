/*
 * Tests, converts, rounds and reshapes number texts typed by the user. The tests look at
 * characters alone, while values come from common::Val, which takes just the point as decimal
 * sign, so a comma is turned into a point before a decimal is converted. Val stops quietly at the
 * first foreign character, so OnkoNumeerinen goes with it where the whole text must be a number.
 * Functions with a non-const text parameter can rewrite the caller's string; the others return a
 * new value, and no state is kept between calls.
 */
#include "common/NumberText.h"

#include "common/NumberRules.h"
#include "common/Presenter.h"

#include <algorithm>
#include <cmath>

namespace PERUS {

namespace {

// True for an empty text, since no character fails; callers that need at least one digit must
// check that themselves.
bool vainNumeroita(QStringView teksti)
{
    for (QChar c : teksti) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

QString ilmanEtuvalilyonteja(const QString& teksti)
{
    qsizetype i = 0;
    while (i < teksti.size() && teksti[i] == u' ')
        ++i;
    return teksti.mid(i);
}

} // namespace

// The caller's text loses its leading blanks even when the answer is false. A trailing blank or a
// sign makes it false.
bool OnkoKokonaisluku(QString& teksti)
{
    teksti = ilmanEtuvalilyonteja(teksti);
    return vainNumeroita(teksti);
}

bool OnkoDesimaaliluku(const QString& teksti)
{
    const QString t = ilmanEtuvalilyonteja(teksti);
    const qsizetype piste = t.indexOf(u'.');
    if (piste < 0)
        return vainNumeroita(t);
    const QStringView alku = QStringView(t).left(piste);
    // A second point falls into this part and fails the digit test, so "1.2.3" is refused.
    const QStringView loppu = QStringView(t).mid(piste + 1);
    if (loppu.isEmpty())
        return vainNumeroita(alku);
    return vainNumeroita(alku) && vainNumeroita(loppu);
}

bool OnkoNumeerinen(const QString& teksti)
{
    const QString t = teksti.trimmed();
    qsizetype i = 0;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-'))
        ++i;
    bool numeroita = false;
    bool desimaalimerkki = false;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c >= u'0' && c <= u'9') {
            numeroita = true;
        } else if ((c == u',' || c == u'.') && !desimaalimerkki) {
            desimaalimerkki = true;
        } else {
            return false;
        }
    }
    // Without a digit seen, the empty text, a lone sign and a lone decimal sign are refused.
    return numeroita;
}

QString VaihdaPilkkuPisteeksi(const QString& teksti)
{
    QString tulos = teksti;
    // Just the first comma is changed: "1,2,3" becomes "1.2,3", which Val then reads as 1.2.
    const qsizetype pilkku = tulos.indexOf(u',');
    if (pilkku >= 0)
        tulos[pilkku] = u'.';
    return tulos;
}

QString VaihdaPilkutPisteiksi(const QString& teksti)
{
    QString tulos = teksti;
    return tulos.replace(u',', u'.');
}

QString MuotoileDesimaaliteksti(const QString& teksti)
{
    QString tulos = VaihdaPilkkuPisteeksi(teksti);
    // The closing point is cut before the zero is added, so a lone "," ends as the empty text.
    if (tulos.endsWith(u'.'))
        tulos.chop(1);
    if (tulos.startsWith(u'.'))
        tulos.prepend(u'0');
    return tulos;
}

double Desimaaliluvuksi(const QString& teksti)
{
    return common::Val(VaihdaPilkkuPisteeksi(teksti));
}

bool TarkistaLukuvali(QString& teksti, qint16 raja, const QString& muoto)
{
    // A sign with no figure after it ("+", "-") is no number of the range, though it reads as 0.
    const QString ilmanValeja = teksti.trimmed();
    // all_of is true for an empty range, so the isEmpty test is what lets an empty box through as
    // 0.
    const bool pelkkaMerkki = !ilmanValeja.isEmpty() && std::all_of(ilmanValeja.cbegin(), ilmanValeja.cend(),
                                                                    [](QChar c) { return c == u'+' || c == u'-'; });
    const double arvo = common::Val(teksti);
    // A refused text is left as typed; both limits themselves are accepted.
    if (pelkkaMerkki || arvo > raja || arvo < -raja) {
        common::beep();
        common::show(" Lukuarvon on oltava välillä " + common::Str(-int(raja)) + " - " + common::Str(int(raja)),
                     common::Icon::Information);
        return false;
    }
    // A text that reads as zero is zero; a plain whole figure is respelled. What
    // holds decimals or other characters is left as typed, for the form's own
    // check of its boxes.
    const double luku = Desimaaliluvuksi(ilmanValeja);
    if (arvo == 0 || (OnkoNumeerinen(ilmanValeja) && luku == std::trunc(luku)))
        teksti = common::Format(arvo == 0 ? 0.0 : luku, muoto);
    return true;
}

bool OnkoKelvollinenVuosi(const QString& teksti, qint16 vMin, qint16 vMax, bool ilmoita)
{
    // Two-digit years split at 50: 49 gives 2049 and 50 gives 1950.
    const auto vuosisadalla = [](double v) { return v >= 50 ? 1900 + v : 2000 + v; };
    const auto valilla = [&](double vuosi) { return vuosi >= vMin && vuosi <= vMax; };
    bool kelvollinen = false;
    // The length is taken untrimmed, so blanks count. The number test is needed because Val would
    // read "20ab" as 20.
    if (teksti.size() <= 4 && OnkoNumeerinen(teksti)) {
        const double arvo = common::Val(VaihdaPilkkuPisteeksi(teksti));
        // The value as typed is tried first, the century reading just for two characters or for a
        // minus and two more. With limits 1990 and 2030, "-15" fails as -15 and passes as 2015.
        kelvollinen =
            valilla(arvo) || (teksti.size() == 2 && valilla(vuosisadalla(arvo))) ||
            (teksti.size() == 3 && teksti.startsWith(u'-') && valilla(vuosisadalla(common::Val(teksti.right(2)))));
    }
    if (!kelvollinen && ilmoita)
        common::show("Ei ole kelvollinen vuosi.", common::Icon::Warning);
    return kelvollinen;
}

// Int goes down to the next whole number, so -2.5 + 0.5 = -2 stays -2.
double Pyorista(double x)
{
    return common::Int(x + 0.5);
}

double PyoristaKymmeniin(double x)
{
    // 14.5 becomes 15 in the inner step, then 1.5 + 0.5 = 2, times 10 is 20. Rounding straight to
    // tens would give 10.
    return common::Int(common::Int(x + 0.5) / 10 + 0.5) * 10;
}

QString MuotoileHinta(const QString& hinta)
{
    if (hinta == "0")
        return hinta;
    qsizetype i = 0;
    while (i < hinta.size() && hinta[i] == u'0')
        ++i;
    QString tulos = hinta.mid(i);
    // "0,50" has lost its only whole digit by now and gets it back; "007,50" is simply "7,50".
    if (tulos.startsWith(u'.') || tulos.startsWith(u','))
        tulos.prepend(u'0');
    return tulos;
}

qint16 MerkinLkm(const QString& teksti, QChar merkki)
{
    return qint16(teksti.count(merkki));
}

QString PoistaValilyonnit(const QString& teksti)
{
    QString tulos = teksti;
    return tulos.remove(u' ');
}

QString PoistaMerkit(const QString& teksti, const QList<QChar>& merkit)
{
    QString tulos;
    for (QChar c : teksti) {
        if (!merkit.contains(c))
            tulos += c;
    }
    return tulos;
}

} // namespace PERUS
