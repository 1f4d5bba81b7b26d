/*
 * Runs two pointing tools on the canvas, one for the distance of two points and one for a path of
 * joined segments. Both wait for points with a rubber band, keep the window's running readout in
 * step and add their figures to a database opened in slot 2. Two small guard classes tie the
 * readout and the slot to a scope, so that both are given back on a cancel and on a database error
 * alike. An empty result stands for a cancel and for a failed drawing.
 */
#include "maps/Mittaukset.h"

#include "common/NumberRules.h"
#include "common/Presenter.h"
#include "maps/Karttatietokanta.h"
#include "maps/Kohteenvalinta.h"
#include "maps/Kuvionpiirto.h"
#include "platform/db/Error.h"

#include <QPointF>
#include <cmath>

namespace basKartta {

namespace {

using platform::mapcad::PointInput;
using platform::mapcad::RubberBand;

// The working database of the measurements, in slot 2 over the map.
constexpr int Paikka = 2;
constexpr int Kerroksen = 256;

// Key code 13 marks a pointed place; an empty input or another key code makes the tools below
// cancel or finish.
bool piste(const std::optional<PointInput>& syote)
{
    return syote && syote->keyCode == 13;
}

double etaisyys(QPointF a, QPointF b)
{
    return std::hypot(a.y() - b.y(), a.x() - b.x());
}

// Keeps the readout in step with the tool: started at a point, and stopped with
// its label emptied however the tool ends.
class Lukema {
public:
    // The display is held by reference, so it must outlive this object; in both tools it is the
    // caller's argument.
    explicit Lukema(const Mittausnaytto& naytto) : naytto_(naytto) {}
    ~Lukema() { lopeta(); }
    Lukema(const Lukema&) = delete;
    Lukema& operator=(const Lukema&) = delete;

