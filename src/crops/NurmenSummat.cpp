// The grass form's reductions, totals, supply and carry-over after every
// change, the amount boxes with their bars and the correction boxes.
#include "crops/NurmiMalli.h"

#include "common/NumberRules.h"
#include "common/NumberText.h"
#include "common/Presenter.h"
#include "crops/Lippuvahti.h"
#include "crops/Lomakeluvut.h"
#include "fertilisers/Kertajono.h"
#include "state/GLOBAL.h"

using namespace crops::nurmet;

namespace {

using crops::lomake::arvo;

} // namespace

// --- Figures ------------------------------------------------------------------------

qint16 NurmiMalli::poikkeusKg() const
{
    // At most one is in force; 15 is looked at first.
    if (poikkeus_.lannan15kgP)
        return 15;
    if (poikkeus_.lannan20kgP)
        return 20;
    // With none of the three flags up the result is 0, which ymparistoSelitteet() passes on and
    // the P text reads as no exception.
    return poikkeus_.lannan30kgP ? qint16(30) : qint16(0);
}

// Gathers the figures that the free functions of crops::nurmet calculate from, as the texts the
// form holds at this moment. Nothing is cached, so a changed correction or manure figure must be
// stored in its field before the reductions, totals or supply are asked for.
Nurmiluvut NurmiMalli::nurmiluvut() const
{
    Nurmiluvut l;
    l.tarve = ruudut_.tarve;
    l.txtEdVuodenKorjaus = luvut_.txtEdVuodenKorjaus;
    l.txtEdVuodenEuKorjaus = luvut_.txtEdVuodenEuKorjaus;
    // In peltotase_ place 1 is the aid N and place 3 the aid P; ymparistoSelitteet() reads the
    // same two places.
    l.lblPeltotaseEuN = peltotase_[1];
    l.lblPeltotaseEuP = peltotase_[3];
    l.lblLanta = luvut_.lblLanta;
    l.lblYmpLanta = luvut_.lblEuLanta;
    return l;
}

Nurmitilanne NurmiMalli::nurmitilanne() const
{
    const GLOBAL::State& tila = GLOBAL::state();
    Nurmitilanne t{tila.LannoiteTaulukko, tila.colLohkonLannat};
    for (int paikka = 0; paikka < 4; ++paikka) {
        // Places 0 to 2 are the applications, each with a box of its own; place 3 is the
        // supplement, whose box is kept apart in ruudut_.taydennys.
        const bool valittu = paikka < 3 ? ruudut_.lannoite[paikka] : ruudut_.taydennys;
        t.paikat[paikka] = {tila.ValitutLannoitteet[paikka], tila.ValitutLannoitemaarat[paikka], valittu};
    }
    t.taydennysKerralle = miTaydennysKerralle;
    t.korjuukerrat = KorjuukertojenLkm();
    t.perustaminen = chkPerustaminen_[0] || chkPerustaminen_[1];
    t.poikkeusKg = poikkeusKg();
    t.kasviValittu = kasviValittu();
    t.nRajaYhteensa = nRajaYhteensa_;
    // The pointer leads to this form's own hivenet, so the result must not outlive the form. Null
    // tells that the trace-element box is off.
    t.hivenet = chkHivenet_ ? &hivenet : nullptr;
    return t;
}

// --- Reductions ---------------------------------------------------------------------

QString NurmiMalli::FRMLaskeRavinteenVahennykset(int ravinne, bool kaytaPoikkeusta) const
{
    return crops::nurmet::FRMLaskeRavinteenVahennykset(ravinne, kaytaPoikkeusta, nurmiluvut(), nurmitilanne());
}

void NurmiMalli::AsetaKertojenVahennykset(int alku, const QString& n, const QString& p, const QString& k)
{
    ruudut_.AsetaKertojenVahennykset(alku, n, p, k);
}

// kerta counts from 1 but the boxes count from 0, so kerta 1 starts at index 0. The nutrients are
// asked for as 0 for N, 1 for P and 2 for K.
void NurmiMalli::KirjoitaVahennyksetAlkaen(int kerta)
{
    AsetaKertojenVahennykset(kerta - 1, FRMLaskeRavinteenVahennykset(0, false), FRMLaskeRavinteenVahennykset(1, false),
                             FRMLaskeRavinteenVahennykset(2, false));
}

void NurmiMalli::laskeVahennykset()
{
    KirjoitaVahennyksetAlkaen(1);
}

