/*
 * Checks folders and files before a map is made, restored or opened, and decides how a
 * background's name is stored. The checks come in pairs: one function returns the reason as text,
 * empty when nothing stands in the way, and its partner shows that text as a warning and returns a
 * bool. Nothing here creates or changes a file, so the answers hold only for the moment of asking.
 * The length check measures the same stored form of the name that the naming function gives.
 */
#include "maps/Kartantiedostot.h"

#include "common/Presenter.h"
#include "maps/KartanPolut.h"
#include "maps/Karttakansiot.h"
#include "platform/mapcad/MapFormat.h"

#include <QDir>
#include <QFileInfo>

namespace basKartta {

namespace {

// Turns a reason into an answer: an empty text shows nothing and gives true, any other is shown
// and gives false.
bool varoita(const QString& viesti)
{
    if (!viesti.isEmpty())
        common::show(viesti, common::Icon::Warning);
    return viesti.isEmpty();
}

QString kartanKansio(const QString& kartta)
{
    return QDir::cleanPath(QFileInfo(platform::mapcad::dataFile(kartta)).absolutePath());
}

const QString Oikeudet = "Anna itsellesi kirjoitusoikeus kansioon esimerkiksi tiedostonhallinnan ominaisuuksista";

} // namespace

QString KansioEiKirjoitettava(Kansiotoimi toimi, const QString& kansio, const QString& kartta)
{
    const QFileInfo tiedot(kansio);
    // Both tests must hold, so a folder that does not exist is refused with the same text as one
    // without write permission.
    if (tiedot.isDir() && tiedot.isWritable())
        return {};
    switch (toimi) {
    case Kansiotoimi::UusiKartta:
        return "Karttaa ei voi luoda: sinulla ei ole kirjoitusoikeutta tilan kansioon\r" + kansio + "\r" + Oikeudet +
               ", tai luo kartta toisen tilan kansioon.";
    case Kansiotoimi::UusiTila:
        return "Tilaa ei voi luoda: sinulla ei ole kirjoitusoikeutta karttojen kansioon\r" + kansio + "\r" + Oikeudet +
               ", ja luo tila sitten uudelleen.";
    case Kansiotoimi::Kuvioavaimet:
        return "Karttaa ei voi muuttaa: sinulla ei ole kirjoitusoikeutta karttojen kansioon\r" + kansio +
               "\rjohon ohjelma kirjaa karttojen antamat kuvioavaimet. " + Oikeudet + ", ja yritä sitten uudelleen.";
    // The restore text is built after the switch, where an empty map name selects the wording
    // about a backup in general.
    case Kansiotoimi::Palautus:
        break;
    }
    return "Karttaa ei voi palauttaa: sinulla ei ole kirjoitusoikeutta tilan kansioon\r" + kansio + "\r" +
           (kartta.isEmpty() ? QString("johon kartan varmuuskopio palautettaisiin.")
                             : "johon kartta " + PalautaKartanNimi(kartta) + " palautettaisiin.") +
           " " + Oikeudet + ", tai palauta kartta toisen tilan kansioon.";
}

bool SaakoKansioonKirjoittaa(Kansiotoimi toimi, const QString& kansio, const QString& kartta)
{
    return varoita(KansioEiKirjoitettava(toimi, kansio, kartta));
}

QString TilanKansio(const QString& tiedosto, const QString& juuri)
{
    // The canonical path is empty for something that does not exist, so the folder must be there
    // already, though the file itself need not be.
    const QString kansio = QFileInfo(QFileInfo(tiedosto).absolutePath()).canonicalFilePath();
    const QString kartat = QFileInfo(juuri).canonicalFilePath();
    if (kansio.isEmpty() || kartat.isEmpty())
        return {};
    const QFileInfo tila(kansio);
    // With the root /koti/a_kartat, the file T/x.dbf gives /koti/a_kartat/T. A file directly in
    // the root fails because its folder's parent is /koti, and T/U/x.dbf fails because the parent
    // is T.
    if (QFileInfo(tila.absolutePath()).canonicalFilePath() != kartat || OnVarmuuskopioidenKansio(tila.fileName()))
        return {};
    return kansio;
}

QString KartanTiedostoPuuttuu(const QString& polku)
{
    const QString tiedot = platform::mapcad::dataFile(polku);
    // The data file is tested first, so when both are missing only that one is named. A directory
    // of the same name does not count.
    if (!QFileInfo(tiedot).isFile())
        return "Karttatiedostoa ei löydy:\r" + tiedot +
               "\rKartta on ehkä poistettu tai sen tilan kansio nimetty uudelleen. Palauta kartan varmuuskopio "
               "(sen .dbf- ja .ndx-tiedosto) painikkeella \"Palauta\".";
    const QString indeksi = platform::mapcad::companionFile(polku);
    if (!QFileInfo(indeksi).isFile())
        return "Kartan indeksitiedostoa ei löydy:\r" + indeksi +
               "\rPalauta kartan varmuuskopio (sen .dbf- ja .ndx-tiedosto) painikkeella \"Palauta\", tai kopioi "
               "indeksitiedosto kartan kansioon.";
    return {};
}

bool KartanTiedostotLoytyvat(const QString& polku)
{
    return varoita(KartanTiedostoPuuttuu(polku));
}

QString KartanIndeksitiedosto(const QString& polku)
{
    return platform::mapcad::companionFile(polku);
}

QString TaustanTallennusnimi(const QString& kartta, const QString& kuva)
{
    const QFileInfo tiedot(kuva);
    // A relative name is kept as given. The folders are compared as text, so a bitmap reached
    // through a link to the map's folder keeps its full path.
    if (!tiedot.isAbsolute() || QDir::cleanPath(tiedot.absolutePath()) != kartanKansio(kartta))
        return kuva;
    return tiedot.fileName();
}

QString TaustanNimiEiMahdu(const QString& kartta, const QString& kuva, int leveys)
{
    const QString nimi = TaustanTallennusnimi(kartta, kuva);
    // The stored form is measured, not the path chosen: with a width of 10, a name of 40
    // characters fits and one of 41 does not. Moving the bitmap beside the map therefore drops the
    // folder part from the count.
    if (nimi.size() <= 4 * leveys)
        return {};
    return "Taustakartan tiedostonimeä ei voida tallentaa. Tiedostonimen ja polun yhteispituus on liian suuri.\r" +
           kuva + "\rSiirrä taustakartan kuvatiedosto kartan omaan tilan kansioon\r" + kartanKansio(kartta) +
           "\rja valitse se sieltä.";
}

} // namespace basKartta
