#include "common/Vapaatlista.h"

#include "common/NumberRules.h"
#include "common/NumberText.h"
#include "platform/text/FinnishOrder.h"

#include <algorithm>
#include <numeric>

namespace lohkolista {

QString VapaatListanRivi(const QString& sNumeroListassa, const QString& nimi, const QString& kasvuLohTunnus, float pala)
{
    static const QString alanMuoto = QStringLiteral("0.####");
    const QString ala = PERUS::MuotoileDesimaaliteksti(common::Format(pala, alanMuoto));
    QString rivi = VapaatListanNimi(sNumeroListassa, nimi, kasvuLohTunnus);
    rivi.reserve(rivi.size() + ala.size() + 6);
    rivi += u"; ";
    rivi += ala;
    rivi += u"ha  ";
    return rivi;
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
    if (pystyviiva >= 2) {
        nimike = suunnitelmateksti.left(pystyviiva).trimmed();
    } else {
        const qsizetype valilyonti = suunnitelmateksti.indexOf(' ');
        nimike = valilyonti < 0 ? QString() : suunnitelmateksti.left(valilyonti + 1).trimmed();
    }
    if (nimike.endsWith('.') || nimike.endsWith(','))
        nimike.chop(1);
    return nimike;
}

QString SuunnitellunRivi(const QString& rivi, const QString& kasvinimike)
{
    const qsizetype hakasulku = rivi.indexOf('[');
    return (hakasulku < 0 ? rivi : rivi.left(hakasulku)) + "[" + kasvinimike + "]";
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
    while (paikka < rivit.size() && VertaaRiveja(rivit[paikka], rivi) <= 0)
        ++paikka;
    return paikka;
}

QString RiviVanhallaNimikkeella(const QString& vanhaRivi, const QString& uusiRivi)
{
    const qsizetype hakasulku = vanhaRivi.indexOf('[');
    return hakasulku < 0 ? uusiRivi : uusiRivi + vanhaRivi.mid(hakasulku);
}

bool ErotteleVapaatlistanRivi(const QString& rivi, QString& rsNimi, QString& rsPAla, QString& rsKasvi)
{
    const qsizetype alku = rivi.indexOf('[');
    if (alku >= 0) {
        const qsizetype loppu = rivi.indexOf(']');
        if (loppu < alku)
            return false;
        rsKasvi = rivi.mid(alku + 1, loppu - alku - 1).toLower();
    }
    const qsizetype puolipiste = rivi.indexOf(';');
    if (puolipiste >= 0) {
        rsNimi = rivi.left(puolipiste);
        rsPAla = rivi.mid(puolipiste + 2);
        const qsizetype ha = rsPAla.indexOf("ha");
        if (ha >= 0)
            rsPAla.truncate(ha);
    }
    return true;
}

Kasvi RivinKasvi(const QString& rivi)
{
    if (!rivi.contains('['))
        return {};
    QString nimi, ala, kasvi;
    if (!ErotteleVapaatlistanRivi(rivi, nimi, ala, kasvi))
        return {Kasvi::Rikki, {}};
    if (kasvi.isEmpty())
        return {Kasvi::Rikki, {}};
    return {Kasvi::On, kasvi};
}

} // namespace lohkolista
