// The split dialog's rules without its window: what it opens with, its boxes,
// its sample buttons and the checks of "Hyväksy".
#include "plans/JaaLohkoMalli.h"

#include "plandb/Naytteet.h"
#include "plandb/PlanFixture.h"

#include <gtest/gtest.h>

namespace {

using plans::JaaLohkoMalli;

// The fixture rebuilds the plan, the model and the recorded boxes for each test, but within one
// test they persist: messages and beeps pile up until a test clears them, and a second avaa()
// reuses the same model. Boxes never wait for a user; a question takes the answer queued
// beforehand with boxes.answer().
class JaaLohkoMalliTest : public testing_support::PlanFixture {
protected:
    // A parcel with its ids and n samples, the first the main one.
    qint32 lohko(const QString& peruslohko, const QString& kasvulohko, float ala, int naytteita)
    {
        // The stored name is padded with spaces on purpose: the tests expect "Ahde", so opening
        // must trim it.
        const qint32 avain = lisaaLohko(" Ahde  ", peruslohko, kasvulohko, ala);
        clsColLohkonNaytteet naytteet = samples(naytteita);
        // EXPECT and not ASSERT, because a fatal assertion can only stand in a function returning
        // void.
        EXPECT_TRUE(basTIEDOSTOT::TallennaLohkonNaytteet(plan, avain, naytteet));
        return avain;
    }

    // The dialog opened on a parcel of 2.5 ha of base parcel "100", growing id "A".
    void avaa(int naytteita = 3, float ala = 2.5f)
    {
        // A failed ASSERT here leaves only this helper, so the calling test would go on with a
        // model that did not open.
        ASSERT_TRUE(malli.avaa(plan, lohko("100", "A", ala, naytteita), ala, nykyiset));
    }

    QStringList rivit(JaaLohkoMalli::Lista lista) const
    {
        QStringList tekstit;
        for (const LohkolistanRivi& rivi : malli.rivit(lista))
            tekstit << rivi.teksti;
        return tekstit;
    }

    // Selects in the parcel's own list and copies the selection to part 1 or 2. The numbers are
    // sample numbers, not line positions, and their order does not matter.
    void siirra(const QList<qint32>& valitut, int osa)
    {
        malli.valitse(JaaLohkoMalli::Kaikki, valitut);
        malli.siirraNaytteet(osa);
    }

