#pragma once

#include "plandb/LannoiteTietue.h"
#include "plandb/LantalajiTietue.h"
#include "state/Suunnitelmahakemisto.h"
#include "state/Yhteenvedot.h"
#include "state/clsColKaytetytLannat.h"

#include <QList>
#include <QStringList>
#include <optional>

namespace GLOBAL {
struct AvoinSuunnitelma;
}

// How much of each fertiliser and manure type the open plan uses, and how much
// of the start stock is left. Left is start − used, never below 0.
namespace LANNOITA {

// The four plan summaries that the plan index points into.
struct Suunnitelmanyhteenvedot {
    const QList<ViljaYhteenvetoRivi>& vilja;
    const QList<NurmiYhteenvetoRivi>& nurmi;
    const QList<MuutYhteenvetoRivi>& muut;
    const QList<MarjaYhteenvetoRivi>& marja;
};

// Kg of the fertiliser used over the plan: the whole kilograms (common::WholeUse)
// of area × rate of every fertiliser slot that holds it, on every planned parcel
// (twice on one parcel counts twice).
// 0 when an index entry points outside its summary.
float LaskeLannoitteenKaytto(qint16 lannoite, const Suunnitelmahakemisto& hakemisto,
                             const Suunnitelmanyhteenvedot& yhteenvedot);

// Refreshes the used kg (whole) and the left kg of every fertiliser from element 1.
void PaivitaLannoitevarasto(LannoiteTaulukkoTyyppi& lannoitteet, const Suunnitelmahakemisto& hakemisto,
                            const Suunnitelmanyhteenvedot& yhteenvedot);

// M3 of the manure type used over the plan, or only at one spreading time: the
// sum of its spreadings' whole m3 (KokonaisetKuutiot).
float LaskeLannanKaytto(qint32 keyLantalaji, const clsColKaytetytLannat& kaytetyt,
                        std::optional<qint16> levitysajankohta = std::nullopt);

// Whole m3 of manure as every list, stock and printout shows them: halves go up,
// as a printout's "0" shows them.
double KokonaisetKuutiot(double m3);

// Tonnes of the manure type spread in tonnes without a volume weight over the
// plan, or only at one spreading time: the use LaskeLannanKaytto cannot count
// in m3: the sum of its spreadings' whole tonnes, as KokonaisetKuutiot rounds m3.
float LaskeLannanTonnitIlmanTilavuuspainoa(qint32 keyLantalaji, const clsColKaytetytLannat& kaytetyt,
                                           std::optional<qint16> levitysajankohta = std::nullopt);

// The keys of the manure types that have such tonnes, in the order of the types.
QList<qint32> TilavuuspainottomatLantalajit(const LantalajiTaulukkoTyyppi& lantalajit,
                                            const clsColKaytetytLannat& kaytetyt);

// Tells the user, naming them, of the manure types spread in tonnes without a
// volume weight: their use is in no m3 and in no stock. Nothing when there are none.
void KerroTilavuuspainottomatLantalajit(const LantalajiTaulukkoTyyppi& lantalajit,
                                        const clsColKaytetytLannat& kaytetyt);

// Refreshes the used m3 (whole, KokonaisetKuutiot) and the left m3 of every
// manure type from element 1.
void PaivitaLantavarasto(LantalajiTaulukkoTyyppi& lantalajit, const clsColKaytetytLannat& kaytetyt);

// Both refreshes over the open plan, then its stock list; answers the list.
QStringList PaivitaVarastot(GLOBAL::AvoinSuunnitelma& suunnitelma);

// A fertiliser's stock after a new start stock was set for it.
struct Lannoitevarasto {
    float aloitusvarasto = 0;
    float kaytetty = 0; // whole kg
    float varasto = 0;

    bool operator==(const Lannoitevarasto&) const = default;
};

// Sets the fertiliser's start stock, its used kg (whole) and what is left, and
// answers them.
Lannoitevarasto AsetaAloitusvarasto(LannoiteTaulukkoTyyppi& lannoitteet, qint16 lannoite, float aloitusvarasto,
                                    const Suunnitelmahakemisto& hakemisto, const Suunnitelmanyhteenvedot& yhteenvedot);

// The fertilisers of the stock list in the order it shows them: first those
// with a start stock above 0, then the others, each group in catalogue order
// from element 1.
QList<qint16> VarastolistanJarjestys(const LannoiteTaulukkoTyyppi& lannoitteet);

} // namespace LANNOITA
