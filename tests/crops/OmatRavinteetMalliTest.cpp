/*
 * Checks the dialog model for a user's own NPK need sets: writing, saving, choosing, deleting and
 * transferring them to the berry form. Each test works on its own copy of lajike.mdb and opens the
 * model with Avaa before using it. Input goes in through kirjoita, stored rows are read back past
 * the model by tallennetut, and the form is replaced by Lomake, whose callbacks record what the
 * model does to it. Questions take answers queued in boxes beforehand, and the messages shown are
 * recorded there.
 */
#include "crops/OmatRavinteetMalli.h"
#include "plandb/OmatSuositukset.h"
#include "platform/db/Database.h"
#include "support/GlobalStateFixture.h"
#include "support/TestFolder.h"

#include <QFile>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using common::Answer;
using common::Buttons;
using common::Icon;
using platform::db::Database;
using Malli = OmatRavinteetMalli;

// The berry form as the transfer sees it: the nine need labels (soil-test
// needs at first), the three fertiliser boxes and what was called, in order.
struct Lomake {
    std::array<QString, 9> tarpeet{"70", "20", "90", "30", "0", "40", "25", "5", "35"};
    std::array<bool, 3> lannoite{};
    QStringList kutsut;

    // The callbacks hold a pointer to this Lomake, so it must outlive the returned object. The
    // application counts from 1 and the nutrient from 0: application 2, nutrient 1 is index 3 * 1
    // + 1 = 4. Writing a need is not recorded in kutsut, so the tests check the order of the other
    // calls only.
    OmaNPKLomake liitos()
    {
        return {[this] { return lannoite[0] || lannoite[1] || lannoite[2]; },
                [this](int kerta) { kutsut << QString("peruuta %1").arg(kerta); }, [this] { kutsut << "laske"; },
                [this](int kerta, int ravinne, const QString& arvo) { tarpeet[3 * (kerta - 1) + ravinne] = arvo; },
                [this](bool oma) { kutsut << QString("oma %1").arg(oma); }};
    }
};

// Taken from an untouched Lomake, so a test can tell which needs a transfer left alone.
const std::array<QString, 9> maanTarpeet = Lomake{}.tarpeet;

std::array<QString, 9> tyhjat()
{
    return {};
}

class OmatRavinteetMalliTest : public testing_support::GlobalStateFixture {
protected:
    OmatRavinteetMalliTest()
    {
        // The tests add and delete rows and even drop the table, so they need a copy. A throw here
        // fails the test at once instead of letting it run without the file.
        if (!QFile::copy(testing_support::programFolder() + "lajike.mdb", tiedosto))
            throw std::runtime_error("cannot copy lajike.mdb");
        // QFile::copy carries the source's permissions over, and a write-protected original would
        // give a copy that refuses the writes.
        QFile::setPermissions(tiedosto, QFile::ReadOwner | QFile::WriteOwner);
    }

    // Uusi comes first because it clears the previous set. It also asks for the focus on the
    // description, which a test about the focus has to allow for. Needs missing from the braces
    // are written as empty strings.
    void kirjoita(const QString& kuvaus, const std::array<QString, 9>& arvot)
    {
        malli.Uusi();
        malli.MuutaKuvaus(kuvaus);
        for (int i = 0; i < 9; ++i)
            malli.MuutaArvo(i, arvot[i]);
    }

    // The stored rows: description and the nine needs.
    QList<QVariantList> tallennetut() const
    {
        QList<QVariantList> rivit;
        // Opened separately from the model, so this shows what is in the file and not what the
        // model remembers. Ordering by the key gives the rows in the order they were added.
        auto kysely = Database::open(tiedosto).prepare("SELECT * FROM tbOmatSuositukset ORDER BY fdlAvain");
        while (kysely.next()) {
            QVariantList rivi{kysely.text("fdtxtKuvaus")};
            for (int kerta = 1; kerta <= 3; ++kerta) {
                for (const char* r : {"N", "P", "K"})
                    rivi << kysely.integer(QString("fdi%1Tarve%2").arg(r).arg(kerta));
            }
            rivit << rivi;
        }
        return rivit;
    }

    QStringList listanTekstit() const
    {
        QStringList tekstit;
        for (const Malli::Listarivi& rivi : malli.lista())
            tekstit << rivi.teksti;
        return tekstit;
    }

