/*
 * Drives the price update form: Avaa takes a catalogue, Valitse picks a row, AsetaUusiHinta rounds
 * and keeps that row's new price, and Tallenna asks before it puts the prices into the catalogue
 * and the file. New prices wait in the rows until Tallenna, so a cancelled question leaves the
 * catalogue as it was. Tallenna's return value says whether the form closes, while tulos says
 * whether the prices were written.
 */
#include "fertilisers/LannoitehinnatMalli.h"

#include "common/Clock.h"
#include "plandb/Lannoitteet.h"
#include "platform/db/Database.h"
#include "support/GlobalStateFixture.h"
#include "support/TestFolder.h"

#include <gtest/gtest.h>

namespace {

using HintaMalli = LannoitehinnatMalli;
using common::Answer;

class LannoitehinnatMalliTest : public testing_support::GlobalStateFixture {
protected:
    LannoitehinnatMalliTest()
    {
        // The pinned day is what a saved price is dated with. The clock is global, so the
        // destructor has to clear it for the tests that follow.
        common::setClock([] { return QDate(2026, 3, 14); });
        luettelo = LannoiteTaulukkoTyyppi(4);
        for (int i = 1; i < 4; ++i) {
            // The trailing blanks here and in NPK show that a row is built from trimmed texts.
            luettelo[i].nimi = QString("Lannos %1   ").arg(i);
            luettelo[i].NPK = "20-2-10 ";
            // The old prices are 0.5, 1.0 and 1.5 for elements 1 to 3, which are rows 0 to 2.
            luettelo[i].hinta = 0.5f * float(i);
            luettelo[i].pvm = "01.02.2025";
        }
        // EXPECT and not ASSERT, since ASSERT returns from the function and cannot be used in a
        // constructor.
        EXPECT_TRUE(malli.Avaa(luettelo));
    }
    ~LannoitehinnatMalliTest() override { common::setClock({}); }

    // Selects the row and puts the typed text in as its new price.
    bool aseta(int rivi, QString teksti)
    {
        malli.Valitse(rivi);
        return malli.AsetaUusiHinta(teksti);
    }

    LannoiteTaulukkoTyyppi luettelo;
    HintaMalli malli;
    testing_support::TestFolder folder;
};

TEST_F(LannoitehinnatMalliTest, RowsShowNameDateAndOldPrice)
{
    ASSERT_EQ(malli.rivit().size(), 3);
    EXPECT_EQ(malli.rivit()[1], (HintaMalli::Rivi{"Lannos 2  20-2-10", "01.02.2025", "1.000", "", false}));

    HintaMalli tyhja;
    // An array holding only element 0 has no fertilisers, so the form does not open.
    EXPECT_FALSE(tyhja.Avaa(LannoiteTaulukkoTyyppi(1)));
    EXPECT_EQ(boxes.texts(), QStringList{HintaMalli::EiLannoitteita});
}

// A refused price stays in the box as it was typed, never in its rounded form.
TEST_F(LannoitehinnatMalliTest, ATypedPriceIsRoundedToThreeDecimalsOrRefusedAsTyped)
{
    struct Tapaus {
        QString syote;
        bool hyvaksytty;
        QString teksti;
        QString viesti;
    };
    // The limit is 999 itself. 0.0004 would round to 0.000 and is refused as no price, while an
    // empty text is accepted and clears the row's new price.
    const QList<Tapaus> tapaukset{
        {"12.3456", true, "12.346", ""},
        {"0.0004", false, "0.0004", HintaMalli::AnnaHinta},
        {"999", true, "999.000", ""},
        {"999.0005", false, "999.0005", HintaMalli::LiianSuuri},
        {"999999999", false, "999999999", HintaMalli::LiianSuuri},
        {"", true, "", ""},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.syote.toStdString());
        boxes.messages.clear();
        malli.Valitse(0);
        // The cases share row 0, so a refusal must leave what the case before it stored: "0.0004"
        // leaves "12.346".
        const QString edellinen = malli.rivit()[0].uusi;
        QString teksti = t.syote;
        EXPECT_EQ(malli.AsetaUusiHinta(teksti), t.hyvaksytty);
        EXPECT_EQ(teksti, t.teksti);
        EXPECT_EQ(boxes.texts(), t.viesti.isEmpty() ? QStringList{} : QStringList{t.viesti});
        EXPECT_EQ(malli.rivit()[0].uusi, t.hyvaksytty ? t.teksti : edellinen);
    }

    // Avaa selects no row, so a price given before Valitse has nowhere to go and is refused.
    HintaMalli valitsematon;
    valitsematon.Avaa(luettelo);
    QString teksti = "2";
    EXPECT_FALSE(valitsematon.AsetaUusiHinta(teksti));
    EXPECT_EQ(boxes.texts().last(), HintaMalli::ValitseLannoite);
}

