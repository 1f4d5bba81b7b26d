/*
 * Runs the result-file reader over random, damaged and oversized input and looks at the number
 * that comes back: -1 for a failed reading, otherwise the count of samples. A third of the 3000
 * files are random bytes. The rest start from a whole file of two samples and take one to eight
 * edits, which keeps many of them close to a valid one.
 */
#include "fuzz/Tulostiedostokokeilu.h"

#include <gtest/gtest.h>
#include <random>

namespace {

// The reader over a few thousand random and mutated files, with a fixed seed so
// that every run sees the same ones. Each must end in samples or in a failure.
TEST(TulostiedostoSatunnainenTest, EveryFileEndsInSamplesOrAFailure)
{
    const QByteArray pohja = "&\r\n&-Nimi\r\n&-Osoite\r\n%;NRO;TUNNISTE;PIMAAL;MULTAV;PIpH;VL/PIpH;Ca;VL/Ca;P;VL/P;K;"
                             "VL/K;Mg;VL/Mg;S;VL/S\r\n#;1;Pelto;hkHtMr;m;6,2;3;1600;4;12,5;3;160;4;200;3;11;2\r\n"
                             "#;2;Niitty;  HtS;vm;5,9;4;1400;4;8,5;4;120;4;150;4\r\n";
    // The text holds a zero byte, so its length must come from sizeof. The literal is split
    // because the A would otherwise join the hex escape before it.
    static const char merkkijono[] = "&%#;,\r\n \0\xff\xc3\xa4"
                                     "AZaz09";
    const QByteArray merkit(merkkijono, sizeof merkkijono - 1);
    std::mt19937 arpa(20240531);
    const auto luku = [&](int ala, int yla) { return std::uniform_int_distribution<int>(ala, yla)(arpa); };
    // Counts files, not samples; one read through without a sample is included.
    int naytteita = 0;
    int epaonnistui = 0;
    for (int kierros = 0; kierros < 3000; ++kierros) {
        QByteArray tavut;
        if (kierros % 3 == 0) {
            tavut.resize(luku(0, 400));
            for (char& c : tavut)
                c = char(luku(0, 255));
        } else {
            tavut = pohja;
            for (int muutos = luku(1, 8); muutos > 0; --muutos) {
                // The distribution needs a lower bound no greater than the upper, so an emptied
                // file gets position 0.
                const int kohta = tavut.isEmpty() ? 0 : luku(0, int(tavut.size()) - 1);
                switch (luku(0, 3)) {
                case 0:
                    tavut.insert(kohta, merkit[luku(0, int(merkit.size()) - 1)]);
                    break;
                case 1:
                    tavut.remove(kohta, luku(1, 20));
                    break;
                case 2:
                    if (!tavut.isEmpty())
                        tavut[kohta] = merkit[luku(0, int(merkit.size()) - 1)];
                    break;
                default:
                    tavut.insert(kohta, tavut.mid(luku(0, int(tavut.size())), luku(0, 80)));
                    break;
                }
            }
        }
        const int tulos = testing_support::KokeileTulostiedosto(tavut);
        (tulos < 0 ? epaonnistui : naytteita) += 1;
    }
    // Both outcomes are reached, so the files are neither all broken nor all whole.
    EXPECT_GT(naytteita, 100);
    EXPECT_GT(epaonnistui, 20);
}

TEST(TulostiedostoSatunnainenTest, LongLinesAndManyLines)
{
    EXPECT_EQ(testing_support::KokeileTulostiedosto("%;PIMAAL\n#;1;" + QByteArray(1 << 20, ';') + "\n"), 1);
    EXPECT_EQ(testing_support::KokeileTulostiedosto(QByteArray(1 << 20, 'x')), 0);
    // 40000 endings exceed the line limit, and 20000 # characters are one sample line without an
    // identifier.
    EXPECT_EQ(testing_support::KokeileTulostiedosto(QByteArray(40000, '\r')), -1);
    EXPECT_EQ(testing_support::KokeileTulostiedosto(QByteArray(20000, '#')), -1);
}

} // namespace
