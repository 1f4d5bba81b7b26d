/*
 * Writes different settings files and compares the address that printing::Valmistajansivu makes of
 * each, an empty string meaning that no page is offered.
 */
#include "printing/Valmistajansivu.h"
#include "support/TestFolder.h"

#include <gtest/gtest.h>

namespace {

// The page comes from the fertiliser server's settings file; only the web's two schemes are opened.
TEST(ValmistajansivuTest, OnlyAnHttpOrHttpsServerAddressIsOffered)
{
    struct Tapaus {
        const char* nimi;
        std::optional<QByteArray> tiedosto;
        QString sivu;
    };
    const Tapaus tapaukset[] = {
        {"no settings file", std::nullopt, ""},
        {"only comments", QByteArray("# palvelin\n\n"), ""},
        {"without a scheme", QByteArray("# palvelin\npalvelin.fi/aravo\n"), "http://palvelin.fi/aravo/"},
        {"https", QByteArray("https://palvelin.fi\n"), "https://palvelin.fi/"},
        {"another scheme", QByteArray("ftp://palvelin.fi/\n"), ""},
        {"a local file", QByteArray("file:///etc/passwd\n"), ""},
        {"no host", QByteArray("http://\n"), ""},
    };
    for (const Tapaus& t : tapaukset) {
        // A new folder for each case keeps an earlier case's file from being read when none is
        // written.
        testing_support::TestFolder kansio;
        if (t.tiedosto)
            kansio.write("lannoitepalvelin.txt", *t.tiedosto);
        EXPECT_EQ(printing::Valmistajansivu(kansio.path()).toString(), t.sivu) << t.nimi;
    }
}

} // namespace
