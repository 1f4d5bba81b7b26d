/*
 * Gives the reason a file may not be overwritten, or an empty text when it may. An installed judge
 * is asked first and its reason wins; after that a printout is refused over an existing file that
 * does not begin with the PDF mark.
 */
#include "common/Korvaus.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace common {

namespace {

OhjelmanTiedostojenTuomari& tuomari()
{
    static OhjelmanTiedostojenTuomari judge;
    return judge;
}

} // namespace

OhjelmanTiedostojenTuomari asetaOhjelmanTiedostojenTuomari(OhjelmanTiedostojenTuomari uusi)
{
    return std::exchange(tuomari(), std::move(uusi));
}

bool onPdfTiedosto(const QString& polku)
{
    QFile tiedosto(polku);
    return tiedosto.open(QIODevice::ReadOnly) && tiedosto.read(5) == "%PDF-";
}

QString MiksiEiKorvata(const QString& polku, Korvaaja kirjoitettava)
{
    if (tuomari()) {
        const QString miksi = tuomari()(polku);
        if (!miksi.isEmpty())
            return miksi;
    }
    // Judged by its content: a plan, a map or a picture named ".pdf" is no printout.
    const QFileInfo tiedosto(polku);
    // A link whose target is gone does not count as existing, so links are tested separately.
    if (kirjoitettava == Korvaaja::Tuloste && (tiedosto.exists() || tiedosto.isSymLink()) && !tiedosto.isDir() &&
        !onPdfTiedosto(polku))
        return QString("Tiedosto '%1' ei ole PDF-tiedosto. Tuloste tallennetaan vain uuden tai aiemman "
                       "PDF-tiedoston paikalle. Anna toinen nimi.")
            .arg(QDir::toNativeSeparators(polku));
    return {};
}

} // namespace common
