#pragma once

#include "crops/ui/Ravinneluvut.h"
#include "crops/ui/Suunnitelmanakyma.h"
#include "plandb/SiemenTietue.h"
#include "plandb/ViljaTietue.h"

class QLabel;

// A stored cereal plan, read-only: parcel, crop, manure, fertilisers, trace
// elements, seed, yield level and the N, P and K figures, with the spring N of
// a winter crop in a fourth column.
class frmNaytaVilja : public Suunnitelmanakyma, public Ravinneluvut<4, 3> {
    Q_OBJECT
public:
    explicit frmNaytaVilja(QWidget* parent = nullptr);

    // Shows the plan of the parcel modally until "OK" or the close box.
    static void Nayta(const LohkoTietue& lohko, const ViljaTietue& vilja, const SiemenTietue& siemen,
                      QWidget* parent = nullptr);
    // Fills the labels from the records, the run's crop lists and the open
    // plan's fertiliser catalogue.
    void NaytaViljasuunnitelma(const LohkoTietue& lohko, const ViljaTietue& vilja, const SiemenTietue& siemen);

    QLabel* lblEsikasvi;
    QLabel* lblKorrenvahvistaja;
    // The caption of the second fertiliser: a winter crop's is its spring one.
    QLabel* lblSyysOtsikko;
    QLabel* lblHivenet;
    QLabel* lblSiemen0;
    QLabel* lblSiemen1;
    QLabel* lblSatotaso;

private:
    QLabel* lblKevatN_;
};
