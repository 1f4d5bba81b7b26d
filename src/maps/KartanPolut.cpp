#include "maps/KartanPolut.h"

#include "common/Polut.h"
#include "platform/mapcad/MapFormat.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <optional>

namespace basKartta {

QString KarttojenKansionPolku()
{
    return PERUS::KarttojenKansio();
}

namespace {

// What follows the maps folder's own name in a path stored under any home's
// maps folder: the last such name in the path is the folder the program made,
// whatever folders the old home had above it. A maps folder holds its files
// directly or in a farm folder directly under it, so a path that goes deeper
// after that name (a folder of another kind that happens to be named so, or a
// home kept under one) lies under no maps folder. None for another path.
std::optional<QString> karttakansionJalkeen(const QString& polku, const QString& juuri)
{
    const QString kansio = "/" + QFileInfo(juuri).fileName() + "/";
    const qsizetype kohta = polku.lastIndexOf(kansio);
    if (kohta < 0)
        return std::nullopt;
    const QString loppu = polku.mid(kohta + kansio.size());
    if (loppu.count('/') > 1)
        return std::nullopt;
    return loppu;
}

} // namespace

QString KarttapaikkaTassaKodissa(const QString& polku, const QString& juuri)
{
    const std::optional<QString> loppu = karttakansionJalkeen(polku, juuri);
    return loppu ? QDir(juuri).filePath(*loppu) : QString();
}

QString KarttapolkuTassaKodissa(const QString& polku, const QString& juuri)
{
    const auto loytyy = [](const QString& p) {
        return QFileInfo::exists(p) || QFileInfo::exists(platform::mapcad::dataFile(p));
    };
    // This home's copy comes first, whether or not the old home's is still
    // there: the maps shown, drawn into and linked are this home's own.
    const QString tassa = polku.isEmpty() ? QString() : KarttapaikkaTassaKodissa(polku, juuri);
    return !tassa.isEmpty() && loytyy(tassa) ? tassa : polku;
}

QString TyokarttojenKansio()
{
    return QDir::temp().filePath("aravo-kartat-" + QString::number(QCoreApplication::applicationPid()));
}

QString TilapaisetKuviot()
{
    return QDir(TyokarttojenKansio()).filePath("temp1");
}

QString PalautaKartanNimi(const QString& polku)
{
    QString nimi = PERUS::PolunTiedostonimi(polku);
    if (nimi.endsWith(".dbf", Qt::CaseInsensitive))
        nimi.chop(4);
    return nimi;
}

QString PalautaYlakansio(const QString& polku)
{
    const qsizetype viimeinen = polku.lastIndexOf('/');
    if (viimeinen <= 0)
        return {};
    const qsizetype edellinen = polku.lastIndexOf('/', viimeinen - 1);
    if (edellinen < 0)
        return {};
    return polku.mid(edellinen + 1, viimeinen - edellinen - 1);
}

QString PoistaTarkennin(const QString& nimi)
{
    if (nimi.size() < 4 || nimi.at(nimi.size() - 4) != '.')
        return {};
    return nimi.chopped(4);
}

QString PalautaKartanTila(const QString& polku, const QString& juuri)
{
    QString loppu;
    if (polku.startsWith(juuri)) {
        loppu = polku.mid(juuri.size());
    } else if (const std::optional<QString> muualla = karttakansionJalkeen(polku, juuri)) {
        loppu = *muualla;
    } else {
        return PalautaYlakansio(polku);
    }
    if (loppu.startsWith('/'))
        loppu.remove(0, 1);
    const qsizetype viiva = loppu.indexOf('/');
    return viiva < 0 ? QString() : loppu.left(viiva);
}

bool OnkoToisenKodinKartta(const QString& polku, const QString& juuri)
{
    const QString tassa = KarttapaikkaTassaKodissa(polku, juuri);
    if (tassa.isEmpty() || QDir::cleanPath(tassa) == QDir::cleanPath(polku))
        return false;
    // The same file reached by another spelling of this home (a link in its
    // path) is this home's own.
    const QFileInfo taalla(platform::mapcad::dataFile(tassa));
    return !taalla.exists() ||
           taalla.canonicalFilePath() != QFileInfo(platform::mapcad::dataFile(polku)).canonicalFilePath();
}

bool VoikoKarttaanKirjoittaa(const QString& polku)
{
    const QFileInfo tiedosto(platform::mapcad::dataFile(polku));
    return tiedosto.isWritable() && QFileInfo(tiedosto.absolutePath()).isWritable();
}

} // namespace basKartta
