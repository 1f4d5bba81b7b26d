#pragma once

#include "plandb/LannoiteTietue.h"
#include "plandb/LohkoTietue.h"
#include "plandb/NurmiTietue.h"
#include "plandb/SiemenTietue.h"

#include <QString>
#include <array>

// What the read-only view of a stored grass plan shows: every text worked out
// from the stored records, so the window only puts them into its labels.
namespace NurmisuunnitelmanNakyma {

// The view's texts under the names of its labels; the figures are N, P, K in
// that order, the environmental-aid ones N and P.
struct Tekstit {
    QString lblLohko;
    QString lblKasvi;
    QString lblTuotantomuoto;
    QString lblLanta;
    QString lblLannoite1;
    QString lblLannoite2;
    QString lblLannoite3;
    QString lblTaydennyslannoite;
    QString lblHivenet;
    QString lblSiemen;
    std::array<QString, 3> lblTarve;
    std::array<QString, 2> lblEuTarve;
    std::array<QString, 3> lblSaanti;
    std::array<QString, 2> lblEusaanti;
    std::array<QString, 3> lblSeurVuodelle;
    std::array<QString, 2> lblSeurVuodelleEu;

    bool operator==(const Tekstit&) const = default;
};

// The number of cuts the plan is made for: the applications it uses, from the
// first on. The stored figures of the applications after them are left over
// from an earlier choice and are not the plan's.
qint16 Korjuukertoja(const NurmiTietue& nurmi);

// The texts of the plan `nurmi` with its seed plan on the parcel `lohko`. The
// crop is the name stored with the plan; the fertiliser names come from the
// current catalogue, or from the plan when its index is outside the catalogue.
Tekstit NaytaNurmisuunnitelma(const NurmiTietue& nurmi, const SiemenTietue& siemen, const LohkoTietue& lohko,
                              const LannoiteTaulukkoTyyppi& lannoitteet);

} // namespace NurmisuunnitelmanNakyma
