#pragma once

#include "crops/ui/Suunnitelmanakyma.h"
#include "plandb/SiemenTietue.h"
#include "plandb/ViljaTietue.h"

#include <array>

class QLabel;

// A stored cereal plan, read-only: parcel, crop, manure, fertilisers, trace
// elements, seed, yield level and the N, P and K figures.
class frmNaytaVilja : public Suunnitelmanakyma {
    Q_OBJECT
public:
    explicit frmNaytaVilja(QWidget* parent = nullptr);

    // Shows the plan of the parcel modally until "OK" or the close box.
    static void Nayta(const LohkoTietue& lohko, const ViljaTietue& vilja, const SiemenTietue& siemen,
                      QWidget* parent = nullptr);
    // Fills the labels from the records, the run's crop lists and the open
    // plan's fertiliser catalogue.
    void NaytaViljasuunnitelma(const LohkoTietue& lohko, const ViljaTietue& vilja, const SiemenTietue& siemen);

    QLabel* lblLohko;
    QLabel* lblKasvi;
    QLabel* lblEsikasvi;
    QLabel* lblLanta;
    QLabel* lblKorrenvahvistaja;
    QLabel* lblLannoite1;
    QLabel* lblSyysOtsikko;
    QLabel* lblLannoite2;
    QLabel* lblHivenet;
    QLabel* lblSiemen0;
    QLabel* lblSiemen1;
    QLabel* lblSatotaso;
    std::array<QLabel*, 4> lblTarve;
    std::array<QLabel*, 3> lblEuTarve;
    std::array<QLabel*, 4> lblSaanti;
    std::array<QLabel*, 3> lblEusaanti;
    std::array<QLabel*, 3> lblSeurVuodelle;
    std::array<QLabel*, 2> lblSeurVuodelleEu;

private:
    QLabel* lblKevatN_;
};
