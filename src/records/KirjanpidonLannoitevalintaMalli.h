#pragma once

#include "plandb/LannoiteTietue.h"
#include "plandb/clsHivenlannoite.h"
#include "records/Kirjanpitorivit.h"
#include "records/Lannoitekirjaus.h"

#include <QList>
#include <QString>
#include <array>
#include <optional>

namespace records {

// The dialog that fills the nine fertiliser rows of the parcel's ledger: what it
// holds (the rows, their locks, the totals, the trace fertilisers it read and
// its shown and accepted flags) and one method per handler. Rows are numbered
// 1 to 9. The window forwards the user's edits of a row's texts through
// `rivi()` and then calls the handler of the change.
class KirjanpidonLannoitevalintaMalli {
public:
    static constexpr int Riveja = 9;

    // The parcel's fertiliser table (element 0 is no fertiliser) and its area in hectares.
    KirjanpidonLannoitevalintaMalli(const LannoiteTaulukkoTyyppi& lannoitteet, double pala);

    // Reads the trace fertilisers of the shared database, once per dialog.
    void LueHivenlannoitteet(const QString& yhteinenTietokanta);
    const QList<clsHivenlannoite>& hivenlannoitteet() const { return hivenet_; }

    // The list: "Ei väkilannoitetta", the fertiliser table (only those allowed on
    // the parcel with `vainSallitut`), then the trace fertilisers.
    QList<Lannoitevaihtoehto> TaytaLannoitelista(bool vainSallitut) const;

    // Copies the ledger's rows in, locks the computed rows, works out the totals
    // (telling of a faulty row) and marks the dialog shown.
    void avaa(const Lannoitekirjaukset& kirjanpidosta);
    // The rows to write back: the name cut to 50 characters and the rest to 10,
    // each trimmed, a key "0" as empty.
    Lannoitekirjaukset palautettavat() const;
    // The dialog is closed; typing no longer recomputes.
    void suljettu() { naytetty_ = false; }

    Lannoitekirjaus& rivi(int i) { return rivit_[std::size_t(i - 1)]; }
    const Lannoitekirjaus& rivi(int i) const { return rivit_[std::size_t(i - 1)]; }
    // Name, N, P and K of a locked row are the dialog's to compute, not the user's to type.
    bool lukittu(int i) const { return lukitut_[std::size_t(i - 1)]; }
    QString yhtN() const { return summat_.n; }
    QString yhtP() const { return summat_.p; }
    QString yhtK() const { return summat_.k; }
    QString yhteensaKg() const { return summat_.maara; }
    bool naytetty() const { return naytetty_; }
    bool hyvaksytty() const { return hyvaksytty_; }

    // The entry of the list's item number into row i.
    void cmValitseLannoite(int i, qint32 nro);
    void LaskeRivinRavinteet(int i);
    bool PaivitaYhteissummat(bool nayta, bool ilmoita);
    void LukitseLasketutRivit();
    void TyhjennaLannoiterivi(int i);

    // What the user did.
    void txtLannoiteKgHa_Change(int i);
    void ravinne_Change(int i); // N, P or K of row i
    void cmdTyhjennaRivi(int i);
    void cmdTyhjenna();
    void cmdLohkolle(int i);
    void cmdHehtaarille(int i);
    // "Hyväksy": true when the dialog may close accepted. A refusal has told the
    // user why; `kohdistus` then names the row whose kg/ha wants the focus.
    bool cmdHyvaksy(std::optional<int>& kohdistus);
    void cmdPeruuta() { hyvaksytty_ = false; }

private:
    // A change of kg/ha made by the dialog itself recomputes as the user's does.
    void asetaKgHa(int i, const QString& teksti);

    const LannoiteTaulukkoTyyppi& lannoitteet_;
    double pala_;
    QList<clsHivenlannoite> hivenet_;
    bool hivenetLuettu_ = false;
    Lannoitekirjaukset rivit_{};
    std::array<bool, Riveja> lukitut_{};
    Yhteissummat summat_;
    bool naytetty_ = false;
    bool hyvaksytty_ = false;
};

} // namespace records
