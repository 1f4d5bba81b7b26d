/*
 * Turns a click into a figure by walking the hits under it and keeping the smallest one on an
 * accepted layer. The handles come from the canvas and the records from the open map, so both must
 * show the same map. The ID stays empty until a hit is kept, and that emptiness drives both the
 * repeated asking and the return value.
 */
#include "maps/Kuvionosoitus.h"

#include "maps/Karttavirheet.h"
#include "platform/db/Error.h"
#include "platform/mapcad/MapFormat.h"

namespace basKartta {

bool OsoitaPieninPolygon(platform::mapcad::MapDatabase& kartta, platform::mapcad::MapControl& ohjain,
                         const QString& lohkot, const QString& esteet, QString& id, QString& kerros,
                         const QString& ohje, const std::function<void(const QString&)>& opaste)
{
    const auto naytaOhje = [&](const QString& teksti) {
        if (opaste)
            opaste(teksti);
    };
    naytaOhje(ohje.isEmpty() ? QString("Osoita kartalta haluamasi kuvio.") : ohje);
    id.clear();
    kerros.clear();
    try {
        while (id.isEmpty()) {
            const auto piste = ohjain.getPoint("Vasen=osoita kuvio, oikea=peruuta");
            if (!piste || piste->keyCode == 27)
                break;
            double pienin = 0;
            // Each hit's handle resumes the search after it, so a skipped hit still moves the walk
            // on.
            for (auto osuma = ohjain.hitTest(1, piste->x, piste->y, 0); osuma;
                 osuma = ohjain.hitTest(1, piste->x, piste->y, osuma->handle)) {
                if (!kartta.gotoHandle(osuma->handle))
                    continue;
                const QString avain = kartta.getField("LAYER").trimmed();
                if (avain != lohkot.trimmed() && avain != esteet.trimmed())
                    continue;
                const double ala = platform::mapcad::leadingNumber(kartta.getField("VY2"));
                // An empty ID stands for no candidate yet: areas 500, 200, 200 keep 500, then 200,
                // then the second 200.
                if (id.isEmpty() || ala <= pienin) {
                    pienin = ala;
                    id = kartta.getField("ID").trimmed();
                    kerros = avain;
                }
            }
        }
    } catch (const platform::db::Error& virhe) {
        id.clear();
        kerros.clear();
        NaytaKarttavirhe(virhe, "Etsi pienin kuvio");
    }
    naytaOhje({});
    return !id.isEmpty();
}

} // namespace basKartta
