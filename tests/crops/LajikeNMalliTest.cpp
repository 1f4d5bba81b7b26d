/*
 * Picks a nitrogen recommendation from nine cells, three growing zones by three soil groups, for
 * one variety of a crop type. Avaa() reads the varieties of the requested type from the database
 * at polku and picks the farm's cell; ValitseLajike() and ValitseSuositus() change the variety and
 * the cell, and Hyvaksy() copies the figure into valinta(). Results are read from the model's
 * getters and from the messages recorded in boxes, so the order of calls within a test matters.
 */
#include "crops/LajikeNMalli.h"
#include "crops/LajikeNKanta.h"
#include "platform/db/Database.h"

#include <gtest/gtest.h>

namespace {

using Malli = LajikeNMalli;

class LajikeNMalliTest : public crops_tests::LajikeNKanta {
protected:
    // Farm in K-S on clay, the form set the same: the farm's cell is 1.
    static LajikeNValinta pyynto(const QString& tyyppi = "OHRA")
    {
        LajikeNValinta p;
        p.tyyppi = tyyppi;
        p.tilanVyohyke = 1;
        p.lohkonMaalajiryhma = 0;
        p.lomakkeenVyohyke = 1;
        p.lomakkeenMaalajiryhma = 0;
        return p;
    }

    // The nine figures go by cell number, soil group times 3 plus zone: Vilde's 120 in place 5 is
    // soil group 1, zone 2. Vilde is added before Aukusti, so a list in order of insertion would
    // fail the checks on names.
    void ohria()
    {
        lisaa("OHRA", "Vilde", {"90", "100", "110", "80", "95", "120", "0", "60", "40"});
        lisaa("OHRA", "Aukusti", {"70", "75", "80", "65", "70", "75", "50", "55", "60"});
    }

    Malli malli;
};

TEST_F(LajikeNMalliTest, TheFarmsCellIsChosenAndTheFirstVarietyByNameShown)
{
    ohria();
    ASSERT_TRUE(malli.Avaa(polku, pyynto()));
    EXPECT_TRUE(boxes.messages.isEmpty());
    EXPECT_EQ(malli.sininen(), 1);
    EXPECT_EQ(malli.valittuSolu(), 1);
    EXPECT_EQ(malli.lblKasvilaji(), "OHRA");
    EXPECT_EQ(malli.lista(), (QStringList{"Aukusti", "Vilde"}));
    EXPECT_EQ(malli.valittuLajike(), 0);
    EXPECT_EQ(malli.lblNimi(), " Aukusti");
    EXPECT_EQ(malli.kuvatekstit()[0], "70");
    EXPECT_EQ(malli.pubVirheLadattaessa(), 0);

    // A click on another variety shows its values; the chosen cell stays.
    malli.ValitseLajike(1);
    EXPECT_EQ(malli.lblNimi(), " Vilde");
    EXPECT_EQ(malli.kuvatekstit()[5], "120");
    EXPECT_EQ(malli.valittuSolu(), 1);
}

TEST_F(LajikeNMalliTest, AFormSetToAnotherCellIsToldFirstAndTheFarmsCellStillChosen)
{
    ohria();
    LajikeNValinta p = pyynto();
    p.lomakkeenVyohyke = 0;      // E-S
    p.lomakkeenMaalajiryhma = 1; // coarse mineral: cell 3
    ASSERT_TRUE(malli.Avaa(polku, p));
    EXPECT_EQ(boxes.texts(), QStringList{Malli::AlueMuutettu});
    EXPECT_EQ(boxes.messages[0].icon, common::Icon::Information);
    EXPECT_EQ(malli.sininen(), 1);
    EXPECT_EQ(malli.valittuSolu(), 1);
}

TEST_F(LajikeNMalliTest, AcceptingACellGivesItsValueAndTexts)
{
    ohria();
    struct Tapaus {
        int solu;
        qint16 arvo;
        QString maalaji;
        QString alue;
    };
    // The four cells reach each zone and each soil group at least once, so both texts are checked
    // for their three values: 5 / 3 gives soil group 1 and 5 % 3 gives zone 2, P-Suomi.
    const QList<Tapaus> tapaukset{
        {5, 120, "Kark.kiv. maat", "P-Suomi"},
        {4, 95, "Kark.kiv. maat", "K-Suomi"},
        {8, 40, "Eloperäiset maat", "P-Suomi"},
        {0, 90, "Savimaat", "E-Suomi"},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.solu);
        ASSERT_TRUE(malli.Avaa(polku, pyynto()));
        malli.ValitseLajike(1); // Vilde
        malli.ValitseSuositus(t.solu);
        ASSERT_TRUE(malli.Hyvaksy());
        EXPECT_EQ(malli.LomakeHyvaksytty(), -1);
        EXPECT_EQ(malli.valinta().lajikeN, t.arvo);
        EXPECT_EQ(malli.valinta().lajikeYmpN, t.arvo);
        EXPECT_EQ(malli.valinta().nimi, " Vilde");
        // Index stays 0 although Vilde stands in row 1, so it cannot be used to find the variety
        // in the list.
        EXPECT_EQ(malli.valinta().Index, 0);
        EXPECT_EQ(malli.valinta().tyyppi, "OHRA");
        EXPECT_EQ(malli.msValitunMaalajiryhma(), t.maalaji);
        EXPECT_EQ(malli.msValitunAlue(), t.alue);
    }
    EXPECT_TRUE(boxes.messages.isEmpty());
}

