#pragma once

#include <QString>

// The request to the variety-nitrogen chooser and its answer, shared with the
// cereal form. Regions: 0 E-S, 1 K-S, 2 P-S; soil groups: 0 clay, 1 coarse
// mineral, 2 organic.
struct LajikeNValinta {
    // Answer: a blank and the chosen variety's name, at most 20 characters.
    QString nimi;
    // Request: the crop type text of the parcel's crop ("" when the crop has
    // no variety recommendations).
    QString tyyppi;
    // Answer: the chosen row's Index, and the chosen value in kg/ha, which the
    // environmental-aid figures take as well.
    qint16 Index = 0;
    qint16 lajikeN = 0;
    qint16 lajikeYmpN = 0;
    // Request: the region and soil group set on the crop form, and the farm's
    // region and the soil group of the parcel's main sample.
    qint16 lomakkeenVyohyke = 0;
    qint16 tilanVyohyke = 0;
    qint16 lomakkeenMaalajiryhma = 0;
    qint16 lohkonMaalajiryhma = 0;

    bool operator==(const LajikeNValinta&) const = default;
};
