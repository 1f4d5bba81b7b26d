// The applications' fertiliser boxes, the "Ei" buttons, the supplementary
// fertiliser, the amount boxes and the stocks of a form that plans three
// applications.
#include "crops/KierroslomakeMalli.h"

#include "common/NumberRules.h"
#include "common/Presenter.h"
#include "crops/Lippuvahti.h"
#include "crops/Lomakeluvut.h"
#include "crops/Nurmilaskenta.h"
#include "state/GLOBAL.h"

#include <algorithm>

using crops::lomake::arvo;
using crops::lomake::kysy;

// --- Amount boxes ------------------------------------------------------------------------

void KierroslomakeMalli::PoistuMaarasta(int k, int i)
{
    // A box left as it was entered ends here, with no question and no recalculation.
    if (!ruudut_.PoistuiMaarasta(k, i))
        return;
    const QString kirjoitettu = ruudut_.maara[k][i];
    laskeRajat();
    KysyLannoitteenPoisto(k);
    // Unticking the box rewrote every amount; the typed one is why it was asked.
    ruudut_.maara[k][i] = kirjoitettu;
}

bool KierroslomakeMalli::TarkistaKentat()
{
    if (!KasvilomakeMalli::TarkistaKentat())
        return false;
    // Accepting can come while the focus is still in an amount box, so the leaving step runs here
    // and the typed figure gets its question.
    if (const auto kentta = ruudut_.maarassa()) {
        const auto [k, i] = *kentta;
        PoistuMaarasta(k, i);
        // The user is still in the box, with what it holds counted.
        ruudut_.SaapuiMaaraan(k, i);
    }
    return true;
}

void KierroslomakeMalli::unohdaKentat()
{
    KasvilomakeMalli::unohdaKentat();
    ruudut_.UnohdaSaapuminen();
}

void KierroslomakeMalli::kuvaa(crops::Tilannekuva& kuva) const
{
    KasvilomakeMalli::kuvaa(kuva);
    kuva.lisaa(ruudut_.tarve);
    kuva.lisaa(ruudut_.vahennys);
    kuva.lisaa(ruudut_.maara);
    kuva.lisaa(ruudut_.lannoite);
    kuva.lisaa(ruudut_.lannoiteteksti);
    kuva.lisaa(ruudut_.taydennys);
    kuva.lisaa(ruudut_.taydennysteksti);
    kuva.lisaa(ruudut_.taydennysKerta);
    kuva.lisaa(miTaydennysKerralle);
}

void KierroslomakeMalli::KysyLannoitteenPoisto(int k)
{
    // A hidden row or an unticked box has no fertiliser to take away.
    if (!kierrosNakyy(k) || !ruudut_.lannoite.at(k))
        return;
    if (kysy("Poistetaanko lannoite?", common::Buttons::YesNo, common::Answer::No))
        AsetaKierroksenLannoite(k, false);
}

// --- The fertiliser of an application ------------------------------------------------------

void KierroslomakeMalli::AsetaKierroksenLannoite(int k, bool valittu)
{
    if (ruudut_.lannoite.at(k) == valittu)
        return;
    // The new state is stored before either handler runs. kierrosValittu refuses by calling this
    // method again with false, and that call would return at the check above if the box still read
    // unticked.
    ruudut_.lannoite[k] = valittu;
    // With the flag up or calculation off the tick changes alone: no dialog, no slot, no
    // reductions.
    if (mbLannoiteruutujaAsetetaan_ || !lasketaan())
        return;
    if (valittu)
        kierrosValittu(k);
    else
        kierrosPoistettu(k);
}

