#pragma once

#include "plandb/LannoiteTietue.h"
#include "plandb/LohkoTietue.h"
#include "plandb/MarjaTietue.h"
#include "plandb/SiemenTietue.h"

#include <QString>
#include <array>

// What the read-only view of a stored berry or vegetable plan shows: every
// text worked out from the stored records, so the window only puts them into
// its labels.
namespace MarjasuunnitelmanNakyma {

// The view's texts under the names of its labels: lblLannoite1 to
// lblLannoite3 the fertilisers of the three applications. The figures are N,
// P, K in that order, the carry-over for the environmental aid N and P. The
// environmental-aid limit and supply are not worked out for these crops, so
// the view leaves them as they stand.
struct Tekstit {
    QString lblLohko;
    QString lblKasvi;
    QString lblLajike;
    QString lblLanta;
    QString lblLannoite1;
    QString lblLannoite2;
    QString lblLannoite3;
    QString lblTaydennyslannoite;
    QString lblHivenet;
    QString lblSiemen;
    std::array<QString, 3> lblSaanti;
    std::array<QString, 3> lblTarve;
    std::array<QString, 3> lblSeurVuodelle;
    std::array<QString, 2> lblSeurVuodelleEu;

    bool operator==(const Tekstit&) const = default;
};

// The texts of the plan `marja` with its seed plan on the parcel `lohko`. The
// crop and the variety are the names stored with the plan; the fertiliser
// names come from the current catalogue, or from the plan when its index is
// outside the catalogue.
Tekstit NaytaMarjasuunnitelma(const MarjaTietue& marja, const SiemenTietue& siemen, const LohkoTietue& lohko,
                              const LannoiteTaulukkoTyyppi& lannoitteet);

} // namespace MarjasuunnitelmanNakyma