    JaaLohkoMalli malli;
    // avaa() fills this with the samples of the opened parcel.
    clsColLohkonNaytteet nykyiset;
};

TEST_F(JaaLohkoMalliTest, OpensWithTheParcelsNamesIdsAreaAndSamples)
{
    // Five samples are put in beforehand so that the count of three at the end can only come from
    // reading the parcel again.
    nykyiset = samples(5);
    avaa();
    EXPECT_EQ(malli.nimi(), "Ahde");
    EXPECT_EQ(malli.tunnukset(), "100, A");
    EXPECT_TRUE(malli.tunnuksetNakyvat());
    EXPECT_EQ(malli.kokoAla(), "2.5 ha");
    // Part 1 starts with the whole area and part 2 blank, not "0".
    EXPECT_EQ(malli.osa(1), "2.5");
    EXPECT_EQ(malli.osa(2), "");
    // The boxes go in pairs, part 1 before part 2: name, base parcel, growing id. The list needs
    // one text for each of the NimiKenttia boxes, as the loop indexes it up to that bound.
    const QStringList nimet{"Ahde", "Ahde", "100", "100", "A", "B"};
    for (int i = 0; i < JaaLohkoMalli::NimiKenttia; ++i)
        EXPECT_EQ(malli.uusiNimi(i), nimet[i]) << i;
    // "# " marks the main sample; the other lines have spaces in its place so that the numbers
    // line up.
    EXPECT_EQ(rivit(JaaLohkoMalli::Kaikki),
              QStringList({"# 1.  Kartalla nro:1", "   2.  Kartalla nro:2", "   3.  Kartalla nro:3"}));
    EXPECT_TRUE(malli.rivit(JaaLohkoMalli::Osan1).isEmpty());
    EXPECT_TRUE(malli.rivit(JaaLohkoMalli::Osan2).isEmpty());
    EXPECT_EQ(nykyiset.naytteidenLkm(), 3) << "the current parcel's samples are read again";
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join("\n").toStdString();
}

TEST_F(JaaLohkoMalliTest, AOneLetterGrowingIdSuggestsTheNextAndTheAreaKeepsAPoint)
{
    struct Tapaus {
        QString peruslohko, kasvulohko;
        float ala;
        QString osa2Kasvulohko, kokoAla;
        bool tunnuksetNakyvat;
    };
    // "A" suggests "B" and "g" suggests "h", but the two letters "AB" suggest nothing. The area is
    // rounded to three decimals, 1.2345 to "1.235", and a whole number keeps one decimal, "3.0".
    // The last row shows that a growing id without a base parcel leaves the ids hidden.
    const Tapaus tapaukset[] = {
        {"100", "A", 2.5f, "B", "2.5 ha", true},
        {"100", "AB", 3.0f, "", "3.0 ha", true},
        {"", "", 1.2345f, "", "1.235 ha", false},
        {"", "g", 0.25f, "h", "0.25 ha", false},
    };
    for (const Tapaus& t : tapaukset) {
        ASSERT_TRUE(malli.avaa(plan, lohko(t.peruslohko, t.kasvulohko, t.ala, 1), t.ala, nykyiset));
        EXPECT_EQ(malli.uusiNimi(JaaLohkoMalli::Kasvulohko1), t.kasvulohko);
        EXPECT_EQ(malli.uusiNimi(JaaLohkoMalli::Kasvulohko2), t.osa2Kasvulohko) << t.kasvulohko.toStdString();
        EXPECT_EQ(malli.kokoAla(), t.kokoAla);
        EXPECT_EQ(malli.osa(1) + " ha", t.kokoAla);
        EXPECT_EQ(malli.tunnuksetNakyvat(), t.tunnuksetNakyvat);
    }
}

TEST_F(JaaLohkoMalliTest, AParcelWhoseSamplesOrIdsCannotBeReadOpensNoDialog)
{
    const qint32 ilmanNaytteita = lisaaLohko("Suo", "1", "", 1.0f);
    EXPECT_FALSE(malli.avaa(plan, ilmanNaytteita, 1.0f, nykyiset));
    // Two boxes are expected: the reader reports first, then the model adds its own warning.
    // ASSERT guards the indexing below.
    ASSERT_EQ(boxes.messages.size(), 2);
    EXPECT_TRUE(boxes.messages[0].text.startsWith("Levyvirhe."));
    EXPECT_EQ(boxes.messages[1].text, "Näytteiden lukeminen ei onnistu.");
    EXPECT_EQ(boxes.messages[1].icon, common::Icon::Warning);

    boxes.messages.clear();
    // No parcel was stored under 99, so opening fails with the reader's box and never gets to the
    // warning about samples.
    EXPECT_FALSE(malli.avaa(plan, 99, 1.0f, nykyiset));
    ASSERT_EQ(boxes.messages.size(), 1) << "only the reader's own box";
    EXPECT_TRUE(boxes.messages[0].text.startsWith("Levyvirhe."));
}

TEST_F(JaaLohkoMalliTest, LeavingAnAreaBoxGivesTheRestToTheOtherPart)
{
    struct Tapaus {
        float ala;
        int osa;
        QString annettu, osa1, osa2;
        bool piippaus, osa1Kohteena;
    };
    // The parts treat the limit differently. The whole area typed in part 1 is accepted and leaves
    // "0" to part 2; typed in part 2 it is refused like a larger one: a beep, part 1 back to the
    // whole, part 2 blank and the focus on part 1. The 2.2 row matters because 2.2 has no exact
    // float value, yet the typed "2.2" must still count as the whole.
    const Tapaus tapaukset[] = {
        {2.5f, 1, "1.2", "1.2", "1.3", false, false},
        {2.5f, 1, "2.5", "2.5", "0", false, false},
        {2.5f, 1, "3", "2.5", "", true, false},
        {2.5f, 1, "", "", "2.5", false, false},
        {3.0f, 1, "1", "1", "2", false, false},
        {2.5f, 2, "1", "1.5", "1", false, false},
        {2.5f, 2, "0.0001", "2.4999", "0.0001", false, false},
        {2.5f, 2, "2.5", "2.5", "", true, true},
        {2.2f, 2, "2.2", "2.2", "", true, true},
        {2.5f, 2, "1000", "2.5", "", true, true},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(QString("%1 ha, osa %2: %3").arg(t.ala).arg(t.osa).arg(t.annettu).toStdString());
        ASSERT_TRUE(malli.avaa(plan, lohko("1", "A", t.ala, 1), t.ala, nykyiset));
        boxes.beeps = 0;
        // Setting the text shares nothing out; the rest is worked out when the box is left, for
        // example 2.5 - 1.2 = 1.3.
        malli.asetaOsa(t.osa, t.annettu);
        t.osa == 1 ? malli.poistuOsasta1() : malli.poistuOsasta2();
        EXPECT_EQ(malli.osa(1), t.osa1);
        EXPECT_EQ(malli.osa(2), t.osa2);
        EXPECT_EQ(boxes.beeps, t.piippaus ? 1 : 0);
        // Comparing with a bool also checks the rows without a refusal in part 2: there the focus
        // must not be on part 1.
        EXPECT_EQ(malli.kohdistus() == JaaLohkoMalli::Kohde::Osa1, t.osa1Kohteena);
    }
}

TEST_F(JaaLohkoMalliTest, AreaBoxesTakeDecimalsOfSixCharactersUpTo1000)
{
    EXPECT_EQ(JaaLohkoMalli::osanNappain({"1", false}, ','), '.') << "a comma comes in as a point";
    EXPECT_EQ(JaaLohkoMalli::osanNappain({"1.", false}, '5'), '5');
    EXPECT_EQ(JaaLohkoMalli::osanNappain({"", false}, 'a'), 0);
    EXPECT_EQ(JaaLohkoMalli::osanNappain({"1.", false}, '.'), 0) << "one point only";
    EXPECT_EQ(JaaLohkoMalli::osanNappain({"12.345", false}, '6'), 0);
    // "1000.5" would fit in six characters, so it is the value limit that stops this key.
    EXPECT_EQ(JaaLohkoMalli::osanNappain({"1000.", false}, '5'), 0);
    EXPECT_EQ(JaaLohkoMalli::osanNappain({"1000.", true}, '5'), '5') << "replacing the selection";
    // Only the length and the limit are told in a box; the letter and the second point are dropped
    // without a message.
    EXPECT_EQ(boxes.texts(),
              QStringList({"Kentässä sallitaan enintään  6 merkkiä", "Suurin sallittu lukuarvo on  1000"}));
}

// The rest one area box gives the other is judged at "Hyväksy" by the box's
// rule as a typed area is: one of more characters than the box takes, or
// past its limit, is told, and the box it stands in is the one to correct.
TEST_F(JaaLohkoMalliTest, ARestPastTheAreaBoxIsToldAtHyvaksy)
{
    using K = JaaLohkoMalli::Kohde;
    struct Tapaus {
        float ala;
        int osa;
        QString annettu, viesti;
        K kohde;
    };
    // 12.5 - 0.0001 gives "12.4999", seven characters where six fit. 1500 - 400 gives "1100",
    // short enough but over 1000. In both rows the focus goes to the box that was calculated, not
    // the one typed in.
    const Tapaus tapaukset[] = {
        {12.5f, 1, "0.0001",
         "Ruudun \"Pinta-ala, ha, 2. osa\" arvo \"12.4999\" ei kelpaa: ruutuun mahtuu enintään 6 merkkiä.", K::Osa2},
        {1500.0f, 2, "400",
         "Ruudun \"Pinta-ala, ha, 1. osa\" arvo \"1100\" ei kelpaa: suurin sallittu lukuarvo on 1000.", K::Osa1},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.annettu.toStdString());
        ASSERT_TRUE(malli.avaa(plan, lohko("1", "A", t.ala, 2), t.ala, nykyiset));
        malli.asetaOsa(t.osa, t.annettu);
        t.osa == 1 ? malli.poistuOsasta1() : malli.poistuOsasta2();
        boxes.messages.clear();
        EXPECT_FALSE(malli.hyvaksy());
        // No sample has been given to either part, yet only the area is told: the area boxes are
        // judged before the samples.
        EXPECT_EQ(boxes.texts(), QStringList({t.viesti}));
        EXPECT_EQ(malli.kohdistus(), t.kohde);
    }
}

