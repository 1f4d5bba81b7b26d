/*
 * Decodes the bytes as UTF-8 first and, on a decoding error, reads them all again as Latin-1.
 */
#include "common/TextEncoding.h"

#include <QStringDecoder>

namespace common {

QString utf8OrLatin1(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return QString::fromLatin1(bytes);
    return text;
}

} // namespace common
