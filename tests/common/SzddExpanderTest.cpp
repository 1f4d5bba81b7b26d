/*
 * Checks the SZDD expander with streams built in memory and one fixture file. header writes the
 * fixed start of a stream and compress adds the tokens, so texts can be packed, expanded and
 * compared with themselves. The compressor must keep its window in step with the expander's, as
 * matches are stored as window positions. Broken, cut and randomly damaged streams must give a
 * failure, or at least never a result of the wrong length.
 */
#include "common/SzddExpander.h"

#include <QFile>
#include <array>
#include <gtest/gtest.h>
#include <random>

using common::SzddFailure;

namespace {

constexpr int windowSize = 4096;
// Works as a wrap-around because the size is a power of two; it also turns a negative difference
// into the right distance.
constexpr int windowMask = windowSize - 1;

// Gives 14 bytes: eight of signature, the mode, the last letter of the file extension and the
// plain length, lowest byte first. A length of 700, 0x2BC, is written BC 02 00 00.
QByteArray header(quint32 length, char mode = 'A', char lastChar = 't')
{
    QByteArray bytes("SZDD\x88\xF0\x27\x33", 8);
    bytes += mode;
    bytes += lastChar;
    for (int i = 0; i < 4; ++i)
        bytes += char((length >> (8 * i)) & 0xFF);
    return bytes;
}

// A small greedy compressor, enough to make test streams with every kind of
// token: the longest match anywhere in the window, matches that overlap their
// own output and matches into the window's initial blanks.
QByteArray compress(const QByteArray& plain)
{
    std::array<char, windowSize> window;
    // The blanks and the start at 4080 are part of the format: an expander beginning elsewhere
    // would read other bytes at the same offsets.
    window.fill(' ');
    int writeAt = windowSize - 16;
    QByteArray out = header(quint32(plain.size()));
    qsizetype controlAt = -1;
    // Eight means a full group, so the first token opens a control byte. An empty text never
    // enters the loop and yields the header alone.
    int tokens = 8;
    qsizetype i = 0;
    while (i < plain.size()) {
        if (tokens == 8) {
            // The control byte goes before its tokens but its bits are known only afterwards, so a
            // zero holds the place and is filled in later.
            controlAt = out.size();
            out += '\0';
            tokens = 0;
        }
        int bestLength = 0;
        int bestOffset = 0;
        for (int offset = 0; offset < windowSize; ++offset) {
            int length = 0;
            // Four bits hold the length less 3, so 18 is the longest match.
            while (length < 18 && i + length < plain.size()) {
                const int source = (offset + length) & windowMask;
                // In a run of "k" with one already at 4080 and writing at 4081, the second byte of
                // a match from 4080 lies at 4081, which the match itself has just produced. The
                // window does not hold it yet, so it is taken from the plain text.
                const int written = (source - writeAt) & windowMask; // a byte this match writes itself
                const char c = written < length ? plain[i + written] : window[source];
                if (c != plain[i + length])
                    break;
                ++length;
            }
            if (length > bestLength) {
                bestLength = length;
                bestOffset = offset;
            }
        }
        // A match takes two bytes, so shorter ones gain nothing, and a length below 3 cannot be
        // stored.
        if (bestLength >= 3) {
            out += char(bestOffset & 0xFF);
            // The offset's top four bits share this byte with the length: offset 4080 with length
            // 6 is written F0 F3.
            out += char(((bestOffset >> 4) & 0xF0) | (bestLength - 3));
        } else {
            bestLength = 1;
            // A set bit marks a literal, lowest bit first; a match leaves its bit at zero.
            out[controlAt] = char(out[controlAt] | (1 << tokens));
            out += plain[i];
        }
        // Every byte the token covers enters the window, for a match as well as a literal, just as
        // the expander will write them.
        for (int k = 0; k < bestLength; ++k) {
            window[writeAt] = plain[i + k];
            writeAt = (writeAt + 1) & windowMask;
        }
        i += bestLength;
        ++tokens;
    }
    return out;
}

QByteArray finnishText()
{
    QByteArray text;
    for (int lohko = 1; lohko <= 60; ++lohko) {
        text += "Lohko " + QByteArray::number(lohko) + ": ohra, typpeä " + QByteArray::number(lohko * 7 % 120) +
                " kg/ha, fosforia " + QByteArray::number(lohko % 13) + " kg/ha; multava hietamaa.\r\n";
    }
    return text;
}

// Made by hand, so that the expander is checked against the format and not only
// against the compressor above. Control 0x73 (literal, literal, match, match,
// literal, literal, literal, match): "a" and "b" at 4080 and 4081; offset 4080
// length 6 repeats "ab" over itself; offset 0 length 3 copies three of the
// initial blanks; "x", "y", "z"; offset 4092 length 5 copies "yz" over itself
// across the end of the window. Then control 0x01 and a line feed.
TEST(SzddExpander, ExpandsTheHandMadeFixture)
{
    QFile file(QStringLiteral(ARAVO_TEST_FIXTURES) + "/szdd/kuvio.tx_");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray compressed = file.readAll();
    EXPECT_TRUE(common::isSzdd(compressed));

    const common::SzddExpansion expanded = common::expandSzdd(compressed);
    ASSERT_EQ(expanded.failure, SzddFailure::None);
    // The last match starts writing at 4094, so its five bytes land at 4094, 4095, 0, 1 and 2.
    EXPECT_EQ(expanded.data, QByteArray("abababab   xyzyzyzy\n"));
    EXPECT_EQ(expanded.lastExtensionChar, 't');
}

TEST(SzddExpander, CompressedTextsExpandToThemselves)
{
    // One round of the 256 values would hardly repeat anything; the second and third can be stored
    // as matches, which makes the stream shorter than the text.
    QByteArray allBytes;
    for (int round = 0; round < 3; ++round) {
        for (int b = 0; b < 256; ++b)
            allBytes += char(b);
    }
    struct Case {
        const char* name;
        QByteArray plain;
        bool shrinks;
    };
    const Case cases[] = {
        {"empty", QByteArray(), false},
        {"one letter", "a", false},
        {"a long run", QByteArray(200, 'k'), true},
        {"blanks from the initial window", QByteArray(40, ' '), true},
        {"text longer than the window", finnishText(), true},
        {"every byte value", allBytes, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray compressed = compress(c.plain);
        if (c.shrinks) {
            EXPECT_LT(compressed.size(), c.plain.size());
        }
        const common::SzddExpansion expanded = common::expandSzdd(compressed);
        ASSERT_EQ(expanded.failure, SzddFailure::None);
        EXPECT_EQ(expanded.data, c.plain);
    }
    // Keeps the long case honest: a shorter text would never make the window wrap.
    EXPECT_GT(finnishText().size(), windowSize);
}

TEST(SzddExpander, BadInputFailsClearly)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        SzddFailure failure;
    };
    // Joined from two parts because in "\x07abc" the hex escape would swallow the letters a, b and
    // c too.
    const QByteArray literalAbc = QByteArray(1, '\x07') + "abc"; // three literals
    // A stream that ends between tokens is TooShort, one that ends inside a match is
    // TruncatedToken. The shortest match gives three bytes, so it already overruns a declared
    // length of 2.
    const Case cases[] = {
        {"nothing", QByteArray(), SzddFailure::BadHeader},
        {"plain text", "Lohko 1: ohra", SzddFailure::BadHeader},
        {"signature only", header(0).left(8), SzddFailure::BadHeader},
        {"header cut short", header(0).left(13), SzddFailure::BadHeader},
        {"signature misspelt", "SZDE" + header(0).mid(4), SzddFailure::BadHeader},
        {"another mode", header(3, 'B') + literalAbc, SzddFailure::UnsupportedMode},
        {"declared longer than the stream", header(5) + literalAbc, SzddFailure::TooShort},
        {"declared shorter than the literals", header(2) + literalAbc, SzddFailure::TooLong},
        {"declared shorter than a match", header(2) + QByteArray("\x00\x00\x00", 3), SzddFailure::TooLong},
        {"a match cut after its first byte", header(18) + QByteArray("\x00\xF0", 2), SzddFailure::TruncatedToken},
        {"a huge declared length", header(0xFFFFFFFFu) + literalAbc, SzddFailure::TooShort},
        {"control byte and nothing after it", header(1) + QByteArray(1, '\x01'), SzddFailure::TooShort},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const common::SzddExpansion expanded = common::expandSzdd(c.bytes);
        EXPECT_EQ(expanded.failure, c.failure);
        EXPECT_FALSE(expanded.ok());
        // The letters expanded before the failure are not handed out.
        EXPECT_TRUE(expanded.data.isEmpty());
    }