TEST_F(JaaLohkoMalliTest, NameAndIdKeysAreFilteredAndAGrowingLetterSuggestsItsNeighbour)
{
    struct Tapaus {
        int kentta;
        QString kasvulohko1, kasvulohko2;
        int nappain, tulos;
        QString odotettu1, odotettu2;
    };
    using M = JaaLohkoMalli;
    // A capital typed in one growing id box fills the other only if that is empty: "X" and "Q"
    // stay. Part 1 suggests the next letter, up to "I" for 'H' and nothing for 'I'; part 2
    // suggests "A" for 'B' and nothing for 'A' or 'D'. A small 'c' suggests nothing here.
    const Tapaus tapaukset[] = {
        {M::Kasvulohko1, "", "", 'C', 'C', "", "D"},  {M::Kasvulohko1, "", "", 'H', 'H', "", "I"},
        {M::Kasvulohko1, "", "", 'I', 'I', "", ""},   {M::Kasvulohko1, "", "", 'c', 'c', "", ""},
        {M::Kasvulohko1, "", "X", 'C', 'C', "", "X"}, {M::Kasvulohko2, "", "", 'A', 'A', "", ""},
        {M::Kasvulohko2, "", "", 'B', 'B', "A", ""},  {M::Kasvulohko2, "Q", "", 'D', 'D', "Q", ""},
        {M::Nimi1, "", "", 'C', 'C', "", ""},         {M::Peruslohko2, "", "", 'B', 'B', "", ""},
        {M::Kasvulohko1, "", "", '*', 0, "", ""},     {M::Nimi2, "", "", ']', 0, "", ""},
    };
    avaa();
    for (const Tapaus& t : tapaukset) {
        // Both boxes are set anew for each row, since a suggestion left by the row before would
        // block the next one.
        malli.asetaUusiNimi(M::Kasvulohko1, t.kasvulohko1);
        malli.asetaUusiNimi(M::Kasvulohko2, t.kasvulohko2);
        // The return value is the key to let through, 0 for a refused one. The model does not put
        // the character in the box itself, so the box typed in still has its old text below.
        EXPECT_EQ(malli.uudenNimenNappain(t.kentta, {"", false}, t.nappain), t.tulos) << QChar(t.nappain).toLatin1();
        EXPECT_EQ(malli.uusiNimi(M::Kasvulohko1), t.odotettu1) << QChar(t.nappain).toLatin1();
        EXPECT_EQ(malli.uusiNimi(M::Kasvulohko2), t.odotettu2) << QChar(t.nappain).toLatin1();
    }
    // One beep each for '*' and ']', which are refused without a message.
    EXPECT_EQ(boxes.beeps, 2);
    EXPECT_TRUE(boxes.messages.isEmpty());

    // Twenty characters take nothing more but backspace, in the id boxes too.
    const Tekstikentta taysi{QString(20, u'x'), true};
    // The twentieth character still goes in; the limit stops the one after it.
    EXPECT_EQ(malli.uudenNimenNappain(M::Nimi1, {QString(19, u'x'), false}, 'y'), 'y');
    EXPECT_EQ(malli.uudenNimenNappain(M::Nimi1, taysi, 'y'), 0);
    EXPECT_EQ(malli.uudenNimenNappain(M::Kasvulohko2, taysi, 'B'), 0);
    EXPECT_EQ(malli.uudenNimenNappain(M::Nimi2, taysi, PERUS::Askelpalautin), PERUS::Askelpalautin);
    EXPECT_EQ(boxes.texts(), QStringList(2, "Lohkon nimessä voi olla enintään 20 merkkiä."));

    malli.asetaUusiNimi(M::Nimi2, "  Uusi pelto ");
    // Leaving the box removes only the leading spaces; the trailing one stays in the text.
    malli.poistuNimesta(M::Nimi2);
    EXPECT_EQ(malli.uusiNimi(M::Nimi2), "Uusi pelto ");
}

