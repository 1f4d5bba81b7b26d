#include "fertilisers/Varastoluvut.h"

#include "common/NumberRules.h"

#include <algorithm>
#include <cmath>

namespace LANNOITA {

namespace {

// Beyond this the figures are whole anyway, and in hundred-thousandths they
// would no longer fit the arithmetic below.
constexpr double Suurin = 1e12;

// n hundredths (for two decimals) and so on, with the decimal comma and the
// decimals it has: the start's whole kilograms used of it are 1888, not 1888,0.
QString kiinteana(qint64 n, int desimaalit)
{
    QString numerot = QString::number(n < 0 ? -n : n);
    if (desimaalit > 0) {
        numerot = numerot.rightJustified(desimaalit + 1, u'0');
        numerot.insert(numerot.size() - desimaalit, u',');
        while (numerot.endsWith(u'0'))
            numerot.chop(1);
        if (numerot.endsWith(u','))
            numerot.chop(1);
    }
    return n < 0 ? "-" + numerot : numerot;
}

// The decimals of the figure as written with at most seven of them.
int desimaaleja(double x)
{
    QString teksti = QString::number(x, 'f', 7);
    while (teksti.endsWith(u'0'))
        teksti.chop(1);
    const qsizetype piste = teksti.indexOf(u'.');
    return piste < 0 ? 0 : int(teksti.size() - piste - 1);
}

} // namespace

Varastoluvut LaskeVarastoluvut(float aloitusvarasto, float kaytetty)
{
    // The start as the single shows it (its seven significant digits), so the
    // figure an older plan stored as 1888.6 is 1888,6 and not 1888,59997...
    const double alku = common::SingleAsShown(aloitusvarasto);
    const double kaytto = common::Int(kaytetty);
    Varastoluvut luvut;
    luvut.kaytettyKg = kaytto;
    luvut.kaytetty = common::Format(kaytto, "0");
    if (!(std::abs(alku) < Suurin) || !(kaytto < Suurin)) {
        luvut.alussaKg = alku;
        luvut.jaljellaKg = std::max(0.0, alku - kaytto);
        luvut.alussa = common::Format(alku, "0");
        luvut.jaljella = common::Format(luvut.jaljellaKg, "0");
        luvut.varastosta = common::Format(alku - luvut.jaljellaKg, "0");
        return luvut;
    }
    // Worked out in units of the start's last decimal, exactly as the figures read.
    const int desimaalit = desimaaleja(alku);
    const double yksikko = std::pow(10.0, desimaalit);
    const qint64 alussa = std::llround(alku * yksikko);
    const qint64 jaljella = std::max<qint64>(0, alussa - qint64(kaytto) * qint64(yksikko));
    luvut.alussa = kiinteana(alussa, desimaalit);
    luvut.jaljella = kiinteana(jaljella, desimaalit);
    luvut.varastosta = kiinteana(alussa - jaljella, desimaalit);
    luvut.alussaKg = double(alussa) / yksikko;
    luvut.jaljellaKg = double(jaljella) / yksikko;
    return luvut;
}

QString JaljellaTekstina(float varasto)
{
    return common::CStrSingle(varasto);
}

} // namespace LANNOITA
