/*
 * Checks the key filters of text fields. A filter takes a key code, in some cases with the field's
 * present text, and returns the code to let through, possibly another one, or 0 to swallow the
 * key. Some refusals also beep or open a message box, so those tests use a recording presenter and
 * compare its beeps and texts as well as the result.
 */
#include "common/KeyFilters.h"
#include "support/RecordingPresenter.h"

#include <gtest/gtest.h>

namespace {

using namespace PERUS;
constexpr int BS = Askelpalautin;
constexpr int TAB = Sarkain;

TEST(KeyFilters, CharacterFilters)
{
    struct Case {
        const char* filter;
        int (*apply)(int);
        int key;
        int result;
    };
    // The two decimal filters turn the separator opposite ways: the plain one makes a comma into a
    // point, the one with tab makes a point into a comma. Only the latter lets the tab through.
    const Case cases[] = {
        {"numbers", SalliNumerot, u'7', u'7'},
        {"numbers", SalliNumerot, u'a', 0},
        {"numbers", SalliNumerot, BS, BS},
        {"numbers", SalliNumerot, u'-', 0},
        {"decimal", SalliDesimaalinappain, u',', u'.'},
        {"decimal", SalliDesimaalinappain, u'.', u'.'},
        {"decimal", SalliDesimaalinappain, TAB, 0},
        {"decimal", SalliDesimaalinappain, u'ä', 0},
        {"decimal+tab", SalliDesimaalinappainJaTab, u'.', u','},
        {"decimal+tab", SalliDesimaalinappainJaTab, TAB, TAB},
        {"decimal+tab", SalliDesimaalinappainJaTab, u'x', 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.apply(c.key), c.result) << c.filter << " " << c.key;
}

TEST(KeyFilters, SignsOnlyFirst)
{
    EXPECT_EQ(SalliEtumerkkiNappain("", u'-'), u'-');
    EXPECT_EQ(SalliEtumerkkiNappain("", u'+'), u'+');
    // A sign is refused once the field holds text, while a digit still passes.
    EXPECT_EQ(SalliEtumerkkiNappain("1", u'-'), 0);
    EXPECT_EQ(SalliEtumerkkiNappain("1", u'2'), u'2');
    EXPECT_EQ(SalliPlusNappain("", u'+'), u'+');
    EXPECT_EQ(SalliPlusNappain("", u'-'), 0);
    EXPECT_EQ(SalliPlusNappain("+", u'+'), 0);
}

TEST(KeyFilters, SpecialCharactersAndLengthLimits)
{
    testing_support::RecordingPresenter boxes;
    for (QChar c : QString("*+!;[]"))
        EXPECT_EQ(EstaErikoismerkit(c.unicode()), 0);
    // One beep for each of the six refused characters. The counter is not reset, so the 7 below
    // means that of the later calls only the refused "e" has beeped.
    EXPECT_EQ(boxes.beeps, 6);
    for (QChar c : QString("aÄöå -_.,"))
        EXPECT_EQ(EstaErikoismerkit(c.unicode()), c.unicode());

    EXPECT_EQ(RajoitaTekstinPituus({"abc", false}, u'd', 4), u'd');
    EXPECT_EQ(RajoitaTekstinPituus({"abcd", false}, u'e', 4), 0);
    // The second member set to true lifts the length limit: the same full field that refused "e"
    // above now accepts it.
    EXPECT_EQ(RajoitaTekstinPituus({"abcd", true}, u'e', 4), u'e');
    EXPECT_EQ(RajoitaTekstinPituus({"abcd", false}, BS, 4), BS);
    EXPECT_EQ(boxes.beeps, 7);

    EXPECT_EQ(TarkistaKentanPituus("1234567", u'8', 7), 0);
    EXPECT_EQ(TarkistaKentanPituus("123456", u'7', 7), u'7');
    // Backspace passes in a full field; otherwise the user could not shorten the text.
    EXPECT_EQ(TarkistaKentanPituus("1234567", BS, 7), BS);
    // The two blanks before 7 belong to the expected text. One entry means that only the refused
    // "8" opened a box.
    EXPECT_EQ(boxes.texts(), QStringList{"Kentässä sallitaan enintään  7 merkkiä."});
    EXPECT_EQ(boxes.messages[0].icon, common::Icon::None);
}

TEST(KeyFilters, PercentKeyKeepsANumber)
{
    EXPECT_EQ(SalliProsenttinappain("12", u','), u',');
    EXPECT_EQ(SalliProsenttinappain("12,", u'5'), u'5');
    // The number already has its comma, so a second separator is refused whether it is typed as a
    // comma or a point.
    EXPECT_EQ(SalliProsenttinappain("12,5", u','), 0);
    EXPECT_EQ(SalliProsenttinappain("12,5", u'.'), 0);
    EXPECT_EQ(SalliProsenttinappain("", u'a'), 0);
    EXPECT_EQ(SalliProsenttinappain("12", BS), BS);
}

TEST(KeyFilters, WholeNumberFilter)
{
    struct Case {
        Tekstikentta box;
        int key;
        int result;
        QString message;
        int beeps;
    };
    // The limits are 3 characters and the value 500. A wrong character beeps; a broken limit shows
    // a message and does not beep. "123" with "4" would break both limits, but only the length is
    // reported. "99" with "9" fits in length and is refused because 999 exceeds 500.
    const Case cases[] = {
        {{"12", false}, u'3', u'3', "", 0},
        {{"12", false}, BS, BS, "", 0},
        {{"12", false}, u'a', 0, "", 1},
        {{"12", false}, u' ', 0, "", 1},
        {{"12", false}, u'.', 0, "", 1},
        {{"", false}, u'-', 0, "", 1},
        {{"123", false}, u'4', 0, "Kentässä sallitaan enintään  3 merkkiä", 0},
        {{"123", true}, u'4', u'4', "", 0},
        {{"99", false}, u'9', 0, "Suurin sallittu lukuarvo on  500", 0},
        {{"99", true}, u'9', u'9', "", 0},
    };
    for (const Case& c : cases) {
        testing_support::RecordingPresenter boxes;
        EXPECT_EQ(TarkistaKokonaislukuNappain(c.box, 3, c.key, 500), c.result) << c.box.teksti.toStdString() << c.key;
        EXPECT_EQ(boxes.texts(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
        EXPECT_EQ(boxes.beeps, c.beeps);
    }
}

TEST(KeyFilters, DecimalFilter)
{
    struct Case {
        Tekstikentta box;
        int key;
        int result;
        QString message;
    };
    // The limits are 4 characters and the value 9.95. "12.5" is already full, yet a second
    // separator is refused with no message, so the length is not what stops it. "9.9" takes a "1",
    // as 9.91 is within the limit, but not a "9", which would make 9.99.
    const Case cases[] = {
        {{"1", false}, u',', u'.', ""},
        {{"1", false}, u'.', u'.', ""},
        {{"12.5", false}, u',', 0, ""},
        {{"", false}, u',', u'.', ""},
        {{"1.25", false}, u'5', 0, "Kentässä sallitaan enintään  4 merkkiä"},
        {{"9.9", false}, u'9', 0, "Suurin sallittu lukuarvo on  9.95"},
        {{"9.9", false}, u'1', u'1', ""},
        {{"", false}, u'ö', 0, ""},
    };
    for (const Case& c : cases) {
        testing_support::RecordingPresenter boxes;
        EXPECT_EQ(TarkistaDesimaalinappain(c.box, 4, c.key, 9.95), c.result) << c.box.teksti.toStdString() << c.key;
        EXPECT_EQ(boxes.texts(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
    }
}

} // namespace
