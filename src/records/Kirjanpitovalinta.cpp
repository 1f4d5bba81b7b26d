/*
 * Keeps the rows of a selection dialog, their locks and their nutrient totals in step while the
 * user edits, for both fertiliser and manure. Opening fixes the locks and first totals; after that
 * a changed amount recalculates its row before the totals, and accepting checks the rows and
 * tidies their dates. Rows are numbered from 1, and the settings hold member pointers that tell
 * which fields carry the amounts.
 */
#include "records/Kirjanpitovalinta.h"

#include "common/Presenter.h"
#include "records/Kirjanpitosyotteet.h"

namespace records {

template <class Kirjaus, int N>
Kirjanpitovalinta<Kirjaus, N>::Kirjanpitovalinta(double pala, Asetukset asetukset)
    : pala_(pala), asetukset_(std::move(asetukset))
{
}

template <class Kirjaus, int N> void Kirjanpitovalinta<Kirjaus, N>::avattu()
{
    LukitseLasketutRivit();
    PaivitaYhteissummat(true, true);
    hyvaksytty_ = false;
    // Set last: until then maara_Change returns at once and TyhjennaRivi leaves the totals alone,
    // so rows can be filled beforehand without recalculation.
    naytetty_ = true;
}

template <class Kirjaus, int N> bool Kirjanpitovalinta<Kirjaus, N>::PaivitaYhteissummat(bool nayta, bool ilmoita)
{
    QList<Ravinnerivi> rivit;
    for (const Kirjaus& r : rivit_)
        rivit << Ravinnerivi{r.nimi, r.*asetukset_.maaraHa, r.n, r.p, r.k};
    return Kirjanpitorivit::PaivitaYhteissummat(rivit, asetukset_.kenella, nayta, ilmoita, summat_);
}

// The locks are a stored copy of what the row keys imply, so this must run again after a key
// changes.
template <class Kirjaus, int N> void Kirjanpitovalinta<Kirjaus, N>::LukitseLasketutRivit()
{
    // A row that names an entry of the dialog's list keeps the figures its contents give.
    for (int i = 1; i <= N; ++i)
        lukitut_[std::size_t(i - 1)] = Kirjanpitorivit::Lukittu(rivi(i).avain);
}

template <class Kirjaus, int N> void Kirjanpitovalinta<Kirjaus, N>::TyhjennaRivi(int i)
{
    // The row is reset before the hook and the locks, so both see an empty row and its old lock is
    // not kept.
    rivi(i) = Kirjaus{};
    rivinTyhjennys(i);
    LukitseLasketutRivit();
    // The totals lose the row at once, as its emptied amount would make them.
    if (naytetty_)
        PaivitaYhteissummat(true, false);
}

template <class Kirjaus, int N> void Kirjanpitovalinta<Kirjaus, N>::tyhjennaKaikki()
{
    for (int i = 1; i <= N; ++i)
        TyhjennaRivi(i);
}

template <class Kirjaus, int N> void Kirjanpitovalinta<Kirjaus, N>::maara_Change(int i)
{
    if (!naytetty_)
        return;
    // The row's nutrients come first because the totals read them. When the settings let written
    // rows wait, only a locked row refreshes the totals here.
    LaskeRivinRavinteet(i);
    if (!asetukset_.kirjoitetunSummatOdottavat || Kirjanpitorivit::Lukittu(rivi(i).avain))
        PaivitaYhteissummat(true, false);
}

template <class Kirjaus, int N> void Kirjanpitovalinta<Kirjaus, N>::ravinne_Change(int i)
{
    // A locked row is skipped, since maara_Change refreshes its totals after calculating the row.
    if (!lukittu(i))
        PaivitaYhteissummat(true, false);
}

template <class Kirjaus, int N> void Kirjanpitovalinta<Kirjaus, N>::cmdTyhjennaRivi(int i)
{
    if (Kirjanpitorivit::TyhjennetaankoRivit("Tyhjennetäänkö rivi " + QString::number(i) + " ?"))
        TyhjennaRivi(i);
}

template <class Kirjaus, int N> void Kirjanpitovalinta<Kirjaus, N>::asetaMaaraHa(int i, const QString& teksti)
{
    QString& maara = rivi(i).*asetukset_.maaraHa;
    if (maara == teksti)
        return;
    maara = teksti;
    maara_Change(i);
}

template <class Kirjaus, int N> void Kirjanpitovalinta<Kirjaus, N>::cmdLohkolle(int i)
{
    // Totals are built from the per-hectare amount, so writing the parcel amount needs no refresh.
    // Without a result the field stays as it is.
    if (const auto lohkolle = Kirjanpitorivit::Lohkolle(rivi(i).*asetukset_.maaraHa, pala_, asetukset_.hehtaarilleRuutu,
                                                        asetukset_.lohkolleRuutu))
        rivi(i).*asetukset_.lohkolle = *lohkolle;
}

template <class Kirjaus, int N> void Kirjanpitovalinta<Kirjaus, N>::cmdHehtaarille(int i)
{
    // Goes through asetaMaaraHa so that nutrients and totals follow the new amount.
    if (const auto maaraHa = Kirjanpitorivit::Hehtaarille(rivi(i).*asetukset_.lohkolle, pala_, asetukset_.lohkolleRuutu,
                                                          asetukset_.hehtaarilleRuutu))
        asetaMaaraHa(i, *maaraHa);
}

template <class Kirjaus, int N> bool Kirjanpitovalinta<Kirjaus, N>::cmdHyvaksy(std::optional<int>& kohdistus)
{
    kohdistus.reset();
    pvmKohdistus_.reset();
    bool kaikkiTyhjia = true;
    // Only names count: a row with an amount but no name is still empty, and a Yes below wipes
    // such leftovers.
    for (int i = 1; i <= N; ++i)
        kaikkiTyhjia = kaikkiTyhjia && rivi(i).nimi.trimmed().isEmpty();
    if (kaikkiTyhjia) {
        if (common::ask(asetukset_.tyhjanaHyvaksyminen, common::Icon::Information, common::Buttons::YesNo,
                        common::Answer::No) != common::Answer::Yes)
            return false;
        tyhjennaKaikki();
        PaivitaYhteissummat(true, false);
    }
    if (!tarkistaRivit(kohdistus))
        return false;
    // Every date is checked before the later loop rewrites any, so a refusal leaves the dates as
    // typed and pvmKohdistus_ at the first bad row.
    for (int i = 1; i <= N; ++i) {
        if (const auto virhe = KirjanpitokentanVirhe(Kirjanpitokentta::Pvm, rivi(i).pvm)) {
            common::show(*virhe, common::Icon::Information);
            pvmKohdistus_ = i;
            return false;
        }
    }
    // The dates go to the ledger as its own date fields keep them.
    for (int i = 1; i <= N; ++i)
        rivi(i).pvm = KirjanpitokentastaPoistuttaessa(Kirjanpitokentta::Pvm, rivi(i).pvm);
    hyvaksytty_ = true;
    return true;
}

// The member bodies are in this source file, so other sources can link only these two forms;
// another row type or count needs its own line.
template class Kirjanpitovalinta<Lannoitekirjaus, 9>;
template class Kirjanpitovalinta<Lantakirjaus, 6>;

} // namespace records
