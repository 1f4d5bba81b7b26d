#include "common/Kansiorivit.h"

#include "common/Levyt.h"
#include "common/Tiedostot.h"

#include <QDir>
#include <QFileInfo>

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

QString KansionAsema(const QString& kansio, const QStringList& asemat)
{
    const QString siisti = SiistiKansio(kansio);
    QString paras;
    for (const QString& asema : asemat) {
        const QString juuri = SiistiKansio(asema);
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

} // namespace Tiedostovalinta
