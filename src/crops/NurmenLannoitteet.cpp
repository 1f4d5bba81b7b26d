// The grass form's own rules for the fertiliser of an application and its
// stocks, the manure of an application and the manure-P exception of three
// sizes.
#include "crops/NurmiMalli.h"

#include "common/NumberRules.h"
#include "common/Presenter.h"
#include "crops/HivenetMalli.h"
#include "crops/Lippuvahti.h"
#include "crops/Lomakeluvut.h"
#include "crops/Viljalaskenta.h"
#include "fertilisers/Kasviryhma.h"
#include "fertilisers/Kertajono.h"
#include "fertilisers/LANNOITA.h"
#include "fertilisers/Varastolaskenta.h"
#include "state/GLOBAL.h"

using namespace crops::nurmet;

namespace {

using crops::lomake::arvo;
using crops::lomake::ilmoita;

using crops::lomake::kysy;

// Every index other than 0 and 1 gives the third part, so callers keep k within 0..2.
const QString& osa(const Kertajono::Osat& osat, int k)
{
    return k == 0 ? osat.tulos1 : k == 1 ? osat.tulos2 : osat.tulos3;
}

} // namespace

// --- The fertiliser of an application -------------------------------------------------

void NurmiMalli::kierroksenLannoiteOtettu(int /*k*/)
{
    // The totals are reworked only when this fertiliser ended the exception; otherwise the check
    // changed nothing.
    if (TarkistaPoikkeusLannan15kgP(true))
        FRMLaskeTarveYhteensa(true);
}

// --- Manure ----------------------------------------------------------------------------

void NurmiMalli::LisaaLanta()
{
    if (!lasketaan())
        return;
    clsColLanta& lannat = GLOBAL::state().colLohkonLannat;
    if (lannat.LevityskertojenLkm() >= 6) {
        ilmoita("Lannan levityskertoja on jo 6. Ohjelmaan ei voi asettaa useampia levityskertoja.");
        return;
    }
    if (!kasviValittu()) {
        ilmoita("Valitse ensin kasvi.");
        return;
    }
    const qint16 n = KorjuukertojenLkm();
    // Re-establishment is offered to the dialogue only with at most two cuts and with one of its
    // boxes ticked.
    const bool perustaminen = n <= 2 && valinnat_.perustaminen && (chkPerustaminen_[0] || chkPerustaminen_[1]);
    qint16 kerta = 0;
    if (kasvi() == "Perustaminen syksyllä") {
        kerta = 1;
        ilmoita("Koska lannan typpi käytetään jo syksyllä, niin valitse levitystavaksi \"Nurmen 1.sato, pintaan\" tai "
                "\"Nurmen 1.sato, mullattu\".");
    } else {
        kerta = dialogit.levityskerta ? dialogit.levityskerta(lantakutsuja(), n, perustaminen) : qint16(0);
    }
    // 0 means that no application was chosen, also when the dialogue is not connected. Nothing has
    // been changed by then.
    if (kerta == 0)
        return;
    // Applications count from 1 and rows from 0, and -1 belongs to the first row: -1 gives 0, 2
    // gives 1, and anything above 3 gives 2.
    const int rivi = std::clamp(kerta == -1 ? 0 : kerta - 1, 0, 2);

    // The aid P offered to the manure dialogue is the row's need plus its deduction cell. While an
    // exception amount is in force, the figure worked out from that amount replaces it.
    double euP = common::CInt(arvo(ruudut_.tarve[rivi][1]) + arvo(ruudut_.vahennys[rivi][1]));
    if (const qint16 kg = poikkeusKg(); kg > 0)
        euP = PoikkeuksenLantaP(rivi, osa(Kertajono::FRMPilkoJono(FRMLaskeRavinteenVahennykset(1, true)), rivi), kg);
    const LantaMalli::Tarpeet tarpeet{
        double(common::CInt(arvo(ruudut_.maara[rivi][0]))), double(common::CInt(arvo(ruudut_.maara[rivi][1]))),
        double(common::CInt(arvo(ruudut_.maara[rivi][2]))),
        double(common::CInt(arvo(ruudut_.tarve[rivi][0]) + arvo(ruudut_.vahennys[rivi][0]))), euP};
    // A cancelled dialogue ends here, before the fertilisers or the sums are touched.
    if (!dialogit.lanta || !dialogit.lanta(lantakutsuja(), tarpeet, kerta))
        return;

    // The newest spreading's application decides what its fertilisers rest on.
    int uusin = rivi;
    // The spreading is read back because the row it was saved for may differ from the one asked
    // about above. Its index is the count itself, as spreadings are numbered from 1; if it is not
    // found, the row asked about stands.
    if (const auto lanta = lannat.HaeLanta(lannat.LevityskertojenLkm()))
        uusin = std::clamp(lanta->milleLevityskerralle == -1 ? 0 : lanta->milleLevityskerralle - 1, 0, 2);
    // Asked only when a fertiliser choice is affected: a later one, or the one on this row if the
    // row is visible. The default answer is No, which keeps the choices.
    if ((OnkoMyohempiaLannoitteita(uusin) || (kierrosNakyy_[uusin] && ruudut_.lannoite[uusin])) &&
        kysy("Lannoitevalinnan perusteet muuttuvat. Peruutatko jo aikaisemmin valitun lannoitteen?",
             common::Buttons::YesNo, common::Answer::No))
        PeruKierrostenLannoitteet(uusin);
    TeeLannanLisaystoimet();
}

