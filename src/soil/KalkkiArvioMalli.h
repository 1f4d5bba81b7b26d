#pragma once

#include "plandb/LohkoTietue.h"
#include "plandb/clsColLohkonNaytteet.h"
#include "soil/Kalkitusnayte.h"

#include <QString>

// The quick estimate of the current parcel's lime need ("Arvio kalkitustarpeesta"):
// whether sugar beet, cereals and grass, and potato would want liming, whether
// calcium or magnesium is lacking, and the Ca/Mg ratio, as the window shows them.
class KalkkiArvioMalli {
public:
    // The rows' crops: sugar beet, cereals and grass, potato.
    static constexpr int Kasveja = 3;

    // The parcel's main-sample data; false when they cannot be shown (told).
    bool Avaa(const LohkoTietue& lohko);
    // Steps to the parcel's next sample; false when it cannot be shown (told).
    bool VaihdaNayte(const clsColLohkonNaytteet& naytteet);
    bool NaytaArvio();

    const Kalkitusnayte& nayte() const { return nayte_; }
    int naytteenPaikka() const { return paikka_; }

    QString lblNayteNro, lblpHArvo, lblCa, lblMg, lblCaPerMg;
    QString lblOnkoTarvetta[Kasveja];

private:
    Kalkitusnayte nayte_;
    int paikka_ = 0;
};
