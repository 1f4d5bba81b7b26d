/*
 * Sorts a map into one of four protection states and words the advice that fits each. The state is
 * worked out from the path and the disk at each call, not remembered, so a change of rights shows
 * in the next message. Both message functions branch on that state and share the copying
 * instructions, which differ by whether the map has a farm and whether this home already holds a
 * folder of that name. Paths are turned into data file names before they are shown or their folder
 * is taken.
 */
#include "maps/Kartansuoja.h"

#include "platform/mapcad/MapFormat.h"

#include <QDir>
#include <QFileInfo>

namespace basKartta {

namespace {

// A relative path is resolved against the current directory, and "." and ".." are removed by text
// alone, so symbolic links stay as written.
QString kansioOn(const QString& polku)
{
    return QDir::cleanPath(QFileInfo(platform::mapcad::dataFile(polku)).absolutePath());
}

const QString VoiKatsella = "Karttaa voi katsella ja sen lohkoja voi liittää suunnitelmaan, mutta siihen ei voi "
                            "piirtää eikä sen kuvioita, tekstejä, taustaa, mittakaavaa tai muotoiluja voi muuttaa.";

// The way to a map of one's own: its farm folder copied into this home's maps
// folder (a map lying in a maps folder without a farm goes into a farm folder
// of its own there); when this home has that farm already, only the map's files
// into it, so that nothing of this home is replaced.
QString kopioiTilanKansio(const QString& polku, const QString& juuri, bool taustoineen)
{
    // The texts returned here start in lower case because the callers append them to a sentence
    // they have begun. The farm is empty for a map lying directly in a maps folder; a map outside
    // them all counts its holding folder as the farm and goes on to the next test.
    if (PalautaKartanTila(polku, juuri).isEmpty()) {
        const QString nimi = PalautaKartanNimi(polku);
        return "kopioi kartan tiedostot " + nimi + ".dbf ja " + nimi + ".ndx" +
               (taustoineen ? " taustakarttoineen" : "") + " kansiosta\r" + kansioOn(polku) +
               "\rtilan kansioon tämän kotikansion karttakansiossa\r" + juuri + "\rja avaa kartta sieltä.";
    }
    // This home has the farm already: the folder copied over it would replace
    // this home's maps of the farm, so only the map's own files go there.
    const QString tamanKodinTila = QDir(juuri).filePath(PalautaKartanTila(polku, juuri));
    // With the root /koti/a_kartat, a map /vanha/a_kartat/Tila1/x.dbf is tested against
    // /koti/a_kartat/Tila1. Only the folder's name is compared, so a farm of the same name is
    // enough to rule out copying the whole folder.
    if (QFileInfo(tamanKodinTila).isDir()) {
        const QString nimi = PalautaKartanNimi(polku);
        return "kopioi vain kartan tiedostot " + nimi + ".dbf ja " + nimi + ".ndx" +
               (taustoineen ? " sekä sen taustakartan kuvatiedosto" : "") + " kansiosta\r" + kansioOn(polku) +
               "\rtämän kotikansion saman tilan kansioon\r" + tamanKodinTila +
               "\rja avaa kartta sieltä. Älä kopioi koko tilan kansiota, sillä se korvaisi tämän kotikansion saman "
               "tilan kartat, äläkä korvaa kansiossa jo olevaa samannimistä tiedostoa.";
    }
    return "kopioi sen tilan kansio\r" + kansioOn(polku) + "\r" + (taustoineen ? "taustakarttoineen " : "") +
           "tämän kotikansion karttakansioon\r" + juuri + "\rja avaa kartta sieltä.";
}

} // namespace

Kartansuoja KartanSuoja(const QString& polku, const QString& juuri)
{
    // This must be asked before the rights: a map in another home may well be writable for this
    // user, and would otherwise be reported as changeable.
    if (OnkoToisenKodinKartta(polku, juuri))
        return Kartansuoja::ToisenKodin;
    if (VoikoKarttaanKirjoittaa(polku))
        return Kartansuoja::Muutettavissa;
    // An empty place means the path does not fit a maps folder with at most one farm level. Under
    // /koti/a_kartat, T/x.dbf is the home's own, while T/U/x.dbf, one folder deeper, counts as
    // lying elsewhere.
    return KarttapaikkaTassaKodissa(polku, juuri).isEmpty() ? Kartansuoja::MuuallaVainLuku : Kartansuoja::OmaVainLuku;
}

QString VainLukuViesti(const QString& polku, const QString& juuri)
{
    const QString tiedosto = platform::mapcad::dataFile(polku);
    switch (KartanSuoja(polku, juuri)) {
    // Leaves the switch for the empty text at the end, which callers can read as permission to
    // change the map.
    case Kartansuoja::Muutettavissa:
        break;
    case Kartansuoja::OmaVainLuku:
        return "Karttaan ei voi tallentaa muutoksia: sinulla ei ole kirjoitusoikeutta karttaan\r" + tiedosto +
               "\rtai sen kansioon.\r\r" + VoiKatsella +
               " Jos haluat muuttaa karttaa, anna itsellesi kirjoitusoikeus kartan tiedostoihin (.dbf ja .ndx) ja "
               "niiden kansioon\r" +
               kansioOn(polku) + "\resimerkiksi tiedostonhallinnan ominaisuuksista, ja avaa kartta uudelleen.";
    case Kartansuoja::ToisenKodin:
        return "Karttaan ei voi tallentaa muutoksia: kartta on toisen kotikansion karttakansiossa\r" + tiedosto +
               "\rja ohjelma ei muuta toisen kotikansion tiedostoja.\r\r" + VoiKatsella +
               " Jos haluat muuttaa karttaa, " + kopioiTilanKansio(polku, juuri, false);
    // Same reason as for the home's own map, but the way out is a copy into this home instead of a
    // change of rights.
    case Kartansuoja::MuuallaVainLuku:
        return "Karttaan ei voi tallentaa muutoksia: sinulla ei ole kirjoitusoikeutta karttaan\r" + tiedosto +
               "\rtai sen kansioon.\r\r" + VoiKatsella + " Jos haluat muuttaa karttaa, " +
               kopioiTilanKansio(polku, juuri, false);
    }
    return {};
}

QString TaustanKorjausohje(const QString& polku, const QString& juuri)
{
    switch (KartanSuoja(polku, juuri)) {
    // Only a changeable map reaches the advice after the switch, since fetching a background
    // stores its name into the map.
    case Kartansuoja::Muutettavissa:
        break;
    case Kartansuoja::OmaVainLuku:
        return "Karttaan ei voi tallentaa uutta taustaa, koska sinulla ei ole kirjoitusoikeutta karttaan tai sen "
               "kansioon. Palauta taustakartan kuvatiedosto paikalleen esimerkiksi varmuuskopiosta. Uuden taustan "
               "voi asentaa vasta, kun sinulla on kirjoitusoikeus kartan tiedostoihin ja niiden kansioon\r" +
               kansioOn(polku);
    case Kartansuoja::ToisenKodin:
        return "Kartta on toisen kotikansion karttakansiossa, joten sille ei voi hakea uutta taustaa. Palauta "
               "taustakartan kuvatiedosto paikalleen, tai " +
               kopioiTilanKansio(polku, juuri, true);
    case Kartansuoja::MuuallaVainLuku:
        return "Karttaan ei voi tallentaa uutta taustaa, koska sinulla ei ole kirjoitusoikeutta karttaan tai sen "
               "kansioon. Palauta taustakartan kuvatiedosto paikalleen, tai " +
               kopioiTilanKansio(polku, juuri, true);
    }
    return "Hae kartalle uusi tausta karttaikkunan välilehden \"Kartta\" painikkeella \"Hae tausta\". Ohje kertoo, "
           "miten.";
}

QString KarttaPuuttuu(const QString& polku)
{
    // The disk is not looked at here; the caller must already have found the file gone.
    return "Karttatiedostoa ei löydy:\r" + platform::mapcad::dataFile(polku) +
           "\rTilan kansio on ehkä nimetty uudelleen tai poistettu kartan ollessa auki. Palauta kansio entiselleen "
           "tai avaa kartta uudelleen välilehden \"Kartta\" painikkeella \"Avaa...\".";
}

} // namespace basKartta
