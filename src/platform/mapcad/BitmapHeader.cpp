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
constexpr int OldInfoHeader = 12;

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
    const auto fail = [&](const QString& why) {
        if (error)
            *error = why;
        return std::nullopt;
    };
    const QByteArray& b = *bytes;
    if (b.size() < FileHeader + 4)
        return fail("Tiedoston loppu saavutettiin.");
    BitmapHeader h;
    h.pixelOffset = at<quint32>(b, 10);
    h.headerSize = at<quint32>(b, 14);
    if (h.headerSize == OldInfoHeader) {
        if (b.size() < FileHeader + OldInfoHeader)
            return fail("Tiedoston loppu saavutettiin.");
        h.width = at<quint16>(b, 18);
        h.height = at<quint16>(b, 20);
        h.planes = at<quint16>(b, 22);
        h.bitsPerPixel = at<quint16>(b, 24);
        return h;
    }
    // A layout of neither kind: its fields are left 0, for the callers to refuse.
    if (h.headerSize < quint32(InfoHeader))
        return h;
    if (b.size() < FileHeader + InfoHeader)
        return fail("Tiedoston loppu saavutettiin.");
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
    const auto bytes = readStart(path, 2, nullptr);
    if (!bytes || !bytes->startsWith("BM"))
        return std::nullopt;
    const auto header = readBitmapHeader(path);
    if (!header || (header->headerSize != OldInfoHeader && header->headerSize < quint32(InfoHeader)))
        return std::nullopt;
    // A top-down picture has a negative height; the most negative number has no positive.
    if (header->width <= 0 || header->height == 0 || header->height == std::numeric_limits<qint32>::min())
        return std::nullopt;
    return BitmapSize{header->width, std::abs(header->height)};
}

bool pixelsAfterHeaders(const BitmapHeader& header)
{
    constexpr quint32 BitFields = 3;
    const bool old = header.headerSize == OldInfoHeader;
    // Up to 8 bits a pixel the table has a colour for every value unless the
    // header says fewer; the oldest layout says nothing and has 3 bytes a colour.
    qint64 colours = old ? 0 : header.coloursUsed;
    if (header.bitsPerPixel <= 8 && colours == 0)
        colours = qint64(1) << header.bitsPerPixel;
    qint64 start = FileHeader + qint64(header.headerSize) + colours * (old ? 3 : 4);
    if (header.headerSize == quint32(InfoHeader) && header.compression == BitFields)
        start += 12;
    return qint64(header.pixelOffset) >= start;
}

std::optional<qint64> uncompressedPixelBytes(const BitmapHeader& header)
{
    if (header.width < 0 || header.height == std::numeric_limits<qint32>::min() || header.bitsPerPixel > 64)
        return std::nullopt;
    // At most 2^31 pixels of 64 bits a row: 2^37 bits, so the row's bytes fit easily.
    const qint64 rowBytes = (qint64(header.width) * header.bitsPerPixel + 31) / 32 * 4;
    const qint64 rows = std::abs(qint64(header.height));
    qint64 total = 0;
    if (__builtin_mul_overflow(rowBytes, rows, &total) || total > (qint64(1) << 62))
        return std::nullopt;
    return total;
}

} // namespace platform::mapcad
