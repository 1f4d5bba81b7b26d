#include "maps/KartanPolut.h"

#include "common/Polut.h"

#include <QCoreApplication>
#include <QDir>

namespace basKartta {

QString KarttojenKansionPolku()
{
    // filePath avoids a doubled "/" when the home folder is the root folder.
    return QDir(QDir::homePath()).filePath("a_kartat");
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
    QString loppu = polku.mid(juuri.size());
    if (loppu.startsWith('/'))
        loppu.remove(0, 1);
    const qsizetype viiva = loppu.indexOf('/');
    return viiva < 0 ? QString() : loppu.left(viiva);
}

} // namespace basKartta
