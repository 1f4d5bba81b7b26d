/*
 * Finds the parcel polygon under a click, computes a polygon's centre and shows linked polygons as
 * filled copies on a temporary map. The first two only read the map. The overlay object owns its
 * own database and map slot 2 from luo until its destructor, and marking copies records from the
 * map into that database. Database errors are caught here and shown, so callers see only an empty,
 * false or zero result.
 */
#include "maps/Liitoskuviot.h"

#include "common/Presenter.h"
#include "maps/KartanPolut.h"
#include "maps/Karttakohteet.h"
#include "maps/Karttatietokanta.h"
#include "maps/Karttavirheet.h"
#include "maps/Tyotiedostot.h"
#include "platform/mapcad/MapFormat.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <limits>

namespace basKartta {

namespace {

using platform::mapcad::fieldIndex;

// Copied records are read by field position, so the positions are looked up once by name.
const int Kerros = fieldIndex("LAYER");
const int Kuvaus = fieldIndex("DESCR");
const int Teksti = fieldIndex("TEXT");

// Fill code -11 with every bit of the 8 x 8 pattern set: a solid fill.
constexpr const char* Taytto = "-11";
// Sixteen hex digits of four bits each give the 64 bits of the pattern.
constexpr const char* Kuvio = "FFFFFFFFFFFFFFFF";

} // namespace

// A missing picking function counts as a cancel, so a caller that loops until cancelled still
// ends.
QString OsoitaLiitettavaLohko(const QString& polku, const KohteenValinta& valitse, bool& peruttu)
{
    peruttu = false;
    const QString lohkot = HaeKerroksenAvainTiedostosta(polku, "LOHKOT");
    QList<Osuma> osumat;
    const int n = valitse ? valitse(polku, osumat) : -1;
    if (n < 0) {
        peruttu = true;
        return {};
    }
    // Tested only after the click. Returning earlier on a map without the layer would give the
    // pointing loops an empty result at once, with no chance for the user to cancel.
    if (lohkot.isEmpty())
        return {};
    // Searching backwards gives the last match: for hits A and B on the parcel layer followed by C
    // on another, the result is B.
    const auto viimeinen = std::find_if(osumat.crbegin(), osumat.crend(),
                                        [&](const Osuma& osuma) { return osuma.LAYER.trimmed() == lohkot; });
    return viimeinen == osumat.crend() ? QString() : viimeinen->ID.trimmed();
}

// Walks the polygon's records and widens a box around its outer corners. `x` and `y` are written
// only on success.
bool EtsiKuvionKeskipiste(const QString& polku, const QString& id, double& x, double& y)
{
    const auto eiLoydy = [] {
        common::show("Kuvion keskipiste ei löydy.");
        return false;
    };
    std::optional<MapDatabase> kartta = AvaaKarttaTietokanta(polku);
    if (!kartta)
        return eiLoydy();
    const QString tunnus = id.trimmed();
    try {
        // Both the entity and its corner records must exist; the second seek leaves the database
        // at the corners, where the walk begins.
        if (!kartta->seek("E" + tunnus) || !kartta->seek("P" + tunnus))
            return eiLoydy();
        // The limits start reversed, so the first corner sets all four.
        constexpr double suuri = std::numeric_limits<double>::max();
        double xMin = suuri, yMin = suuri, xMax = -suuri, yMax = -suuri;
        bool kulmia = false;
        // The walk ends at the first record with another ID, so it relies on the polygon's records
        // following one another.
        for (bool on = true; on && !kartta->isEof() && kartta->getField("ID").trimmed() == tunnus;
             on = kartta->skip()) {
            if (kartta->getField("SECTION").trimmed() != "P" || !kartta->getField("DESCR").startsWith("VERTEX") ||
                kartta->getField("LAYER").trimmed() == "HOLE")
                continue;
            const double vx = platform::mapcad::leadingNumber(kartta->getField("VX1"));
            const double vy = platform::mapcad::leadingNumber(kartta->getField("VY1"));
            xMin = std::min(xMin, vx);
            xMax = std::max(xMax, vx);
            yMin = std::min(yMin, vy);
            yMax = std::max(yMax, vy);
            kulmia = true;
        }
        if (!kulmia)
            return eiLoydy();
        // For corners from x 100 to 300 this gives 100 + 200 / 2 = 200. It is the middle of the
        // box, which in a curved or L-shaped polygon can lie outside the polygon itself.
        x = xMin + (xMax - xMin) / 2;
        y = yMin + (yMax - yMin) / 2;
        return true;
    } catch (const platform::db::Error& virhe) {
        return NaytaKarttavirhe(virhe, "Etsi kuvion keskipiste");
    }
}

// The name is fixed, so two overlays cannot exist side by side.
QString Liitoskerros::polku()
{
    return QDir(TyokarttojenKansio()).filePath("temp_N");
}

// The slot is given the member, not the parameter, which has already been moved from.
Liitoskerros::Liitoskerros(MapControl& ohjain, MapDatabase kanta) : ohjain_(ohjain), kanta_(std::move(kanta))
{
    ohjain_.openSlot(2, kanta_);
    ohjain_.regenerate(2);
}

// Files left under the same name are removed before the new database is created. If creation
// fails, the database object is gone by the time the handler deletes what was written.
std::unique_ptr<Liitoskerros> Liitoskerros::luo(MapControl& ohjain)
{
    const QString tiedosto = polku();
    QDir().mkpath(TyokarttojenKansio());
    PoistaTyokartanTiedostot(tiedosto);
    try {
        MapDatabase kanta = MapDatabase::create(tiedosto, platform::mapcad::MapTextWidth);
        return std::unique_ptr<Liitoskerros>(new Liitoskerros(ohjain, std::move(kanta)));
    } catch (const platform::db::Error& virhe) {
        PoistaTyokartanTiedostot(tiedosto);
        NaytaKarttavirhe(virhe);
        return nullptr;
    }
}

// The slot lets go of the database before it is closed, and the path is read before the move
// empties `kanta_`.
Liitoskerros::~Liitoskerros()
{
    ohjain_.closeSlot(2);
    ohjain_.clearSlot(2);
    const QString tiedosto = kanta_.path();
    // The files go once the database is closed.
    {
        MapDatabase suljettava = std::move(kanta_);
    }
    PoistaTyokartanTiedostot(tiedosto);
}

// Adds a layer to the overlay once, with the colour and line type number the map gives it. A layer
// missing from the map gets 7 and 1, and a negative colour loses its sign: -3 becomes 3.
void Liitoskerros::lisaaKerros(MapDatabase& kartta, const QString& avain)
{
    if (kerrokset_.contains(avain))
        return;
    kerrokset_.insert(avain);
    int vari = 7;
    int laji = 1;
    if (kartta.seek("L" + avain)) {
        vari = std::abs(int(platform::mapcad::leadingNumber(kartta.getField("ECOLOR"))));
        laji = int(platform::mapcad::leadingNumber(kartta.getField("VX1")));
    }
    kanta_.addLayer(avain, vari, laji);
}

// A copy that is empty or does not begin with an "E" record is no entity, and nothing is pasted.
// The layer is added before the entity that lies on it.
bool Liitoskerros::merkitse(MapDatabase& kartta, const QString& id, bool vari)
{
    platform::mapcad::EntityCopy kopio = kartta.copyEntity(id);
    if (kopio.records.empty() || kopio.records.front().fields[0].trimmed() != "E")
        return false;
    auto& kohde = kopio.records.front().fields;
    lisaaKerros(kartta, kohde[size_t(Kerros)].trimmed());
    // The copy is marked before it is pasted, so the overlay's picture takes it as it is appended.
    if (kohde[size_t(Kuvaus)].startsWith("POLYGON")) {
        // The first ten characters stay and the fill code after them is replaced: "POLYGON   5"
        // becomes "POLYGON   -11". Entities of other kinds are pasted as they are.
        kohde[size_t(Kuvaus)] = kohde[size_t(Kuvaus)].left(10) + Taytto;
        kohde[size_t(Teksti)] = Kuvio;
    }
    kanta_.pasteEntity(kopio);
    // The current ID is that of the copy just pasted, so the colour has to be set before anything
    // else is added.
    if (vari)
        ohjain_.setEntityColour(kanta_.currentId(), -platform::mapcad::ByLayer);
    return true;
}

bool Liitoskerros::MerkitseLiitettyKuvio(MapDatabase& kartta, const QString& id, bool vari)
{
    try {
        return merkitse(kartta, id, vari);
    } catch (const platform::db::Error& virhe) {
        return NaytaKarttavirhe(virhe, "Tee liitetty kuvio käänteisiksi.");
    }
}

bool Liitoskerros::MerkitseLiitettyKuvio(const QString& kartanPolku, const QString& id, bool vari)
{
    std::optional<MapDatabase> kartta = AvaaKarttaTietokanta(kartanPolku);
    return kartta && MerkitseLiitettyKuvio(*kartta, id, vari);
}

int Liitoskerros::MerkitseLiitetyt(const QString& kartanPolku, const QStringList& idt)
{
    std::optional<MapDatabase> kartta = AvaaKarttaTietokanta(kartanPolku);
    if (!kartta)
        return 0;
    int merkitty = 0;

    // The copies go from file to file, and the overlay's picture is built once
    // from all of them: following each appended corner would cost more than
    // reading them all back.
    ohjain_.closeSlot(2);
    try {
        const platform::mapcad::PolygonFill taytto{Taytto, Kuvio};
        // The callback adds each layer as it is needed. If the call throws, the count stays 0 even
        // when some polygons were already copied.
        merkitty = kanta_.pasteEntities(
            *kartta, idt, [&](const QString& kerros) { lisaaKerros(*kartta, kerros); }, &taytto);
    } catch (const platform::db::Error& virhe) {
        NaytaKarttavirhe(virhe, "Tee liitetty kuvio käänteisiksi.");
    }
    // Runs after a failure too, since the slot was closed above and the overlay would otherwise
    // stay hidden.
    ohjain_.openSlot(2, kanta_);
    ohjain_.regenerate(2);
    return merkitty;
}

} // namespace basKartta
