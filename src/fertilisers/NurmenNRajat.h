#pragma once

#include "fertilisers/Maalajiryhma.h"
#include "fertilisers/NTarkennus.h"

#include <QString>
#include <optional>

// The environmental aid's nitrogen limits of grass and leys, per application
// (one before each cut), for one soil sample.
namespace lannoita2007 {

struct NurmenNRajat {
    // The season's total and the limits of the three applications; "-1/-1/-1"
    // with the total -1 when the rules give nothing.
    NMaarat maarat;
    // What the limits were taken from, for the form's explanation.
    QString selite;

    // The per-round text of the three limits.
    QString kertajono() const;
};

// The crop as the grass list writes it, compared as it stands. Production form
// 0 "Säilörehu", 1 "Laidun", 2 "Kuivaheinä"; cuts 1 to 3. The flags say the ley
// is re-established after harvest in summer or in autumn. The N refinement
// (type and analysis) and the farm's extensive-grassland contract lower the
// limits. A refinement type outside 0 to 3 gives no value.
NurmenNRajat HaeNurmenNRajat(qint16 alue, LANNOITA::Maalajiryhma ryhma, const QString& kasvi, qint16 tuotantomuoto,
                             qint16 korjuukerrat, bool perustaminenKesalla, bool perustaminenSyksylla,
                             qint16 tarkennuksenTyyppi, double analyysi, bool laajaperainen);

// The nitrogen of a ley established in summer: the limit of its one
// application, and the extra amount that a ley re-established after harvest in
// summer gets.
qint16 KesaperustamisenNRaja(qint16 alue, LANNOITA::Maalajiryhma ryhma);

// A ley re-established after harvest, in summer or else in autumn, gets the
// establishment amount in the application after its last cut and in the total,
// and the text says so. With three cuts no application is left for it, so none
// of them has a value; without a first application nothing moves but the total.
void LisaaPerustaminenSadonJalkeen(qint16 alue, LANNOITA::Maalajiryhma ryhma, qint16 korjuukerrat,
                                   bool perustaminenKesalla, bool perustaminenSyksylla, NurmenNRajat& rajat);

// Lowers the total to three quarters (whole kilograms) and fits the limits of
// the applications in use under it, when the contract covers the crop or the
// production form; otherwise changes nothing.
void KorjaaLaajaperaisenNurmenNRajat(const QString& kasvi, qint16 tuotantomuoto, qint16 korjuukerrat, NMaarat& maarat);

// The explanation when the extensive-grassland contract covers the crop or the
// production form (pasture covers every crop); nothing when it does not.
std::optional<QString> OnkoLaajaperaisenNurmenKasvi(const QString& kasvi, qint16 tuotantomuoto);

} // namespace lannoita2007
