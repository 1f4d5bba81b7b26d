#include "common/PdfTuloste.h"

#include "common/Presenter.h"

namespace common {

bool TallennetaankoPdfTiedostoksi()
{
    return ask(EiTulostintaKysymys, Icon::Question, Buttons::YesNo, Answer::No) == Answer::Yes;
}

QString PdfTiedostonNimi(const QString& otsikko)
{
    QString nimi;
    for (const QChar merkki : otsikko.simplified())
        nimi +=
            merkki.category() == QChar::Other_Control || QStringLiteral("/\\:*?\"<>|").contains(merkki) ? u'-' : merkki;
    // A name of dots alone is a folder, and one ending in a dot loses it on some desktops.
    while (nimi.endsWith(u'.'))
        nimi.chop(1);
    return (nimi.trimmed().isEmpty() ? QStringLiteral("Tuloste") : nimi.trimmed()) + ".pdf";
}

} // namespace common
