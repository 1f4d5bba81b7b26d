#pragma once

#include <QFileDevice>
#include <QString>

namespace basTIEDOSTOT {

// True when the path names an existing file; a folder is no file and gives no
// message. With `ilmoita` a missing file is reported to the user.
bool TiedostoOnOlemassa(const QString& polku, bool ilmoita);

} // namespace basTIEDOSTOT

namespace common {

// The file-error number (52 to 76) of the file-error question for a failed
// operation on a plain file.
qint32 tiedostovirheenNumero(QFileDevice::FileError virhe, const QString& polku);

} // namespace common
