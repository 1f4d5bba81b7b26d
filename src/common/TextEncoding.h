#pragma once

#include <QByteArray>
#include <QString>

namespace common {

// A whole text file that may be in either encoding the program meets: UTF-8,
// its byte-order mark dropped; a text that is not valid UTF-8 throughout
// (a sequence left open at its very end included) is an older Latin-1 file,
// one character a byte.
QString utf8OrLatin1(const QByteArray& bytes);

} // namespace common