    // The folder must be declared before tiedosto, whose initializer uses it. Members are
    // destroyed in reverse order, so the model goes before the folder that holds its file.
    testing_support::TestFolder folder;
    QString tiedosto = folder.path("lajike.mdb");
    Malli malli;
};

TEST_F(OmatRavinteetMalliTest, ASetWithOnlyTheFirstNitrogenIsStoredSelectedShownAndTransferredAlone)
{
    ASSERT_TRUE(malli.Avaa(tiedosto));
    EXPECT_TRUE(malli.lista().isEmpty());
    kirjoita(" Mansikka oma ", {"060"});
    ASSERT_TRUE(malli.Tallenna());
    // The description is stored without its outer blanks and "060" as the number 60. A need left
    // empty is stored as -1, which keeps it apart from a given 0.
    EXPECT_EQ(tallennetut(), (QList<QVariantList>{{"Mansikka oma", 60, -1, -1, -1, -1, -1, -1, -1, -1}}));
    EXPECT_EQ(listanTekstit(), QStringList{"Mansikka oma"});
    EXPECT_EQ(malli.valittu(), 0);

    // Saved again under the same description: a second row, which is the one selected.
    ASSERT_TRUE(malli.Tallenna());
    EXPECT_EQ(tallennetut().size(), 2);
    EXPECT_EQ(listanTekstit(), (QStringList{"Mansikka oma", "Mansikka oma"}));
    EXPECT_EQ(malli.valittu(), 1);
    EXPECT_EQ(malli.lista()[1].avain, malli.lista()[0].avain + 1);

    // Clears the boxes, so the texts checked next must come from choosing the row.
    malli.Uusi();
    malli.ValitseRivi(0);
    EXPECT_EQ(malli.txtKuvaus(), "Mansikka oma");
    EXPECT_EQ(malli.txtOmaArvo(), (std::array<QString, 9>{"60"}));

    Lomake lomake;
    EXPECT_TRUE(malli.Siirra(lomake.liitos()));
    std::array<QString, 9> odotetut = maanTarpeet;
    odotetut[0] = "60";
    EXPECT_EQ(lomake.tarpeet, odotetut);
    // With no fertiliser chosen on the form there is nothing to cancel or recalculate; the form is
    // only told that the needs are the user's own. The eight needs not given keep their soil-test
    // values.
    EXPECT_EQ(lomake.kutsut, QStringList{"oma 1"});
    EXPECT_TRUE(boxes.messages.isEmpty());
}

TEST_F(OmatRavinteetMalliTest, SaveRefusesWithoutDescriptionOrNumberAndStoresPastedTextAsNotGiven)
{
    ASSERT_TRUE(malli.Avaa(tiedosto));
    kirjoita("   ", {"60"});
    EXPECT_FALSE(malli.Tallenna());
    // None of these counts as a need: empty, letters, a blank and a negative number all read as
    // not given, so the save is refused.
    kirjoita("Ilman lukuja", {"", "abc", " ", "", "-5"});
    (void)malli.otaFokus();
    EXPECT_FALSE(malli.Tallenna());
    EXPECT_EQ(boxes.texts(), (QStringList{Malli::EiKuvausta, Malli::EiTarpeita}));
    EXPECT_EQ(boxes.messages[0].icon, Icon::Information);
    EXPECT_TRUE(tallennetut().isEmpty());

    kirjoita("Liitetty", {"12a", "5", "1234", "", "", "", "", "", "007"});
    EXPECT_EQ(malli.otaFokus(), Malli::Fokus::Kuvaus); // "Uusi" sends the focus to the description
    EXPECT_EQ(malli.txtOmaArvo()[2], "123");           // a box holds three digits at most
    ASSERT_TRUE(malli.Tallenna());
    // "12a" is not cut to 12 but stored as not given, while "1234" was already cut to 123 in its
    // box and "007" becomes 7. After the save the boxes show the stored values, so "12a"
    // disappears.
    EXPECT_EQ(tallennetut(), (QList<QVariantList>{{"Liitetty", -1, 5, 123, -1, -1, -1, -1, -1, 7}}));
    EXPECT_EQ(malli.txtOmaArvo(), (std::array<QString, 9>{"", "5", "123", "", "", "", "", "", "7"}));
}

