/*
 * Lets the user point places on the canvas and turns them into a stored polygon or line. A polygon
 * first goes through two throwaway databases, one showing the pointed edges and one measuring the
 * figure after each corner; the map is written only after the area is accepted, from the corners
 * kept in memory. A line skips that stage and writes each segment to the map as it is pointed. A
 * slot is closed before the database shown in it goes away.
 */
#include "maps/Kuvionpiirto.h"

#include "common/ErrorBoxes.h"
#include "common/NumberRules.h"
#include "common/Presenter.h"
#include "maps/KartanPolut.h"
#include "maps/Kartansuoja.h"
#include "maps/Karttatasot.h"
#include "maps/Karttatietokanta.h"
#include "maps/Karttavirheet.h"
#include "maps/Otsikkotietueet.h"
#include "maps/Tyotiedostot.h"
#include "platform/db/Transaction.h"
#include "platform/mapcad/MapDatabase.h"
#include "platform/mapcad/MapFormat.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointF>
#include <QSet>
#include <memory>
#include <vector>

namespace basKartta {

namespace {

using platform::mapcad::MapDatabase;
using platform::mapcad::PointInput;
using platform::mapcad::RubberBand;

constexpr const char* TyoKuvio = "F0000001";
constexpr const char* Kuminauha = "TMP";

// A tool that cannot open the map: a map gone from disk is named, any other
// failure told as the tool not running.
void eiVoidaPiirtaa(const QString& polku)
{
    if (QFileInfo::exists(platform::mapcad::dataFile(polku)))
        common::show(PiirtamistaEiVoida);
    else
        common::show(KarttaPuuttuu(polku), common::Icon::Warning);
}

void aseta(const std::function<void(const QString&)>& kohde, const QString& teksti)
{
    if (kohde)
        kohde(teksti);
}

// A working database made anew, open; none when it cannot be made.
std::optional<MapDatabase> tyokartta(const QString& polku)
{
    // Files left under the same path are removed before the new database is made. A database error
    // gives an empty result instead of escaping the Tyokartat constructor, so the tool finds out
    // by testing both members.
    try {
        PoistaTyokartanTiedostot(polku);
        std::optional<MapDatabase> kartta = LuoTilapainenKartta(polku);
        // Thrown away when the tool ends: each corner need not wait for the disk.
        if (kartta)
            kartta->database().execute("PRAGMA synchronous = OFF");
        return kartta;
    } catch (const platform::db::Error&) {
        return std::nullopt;
    }
}

// Key code 13 alone counts as a pointed place. Missing input and every other key mean stop, so x
// and y may be read only after this returns true.
bool piste(const std::optional<PointInput>& syote)
{
    return syote && syote->keyCode == 13;
}

// The two working databases of the polygon tool, open in slots 2 and 3 while it
// runs, closed and deleted when it ends whatever happened.
class Tyokartat {
public:
    // Either database may be missing afterwards, and only one that exists is shown in its slot.
    // Kuviotyokalut uses the same path "temp" and the same slot 2, so the two tools must not run
    // at once.
    explicit Tyokartat(MapControl& ohjain) : ohjain_(ohjain)
    {
        const QString kansio = TyokarttojenKansio();
        QDir().mkpath(kansio);
        polut_ = {QDir(kansio).filePath("temp"), QDir(kansio).filePath("temp_B")};
        viivat = tyokartta(polut_[0]);
        kuvio = tyokartta(polut_[1]);
        if (viivat)
            ohjain_.openSlot(2, *viivat);
        if (kuvio)
            ohjain_.openSlot(3, *kuvio);
    }
    // The slots are closed first, while their databases still exist, then the databases, and the
    // files are deleted last, once nothing here holds them open.
    ~Tyokartat()
    {
        if (kuvio)
            ohjain_.closeSlot(3);
        if (viivat)
            ohjain_.closeSlot(2);
        kuvio.reset();
        viivat.reset();
        for (const QString& polku : polut_)
            PoistaTyokartanTiedostot(polku);
    }
    Tyokartat(const Tyokartat&) = delete;
    Tyokartat& operator=(const Tyokartat&) = delete;

