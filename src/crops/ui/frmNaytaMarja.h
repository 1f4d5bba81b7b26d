#pragma once

#include "crops/ui/Ravinneluvut.h"
#include "crops/ui/Suunnitelmanakyma.h"
#include "plandb/MarjaTietue.h"
#include "plandb/SiemenTietue.h"

class QLabel;

// A stored berry or vegetable plan, read-only: parcel, crop and variety,
// manure, the fertiliser of each application and the supplementary one, trace
// elements, seed and the N, P and K figures. The need row shows the
// environmental-aid limit, which for these crops is the limit; the
// environmental-aid limit and supply (lblEuTarve, lblEusaanti) are not worked
// out for them and keep their "?".
class frmNaytaMarja : public Suunnitelmanakyma, public Ravinneluvut<3, 2> {
    Q_OBJECT
public:
    explicit frmNaytaMarja(QWidget* parent = nullptr);

    // Shows the plan of the parcel modally until "OK" or the close box.
    static void Nayta(const LohkoTietue& lohko, const MarjaTietue& marja, const SiemenTietue& siemen,
                      QWidget* parent = nullptr);
    // Fills the labels from the records and the open plan's fertiliser catalogue.
    void NaytaMarjasuunnitelma(const LohkoTietue& lohko, const MarjaTietue& marja, const SiemenTietue& siemen);

    QLabel* lblLajike;
    QLabel* lblLannoite3;
    QLabel* lblTaydennyslannoite;
    QLabel* lblHivenet;
    QLabel* lblSiemen;
};
