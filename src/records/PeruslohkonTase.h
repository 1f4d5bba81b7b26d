#pragma once

#include "plandb/clsKiertoAlkio.h"

#include <QList>
#include <QString>
#include <QStringList>

// The balance of one base parcel in one realised year: each growing parcel's
// carried-over N, P or K and the area-weighted balance of the whole base parcel.
namespace PeruslohkonTase {

enum Ravinne { N = 0, P = 1, K = 2 };

// What the view shows for the chosen nutrient.
struct Taselista {
    QStringList lstTiedot;
    QString lblPeruslohkonAla;
    QString lblPeruslohkonTase;
    bool operator==(const Taselista&) const = default;
};

// One line per entry, "A<tab>+10 kg<tab>2,00 ha", the total area and the
// balance per hectare over the total area; "?" for the balance when the
// entries have no area to weigh by.
Taselista TaytaTaselista(const QList<clsKiertoAlkio>& rcolTasejoukko, Ravinne ravinne);

// The view's caption for the year.
QString Otsikko(const QString& vsVuosi);

} // namespace PeruslohkonTase
