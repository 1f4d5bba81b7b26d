#include "common/Polut.h"

#include <QDir>

namespace {

QString kauttaviivaLoppuun(const QString& kansio)
{
    return kansio.endsWith('/') ? kansio : kansio + '/';
}

} // namespace

namespace PERUS {

QString PolunKansio(const QString& polku)
{
    return polku.left(polku.lastIndexOf('/') + 1);
}

QString PolunTiedostonimi(const QString& polku)
{
    const qsizetype viiva = polku.lastIndexOf('/');
    return viiva < 0 ? QString() : polku.mid(viiva + 1);
}

QString HaeTempKansio()
{
    return kauttaviivaLoppuun(QDir::tempPath());
}

QString HaeWindowsKansio()
{
    return kauttaviivaLoppuun(QDir::homePath());
}

} // namespace PERUS

namespace basTIEDOSTOT {

QString PolunKansio(const QString& polku)
{
    return PERUS::PolunKansio(polku);
}

QString PolunTiedostonimi(const QString& polku)
{
    return PERUS::PolunTiedostonimi(polku);
}

} // namespace basTIEDOSTOT
