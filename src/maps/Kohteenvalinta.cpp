/*
 * Finds the map records under a click, picks the figure that the click means, and deletes a figure
 * after a question. The two picking functions share the loop in poimi, each with its own
 * collector, and both drop a half-filled list when the database fails. The choosing functions work
 * on those lists alone and do not touch the map. Deletion opens the map on its own and knows the
 * figure only by its ID, so the ID is what carries over from picking to deleting.
 */
#include "maps/Kohteenvalinta.h"

#include "common/NumberRules.h"
#include "common/Presenter.h"
#include "maps/KarttaPaikalla.h"
#include "maps/Karttakohteet.h"
#include "maps/Karttavirheet.h"

namespace basKartta {

namespace {

constexpr int Poimintatoleranssi = 6;

// Waits for the click and hands each record hit to `osuma`, in the order found:
// the point was given (true) or the input was cancelled (false).
template <typename Osuma> bool poimi(MapControl& ohjain, MapDatabase& kartta, const QString& kehote, const Osuma& osuma)
{
    const std::optional<platform::mapcad::PointInput> piste = ohjain.getPoint(kehote);
    // Only key code 13 counts as a given point. Another code, or no point at all, is a cancel.
    if (!piste || piste->keyCode != 13)
        return false;
    ohjain.setPickTolerance(Poimintatoleranssi);
    // Each search goes on from the handle of the previous hit, with 0 for the first one. The step
    // uses the hit itself, not the record, so a hit without a record does not stop the walk.
    for (auto hit = ohjain.hitTest(1, piste->x, piste->y, 0); hit;
         hit = ohjain.hitTest(1, piste->x, piste->y, hit->handle)) {
        if (kartta.gotoHandle(hit->handle))
            osuma(kartta);
    }
    return true;
}

QString kentta(const MapDatabase& kartta, const char* nimi)
{
    return kartta.getField(nimi).trimmed();
}

} // namespace

// Every record hit is kept, whatever its section or layer; ValitsePieninKohde does the sorting
// out. A database error gives 0, the same as no hits, so -1 means a cancel and nothing else.
int ValitseKohde(const QString& polku, MapControl& ohjain, QList<KohdeTietue>& kohteet, const Opaste& opaste)
{
    kohteet.clear();
    KarttaPaikalla kartta(ohjain, polku);
    if (!kartta) {
        common::show("Tietoja ei voida hakea.");
        return 0;
    }
    ohjaa(opaste, "Valitse kohde napsauttamalla vasemmalla painikkeella");
    int tulos = 0;
    try {
        const bool annettu = poimi(ohjain, *kartta, "Vasen=valitse kohde, oikea=peruuta", [&](const MapDatabase& k) {
            kohteet << KohdeTietue{kentta(k, "SECTION"), kentta(k, "ID"), kentta(k, "DESCR"), kentta(k, "LAYER"),
                                   common::Val(k.getField("VY2"))};
        });
        tulos = annettu ? int(kohteet.size()) : -1;
    } catch (const platform::db::Error& virhe) {
        NaytaKarttavirhe(virhe);
        kohteet.clear();
        tulos = 0;
    }
    // The error branch does not return, so the guidance is cleared on that path too.
    ohjaa(opaste, {});
    return tulos;
}

// A map that cannot be read gives -1 here, not 0. A caller that asks again after 0 hits would
// otherwise go round for ever on a broken map.
int ValitseKerroksenKuvio(const QString& polku, MapControl& ohjain, QList<KuvioTietue>& kuviot, const QString& avain,
                          const Opaste& opaste)
{
    kuviot.clear();
    KarttaPaikalla kartta(ohjain, polku);
    if (!kartta) {
        common::show("Tietoja ei voida hakea.");
        return -1;
    }
    ohjaa(opaste, "Valitse kohde napsauttamalla sitä vasemmalla painikkeella");
    int tulos = -1;
    try {
        const bool annettu = poimi(ohjain, *kartta, "Vasen=valitse kohde, oikea=peruuta", [&](const MapDatabase& k) {
            if (kentta(k, "LAYER") == avain.trimmed())
                kuviot << KuvioTietue{kentta(k, "ID"), kentta(k, "LAYER"), kentta(k, "VY2"), kentta(k, "VX2")};
        });
        tulos = annettu ? int(kuviot.size()) : -1;
    } catch (const platform::db::Error& virhe) {
        NaytaKarttavirhe(virhe);
        kuviot.clear();
        tulos = -1;
    }
    ohjaa(opaste, {});
    return tulos;
}

// The kinds are ranked, not compared with each other: a line wins over an obstacle of any size,
// and an obstacle over a parcel. `indeksi` and `laji` are set only when the result is true.
bool ValitsePieninKohde(const QList<KohdeTietue>& kohteet, int& indeksi, QString& laji, const QString& viivat,
                        const QString& esteet, const QString& lohkot)
{
    if (kohteet.isEmpty()) {
        common::show("Kartan kohdetta ei löydy", common::Icon::Warning);
        return false;
    }
    int viiva = -1;
    int este = -1;
    int lohko = -1;
    // The strict comparison keeps the earlier of equal areas: for 500, 300 and 300 the choice goes
    // from position 0 to 1 and stays there.
    const auto pienempi = [&](int valittu, int i) {
        return valittu < 0 || kohteet.at(i).VY2 < kohteet.at(valittu).VY2 ? i : valittu;
    };
    for (int i = 0; i < int(kohteet.size()); ++i) {
        const KohdeTietue& kohde = kohteet.at(i);
        // Other sections are passed over, such as the "P" records that hold the corners of a
        // polygon.
        if (kohde.SECTION != "E")
            continue;
        if (kohde.LAYER == viivat)
            viiva = i;
        else if (kohde.LAYER == esteet)
            este = pienempi(este, i);
        else if (kohde.LAYER == lohkot)
            lohko = pienempi(lohko, i);
    }
    if (viiva >= 0) {
        indeksi = viiva;
        laji = "viiva";
    } else if (este >= 0) {
        indeksi = este;
        laji = "este";
    } else if (lohko >= 0) {
        indeksi = lohko;
        laji = "lohko";
    } else {
        // Something was hit, but nothing on the three layers, and this is not told to the user.
        return false;
    }
    return true;
}

int PieninKuvio(const QList<KuvioTietue>& kuviot)
{
    int pienin = -1;
    for (int i = 0; i < int(kuviot.size()); ++i) {
        // The areas are texts here and must be compared as numbers: as text "1000" would come
        // before "900".
        if (pienin < 0 || common::Val(kuviot.at(i).VY2) < common::Val(kuviot.at(pienin).VY2))
            pienin = i;
    }
    return pienin;
}

// The blinking comes before the question so that the user sees which figure is meant. An empty
// result covers a map that did not open, any answer but Yes and a failed deletion alike.
QString KysyJaPoistaKohde(const QString& polku, MapControl& ohjain, const QString& id, const QString& laji)
{
    KarttaPaikalla kartta(ohjain, polku);
    if (!kartta)
        return {};
    VilkutaKohdetta(*kartta, ohjain, 2, id);
    if (common::ask("Poistetaanko tämä " + laji + "?", common::Icon::Question, common::Buttons::YesNoDefaultNo,
                    common::Answer::No) != common::Answer::Yes)
        return {};
    return PoistaKohde(*kartta, id) ? id : QString();
}

} // namespace basKartta