TEST_F(JaaLohkoMalliTest, SampleButtonsCopyRemoveAndChooseTheMainSample)
{
    avaa();
    using M = JaaLohkoMalli;
    // Nothing is selected and the list has three lines, so the model asks for a selection instead
    // of copying.
    malli.siirraNaytteet(1);
    EXPECT_EQ(boxes.texts(), QStringList({"Valitse listasta siirrettävät lohkot"}));
    EXPECT_EQ(boxes.messages[0].icon, common::Icon::Information);

    boxes.messages.clear();
    siirra({2, 1}, 1);
    // Sample 2 is already in part 1: it is told and skipped, and sample 3 is still copied.
    siirra({3, 2}, 1);
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_EQ(boxes.messages[0].text, "Listassa on jo ennestään näyte 2. Sitä ei voida lisätä uudelleen.");
    EXPECT_EQ(boxes.messages[0].icon, common::Icon::Warning);
    EXPECT_EQ(rivit(M::Osan1), QStringList({"# 1.  Kartalla nro:1", "   2.  Kartalla nro:2", "   3.  Kartalla nro:3"}))
        << "in list order, the next line after the duplicate added";
    EXPECT_EQ(rivit(M::Kaikki).size(), 3) << "copies: the lines stay";

    boxes.messages.clear();
    malli.poistaNaytteet(1);
    malli.teePaanayte(1);
    EXPECT_EQ(boxes.texts(), QStringList({"Valitse hiirellä listasta poistettavat näytteet",
                                          "Valitse hiirellä listasta se näyte joka muutetaan päänäytteeksi."}));
    // Sample 1 takes its main mark with it; removing it does not make the remaining sample 2 the
    // main one.
    malli.valitse(M::Osan1, {3, 1});
    malli.poistaNaytteet(1);
    EXPECT_EQ(rivit(M::Osan1), QStringList({"   2.  Kartalla nro:2"}));
    // A list of one line takes that line without a selection.
    malli.teePaanayte(1);
    EXPECT_EQ(rivit(M::Osan1), QStringList({"# 2.  Kartalla nro:2"}));
    // Sample 1 comes in with its main mark beside the main sample 2, so the choice below must
    // clear two marks as well as set one.
    siirra({1, 3}, 1);
    malli.valitse(M::Osan1, {3, 1});
    malli.teePaanayte(1);
    EXPECT_EQ(rivit(M::Osan1), QStringList({"   2.  Kartalla nro:2", "   1.  Kartalla nro:1", "# 3.  Kartalla nro:3"}))
        << "the last selected line in list order";
    EXPECT_EQ(rivit(M::Kaikki)[0], "# 1.  Kartalla nro:1") << "the parcel's own samples are not changed";
    EXPECT_EQ(boxes.messages.size(), 2);
}

