/*
 * Checks the rules that decide what an input box takes. Small factory functions build a
 * Syottosaanto from a longest length and, for figures, a largest value; the tests then ask it for
 * a verdict, for the reason of a refusal, for its description and for what it tells the user. Only
 * the last of these needs a RecordingPresenter.
 */
#include "common/Syottosaanto.h"
#include "support/RecordingPresenter.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

using common::Syottosaanto;

// Each kind of box judged on whole texts: the values past the limit, letters,
// an exponent, both decimal marks and a long text.
TEST(Syottosaanto, JudgesTheWholeText)
{
    struct Case {
        Syottosaanto rule;
        QString text;
        bool taken;
    };
    // Unfinished texts such as "", "-" and "." are taken, though none is a number yet. The sign
    // counts towards the length, which is why a limit of 100 goes with four characters: "-100"
    // just fits. "01.05.20266" has eleven characters against ten.
    const Case cases[] = {
        {common::kokonaisluku(3, 300), "", true},
        {common::kokonaisluku(3, 300), "300", true},
        {common::kokonaisluku(3, 300), "301", false},
        {common::kokonaisluku(3, 300), "929", false},
        {common::kokonaisluku(4, 9000), "99999999", false},
        {common::kokonaisluku(4, 9000), "1e3", false},
        {common::kokonaisluku(4, 9000), "1.5", false},
        {common::kokonaisluku(4, 9000), "abc", false},
        {common::kokonaisluku(4, 9000), " 12", false},
        {common::etumerkillinen(4, 100, "-"), "-100", true},
        {common::etumerkillinen(4, 100, "-"), "-", true},
        {common::etumerkillinen(4, 100, "-"), "+5", false},
        {common::etumerkillinen(4, 100, "-"), "-101", false},
        {common::etumerkillinen(4, 100, "-"), "5-", false},
        {common::desimaali(7, 999), "1.5", true},
        {common::desimaali(7, 999), "1,5", true},
        {common::desimaali(7, 999), "0,777", true},
        {common::desimaali(7, 999), ".", true},
        {common::desimaali(7, 999), "1.5.3", false},
        {common::desimaali(7, 999), "1,5,3", false},
        {common::desimaali(7, 999), "1,5.3", false},
        {common::desimaali(7, 999), "1e3", false},
        {common::desimaali(7, 999), "999", true},
        {common::desimaali(7, 999), "999.5", false},
        {common::desimaali(7, 999), "1000", false},
        {common::desimaali(7, 999), "-1", false},
        {common::desimaali(12, 999, "+-"), "-1,5", true},
        {common::paivamaara(10), "1.5.2026", true},
        {common::paivamaara(10), "1,5,2026", false},
        {common::paivamaara(10), "01.05.20266", false},
        {common::nimi(25), "Y-lannos (27-3-5)", true},
        {common::nimi(25), QString(50, u'x'), false},
        {common::teksti(20), "Rivi\tkaksi", false},
    };
    for (const Case& c : cases) {
        // Several rows share a text or a rule, so the trace names both.
        SCOPED_TRACE((c.rule.kuvaus() + ": \"" + c.text + "\"").toStdString());
        EXPECT_EQ(c.rule.hyvaksyy(c.text), c.taken);
    }
}

// Why a figure that reaches a box some other way than typing is refused: a
// limit of seven digits or more is written out whole.
TEST(Syottosaanto, NamesTheLimitOfALargeFigureWhole)
{
    struct Case {
        Syottosaanto rule;
        QString text;
        std::optional<QString> why;
    };
    // The limit is named even when the text is also too long: "1000000000" has ten characters
    // against nine. 9999999 is the telling limit, since six significant digits, Qt's default for a
    // double, would show it as 1e+07. A figure equal to the limit has no fault.
    const Case cases[] = {
        {common::desimaali(10, 9999999), "85999140", "suurin sallittu lukuarvo on 9999999."},
        {common::kokonaisluku(9, 999999999), "1000000000", "suurin sallittu lukuarvo on 999999999."},
        {common::kokonaisluku(6, 999999), "1200000", "suurin sallittu lukuarvo on 999999."},
        {common::desimaali(10, 9999999), "9999999", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(c.rule.vika(c.text), c.why);
    }
    EXPECT_EQ(common::desimaali(10, 9999999).kuvaus(), "desimaaliluku enintään 9999999, 10 merkkiä");
}

// What the user is told of a refused text: a number box names its limit, a
// text box beeps.
TEST(Syottosaanto, TellsWhyInTheWordsOfTheKeyFilters)
{
    struct Case {
        Syottosaanto rule;
        QString text;
        QString told;
    };
    // "0300" is worth 300 and within the limit, so here the length is the reason told; "301" fits
    // in three characters and gets the limit instead.
    const Case cases[] = {
        {common::kokonaisluku(3, 300), "301", "Suurin sallittu lukuarvo on  300"},
        {common::kokonaisluku(3, 300), "0300", "Kentässä sallitaan enintään  3 merkkiä."},
        {common::desimaali(7, 999), "1,5,3", "beep"},
        {common::nimi(25), QString(26, u'x'), "beep"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        testing_support::RecordingPresenter boxes;
        c.rule.kerroHylkays(c.text);
        // Beeps are added to the messages as words, so that one comparison proves there was
        // exactly one signal: a box without a beep, or a beep without a box.
        QStringList told = boxes.texts();
        for (int i = 0; i < boxes.beeps; ++i)
            told << "beep";
        EXPECT_EQ(told, QStringList{c.told});
    }
}

} // namespace
