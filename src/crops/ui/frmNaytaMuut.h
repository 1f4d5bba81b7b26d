#pragma once

#include "crops/ui/Ravinneluvut.h"
#include "crops/ui/Suunnitelmanakyma.h"
#include "plandb/MuutTietue.h"
#include "plandb/SiemenTietue.h"

class QLabel;

// A stored other-crop plan, read-only: parcel, crop, previous crop, manure,
// the main and the supplementary fertiliser, trace elements, seed and the N, P
// and K figures.
class frmNaytaMuut : public Suunnitelmanakyma, public Ravinneluvut<3, 2> {
    Q_OBJECT
public:
    explicit frmNaytaMuut(QWidget* parent = nullptr);

    // Shows the plan of the parcel modally until "OK" or the close box.
    static void Nayta(const LohkoTietue& lohko, const MuutTietue& muut, const SiemenTietue& siemen,
                      QWidget* parent = nullptr);
    // Fills the labels from the records and the open plan's fertiliser catalogue.
    void NaytaMuidensuunnitelma(const LohkoTietue& lohko, const MuutTietue& muut, const SiemenTietue& siemen);

    QLabel* lblEsikasvi;
    // The trace fertilisers.
    QLabel* lblLannoite3;
    QLabel* lblSiemen0;
    QLabel* lblSiemen1;
};
