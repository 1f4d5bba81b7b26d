#include "maps/Kuvioavain.h"

#include "maps/Karttavirheet.h"
#include "maps/Kuvioavainmuisti.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "platform/mapcad/MapFormat.h"

#include <algorithm>
#include <cmath>

namespace basKartta {

namespace {

using platform::mapcad::MapDatabase;

// The highest well-formed key among the entities and the corners the map
// holds, read down the key index until one is found.
std::optional<int> suurinKartalla(const MapDatabase& kartta)
{
    std::optional<int> suurin;
    for (const char* laji : {"E", "P"}) {
        auto avaimet = kartta.database().prepare("SELECT ID FROM RECORDS WHERE SECTION = ?1 AND ID >= 'F0000000' AND "
                                                 "ID <= 'F9999999' ORDER BY ID DESC");
        avaimet.bind(1, QString(laji));
        while (avaimet.next()) {
            if (const std::optional<int> numero = KuvionNumero(avaimet.text("ID"))) {
                suurin = std::max(suurin.value_or(0), *numero);
                break;
            }
        }
    }
    return suurin;
}

// The mark V/7: its record and the number it holds.
struct Merkki {
    qint64 kahva = 0;
    std::optional<int> numero;
};

std::optional<Merkki> merkki(const MapDatabase& kartta)
{
    auto rivi = kartta.database().prepare("SELECT HANDLE, VX1 FROM RECORDS WHERE SECTION = 'V' AND TRIM(ID) = ?1 "
                                          "AND DELETED = 0 ORDER BY HANDLE LIMIT 1");
    rivi.bind(1, QString(KuvioavainOtsikko));
    if (!rivi.next())
        return std::nullopt;
    Merkki m{rivi.integer("HANDLE"), {}};
    const double numero = platform::mapcad::leadingNumber(rivi.text("VX1"));
    // A mark past the last key leaves no key to give.
    if (numero >= 0)
        m.numero = int(std::min(std::floor(numero), double(ViimeinenKuvionumero) + 1));
    return m;
}

std::optional<int> merkitty(const MapDatabase& kartta)
{
    const std::optional<Merkki> m = merkki(kartta);
    return m ? m->numero : std::nullopt;
}

void merkitse(MapDatabase& kartta, int numero)
{
    platform::db::Transaction muutos(kartta.database());
    const std::optional<Merkki> m = merkki(kartta);
    if (!m || !kartta.gotoHandle(m->kahva)) {
        kartta.appendRecord();
        kartta.setField("SECTION", "V");
        kartta.setField("ID", KuvioavainOtsikko);
        kartta.setField("DESCR", KuvioavainOtsikonNimi);
        kartta.setField("VY1", "0");
    }
    kartta.setField("VX1", QString::number(numero));
    muutos.commit();
}

} // namespace

QString KuvionTunnus(int numero)
{
    return "F" + QString::number(numero).rightJustified(7, u'0');
}

std::optional<int> KuvionNumero(const QString& id)
{
    if (id.size() != 8 || id[0] != u'F')
        return std::nullopt;
    int numero = 0;
    for (qsizetype i = 1; i < id.size(); ++i) {
        if (id[i] < u'0' || id[i] > u'9')
            return std::nullopt;
        numero = numero * 10 + (id[i].unicode() - u'0');
    }
    return numero;
}

std::optional<int> SuurinKuvionumero(const MapDatabase& kartta)
{
    const std::optional<int> merkki = merkitty(kartta);
    const std::optional<int> kartalla = suurinKartalla(kartta);
    if (merkki && kartalla)
        return std::max(*merkki, *kartalla);
    return merkki ? merkki : kartalla;
}

std::optional<QString> UusiKuvioavain(MapDatabase& kartta)
{
    std::optional<int> suurin = SuurinKuvionumero(kartta);
    // What a map of the name gave before this file came to be what it is.
    if (const std::optional<int> muistettu = MuistettuKuvionumero(kartta.path()))
        suurin = std::max(suurin.value_or(0), *muistettu);
    const int numero = suurin ? *suurin + 1 : 0;
    if (numero > ViimeinenKuvionumero)
        return std::nullopt;
    // The name remembers the key before the map gives it, so that a map file
    // lost, damaged or put back from an older backup takes none of its keys
    // along. A record that cannot be written has been told: no key is given.
    if (!MuistaKuvionumerot({{kartta.path(), numero}}))
        throw KerrottuKarttavirhe();
    merkitse(kartta, numero);
    return KuvionTunnus(numero);
}

void MerkitseAnnetuksi(MapDatabase& kartta, int numero)
{
    const std::optional<int> suurin = SuurinKuvionumero(kartta);
    if (suurin && *suurin >= numero)
        return;
    merkitse(kartta, std::min(numero, ViimeinenKuvionumero + 1));
}

void MuistaKuvioavaimet(MapDatabase& kartta, const QStringList& poistettavat)
{
    if (std::none_of(poistettavat.begin(), poistettavat.end(),
                     [](const QString& id) { return KuvionNumero(id.trimmed()).has_value(); }))
        return;
    const std::optional<int> kartalla = suurinKartalla(kartta);
    if (!kartalla)
        return;
    const std::optional<int> merkki = merkitty(kartta);
    if (merkki && *merkki >= *kartalla)
        return;
    merkitse(kartta, *kartalla);
}

} // namespace basKartta
