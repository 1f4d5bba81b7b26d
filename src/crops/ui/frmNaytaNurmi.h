#pragma once

#include "crops/ui/Ravinneluvut.h"
#include "crops/ui/Suunnitelmanakyma.h"
#include "plandb/NurmiTietue.h"
#include "plandb/SiemenTietue.h"

class QLabel;

// A stored grass plan, read-only: parcel, crop, production mode and cuts,
// manure, the fertiliser of each round and the supplementary one, trace
// elements, seed and the N, P and K figures.
class frmNaytaNurmi : public Suunnitelmanakyma, public Ravinneluvut<3, 2> {
    Q_OBJECT
public:
    explicit frmNaytaNurmi(QWidget* parent = nullptr);

    // Shows the plan of the parcel modally until "OK" or the close box.
    static void Nayta(const LohkoTietue& lohko, const NurmiTietue& nurmi, const SiemenTietue& siemen,
                      QWidget* parent = nullptr);
    // Fills the labels from the records and the open plan's fertiliser catalogue.
    void NaytaNurmisuunnitelma(const LohkoTietue& lohko, const NurmiTietue& nurmi, const SiemenTietue& siemen);

    QLabel* lblTuotantomuoto;
    QLabel* lblLannoite3;
    QLabel* lblTaydennyslannoite;
    QLabel* lblHivenet;
    QLabel* lblSiemen;
};