TEST_F(JaaLohkoMalliTest, HyvaksyChecksNamesAreasSamplesAndMainSamplesInTurn)
{
    avaa();
    using M = JaaLohkoMalli;
    const QString selitys = "Jos lohkolla on useampia näytteitä, niin niistä yksi (maalajiltaan koko lohkoa parhaiten "
                            "edustava) on valittava päänäytteksi.\r\n\r\n";
    // Expects a refusal with exactly one message. Each step below mends only what was last
    // complained of, so the next call reaches the next check; the order of the steps is therefore
    // part of the test.
    const auto hylkaa = [&](const QString& viesti) {
        boxes.messages.clear();
        EXPECT_FALSE(malli.hyvaksy());
        EXPECT_FALSE(malli.hyvaksytty());
        EXPECT_EQ(boxes.texts(), QStringList({viesti}));
    };

    // The whole area in part 1 leaves part 2 "0".
    malli.poistuOsasta1();
    hylkaa("Molemmilla uusilla lohkoilla on oltava nimi ja pinta-ala.");
    EXPECT_EQ(boxes.messages[0].icon, common::Icon::Warning);
    EXPECT_EQ(malli.kohdistus(), M::Kohde::Nimi2);
    // Part 1 gets the rest, 2.5 - 1.2345 = 1.2655.
    malli.asetaOsa(2, "1.2345");
    malli.poistuOsasta2();
    // A name of spaces only counts as missing.
    malli.asetaUusiNimi(M::Nimi1, "   ");
    hylkaa("Molemmilla uusilla lohkoilla on oltava nimi ja pinta-ala.");
    EXPECT_EQ(malli.kohdistus(), M::Kohde::Nimi1);
    malli.asetaUusiNimi(M::Nimi1, " Ahde 1 ");

    siirra({1}, 1);
    hylkaa("Kummallekin osalohkolle on siirrettävä vähintään yksi näyte.");
    siirra({2}, 2);
    // The answer must be queued before hyvaksy() runs. Sample 3 is in neither part, so the
    // question comes up, and No refuses the split.
    boxes.answer(common::Answer::No);
    hylkaa("Kaikkia alkuperäisiä näytteitä ei ole siirretty osalohkoille. Onko oikein?");
    EXPECT_EQ(boxes.messages[0].buttons, common::Buttons::YesNoDefaultNo);
    EXPECT_EQ(boxes.messages[0].unattended, common::Answer::No);

    // Sample 2 alone in part 2 becomes its main sample; part 1 has two without one.
    siirra({3}, 1);
    malli.valitse(M::Osan1, {3});
    malli.teePaanayte(1);
    // The copy is taken from the parcel's own list, where sample 3 is not the main one, so the
    // mark it got in part 1 does not follow. Part 2 now has samples 2 and 3 and no main sample.
    siirra({3}, 2);
    hylkaa(selitys + "Määrittele listasta 2. mikä näytteistä on päänäyte.");
    EXPECT_EQ(boxes.messages[0].icon, common::Icon::Information);
    // Part 2 is emptied and given sample 2 again, to show that a single copied sample is still
    // unmarked before hyvaksy().
    malli.valitse(M::Osan2, {2, 3});
    malli.poistaNaytteet(2);
    siirra({2}, 2);
    EXPECT_EQ(rivit(M::Osan2), QStringList({"   2.  Kartalla nro:2"}));
    // A copy keeps the main flag: sample 1 given again joins the made main sample 3.
    malli.valitse(M::Osan1, {1});
    malli.poistaNaytteet(1);
    siirra({1}, 1);
    hylkaa(selitys + "Listassa 1. on määritelty useampia päänäytteitä. Määrittele vain yksi.");
    EXPECT_EQ(rivit(M::Osan2), QStringList({"# 2.  Kartalla nro:2"})) << "a single sample is made main at once";

    // Choosing sample 1 clears the mark of sample 3, which leaves part 1 with one main sample.
    malli.valitse(M::Osan1, {1});
    malli.teePaanayte(1);
    boxes.messages.clear();
    EXPECT_TRUE(malli.hyvaksy());
    EXPECT_TRUE(malli.hyvaksytty());
    EXPECT_TRUE(boxes.messages.isEmpty()) << "all samples given: no question";

    const plans::Lohkonjako jako = malli.tulos();
    EXPECT_EQ(malli.osa(1), "1.2655");
    // The boxes keep four decimals but the result has three, each part being rounded on its own.
    EXPECT_FLOAT_EQ(jako.osa1.ha, 1.266f) << "1.2655 rounds to 1.266";
    EXPECT_FLOAT_EQ(jako.osa2.ha, 1.235f) << "1.2345 rounds to 1.235";
    EXPECT_EQ(jako.osa1.nimi, "Ahde 1");
    EXPECT_EQ(jako.osa2.nimi, "Ahde");
    EXPECT_EQ(jako.osa1.perLohko, "100");
    EXPECT_EQ(jako.osa1.kasLohko, "A");
    EXPECT_EQ(jako.osa2.kasLohko, "B");
    ASSERT_EQ(jako.osa1.naytteet.naytteidenLkm(), 2);
    // Part 1 holds sample 3 and then sample 1, in the order they were added. The second is
    // renumbered 2 within the new parcel but keeps its own number "1", and the main sample is
    // given by the new numbering.
    EXPECT_EQ(jako.osa1.naytteet.LueNayteIndeksilla(2)->naytNroLohkolla, 2) << "numbered 1..n";
    EXPECT_EQ(jako.osa1.naytteet.LueNayteIndeksilla(2)->naytNumero, "1");
    EXPECT_EQ(jako.osa1.naytteet.MikaOnPaanayte(), 2);
    EXPECT_EQ(jako.osa2.naytteet.LueNayteIndeksilla(1)->naytNroLohkolla, 1);
    EXPECT_EQ(jako.osa2.naytteet.MontakoPaanaytetta(), 1);
}