// Runs once the box is already ticked, so each way out either unticks it again or leaves a text
// that explains the tick.
void KierroslomakeMalli::kierrosValittu(int k)
{
    const double N = arvo(ruudut_.maara[k][0]), P = arvo(ruudut_.maara[k][1]), K = arvo(ruudut_.maara[k][2]);
    // Only N is refused below zero. A negative P or K counts as no need: N 0, P -2, K 0 goes on to
    // the question below.
    if (N < 0) {
        common::show("Typen tarve oltava suurempi tai yhtäsuuri kuin 0", common::Icon::Warning);
        AsetaKierroksenLannoite(k, false);
        return;
    }
    bool eiLannoitetta = false;
    if (N <= 0 && P <= 0 && K <= 0) {
        if (!kysy(nollatarveKysymys(), common::Buttons::YesNo, common::Answer::No)) {
            AsetaKierroksenLannoite(k, false);
            // The row is stored before the focus moves, since Kohde::Summa does not itself say
            // which N box is meant.
            kohdeKierros_ = k;
            kohdista(Kohde::Summa);
            return;
        }
        eiLannoitetta = true;
    } else if (N <= 5 && K <= 5 && P <= 3) {
        // No goes on to the choice, so a checked box always has its fertiliser or says it has none.
        // Unanswered, the fertiliser is left unchosen and no choice opens.
        eiLannoitetta = kysy("Ravinnetarve on merkityksettömän pieni. Jätetäänkö lannoite valitsematta?",
                             common::Buttons::YesNo, common::Answer::Yes);
    }
    // The box stays ticked with an emptied slot, which books no stock and yet counts as decided in
    // jatketaankoHivenet.
    if (eiLannoitetta) {
        ruudut_.lannoiteteksti[k] = EiLannoitetta;
        asetaPaikka(k, 0, 0);
        return;
    }

    // The global record carries the request out and the answer back: after acceptance tarveN holds
    // the fertiliser's number and tarveP its amount. It is reset first so that nothing from an
    // earlier choice remains.
    LannoitustarveTietue& pyynto = GLOBAL::state().LannoitustarveTietue;
    pyynto = {};
    pyynto.kasvityyppi = QString("vilja").leftJustified(12);
    pyynto.tarveN = float(N);
    pyynto.tarveP = float(P);
    pyynto.tarveK = float(K);
    PaivitaLannoitteenKaytto();
    const crops::nurmet::Kierrosrajat rajat = crops::nurmet::KierroksenRajat(
        k, ruudut_.tarve[k][0], ruudut_.vahennys[k][0], ruudut_.tarve[k][1], ruudut_.vahennys[k][1]);
    const bool hyvaksytty = dialogit.lannoitteenValinta && dialogit.lannoitteenValinta(rajat.n, rajat.p, -1);
    // Without acceptance the number is 0, so the need still lying in tarveN is not mistaken for a
    // fertiliser.
    const qint16 lannoite = hyvaksytty ? common::CInt(pyynto.tarveN) : 0;
    if (!onkoLannoite(lannoite)) {
        AsetaKierroksenLannoite(k, false);
        return;
    }
    asetaPaikka(k, lannoite, pyynto.tarveP);
    ruudut_.lannoiteteksti[k] = crops::Kierrokset::kierroksenTeksti(lannoite, pyynto.tarveP);
    // Index 2 has no application after it. On Yes only k + 1 and later are cancelled; the one just
    // chosen stays.
    if (k < 2 && OnkoMyohempiaLannoitteita(k) && kysy(MyohemmatKysymys, common::Buttons::YesNo, common::Answer::No))
        PeruKierrostenLannoitteet(k + 1);
    kierroksenLannoiteOtettu(k);
    kirjoitaVahennykset(k);
    laskeSaanti();
}

void KierroslomakeMalli::kierrosPoistettu(int k)
{
    ruudut_.lannoiteteksti[k] = " -";
    asetaPaikka(k, 0, 0);
    // The supplementary counts applications from 1 and k from 0: removing k = 1 also drops a
    // supplementary given to application 2.
    if (miTaydennysKerralle == k + 1)
        TyhjennaTaydennyslannoite();
    kirjoitaVahennykset(k);
    // Unlike after a choice, cancelling starts from k itself; its slot is already empty, and the
    // reductions are written again from there.
    if (k < 2 && OnkoMyohempiaLannoitteita(k) && kysy(MyohemmatKysymys, common::Buttons::YesNo, common::Answer::No))
        PeruKierrostenLannoitteet(k);
    laskeSaanti();
}

void KierroslomakeMalli::EiKierroksenLannoitetta(int k)
{
    // Unticking first sends a chosen fertiliser through kierrosPoistettu. A box already unticked
    // returns at once, so the supplementary and the slot are cleared here as well. The text comes
    // later, because kierrosPoistettu writes its own.
    AsetaKierroksenLannoite(k, false);
    if (miTaydennysKerralle == k + 1)
        TyhjennaTaydennyslannoite();
    asetaPaikka(k, 0, 0);
    ruudut_.lannoiteteksti.at(k) = EiLannoitetta;
    {
        // The flag keeps this tick from reaching kierrosValittu, which would open the questions
        // and the fertiliser choice.
        Lippuvahti vahti(mbLannoiteruutujaAsetetaan_);
        AsetaKierroksenLannoite(k, true);
    }
    laskeSaanti();
}

bool KierroslomakeMalli::OnkoMyohempiaLannoitteita(int kerta) const
{
    return ruudut_.OnkoMyohempiaLannoitteita(kerta, {kierrosNakyy(0), kierrosNakyy(1), kierrosNakyy(2)});
}

void KierroslomakeMalli::PeruKierrostenLannoitteet(int kerta)
{
    {
        Lippuvahti vahti(mbLannoiteruutujaAsetetaan_);
        if (ruudut_.PeruLannoitteetAlkaen(kerta, miTaydennysKerralle))
            NollaaTaydennyslannoite();
    }
    // The clamp keeps the start on a real row: a kerta of 3 starts at 2.
    kirjoitaVahennykset(std::clamp(kerta, 0, 2));
}

// --- The supplementary fertiliser ------------------------------------------------------------

void KierroslomakeMalli::NollaaTaydennyslannoite()
{
    ruudut_.TyhjennaTaydennys();
    miTaydennysKerralle = 0;
}

void KierroslomakeMalli::TyhjennaTaydennyslannoite()
{
    Lippuvahti vahti(mbLannoiteruutujaAsetetaan_);
    NollaaTaydennyslannoite();
}

