#pragma once

#include "records/Kirjanpitorivit.h"
#include "records/Lannoitekirjaus.h"

#include <QString>
#include <array>
#include <optional>

namespace records {

// What the ledger's two row dialogs (fertilisers and manure) hold and do alike:
// the rows, their locks, the totals, the shown and accepted flags, the amount
// per hectare and per parcel, clearing a row and the common part of accepting.
// Rows are numbered 1 to `N`. A dialog says how its rows differ through its
// `Asetukset` and the hooks below.
template <class Kirjaus, int N> class Kirjanpitovalinta {
public:
    static constexpr int Riveja = N;
    using Rivi = Kirjaus;
    using Kirjaukset = std::array<Kirjaus, N>;

    Kirjanpitovalinta(const Kirjanpitovalinta&) = delete;
    Kirjanpitovalinta& operator=(const Kirjanpitovalinta&) = delete;

    // The dialog is closed; typing no longer recomputes.
    void suljettu() { naytetty_ = false; }

    Kirjaus& rivi(int i) { return rivit_[std::size_t(i - 1)]; }
    const Kirjaus& rivi(int i) const { return rivit_[std::size_t(i - 1)]; }
    // The computed figures of a locked row are the dialog's, not the user's to type.
    bool lukittu(int i) const { return lukitut_[std::size_t(i - 1)]; }
    QString yhtN() const { return summat_.n; }
    QString yhtP() const { return summat_.p; }
    QString yhtK() const { return summat_.k; }
    // The total of the amounts per hectare.
    QString yhteensa() const { return summat_.maara; }
    bool naytetty() const { return naytetty_; }
    bool hyvaksytty() const { return hyvaksytty_; }

    // Works out row i's figures from what the row names.
    virtual void LaskeRivinRavinteet(int i) = 0;
    bool PaivitaYhteissummat(bool nayta, bool ilmoita);
    void LukitseLasketutRivit();
    // Empties row i and the totals follow at once.
    void TyhjennaRivi(int i);

    // What the user did.
    void maara_Change(int i);   // the amount per hectare of row i
    void ravinne_Change(int i); // N, P or K of row i
    void cmdTyhjennaRivi(int i);
    void cmdLohkolle(int i);
    void cmdHehtaarille(int i);
    // "Hyväksy": true when the dialog may close accepted. A refusal has told the
    // user why; `kohdistus` then names the row whose amount wants the focus. A
    // row's date the ledger would not keep is refused too, its row then in `pvmKohdistus()`.
    bool cmdHyvaksy(std::optional<int>& kohdistus);
    std::optional<int> pvmKohdistus() const { return pvmKohdistus_; }
    void cmdPeruuta() { hyvaksytty_ = false; }

protected:
    // How a dialog's rows differ.
    struct Asetukset {
        // The amount per hectare and the amount for the parcel.
        QString Kirjaus::*maaraHa;
        QString Kirjaus::*lohkolle;
        // Who the faulty row's name belongs to in the totals' message.
        QString kenella;
        // The names of the two amount boxes in the message of an amount that is no number.
        QString hehtaarilleRuutu;
        QString lohkolleRuutu;
        // Asked before accepting a dialog whose rows have no name.
        QString tyhjanaHyvaksyminen;
        // A typed row's totals wait for its figures after a change of amount.
        bool kirjoitetunSummatOdottavat;
    };

    Kirjanpitovalinta(double pala, Asetukset asetukset);
    virtual ~Kirjanpitovalinta() = default;

    // The rows are in: locks the computed rows, works out the totals (telling of
    // a faulty row) and marks the dialog shown.
    void avattu();
    // Empties every row.
    void tyhjennaKaikki();
    // What an emptied row keeps or the dialog forgets of it beyond its texts.
    virtual void rivinTyhjennys(int i) = 0;
    // The dialog's own checks of the named rows on accepting; false when one
    // failed, told the user and perhaps named the row in `kohdistus`.
    virtual bool tarkistaRivit(std::optional<int>& kohdistus) = 0;

    Kirjaukset rivit_{};

private:
    // A change of the amount made by the dialog itself recomputes as the user's does.
    void asetaMaaraHa(int i, const QString& teksti);

    double pala_;
    Asetukset asetukset_;
    std::array<bool, N> lukitut_{};
    Yhteissummat summat_;
    bool naytetty_ = false;
    std::optional<int> pvmKohdistus_;
    bool hyvaksytty_ = false;
};

extern template class Kirjanpitovalinta<Lannoitekirjaus, 9>;
extern template class Kirjanpitovalinta<Lantakirjaus, 6>;

} // namespace records
