// The autumn-manure notes over a small rotation history, and the autumn spreading's checks.
#include "manure/Syyslannat.h"
#include "plandb/Kiertohistoria.h"
#include "plandb/PlanFixture.h"
#include "support/RecordingPresenter.h"

#include <gtest/gtest.h>

namespace {

// Fixture plan with two base parcels and six rotation rows, each there for one rule. Three
// realised rows ('T') of Rantapelto carry notes, a fourth has a note of blanks only and the 'S'
// row is merely planned; the last two must drop out. Ahopelto's one row has a year that is no
// number.
class SyyslannatTest : public testing_support::PlanFixture {
protected:
    void SetUp() override
    {
        auto d = db();
        // The trailing blank in 'Rantapelto ' is deliberate: the notes are expected with the
        // trimmed name.
        d.execute("INSERT INTO KIERTOLOHKOT (lAvain, sPeruslohkonTunnus, sPeruslohkonNimi) VALUES "
                  "(1, '4910012345', 'Rantapelto '), (2, '4910099999', 'Ahopelto')");
        d.execute("INSERT INTO KIERROT (lFKeyPeruslohko, sAlkionTyyppi, sVuosi, sKasvulohkonTunnus, "
                  "dKasvulohkonAla, sSyksynLantamerkinta) VALUES "
                  "(1, 'T', '2010', 'A', 2.5, 'Naudan lietelanta, 30 m3/ha, 12.10.2010'),"
                  "(1, 'T', '2010', 'B', 1.25, 'Sian lietelanta, 20 m3/ha, 14.10.2010'),"
                  "(1, 'T', '2009', 'A', 2.5, 'Vanha merkintä'),"
                  "(1, 'T', '2010', 'C', 1, '   '),"
                  "(1, 'S', '2010', 'D', 1, 'Suunniteltu'),"
                  "(2, 'T', 'abc', 'A', 3, 'Vuodeton')");
    }

