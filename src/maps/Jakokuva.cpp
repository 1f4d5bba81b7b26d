/*
 * Draws and asks the steps of splitting or joining polygons on a temporary working map. The sides
 * go in as lines "V1", "V2" and so on, and PiirraJakoviiva finds the sides a dividing line starts
 * and ends on by hitting those IDs; the resulting polygons are then drawn and shown with their
 * areas for the user to accept. Fields are read from the record the latest seek found, with "E"
 * before an entity's ID and "L" before a layer's name, so the order of seeks and reads matters.
 */
#include "maps/Jakokuva.h"

#include "common/NumberRules.h"
#include "common/Presenter.h"
#include "maps/Karttatietokanta.h"
#include "maps/Karttavirheet.h"
#include "platform/db/Error.h"
#include "platform/db/Transaction.h"
#include "platform/mapcad/MapFormat.h"

namespace basJaaKuvio {

namespace {

using platform::mapcad::PointInput;
using platform::mapcad::RubberBand;

constexpr int Poimintatoleranssi = 10;
constexpr int Viivavari = 2;

bool osoitettu(const std::optional<PointInput>& piste)
{
    // Both a missing point and any other key code count as giving up.
    return piste && piste->keyCode == 13;
}

// The number of the side line "V" & n hit at the point in slot 2; 0 when none.
int osuttuSivu(MapControl& ohjain, double x, double y)
{
    // The tolerance is raised for this one test and set back to 0 before the result is looked at,
    // so no return path leaves it on.
    ohjain.setPickTolerance(Poimintatoleranssi);
    const auto osuma = ohjain.hitTest(2, x, y, 0);
    ohjain.setPickTolerance(0);
    if (!osuma || !osuma->id.trimmed().startsWith(u'V'))
        return 0;
    // The number follows the letter: "V12" gives 12. Other entities, such as the "J" lines of the
    // division itself, have already given 0.
    return int(common::Val(osuma->id.trimmed().mid(1)));
}

// The point moved onto side n's line as drawn in the working database.
PisteTietue solmu(MapDatabase& kuva, int n, double x, double y)
{
    PisteTietue piste{x, y};
    if (!kuva.seek("EV" + QString::number(n)))
        return piste;
    // Reads from the side's record just found. That record is still current on return, and
    // PiirraJakoviiva relies on it for the side's start point.
    const auto luku = [&](const char* kentta) { return platform::mapcad::leadingNumber(kuva.getField(kentta)); };
    LaskeKohtisuoraPiste(luku("VX1"), luku("VY1"), luku("VX2"), luku("VY2"), x, y, piste.x, piste.y);
    return piste;
}

void merkitse(MapControl& ohjain, MapDatabase& kuva, const QString& id, const PisteTietue& piste, double sade)
{
    kuva.addCircle(id, piste.x, piste.y, sade);
    ohjain.setEntityColour(id, Viivavari);
}

// Draws the corners as the polygon of the ID in TEMP_POLYG, shown in the colour;
// its area as the map works it out.
double piirraKuvio(MapControl& ohjain, MapDatabase& kuva, const QString& id, const Kulmat& kulmat, int taytto, int vari)
{
    // New entities go to the current layer, so it is chosen before the polygon is begun.
    kuva.setCurrentLayer("TEMP_POLYG");
    kuva.beginPolygon(id, taytto, {});
    for (const PisteTietue& kulma : kulmat)
        kuva.addVertex(kulma.x, kulma.y);
    kuva.closePolygon(id);
    ohjain.setEntityColour(id, vari);
    // The polygon's record carries its area in VY2, so it can be read only after closing; 0 when
    // the record is not found.
    return kuva.seek("E" + id) ? platform::mapcad::leadingNumber(kuva.getField("VY2")) : 0;
}

common::Answer kysy(const QString& teksti, common::Answer vastaamatta)
{
    return common::ask(teksti, common::Icon::Question, common::Buttons::YesNoCancel, vastaamatta);
}

} // namespace

std::optional<MapDatabase> LuoTilapainenKartta(const QString& polku, int viiva, int vari)
{
    std::optional<MapDatabase> kuva = basKartta::LuoTilapainenKartta(polku);
    if (!kuva)
        return kuva;
    // The changes to both layers are committed together; a layer that is not found is passed over.
    platform::db::Transaction muutos(kuva->database());
    for (const char* kerros : {"TEMP_POLYG", "TEMP_LINES"}) {
        if (kuva->seek(QString("L") + kerros)) {
            kuva->setField("ECOLOR", QString::number(vari));
            kuva->setField("ELINE", QString::number(viiva));
        }
    }
    muutos.commit();
    return kuva;
}

bool LisaaViivat(MapDatabase& kuva, const Sivut& sivut)
{
    try {
        kuva.setCurrentLayer("TEMP_LINES");
        platform::db::Transaction muutos(kuva.database());
        // Element 0 is skipped, so the line numbers equal the indexes of sivut and 0 is free to
        // mean "no side" in osuttuSivu.
        for (std::size_t i = 1; i < sivut.size(); ++i) {
            const SivuTietue& s = sivut[i];
            kuva.addLine("V" + QString::number(i), s.x1, s.y1, s.x2, s.y2);
        }
        muutos.commit();
        return true;
    } catch (const platform::db::Error& virhe) {
        return basKartta::NaytaKarttavirhe(virhe, "Lisää viivat");
    }
}

int EtsiPolygViivanpaksuus(MapDatabase& kartta, const QString& id)
{
    // An entity that is not found gets the width 1.
    if (!kartta.seek("E" + id.trimmed()))
        return 1;
    int viiva = int(common::Val(kartta.getField("ELINE")));
    // The layer's name is read from the entity's record before seek moves to the layer, so the
    // ELINE below is the layer's. If the layer is not found, the ByLayer value itself is returned.
    if (viiva == platform::mapcad::ByLayer && kartta.seek("L" + kartta.getField("LAYER").trimmed()))
        viiva = int(common::Val(kartta.getField("ELINE")));
    return viiva;
}

bool PiirraJakoviiva(MapControl& ohjain, MapDatabase& kuva, Kulmat& viiva, int& p, int& q, double sade)
{
    viiva.clear();
    // Zero means "not hit yet" and drives both loops. When the user gives up midway, false is
    // returned with the points so far left in viiva and p possibly set.
    p = q = 0;
    std::optional<PointInput> piste;
    while (p == 0) {
        piste = ohjain.getPoint("Vasen=tee solmu, oikea=peruuta");
        if (!osoitettu(piste))
            return false;
        p = osuttuSivu(ohjain, piste->x, piste->y);
    }
    const PisteTietue solmu1 = solmu(kuva, p, piste->x, piste->y);
    // Read straight after solmu, while side p's record is still the current one.
    const PisteTietue sivunAlku{platform::mapcad::leadingNumber(kuva.getField("VX1")),
                                platform::mapcad::leadingNumber(kuva.getField("VY1"))};
    kuva.setCurrentLayer("TEMP_LINES");
    merkitse(ohjain, kuva, "Y1", solmu1, sade);
    viiva.push_back(solmu1);
    QString kehote = "Vasen=piste tai solmu, oikea=keskeytä";
    // Each point that misses the sides becomes a corner of the dividing line; the first one that
    // hits a side ends it. Side p may be hit again, in which case q equals p.
    while (q == 0) {
        piste = ohjain.getPointRubberBand(kehote, viiva.back().x, viiva.back().y, RubberBand::Line);
        if (!osoitettu(piste))
            return false;
        kehote = "Vasen=piste tai solmu, oikea=peruuta";
        PisteTietue uusi{piste->x, piste->y};
        q = osuttuSivu(ohjain, piste->x, piste->y);
        // Only an end point is moved onto the side's line; corners stay where they were clicked.
        if (q != 0) {
            uusi = solmu(kuva, q, piste->x, piste->y);
            kuva.setCurrentLayer("TEMP_LINES");
            merkitse(ohjain, kuva, "Y2", uusi, sade);
        }
        // The size is taken before the new point is added: with only the start point in viiva, the
        // first segment is "J1".
        const QString id = "J" + QString::number(viiva.size());
        kuva.addLine(id, viiva.back().x, viiva.back().y, uusi.x, uusi.y);
        ohjain.setEntityColour(id, Viivavari);
        viiva.push_back(uusi);
    }
    SuuntaaJakoviiva(viiva, p, q, sivunAlku);
    return true;
}

QString Hehtaareina(double ala, int desimaalit)
{
    // Zero decimals are handled apart so that no bare decimal point is left in the format. With
    // two decimals an area of 12345 m2 becomes 1.2345 and shows as "1.23 ha".
    const QString muoto = desimaalit == 0 ? QString("0") : "0." + QString(desimaalit, u'0');
    return common::Format(ala * 0.0001, muoto + " ha");
}

common::Answer NaytaJaetutKuviot(MapControl& ohjain, MapDatabase& kuva, const Kulmat& osa1, const Kulmat& osa2)
{
    try {
        // The last argument is the colour, and the question below names the parts by it: 1 is red
        // and 5 is blue, so the texts must change with the numbers.
        const double ala1 = piirraKuvio(ohjain, kuva, "P1", osa1, 5, 1);
        const double ala2 = piirraKuvio(ohjain, kuva, "P2", osa2, 6, 5);
        // Unanswered, the polygon stays as it is and the tool ends.
        return kysy("Punaisen kuvion ala: " + Hehtaareina(ala1) + "\n" + "Sinisen kuvion ala: " + Hehtaareina(ala2) +
                        "\r\r" + "Onko kuvio oikein?",
                    common::Answer::Cancel);
    } catch (const platform::db::Error& virhe) {
        basKartta::NaytaKarttavirhe(virhe, "Jaa kuvio");
        // Ok is not among the buttons of the question, so the caller can tell a drawing error from
        // the user's own answer.
        return common::Answer::Ok;
    }
}

common::Answer NaytaYhdistettyKuvio(MapControl& ohjain, MapDatabase& kuva, const Kulmat& kulmat)
{
    try {
        // The joined polygon uses the same ID "P1" as the first part of a division.
        const double ala = piirraKuvio(ohjain, kuva, "P1", kulmat, 5, 13);
        return kysy("Uuden kuvion ala: " + Hehtaareina(ala) + "\n" + "Onko kuvio oikein?", common::Answer::Cancel);
    } catch (const platform::db::Error& virhe) {
        basKartta::NaytaKarttavirhe(virhe, "Yhdistä kuvio");
        return common::Answer::Ok;
    }
}

} // namespace basJaaKuvio