    // A complete header declaring no bytes is a valid empty file, unlike the cut headers above.
    const common::SzddExpansion empty = common::expandSzdd(header(0));
    EXPECT_TRUE(empty.ok());
    EXPECT_TRUE(empty.data.isEmpty());
}

TEST(SzddExpander, CutOrDamagedStreamsNeverExpandWrongly)
{
    const QByteArray plain = finnishText().left(700);
    const QByteArray compressed = compress(plain);
    // Even the last byte is needed, as without it the output falls short of the declared length or
    // a match is incomplete.
    for (qsizetype length = 0; length < compressed.size(); ++length) {
        SCOPED_TRACE(length);
        EXPECT_FALSE(common::expandSzdd(compressed.left(length)).ok());
    }

    // Damage after the header may still expand (a changed literal), but never to
    // another length than declared.
    std::mt19937 random(20240511);
    // Starts after the 14 header bytes, so the signature and the declared length stay intact.
    std::uniform_int_distribution<qsizetype> position(14, compressed.size() - 1);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 500; ++round) {
        QByteArray damaged = compressed;
        for (int hits = 0; hits < 3; ++hits)
            damaged[position(random)] = char(byte(random));
        const common::SzddExpansion expanded = common::expandSzdd(damaged);
        if (expanded.ok()) {
            EXPECT_EQ(expanded.data.size(), plain.size());
        }
    }
}

} // namespace
