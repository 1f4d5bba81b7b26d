#pragma once

#include "plandb/LannoiteTietue.h"
#include "plandb/LohkoTietue.h"
#include "plandb/MuutTietue.h"
#include "plandb/SiemenTietue.h"

#include <QString>
#include <array>

// What the read-only view of a stored other-crop plan shows: every text worked
// out from the stored records, so the window only puts them into its labels.
namespace MuidensuunnitelmanNakyma {

// The view's texts under the names of its labels: lblLannoite1 the main
// fertiliser, lblLannoite2 the supplementary one and lblLannoite3 the trace
// fertilisers. The figures are N, P, K in that order, the environmental-aid
// ones N and P.
struct Tekstit {
    QString lblLohko;
    QString lblKasvi;
    QString lblEsikasvi;
    QString lblLanta;
    QString lblLannoite1;
    QString lblLannoite2;
    QString lblLannoite3;
    QString lblSiemen0;
    QString lblSiemen1;
    std::array<QString, 3> lblTarve;
    std::array<QString, 2> lblEuTarve;
    std::array<QString, 3> lblSaanti;
    std::array<QString, 2> lblEusaanti;
    std::array<QString, 3> lblSeurVuodelle;
    std::array<QString, 2> lblSeurVuodelleEu;

    bool operator==(const Tekstit&) const = default;
};

// The texts of the plan `muut` with its seed plan on the parcel `lohko`. The
// crop and the previous crop are the names stored with the plan; the
// fertiliser names come from the current catalogue, or from the plan when its
// index is outside the catalogue.
Tekstit NaytaMuidensuunnitelma(const MuutTietue& muut, const SiemenTietue& siemen, const LohkoTietue& lohko,
                               const LannoiteTaulukkoTyyppi& lannoitteet);

} // namespace MuidensuunnitelmanNakyma