TEST_F(OmatRavinteetMalliTest, BlankDescriptionSendsTheFocusBack)
{
    ASSERT_TRUE(malli.Avaa(tiedosto));
    EXPECT_EQ(malli.otaFokus(), Malli::Fokus::Ennallaan);
    // Written without kirjoita, because its Uusi would itself ask for the focus and hide whether
    // the refused save does.
    malli.MuutaKuvaus(" ");
    malli.MuutaArvo(0, "5");
    EXPECT_FALSE(malli.Tallenna());
    EXPECT_EQ(malli.otaFokus(), Malli::Fokus::Kuvaus);
    // Reading the focus request also clears it, so the second call finds nothing to do.
    EXPECT_EQ(malli.otaFokus(), Malli::Fokus::Ennallaan);
}

TEST_F(OmatRavinteetMalliTest, TransferOfNothingOrZerosChangesNothingOnTheForm)
{
    ASSERT_TRUE(malli.Avaa(tiedosto));
    for (const std::array<QString, 9>& arvot :
         {tyhjat(), std::array<QString, 9>{"0", "0", "0", "0", "0", "0", "0", "0", "000"},
          std::array<QString, 9>{"", "abc"}}) {
        kirjoita("x", arvot);
        Lomake lomake;
        // Every application has a fertiliser, yet the only message is that the needs are 0: an
        // empty set is turned down before the question about cancelling.
        lomake.lannoite = {true, true, true};
        EXPECT_FALSE(malli.Siirra(lomake.liitos()));
        EXPECT_EQ(lomake.tarpeet, maanTarpeet);
        EXPECT_TRUE(lomake.kutsut.isEmpty());
    }
    EXPECT_EQ(boxes.texts(),
              QStringList(3, "Kaikkien ravinteiden tarve on 0.\rValitse oikea malli listasta tai luo uusi malli."));
}

// A set's needs become the form's amounts, whose boxes take at most 300 N,
// 100 P and 250 K. A set past that, stored before the set's boxes took only
// that, is told by its box whichever button takes it on: "Lomakkeelle" puts
// nothing onto the form, "Tallenna" stores no copy of it.
TEST_F(OmatRavinteetMalliTest, ANeedTheFormsBoxWouldNotTakeIsToldAndNeitherTransferredNorStored)
{
    struct Tapaus {
        std::array<qint16, 9> arvot;
        QString viesti;
    };
    const auto yli = [](const char* ruutu, const char* arvo, int raja) {
        return QString("Ruudun \"%1\" arvo \"%2\" ei kelpaa: suurin sallittu lukuarvo on %3.")
            .arg(ruutu, arvo)
            .arg(raja);
    };
    const qint16 ei = plandb::OmaNPKRivi::EiAnnettu;
    // In the first case all three needs are too large, but one message is expected, about the
    // first box. In the second, 300 N is just allowed and P is the one told. The third shows that
    // needs not given are passed over until the last box.
    const Tapaus tapaukset[] = {
        {{999, 150, 300, ei, ei, ei, ei, ei, ei}, yli("typpi, kg/ha, 1.lannoitus", "999", 300)},
        {{300, 150, 250, ei, ei, ei, ei, ei, ei}, yli("fosfori, 1.lannoitus", "150", 100)},
        {{ei, ei, ei, ei, ei, ei, ei, ei, 251}, yli("kali, 3.lannoitus", "251", 250)},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.viesti.toStdString());
        plandb::OmaNPKRivi vanha;
        vanha.fdtxtKuvaus = "Vanha malli";
        vanha.tarpeet = t.arvot;
        // Added straight to the table, because the model would refuse to save such a set.
        const qint32 avain = plandb::OmatSuositukset(tiedosto).lisaa(vanha);
        const QList<QVariantList> ennen = tallennetut();
        ASSERT_TRUE(malli.Avaa(tiedosto));
        // Rows of earlier cases remain in the file, so the row is looked up by its key and not by
        // its place.
        for (int rivi = 0; rivi < malli.lista().size(); ++rivi)
            if (malli.lista()[rivi].avain == avain)
                malli.ValitseRivi(rivi);
        // Makes sure the right row was chosen and that its value is shown uncut, before the
        // buttons are tried.
        ASSERT_EQ(malli.txtOmaArvo()[0], t.arvot[0] == ei ? QString() : QString::number(t.arvot[0]));
        for (const char* painike : {"Lomakkeelle", "Tallenna"}) {
            SCOPED_TRACE(painike);
            // A recorder of its own for each button keeps the messages apart, so exactly one must
            // come from each.
            testing_support::RecordingPresenter ruudut;
            Lomake lomake;
            lomake.lannoite = {true, true, true};
            EXPECT_FALSE(QString(painike) == "Tallenna" ? malli.Tallenna() : malli.Siirra(lomake.liitos()));
            EXPECT_EQ(ruudut.texts(), QStringList{t.viesti});
            EXPECT_EQ(lomake.tarpeet, maanTarpeet);
            EXPECT_TRUE(lomake.kutsut.isEmpty());
            EXPECT_EQ(tallennetut(), ennen);
        }
        malli.Sulje();
    }

    // At the limits the set goes onto the form and is stored.
    ASSERT_TRUE(malli.Avaa(tiedosto));
    kirjoita("Rajoilla", {"300", "100", "250"});
    Lomake lomake;
    // The set has not been saved yet; a transfer takes what is in the boxes, not a stored row.
    EXPECT_TRUE(malli.Siirra(lomake.liitos()));
    EXPECT_EQ(std::vector<QString>(lomake.tarpeet.begin(), lomake.tarpeet.begin() + 3),
              (std::vector<QString>{"300", "100", "250"}));
    EXPECT_TRUE(malli.Tallenna());
    EXPECT_EQ(tallennetut().last(), (QVariantList{"Rajoilla", 300, 100, 250, -1, -1, -1, -1, -1, -1}));
}

