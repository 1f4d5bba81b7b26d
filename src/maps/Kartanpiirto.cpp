/*
 * Shows map databases on the canvas by lending each one to a numbered slot for a single call: the
 * slot is opened, worked on and closed before the call returns. Drawing and layer switching share
 * this pattern, and the path-based layer function only opens the map and hands it to the one
 * taking an open database.
 */
#include "maps/Kartanpiirto.h"

#include "maps/Karttatasot.h"
#include "maps/Karttatietokanta.h"

namespace basKartta {

namespace {

// Ties the busy state to a scope, so the early returns end it too. A copy's destructor would end
// it too soon, hence no copying.
class Odotus {
public:
    explicit Odotus(MapControl& kartta) : kartta_(kartta) { kartta_.setBusy(true); }
    ~Odotus() { kartta_.setBusy(false); }
    Odotus(const Odotus&) = delete;
    Odotus& operator=(const Odotus&) = delete;

private:
    MapControl& kartta_;
};

} // namespace

bool PiirraKartta(MapControl& kartta, const QString& polku, int paikka, const QString& toinenPolku, int toinenPaikka)
{
    Odotus odotus(kartta);
    {
        // The inner block destroys the first database before the second map is opened.
        std::optional<MapDatabase> avattu = AvaaKarttaTietokanta(polku);
        if (!avattu)
            return false;
        kartta.openSlot(paikka, *avattu);
        kartta.regenerate(paikka);
        kartta.redraw();
        kartta.closeSlot(paikka);
    }
    if (toinenPolku.isEmpty())
        return true;
    std::optional<MapDatabase> toinen = AvaaKarttaTietokanta(toinenPolku);
    // The first map stays painted even though the result is false.
    if (!toinen)
        return false;
    kartta.openSlot(toinenPaikka, *toinen);
    kartta.redraw();
    kartta.closeSlot(toinenPaikka);
    return true;
}

bool NaytaKartanKerrokset(const QString& polku, int paikka, MapControl& kartta, bool piilotaKaikki,
                          const QStringList& kerrokset, bool piirra)
{
    std::optional<MapDatabase> avattu = AvaaKarttaTietokanta(polku);
    if (!avattu)
        return false;
    NaytaKartanKerrokset(*avattu, paikka, kartta, piilotaKaikki, kerrokset, piirra);
    return true;
}

void NaytaKartanKerrokset(MapDatabase& avattu, int paikka, MapControl& kartta, bool piilotaKaikki,
                          const QStringList& kerrokset, bool piirra)
{
    kartta.openSlot(paikka, avattu);
    // Hiding must come before showing, or the layers asked for would vanish again. Without hiding,
    // layers not listed keep their state.
    if (piilotaKaikki) {
        for (const QString& kerros : maps::KartanKerrokset())
            kartta.hideLayer(kerros);
    }
    for (const QString& kerros : kerrokset)
        kartta.showLayer(kerros);
    if (piirra) {
        Odotus odotus(kartta);
        kartta.regenerate(paikka);
        kartta.redraw();
    }
    kartta.closeSlot(paikka);
}

void AsetaKursorit(int laji, MapControl& kartta)
{
    kartta.setCursorKind(laji >= 0 && laji <= 8 ? laji : 1);
}

} // namespace basKartta