// The manure figures are refreshed first, then the deductions of every row, and last the totals
// and the supply, so each step finds the earlier ones up to date.
void NurmiMalli::TeeLannanLisaystoimet()
{
    NaytaNurmenLantatiedot();
    KirjoitaVahennyksetAlkaen(1);
    FRMLaskeTarveYhteensa(true);
    FRMLaskeRavinnesaanti();
}

void NurmiMalli::PoistaLanta()
{
    if (!lasketaan())
        return;
    // 0 means that nothing was removed. The manure display is refreshed even then, but the
    // fertilisers and the sums stay.
    const qint16 poistettu = dialogit.poistaLanta ? dialogit.poistaLanta() : qint16(0);
    NaytaNurmenLantatiedot();
    if (poistettu == 0)
        return;
    // Checked from the first row whichever spreading was removed, unlike an addition, which starts
    // at the row of the new manure.
    if ((OnkoMyohempiaLannoitteita(0) || (kierrosNakyy_[0] && ruudut_.lannoite[0])) &&
        kysy("Lannan poistaminen muuttaa lannoitevalinnan perusteita. Peruutetaanko lannoitevalinnat?",
             common::Buttons::YesNo, common::Answer::No))
        PeruKierrostenLannoitteet(0);
    // The totals too: the K and the aid P limit under the exception rest on the manure.
    KirjoitaVahennyksetAlkaen(1);
    FRMLaskeTarveYhteensa(true);
    FRMLaskeRavinnesaanti();
}

// --- Manure-P exception -------------------------------------------------------------------

bool NurmiMalli::TarkistaPoikkeusLannan15kgP(bool ilmoitetaan)
{
    // True only when this call ended the exception. The flags are emptied below, so a repeated
    // call returns false and gives no second message.
    if (!poikkeus_.kaytossa())
        return false;
    // The applications' fertilisers; the supplementary does not end the exception.
    if (!lannoitteissaFosforia(3))
        return false;
    // The message is left out when the manure brings no aid P, although the exception ends all the
    // same.
    if (ilmoitetaan && arvo(luvut_.lblEuLanta[1]) != 0)
        ilmoita("Koska lannoite sisältää fosforia, ei lohkolla ei voida käyttää lannan 15-20-30kg P poikkeusta.");
    poikkeus_ = {};
    // The box is unticked but can be chosen again for as long as the exception remains available.
    asetaPoikkeus(false, false, poikkeusKaytettavissa(), poikkeuksenOtsikko());
    return true;
}

void NurmiMalli::poikkeusPaattyi()
{
    // The check is run silently, because this path has a message of its own.
    if (TarkistaPoikkeusLannan15kgP(false))
        ilmoita("Valittu lannoite sisältää fosforia. Poikkeusta 15-20-30kg karjanlannan P:a ei voida käyttää.");
    // Run whether or not the exception ended, since callers come here after every change to it and
    // rely on these sums being renewed.
    FRMLaskeTarveYhteensa(true);
    LaskeNurmenSiirtyvat();
}

void NurmiMalli::ValitsePoikkeus(bool valittu)
{
    if (valittu) {
        // This sets the flags from the P needs of the visible rows; whether any of them is in use
        // afterwards decides if the tick is accepted.
        AsetaLannanPPoikkeus(nakyvienPTarve(), false);
        if (poikkeus_.kaytossa()) {
            asetaPoikkeus(true, true, true, poikkeuksenOtsikko());
        } else {
            ilmoita("Lannan P-poikkeusta ei voida käyttää liian hyvien viljavuusleimojen takia.");
            asetaPoikkeus(false, false, false, poikkeuksenOtsikko());
        }
    } else {
        poikkeus_ = {};
        asetaPoikkeus(false, false, poikkeusKaytettavissa(), poikkeuksenOtsikko());
    }
    // A tick just accepted can be undone at once here, if a chosen fertiliser already contains
    // phosphorus.
    poikkeusPaattyi();
}

void NurmiMalli::ValitseKasviOnMonivuotinen(bool valittu)
{
    if (chkKasviOnMonivuotinen_ == valittu)
        return;
    chkKasviOnMonivuotinen_ = valittu;
    AsetaLannanPPoikkeus(nakyvienPTarve(), true);
    if (valittu && !poikkeusKaytettavissa()) {
        ilmoita("Lannan P-poikkeusta ei voida käyttää joko siksi, että viljavuusleimat ovat korkeat tai siksi, että "
                "jo sallittu P-määrä on suurempi kuin mitä poikkeussääntö sallii (poikkeussääntö olisi hyödytön).");
        // Calls itself once to take the tick back. The field is already true, so the call passes
        // the check for an unchanged value, and its false branch clears the exception and renews
        // the sums. That is why the outer call returns directly.
        ValitseKasviOnMonivuotinen(false);
        return;
    }
    if (!valittu) {
        poikkeus_ = {};
        asetaPoikkeus(false, false, poikkeusKaytettavissa(), poikkeuksenOtsikko());
    }
    poikkeusPaattyi();
}
