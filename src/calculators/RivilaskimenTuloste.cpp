#include "calculators/RivilaskimenTuloste.h"

#include "calculators/Rivilaskin.h"

#include <algorithm>

namespace calculators {

namespace {

// The part of a number before its decimal comma, or the whole number.
QString kokonaisosa(const QString& luku)
{
    const qsizetype pilkku = luku.indexOf(u',');
    return pilkku >= 0 ? luku.left(pilkku) : luku;
}

QString desimaaliosa(const QString& luku)
{
    const qsizetype pilkku = luku.indexOf(u',');
    return pilkku >= 0 ? luku.mid(pilkku + 1) : QString();
}

} // namespace

RivilaskimenTuloste asetteleTuloste(const QStringList& rivit, const QString& summa, const Tulostusleveys& leveys,
                                    double rivinKorkeus, double sivunKorkeus)
{
    RivilaskimenTuloste tuloste;
    int sivu = 0;
    double y = TulosteenReunus;
    // The next line of text goes on this page, or on a new one when it does not fit.
    const auto seuraavaRivi = [&] {
        if (y > TulosteenReunus && y + rivinKorkeus > sivunKorkeus - TulosteenReunus) {
            ++sivu;
            y = TulosteenReunus;
        }
    };

    const double b = TulosteenReunus + leveys("= " + kokonaisosa(summa));
    const QString summanDesimaalit = desimaaliosa(summa);
    const double c = b + (summanDesimaalit.isEmpty() ? 0.0 : leveys(summanDesimaalit)) + 1;

    double d = TulosteenReunus;
    for (const QString& rivi : rivit) {
        seuraavaRivi();
        const QString luku = Rivilaskin::luku(rivi);
        const double x = b - leveys(kokonaisosa(luku));
        tuloste.tekstit << Tulosteteksti{sivu, x, y, luku};
        d = std::max(d, x + leveys(luku));
        const QString teksti = Rivilaskin::teksti(rivi);
        if (!teksti.isEmpty())
            tuloste.tekstit << Tulosteteksti{sivu, c, y, teksti};
        y += rivinKorkeus;
    }
    seuraavaRivi();
    tuloste.viivat << Tulosteviiva{sivu, TulosteenReunus, d, y};
    // An empty line between the line and the sum.
    y += rivinKorkeus;
    seuraavaRivi();
    tuloste.tekstit << Tulosteteksti{sivu, TulosteenReunus, y, "= " + summa.trimmed()};
    tuloste.sivuja = sivu + 1;
    return tuloste;
}

} // namespace calculators
