/*
 * Keeps the parts of a parcel line in a list item under separate data roles and reads them back.
 * asetaRivi and lohkolistanRivi mirror each other, so a part added to one needs the same role in
 * the other.
 */
#include "plans/ui/Lohkolistanrivit.h"

#include <QListWidget>

namespace {

// The roles after the parcel key's Qt::UserRole.
constexpr int NimiRooli = Qt::UserRole + 1;
constexpr int AlaRooli = Qt::UserRole + 2;
constexpr int KasviRooli = Qt::UserRole + 3;

} // namespace

LohkolistanRivi lohkolistanRivi(const QListWidgetItem& kohta)
{
    LohkolistanRivi rivi{kohta.text(), kohta.data(Qt::UserRole).toInt()};
    rivi.nimi = kohta.data(NimiRooli).toString();
    rivi.ala = kohta.data(AlaRooli).toFloat();
    // An item that never got this role and one given QVariant() both answer an invalid value and
    // leave kasvinimike unset.
    const QVariant kasvi = kohta.data(KasviRooli);
    if (kasvi.isValid())
        rivi.kasvinimike = kasvi.toString();
    return rivi;
}

QList<LohkolistanRivi> lohkolistanRivit(const QListWidget& lista)
{
    QList<LohkolistanRivi> rivit;
    rivit.reserve(lista.count());
    for (int i = 0; i < lista.count(); ++i)
        rivit << lohkolistanRivi(*lista.item(i));
    return rivit;
}

void asetaRivi(QListWidgetItem& kohta, const LohkolistanRivi& rivi)
{
    kohta.setText(rivi.teksti);
    kohta.setData(Qt::UserRole, rivi.keyLohko);
    kohta.setData(NimiRooli, rivi.nimi);
    kohta.setData(AlaRooli, rivi.ala);
    kohta.setData(KasviRooli, rivi.kasvinimike ? QVariant(*rivi.kasvinimike) : QVariant());
}
