/*
 * Drives a window model for the user's own seed varieties: a list tied to six text boxes, a seed
 * rate calculation, and adding and deleting entries. The model changes the run's list lajikkeet in
 * place and then writes it to the database tiedosto. The tests therefore compare three states, the
 * run's list, the list shown by the model and a fresh reading by levylla(), because a failed write
 * leaves them different. What the user is told is read from the recorded messages.
 */
#include "crops/LajikkeetMalli.h"
#include "crops/Lajikerivi.h"
#include "plandb/Lajikkeet.h"
#include "platform/db/Database.h"
#include "support/GlobalStateFixture.h"
#include "support/TestFolder.h"

#include <QFile>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using crops_tests::lajike;

QString levea(const QString& nimi)
{
    return nimi.leftJustified(40);
}

QStringList nimet(const LajikeTaulukkoTyyppi& taulukko)
{
    QStringList n;
    for (const LajikeTietue& l : taulukko)
        n << l.fdtxtLajike;
    return n;
}

// The boxes of the window in their order: name, density, seed weight, germination, rate, year.
QStringList kentat(const LajikkeetMalli& m)
{
    return {m.txtUusiLajike(), m.txtKylvotiheys(), m.txtTsp(), m.txtItavyys(), m.txtKgHa(), m.txtVuosi()};
}

// The user's variety database with three varieties, and the run's list read from it.
class LajikkeetMalliTest : public testing_support::GlobalStateFixture {
protected:
    // The copy is made writable because QFile::copy carries the permissions over. The varieties
    // are then stored and read back, so lajikkeet holds what the file gives. Lataa() comes last,
    // since malli was constructed while lajikkeet was still empty. Failures throw, as gtest's
    // ASSERT macros cannot be used in a constructor.
    LajikkeetMalliTest()
    {
        if (!QFile::copy(testing_support::programFolder() + "lajike.mdb", tiedosto))
            throw std::runtime_error("cannot copy lajike.mdb");
        QFile::setPermissions(tiedosto, QFile::ReadOwner | QFile::WriteOwner);
        // Entry 0, "-", stands for no variety. The fractions 45.5, 223.25 and 12.5 are exact in a
        // float, so they show and compare without rounding noise.
        const LajikeTaulukkoTyyppi alussa{lajike("-", 0, 0, 0, 0, 0), lajike("Annabell", 500, 45.5f, 98, 223.25f, 2025),
                                          lajike("Harbinger", 550, 40, 95, 230, 0),
                                          lajike("Timotei Tuukka", 0, 0, 0, 12.5f, 2024)};
        if (!basTIEDOSTOT::TallennaLajikkeet(tiedosto, alussa) || !basTIEDOSTOT::LueLajikkeet(tiedosto, lajikkeet))
            throw std::runtime_error("cannot store the varieties");
        malli.Lataa();
    }

    // What a new reading of the database gives.
    QStringList levylla() const
    {
        LajikeTaulukkoTyyppi luettu;
        basTIEDOSTOT::LueLajikkeet(tiedosto, luettu);
        return nimet(luettu);
    }

    // Members are built in this order: tiedosto needs folder, and malli needs lajikkeet and
    // tiedosto. Moving one up would use a member before it exists.
    testing_support::TestFolder folder;
    QString tiedosto = folder.path("lajike.mdb");
    LajikeTaulukkoTyyppi lajikkeet;
    LajikkeetMalli malli{lajikkeet, tiedosto};
};

