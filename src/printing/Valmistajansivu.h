#pragma once

#include <QString>
#include <QUrl>

namespace printing {

// The maker's web page that the print dialog offers to open: the fertiliser
// server's address from the settings folder. Only an http or https address is
// given; otherwise, and without an address, an empty one.
QUrl Valmistajansivu(const QString& asetuskansio);

// The hint of "Avaa selain" when there is no page to open.
inline const QString EiValmistajansivua =
    QStringLiteral("Lannoitepalvelimen osoitetta ei ole asetettu, joten selainta ei voi avata.");

} // namespace printing
