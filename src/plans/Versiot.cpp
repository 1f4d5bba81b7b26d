#include "plans/Versiot.h"

#include "common/ErrorBoxes.h"
#include "common/Polut.h"
#include "common/Syottosaanto.h"
#include "plandb/PlanValues.h"
#include "platform/db/Backup.h"
#include "platform/db/Error.h"

#include <QDir>
#include <QFileInfo>

namespace PERUS {

namespace {

constexpr int PerusnimenPituus = 28;
constexpr int LoppuosanPituus = 29;

// Whether the folder holds the name in any letter case: versions that differ
// only in case would be hard to tell apart in the plan list.
bool onKansiossa(const QString& kansio, const QString& nimi)
{
    const QStringList nimet = QDir(kansio).entryList(QDir::Files | QDir::Hidden | QDir::System);
    return nimet.contains(nimi, Qt::CaseInsensitive);
}

} // namespace

bool LuoVersionTiedostonimi(const QString& polku, QString& uusiPolku)
{
    const QString kansio = PolunKansio(polku);
    const QString nimi = PolunTiedostonimi(polku);
    const QString perus = nimi.left(std::max<qsizetype>(0, nimi.size() - 4));

    QString loppu;
    if (perus.size() > 2 && perus[1] == u'_' && perus[0].toUpper() >= u'A' && perus[0].toUpper() <= u'Z')
        loppu = perus.mid(1);
    else
        loppu = "_" + (perus.size() < PerusnimenPituus ? perus : perus.right(PerusnimenPituus));
    loppu = loppu.left(LoppuosanPituus);

    for (char16_t kirjain = u'A'; kirjain <= u'Z'; ++kirjain) {
        const QString ehdokas = QChar(kirjain) + loppu + ".s10";
        if (!onKansiossa(kansio.isEmpty() ? QString(".") : kansio, ehdokas)) {
            uusiPolku = kansio + ehdokas;
            return true;
        }
    }
    return false;
}

} // namespace PERUS

namespace plans {

QString ehdotaVersionNimi(const QString& entinenListanimi, const QString& versionPolku)
{
    const QString kirjain = PERUS::PolunTiedostonimi(versionPolku).left(1);
    const qsizetype kohta = entinenListanimi.indexOf("versio", 0, Qt::CaseInsensitive);
    const QString alku = kohta >= 0 ? entinenListanimi.left(kohta) : entinenListanimi;
    return alku.trimmed() + " Versio " + kirjain;
}

QString lisaaPaivamaara(const QString& listanimi, const QDate& paiva)
{
    return listanimi + " " + paiva.toString("dd.MM.yy");
}

std::optional<QString> versionNimiRuutuun(const QString& nimi)
{
    if (common::ilmoitaVika(VersionNimenOtsikko, nimi, common::teksti(VersionNimenPituus)))
        return std::nullopt;
    return nimi;
}

bool KopioiVersioksi(const QString& entinenPolku, const QString& versionPolku)
{
    // A version is a plan of its own: one the opening would refuse is not made.
    if (!plandb::planValuesUsable(entinenPolku))
        return false;
    try {
        platform::db::copyDatabase(entinenPolku, versionPolku);
        return true;
    } catch (const platform::db::Error& e) {
        if (e.number() == platform::db::TableLocked)
            return basTIEDOSTOT::NaytaSuunnitelmaKaytossa(entinenPolku);
        if (const auto tiedosto = basTIEDOSTOT::LevynVianTiedosto(e, versionPolku))
            return basTIEDOSTOT::NaytaLevyvirhe(e, *tiedosto);
        // A plan left unfinished by a crash in a read-only file: the copy's words tell what to do.
        const QString kuvaus = e.number() == platform::db::ReadOnlyDatabase
                                   ? e.description()
                                   : QString("Tiedostoa '%1' ei voi kopioida").arg(entinenPolku);
        return PERUS::NaytaVirheilmoitus("Avaa", kuvaus, e.number());
    }
}

} // namespace plans
