/*
 * Moves the corners of one polygon to places the user points at. The user first picks the polygon,
 * then by turns a corner and its new place, until a cancel. Each move is committed by itself, with
 * the polygon measured again, so a later cancel does not take back earlier moves. The returned key
 * tells whether anything was moved, and `peruttu` tells the caller whether to end the tool.
 */
#include "maps/Kulmansiirto.h"

#include "common/NumberRules.h"
#include "common/Presenter.h"
#include "maps/Kartanpiirto.h"
#include "maps/KarttaPaikalla.h"
#include "maps/Karttakohteet.h"
#include "maps/Karttavirheet.h"
#include "maps/Kohteenvalinta.h"
#include "platform/db/Transaction.h"

#include <cmath>

namespace basKartta {

namespace {

using platform::mapcad::PointInput;

bool annettu(const std::optional<PointInput>& piste)
{
    return piste && piste->keyCode == 13;
}

double luku(const MapDatabase& kartta, const char* kentta)
{
    return common::Val(kartta.getField(kentta));
}

// The vertex record of the polygon nearest to the point, by walking the
// polygon's vertices from its first; of equal distances the first. 0 when the
// polygon has none.
qint64 lahinKulma(MapDatabase& kartta, const QString& avain, double x, double y)
{
    qint64 lahin = 0;
    double etaisyys = 0;
    // The seek only finds the first corner. The walk relies on a polygon's "P" records following
    // each other in this order, and it ends at the first record of another section or ID.
    for (bool lisaa = kartta.seek("P" + avain); lisaa && !kartta.isEof(); lisaa = kartta.skip()) {
        if (kartta.getField("SECTION").trimmed() != "P" || kartta.getField("ID").trimmed() != avain)
            break;
        const double d = std::hypot(luku(kartta, "VX1") - x, luku(kartta, "VY1") - y);
        // 0 marks that no corner has been taken yet, so the first one is accepted at any distance.
        // With the click at (0, 0), corners (3, 4) and (6, 8) lie at 5 and 10, and the first
        // stays.
        if (lahin == 0 || d < etaisyys) {
            lahin = kartta.currentHandle();
            etaisyys = d;
        }
    }
    return lahin;
}

// Writes the corner's new place and measures the polygon again, as one change.
void siirra(MapDatabase& kartta, qint64 kulma, const QString& avain, double x, double y)
{
    platform::db::Transaction muutos(kartta.database());
    // The record is sought here again, so the writing does not depend on where the caller left the
    // map's position.
    kartta.gotoHandle(kulma);
    kartta.setField("VX1", common::Str(x).trimmed());
    kartta.setField("VY1", common::Str(y).trimmed());
    // Has to come after both coordinates are set, or the polygon would be measured with a
    // half-moved corner.
    kartta.closePolygon(avain);
    muutos.commit();
}

// Asks for the polygon until one of the layer lies under the click: its key, or
// none when the user cancelled.
std::optional<QString> valitseKuvio(const QString& polku, MapControl& ohjain, const QString& avain, const QString& laji)
{
    // A miss is told and the pick starts over with a new list. The -1 that ends the loop also
    // comes when the map cannot be read, so the result is empty then as well.
    for (;;) {
        QList<KuvioTietue> kuviot;
        if (ValitseKerroksenKuvio(polku, ohjain, kuviot, avain) == -1)
            return std::nullopt;
        const int pienin = PieninKuvio(kuviot);
        if (pienin >= 0)
            return kuviot.at(pienin).ID;
        common::show("Osoittamassasi pisteessä ei ole " + laji + "\r\nOsoita uudestaan tai muuta toiminnon kohdetta.",
                     common::Icon::Warning);
    }
}

} // namespace

QString AlanTeksti(double ala)
{
    // A hectare is 10000 square metres, so an area of 25000 is shown as 2.5 ha, with two decimals.
    return "Ala: " + common::Format(ala / 10000, "0.00") + " ha";
}

QString KehanTeksti(double keha)
{
    return "Kehä: " + common::Format(keha, "0") + " m";
}

QString SiirraKulmaa(const QString& polku, const QString& kerros, MapControl& ohjain, int& peruttu, int nayta,
                     const Opaste& keha, const Opaste& ala, const Opaste& opaste)
{
    peruttu = 0;
    const QString avain = HaeKerroksenAvain(polku, kerros);
    if (avain.isEmpty())
        return {};
    // Any layer name other than "LOHKOT" is worded as an obstacle in the guidance and the warning.
    const bool lohko = kerros == "LOHKOT";
    ohjaa(opaste, QString("Valitse hiirellä muutettava ") + (lohko ? "lohko." : "este."));
    AsetaKursorit(0, ohjain);
    const std::optional<QString> kuvio = valitseKuvio(polku, ohjain, avain, lohko ? "lohkoa" : "estettä");
    if (!kuvio) {
        peruttu = -1;
        ohjaa(opaste, {});
        return {};
    }
    AsetaKursorit(1, ohjain);
    QString tulos;
    {
        // The map is opened anew, because ValitseKerroksenKuvio held it only during its own pick.
        // The block ends this object's life before the last clearing of the guidance.
        KarttaPaikalla kartta(ohjain, polku);
        if (!kartta) {
            ohjaa(opaste, {});
            return {};
        }
        try {
            VilkutaKohdetta(*kartta, ohjain, 2, *kuvio);
            ohjaa(opaste, "Valitse hiirellä kulma jota siirretään");
            std::optional<PointInput> piste = ohjain.getPoint("Vasen=valitse kulma, oikea=peruuta");
            if (!annettu(piste))
                peruttu = -1;
            // A cancel at the corner prompt ends the loop. After at least one move `peruttu` is
            // still 0 then, which the caller takes as a finished pass and not as a cancel.
            while (annettu(piste) && peruttu != -1) {
                const qint64 kulma = lahinKulma(*kartta, *kuvio, piste->x, piste->y);
                if (kulma != 0 && kartta->gotoHandle(kulma)) {
                    // The corner's present place is where the rubber band line starts.
                    const double x = luku(*kartta, "VX1");
                    const double y = luku(*kartta, "VY1");
                    ohjaa(opaste, "Osoita hiirellä siirrettävän kulman uusi paikka.");
                    const std::optional<PointInput> uusi = ohjain.getPointRubberBand(
                        "Vasen=osoita, oikea=peruuta", x, y, platform::mapcad::RubberBand::Line);
                    if (!annettu(uusi)) {
                        // Before the first move a cancel ends the tool, once the
                        // next corner has been asked for.
                        if (tulos.isEmpty())
                            peruttu = -1;
                    } else {
                        // The colours only show the polygon being written; what it
                        // has stored stays.
                        ohjain.setEntityColour(*kuvio, 7);
                        siirra(*kartta, kulma, *kuvio, uusi->x, uusi->y);
                        ohjain.setEntityColour(*kuvio, -256);
                        // The area and perimeter are on the polygon's own "E" record, while the
                        // move worked on a "P" record, so the map has to be positioned again
                        // before they are read.
                        if (nayta == -1 && kartta->seek("E" + *kuvio)) {
                            ohjaa(ala, AlanTeksti(luku(*kartta, "VY2")));
                            ohjaa(keha, KehanTeksti(luku(*kartta, "VX2")));
                        }
                        // Set only after the write, so a key here means at least one stored move.
                        // The cancel branch above relies on that.
                        tulos = *kuvio;
                    }
                }
                ohjaa(opaste, "Valitse hiirellä siirrettävä kulma ");
                piste = ohjain.getPoint("Vasen=valitse kulma, oikea=lopeta");
            }
        } catch (const platform::db::Error& virhe) {
            // Moves already made were committed one by one, so they remain in the map even though
            // an empty key is returned.
            NaytaKarttavirhe(virhe);
            ohjaa(opaste, {});
            AsetaKursorit(1, ohjain);
            return {};
        }
    }
    ohjaa(opaste, {});
    return tulos;
}

} // namespace basKartta
