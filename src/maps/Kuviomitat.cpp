#include "maps/Kuviomitat.h"

#include "common/Presenter.h"
#include "maps/Karttakohteet.h"
#include "maps/Karttatietokanta.h"
#include "maps/Karttavirheet.h"
#include "platform/mapcad/MapFormat.h"

#include <QSet>
#include <cmath>
#include <optional>

namespace basKartta {

namespace {

using platform::mapcad::leadingNumber;

std::optional<MapDatabase> avaaTiedoiksi(const QString& polku)
{
    try {
        return MapDatabase::open(polku);
    } catch (const platform::db::Error&) {
        common::show(TietojaEiVoidaHakea);
        return std::nullopt;
    }
}

bool onKohde(const MapDatabase& kartta, const QString& avain, const QString& id)
{
    return kartta.getField("SECTION").trimmed() == "E" && kartta.getField("LAYER").trimmed() == avain &&
           kartta.getField("ID").trimmed() == id;
}

// The first entity record of the layer with the ID in record order. The key
// finds the first record of the ID at once; only when that one lies on another
// layer are the records scanned.
bool etsiKohde(MapDatabase& kartta, const QString& avain, const QString& id)
{
    const QString a = avain.trimmed();
    const QString i = id.trimmed();
    if (i.isEmpty())
        return false;
    if (!kartta.seek("E" + i))
        return false;
    if (onKohde(kartta, a, i))
        return true;
    for (bool lisaa = kartta.moveFirst(); lisaa; lisaa = kartta.skip()) {
        if (onKohde(kartta, a, i))
            return true;
    }
    return false;
}

int kysely(MapDatabase& kartta, const QString& avain, bool sisalla, const QString& lohko, bool lohkot,
           QStringList& tunnukset)
{
    tunnukset.clear();
    const QString a = avain.trimmed();
    const QString oma = lohko.trimmed();
    try {
        kartta.selectQueryPolygon(oma);
        for (bool loytyi = kartta.queryPolygon(sisalla ? 1 : 2, 0); loytyi;
             loytyi = kartta.queryPolygon(sisalla ? 1 : 2, kartta.currentHandle())) {
            const QString id = kartta.getField("ID").trimmed();
            if (kartta.getField("LAYER").trimmed() == a && !(lohkot && id == oma))
                tunnukset << id;
        }
        if (lohkot)
            kartta.endQuery();
        return int(tunnukset.size());
    } catch (const platform::db::Error& virhe) {
        tunnukset.clear();
        NaytaKarttavirhe(virhe);
        return -1;
    }
}

template <typename Tulos, typename Tyo> Tulos tiedoista(const QString& polku, Tulos virheella, Tyo tyo)
{
    std::optional<MapDatabase> kartta = avaaTiedoiksi(polku);
    return kartta ? tyo(*kartta) : virheella;
}

bool laske(MapDatabase& kartta, const QString& lohkot, const QString& esteet, const QString& lohko,
           QSet<QString>& polku, Lohkonala& tulos)
{
    Lohkonala t;
    QStringList sisemmat;
    if (kysely(kartta, lohkot, true, lohko, true, sisemmat) < 0)
        return false;
    polku.insert(lohko.trimmed());
    for (const QString& sisempi : sisemmat) {
        if (polku.contains(sisempi))
            continue;
        Lohkonala s;
        if (!laske(kartta, lohkot, esteet, sisempi, polku, s)) {
            polku.remove(lohko.trimmed());
            return false;
        }
        t.lohkojenAla += s.netto;
        t.lohkojenKeha += s.keha;
    }
    polku.remove(lohko.trimmed());
    QStringList estelista;
    if (kysely(kartta, esteet, true, lohko, false, estelista) < 0)
        return false;
    for (const QString& este : estelista) {
        double ala = 0;
        double keha = 0;
        if (!HaeKuvionAlaJaKeha(kartta, esteet, este, ala, keha))
            return false;
        t.esteidenAla += ala;
        t.esteidenKeha += keha;
    }
    if (!HaeKuvionAlaJaKeha(kartta, lohkot, lohko, t.ala, t.keha))
        return false;
    t.netto = t.ala - t.esteidenAla - t.lohkojenAla;
    tulos = t;
    return true;
}

} // namespace

bool HaeKuvionAlaJaKeha(MapDatabase& kartta, const QString& avain, const QString& id, double& ala, double& keha)
{
    try {
        if (!etsiKohde(kartta, avain, id))
            return false;
        ala = leadingNumber(kartta.getField("VY2"));
        keha = leadingNumber(kartta.getField("VX2"));
        return true;
    } catch (const platform::db::Error& virhe) {
        return NaytaKarttavirhe(virhe);
    }
}

bool HaeKuvionAlaJaKeha(const QString& polku, const QString& avain, const QString& id, double& ala, double& keha)
{
    return tiedoista(polku, false,
                     [&](MapDatabase& kartta) { return HaeKuvionAlaJaKeha(kartta, avain, id, ala, keha); });
}

bool HaeViivanPituus(const QString& polku, const QString& id, double& pituus)
{
    return tiedoista(polku, false, [&](MapDatabase& kartta) {
        try {
            const QString tunnus = id.trimmed();
            double summa = 0;
            bool loytyi = false;
            for (bool lisaa = kartta.moveFirst(); lisaa; lisaa = kartta.skip()) {
                if (kartta.getField("SECTION").trimmed() != "E" || kartta.getField("ID").trimmed() != tunnus ||
                    kartta.getField("DESCR").trimmed() != "LINE")
                    continue;
                const double dx = leadingNumber(kartta.getField("VX1")) - leadingNumber(kartta.getField("VX2"));
                const double dy = leadingNumber(kartta.getField("VY1")) - leadingNumber(kartta.getField("VY2"));
                summa += std::sqrt(dx * dx + dy * dy);
                loytyi = true;
            }
            if (loytyi)
                pituus = summa;
            return loytyi;
        } catch (const platform::db::Error& virhe) {
            return NaytaKarttavirhe(virhe);
        }
    });
}

int HaeLohkonEsteet(MapDatabase& kartta, const QString& esteet, bool sisalla, const QString& lohko,
                    QStringList& tunnukset)
{
    return kysely(kartta, esteet, sisalla, lohko, false, tunnukset);
}

int HaeLohkonEsteet(const QString& polku, const QString& esteet, bool sisalla, const QString& lohko,
                    QStringList& tunnukset)
{
    tunnukset.clear();
    return tiedoista(polku, -1,
                     [&](MapDatabase& kartta) { return HaeLohkonEsteet(kartta, esteet, sisalla, lohko, tunnukset); });
}

int HaeLohkonSisaltamatLohkot(MapDatabase& kartta, const QString& lohkot, bool sisalla, const QString& lohko,
                              QStringList& tunnukset)
{
    return kysely(kartta, lohkot, sisalla, lohko, true, tunnukset);
}

int HaeLohkonSisaltamatLohkot(const QString& polku, const QString& lohkot, bool sisalla, const QString& lohko,
                              QStringList& tunnukset)
{
    tunnukset.clear();
    return tiedoista(polku, -1, [&](MapDatabase& kartta) {
        return HaeLohkonSisaltamatLohkot(kartta, lohkot, sisalla, lohko, tunnukset);
    });
}

bool LaskeLohkonAla(MapDatabase& kartta, const QString& lohkot, const QString& esteet, const QString& lohko,
                    Lohkonala& tulos)
{
    QSet<QString> polku;
    return laske(kartta, lohkot, esteet, lohko, polku, tulos);
}

bool LaskeLohkonAla(const QString& polku, const QString& lohkot, const QString& esteet, const QString& lohko,
                    Lohkonala& tulos)
{
    return tiedoista(polku, false,
                     [&](MapDatabase& kartta) { return LaskeLohkonAla(kartta, lohkot, esteet, lohko, tulos); });
}

bool NaytaKohteenMitat(const QString& polku, MapControl& ohjain, const QString& viivat, const QString& esteet,
                       const QString& lohkot, const QString& id, const QString& kerros, const maps::Tulosikkuna& tulos)
{
    if (std::optional<MapDatabase> kartta = AvaaKarttaTietokanta(polku))
        VilkutaKohdetta(*kartta, ohjain, 2, id);
    const QString k = kerros.trimmed();
    if (k == viivat.trimmed()) {
        double pituus = 0;
        if (!HaeViivanPituus(polku, id, pituus))
            return false;
        if (tulos.NaytaPituus)
            tulos.NaytaPituus(pituus, "Viivan pituus");
        return true;
    }
    if (k == esteet.trimmed()) {
        double ala = 0;
        double keha = 0;
        if (!HaeKuvionAlaJaKeha(polku, esteet, id, ala, keha))
            return false;
        if (tulos.NaytaPintaAla)
            tulos.NaytaPintaAla(ala, keha, std::nullopt, "Viljelyesteen ala", true);
        return true;
    }
    if (k == lohkot.trimmed()) {
        QStringList leikkaavat;
        const int n = HaeLohkonEsteet(polku, esteet, false, id, leikkaavat);
        if (n < 0)
            return false;
        if (n > 0) {
            common::show(LeikkaavaEste, common::Icon::Warning);
            return false;
        }
        Lohkonala ala;
        if (!LaskeLohkonAla(polku, lohkot, esteet, id, ala))
            return false;
        if (tulos.NaytaPintaAla)
            tulos.NaytaPintaAla(ala.ala, ala.keha, ala.esteidenAla + ala.lohkojenAla, "Lohkon ala", true);
        return true;
    }
    return false;
}

} // namespace basKartta
