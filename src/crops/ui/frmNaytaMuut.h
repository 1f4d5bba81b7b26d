#pragma once

#include "crops/ui/Suunnitelmanakyma.h"
#include "plandb/MuutTietue.h"
#include "plandb/SiemenTietue.h"

#include <array>

class QLabel;

// A stored other-crop plan, read-only: parcel, crop, previous crop, manure,
// the main and the supplementary fertiliser, trace elements, seed and the N, P
// and K figures.
class frmNaytaMuut : public Suunnitelmanakyma {
    Q_OBJECT
public:
    explicit frmNaytaMuut(QWidget* parent = nullptr);

    // Shows the plan of the parcel modally until "OK" or the close box.
    static void Nayta(const LohkoTietue& lohko, const MuutTietue& muut, const SiemenTietue& siemen,
                      QWidget* parent = nullptr);
    // Fills the labels from the records and the open plan's fertiliser catalogue.
    void NaytaMuidensuunnitelma(const LohkoTietue& lohko, const MuutTietue& muut, const SiemenTietue& siemen);

    QLabel* lblLohko;
    QLabel* lblKasvi;
    QLabel* lblEsikasvi;
    QLabel* lblLanta;
    QLabel* lblLannoite1;
    QLabel* lblLannoite2;
    // The trace fertilisers.
    QLabel* lblLannoite3;
    QLabel* lblSiemen0;
    QLabel* lblSiemen1;
    std::array<QLabel*, 3> lblTarve;
    std::array<QLabel*, 2> lblEuTarve;
    std::array<QLabel*, 3> lblSaanti;
    std::array<QLabel*, 2> lblEusaanti;
    std::array<QLabel*, 3> lblSeurVuodelle;
    std::array<QLabel*, 2> lblSeurVuodelleEu;
};
