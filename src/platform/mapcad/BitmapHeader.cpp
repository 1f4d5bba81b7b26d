#include "platform/mapcad/BitmapHeader.h"

#include <QFile>
#include <QtEndian>
#include <cstdlib>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::mapcad {

namespace {

constexpr int FileHeader = 14;
constexpr int InfoHeader = 40;

// The first bytes of a regular file, at most `count`; empty with the reason when
// it is no regular file or cannot be read.
std::optional<QByteArray> readStart(const QString& path, int count, QString* error)
{
    const auto fail = [&](const QString& why) {
        if (error)
            *error = why;
        return std::nullopt;
    };
    // Opened without waiting, so that a pipe does not block before it is told apart.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return fail("Tiedostoa ei löydy.");
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return fail("Väärä polku tai tiedostonimi.");
    }
    QByteArray bytes(qsizetype(std::min<off_t>(info.st_size, count)), '\0');
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + done, std::size_t(bytes.size() - done));
        if (n <= 0)
            break;
        done += n;
    }
    ::close(fd);
    bytes.truncate(done);
    return bytes;
}

template <typename T> T at(const QByteArray& bytes, int offset)
{
    return qFromLittleEndian<T>(bytes.constData() + offset);
}

} // namespace

std::optional<BitmapHeader> readBitmapHeader(const QString& path, QString* error)
{
    const auto bytes = readStart(path, FileHeader + InfoHeader, error);
    if (!bytes)
        return std::nullopt;
    if (bytes->size() < FileHeader + InfoHeader) {
        if (error)
            *error = "Tiedoston loppu saavutettiin.";
        return std::nullopt;
    }
    const QByteArray& b = *bytes;
    BitmapHeader h;
    h.headerSize = at<quint32>(b, 14);
    h.width = at<qint32>(b, 18);
    h.height = at<qint32>(b, 22);
    h.planes = at<quint16>(b, 26);
    h.bitsPerPixel = at<quint16>(b, 28);
    h.compression = at<quint32>(b, 30);
    h.imageSize = at<quint32>(b, 34);
    h.xPixelsPerMetre = at<qint32>(b, 38);
    h.yPixelsPerMetre = at<qint32>(b, 42);
    h.coloursUsed = at<quint32>(b, 46);
    h.importantColours = at<quint32>(b, 50);
    return h;
}

std::optional<BitmapSize> bitmapSize(const QString& path)
{
    const auto bytes = readStart(path, FileHeader + InfoHeader, nullptr);
    if (!bytes || bytes->size() < FileHeader + 12 || !bytes->startsWith("BM"))
        return std::nullopt;
    const QByteArray& b = *bytes;
    const quint32 headerSize = at<quint32>(b, 14);
    BitmapSize size;
    if (headerSize == 12) {
        size = {at<quint16>(b, 18), at<quint16>(b, 20)};
    } else if (headerSize >= quint32(InfoHeader) && b.size() >= FileHeader + InfoHeader) {
        const qint32 width = at<qint32>(b, 18);
        const qint32 height = at<qint32>(b, 22);
        // A top-down picture has a negative height; the most negative number has no positive.
        if (width <= 0 || height == std::numeric_limits<qint32>::min())
            return std::nullopt;
        size = {width, std::abs(height)};
    } else {
        return std::nullopt;
    }
    if (size.width == 0 || size.height == 0)
        return std::nullopt;
    return size;
}

} // namespace platform::mapcad