TEST_F(LajikkeetMalliTest, LaskeRoundsTheRateByItsOwnClasses)
{
    struct Tapaus {
        const char* tiheys;
        const char* tsp;
        const char* itavyys;
        const char* kgHa;
    };
    // The rate is density times seed weight divided by germination. 400 * 4 / 90 = 17.8 goes to a
    // whole number, 236.8 and 999 go to tens, and 1051 to hundreds as 1100, where tens would give
    // 1050.
    const Tapaus tapaukset[] = {
        {"400", "4", "90", "18"},   // 17.8
        {"30", "2", "80", "0.8"},   // 0.75: one decimal under 10
        {"500", "45", "95", "240"}, // 236.8
        {"999", "1", "1", "1000"},  {"1051", "1", "1", "1100"},
        {"40", "4,5", "90", "2"}, // a pasted comma reads as a point
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(QString("%1 %2 %3").arg(t.tiheys, t.tsp, t.itavyys).toStdString());
        malli.MuutaKylvotiheys(t.tiheys);
        malli.MuutaTsp(t.tsp);
        malli.MuutaItavyys(t.itavyys);
        malli.Laske();
        EXPECT_EQ(malli.txtKgHa(), t.kgHa);
    }
    EXPECT_TRUE(boxes.messages.isEmpty());

    // A missing figure says so and leaves 0.
    for (const char* itavyys : {"", "0"}) {
        // A recorder made here receives the messages while it lives, so the count starts from 0 in
        // both rounds. Density 40 and seed weight "4,5" remain from the last case, which leaves
        // germination, the divisor, as the missing figure.
        testing_support::RecordingPresenter ruudut;
        malli.MuutaItavyys(itavyys);
        malli.Laske();
        EXPECT_EQ(malli.txtKgHa(), "0");
        ASSERT_EQ(ruudut.messages.size(), 1);
        EXPECT_EQ(ruudut.messages[0].text, "Anna kylvötiheys, tsp ja itävyys");
        EXPECT_EQ(ruudut.messages[0].icon, common::Icon::Information);
    }
}

TEST_F(LajikkeetMalliTest, ChoosingAnEntryShowsItAndTheDashShowsNothing)
{
    EXPECT_EQ(malli.lista(), QStringList({levea("-"), levea("Annabell"), levea("Harbinger"), levea("Timotei Tuukka")}));
    EXPECT_EQ(malli.valittu(), 0);
    // QStringList(6) is six empty strings: for the dash even the numbers are blank, whereas
    // Harbinger's stored year 0 shows as "0".
    EXPECT_EQ(kentat(malli), QStringList(6));
    EXPECT_FALSE(malli.poistaKaytossa());
    EXPECT_FALSE(malli.tallennaKaytossa());

    malli.Valitse(1);
    EXPECT_EQ(kentat(malli), QStringList({"Annabell", "500", "45.5", "98", "223.25", "2025"}));
    EXPECT_TRUE(malli.poistaKaytossa());
    EXPECT_TRUE(malli.tallennaKaytossa());
    malli.Valitse(2);
    EXPECT_EQ(malli.txtVuosi(), "0");

    malli.Valitse(0);
    EXPECT_EQ(kentat(malli), QStringList(6));
    EXPECT_FALSE(malli.poistaKaytossa());
    // "-" cannot be deleted either.
    EXPECT_TRUE(malli.Poista());
    // Poista() returned true here, where nothing was chosen, but returns false after its question
    // whatever the answer. The result does not tell whether an entry was deleted.
    EXPECT_EQ(boxes.texts(), QStringList{"Poistettavaa lajiketta ei ole valittu listasta."});
    EXPECT_EQ(lajikkeet.size(), 4);
    EXPECT_FALSE(malli.muutettu());
}

