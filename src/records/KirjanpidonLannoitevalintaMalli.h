#pragma once

#include "plandb/LannoiteTietue.h"
#include "plandb/clsHivenlannoite.h"
#include "records/Kirjanpitovalinta.h"

#include <QList>
#include <QString>
#include <optional>

namespace records {

// The dialog that fills the nine fertiliser rows of the parcel's ledger: beside
// what every ledger row dialog holds, the trace fertilisers it read. Name, N, P
// and K of a locked row come from its fertiliser. Rows are numbered 1 to 9.
// The window forwards the user's edits of a row's texts through `rivi()` and
// then calls the handler of the change.
class KirjanpidonLannoitevalintaMalli : public Kirjanpitovalinta<Lannoitekirjaus, 9> {
public:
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

    QString yhteensaKg() const { return yhteensa(); }

    // The entry of the list's item number into row i.
    void cmValitseLannoite(int i, qint32 nro);
    void LaskeRivinRavinteet(int i) override;

    // What the user did.
    void txtLannoiteKgHa_Change(int i) { maara_Change(i); }
    void cmdTyhjenna();

private:
    void rivinTyhjennys(int i) override;
    bool tarkistaRivit(std::optional<int>& kohdistus) override;

    const LannoiteTaulukkoTyyppi& lannoitteet_;
    QList<clsHivenlannoite> hivenet_;
    bool hivenetLuettu_ = false;
};

} // namespace records
