/*
 * Supplies the data for choosing a folder and a file: drive roots, folder rows, file names and the
 * folder to start in. SiistiKansio gives a folder one absolute, cleaned spelling, so that the
 * other functions can compare and count folders as plain strings. The starting folder comes from
 * an older version's folder or from where the registered plans lie.
 */
#include "common/Kansiorivit.h"

#include "common/Levyt.h"
#include "common/Tiedostot.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

namespace Tiedostovalinta {

QStringList Asemat()
{
    QStringList asemat;
    for (const QFileInfo& juuri : QDir::drives())
        asemat << juuri.absoluteFilePath();
    asemat << QDir::homePath();
    asemat << basTIEDOSTOT::LiitetytLevyt();
    asemat.removeDuplicates();
    return asemat;
}

// The longest root that contains the folder wins: with "/" and "/media/usb", the folder
// "/media/usb/a" gets the latter. The result is empty when no root contains it.
QString KansionAsema(const QString& kansio, const QStringList& asemat)
{
    const QString siisti = SiistiKansio(kansio);
    QString paras;
    for (const QString& asema : asemat) {
        const QString juuri = SiistiKansio(asema);
        // The added slash keeps "/media/usb2" from counting as part of "/media/usb". The root "/"
        // has its own test, since adding a slash would make it "//".
        const bool sisalla = juuri == "/" || siisti == juuri || siisti.startsWith(juuri + '/');
        if (sisalla && juuri.size() > paras.size())
            paras = asema;
    }
    return paras;
}

QString SiistiKansio(const QString& kansio)
{
    return QDir::cleanPath(QDir(kansio).absolutePath());
}

QList<KansiolistanRivi> KansiolistanRivit(const QString& kansio)
{
    const QString siisti = SiistiKansio(kansio);
    const QStringList osat = siisti.split('/', Qt::SkipEmptyParts);
    QList<KansiolistanRivi> rivit{{"/", "/", 0, true}};
    QString polku;
    for (const QString& osa : osat) {
        polku += '/' + osa;
        // The number of rows so far equals the depth: for "/home/a" the rows "/", "home" and "a"
        // get 0, 1 and 2, and the subfolders below get 3.
        rivit << KansiolistanRivi{polku, osa, int(rivit.size()), true};
    }
    const QStringList alikansiot =
        QDir(siisti).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& alikansio : alikansiot)
        rivit << KansiolistanRivi{LiitaKansioon(siisti, alikansio), alikansio, int(osat.size()) + 1, false};
    return rivit;
}

QStringList Tiedostot(const QString& kansio, const QString& malli)
{
    // Without QDir::CaseSensitive the pattern takes ".S10" as well as ".s10".
    return QDir(kansio).entryList({malli}, QDir::Files, QDir::Name | QDir::IgnoreCase);
}

QString LiitaKansioon(const QString& kansio, const QString& nimi)
{
    return kansio.endsWith('/') ? kansio + nimi : kansio + '/' + nimi;
}

QString EntisenAlkukansio(bool versio10)
{
    const QString koti = QDir::homePath() + '/';
    if (versio10)
        return koti + "aravo100/";
    const QString aravo91 = koti + "aravo91/";
    return basTIEDOSTOT::OnkoAsemaLuettavissa(aravo91) ? aravo91 : koti + "aravo90/";
}

QString SuunnitelmienKansio(const QStringList& rekisteroidyt, const QString& suunnitelmakansio)
{
    QStringList kansiot;
    // QHash has no order of its own, so kansiot keeps the order of first appearance. With the
    // strict comparison below, the folder listed first wins a tie.
    QHash<QString, int> maarat;
    for (const QString& polku : rekisteroidyt) {
        const QFileInfo tiedosto(polku.trimmed());
        // Relative paths and files that no longer exist do not count towards any folder.
        if (!tiedosto.isAbsolute() || !tiedosto.isFile())
            continue;
        const QString kansio = SiistiKansio(tiedosto.absolutePath());
        if (!maarat.contains(kansio))
            kansiot << kansio;
        ++maarat[kansio];
    }
    QString paras;
    for (const QString& kansio : std::as_const(kansiot)) {
        if (paras.isEmpty() || maarat.value(kansio) > maarat.value(paras))
            paras = kansio;
    }
    if (paras.isEmpty() && basTIEDOSTOT::OnkoAsemaLuettavissa(suunnitelmakansio))
        paras = SiistiKansio(suunnitelmakansio);
    if (paras.isEmpty())
        paras = QDir::homePath();
    return paras.endsWith('/') ? paras : paras + '/';
}

QString EntisenAlkukansio(bool versio10, const QStringList& rekisteroidyt, const QString& suunnitelmakansio)
{
    // The one-argument overload can return a folder that does not exist, so its answer is checked
    // before use.
    if (!versio10) {
        const QString vanha = EntisenAlkukansio(false);
        if (basTIEDOSTOT::OnkoAsemaLuettavissa(vanha))
            return vanha;
    }
    return SuunnitelmienKansio(rekisteroidyt, suunnitelmakansio);
}

} // namespace Tiedostovalinta
