/*
 * Expands an SZDD file held in memory into a new byte array. expandSzdd checks the header, then
 * reads control bytes whose bits mark each next item as a literal byte or a two-byte match into a
 * ring window. Its helper put adds each produced byte to both the output and the window, so that
 * later matches find it there. A failure returns through failed, without the bytes expanded so
 * far.
 */
#include "common/SzddExpander.h"

#include <algorithm>
#include <array>

namespace common {

namespace {

constexpr char signature[] = {'S', 'Z', 'D', 'D', '\x88', '\xF0', '\x27', '\x33'};
constexpr qsizetype signatureLength = sizeof signature;
constexpr qsizetype headerLength = 14;
constexpr int windowSize = 4096;
constexpr int windowMask = windowSize - 1;
// Matches name absolute window positions, so writing must start at 4080; another start would make
// them copy the wrong bytes.
constexpr int firstWritePosition = windowSize - 16;

// At most eight two-byte matches of 18 bytes follow one control byte, so the
// output can never be longer than this; a header that declares more is not
// believed when memory is reserved.
qint64 largestPossibleOutput(qsizetype streamLength)
{
    // Eight matches and their control byte take 17 bytes and give 144, about 8.5 for each; 9
    // rounds that up.
    return qint64(streamLength) * 9;
}

SzddExpansion failed(SzddFailure failure)
{
    SzddExpansion result;
    result.failure = failure;
    return result;
}

quint32 littleEndian32(QByteArrayView bytes, qsizetype at)
{
    quint32 value = 0;
    // Highest byte first: 10 27 00 00 in hex gives 0x2710, which is 10000.
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | quint8(bytes[at + i]);
    return value;
}

} // namespace

bool isSzdd(QByteArrayView bytes)
{
    return bytes.size() >= signatureLength && std::equal(signature, signature + signatureLength, bytes.begin());
}

SzddExpansion expandSzdd(QByteArrayView compressed)
{
    if (!isSzdd(compressed) || compressed.size() < headerLength)
        return failed(SzddFailure::BadHeader);
    if (compressed[8] != 'A')
        return failed(SzddFailure::UnsupportedMode);

    const char lastExtensionChar = compressed[9];
    const qint64 declared = littleEndian32(compressed, 10);
    const QByteArrayView stream = compressed.sliced(headerLength);

    QByteArray out;
    out.reserve(qsizetype(std::min(declared, largestPossibleOutput(stream.size()))));
    std::array<char, windowSize> window;
    window.fill(' ');
    int writeAt = firstWritePosition;
    const auto put = [&](char c) {
        out.append(c);
        window[writeAt] = c;
        writeAt = (writeAt + 1) & windowMask;
    };

    qsizetype i = 0;
    while (i < stream.size()) {
        const quint8 control = quint8(stream[i++]);
        // Bits go from lowest to highest, and the stream may end before all eight are used.
        for (int bit = 0; bit < 8 && i < stream.size(); ++bit) {
            if (control & (1u << bit)) {
                if (out.size() >= declared)
                    return failed(SzddFailure::TooLong);
                put(stream[i++]);
                continue;
            }
            if (i + 1 >= stream.size())
                return failed(SzddFailure::TruncatedToken);
            const quint8 b0 = quint8(stream[i]);
            const quint8 b1 = quint8(stream[i + 1]);
            i += 2;
            // The bytes F0 F2 in hex give offset 0xFF0 (4080) and length 5.
            const int offset = b0 | ((b1 & 0xF0) << 4);
            const int length = (b1 & 0x0F) + 3;
            if (out.size() + length > declared)
                return failed(SzddFailure::TooLong);
            // Read one byte at a time: a match may overlap the bytes it is writing.
            for (int k = 0; k < length; ++k)
                put(window[(offset + k) & windowMask]);
        }
    }
    // The checks above keep the output from passing the declared length, so a difference means too
    // few bytes.
    if (out.size() != declared)
        return failed(SzddFailure::TooShort);

    SzddExpansion result;
    result.data = std::move(out);
    result.lastExtensionChar = lastExtensionChar;
    return result;
}

} // namespace common
