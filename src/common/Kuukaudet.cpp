/*
 * Turns month names into numbers and small numbers into words by their place in fixed lists, so
 * the order of the lists must not change.
 */
#include "common/Kuukaudet.h"

namespace PERUS {

const QStringList& Kuukaudet()
{
    static const QStringList kuukaudet{"tammi", "helmi", "maalis", "huhti", "touko",  "kesä",
                                       "heinä", "elo",   "syys",   "loka",  "marras", "joulu"};
    return kuukaudet;
}

int KuukaudenNumero(const QString& kuukausi)
{
    const QString teksti = kuukausi.toLower();
    for (int i = 0; i < Kuukaudet().size(); ++i) {
        // "Toukokuu" becomes "toukokuu", matches "touko" with "kuu" at index 4 and gives 5.
        if (teksti == Kuukaudet()[i] || teksti == Kuukaudet()[i] + "kuu")
            return i + 1;
    }
    return 0;
}

QString LukuSanana(qint16 luku)
{
    static const QStringList sanat{"Yhden",  "Kahden",    "Kolmen",    "Neljän",   "Viiden",
                                   "Kuuden", "Seitsemän", "Kahdeksan", "Yhdeksän", "Kymmenen"};
    if (luku >= 1 && luku <= 10)
        return sanat[luku - 1];
    return QString::number(luku);
}

} // namespace PERUS
