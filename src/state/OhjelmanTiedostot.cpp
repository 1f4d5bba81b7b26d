#include "state/OhjelmanTiedostot.h"

#include "common/Korvaus.h"
#include "common/Polut.h"
#include "plandb/Kirjoitussuoja.h"
#include "state/GLOBAL.h"

#include <QDir>
#include <QFileInfo>

namespace OhjelmanTiedostot {

namespace {

QString todellinen(const QString& polku)
{
    return PERUS::TiedostonTunniste(polku);
}

bool sama(const QString& a, const QString& b)
{
    return !a.isEmpty() && !b.isEmpty() && PERUS::SamaTiedosto(a, b);
}

// Whether the place lies in the folder or below it.
bool kansiossa(const QString& todellinenPolku, const QString& kansio)
{
    if (kansio.isEmpty())
        return false;
    const QString juuri = todellinen(kansio);
    return todellinenPolku.startsWith(juuri.endsWith('/') ? juuri : juuri + '/');
}

QString varattu(const QString& polku, const QString& mika)
{
    return QString("Tiedosto '%1' on %2, eikä sen paikalle voi tallentaa muuta. Anna toinen nimi.")
        .arg(QDir::toNativeSeparators(polku), mika);
}

// A map's two files and the bitmaps copied in for the maps' backgrounds lie in
// the farm folders directly under the maps folder; a folder named BACKUP there
// is no farm.
bool karttatiedosto(const QString& todellinenPolku)
{
    const QFileInfo tiedosto(todellinenPolku);
    const QFileInfo tila(tiedosto.absolutePath());
    const QString paate = tiedosto.suffix().toLower();
    return tiedosto.exists() && (paate == "dbf" || paate == "ndx" || paate == "bmp") &&
           tila.fileName().trimmed().toUpper() != "BACKUP" &&
           todellinen(tila.absolutePath()) == todellinen(PERUS::KarttojenKansio());
}

// A file of the delivered files' folder. The user's own folders are never
// there, but where they are (a run from a folder of one's own), what lies in
// them is the user's.
bool toimitettu(const QString& todellinenPolku, const AsetuksetTietue& asetukset)
{
    if (!QFileInfo::exists(todellinenPolku) || !kansiossa(todellinenPolku, asetukset.Ohjelmakansio))
        return false;
    for (const QString& oma : {asetukset.Asetuskansio, asetukset.Tietokansio, asetukset.Suunnitelmakansio}) {
        if (kansiossa(todellinenPolku, oma))
            return false;
    }
    return true;
}

} // namespace

QString MiksiVarattu(const QString& polku)
{
    if (polku.trimmed().isEmpty())
        return {};
    const QString paikka = todellinen(polku);
    const AsetuksetTietue& asetukset = GLOBAL::state().Asetukset;
    if (toimitettu(paikka, asetukset))
        return varattu(polku, "ohjelman mukana toimitettu tiedosto");
    if (sama(paikka, asetukset.Asetustiedosto))
        return varattu(polku, "ohjelman asetustiedosto");
    for (const QString& tietokanta : {asetukset.YhteinenTietokanta, asetukset.LajikeTietokanta,
                                      asetukset.TaseTietokanta, asetukset.PohjaTietokanta}) {
        if (sama(paikka, tietokanta))
            return varattu(polku, "ohjelman oma tietokanta");
    }
    if (QFileInfo(paikka).isFile() && plandb::PlanLock::isHeld(paikka))
        return varattu(polku, "suunnitelma, joka on avoinna tässä tai toisessa ohjelmassa");
    if (paikka.endsWith(".lock")) {
        const QString suunnitelma = paikka.chopped(5);
        if (QFileInfo(suunnitelma).isFile() && sama(plandb::PlanLock::lockFilePath(suunnitelma), paikka) &&
            plandb::PlanLock::isHeld(suunnitelma))
            return varattu(polku, "avoinna olevan suunnitelman lukitustiedosto");
    }
    if (karttatiedosto(paikka))
        return varattu(polku, "karttojen kansiossa oleva kartan tai sen taustakuvan tiedosto");
    if (sama(paikka, PERUS::KuvioavaintenMuisti()))
        return varattu(polku, "karttojen kansiossa oleva karttojen kuvioavainten muistitiedosto");
    return {};
}

void asenna()
{
    common::asetaOhjelmanTiedostojenTuomari(MiksiVarattu);
}

} // namespace OhjelmanTiedostot
