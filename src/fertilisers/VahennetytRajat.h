#pragma once

#include "fertilisers/Maalajiryhma.h"
#include "fertilisers/NurmenNRajat.h"
#include "fertilisers/PeltokasvienNRajat.h"

#include <QString>

// The lower limits of a farm that has chosen the additional measure "vähennetty
// lannoitus": nitrogen of cereals, grass and the other field crops, and
// phosphorus of every crop, for one soil sample. They take the inputs of the
// full aid limits and answer in the same form, with an explanation of the row
// they came from. Amounts are kg/ha, -1 when there is none.
namespace lannoita2007_vahennetty {

struct ViljanNRajaVahennetty {
    // The need always equals the limit.
    lannoita2007::ViljanNRaja rajat;
    // The crops of the row, set even when the row has no limit in the region.
    QString selite;

    bool operator==(const ViljanNRajaVahennetty&) const = default;
};

// The crop as the cereal list writes it, compared as it stands.
ViljanNRajaVahennetty HaeViljanNRajaVahennetty(qint16 alue, LANNOITA::Maalajiryhma ryhma, const QString& kasvi);

// The grass limits per application, as the full rule takes them but without the
// extensive-grassland contract: the re-establishment after harvest and the N
// refinement follow the full rule, except that a refinement type outside 0 to 3
// changes nothing. The explanation begins with "Vähennetty lannoitus: ". A crop,
// production form or number of cuts without a row gives "-1/-1/-1" with the
// total -1 and the explanation as far as it got.
lannoita2007::NurmenNRajat HaeNurmenNRajatVahennetty(qint16 alue, LANNOITA::Maalajiryhma ryhma, const QString& kasvi,
                                                     qint16 tuotantomuoto, qint16 korjuukerrat,
                                                     bool perustaminenKesalla, bool perustaminenSyksylla,
                                                     qint16 tarkennuksenTyyppi, double analyysi);

struct MuunKasvinNRajaVahennetty {
    lannoita2007::MuunKasvinNRaja rajat;
    // The crop in lower case, or the guideline the row follows; empty for the
    // rows that explain nothing.
    QString selite;

    bool operator==(const MuunKasvinNRajaVahennetty&) const = default;
};

// The crop trimmed and compared without regard to case. The potato yield level
// is taken to match the full rule's inputs; the reduced potato limits do not
// depend on it.
MuunKasvinNRajaVahennetty HaeMuidenKasvienNRajaVahennetty(qint16 alue, LANNOITA::Maalajiryhma ryhma,
                                                          const QString& kasvi, qint16 satotaso);

// Phosphorus of any crop group by the P class (trimmed); the crop is compared as
// it stands. No class or an unknown one allows none.
qint16 HaePRajaVahennetty(const QString& pLuokka, const QString& kasvi);

// The grass production form in the explanations: "säilörehu", "laidun",
// "kuivaheinä"; "?" for any other number.
QString TuotantomuodonNimi(qint16 tuotantomuoto);

// Tells the user when the farm's answer about reduced fertilisation, or else its
// answer about extensive grassland, is missing (0); nothing when both are given.
void IlmoitaPuuttuvaLisatoimenpide(qint16 vahennettyLannoitus, qint16 laajaperainenNurmituotanto);

} // namespace lannoita2007_vahennetty
