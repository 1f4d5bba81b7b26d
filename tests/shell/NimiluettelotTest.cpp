/*
 * Pins the name lists and value tables that start-up puts into the global state, so that a
 * changed, moved, added or dropped entry fails with its list and index. The fixture fills the
 * state, and the test compares it with the expected contents spelled out here. The plain text
 * lists share one loop, while the lime types and the nitrogen corrections, which carry numbers,
 * are compared on their own.
 */
#include "shell/Nimiluettelot.h"
#include "support/GlobalStateFixture.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

namespace {

class NimiluettelotTest : public testing_support::GlobalStateFixture {
protected:
    // The lists and tables compared below are filled by these two calls. googletest builds a new
    // fixture object for each test, so a test added here starts from freshly filled lists as well.
    NimiluettelotTest()
    {
        shell::TaytaNimiluettelot(state());
        shell::AsetaTaulukot(state());
    }
};

// A plan file stores the index of the chosen entry, not its text, so every
// entry must stay at its position with its text unchanged to the letter, and
// each list must end where it always has. The nitrogen tables belong with them:
// a cereal plan's previous-crop correction is read by the same stored index.
TEST_F(NimiluettelotTest, EveryEntryAndTableValueStaysAtItsPosition)
{
    // One row per list: the list as filled, the index of its last entry and the text expected at
    // each index.
    struct NameList {
        const char* name;
        // A reference into the state, not a copy, so the rows must not outlive it.
        const QStringList& actual;
        // The highest index, not the count: Viljakasvit has 17 entries, 0 to 16.
        int upperBound;
        QStringList expected;
    };
    const NameList nameLists[] = {
        {"Viljakasvit",
         state().Viljakasvit,
         16,
         {
             "-",
             "Ohra",
             "Kaura",
             "Mallasohra",
             "Ohra/kaura seosvilja",
             "Kevätvehnä",
             "Syysvehnä",
             "Syysruis",
             "Kevätruis",
             "Ruisvehnä",
             "Spelttivehnä",
             "Kevätrypsi",
             "Kevätrapsi",
             "Syysrypsi",
             "Syysrapsi",
             "Ruistankio",
             "Muu vilja",
         }},
        {"Esikasvit",
         state().Esikasvit,
         11,
         {
             "-",
             "Vilja, oljet korjattu",
             "Vilja, oljet kynnetty",
             "Runsas olkisato kynnetty",
             "Nurmi, nurmiheinät",
             "Nurmi, nurmipalkokasvit",
             "Avokesanto",
             "Viherkesanto, nurmiheinät",
             "Viherkesanto, ital.raih.",
             "Viherkesanto, palkokasvit",
             "Juurikkaan naatit kynnetty",
             "Herne",
         }},
        {"Nurmikasvit",
         state().Nurmikasvit,
         13,
         {
             "-",
             "Monivuotinen nurmi",
             "Apilapitoinen nurmi",
             "Apilavaltainen nurmi",
             "1 v. raiheinä",
             "Vihantavilja+raiheinä",
             "Vihantavilja",
             "Kokovilja",
             "Vihantavilja suojakasvina (perustaminen)",
             "Kokovilja suojakasvina (perustaminen)",
             "Muut nurmikasvustot",
             "Perust. ilman suojaviljaa (kevät)",
             "Perustaminen kesällä",
             "Perustaminen syksyllä",
         }},
        {"Lannanlevitystavat",
         state().Lannanlevitystavat,
         11,
         {
             "-",
             "Kevät, pintalevitys",
             "Kevät, multaus",
             "Syksy, pintalevitys",
             "Syksy, multaus",
             "Nurmen 1.sato, pintaan",
             "Nurmen 2.sato, pintaan",
             "Nurmen 3.sato, pintaan",
             "Nurmen 1.sato, mullattu",
             "Nurmen 2.sato, mullattu",
             "Nurmen 3.sato, mullattu",
             "Syksyllä perustettaessa",
         }},
        {"MuutKasvit",
         state().MuutKasvit,
         32,
         {
             "-",
             "Kesanto",
             "Hoidettu viljelemätön pelto",
             "Ruokaperuna",
             "Ruokateollisuusperuna",
             "Tärkkelysperuna",
             "Siemenperuna",
             "Varhaisperuna",
             "Sokerijuurikas",
             "Herne",
             "Härkäpapu",
             "Rehulupiini",
             "Siemennurmi timotei",
             "Siemennurmi nurminata",
             "Siemennurmi koiranheinä",
             "Siemennurmi w.raiheinä",
             "Ruokohelpi perustamisvuonna",
             "Ruokohelpi satovuosina",
             "Kumina, perustettava",
             "Kumina, satovuodet",
             "Viherkesannon perustaminen (nurmisiemen)",
             "Riista- t. maisemakesannon perustaminen",
             "Viherlannoitusnurmen perustaminen",
             "Hoid. viljelemättömän pellon nurmen perustaminen",
             "Viherlannoitusnurmi",
             "Muut peltokasvit",
             "Vapaa...",
             "Luonnonhoitopelto, perustaminen",
             "Luonnonhoitopelto",
             "LHP, nurmikasvit",
             "LHP, niittykasvit",
             "LHP, maisema",
             "LHP, riista",
         }},
    };
    for (const NameList& list : nameLists) {
        SCOPED_TRACE(list.name);
        // An extra entry with an empty text shows only here, because the loop below cannot tell it
        // from one that is missing.
        EXPECT_EQ(list.actual.size() - 1, list.upperBound);
        // Walk the longer of the two so that a missing or an extra entry shows.
        const qsizetype count = std::max(list.actual.size(), list.expected.size());
        // value() gives an empty string beyond the end instead of failing, so a list one entry
        // short is reported as "" against the expected text at that index.
        for (qsizetype i = 0; i < count; ++i)
            EXPECT_EQ(list.actual.value(i), list.expected.value(i)) << "index " << i;
    }

    struct LimeType {
        QString name;
        float factor;
    };
    // In the last three rows the factor repeats the number in the name: "Muu, määrä 1,5 * Caj"
    // goes with 1.5. A name and its factor therefore have to change together.
    const LimeType limeTypes[] = {
        {"-", 1.0f},
        {"Kalkkikivijauhe", 1.0f},
        {"Dolomiitti, Mg-pitoinen kalk.", 1.0f},
        {"Muu, määrä 1,0 * Caj", 1.0f},
        {"Muu, määrä 1,5 * Caj", 1.5f},
        {"Muu, määrä 2 * Caj", 2.0f},
    };
    const QList<KalkkilajiTietue>& kalkkilajit = state().Kalkkilajit;
    // A wrong length does not stop the test here, so the loop below runs only to the shorter of
    // the two; operator[], unlike value(), must not go past the end.
    EXPECT_EQ(kalkkilajit.size() - 1, 5);
    for (qsizetype i = 0; i < std::min<qsizetype>(kalkkilajit.size(), std::size(limeTypes)); ++i) {
        SCOPED_TRACE(testing::Message() << "Kalkkilajit index " << i);
        EXPECT_EQ(kalkkilajit[i].nimi, limeTypes[i].name);
        EXPECT_FLOAT_EQ(kalkkilajit[i].kerroin, limeTypes[i].factor);
    }

    // Element i of the previous-crop table belongs to Esikasvit(i + 3); naming
    // the crop as well catches a table and a list that drift apart.
    struct PreviousCropEffect {
        QString esikasvi;
        qint16 nitrogen;
    };
    // The table starts at Esikasvit 3, so entries 0 to 2 have no element; nine elements counted
    // from 3 end at 11, the last entry.
    const PreviousCropEffect effects[] = {
        {"Runsas olkisato kynnetty", 10},    // Esikasvit 3
        {"Nurmi, nurmiheinät", -10},         // 4
        {"Nurmi, nurmipalkokasvit", -20},    // 5
        {"Avokesanto", -20},                 // 6
        {"Viherkesanto, nurmiheinät", 0},    // 7
        {"Viherkesanto, ital.raih.", 10},    // 8
        {"Viherkesanto, palkokasvit", -20},  // 9
        {"Juurikkaan naatit kynnetty", -20}, // 10
        {"Herne", -20},                      // 11
    };
    const QList<qint16>& vaikutus = state().EsikasvinNVaikutus;
    EXPECT_EQ(vaikutus.size() - 1, 8);
    for (qsizetype element = 0; element < std::min<qsizetype>(vaikutus.size(), std::size(effects)); ++element) {
        SCOPED_TRACE(testing::Message() << "EsikasvinNVaikutus element " << element);
        // Element 5, for example, is checked against Esikasvit 8, "Viherkesanto, ital.raih.", and
        // the value 10. An entry inserted earlier in the list would break the name match even with
        // the table unchanged.
        EXPECT_EQ(state().Esikasvit.value(element + 3), effects[element].esikasvi);
        EXPECT_EQ(vaikutus[element], effects[element].nitrogen);
    }

    // Comparing whole lists fixes the length too: exactly one value, -10.
    EXPECT_EQ(state().MultavuudenNKorjaus, QList<qint16>{-10});
}

} // namespace