TEST_F(OmatRavinteetMalliTest, AChosenFertiliserIsCancelledFromTheFirstApplicationOnlyAfterYes)
{
    ASSERT_TRUE(malli.Avaa(tiedosto));
    // Index 3 is N and index 4 is P of the second application, index 8 is K of the third.
    kirjoita("x", {"", "", "", "40", "0", "", "", "", "015"});
    {
        Lomake lomake;
        lomake.lannoite[1] = true; // only the second application has one
        boxes.answer(Answer::No);
        EXPECT_FALSE(malli.Siirra(lomake.liitos()));
        EXPECT_EQ(lomake.tarpeet, maanTarpeet);
        EXPECT_TRUE(lomake.kutsut.isEmpty());
        ASSERT_EQ(boxes.messages.size(), 1);
        EXPECT_EQ(boxes.messages[0].text, Malli::PeruuttaaLannoitteet);
        EXPECT_EQ(boxes.messages[0].buttons, Buttons::YesNoDefaultNo);
        EXPECT_EQ(boxes.messages[0].unattended, Answer::No);
    }
    Lomake lomake;
    lomake.lannoite[2] = true;
    boxes.answer(Answer::Yes);
    EXPECT_TRUE(malli.Siirra(lomake.liitos()));
    // The cancelling starts at application 1 although only the third has a fertiliser and the
    // set's first need is for the second. The recalculation follows it, and the form is marked
    // last.
    EXPECT_EQ(lomake.kutsut, (QStringList{"peruuta 1", "laske", "oma 1"}));
    std::array<QString, 9> odotetut = maanTarpeet;
    odotetut[3] = "40";
    // A 0 is written over the soil-test value here because the set has other needs above 0; needs
    // left empty are not written.
    odotetut[4] = "0";
    odotetut[8] = "15";
    EXPECT_EQ(lomake.tarpeet, odotetut);
}

TEST_F(OmatRavinteetMalliTest, DeleteTakesTheOnlyOrTheSelectedRowAfterAskingWithNoAsDefault)
{
    ASSERT_TRUE(malli.Avaa(tiedosto));
    malli.Poista();
    EXPECT_EQ(boxes.texts(), QStringList{"Lista on tyhjä."});

    kirjoita("Eka", {"10"});
    ASSERT_TRUE(malli.Tallenna());
    // Saving selected the new row. Opening again drops the selection, which is needed to show that
    // a single row can be deleted without choosing it.
    ASSERT_TRUE(malli.Avaa(tiedosto)); // as when the dialog opens again: nothing selected
    ASSERT_EQ(malli.valittu(), -1);
    boxes.messages.clear();
    boxes.answer(Answer::Yes);
    malli.Poista();
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_EQ(boxes.messages[0].text, "Haluatko poistaa rivin:  Eka");
    EXPECT_EQ(boxes.messages[0].buttons, Buttons::YesNoDefaultNo);
    EXPECT_EQ(boxes.messages[0].unattended, Answer::No);
    EXPECT_TRUE(tallennetut().isEmpty());
    EXPECT_TRUE(malli.lista().isEmpty());
    EXPECT_TRUE(malli.txtKuvaus().isEmpty());
    EXPECT_EQ(malli.txtOmaArvo(), tyhjat());

    for (const char* kuvaus : {"Eka", "Toka", "Kolmas"}) {
        kirjoita(kuvaus, {"", "20"});
        ASSERT_TRUE(malli.Tallenna());
    }
    ASSERT_TRUE(malli.Avaa(tiedosto));
    boxes.messages.clear();
    malli.Poista();
    // With three rows and none chosen the model cannot tell which one is meant, so it asks for a
    // choice and deletes nothing.
    EXPECT_EQ(boxes.texts(), QStringList{"Valitse haluamasi rivi listasta"});

    malli.ValitseRivi(1);
    boxes.messages.clear();
    boxes.answer(Answer::No);
    malli.Poista();
    EXPECT_EQ(boxes.texts(), QStringList{"Haluatko poistaa rivin:  Toka"});
    EXPECT_EQ(tallennetut().size(), 3);

    boxes.answer(Answer::Yes);
    malli.Poista();
    EXPECT_EQ(listanTekstit(), (QStringList{"Eka", "Kolmas"}));
    // The deleted row was at index 1, and the selection moves to the top of the list.
    EXPECT_EQ(malli.valittu(), 0); // the first row is selected and shown
    EXPECT_EQ(malli.txtKuvaus(), "Eka");
    EXPECT_EQ(malli.txtOmaArvo()[1], "20");
}

