#pragma once

#include "plandb/clsColLohkonNaytteet.h"

#include <QList>
#include <QString>

namespace crops {

// What the crop forms' needs read of one soil sample of the parcel: its soil
// type, its P and K class texts and its humus text, as the sample stores them.
struct Naytetiedot {
    QString maalaji;
    QString pLuokka;
    QString kLuokka;
    QString multavuus = {};
};

// The parcel's samples in their order.
inline QList<Naytetiedot> LohkonNaytetiedot(const clsColLohkonNaytteet& naytteet)
{
    QList<Naytetiedot> tulos;
    for (int i = 1; i <= naytteet.naytteidenLkm(); ++i) {
        if (const auto n = naytteet.LueNayteIndeksilla(i))
            tulos << Naytetiedot{n->naytMaalaji, n->naytP, n->naytK, n->naytMultavuus};
    }
    return tulos;
}

// The whole part of the mean of the samples' figures: 90, 90 and 100 give 93.
qint16 NaytteidenKeskiarvo(const QList<qint16>& maarat);

// The explanations behind the "?" beside a need: one line per sample, its
// number, class and figure, each line ending in a carriage return.
QString NaytteidenRivit(const QList<Naytetiedot>& naytteet, const QList<qint16>& maarat, QString Naytetiedot::*luokka);
// "Keskiarvo: sum / n = mean kg/ha".
QString NaytteidenKeskiarvorivi(const QList<qint16>& maarat);

// How the aid explanations of the cereal and other-crops forms tell where the
// aid P limit `euP` (the label's text) comes from: the main sample's class with
// one sample, then "' mukaan" and `erotin`; the sample count with several and
// a limit; else that the classes allow none.
QString NaytteidenPPeruste(int naytteita, const QString& pLuokka, const QString& euP, const QString& erotin);
// " (2 erilaista maalajiryhmää)" when the samples fall into several soil
// groups, else nothing.
QString MaalajiryhmienMaininta(int ryhmia);

} // namespace crops