TEST_F(LajikkeetMalliTest, TallennaAppendsEvenARepeatedNameAndRewritesTheTable)
{
    struct Tapaus {
        const char* vuosi;
        qint16 tallennettu;
        const char* naytetty;
    };
    const Tapaus tapaukset[] = {{"", 0, "0"}, {"2026", 2026, "2026"}, {"0", 0, "0"}};
    qsizetype n = lajikkeet.size();
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.vuosi);
        // Cleared in each round, because the flag set by the previous save would satisfy the check
        // on muutettu() by itself.
        malli.NollaaMuutos();
        malli.MuutaNimi("Annabell");
        malli.MuutaKylvotiheys("480");
        malli.MuutaTsp("4.5");
        malli.MuutaItavyys("97");
        malli.MuutaKgHa("220");
        malli.MuutaVuosi(t.vuosi);
        malli.Tallenna();
        ASSERT_EQ(lajikkeet.size(), ++n);
        const LajikeTietue& uusi = lajikkeet.constLast();
        EXPECT_EQ(uusi.fdtxtLajike, levea("Annabell"));
        EXPECT_EQ(uusi.fdsgTsp, 4.5f);
        EXPECT_EQ(uusi.fdsgKgHa, 220);
        EXPECT_EQ(uusi.fdiMinkaVuodenSiementa, t.tallennettu);
        EXPECT_EQ(malli.lista().size(), n);
        // The appended entry becomes the chosen one and fills the boxes again, which turns an
        // empty year into "0".
        EXPECT_EQ(malli.valittu(), n - 1);
        EXPECT_EQ(malli.txtVuosi(), t.naytetty);
        EXPECT_TRUE(malli.muutettu());
        EXPECT_EQ(levylla(), nimet(lajikkeet));
    }
    EXPECT_EQ(nimet(lajikkeet).count(levea("Annabell")), 4);
    EXPECT_TRUE(boxes.messages.isEmpty());
}

// A rate worked out by "Laske", or a figure put into a box some other way than
// typing, is judged by the box's rule as a typed one: told, and neither shown
// nor stored past it. A figure an entry filled in and nobody changed stands.
TEST_F(LajikkeetMalliTest, AFigurePastItsBoxIsToldAndNotStored)
{
    const auto viesti = [](const char* ruutu, const char* arvo, const char* syy) {
        return QString("Ruudun \"%1\" arvo \"%2\" ei kelpaa: %3").arg(ruutu, arvo, syy);
    };
    malli.MuutaNimi("Oma");
    malli.MuutaKgHa("220");
    malli.MuutaKylvotiheys("9000");
    malli.MuutaTsp("400");
    malli.MuutaItavyys("1");
    // 9000 * 400 / 1 = 3600000 is past 9999, so the rate box keeps the 220 put there before and
    // the density stays as entered.
    malli.Laske();
    EXPECT_EQ(boxes.texts(), QStringList{viesti("Kylvömäärä kg/ha", "3600000", "suurin sallittu lukuarvo on 9999.")});
    EXPECT_EQ(malli.txtKgHa(), "220");
    EXPECT_EQ(malli.txtKylvotiheys(), "9000");

    struct Tapaus {
        void (LajikkeetMalli::*muuta)(const QString&);
        const char* teksti;
        QString viesti;
    };
    const Tapaus tapaukset[] = {
        {&LajikkeetMalli::MuutaKgHa, "3600000",
         viesti("Kylvömäärä kg/ha", "3600000", "suurin sallittu lukuarvo on 9999.")},
        {&LajikkeetMalli::MuutaTsp, "45.5", viesti("1000 sp, grammaa", "45.5", "ruutuun mahtuu enintään 3 merkkiä.")},
        {&LajikkeetMalli::MuutaVuosi, "2024.6", viesti("Minkä vuoden siementä", "2024.6", "se ei ole luku.")},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.teksti);
        testing_support::RecordingPresenter ruudut;
        // Choosing the dash empties the boxes, so the figure set next is the one at fault; the
        // density 9000 or a previous round's figure would otherwise remain.
        malli.Valitse(0);
        malli.MuutaNimi("Oma");
        (malli.*t.muuta)(t.teksti);
        malli.Tallenna();
        EXPECT_EQ(ruudut.texts(), QStringList{t.viesti});
        EXPECT_EQ(lajikkeet.size(), 4);
        EXPECT_EQ(levylla(), nimet(lajikkeet));
        EXPECT_FALSE(malli.muutettu());
    }

    // "45.5" came from the entry: stored again as it stands.
    testing_support::RecordingPresenter ruudut;
    // The text "45.5", refused above for its four characters, passes when Valitse() has put it in
    // the box. Tallenna() appends a copy, hence size 5 and index 4.
    malli.Valitse(1);
    malli.Tallenna();
    EXPECT_TRUE(ruudut.messages.isEmpty());
    ASSERT_EQ(lajikkeet.size(), 5);
    EXPECT_EQ(lajikkeet[4].fdsgTsp, 45.5f);
}

