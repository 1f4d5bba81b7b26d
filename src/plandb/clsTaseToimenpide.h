#pragma once

#include <QString>

// One base parcel in one balance year of the action plan: its area and the N and
// P given and carried away, summed over that year's entries of the base parcel.
struct clsTaseToimenpide {
    double dSadonP = 0;         // P carried away by the yields, kg
    double dLannoitusN = 0;     // N given in fertilisation, kg
    double dLannoitusP = 0;     // P given in fertilisation, kg
    double dSadonN = 0;         // N carried away by the yields, kg
    double dPeruslohkonAla = 0; // ha, each growing parcel counted once
    QString sPeruslohkonTunnus;
    QString sPeruslohkonNimi; // the parcel name of the base parcel's first entry

    bool operator==(const clsTaseToimenpide&) const = default;
};