TEST_F(OmatRavinteetMalliTest, ARowDeletedBehindTheDialogShowsAnEmptySetAndDeletingItDoesNothing)
{
    ASSERT_TRUE(malli.Avaa(tiedosto));
    for (const char* kuvaus : {"Eka", "Toka"}) {
        kirjoita(kuvaus, {"30"});
        ASSERT_TRUE(malli.Tallenna());
    }
    // Deleted past the model, whose list still holds both rows.
    Database::open(tiedosto).prepare("DELETE FROM tbOmatSuositukset WHERE fdtxtKuvaus = ?1").bind(1, "Toka").execute();
    // The last save left row 1 selected, so row 0 is chosen first to make choosing row 1 a real
    // change.
    malli.ValitseRivi(0);
    malli.ValitseRivi(1);
    EXPECT_TRUE(malli.txtKuvaus().isEmpty());
    EXPECT_EQ(malli.txtOmaArvo(), tyhjat());

    boxes.answer(Answer::Yes);
    malli.Poista();
    // The row is already gone, so the delete removes nothing more, Eka stays, and the list is read
    // again without Toka.
    EXPECT_EQ(tallennetut().size(), 1);
    EXPECT_EQ(listanTekstit(), QStringList{"Eka"});
}

TEST_F(OmatRavinteetMalliTest, AMissingFileOrTableShowsItsBoxAndNoDialog)
{
    // Dropped before opening, so Avaa itself has to notice that the table is missing.
    Database::open(tiedosto).execute("DROP TABLE tbOmatSuositukset");
    EXPECT_FALSE(malli.Avaa(tiedosto));
    EXPECT_FALSE(malli.onAuki());
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_TRUE(boxes.messages[0].text.startsWith("Virhe ohjelman toiminnassa lomakkeella 'Oma NPK-tarve'"));
    EXPECT_FALSE(Database::open(tiedosto).hasTable("tbOmatSuositukset")); // never created here

    boxes.messages.clear();
    // A missing file gets a message of its own, unlike the missing table, which gives the general
    // error text.
    EXPECT_FALSE(malli.Avaa(folder.path("puuttuu/lajike.mdb")));
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_EQ(boxes.messages[0].text, "Lajiketietokantaa LAJIKE.MDB ei löydy ohjelmakansiosta.");
    EXPECT_EQ(boxes.messages[0].icon, Icon::Warning);
}

TEST_F(OmatRavinteetMalliTest, AFailureWhileSavingIsToldAndTheDialogStaysOpen)
{
    ASSERT_TRUE(malli.Avaa(tiedosto));
    // Dropped only after a successful Avaa, so the failure comes from the save itself.
    Database::open(tiedosto).execute("DROP TABLE tbOmatSuositukset");
    kirjoita("Eka", {"10"});
    EXPECT_FALSE(malli.Tallenna());
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_TRUE(boxes.messages[0].text.startsWith("Virhe ohjelman toiminnassa lomakkeella 'Oma NPK-tarve'"));
    // The model stays open and keeps the description, so what the user wrote is not lost with the
    // failed save.
    EXPECT_TRUE(malli.onAuki());
    EXPECT_EQ(malli.txtKuvaus(), "Eka");
}

} // namespace