TEST_F(LajikeNMalliTest, NoCellOrAZeroIsRefusedAndTheWindowStays)
{
    ohria();
    LajikeNValinta p = pyynto();
    p.lohkonMaalajiryhma = -1; // a parcel without a soil group: no cell of the farm
    // With -1 on the form as well the two sides agree, and no message about a changed area comes
    // before the refusals.
    p.lomakkeenMaalajiryhma = -1;
    ASSERT_TRUE(malli.Avaa(polku, p));
    EXPECT_EQ(malli.valittuSolu(), std::nullopt);
    EXPECT_FALSE(malli.Hyvaksy());
    malli.ValitseLajike(1);
    malli.ValitseSuositus(6); // Vilde's 0
    EXPECT_FALSE(malli.Hyvaksy());
    // The first refusal lacks a cell, the second has cell 6 with a 0 in it; the order of the texts
    // tells them apart.
    EXPECT_EQ(boxes.texts(), (QStringList{Malli::EiSuositusta, Malli::NollaSuositus}));
    EXPECT_EQ(malli.LomakeHyvaksytty(), 0);
    EXPECT_EQ(malli.msValitunAlue(), "");
    // A longer name is cut to the answer's 20 characters, the blank included.
    lisaa("OHRA", "Pitkänimisin lajike kautta aikojen", {"1"});
    ASSERT_TRUE(malli.Avaa(polku, p));
    malli.ValitseLajike(int(malli.lista().indexOf("Pitkänimisin lajike kautta aikojen")));
    malli.ValitseSuositus(0);
    ASSERT_TRUE(malli.Hyvaksy());
    // One blank, 12 letters, one blank and 6 letters make the 20 characters.
    EXPECT_EQ(malli.valinta().nimi, " Pitkänimisin lajike");
}

TEST_F(LajikeNMalliTest, TheLastAcceptedVarietyIsChosenAgainForTheSameTypeOnly)
{
    ohria();
    lisaa("KAURA", "Roope", {"80", "80"});
    // Had row 1 been carried over to this type, Roope would show; Akseli is row 0 by name.
    lisaa("KAURA", "Akseli", {"90", "90"});
    ASSERT_TRUE(malli.Avaa(polku, pyynto()));
    malli.ValitseLajike(1);
    ASSERT_TRUE(malli.Hyvaksy());
    malli.Sulje();

    ASSERT_TRUE(malli.Avaa(polku, pyynto()));
    EXPECT_EQ(malli.valittuLajike(), 1);
    EXPECT_EQ(malli.lblNimi(), " Vilde");
    EXPECT_EQ(malli.LomakeHyvaksytty(), 0);
    malli.Hylkaa();

    ASSERT_TRUE(malli.Avaa(polku, pyynto("KAURA")));
    EXPECT_EQ(malli.lblNimi(), " Akseli");

    // The plan closing forgets the choice.
    malli.Unohda();
    ASSERT_TRUE(malli.Avaa(polku, pyynto()));
    EXPECT_EQ(malli.lblNimi(), " Aukusti");
}

TEST_F(LajikeNMalliTest, ATypeWithoutVarietiesEndsInTheProgramErrorBox)
{
    // The rows are for OHRA alone, so the table can be read and the failure comes from the empty
    // result.
    ohria();
    EXPECT_FALSE(malli.Avaa(polku, pyynto("RUIS")));
    EXPECT_EQ(malli.pubVirheLadattaessa(), -1);
    EXPECT_EQ(malli.LomakeHyvaksytty(), 0);
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_TRUE(boxes.texts()[0].startsWith("Virhe ohjelman toiminnassa lomakkeella 'Lajikekohtainen typen tarve'"));
}

TEST_F(LajikeNMalliTest, ASharedDatabaseWithoutTheTableIsToldAsAnOpeningFailure)
{
    // The table is dropped before the model opens the file, so Avaa() itself meets the failure.
    // The box then names AvausVirhe in place of the form title used for an empty type.
    platform::db::Database::open(polku).execute("DROP TABLE Lajike");
    EXPECT_FALSE(malli.Avaa(polku, pyynto()));
    EXPECT_EQ(malli.pubVirheLadattaessa(), -1);
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_TRUE(boxes.texts()[0].startsWith("Virhe ohjelman toiminnassa lomakkeella '" + Malli::AvausVirhe + "'"));
}

TEST_F(LajikeNMalliTest, ReadingAgainAfterTheEditorChoosesTheFirstVariety)
{
    ohria();
    ASSERT_TRUE(malli.Avaa(polku, pyynto()));
    malli.ValitseLajike(1);
    // Aamu sorts first and moves Vilde from row 1 to row 2. Reading again goes to row 0 and
    // follows neither the old row nor the old name, while cell 1 stays chosen though Aamu was
    // given a figure for cell 0 alone.
    lisaa("OHRA", "Aamu", {"10"});
    ASSERT_TRUE(malli.LueUudelleen());
    EXPECT_EQ(malli.lista(), (QStringList{"Aamu", "Aukusti", "Vilde"}));
    EXPECT_EQ(malli.lblNimi(), " Aamu");
    EXPECT_EQ(malli.valittuSolu(), 1);
}

} // namespace
