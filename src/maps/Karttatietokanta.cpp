#include "maps/Karttatietokanta.h"

#include "common/Tiedostot.h"
#include "maps/Karttavirheet.h"
#include "maps/Kerrosmuotoilut.h"
#include "maps/Kuvioavain.h"
#include "maps/Kuvioavainmuisti.h"
#include "maps/Tyotiedostot.h"
#include "platform/db/Transaction.h"
#include "platform/mapcad/MapFormat.h"

#include <QFile>
#include <QFileInfo>

namespace basKartta {

namespace {

using platform::mapcad::MapTextWidth;
using platform::mapcad::TemporaryTextWidth;

struct Kerros {
    const char* nimi;
    int vari;
    int laji;
};

constexpr Kerros UudenKartanKerrokset[] = {
    {"0", 7, 1},          {"LOHKOT", 6, 5},        {"ESTEET", 5, 5},    {"VIIVAT", 9, 5},
    {"LOHKOT_TXT", 7, 2}, {"LANNOITUS_TXT", 7, 2}, {"LANTA_TXT", 7, 2}, {"HOITO_TXT", 7, 2},
    {"KORJUU_TXT", 7, 2}, {"VAPAA_TXT", 7, 2},
};

struct Otsikko {
    const char* tunnus;
    const char* nimi;
    const char* vx1;
    const char* vy1;
};

constexpr Otsikko UudenKartanOtsikot[] = {
    {"1", "kartan_tiedot_1", "0", "0"}, {"2", "kartan_tiedot_2", "0", "0"}, {"3", "kartan_tiedot_3", "0", "0"},
    {"4", "kartan_tiedot_4", "0", "0"}, {"5", "polyg_taytto", "7", "7"},    {"6", "font_size", "21", "12"},
};

struct KerroksenAlkumuotoilu {
    const char* kerros;
    int vari;
    int viiva;
    int taytto;
};

// The fill given with VIIVAT goes nowhere: only LOHKOT and ESTEET keep one.
constexpr KerroksenAlkumuotoilu UudenKartanMuotoilut[] = {
    {"LOHKOT", 5, 1, 7}, {"ESTEET", 1, 1, 3}, {"VIIVAT", 5, 2, 7}};

void poistaKartta(const QString& polku)
{
    QFile::remove(platform::mapcad::dataFile(polku));
    QFile::remove(platform::mapcad::dataFile(polku) + "-journal");
    QFile::remove(platform::mapcad::companionFile(polku));
}

// Renames the map's two files to their final names, the index first; the data
// file's rename, which makes the map, is the last step. A name taken meanwhile
// is never overwritten. False, with the working files as they were, on failure.
bool siirraPaikalleen(const QString& tyonimi, const QString& polku)
{
    using platform::mapcad::companionFile;
    using platform::mapcad::dataFile;
    if (QFileInfo::exists(dataFile(polku)))
        return false;
    // An index left without its map (by a crash between the two renames) is no map's.
    QFile::remove(companionFile(polku));
    if (!QFile::rename(companionFile(tyonimi), companionFile(polku)))
        return false;
    if (!QFile::rename(dataFile(tyonimi), dataFile(polku))) {
        QFile::rename(companionFile(polku), companionFile(tyonimi));
        return false;
    }
    return true;
}

} // namespace

std::optional<MapDatabase> AvaaKarttaTietokanta(const QString& polku, const QString& kerros)
{
    try {
        MapDatabase kartta = MapDatabase::open(polku);
        if (!kerros.isEmpty() && !kartta.setCurrentLayer(kerros)) {
            NaytaKarttavirhe(platform::db::Error(platform::db::GeneralFailure, "Karttatasoa ei löydy: " + kerros));
            return std::nullopt;
        }
        return kartta;
    } catch (const platform::db::Error& virhe) {
        NaytaKarttavirhe(virhe);
        return std::nullopt;
    }
}

QString LuoUusiKartta(const QString& tiedostonimi, const QString& kansio)
{
    const QString nimi = tiedostonimi.section('.', 0, 0);
    const QString polku = (kansio.endsWith('/') ? kansio : kansio + "/") + nimi;
    // The map is made whole under a working name and then renamed into place, its
    // index first: a crash on the way leaves no map of the name (the working
    // files go at the next start), never one without its layers or formats.
    const QString tyonimi = UudenKartanTyonimi(kansio, nimi);
    bool tehty = false;
    try {
        if (QFileInfo::exists(platform::mapcad::dataFile(polku)))
            throw platform::db::Error(platform::db::GeneralFailure,
                                      QString("Tiedosto '%1' on jo olemassa").arg(platform::mapcad::dataFile(polku)));
        poistaKartta(tyonimi);
        {
            MapDatabase kartta = MapDatabase::create(tyonimi, MapTextWidth);
            tehty = true;
            platform::db::Transaction muutos(kartta.database());
            for (const Kerros& kerros : UudenKartanKerrokset)
                kartta.addLayer(kerros.nimi, kerros.vari, kerros.laji);
            for (const Otsikko& otsikko : UudenKartanOtsikot) {
                kartta.appendRecord();
                kartta.setField("SECTION", "V");
                kartta.setField("ID", otsikko.tunnus);
                kartta.setField("DESCR", otsikko.nimi);
                kartta.setField("VX1", otsikko.vx1);
                kartta.setField("VY1", otsikko.vy1);
            }
            kartta.createTextStyle("STANDARD", "Arial", 400, 0, 1.0);
            // A map made again under a name gives no key a map of the name has given.
            if (const std::optional<int> annettu = MuistettuKuvionumero(polku))
                MerkitseAnnetuksi(kartta, *annettu);
            muutos.commit();
        }
        for (const KerroksenAlkumuotoilu& m : UudenKartanMuotoilut) {
            if (!TallennaKerroksenMuotoilu(tyonimi, m.kerros, m.vari, m.viiva, m.taytto)) {
                poistaKartta(tyonimi);
                return {};
            }
        }
        if (!siirraPaikalleen(tyonimi, polku))
            throw platform::db::Error(platform::db::CannotOpen,
                                      QString("Tiedostoa '%1' ei voi luoda").arg(platform::mapcad::dataFile(polku)));
        return polku;
    } catch (const platform::db::Error& virhe) {
        // A half-made map would open later without its layers: its name stays free.
        if (tehty)
            poistaKartta(tyonimi);
        NaytaKarttavirhe(virhe);
        return {};
    }
}

std::optional<MapDatabase> LuoTilapainenKartta(const QString& polku)
{
    MapDatabase kartta = MapDatabase::create(polku, TemporaryTextWidth);
    platform::db::Transaction muutos(kartta.database());
    kartta.addLayer("0", 1, 1);
    kartta.addLayer("TEMP_POLYG", 6, 1);
    kartta.addLayer("TEMP_LINES", 6, 1);
    muutos.commit();
    const bool tiedot = basTIEDOSTOT::TiedostoOnOlemassa(platform::mapcad::dataFile(kartta.path()), true);
    const bool hakemisto = basTIEDOSTOT::TiedostoOnOlemassa(platform::mapcad::companionFile(kartta.path()), true);
    if (!tiedot || !hakemisto)
        return std::nullopt;
    return kartta;
}

std::optional<MapDatabase> AvaaPiirtoon(const QString& polku, const QString& kerros)
{
    try {
        MapDatabase kartta = MapDatabase::open(polku);
        if (!kartta.setCurrentLayer(kerros))
            return std::nullopt;
        return kartta;
    } catch (const platform::db::Error&) {
        return std::nullopt;
    }
}

int LueTekstinPituus(const QString& polku)
{
    try {
        return MapDatabase::open(polku).fieldWidth("TEXT");
    } catch (const platform::db::Error&) {
        return 0;
    }
}

} // namespace basKartta