TEST_F(JaaLohkoMalliTest, OneSampleMayGoToBothPartsAndALeftOutOneIsDroppedOnYes)
{
    avaa(1);
    // With one line in the list no selection is needed. The same sample may go to both parts, as
    // duplicates are refused only within one part.
    malli.siirraNaytteet(1);
    malli.siirraNaytteet(2);
    malli.asetaOsa(1, "1.2344");
    malli.poistuOsasta1();
    EXPECT_EQ(malli.osa(2), "1.2656");
    ASSERT_TRUE(malli.hyvaksy());
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join("\n").toStdString();
    const plans::Lohkonjako jako = malli.tulos();
    EXPECT_FLOAT_EQ(jako.osa1.ha, 1.234f);
    EXPECT_FLOAT_EQ(jako.osa2.ha, 1.266f);
    EXPECT_EQ(jako.osa1.naytteet.MikaOnPaanayte(), 1);
    EXPECT_EQ(jako.osa2.naytteet.MikaOnPaanayte(), 1);

    // Opening again must empty both parts: if sample 1 were still there, the copying below would
    // add a duplicate warning to the expected texts.
    avaa(2);
    malli.asetaOsa(2, "1");
    malli.poistuOsasta2();
    siirra({1}, 1);
    siirra({1}, 2);
    // Sample 2 is left out, so the question is asked; Yes accepts the split without it.
    boxes.answer(common::Answer::Yes);
    EXPECT_TRUE(malli.hyvaksy());
    EXPECT_EQ(boxes.texts(),
              QStringList({"Kaikkia alkuperäisiä näytteitä ei ole siirretty osalohkoille. Onko oikein?"}));
}

} // namespace
