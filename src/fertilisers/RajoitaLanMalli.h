#pragma once

#include "plandb/LannoiteTietue.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// The state and rules of "Käytettävät lannoitteet": which fertilisers of the
// catalogue the parcels are offered. Row k of the list is fertiliser k + 1 and
// starts with "+ " (allowed) or "- "; the signs are the window's working state
// until "Hyväksy" writes them into the catalogue in memory.
class RajoitaLanMalli {
public:
    static inline const QString ValitseMuutettavat = "Valitse muutettavat lannoitteet listasta.";
    static inline const QString EiKayttoluokkaa = "Lannoiteluetteloon ei ole merkitty kyseisiä lannoitteita.";
    static inline const QString EiLuomua = "Lannoiteluetteloon ei ole merkitty LUOMU-lannoitteita.";
    static inline const QString VahintaanYksi = "Käytössä on oltava vähintään yksi lannoite.";

    void Avaa(const LannoiteTaulukkoTyyppi& taulukko);

    // "+ " or "- ", the name and N-P-K text, a tab and the seller.
    const QStringList& rivit() const { return rivit_; }
    const QStringList& myyjat() const { return myyjat_; }
    bool sallittu(int rivi) const { return rivit_.value(rivi).startsWith(u'+'); }

    // "Muuta +/-  ": every selected row changes its sign. Gives the row to
    // select again, -1 (told) when none was selected.
    int MuutaValitut(const QList<int>& valitut);
    // The use-class buttons 0 to 5 under "Peruna", "Juurikas" and "Puutarha":
    // an even one allows, an odd one forbids every fertiliser of its class.
    void AsetaKayttoluokka(int painike);
    // The organic buttons: 0 allows, 1 forbids every organic fertiliser.
    void AsetaLuomu(int painike);
    // The seller "Muuta": the selected seller's fertilisers allowed, every other
    // seller's forbidden, those without a seller left. Gives the first row
    // whose sign changed, -1 when none did.
    int MuutaMyyjanMukaan(int valittuMyyja);
    // "Hyväksy": needs one allowed row; writes the flags into the catalogue.
    bool Hyvaksy(LannoiteTaulukkoTyyppi& taulukko) const;

private:
    void asetaMerkki(int rivi, bool sallittu);
    void asetaJos(const std::function<bool(const LannoiteTietue&)>& ehto, bool sallittu, const QString& eiYhtaan);

    LannoiteTaulukkoTyyppi taulukko_;
    QStringList rivit_;
    QStringList myyjat_;
};
