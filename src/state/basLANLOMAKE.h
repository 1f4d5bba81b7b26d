#pragma once

#include "common/NumberRules.h"
#include "state/Suunnitelmahakemisto.h"
#include "state/Yhteenvedot.h"

#include <QList>
#include <QString>

namespace GLOBAL {
struct AvoinSuunnitelma;
struct State;
} // namespace GLOBAL

// The plan summaries and the plan index of the open plan (GLOBAL's
// ViljaYhteenveto, NurmiYhteenveto, MuutYhteenveto, MarjaYhteenveto and
// SuunnitelmaHakemisto), the area totals of the plan window and the enabling
// of its parcel buttons.
namespace basLANLOMAKE {

// Each update routine writes the parcel's row of its group from the current
// parcel (LohkoTietue), the group's crop plan, SiemenTietue and LannoiteTaulukko:
// the parcel's existing row is overwritten, otherwise the row is appended.
// The parcel's manure in colKaytetytLannat is replaced by its current spreadings
// (colLohkonLannat). rivinumero is set to the row written; the result is the
// plan text: the crop part, "|", then the fertiliser part.
QString PaivitaViljanYhteenveto(qint32 keyLohko, qint16& rivinumero, GLOBAL::State& tila);
QString PaivitaNurmenYhteenveto(qint32 keyLohko, qint16& rivinumero, GLOBAL::State& tila);
QString PaivitaMuunKasvinYhteenveto(qint32 keyLohko, qint16& rivinumero, GLOBAL::State& tila);
QString PaivitaMarjanYhteenveto(qint32 keyLohko, qint16& rivinumero, GLOBAL::State& tila);
// The update routine of the group.
QString PaivitaYhteenveto(plandb::Kasviryhma ryhma, qint32 keyLohko, qint16& rivinumero, GLOBAL::State& tila);

// Enters the parcel in the plan index or updates its entry. A crop-table word that
// names no crop group leaves the entry's group as it was.
void KirjaaSuunnitelmaHakemistoon(qint32 keyLohko, const QString& kasvitaulu, qint16 rivinumero,
                                  const QString& suunnitelmateksti, Suunnitelmahakemisto& SuunnitelmaHakemisto);

// Takes the parcel's plan out of the index and its group's summary: later rows
// move up and the index entries pointing at them follow; the parcel's manure
// leaves colKaytetytLannat. Nothing happens for a parcel without an index entry.
void PoistaSuunnitelmaMuistista(qint32 keyLohko, GLOBAL::AvoinSuunnitelma& tila);

// An area total as the plan window shows it: "0.00" with a decimal point.
QString AlaTekstina(double hehtaarit);

// The total area of the planned parcels, through each index entry's row, as
// every view sums it (common::SumOfSingles), and as the plan window shows it.
double SuunniteltujenLohkojenAla(const GLOBAL::AvoinSuunnitelma& tila);
QString LaskeSuunniteltujenLohkojenAla(const GLOBAL::AvoinSuunnitelma& tila);

// The totals of the plan window's area collections: any collection whose items
// are the areas (a QMap or QHash iterates its values).
template <typename Alat> QString LaskeVapaatListanAla(const Alat& colVapaatListanPAlat)
{
    common::SumOfSingles summa;
    for (const float ala : colVapaatListanPAlat)
        summa.add(ala);
    return AlaTekstina(summa.value());
}

template <typename Alat> QString LaskeKalkitussuunnitelmienAla(const Alat& colKalSuPAlat)
{
    return LaskeVapaatListanAla(colKalSuPAlat);
}

// Which of the plan window's parcel buttons are enabled. "Uusi" is never touched.
struct Suunnitelmapainikkeet {
    bool cmdTase = false;
    bool cmdNaytaLohko = false;
    bool cmdValitse = false;
    bool cmdPoista = false;
    bool cmdMuutaVapaa = false;
    bool cmdJaa = false;
    bool cmdAlatLaskimeen = false;
    bool cmdKierto = false;
    bool cmdJarjestaLista = false;
    bool cmdYhdista = false;

    bool operator==(const Suunnitelmapainikkeet&) const = default;
};

// The buttons that act on one parcel need a line in the parcel list; merging needs two.
Suunnitelmapainikkeet PaivitaSuunnitelmapainikkeet(int lstVapaatRiveja);

} // namespace basLANLOMAKE
