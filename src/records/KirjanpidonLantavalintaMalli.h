#pragma once

#include "plandb/LantalajiTietue.h"
#include "records/Kirjanpitorivit.h"
#include "records/Lannoitekirjaus.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace records {

// The dialog that fills the six manure rows of the parcel's ledger: what it
// holds (the rows, the spreading time chosen in each row's list, the locks, the
// totals and its shown and accepted flags) and one method per handler. Rows are
// numbered 1 to 6. The window forwards the user's edits of a row's texts
// through `rivi()` and then calls the handler of the change.
class KirjanpidonLantavalintaMalli {
public:
    static constexpr int Riveja = 6;

    // The entries of each row's unit list, and of its spreading-time list with
    // the N utilisation each gives.
    static const QStringList Yksikot;
    static const QList<Lannoitevaihtoehto> Levitysajankohdat;

    // The farm's manure types (element 0 is no manure) and the parcel's area in hectares.
    KirjanpidonLantavalintaMalli(const LantalajiTaulukkoTyyppi& lantalajit, double pala);

    // The list: "Ei mitään", then the manure types with their keys.
    QList<Lannoitevaihtoehto> TaytaLantalista() const;
    // The place (1..) of the first manure type with the key, 0 when none has it.
    qsizetype HaeLantalajinIndeksi(qint32 avain) const;

    // Copies the ledger's rows in, locks the computed rows, works out the totals
    // (telling of a faulty row) and marks the dialog shown.
    void avaa(const Lantakirjaukset& kirjanpidosta);
    // The rows to write back: the name cut to 50 characters, the time to 20 and
    // the rest to 10, each trimmed; the unit as it stands; a key "0" as empty.
    Lantakirjaukset palautettavat() const;
    // The dialog is closed; typing no longer recomputes.
    void suljettu() { naytetty_ = false; }

    Lantakirjaus& rivi(int i) { return rivit_[std::size_t(i - 1)]; }
    const Lantakirjaus& rivi(int i) const { return rivit_[std::size_t(i - 1)]; }
    // The entry chosen in the row's spreading-time list (its place), none before a choice.
    std::optional<int> ajankohta(int i) const { return ajankohdat_[std::size_t(i - 1)]; }
    // Name, time, unit, N, P and K of a locked row come from its manure type.
    bool lukittu(int i) const { return lukitut_[std::size_t(i - 1)]; }
    QString yhtN() const { return summat_.n; }
    QString yhtP() const { return summat_.p; }
    QString yhtK() const { return summat_.k; }
    QString yhteensaM3() const { return summat_.maara; }
    bool naytetty() const { return naytetty_; }
    bool hyvaksytty() const { return hyvaksytty_; }

    // The entry of the list's item number into row i.
    void cmValitseLannoite(int i, qint32 nro);
    // Entry `valinta` (a place in the list, none for no choice) of row i's spreading-time list.
    void cmbLevitysajankohta_Click(int i, std::optional<int> valinta);
    void LaskeRivinRavinteet(int i);
    bool PaivitaYhteissummat(bool nayta, bool ilmoita);
    void LukitseLasketutRivit();
    void TyhjennaLantarivi(int i);

    // What the user did.
    void txtLantaM3Ha_Change(int i);
    void ravinne_Change(int i); // N, P or K of row i
    void cmdTyhjennaRivi(int i);
    void cmdTyhjenna();
    void cmdLohkolle(int i);
    void cmdHehtaarille(int i);
    void lblPnHyvaksikaytto_Click(int i) const;
    // "Hyväksy": true when the dialog may close accepted. A refusal has told the
    // user why; `kohdistus` then names the row whose amount wants the focus.
    bool cmdHyvaksy(std::optional<int>& kohdistus);
    void cmdPeruuta() { hyvaksytty_ = false; }

private:
    // A change of the amount made by the dialog itself recomputes as the user's does.
    void asetaMaaraHa(int i, const QString& teksti);

    const LantalajiTaulukkoTyyppi& lantalajit_;
    double pala_;
    Lantakirjaukset rivit_{};
    std::array<std::optional<int>, Riveja> ajankohdat_{};
    std::array<bool, Riveja> lukitut_{};
    Yhteissummat summat_;
    bool naytetty_ = false;
    bool hyvaksytty_ = false;
};

} // namespace records