    testing_support::RecordingPresenter boxes;
    SyyslannatMalli malli;
};

TEST_F(SyyslannatTest, RealisedEntriesWithANoteBecomeNotesByBaseParcelName)
{
    // The read flag starts false and turns true once the notes are formed, so a form can tell "not
    // read yet" from "read, but empty".
    EXPECT_FALSE(malli.OnkoSyyslantarivitLuettu());
    malli.MuodostaSyyslantarivit(plan, "2011");
    ASSERT_TRUE(malli.OnkoSyyslantarivitLuettu());
    EXPECT_EQ(malli.msSuunnitelluVuosi, "2011");
    // Names order the list, so Ahopelto comes first although its row was inserted last. The final
    // field is a running number given after sorting, not the row's key: Ahopelto's row has key 6
    // in the history but number "1" here.
    const QList<clsSyyslantarivi> odotetut{
        {"Ahopelto", "4910099999", "abc", "A", 3, "Vuodeton", "1"},
        {"Rantapelto", "4910012345", "2010", "A", 2.5, "Naudan lietelanta, 30 m3/ha, 12.10.2010", "2"},
        {"Rantapelto", "4910012345", "2010", "B", 1.25, "Sian lietelanta, 20 m3/ha, 14.10.2010", "3"},
        {"Rantapelto", "4910012345", "2009", "A", 2.5, "Vanha merkintä", "4"},
    };
    EXPECT_EQ(malli.rivit(), odotetut);
    EXPECT_TRUE(boxes.messages.isEmpty());
}

TEST_F(SyyslannatTest, PreviousYearOnlyListsNotesOfTheYearBefore)
{
    malli.MuodostaSyyslantarivit(plan, "2011");
    // Each note takes two list lines, the parcel name and then the details, and both carry the
    // note's running number. With 2011 planned only the two notes of 2010 qualify, which gives 2 x
    // 2 = 4 lines.
    const auto edellinen = malli.Listanrivit(false);
    ASSERT_EQ(edellinen.size(), 4);
    EXPECT_EQ(edellinen[0], (SyyslantaListanRivi{"Rantapelto", "2"}));
    EXPECT_EQ(edellinen[1],
              (SyyslantaListanRivi{"4910012345, A, 2,50 ha\tNaudan lietelanta, 30 m3/ha, 12.10.2010", "2"}));
    // Without the year limit all four notes are listed, the one from year "abc" included: 4 x 2 =
    // 8 lines.
    EXPECT_EQ(malli.Listanrivit(true).size(), 8);

    // The id typed with blanks matches; all four lines of the two notes are chosen.
    EXPECT_EQ(malli.PeruslohkonRivit(edellinen, "491 001 2345"), QList<int>({0, 1, 2, 3}));
    QString merkinta;
    // Parcel 4910012345 has two notes for 2010; the pointer receives the first in list order,
    // growth parcel A. The pointer may be left out, as the next calls do.
    EXPECT_TRUE(malli.OnkoPeruslohkollaLantamerkinta(" 4910012345", "2011", &merkinta));
    EXPECT_EQ(merkinta, "Naudan lietelanta, 30 m3/ha, 12.10.2010");
    // Ahopelto does have a note, but its year "abc" is not the year before 2011. A planned year
    // that is no number likewise finds nothing.
    EXPECT_FALSE(malli.OnkoPeruslohkollaLantamerkinta("4910099999", "2011"));
    EXPECT_FALSE(malli.OnkoPeruslohkollaLantamerkinta("4910012345", "abc"));
}

TEST_F(SyyslannatTest, AnEmptyHistoryOrAFailedReadGivesNoNotes)
{
    db().execute("DELETE FROM KIERROT");
    malli.MuodostaSyyslantarivit(plan, "2011");
    EXPECT_TRUE(malli.rivit().isEmpty());
    EXPECT_FALSE(malli.OnkoPeruslohkollaLantamerkinta("4910012345", "2011"));

    SyyslannatMalli puuttuva;
    puuttuva.MuodostaSyyslantarivit(folder.path("ei/ole.s10"), "2011");
    // A failed read still counts as read, while the planned year stays empty; that pair tells it
    // apart from a successful read without notes.
    EXPECT_TRUE(puuttuva.OnkoSyyslantarivitLuettu());
    EXPECT_TRUE(puuttuva.msSuunnitelluVuosi.isEmpty());
    // Exactly one box over the whole test also shows that the emptied history above was no error.
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_TRUE(boxes.messages[0].text.contains("Lue syksyn lannat")) << boxes.messages[0].text.toStdString();
}

TEST_F(SyyslannatTest, RotationHistoryOfABaseParcelKeepsEveryField)
{
    QList<clsKiertoAlkio> tapahtumat;
    ASSERT_TRUE(Kiertohistoria::LuePeruslohkonKierrotDBsta(plan, tapahtumat, 2));
    ASSERT_EQ(tapahtumat.size(), 1);
    EXPECT_EQ(tapahtumat[0].lPeruslohkonFKey, 2);
    EXPECT_EQ(tapahtumat[0].sVuosi, "abc");
    // The stored key is the row's own, here the sixth row inserted.
    EXPECT_EQ(tapahtumat[0].sAvainLevylla, "6");
    // A parcel without rows is a successful read. The list still holds Ahopelto's event from the
    // first call, so the read has to empty it.
    EXPECT_TRUE(Kiertohistoria::LuePeruslohkonKierrotDBsta(plan, tapahtumat, 99));
    EXPECT_TRUE(tapahtumat.isEmpty());
}

// One run of the spreading check: the form's input, the answer given to a question, the expected
// result and the text of the box shown.
struct Syyslevitys {
    SyksynLanta::Syote syote;
    // Ok stands for "no question expected", so no answer is queued for it.
    common::Answer vastaus;
    SyksynLanta::Tulos tulos;
    // Empty when the check must pass without a box.
    const char* viesti;
};

TEST_F(SyyslannatTest, AutumnSpreadingChecksInOrder)
{
    using K = SyksynLanta::Kentta;
    // Each later case fills in what the earlier one lacked, which pins the order amount, unit,
    // date. Type 0 means "no manure" and saves silently, while -1 means nothing was chosen and
    // asks first; only Yes then saves. The date "12,10,2010" comes back with points, and 31.2.2010
    // is refused because February has no such day.
    const Syyslevitys tapaukset[] = {
        {{0, "Ei mitään", "", -1, ""}, common::Answer::Ok, {true, "", K::Ei, ""}, ""},
        {{-1, "", "", -1, ""},
         common::Answer::Yes,
         {true, "", K::Ei, ""},
         "Tallennetaanko tieto: \"syksyllä ei ole levitetty lantaa\"?"},
        {{-1, "", "", -1, ""},
         common::Answer::No,
         {false, "", K::Ei, ""},
         "Tallennetaanko tieto: \"syksyllä ei ole levitetty lantaa\"?"},
        {{1, "Naudan lietelanta", "30", 0, "12,10,2010"},
         common::Answer::Ok,
         {true, "Naudan lietelanta, 30 m3/ha, 12.10.2010", K::Ei, "12.10.2010"},
         ""},
        {{1, "Naudan lietelanta", "", 0, "12.10.2010"},
         common::Answer::Ok,
         {false, "", K::Maara, "12.10.2010"},
         "Anna levitysmäärä"},
        {{1, "Naudan lietelanta", "30", -1, "12.10.2010"},
         common::Answer::Ok,
         {false, "", K::Yksikko, "12.10.2010"},
         "Valitse yksikkö levitymäärälle."},
        {{1, "Naudan lietelanta", "30", 1, ""}, common::Answer::Ok, {false, "", K::Pvm, ""}, "Anna levityspäivämäärä."},
        {{1, "Naudan lietelanta", "30", 1, "31.2.2010"},
         common::Answer::Ok,
         {false, "", K::Pvm, "31.2.2010"},
         "Anna todellinen levityspäivämäärä."},
    };
    for (const Syyslevitys& t : tapaukset) {
        // The presenter is shared by all cases, so old boxes would otherwise be joined into this
        // case's text.
        boxes.messages.clear();
        if (t.vastaus != common::Answer::Ok)
            boxes.answer(t.vastaus);
        EXPECT_EQ(SyksynLanta::Tallenna(t.syote), t.tulos) << t.syote.pvm.toStdString();
        // Joining covers the number of boxes too: none gives the empty text, and a second box
        // would make the text too long.
        EXPECT_EQ(boxes.texts().join(""), QString(t.viesti));
    }
}

} // namespace
