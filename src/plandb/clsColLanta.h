#pragma once

#include "plandb/LantalajiTietue.h"
#include "plandb/clsLanta.h"

#include <QList>
#include <functional>
#include <memory>

// The manure spreadings of one parcel, in the order added, at positions from 1.
// The set holds the spreading objects themselves: a spreading fetched from it is
// the stored one. Removing one closes the gap, so the later ones move a place
// down. Each spreading is added under the next value of a 16-bit counter, which
// only grows until the set is emptied: a set filled that far without being
// emptied takes no more.
//
// Several members take an optional spreading occasion (milleLevityskerralle:
// -1 autumn before the crop, 1 spring or first cut, 2 and 3 the later cuts, 4
// establishment in autumn); without one, or with 0, they take every spreading.
class clsColLanta {
public:
    using Lanta = std::shared_ptr<clsLanta>;

    // Adds the spreading; the new number of spreadings, or 0 when it could not be added.
    int LisaaLanta(const Lanta& lanta);
    // Removes the spreading at a 1-based position; false when there is none.
    bool PoistaLanta(int paikka);
    // The spreading at a 1-based position, or none.
    Lanta HaeLanta(int paikka) const;
    void PoistaKaikkiLannat();
    // The number of spreadings, of the occasion when one is given.
    int LevityskertojenLkm(int levityskerta = 0) const;

    // The supply of N, P or K (0, 1, 2) in kg/ha, rounded half up; another
    // nutrient number adds nothing. 0 when the sum does not fit.
    qint16 LannanRavinteet(int ravinne, int levityskerta = 0) const;
    // The environmental-aid supply of N or P (0, 1); 0 when the sum does not fit.
    qint16 LannanEuRavinteet(int ravinne, int levityskerta = 0) const;
    // Next year's N and its environmental-aid figure, kept with the sign turned
    // (0 or below); 0 when the sum does not fit.
    qint16 LannanSeurVuodenN(int levityskerta = 0) const;
    qint16 LannanSeurVuodenEuN(int levityskerta = 0) const;

    // One line over all spreadings, each ending in ": ", such as
    // "Naudan lietelanta 30 m3/ha (kev.): ". With four or more spreadings the
    // names are left out to keep the line short; empty without spreadings.
    QString LannanCaption() const;
    // The same as a crop form shows it: each type's whole name, which `nimi` gives
    // by its key (the stored name, cut to its column, when it gives none), and for
    // a berry form its own words for the applications ("kesä" for the second).
    QString LannanCaption(const std::function<QString(qint32 keyLantalaji)>& nimi, bool marjanSanat) const;
    // The same with each type's whole name from the plan's manure types, as the
    // crop forms and the plan window's line of the parcel's plan show it.
    QString LannanCaption(const LantalajiTaulukkoTyyppi& lajit, bool marjanSanat = false) const;

    // Tonnes and cubic metres per hectare over the spreadings, rounded half up.
    // Cubic metres count tonnes through the volume weight, and leave out an
    // amount in tonnes without one. 0 when the sum does not fit.
    qint16 MaaraYhtTonnia(int levityskerta = 0) const;
    qint16 MaaraYhtM3(int levityskerta = 0) const;

    // Removes every spreading of the occasion (here 0 is an occasion like any other).
    void PoistaLantaLevityskerralta(int levityskerta);

    // Cubic metres per hectare of one manure type over all spreadings, rounded
    // half up as MaaraYhtM3 counts them; 0 when the sum does not fit.
    qint32 KaytettyHehtaarilleM3(qint32 keyLantalaji) const;
    // The total N spread, kg/ha.
    float KokonaisN() const;

private:
    QList<Lanta> lannat_;
    qint16 laskuri_ = 0;
};
