#pragma once

#include "crops/ui/Suunnitelmanakyma.h"
#include "plandb/MarjaTietue.h"
#include "plandb/SiemenTietue.h"

#include <array>

class QLabel;

// A stored berry or vegetable plan, read-only: parcel, crop and variety,
// manure, the fertiliser of each application and the supplementary one, trace
// elements, seed and the N, P and K figures.
class frmNaytaMarja : public Suunnitelmanakyma {
    Q_OBJECT
public:
    explicit frmNaytaMarja(QWidget* parent = nullptr);

    // Shows the plan of the parcel modally until "OK" or the close box.
    static void Nayta(const LohkoTietue& lohko, const MarjaTietue& marja, const SiemenTietue& siemen,
                      QWidget* parent = nullptr);
    // Fills the labels from the records and the open plan's fertiliser catalogue.
    void NaytaMarjasuunnitelma(const LohkoTietue& lohko, const MarjaTietue& marja, const SiemenTietue& siemen);

    QLabel* lblLohko;
    QLabel* lblKasvi;
    QLabel* lblLajike;
    QLabel* lblLanta;
    QLabel* lblLannoite1;
    QLabel* lblLannoite2;
    QLabel* lblLannoite3;
    QLabel* lblTaydennyslannoite;
    QLabel* lblHivenet;
    QLabel* lblSiemen;
    std::array<QLabel*, 3> lblSaanti;
    // The environmental-aid limit, which for these crops is the limit shown.
    std::array<QLabel*, 3> lblTarve;
    std::array<QLabel*, 3> lblSeurVuodelle;
    std::array<QLabel*, 2> lblSeurVuodelleEu;
    // Not worked out for these crops: they keep their "?".
    std::array<QLabel*, 2> lblEuTarve;
    std::array<QLabel*, 2> lblEusaanti;
};