void KierroslomakeMalli::poistaTaydennys(int kerta)
{
    // Emptied before the reductions are written, so they no longer see the supplementary. kerta
    // counts from 1: 2 starts them at index 1, and 0 skips them while the two calculations below
    // still run.
    TyhjennaTaydennyslannoite();
    if (kerta > 0)
        kirjoitaVahennykset(std::clamp(kerta - 1, 0, 2));
    laskeSaanti();
    FRMLaskeSeurVuodelleSiirtyva();
}

void KierroslomakeMalli::AsetaTaydennyslannoite(bool valittu)
{
    if (ruudut_.taydennys == valittu)
        return;
    ruudut_.taydennys = valittu;
    if (mbLannoiteruutujaAsetetaan_ || !lasketaan())
        return;
    const GLOBAL::State& tila = GLOBAL::state();
    const auto hylatty = [this] { poistaTaydennys(hylatynTaydennyksenKerta()); };
    // The number is passed by value, because poistaTaydennys zeroes miTaydennysKerralle before it
    // uses kerta.
    if (!valittu) {
        // The application it was given to is where its reductions are taken back from.
        poistaTaydennys(miTaydennysKerralle > 0 ? miTaydennysKerralle : hylatynTaydennyksenKerta());
        return;
    }
    // Offered up to the last shown application that has its fertiliser.
    int viimeinen = 0;
    // With fertiliser in applications 1 and 3 this ends at 3 and all three are offered; a pick of
    // 2 is refused further down, where its slot is 0.
    for (int k = 0; k < 3; ++k) {
        if (kierrosNakyy(k) && tila.ValitutLannoitteet[k] != 0)
            viimeinen = k + 1;
    }
    if (viimeinen == 0) {
        common::show(EiVarsinaista, common::Icon::Warning);
        hylatty();
        return;
    }
    QStringList vaihtoehdot;
    for (int kerta = 1; kerta <= viimeinen; ++kerta)
        vaihtoehdot << taydennysvaihtoehto(kerta);
    const std::optional<qint16> valinta =
        dialogit.vaihtoehto ? dialogit.vaihtoehto("Täydennyslannoite annetaan:", vaihtoehdot) : std::nullopt;
    // A missing dialog, a cancel and an index outside the list end alike. The index counts from 0,
    // so 1 means application 2.
    if (!valinta || *valinta < 0 || *valinta >= viimeinen) {
        hylatty();
        return;
    }
    const int kerta = *valinta + 1;
    if (tila.ValitutLannoitteet[kerta - 1] == 0) {
        common::show(EiVarsinaista, common::Icon::Warning);
        hylatty();
        return;
    }
    ruudut_.taydennysKerta = "-";
    const auto maara = dialogit.maaraaLannoite ? dialogit.maaraaLannoite() : std::nullopt;
    if (!maara || !onkoLannoite(maara->lannoite)) {
        hylatty();
        return;
    }
    const float kgHa = float(common::CInt(maara->kgHa));
    // Slots 0 to 2 belong to the applications and 3 to the supplementary. The slot and
    // miTaydennysKerralle are set before the reductions are written from that application on.
    asetaPaikka(3, maara->lannoite, kgHa);
    miTaydennysKerralle = qint16(kerta);
    const LannoiteTietue& l = tila.LannoiteTaulukko[maara->lannoite];
    ruudut_.taydennysteksti = l.nimi.trimmed() + " " + l.NPK + common::Str(kgHa) + " kg";
    ruudut_.taydennysKerta = QString::number(kerta);
    kirjoitaVahennykset(kerta - 1);
    laskeSaanti();
    FRMLaskeSeurVuodelleSiirtyva();
}

// --- Stocks and trace elements ---------------------------------------------------------------

void KierroslomakeMalli::PaivitaLannoitteenKaytto()
{
    const GLOBAL::State& tila = GLOBAL::state();
    // The shown applications' choices are booked; the supplementary one is not.
    QList<Lannoitemaara> varattavat;
    for (int k = 0; k < 3; ++k) {
        // A box ticked through "Ei" has slot 0 and books nothing, and a hidden row is left out
        // even if ticked.
        if (kierrosNakyy(k) && ruudut_.lannoite[k] && tila.ValitutLannoitteet[k] != 0)
            varattavat << std::pair{tila.ValitutLannoitteet[k], tila.ValitutLannoitemaarat[k]};
    }
    varaaLomakkeenLannoitteet(varattavat);
}

bool KierroslomakeMalli::jatketaankoHivenet()
{
    // Every shown application needs its box decided; a hidden first one counts as undecided.
    bool kaikki = kierrosNakyy(0);
    // A hidden later row passes unticked, and an "Ei" row passes because it is ticked. With 1 and
    // 2 ticked and 3 hidden, no question comes.
    for (int k = 0; k < 3; ++k)
        kaikki = kaikki && (!kierrosNakyy(k) || ruudut_.lannoite[k]);
    return kaikki || kysy(HivenKysymys, common::Buttons::YesNo, common::Answer::No);
}
