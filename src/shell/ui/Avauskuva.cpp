/*
 * Turns a picture into a flat block of bytes and back. The writer and the reader share the header
 * struct and the pixel format, so a change to either makes blocks written before it unreadable.
 */
#include "shell/ui/Avauskuva.h"

#include <QResource>
#include <cstring>

namespace shell::Avauskuva {

namespace {

// Eight characters and three 32-bit numbers: 20 bytes without padding, in the machine's own byte
// order.
struct Otsake {
    char tunniste[8];
    quint32 dpi;
    quint32 leveys;
    quint32 korkeus;
};

constexpr char Tunniste[8] = {'A', 'R', 'A', 'V', 'O', 'K', 'U', 'V'};
constexpr QImage::Format Muoto = QImage::Format_RGB32;

} // namespace

QByteArray tiedostoksi(const QImage& kuva, int dpi)
{
    const QImage pikselit = kuva.convertToFormat(Muoto);
    Otsake otsake{};
    std::memcpy(otsake.tunniste, Tunniste, sizeof Tunniste);
    otsake.dpi = quint32(dpi);
    otsake.leveys = quint32(pikselit.width());
    otsake.korkeus = quint32(pikselit.height());
    QByteArray tiedosto(reinterpret_cast<const char*>(&otsake), sizeof otsake);
    for (int y = 0; y < pikselit.height(); ++y)
        tiedosto.append(reinterpret_cast<const char*>(pikselit.constScanLine(y)), pikselit.width() * 4);
    return tiedosto;
}

QImage lue(const uchar* tiedot, qsizetype koko, int dpi)
{
    Otsake otsake;
    if (!tiedot || koko < qsizetype(sizeof otsake))
        return {};
    std::memcpy(&otsake, tiedot, sizeof otsake);
    // The size must match exactly: 400 by 200 pixels need 20 + 400 * 200 * 4 = 320020 bytes.
    if (std::memcmp(otsake.tunniste, Tunniste, sizeof Tunniste) != 0 || otsake.dpi != quint32(dpi) ||
        otsake.leveys == 0 || otsake.korkeus == 0 ||
        koko != qsizetype(sizeof otsake) + qsizetype(otsake.leveys) * otsake.korkeus * 4)
        return {};
    return QImage(tiedot + sizeof otsake, int(otsake.leveys), int(otsake.korkeus), qsizetype(otsake.leveys) * 4, Muoto);
}

QImage valmisKuva(int dpi)
{
    const QResource resurssi(Resurssi);
    // Left uncompressed by the build, so that the picture is read where it lies.
    if (!resurssi.isValid() || resurssi.compressionAlgorithm() != QResource::NoCompression)
        return {};
    // The pixels lie in the registered resource, not in resurssi, so the picture stays valid after
    // this returns.
    return lue(resurssi.data(), resurssi.size(), dpi);
}

} // namespace shell::Avauskuva
