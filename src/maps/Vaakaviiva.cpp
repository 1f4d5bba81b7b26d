/*
 * Asks for two points on the map canvas and stores them as a line once it lies level enough. The
 * steepness test decides in the drawing loop whether the second point is asked again. The database
 * is opened only after both points stand, so a cancel writes nothing.
 */
#include "maps/Vaakaviiva.h"

#include "common/Presenter.h"
#include "maps/Karttatietokanta.h"
#include "maps/Karttavirheet.h"

#include <cmath>

namespace basKartta {

namespace {

using platform::mapcad::PointInput;

// About 0.0523 radians: 100 east and 5 north gives 0.0500 and passes, 6 north gives 0.0599 and
// does not.
constexpr double SallittuKulma = 3 * 3.14 / 180;

bool osoitettu(const std::optional<PointInput>& piste)
{
    return piste && piste->keyCode == 13;
}

} // namespace

bool OnkoLiianJyrkka(double x1, double y1, double x2, double y2)
{
    const double itaan = std::fabs(x2 - x1);
    // Keeps the division from zero, and refuses two equal points too, so a stored line has a
    // length above zero.
    if (itaan == 0)
        return true;
    return std::atan(std::fabs(y2 - y1) / itaan) > SallittuKulma;
}

bool PiirraVaakaviiva(const QString& polku, MapControl& kartta, const QString& kerros, double& pituus,
                      const std::function<void(const QString&)>& opaste)
{
    const auto ohje = [&](const QString& teksti) {
        // A call through an empty std::function would throw.
        if (opaste)
            opaste(teksti);
    };
    pituus = 0;
    ohje("Piirrä kartalle vaakasuora viiva (+/- " + QString::number(3) + " astetta)");
    const auto ensimmainen = kartta.getPoint("1. piste. Vasen=osoita, oikea=peruuta");
    if (!osoitettu(ensimmainen)) {
        ohje({});
        return false;
    }
    std::optional<PointInput> toinen;
    for (;;) {
        toinen = kartta.getPointRubberBand("2. piste. Vasen=osoita, oikea=peruuta", ensimmainen->x, ensimmainen->y,
                                           platform::mapcad::RubberBand::Line);
        if (!osoitettu(toinen)) {
            ohje({});
            return false;
        }
        if (!OnkoLiianJyrkka(ensimmainen->x, ensimmainen->y, toinen->x, toinen->y))
            break;
        common::Message viesti;
        viesti.text = QString("Viiva on liian ") + "jyrkkä" + ". Piirrä uusi viiva.";
        viesti.icon = common::Icon::Information;
        viesti.systemModal = true;
        common::show(viesti);
    }
    std::optional<MapDatabase> kuva = AvaaKarttaTietokanta(polku, kerros);
    if (!kuva) {
        ohje({});
        return false;
    }
    try {
        // The database object is declared outside the try block, so it is still there when the
        // handler closes the slot.
        kartta.openSlot(2, *kuva);
        kuva->addLine({}, ensimmainen->x, ensimmainen->y, toinen->x, toinen->y);
        kartta.setEntityColour(kuva->currentId(), 1);
        kartta.closeSlot(2);
    } catch (const platform::db::Error& virhe) {
        kartta.closeSlot(2);
        ohje({});
        return NaytaKarttavirhe(virhe);
    }
    ohje({});
    pituus = std::fabs(toinen->x - ensimmainen->x);
    return true;
}

} // namespace basKartta