// Clears the fertiliser choice of the applications from ensimmainen to viimeinen, both counted
// from 1, and then writes the reductions again. The range is cut to 1 to 3, so a call with 0 and 5
// touches the box indexes 0, 1 and 2.
void NurmiMalli::NollaaKertojenLannoitteet(int ensimmainen, int viimeinen)
{
    {
        // The guard covers only this block: the flag is up while the boxes are written and
        // released before the reductions below are calculated.
        Lippuvahti vahti(mbLannoiteruutujaAsetetaan_);
        for (int kerta = std::max(ensimmainen, 1); kerta <= std::min(viimeinen, 3); ++kerta) {
            const int k = kerta - 1;
            const double annettava = arvo(ruudut_.maara[k][0]) + arvo(ruudut_.maara[k][1]) + arvo(ruudut_.maara[k][2]);
            // The sum of the three amounts picks the text: amounts of 40, 0 and 0 give the dash,
            // while three zeros give the wording for no fertiliser, which has its own form for the
            // third application.
            if (annettava != 0)
                asetaKierroksenLannoite(k, false, " -");
            else
                asetaKierroksenLannoite(k, true, k == 2 ? EiLannoitteita : EiLannoitetta);
            asetaPaikka(k, 0, 0);
        }
    }
    // From the application after the first one reset.
    AsetaKertojenVahennykset(ensimmainen, FRMLaskeRavinteenVahennykset(0, false),
                             FRMLaskeRavinteenVahennykset(1, false), FRMLaskeRavinteenVahennykset(2, false));
}

void NurmiMalli::AsetaKierrostenLannoitteet(int alkaen)
{
    NollaaKertojenLannoitteet(alkaen, 3);
}

// --- Totals, supply, carry-over -------------------------------------------------------

void NurmiMalli::FRMLaskeTarveYhteensa(bool laskeEu)
{
    // The present totals are passed along because both fields are overwritten with the result,
    // whatever laskeEu says.
    const Tarveyhteensa uudet =
        crops::nurmet::FRMLaskeTarveYhteensa(laskeEu, nurmiluvut(), nurmitilanne(), {lblTarveYht_, lblEuTarveYht_});
    lblTarveYht_ = uudet.lblTarveYht;
    lblEuTarveYht_ = uudet.lblEuTarveYht;
}

// The supply is stored first because LaskeNurmenSiirtyvat() reads it, and the lamps come last
// because they read both the supply and next year's figures. The requirement totals are taken as
// they stand, so FRMLaskeTarveYhteensa() has to run before this when a requirement or correction
// has changed.
void NurmiMalli::FRMLaskeRavinnesaanti()
{
    const Nurmisaanti s = crops::nurmet::FRMLaskeRavinnesaanti(nurmiluvut(), nurmitilanne());
    luvut_.lblSaanti = s.lblSaantiYht;
    luvut_.lblEusaanti = s.lblEuSaantiYht;
    LaskeNurmenSiirtyvat();
    TarkistaKaikkiVaroituslamput();
    TarkistaKierrostenNLamput();
}

void NurmiMalli::laskeSaanti()
{
    FRMLaskeRavinnesaanti();
}

// Sets the stored supply against the stored requirement totals, so both have to be up to date
// before the call.
void NurmiMalli::LaskeNurmenSiirtyvat()
{
    const Nurmisiirtyva c = crops::nurmet::LaskeNurmenSiirtyvat(
        {luvut_.lblSaanti, luvut_.lblEusaanti}, {lblTarveYht_, lblEuTarveYht_}, GLOBAL::state().colLohkonLannat);
    luvut_.txtSeurVuodenN = c.txtSeurVuodenN;
    luvut_.txtSeurVuodenP = c.txtSeurVuodenP;
    luvut_.txtSeurVuodenK = c.txtSeurVuodenK;
    luvut_.lblSeurVuodenEuN = c.lblSeurVuodenEuN;
    luvut_.lblSeurVuodenEuP = c.lblSeurVuodenEuP;
    // Next year's P lamp follows its figure; the supply lamp follows the supply.
    asetaLamput(false, imgLamppuNSaanti(),
                crops::nurmet::NurmenKausilamput({.lblSeurVuodenEuP = c.lblSeurVuodenEuP}).SeurVuodenP);
}

void NurmiMalli::LaskeNurmenSaantiJaSiirtyvat()
{
    FRMLaskeRavinnesaanti();
    LaskeNurmenSiirtyvat();
}

// --- Corrections -----------------------------------------------------------------------

bool NurmiMalli::tarkistaKentta(Kentta kentta, int i)
{
    // The base form judges the figure first, so that a refused one starts no new reductions here.
    const bool kelpaa = KasvilomakeMalli::tarkistaKentta(kentta, i);
    // The frame's recalculation has run; without a crop the reductions still follow.
    if (kelpaa && (kentta == Kentta::Korjaus || kentta == Kentta::EuKorjaus))
        KirjoitaVahennyksetAlkaen(1);
    return kelpaa;
}

