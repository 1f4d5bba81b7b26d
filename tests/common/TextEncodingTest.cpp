#include "common/TextEncoding.h"

#include <gtest/gtest.h>

namespace {

TEST(TextEncodingTest, Utf8ThroughoutElseLatin1ByteForByte)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        QString text;
    };
    const Case cases[] = {
        {"utf-8", QString("Kevätvehnä").toUtf8(), "Kevätvehnä"},
        {"latin-1", QString("Kevätvehnä, ohra").toLatin1(), "Kevätvehnä, ohra"},
        // Its one letter past ASCII is the last byte, which would open a UTF-8 sequence.
        {"latin-1 ending in its only letter", QString("Hinnat 2025, kesä").toLatin1(), "Hinnat 2025, kesä"},
        {"utf-8 with a byte-order mark", "\xEF\xBB\xBF" + QString("Jyvä").toUtf8(), "Jyvä"},
        {"empty", QByteArray(), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(common::utf8OrLatin1(c.bytes), c.text);
    }
}

} // namespace
