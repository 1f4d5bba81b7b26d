/*
 * Builds the text lines of a parcel list, reads a crop label out of a plan text and puts such
 * lines in order. A line is its name part joined to the area in one place, so lines with and
 * without a crop share one layout. Sorting a whole list and finding the place of one new line rest
 * on the same comparison, and both keep equal lines in the order they came.
 */
#include "common/Vapaatlista.h"

#include "common/NumberRules.h"
#include "common/NumberText.h"
#include "platform/text/FinnishOrder.h"

#include <algorithm>
#include <numeric>

namespace lohkolista {

QString AlaRivilla(float pala)
{
    static const QString alanMuoto = QStringLiteral("0.####");
    return PERUS::MuotoileDesimaaliteksti(common::Format(pala, alanMuoto));
}

QString RiviOsista(const QString& nimiosa, float pala, const std::optional<QString>& kasvinimike)
{
    const QString ala = AlaRivilla(pala);
    QString rivi = nimiosa;
    // The 8 covers the fixed pieces: "; ", "ha" with its two blanks, and the two brackets.
    rivi.reserve(rivi.size() + ala.size() + 8 + (kasvinimike ? kasvinimike->size() : 0));
    rivi += u"; ";
    rivi += ala;
    rivi += u"ha  ";
    if (kasvinimike)
        rivi += u'[' + *kasvinimike + u']';
    return rivi;
}

QString VapaatListanRivi(const QString& sNumeroListassa, const QString& nimi, const QString& kasvuLohTunnus, float pala)
{
    return RiviOsista(VapaatListanNimi(sNumeroListassa, nimi, kasvuLohTunnus), pala);
}

QString VapaatListanNimi(const QString& sNumeroListassa, const QString& nimi, const QString& kasvuLohTunnus)
{
    QString rivi;
    rivi.reserve(sNumeroListassa.size() + nimi.size() + kasvuLohTunnus.size() + 4);
    if (!QStringView(sNumeroListassa).trimmed().isEmpty())
        rivi += sNumeroListassa + u' ';
    rivi += QStringView(nimi).trimmed();
    if (!kasvuLohTunnus.isEmpty()) {
        rivi += u" (";
        rivi += QStringView(kasvuLohTunnus).trimmed();
        rivi += u')';
    }
    return rivi;
}

QString Kasvinimike(const QString& suunnitelmateksti)
{
    const qsizetype pystyviiva = suunnitelmateksti.indexOf('|');
    QString nimike;
    // "Ohra|x" has its bar at 4 and gives "Ohra"; in "O|x y" the bar is at 1, so the text up to
    // the blank, "O|x", is taken.
    if (pystyviiva >= 2) {
        nimike = suunnitelmateksti.left(pystyviiva).trimmed();
    } else {
        const qsizetype valilyonti = suunnitelmateksti.indexOf(' ');
        // A text with no usable bar and no blank gives an empty label.
        nimike = valilyonti < 0 ? QString() : suunnitelmateksti.left(valilyonti + 1).trimmed();
    }
    if (nimike.endsWith('.') || nimike.endsWith(','))
        nimike.chop(1);
    return nimike;
}

int VertaaRiveja(const QString& a, const QString& b)
{
    return platform::text::compareFinnish(a, b);
}

QList<qsizetype> Jarjestys(const QStringList& rivit)
{
    // Compared pair by pair: the lines mostly differ early, and a comparison
    // stops there, where a sort key is built over the whole line.
    QList<qsizetype> paikat(rivit.size());
    std::iota(paikat.begin(), paikat.end(), 0);
    std::stable_sort(paikat.begin(), paikat.end(),
                     [&](qsizetype a, qsizetype b) { return VertaaRiveja(rivit[a], rivit[b]) < 0; });
    return paikat;
}

qsizetype Lisayspaikka(const QStringList& rivit, const QString& rivi)
{
    qsizetype paikka = 0;
    // The list must already be in order, since the walk stops at the first line that sorts after
    // the new one.
    while (paikka < rivit.size() && VertaaRiveja(rivit[paikka], rivi) <= 0)
        ++paikka;
    return paikka;
}

} // namespace lohkolista
