#pragma once

#include "fertilisers/ValinnanVaikutus.h"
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
// (twice on one parcel counts twice), or on every parcel but `paitsiLohko`.
// 0 when an index entry points outside its summary.
float LaskeLannoitteenKaytto(qint16 lannoite, const Suunnitelmahakemisto& hakemisto,
                             const Suunnitelmanyhteenvedot& yhteenvedot, qint32 paitsiLohko = 0);

// Refreshes the used kg (whole) and the left kg of every fertiliser from element 1.
void PaivitaLannoitevarasto(LannoiteTaulukkoTyyppi& lannoitteet, const Suunnitelmahakemisto& hakemisto,
                            const Suunnitelmanyhteenvedot& yhteenvedot);

// The stocks as the parcel `keyLohko` being planned sees them, while its form is
// open: used = the whole kilograms of the other parcels, the parcel's stored
// plan left out; left = start − those − the form's own choices (`lomakkeella`,
// whole kilograms over `ala` hectares), by the stock window's rule
// (LaskeVarastoluvut), never below 0. Every crop form and the quick plan give
// the choice dialog these figures.
void PaivitaLohkonVarastot(LannoiteTaulukkoTyyppi& lannoitteet, const Suunnitelmahakemisto& hakemisto,
                           const Suunnitelmanyhteenvedot& yhteenvedot, qint32 keyLohko, float ala,
                           const QList<Lannoitevalinta>& lomakkeella);

// The stocks as the quick plan sees them while it plans `lohkot`: used = the
// whole kilograms of the other parcels, the stored plans of `lohkot` left out;
// left = start − those, by the stock window's rule.
void PaivitaMuidenLohkojenVarastot(LannoiteTaulukkoTyyppi& lannoitteet, const Suunnitelmahakemisto& hakemisto,
                                   const Suunnitelmanyhteenvedot& yhteenvedot, const QList<qint32>& lohkot);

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

// A manure type's stock as every window, list and printout shows it, from its
// refreshed figures (PaivitaLantavarasto): the start m3; the use in whole m3
// and, apart, the whole tonnes spread without a volume weight ("283", "548 t",
// "283 m3 ja 548 t"; "0" for none); and what is left, in whole m3 never below
// 0, or "?" when such tonnes were spread of the type: their m3 are not known,
// so neither is the stock left.
struct Lantavarastoluvut {
    QString alussa;
    QString kaytetty;
    QString jaljella;
    bool tuntematon = false;

    bool operator==(const Lantavarastoluvut&) const = default;
};
Lantavarastoluvut LaskeLantavarastoluvut(const LantalajiTietue& laji, const clsColKaytetytLannat& kaytetyt);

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
