#pragma once

#include "plandb/LannoiteTietue.h"
#include "plandb/LohkoTietue.h"
#include "plandb/SiemenTietue.h"
#include "plandb/ViljaTietue.h"

#include <QString>
#include <QStringList>
#include <array>

// What the read-only view of a stored cereal plan shows: every text worked out
// from the stored records, so the window only puts them into its labels.
namespace ViljasuunnitelmanNakyma {

// The view's texts under the names of its labels. For a winter crop column 0
// of the N figures holds the autumn N and column 3 (agronomic) or 2
// (environmental aid) the spring N; a spring crop has only column 0.
struct Tekstit {
    QString lblLohko;
    QString lblKasvi;
    QString lblEsikasvi;
    QString lblLanta;
    QString lblKorrenvahvistaja;
    QString lblLannoite1;
    QString lblSyysOtsikko;
    QString lblLannoite2;
    QString lblHivenet;
    QString lblSiemen0;
    QString lblSiemen1;
    QString lblSatotaso;
    std::array<QString, 4> lblTarve;
    std::array<QString, 3> lblEuTarve;
    std::array<QString, 4> lblSaanti;
    std::array<QString, 3> lblEusaanti;
    std::array<QString, 3> lblSeurVuodelle;
    std::array<QString, 2> lblSeurVuodelleEu;
    // Winter crops only: the spring N column, and the environmental-aid
    // spring N figures lblEuTarve(2) and lblEusaanti(2) that a spring crop hides.
    bool kevatNNakyvissa = false;

    bool operator==(const Tekstit&) const = default;
};

// The texts of the plan `vilja` with its seed plan on the parcel `lohko`. The
// crop and previous-crop names come from their lists by the stored index, the
// fertiliser names from the current catalogue; an index outside its list gives
// "-" for a crop and the name stored with the plan for a fertiliser.
Tekstit NaytaViljasuunnitelma(const ViljaTietue& vilja, const SiemenTietue& siemen, const LohkoTietue& lohko,
                              const QStringList& viljakasvit, const QStringList& esikasvit,
                              const LannoiteTaulukkoTyyppi& lannoitteet);

} // namespace ViljasuunnitelmanNakyma
