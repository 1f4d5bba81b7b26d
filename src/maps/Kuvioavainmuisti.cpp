#include "maps/Kuvioavainmuisti.h"

#include "common/ErrorBoxes.h"
#include "common/Polut.h"
#include "common/Tiedostot.h"
#include "maps/Kartantiedostot.h"
#include "maps/Karttavirheet.h"
#include "maps/Kuvioavain.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/files/WholeFile.h"
#include "platform/mapcad/MapDatabase.h"
#include "platform/mapcad/MapFormat.h"

#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <algorithm>

namespace basKartta {

namespace {

using Avainmuisti = QMap<QString, int>;

const char AvainmuistinOtsake[] =
    "# Aravo: suurin kuvioavain, jonka kukin tilan kartan nimi on antanut. Älä poista tai muuta.";

// The map's name in the memory: its farm and its name in lower case; empty for
// a map in no farm of the maps folder.
QString muistinNimi(const QString& kartta, const QString& juuri)
{
    const QString paikka = KarttapaikkaTassaKodissa(platform::mapcad::withoutDataExtension(kartta), juuri);
    if (paikka.isEmpty())
        return {};
    const QString tila = PalautaKartanTila(paikka, juuri);
    const QString nimi = PalautaKartanNimi(paikka);
    if (tila.isEmpty() || nimi.isEmpty())
        return {};
    return (tila + "/" + nimi).toLower();
}

// What the file remembers; empty when there is no file. Throws
// platform::db::Error when the file is there but cannot be read: keys are
// never given, nor memories rewritten, without what it holds.
Avainmuisti lueAvainmuisti(const QString& tiedosto)
{
    Avainmuisti muisti;
    QFile luettava(tiedosto);
    if (!luettava.exists())
        return muisti;
    if (!luettava.open(QIODevice::ReadOnly))
        throw platform::db::Error(platform::db::CannotOpen,
                                  QString("Tiedostoa '%1' ei voi lukea: %2").arg(tiedosto, luettava.errorString()));
    const QByteArray sisalto = luettava.readAll();
    if (luettava.error() != QFileDevice::NoError)
        throw platform::db::Error(platform::db::DiskIo,
                                  QString("Tiedostoa '%1' ei voi lukea: %2").arg(tiedosto, luettava.errorString()));
    for (const QByteArray& tavut : sisalto.split('\n')) {
        const QString rivi = QString::fromUtf8(tavut);
        const qsizetype sarkain = rivi.lastIndexOf('\t');
        if (rivi.startsWith('#') || sarkain <= 0)
            continue;
        bool luku = false;
        const int numero = rivi.mid(sarkain + 1).trimmed().toInt(&luku);
        if (!luku || numero < 0)
            continue;
        // A line edited by hand may spell the names in another case.
        const QString nimi = rivi.left(sarkain).toLower();
        muisti[nimi] = std::max(muisti.value(nimi, numero), numero);
    }
    return muisti;
}

bool kirjoitaAvainmuisti(const QString& tiedosto, const Avainmuisti& muisti)
{
    // The record is written whole beside its place: a maps folder the user
    // cannot write is told as the folder it is, never as a file of ours.
    if (!SaakoKansioonKirjoittaa(Kansiotoimi::Kuvioavaimet, QFileInfo(tiedosto).absolutePath()))
        return false;
    QByteArray sisalto = QByteArray(AvainmuistinOtsake) + '\n';
    for (auto i = muisti.cbegin(); i != muisti.cend(); ++i)
        sisalto += i.key().toUtf8() + '\t' + QByteArray::number(i.value()) + '\n';
    platform::files::WholeFile uusi(tiedosto);
    if (uusi.open()) {
        uusi.device().write(sisalto);
        if (uusi.commit())
            return true;
    }
    return basTIEDOSTOT::NaytaLevyvirhe(
        common::Failure(common::tiedostovirheenNumero(uusi.error(), tiedosto), uusi.errorString()), tiedosto);
}

} // namespace

std::optional<int> MuistettuKuvionumero(const QString& kartta, const QString& juuri)
{
    const QString nimi = muistinNimi(kartta, juuri);
    if (nimi.isEmpty())
        return std::nullopt;
    const Avainmuisti muisti = lueAvainmuisti(PERUS::KuvioavaintenMuisti(juuri));
    const auto loytyi = muisti.constFind(nimi);
    return loytyi == muisti.cend() ? std::nullopt : std::optional<int>(*loytyi);
}

bool MuistaKuvionumerot(const QList<std::pair<QString, int>>& kartat, const QString& juuri)
{
    const QString tiedosto = PERUS::KuvioavaintenMuisti(juuri);
    Avainmuisti muisti;
    try {
        muisti = lueAvainmuisti(tiedosto);
    } catch (const platform::db::Error& virhe) {
        return basTIEDOSTOT::NaytaLevyvirhe(common::Failure(virhe), tiedosto);
    }
    bool muuttui = false;
    for (const auto& [kartta, numero] : kartat) {
        const QString nimi = muistinNimi(kartta, juuri);
        if (nimi.isEmpty() || muisti.value(nimi, -1) >= numero)
            continue;
        muisti[nimi] = numero;
        muuttui = true;
    }
    return !muuttui || kirjoitaAvainmuisti(tiedosto, muisti);
}

bool MuistaKarttojenAvaimet(const QStringList& kartat, const QString& juuri)
{
    QList<std::pair<QString, int>> numerot;
    for (const QString& kartta : kartat) {
        if (muistinNimi(kartta, juuri).isEmpty())
            continue;
        try {
            const platform::mapcad::MapDatabase avattu = platform::mapcad::MapDatabase::open(kartta);
            if (const std::optional<int> suurin = SuurinKuvionumero(avattu))
                numerot.append({kartta, *suurin});
        } catch (const platform::db::Error&) {
            // A map that cannot be read is gone as far as its keys go.
        }
        // The file goes next: no connection of ours is left holding it.
        platform::db::Database::closeIdle(platform::mapcad::dataFile(kartta));
    }
    return MuistaKuvionumerot(numerot, juuri);
}

bool MerkitseMuistetut(const QString& kartta, const QString& juuri)
{
    try {
        const std::optional<int> muistettu = MuistettuKuvionumero(kartta, juuri);
        if (!muistettu)
            return true;
        platform::mapcad::MapDatabase avattu = platform::mapcad::MapDatabase::open(kartta);
        MerkitseAnnetuksi(avattu, *muistettu);
        return true;
    } catch (const platform::db::Error& virhe) {
        return NaytaKarttavirhe(virhe);
    }
}

} // namespace basKartta