// A point and a comma are both the decimal mark, kept as a point; the box's
// rule then takes one of them.
TEST_F(LannoitehinnatMalliTest, TheKeyFilterTakesAPointOrACommaAsThePointAndDropsTheRest)
{
    std::string jaljella;
    // HinnanNappain returns 0 for a key to drop. The letter, the space and the minus go, both
    // marks come out as points, and backspace passes so that the box can be edited.
    for (char c : std::string("1a2,3 .-\b"))
        if (int k = HintaMalli::HinnanNappain({}, c))
            jaljella += char(k);
    EXPECT_EQ(jaljella, "12.3.\b");
    for (const char* hinta : {"1.5", "0,777", "999"})
        EXPECT_TRUE(HintaMalli::HinnanSaanto().hyvaksyy(hinta)) << hinta;
    for (const char* hinta : {"1.5.3", "1000", "1e3"})
        EXPECT_FALSE(HintaMalli::HinnanSaanto().hyvaksyy(hinta)) << hinta;
}

TEST_F(LannoitehinnatMalliTest, SavingPutsThePricesAboveZeroInWithTodaysDate)
{
    const QString polku = folder.copyTemplate();
    ASSERT_TRUE(aseta(0, "0.8"));
    ASSERT_TRUE(aseta(1, "1.2"));
    // A cleared box drops the row's new price: it keeps its old one.
    ASSERT_TRUE(aseta(1, ""));
    // Valitse returns the row's pending new price as text, empty when there is none.
    EXPECT_EQ(malli.Valitse(1), "");
    ASSERT_TRUE(aseta(2, "0.75"));
    EXPECT_EQ(malli.Valitse(2), "0.750");

    boxes.answer(Answer::Cancel);
    EXPECT_EQ(malli.Tallenna(luettelo, polku), HintaMalli::Tallennus::Palaa);
    EXPECT_FLOAT_EQ(luettelo[1].hinta, 0.5f);
    // With no one there the prices are not written.
    EXPECT_EQ(boxes.messages.value(0).unattended, Answer::Cancel);

    boxes.answer(Answer::Ok);
    EXPECT_EQ(malli.Tallenna(luettelo, polku), HintaMalli::Tallennus::Suljettu);
    // Three rows were given a price but one was cleared, so the question counts 2. It comes twice
    // because the first attempt was cancelled.
    EXPECT_EQ(boxes.texts(), (QStringList{"Tallennetaanko 2 lannoitteen uudet hinnat?",
                                          "Tallennetaanko 2 lannoitteen uudet hinnat?"}));
    EXPECT_TRUE(malli.tulos());
    EXPECT_FLOAT_EQ(luettelo[1].hinta, 0.8f);
    EXPECT_EQ(luettelo[1].pvm, "14.03.2026");
    // The cleared row keeps its old date along with its old price.
    EXPECT_FLOAT_EQ(luettelo[2].hinta, 1.0f);
    EXPECT_EQ(luettelo[2].pvm, "01.02.2025");
    LannoiteTaulukkoTyyppi luettu;
    ASSERT_TRUE(basTIEDOSTOT::LueLannoitteet(polku, luettu));
    EXPECT_FLOAT_EQ(luettu[3].hinta, 0.75f);
}

TEST_F(LannoitehinnatMalliTest, WithoutNewPricesClosingIsAskedAbout)
{
    ASSERT_TRUE(aseta(0, ""));
    boxes.answer(Answer::No);
    // With no new prices the file is not needed: the question is about closing, and tulos stays
    // false even when the answer is yes.
    EXPECT_EQ(malli.Tallenna(luettelo, folder.path("ei.s10")), HintaMalli::Tallennus::Palaa);
    boxes.answer(Answer::Yes);
    EXPECT_EQ(malli.Tallenna(luettelo, folder.path("ei.s10")), HintaMalli::Tallennus::Suljettu);
    EXPECT_EQ(boxes.texts(), (QStringList{HintaMalli::Suljetaanko, HintaMalli::Suljetaanko}));
    EXPECT_FALSE(malli.tulos());
    // No new price is there to lose: with no one there the form closes writing nothing.
    EXPECT_EQ(boxes.messages.value(0).unattended, Answer::Yes);
}

TEST_F(LannoitehinnatMalliTest, AFailedWriteKeepsThePricesInMemoryAndCloses)
{
    ASSERT_TRUE(aseta(0, "0.9"));
    boxes.answer(Answer::Ok);
    // The folder "ei" does not exist, so the write fails after the prices have gone into the
    // catalogue. The form closes all the same, and the new price is then only in memory.
    EXPECT_EQ(malli.Tallenna(luettelo, folder.path("ei/ole.s10")), HintaMalli::Tallennus::Suljettu);
    EXPECT_FALSE(malli.tulos());
    EXPECT_EQ(boxes.texts().last(), HintaMalli::EiTallennettu);
    EXPECT_EQ(boxes.messages.size(), 3) << "question, disk error, message";
    EXPECT_FLOAT_EQ(luettelo[1].hinta, 0.9f);
}

} // namespace
