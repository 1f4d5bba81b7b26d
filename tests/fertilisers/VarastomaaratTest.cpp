/*
 * Checks the lists that show remaining fertiliser stocks, used fertilisers and used manure as
 * text. Each listing holds its lines, an optional total and a message for when there are no lines.
 * The tests build catalogues by hand and compare the exact strings, including spaces and the
 * decimal comma.
 */
#include "fertilisers/Varastomaarat.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace LANNOITA {

// GoogleTest finds this printer through the argument's namespace, so it has to stand in LANNOITA;
// it makes a failed comparison show the fields as text.
void PrintTo(const VarastolistanRivi& r, std::ostream* out)
{
    *out << '{' << r.nimi.toStdString() << " | " << r.maara.toStdString() << " | " << r.lannoite << '}';
}

} // namespace LANNOITA

namespace {

using namespace LANNOITA;

LannoiteTietue lannoite(const char* nimi, const char* npk, float varasto, float kaytetty)
{
    LannoiteTietue l;
    l.nimi = nimi;
    l.NPK = npk;
    l.varasto = varasto;
    l.kaytetty = kaytetty;
    return l;
}

LantalajiTietue lantalaji(const char* nimi, qint16 kaytettyM3)
{
    LantalajiTietue l;
    l.nimi = nimi;
    l.kaytettyM3 = kaytettyM3;
    return l;
}

// Names against the alphabet, so that a sorted list would show; the placeholder
// of element 0 carries amounts that must never show.
LannoiteTaulukkoTyyppi luettelo()
{
    // Besides the placeholder there are padded names, a fertiliser with zero amounts and one with
    // negative amounts; the last two must not appear in either list.
    return {lannoite("Paikka", "0-0-0", 99, 99), lannoite("Y-lannos 1  ", "20-2-10  ", 1000.7f, 100.6f),
            lannoite("Ei mitään", "1-1-1", 0, 0), lannoite("  Apatiitti ", "0-9-0", 0.4f, 200.3f),
            lannoite("Velka", "5-5-5", -5, -5)};
}

TEST(Varastomaarat, StocksLeftInCatalogueOrderWithoutATotal)
{
    const Varastolistaus l = Lannoitevarastot(luettelo());
    // The last field is the catalogue index, not the line number: Apatiitti is the second line but
    // keeps index 3. Trailing spaces of the name are dropped and leading ones kept.
    EXPECT_EQ(l.rivit, (QList<VarastolistanRivi>{{"Y-lannos 1, 20-2-10", " 1000,7 kg", 1},
                                                 {"  Apatiitti, 0-9-0", " 0,4 kg", 3}}))
        << "a left with decimals, of a start with them, shows them as the stock window does";
    EXPECT_FALSE(l.yhteensa.has_value());
}

TEST(Varastomaarat, UsedFertilisersTotalTheExactAmountsRoundedHalfUp)
{
    const Varastolistaus l = KaytetytLannoitteet(luettelo());
    // The lines cut the decimals, 100.6 to 100 and 200.3 to 200, while the total is rounded from
    // the exact sum.
    EXPECT_EQ(l.rivit, (QList<VarastolistanRivi>{{"Y-lannos 1,  20-2-10    ", " 100 kg", 1},
                                                 {"  Apatiitti,  0-9-0    ", " 200 kg", 3}}));
    // 100.6 + 200.3 = 300.9: the whole amounts would give 300.
    EXPECT_EQ(l.yhteensa, (VarastolistanRivi{"Yhteensä: ", "301 kg"}));

    struct Tapaus {
        float a, b;
        const char* yhteensa;
    };
    // The sums are 300.3, 300.5 and 0.3. The quarters are exact in binary, so 300.5 is a true half
    // and must go up to 301. The last case shows that an amount above zero still has a total, even
    // when it rounds to 0 kg.
    for (const Tapaus& t :
         {Tapaus{100.2f, 200.1f, "300 kg"}, Tapaus{100.25f, 200.25f, "301 kg"}, Tapaus{0.3f, 0, "0 kg"}}) {
        LannoiteTaulukkoTyyppi lannoitteet{{}, lannoite("A", "1", 0, t.a), lannoite("B", "2", 0, t.b)};
        EXPECT_EQ(KaytetytLannoitteet(lannoitteet).yhteensa->maara, t.yhteensa) << t.a << " + " << t.b;
    }
}

TEST(Varastomaarat, UsedManureInM3WithItsTotal)
{
    const LantalajiTaulukkoTyyppi lajit{lantalaji("-", 5), lantalaji("Naudan lietelanta   ", 120),
                                        lantalaji("Sian lanta", 0), lantalaji("Hevosen lanta", 7)};
    const Varastolistaus l = KaytetytLannat(lajit, {});
    // The "-" row's 5 m3 is in neither the lines nor the total: 120 + 7 = 127.
    EXPECT_EQ(l.rivit, (QList<VarastolistanRivi>{{"Naudan lietelanta", "120 m3"}, {"Hevosen lanta", "7 m3"}}));
    EXPECT_EQ(l.yhteensa, (VarastolistanRivi{"Yhteensä: ", "127 m3"}));
}

TEST(Varastomaarat, AListWithoutLinesHasItsMessage)
{
    // Element 0 has amounts of 99, so a list that counted the placeholder would not be empty.
    const LannoiteTaulukkoTyyppi tyhjat{lannoite("Paikka", "", 99, 99), lannoite("A", "1", 0, 0)};
    const LantalajiTaulukkoTyyppi lajit{lantalaji("-", 5), lantalaji("Lanta", 0)};
    struct Tapaus {
        Varastolistaus listaus;
        const char* viesti;
    };
    for (const Tapaus& t : {Tapaus{Lannoitevarastot(tyhjat), "Lannoitevarastoja ei ole."},
                            Tapaus{KaytetytLannoitteet(tyhjat), "Lannoitteita ei ole käytetty."},
                            Tapaus{KaytetytLannat(lajit, {}), "Suunnitelmassa ei ole käytetty lantaa."}}) {
        EXPECT_TRUE(t.listaus.rivit.isEmpty()) << t.viesti;
        EXPECT_FALSE(t.listaus.yhteensa.has_value()) << t.viesti;
        EXPECT_EQ(t.listaus.eiRiveja, t.viesti);
    }
}

} // namespace
