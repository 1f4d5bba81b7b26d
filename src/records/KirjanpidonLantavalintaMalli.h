#pragma once

#include "plandb/LantalajiTietue.h"
#include "records/Kirjanpitovalinta.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace records {

// The dialog that fills the six manure rows of the parcel's ledger: beside what
// every ledger row dialog holds, the spreading time chosen in each row's list.
// Name, time, unit, N, P and K of a locked row come from its manure type. Rows
// are numbered 1 to 6. The window forwards the user's edits of a row's
// texts through `rivi()` and then calls the handler of the change.
class KirjanpidonLantavalintaMalli : public Kirjanpitovalinta<Lantakirjaus, 6> {
public:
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

    // The entry chosen in the row's spreading-time list (its place), none before a choice.
    std::optional<int> ajankohta(int i) const { return ajankohdat_[std::size_t(i - 1)]; }
    QString yhteensaM3() const { return yhteensa(); }

    // The entry of the list's item number into row i.
    void cmValitseLannoite(int i, qint32 nro);
    // Entry `valinta` (a place in the list, none for no choice) of row i's spreading-time list.
    void cmbLevitysajankohta_Click(int i, std::optional<int> valinta);
    // A chosen type's N, P and K for the row's amount and utilisations; a
    // figure its box does not take is told and the row left without figures.
    void LaskeRivinRavinteet(int i) override;

    // What the user did.
    void txtLantaM3Ha_Change(int i) { maara_Change(i); }
    void cmdTyhjenna();
    void lblPnHyvaksikaytto_Click(int i) const;

private:
    void rivinTyhjennys(int i) override;
    bool tarkistaRivit(std::optional<int>& kohdistus) override;

    const LantalajiTaulukkoTyyppi& lantalajit_;
    std::array<std::optional<int>, Riveja> ajankohdat_{};
};

} // namespace records
