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

// A text broken into lines no wider than `tilaa` as `leveys` measures them: at
// a blank where one falls within the room, else inside a word wider than it.
QStringList rivita(const QString& teksti, double tilaa, const Tulostusleveys& leveys)
{
    QStringList rivit;
    QString loput = teksti;
    while (loput.size() > 1 && leveys(loput) > tilaa) {
        // The most characters that fit, at least one.
        qsizetype mahtuu = 1;
        while (mahtuu < loput.size() && leveys(loput.left(mahtuu + 1)) <= tilaa)
            ++mahtuu;
        qsizetype katko = mahtuu < loput.size() ? loput.lastIndexOf(u' ', mahtuu) : -1;
        if (katko <= 0 || loput.left(katko).trimmed().isEmpty())
            katko = mahtuu;
        rivit << loput.left(katko);
        loput = loput.mid(katko);
        // The blanks at a break are not carried to the next line.
        while (loput.startsWith(u' '))
            loput.remove(0, 1);
    }
    if (!loput.isEmpty() || rivit.isEmpty())
        rivit << loput;
    return rivit;
}

} // namespace

RivilaskimenTuloste asetteleTuloste(const QStringList& rivit, const QString& summa, const Tulostusleveys& leveys,
                                    double rivinKorkeus, double sivunLeveys, double sivunKorkeus)
{
    RivilaskimenTuloste tuloste;
    int sivu = 0;
    double y = TulosteenReunus;
    // The next `riveja` lines of text go on this page, or on a new one when they do not fit.
    const auto seuraavaRivi = [&](qsizetype riveja = 1) {
        if (y > TulosteenReunus && y + double(riveja) * rivinKorkeus > sivunKorkeus - TulosteenReunus) {
            ++sivu;
            y = TulosteenReunus;
        }
    };

    const double b = TulosteenReunus + leveys("= " + kokonaisosa(summa));
    const QString summanDesimaalit = desimaaliosa(summa);
    const double c = b + (summanDesimaalit.isEmpty() ? 0.0 : leveys(summanDesimaalit)) + 1;

    // The texts keep the page's right margin; there is always room for a character.
    const double tilaa = std::max(sivunLeveys - TulosteenReunus - c, leveys("W"));
    double d = TulosteenReunus;
    for (const QString& rivi : rivit) {
        const QString teksti = Rivilaskin::teksti(rivi);
        const QStringList tekstinRivit = teksti.isEmpty() ? QStringList() : rivita(teksti, tilaa, leveys);
        seuraavaRivi(std::max<qsizetype>(1, tekstinRivit.size()));
        const QString luku = Rivilaskin::luku(rivi);
        const double x = b - leveys(kokonaisosa(luku));
        tuloste.tekstit << Tulosteteksti{sivu, x, y, luku};
        d = std::max(d, x + leveys(luku));
        for (qsizetype i = 0; i < tekstinRivit.size(); ++i) {
            if (i > 0) {
                y += rivinKorkeus;
                seuraavaRivi();
            }
            tuloste.tekstit << Tulosteteksti{sivu, c, y, tekstinRivit[i]};
        }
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