    // The pointed edges, seen in slot 2; kuvio below is the polygon being measured, seen in slot
    // 3.
    std::optional<MapDatabase> viivat;
    std::optional<MapDatabase> kuvio;

private:
    MapControl& ohjain_;
    std::vector<QString> polut_;
};

// Stores the accepted corners under a key the map has never given; empty when
// the map does not open with the layer or no key is left (told).
QString tallenna(const QString& polku, const QString& kerros, MapControl& ohjain, const std::vector<QPointF>& kulmat,
                 const Kuviotaytto& taytto, const Piirtonaytto& naytto)
{
    std::optional<MapDatabase> kartta = AvaaPiirtoon(polku, kerros);
    if (!kartta)
        return {};
    ohjain.openSlot(1, *kartta);
    std::optional<QString> uusi;
    try {
        // The key is marked as given in the same change that stores the polygon.
        platform::db::Transaction muutos(kartta->database());
        uusi = UusiKuvioavain(*kartta);
        if (uusi) {
            kartta->beginPolygon(*uusi, taytto.taytto, taytto.kuvio);
            for (const QPointF& kulma : kulmat)
                kartta->addVertex(kulma.x(), kulma.y());
            kartta->closePolygon(*uusi);
            muutos.commit();
        }
    } catch (const platform::db::Error& virhe) {
        NaytaKarttavirhe(virhe);
        ohjain.closeSlot(1);
        return {};
    }
    if (!uusi) {
        aseta(naytto.opaste, {});
        ohjain.closeSlot(1);
        PERUS::NaytaVirheilmoitus("Kartta", "Kartalla ei ole vapaata kuvion tunnusta.", 0);
        return {};
    }
    ohjain.closeSlot(1);
    return *uusi;
}

} // namespace

// The layer name is compared without surrounding blanks. A parcel or obstacle layer falls back to
// fill 7 when no function is given, and a layer not named here gets 7, no pattern and colour 1.
Kuviotaytto KuvionTaytto(const QString& kerros, const std::function<int()>& oletustaytto)
{
    const QString k = kerros.trimmed();
    if (k == "LOHKOT" || k == "ESTEET")
        return {oletustaytto ? oletustaytto() : 7, {}, 1};
    if (k == "TEMP_POLYG")
        return {-1, "0102040810204080", 6};
    return {7, {}, 1};
}

// The corners live in two places: kulmat is what gets stored, while the working polygon only
// yields area and perimeter. The key stays empty after a cancel, an error or a refused area, but a
// database error or a later break-off leaves keskeytetty false.
QString PiirraKuvio(const QString& polku, const QString& kerros, MapControl& ohjain, bool& keskeytetty,
                    const Piirtonaytto& naytto)
{
    keskeytetty = false;
    Kuviotaytto taytto;
    std::vector<QPointF> kulmat;
    bool valmis = false;
    double ala = 0;
    double keha = 0;
    // The rubber lines stay in sight until the figure is stored or dropped.
    Tyokartat tyo(ohjain);
    {
        std::optional<MapDatabase> kartta;
        if (tyo.viivat && tyo.kuvio)
            kartta = AvaaPiirtoon(polku, kerros);
        if (!kartta) {
            eiVoidaPiirtaa(polku);
            // A tool that cannot start ends its repetition too.
            keskeytetty = true;
            return {};
        }
        taytto = KuvionTaytto(kerros, [&] { return LueOletustaytto(*kartta, kerros); });
        // The map was needed only for the default fill. It is closed while the user points, and
        // tallenna() opens it again for the write.
        kartta.reset();
        try {
            aseta(naytto.opaste, "Osoita piirrettävän alueen kulmapisteet vasemmalla painikkeella");
            std::optional<PointInput> syote = ohjain.getPoint("Aloituspiste. Vasen=osoita, oikea=lopeta");
            keskeytetty = !piste(syote);
            if (keskeytetty) {
                aseta(naytto.opaste, {});
                return {};
            }
            MapDatabase& kuvio = *tyo.kuvio;
            kuvio.beginPolygon(TyoKuvio, taytto.taytto, taytto.kuvio);
            kuvio.addVertex(syote->x, syote->y);
            kulmat.push_back({syote->x, syote->y});
            QString kehote = "Vasen=uusi kulma, oikea=seis";
            for (;;) {
                // A copy, not a reference: the push_back below may move the vector's contents, and
                // the old corner is still needed for the edge line.
                const QPointF edellinen = kulmat.back();
                syote = ohjain.getPointRubberBand(kehote, edellinen.x(), edellinen.y(), RubberBand::Line);
                if (piste(syote)) {
                    kulmat.push_back({syote->x, syote->y});
                    kuvio.addVertex(syote->x, syote->y);
                    // Closing after every corner brings the record's area and perimeter up to
                    // date. Corners (0,0), (100,0), (100,100) give 5000 m2, shown as 5000 / 10000
                    // = 0.5 ha, and a perimeter of about 341 m.
                    kuvio.closePolygon(TyoKuvio);
                    if (kuvio.seek(QString("E") + TyoKuvio)) {
                        ala = platform::mapcad::leadingNumber(kuvio.getField("VY2"));
                        keha = platform::mapcad::leadingNumber(kuvio.getField("VX2"));
                    }
                    if (naytto.nayta) {
                        aseta(naytto.ala, "Ala: " + common::Format(ala / 10000, "0.00") + " ha");
                        aseta(naytto.keha, "Kehä: " + common::Format(keha, "0") + " m");
                    }
                    tyo.viivat->addLine(Kuminauha, edellinen.x(), edellinen.y(), syote->x, syote->y);
                    ohjain.setEntityColour(Kuminauha, taytto.vari);
                    if (kulmat.size() >= 3)
                        kehote = "Vasen= uusi kulma, oikea= valmis";
                    continue;
                }
                if (kulmat.size() >= 3) {
                    valmis = true;
                    break;
                }
                // With one or two corners a stop asks first. Yes leaves valmis false, so nothing
                // is stored; any other answer goes round again from the last corner.
                const QString kysymys = "Kulmia on osoitettu vasta" + common::Str(int(kulmat.size())) +
                                        " kappaletta. Osoita vähintään 3 kulmaa!\r\nHaluatko keskeyttää?";
                // Breaking off stores nothing; with no one there to point, going on would only ask again.
                if (common::ask(kysymys, common::Icon::Question, common::Buttons::YesNoDefaultNo,
                                common::Answer::Yes) == common::Answer::Yes)
                    break;
            }
        } catch (const platform::db::Error& virhe) {
            NaytaKarttavirhe(virhe);
            valmis = false;
        }
    }
    QString tunnus;
    // A missing acceptance function counts as a refusal, so nothing is stored.
    if (valmis && naytto.tulos.HyvaksyPintaAla &&
        naytto.tulos.HyvaksyPintaAla(ala, keha, std::nullopt, "Piirretty kuvio ", true))
        tunnus = tallenna(polku, kerros, ohjain, kulmat, taytto, naytto);
    aseta(naytto.opaste, {});
    return tunnus;
}

// The map stays open in slot 1 for the whole tool. An error after some segments is told, and the
// ID they were given is still returned; a stop right after the first point returns an empty ID
// with keskeytetty false.
QString PiirraViiva(const QString& polku, const QString& kerros, MapControl& ohjain, bool& keskeytetty,
                    const Piirtonaytto& naytto)
{
    keskeytetty = false;
    std::optional<MapDatabase> kartta = AvaaPiirtoon(polku, kerros);
    if (!kartta) {
        eiVoidaPiirtaa(polku);
        keskeytetty = true;
        return {};
    }
    ohjain.openSlot(1, *kartta);
    QString tunnus;
    try {
        aseta(naytto.opaste, "Napsauta hiiren vasemmalla painikkeella aloituspistettä tai keskeytä oikealla");
        std::optional<PointInput> syote = ohjain.getPoint("Aloituspiste. Vasen=osoita, oikea=lopeta");
        keskeytetty = !piste(syote);
        if (!keskeytetty) {
            aseta(naytto.opaste, "Napsauta vasemmalla painikkeella seuraavaa pistettä tai lopeta oikealla");
            QPointF edellinen(syote->x, syote->y);
            QString kehote = "Seuraava piste. Vasen=osoita, oikea=lopeta";
            for (;;) {
                syote = ohjain.getPointRubberBand(kehote, edellinen.x(), edellinen.y(), RubberBand::Line);
                if (!piste(syote))
                    break;
                // The first segment is added with an empty ID, and currentId() then gives the one
                // it got. Passing that back joins the later segments to the same line.
                kartta->addLine(tunnus, edellinen.x(), edellinen.y(), syote->x, syote->y);
                tunnus = kartta->currentId();
                edellinen = QPointF(syote->x, syote->y);
                kehote = "Lopetuspiste. Vasen=osoita, oikea=lopeta";
            }
        }
    } catch (const platform::db::Error& virhe) {
        NaytaKarttavirhe(virhe);
    }
    aseta(naytto.opaste, {});
    ohjain.closeSlot(1);
    return tunnus;
}

} // namespace basKartta
