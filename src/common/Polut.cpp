/*
 * Cuts paths at their last "/", finds the user's folders and compares files by a resolved path.
 * The cuts work on the text alone, while TiedostonTunniste and Asiakirjakansio look at the disk,
 * so their answers can change as files and folders come and go.
 */
#include "common/Polut.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString kauttaviivaLoppuun(const QString& kansio)
{
    return kansio.endsWith('/') ? kansio : kansio + '/';
}

} // namespace

namespace PERUS {

QString PolunKansio(const QString& polku)
{
    // With no "/" the index is -1, so left(0) gives the empty text without a test of its own.
    return polku.left(polku.lastIndexOf('/') + 1);
}

QString PolunTiedostonimi(const QString& polku)
{
    const qsizetype viiva = polku.lastIndexOf('/');
    // The test is needed here, as mid(0) would return a bare file name whole.
    return viiva < 0 ? QString() : polku.mid(viiva + 1);
}

QString HaeTempKansio()
{
    return kauttaviivaLoppuun(QDir::tempPath());
}

QString Asiakirjakansio()
{
    for (const QString& ehdokas : {qEnvironmentVariable("XDG_DOCUMENTS_DIR"),
                                   QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)}) {
        // A relative path is passed over, since it would depend on the current folder.
        if (!ehdokas.isEmpty() && QDir::isAbsolutePath(ehdokas) && QFileInfo(ehdokas).isDir())
            return kauttaviivaLoppuun(QDir::cleanPath(ehdokas));
    }
    return kauttaviivaLoppuun(QDir::cleanPath(QDir::homePath() + "/Documents"));
}

QString TiedostonTunniste(const QString& polku)
{
    const QFileInfo tiedosto(polku);
    // Empty when the file does not exist, which leads to the folder's path below.
    const QString todellinen = tiedosto.canonicalFilePath();
    if (!todellinen.isEmpty())
        return todellinen;
    const QString kansio = QFileInfo(tiedosto.absolutePath()).canonicalFilePath();
    // For a new file "x.txt" in a linked folder, the folder's real path plus "/x.txt". If the
    // folder is missing too, the absolute path is tidied as text, with links left unresolved.
    return QDir::cleanPath(kansio.isEmpty() ? tiedosto.absoluteFilePath() : kansio + "/" + tiedosto.fileName());
}

bool SamaTiedosto(const QString& a, const QString& b)
{
    return TiedostonTunniste(a) == TiedostonTunniste(b);
}

QString KarttojenKansio()
{
    // filePath avoids a doubled "/" when the home folder is the root folder.
    return QDir(QDir::homePath()).filePath("a_kartat");
}

QString KuvioavaintenMuisti(const QString& karttojenKansio)
{
    return QDir(karttojenKansio).filePath("kuvioavaimet.txt");
}

QString HaeWindowsKansio()
{
    return kauttaviivaLoppuun(QDir::homePath());
}

} // namespace PERUS

namespace basTIEDOSTOT {

// Forwards to the PERUS version, so a change there reaches both sets of callers.
QString PolunKansio(const QString& polku)
{
    return PERUS::PolunKansio(polku);
}

QString PolunTiedostonimi(const QString& polku)
{
    return PERUS::PolunTiedostonimi(polku);
}

} // namespace basTIEDOSTOT