TEST_F(LajikkeetMalliTest, TallennaWithoutANameOnlyWarns)
{
    malli.MuutaNimi("   ");
    malli.MuutaKgHa("12");
    // Blanks count as no name. The button is off, but Tallenna() is called directly and has to
    // refuse for itself.
    EXPECT_FALSE(malli.tallennaKaytossa());
    malli.Tallenna();
    EXPECT_EQ(lajikkeet.size(), 4);
    EXPECT_FALSE(malli.muutettu());
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_EQ(boxes.messages[0].text, "Uuden lajikkeen nimeä ei ole annettu.");
    EXPECT_EQ(boxes.messages[0].icon, common::Icon::Warning);
}

TEST_F(LajikkeetMalliTest, AFailedWriteKeepsTheNewEntryForTheRunButNotOnDiskNorInTheList)
{
    const QStringList ennen = levylla();
    // The trigger aborts an insert once the table holds two rows, so a write of five entries
    // cannot finish. That levylla() still equals ennen shows that the rows stored before survive
    // the broken-off write.
    platform::db::Database::open(tiedosto).execute(
        "CREATE TRIGGER levyTaynna BEFORE INSERT ON tbLajikkeet WHEN (SELECT count(*) FROM tbLajikkeet) > 1 "
        "BEGIN SELECT RAISE(ABORT, 'levy täynnä'); END");
    malli.MuutaNimi("Uusi");
    malli.Tallenna();
    EXPECT_EQ(nimet(lajikkeet).constLast(), levea("Uusi"));
    EXPECT_EQ(levylla(), ennen);
    // The run's list now has five entries and the shown one four, so their last places differ: 3
    // is Timotei Tuukka here, while Uusi is 4 in the run's list.
    EXPECT_EQ(malli.lista().size(), 4);
    // The list's last item is chosen all the same, and the change is told.
    EXPECT_EQ(malli.valittu(), 3);
    EXPECT_EQ(malli.txtUusiLajike(), "Timotei Tuukka");
    EXPECT_TRUE(malli.muutettu());
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_TRUE(boxes.messages[0].text.startsWith("Virhe ohjelman toiminnassa lomakkeella 'Tallenna lajikkeet'."));
}

TEST_F(LajikkeetMalliTest, PoistaAsksAndDeletesOnlyOnYes)
{
    malli.Valitse(2);
    boxes.answer(common::Answer::No);
    EXPECT_FALSE(malli.Poista());
    EXPECT_EQ(lajikkeet.size(), 4);
    EXPECT_FALSE(malli.muutettu());

    boxes.answer(common::Answer::Yes);
    EXPECT_FALSE(malli.Poista());
    ASSERT_EQ(boxes.messages.size(), 2);
    for (const common::Message& kysymys : boxes.messages) {
        EXPECT_EQ(kysymys.text, "Haluatko poistaa lajikkeen 'Harbinger'.");
        EXPECT_EQ(kysymys.buttons, common::Buttons::YesNo);
        EXPECT_EQ(kysymys.unattended, common::Answer::No);
    }
    const QStringList jaljella{levea("-"), levea("Annabell"), levea("Timotei Tuukka")};
    EXPECT_EQ(nimet(lajikkeet), jaljella);
    EXPECT_EQ(malli.lista(), jaljella);
    EXPECT_EQ(levylla(), jaljella);
    // After a deletion nothing is chosen, not even the dash: -1, unlike the 0 that follows
    // Lataa().
    EXPECT_EQ(malli.valittu(), -1);
    EXPECT_TRUE(malli.muutettu());
}

} // namespace
