#pragma once

#include <QByteArray>
#include <QtEndian>

namespace testing_support {

// The header fields of a BMP file that the map code reads.
struct BmpOtsikko {
    quint32 koko = 40;
    qint32 leveys = 2000;
    qint32 korkeus = 1000;
    quint16 tasot = 1;
    quint16 bitit = 24;
    qint32 xTiheys = 11811;
    qint32 yTiheys = 11811;
};

// A BMP file of the header, with a few bytes of pixels after it.
inline QByteArray bmpTiedosto(const BmpOtsikko& o = {})
{
    QByteArray b(54 + 16, '\0');
    b[0] = 'B';
    b[1] = 'M';
    qToLittleEndian<quint32>(quint32(b.size()), b.data() + 2);
    qToLittleEndian<quint32>(54, b.data() + 10);
    qToLittleEndian<quint32>(o.koko, b.data() + 14);
    qToLittleEndian<qint32>(o.leveys, b.data() + 18);
    qToLittleEndian<qint32>(o.korkeus, b.data() + 22);
    qToLittleEndian<quint16>(o.tasot, b.data() + 26);
    qToLittleEndian<quint16>(o.bitit, b.data() + 28);
    qToLittleEndian<qint32>(o.xTiheys, b.data() + 38);
    qToLittleEndian<qint32>(o.yTiheys, b.data() + 42);
    return b;
}

} // namespace testing_support