// Settles what MuutaEuKorjaus() mirrored while the user typed: a refusal puts the remembered text
// back, an acceptance forgets it. The test i < 2 keeps to N and P, the only corrections that are
// mirrored.
bool NurmiMalli::kelpaa(Kentta kentta, int i)
{
    const bool kelpaa = KasvilomakeMalli::kelpaa(kentta, i);
    if (kentta == Kentta::EuKorjaus && i < 2 && peilattu_[std::size_t(i)]) {
        // A figure refused as its box is left never counted: the N or P box
        // beside it shows again what does.
        if (!kelpaa) {
            // If the N box showed 5 before 500 was typed into the aid box, 5 comes back here. The
            // remembered text is kept, so another refusal restores the same figure.
            luvut_.txtEdVuodenKorjaus[i] = *peilattu_[std::size_t(i)];
            return false;
        }
        peilattu_[std::size_t(i)].reset();
    }
    // The check may have written the box again ("" becomes "0").
    if (kelpaa)
        seuraaYmpKorjauksia();
    return kelpaa;
}

// Runs for each change of the text, so the earlier figure is remembered only while none is held.
// Typing 1, 12 and 120 in turn keeps the text from before the 1, not the 12.
void NurmiMalli::MuutaEuKorjaus(int i, const QString& teksti)
{
    KasvilomakeMalli::MuutaEuKorjaus(i, teksti);
    // What the N or P box showed before the typing began, for a refusal.
    if (chkKorjausYmpMukaan_ && i < 2 && !peilattu_[std::size_t(i)])
        peilattu_[std::size_t(i)] = luvut_.txtEdVuodenKorjaus[i];
    seuraaYmpKorjauksia();
}

void NurmiMalli::unohdaKentat()
{
    KierroslomakeMalli::unohdaKentat();
    // Without this a later refusal could bring back a figure remembered from an earlier editing of
    // the box.
    peilattu_ = {};
}

void NurmiMalli::seuraaYmpKorjauksia()
{
    if (!chkKorjausYmpMukaan_)
        return;
    // The aid corrections exist for N and P only, so the K correction keeps its own figure.
    for (int i = 0; i < 2; ++i)
        luvut_.txtEdVuodenKorjaus[i] = luvut_.txtEdVuodenEuKorjaus[i];
}

void NurmiMalli::ValitseKorjausYmpMukaan(bool valittu)
{
    // The flag is set before the copying, as seuraaYmpKorjauksia() does nothing while it is down.
    // Switching the choice off copies nothing back: the N and P boxes keep the aid figures they
    // last received.
    chkKorjausYmpMukaan_ = valittu;
    if (valittu) {
        seuraaYmpKorjauksia();
        for (int i = 0; i < 2; ++i)
            luvut_.lblLanta[i] = luvut_.lblEuLanta[i];
    }
    KirjoitaVahennyksetAlkaen(1);
    LaskeNurmenTarpeet();
}

void NurmiMalli::AsetaKNolla(bool valittu)
{
    {
        // Only the K correction changes: no new grid.
        EiLasketaVahti vahti(*this);
        KasvilomakeMalli::AsetaKNolla(valittu);
    }
    // Asked after the guard above has gone, so the answer concerns the caller's own hold on
    // calculation and not the one set in this method.
    if (!lasketaan())
        return;
    // Reductions, totals and supply run in this order, since the supply step compares with the
    // totals just written.
    KirjoitaVahennyksetAlkaen(1);
    FRMLaskeTarveYhteensa(true);
    FRMLaskeRavinnesaanti();
}

void NurmiMalli::tarkennettu(qint16 tyyppi)
{
    // For types other than 3 the flag drops before the base form reacts, so the base form's work
    // runs with it down. Type 3 leaves the flag as it was.
    if (tyyppi != 3)
        mbValintojaAsetetaan_ = false;
    KasvilomakeMalli::tarkennettu(tyyppi);
}

// Gives the reason why the N refinement cannot be chosen, or none when the way is open. Here only
// the extensive grass measure blocks it.
std::optional<QString> NurmiMalli::tarkennusEstetty() const
{
    if (mbLaajaperainenNurmituotanto)
        return QString("Typpilannoituksen tarkentamista ei voida valita, kun käytössä on lisätoimenpide "
                       "\"laajaperäinen nurmituotanto\".");
    return std::nullopt;
}
