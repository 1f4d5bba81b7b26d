/*
 * Keeps the nine crop type captions and packs a region and a soil group, each 0 to 2, into one
 * cell number that the text functions take apart again.
 */
#include "crops/Lajiketyypit.h"

#include <QStringList>

namespace Lajiketyypit {

const std::array<QString, Tyyppeja>& kuvatekstit()
{
    static const std::array<QString, Tyyppeja> tekstit{"Ohra",       "Kaura", "K.vehnä", "Ruis",     "S.vehnä",
                                                       "Mallasohra", "Rypsi", "Rapsi",   "Ruisvehnä"};
    return tekstit;
}

QString tyyppiteksti(int laji)
{
    return kuvatekstit().at(laji).toUpper();
}

std::optional<int> lajinNumero(const QString& teksti)
{
    const QString haettu = teksti.trimmed().toLower();
    for (int laji = 0; laji < Tyyppeja; ++laji) {
        if (kuvatekstit()[laji].toLower() == haettu)
            return laji;
    }
    return std::nullopt;
}

std::optional<int> solu(int alue, int maalajiryhma)
{
    if (alue < 0 || alue > 2 || maalajiryhma < 0 || maalajiryhma > 2)
        return std::nullopt;
    // Region 1 with soil group 2 gives 1 + 3 * 2 = 7.
    return alue + 3 * maalajiryhma;
}

QString maalajiryhmanTeksti(int solu)
{
    static const QStringList tekstit{"Savimaat", "Kark.kiv. maat", "Eloperäiset maat"};
    // Cell 7 gives 7 / 3 = 2, the third soil group; alueenTeksti takes 7 % 3 = 1, the second
    // region.
    return tekstit.at(solu / 3);
}

QString alueenTeksti(int solu)
{
    static const QStringList tekstit{"E-Suomi", "K-Suomi", "P-Suomi"};
    return tekstit.at(solu % 3);
}

} // namespace Lajiketyypit