    void aloita(QPointF p)
    {
        if (naytto_.lukema)
            naytto_.lukema->aloita(naytto_.nimio, p.x(), p.y(), 0);
    }
    void jatka(QPointF p)
    {
        if (naytto_.lukema)
            naytto_.lukema->jatka(p.x(), p.y());
    }
    void lopeta()
    {
        // The check makes a second stop harmless: the tools call this themselves and the
        // destructor calls it again.
        if (naytto_.lukema && naytto_.lukema->paalla())
            naytto_.lukema->lopeta();
    }

private:
    const Mittausnaytto& naytto_;
};

// A figure just added, shown in the layer's colour.
void varita(MapControl& ohjain, const MapDatabase& kartta)
{
    ohjain.setEntityColour("*" + kartta.currentId(), Kerroksen);
}

// The database open in the working slot while the figures are added.
class Tyopaikka {
public:
    // Slot and scope go together: a database error thrown while figures are added still closes the
    // slot. The canvas and the database must outlive this object.
    Tyopaikka(MapControl& ohjain, MapDatabase& kartta) : ohjain_(ohjain) { ohjain_.openSlot(Paikka, kartta); }
    ~Tyopaikka() { ohjain_.closeSlot(Paikka); }
    Tyopaikka(const Tyopaikka&) = delete;
    Tyopaikka& operator=(const Tyopaikka&) = delete;

private:
    MapControl& ohjain_;
};

} // namespace

// One variable carries both inputs. A cancelled first point skips the second question and then
// fails the test below as well, so the result stays empty and `pituus` untouched.
QString MittaaEtaisyys(MapControl& ohjain, const Mittausnaytto& naytto, double& pituus, bool piirra,
                       const QString& polku, const QString& kerros, double sade)
{
    Lukema lukema(naytto);
    ohjaa(naytto.opaste, "Mittaa kahden pisteen etäisyys");
    std::optional<PointInput> syote = ohjain.getPoint("1. piste. Vasen=osoita, oikea=peruuta");
    QPointF eka;
    if (piste(syote)) {
        eka = QPointF(syote->x, syote->y);
        lukema.aloita(eka);
        syote = ohjain.getPointRubberBand("2. piste. Vasen=mittaa, oikea=peruuta", eka.x(), eka.y(), RubberBand::Line);
        lukema.lopeta();
    }
    QString tulos;
    if (piste(syote)) {
        const QPointF toka(syote->x, syote->y);
        if (!piirra) {
            // The straight distance: (0, 0) and (3, 4) give 5.
            pituus = etaisyys(eka, toka);
            tulos = common::Str(pituus);
        } else if (std::optional<MapDatabase> kartta = AvaaPiirtoon(polku, kerros)) {
            try {
                // Made inside the try block, so the slot is already closed when the handler runs.
                Tyopaikka paikka(ohjain, *kartta);
                kartta->addCircle({}, eka.x(), eka.y(), sade);
                // The colouring goes by the current ID, so it has to follow its own figure before
                // the next one is added.
                varita(ohjain, *kartta);
                kartta->addLine({}, toka.x(), toka.y(), eka.x(), eka.y());
                varita(ohjain, *kartta);
                kartta->addCircle({}, toka.x(), toka.y(), sade);
                varita(ohjain, *kartta);
                ohjain.setEntityColour({}, Kerroksen);
                // Set after the figures are in, so a drawing that fails leaves the caller's value
                // as it was.
                pituus = etaisyys(eka, toka);
                tulos = kartta->currentId();
            } catch (const platform::db::Error&) {
                // A database error is not told here; the caller gets the same empty result as from
                // a cancel.
                tulos.clear();
            }
        }
    }
    ohjaa(naytto.opaste, {});
    return tulos;
}

QString MittaaMatka(const QString& polku, const QString& kerros, MapControl& ohjain, const Mittausnaytto& naytto,
                    double sade)
{
    // Opened before the first question, since each segment is stored as soon as its end is
    // pointed.
    std::optional<MapDatabase> kartta = AvaaPiirtoon(polku, kerros);
    if (!kartta) {
        common::show(PiirtamistaEiVoida);
        return {};
    }
    Lukema lukema(naytto);
    // Empty until the first segment is in. That decides whether the start circle is still to be
    // drawn, whether the right button may add a last point, and whether the caller gets a result.
    QString viiva;
    {
        // The inner block closes the slot before `kartta` is released below; the slot was opened
        // on that database.
        Tyopaikka paikka(ohjain, *kartta);
        try {
            ohjaa(naytto.opaste, "Mittaa matka. Osoita  reitin taitepisteet vasemmalla näppäimellä.");
            std::optional<PointInput> syote = ohjain.getPoint("1. piste. Vasen=osoita, oikea=peruuta");
            if (piste(syote)) {
                const QPointF alku(syote->x, syote->y);
                QPointF edellinen = alku;
                lukema.aloita(alku);
                // Adds the segment from the previous point to the new one. With points A, B and C
                // the first call draws the circle at A and starts a line A-B under a new ID, and
                // the second passes that ID on with B-C, so the path stays one line.
                const auto lisaa = [&](QPointF uusi) {
                    lukema.jatka(uusi);
                    if (viiva.isEmpty()) {
                        kartta->addCircle({}, alku.x(), alku.y(), sade);
                        varita(ohjain, *kartta);
                    }
                    kartta->addLine(viiva, uusi.x(), uusi.y(), edellinen.x(), edellinen.y());
                    viiva = kartta->currentId();
                    ohjain.setEntityColour(viiva, Kerroksen);
                    edellinen = uusi;
                };
                // Until a segment exists the right button cancels; after the first one the prompt
                // says that it ends the path.
                QString kehote = "Vasen=seuraava piste, oikea=peruuta";
                for (;;) {
                    syote = ohjain.getPointRubberBand(kehote, edellinen.x(), edellinen.y(), RubberBand::Line);
                    if (!piste(syote))
                        break;
                    lisaa(QPointF(syote->x, syote->y));
                    kehote = "Vasen=seuraava piste, oikea=lopeta";
                }
                // The right button that ends a begun path gives its last point;
                // Esc and the stop button have none.
                if (!viiva.isEmpty() && syote && syote->rightButton) {
                    lisaa(QPointF(syote->x, syote->y));
                    // `lisaa` has just moved `edellinen` to the last point, so the end circle
                    // lands there. A path ended with Esc keeps its line and ID but gets no end
                    // circle.
                    kartta->addCircle({}, edellinen.x(), edellinen.y(), sade);
                    varita(ohjain, *kartta);
                }
            }
        } catch (const platform::db::Error&) {
            // The ID is dropped even if some segments were added before the error, so the caller
            // takes the path as not measured.
            viiva.clear();
        }
    }
    lukema.lopeta();
    kartta.reset();
    ohjaa(naytto.opaste, {});
    return viiva;
}

} // namespace basKartta
