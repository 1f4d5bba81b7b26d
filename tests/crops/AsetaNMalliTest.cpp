/*
 * Drives the editor model for the varieties of a crop type against the database at polku and
 * checks both what the model shows and what ends up stored. The base fixture supplies the path,
 * lisaa for stored varieties, rivit and nimet for reading them back, and boxes, which records the
 * message boxes and hands out answers. A test stores varieties, opens the editor and picks a type,
 * edits through the focus, name and value calls, and ends with Hyvaksy, Hylkaa or Poista. An
 * answer has to be queued before the call that asks, since the question is answered inside that
 * call.
 */
#include "crops/AsetaNMalli.h"
#include "crops/LajikeNKanta.h"
#include "platform/db/Database.h"

#include <gtest/gtest.h>

namespace {

using AsetaN = AsetaNMalli;
using common::Answer;

// Type numbers as ValitseLaji takes them: 1 gives the label "KAURA", and the text "K.VEHNÄ" opens
// number 2.
constexpr int Ohra = 0;
constexpr int Kaura = 1;
constexpr int KVehna = 2;

class AsetaNMalliTest : public crops_tests::LajikeNKanta {
protected:
    // Opens the editor on a type as the user does: every type, then a click.
    void avaa(int laji)
    {
        // Avaa gives the model its path but leaves kehys and lisaa disabled; it is picking the
        // type that brings up the varieties.
        malli.Avaa(polku);
        malli.ValitseLaji(laji);
    }

    // Fills the boxes as the user types into them.
    void kirjoita(const QString& nimi, const QStringList& arvot)
    {
        // The focus has to be set before the first change: a change without it leaves the model in
        // Selaus and starts no edit.
        malli.Kohdistettu(true);
        malli.MuutaNimea(nimi);
        // All nine boxes are written, so a short list clears the rest: {"100", "abc"} leaves boxes
        // 2 to 8 empty whatever was typed before.
        for (int solu = 0; solu < 9; ++solu)
            malli.MuutaSuositusta(solu, solu < arvot.size() ? arvot[solu] : QString());
        malli.Kohdistettu(false);
    }

    static QStringList yhdeksan(const QString& arvo) { return QStringList(9, arvo); }

    // GoogleTest builds a new fixture for each test, so no edit or choice carries over from one to
    // the next.
    AsetaN malli;
};

TEST_F(AsetaNMalliTest, ATypeListsItsVarietiesInTableOrderAndShowsTheFirst)
{
    // Stored against the alphabet, so that a sorted list would fail the order checked below.
    lisaa("KAURA", "Roope", {"80", "85"});
    lisaa("KAURA", "Akseli", {"90"});
    lisaa("OHRA", "Vilde");
    malli.Avaa(polku);
    EXPECT_FALSE(malli.kaytossa().kehys);
    EXPECT_FALSE(malli.kaytossa().lisaa);

    malli.ValitseLaji(Kaura);
    EXPECT_EQ(malli.lblKasvilaji(), "KAURA");
    EXPECT_EQ(malli.lista(), (QStringList{"Roope", "Akseli"}));
    EXPECT_EQ(malli.valittu(), 0);
    EXPECT_EQ(malli.txtNimi(), "Roope");
    EXPECT_EQ(malli.txtSuositus()[1], "85");
    EXPECT_EQ(malli.tila(), AsetaN::Tila::Selaus);
    // The flags are compared as a whole. Starting to edit turns the first five off and the next
    // two on, while the last stays on in both states.
    EXPECT_EQ(malli.kaytossa(), (AsetaN::Kaytossa{true, true, true, true, true, false, false, true}));

    // Boxes filled while browsing start no editing; a change while a box has the focus does.
    malli.MuutaSuositusta(0, "81");
    EXPECT_EQ(malli.tila(), AsetaN::Tila::Selaus);
    malli.Kohdistettu(true);
    malli.MuutaSuositusta(0, "82");
    EXPECT_EQ(malli.tila(), AsetaN::Tila::Muokkaus);
    EXPECT_EQ(malli.kaytossa(), (AsetaN::Kaytossa{false, false, false, false, false, true, true, true}));
}

TEST_F(AsetaNMalliTest, AddingStoresTheTrimmedNameWithTheTypeAndTheNextIndex)
{
    lisaa("OHRA", "Vilde");
    avaa(Ohra);
    malli.Lisaa();
    EXPECT_TRUE(malli.lisays());
    EXPECT_EQ(malli.txtNimi(), "");
    EXPECT_EQ(malli.otaKohdistus(), AsetaN::Kohdistus{AsetaN::Ohjain::txtNimi});
    // The blanks around the name must go, while the apostrophe has to survive the write to the
    // database.
    kirjoita("  O'Hara ", {"100", "110", "120", "90", "95", "100", "60", "70", "80"});
    EXPECT_EQ(malli.Hyvaksy(), AsetaN::Kohdistus{AsetaN::Ohjain::lstLajike});

    EXPECT_TRUE(boxes.messages.isEmpty());
    EXPECT_TRUE(malli.muutettu());
    EXPECT_EQ(malli.tila(), AsetaN::Tila::Selaus);
    EXPECT_EQ(malli.lista(), (QStringList{"Vilde", "O'Hara"}));
    EXPECT_EQ(malli.valittu(), 1);
    // Read back from the database rather than from the model. The type comes back with blanks
    // behind it, and the index is 1 because Vilde holds 0.
    const auto tallennetut = rivit("OHRA");
    ASSERT_EQ(tallennetut.size(), 2);
    EXPECT_EQ(tallennetut[1].Nimi, "O'Hara");
    EXPECT_EQ(tallennetut[1].Tyyppi, "OHRA      ");
    EXPECT_EQ(tallennetut[1].Index, 1);
    EXPECT_EQ(tallennetut[1].suositus[8], "80");
}

TEST_F(AsetaNMalliTest, HyvaksyRefusesAMissingOrTakenName)
{
    lisaa("OHRA", "Vilde");
    lisaa("OHRA", "Aukusti");
    avaa(Ohra);
    malli.Lisaa();
    // All nine values are filled in, so the name alone can be the reason for a refusal.
    kirjoita("   ", yhdeksan("100"));
    EXPECT_EQ(malli.Hyvaksy(), AsetaN::Kohdistus{AsetaN::Ohjain::txtNimi});
    // Another entry's name but for case and blanks is taken.
    kirjoita(" VILDE ", yhdeksan("100"));
    EXPECT_EQ(malli.Hyvaksy(), AsetaN::Kohdistus{AsetaN::Ohjain::txtNimi});
    EXPECT_EQ(boxes.texts(), (QStringList{AsetaN::EiNimea, AsetaN::NimiKaytossa}));
    EXPECT_EQ(boxes.messages[1].icon, common::Icon::Warning);
    EXPECT_EQ(malli.tila(), AsetaN::Tila::Muokkaus);
    EXPECT_EQ(nimet("OHRA"), (QStringList{"Vilde", "Aukusti"}));

    // An edited entry may keep its own name, in another case.
    malli.Hylkaa();
    // Hylkaa comes first because the refused addition is still open; the typing below has to
    // change the stored entry 0, not a new one.
    malli.ValitseLajike(0);
    kirjoita("vilde", yhdeksan("90"));
    EXPECT_EQ(malli.Hyvaksy(), AsetaN::Kohdistus{AsetaN::Ohjain::lstLajike});
    EXPECT_EQ(nimet("OHRA"), (QStringList{"vilde", "Aukusti"}));
    EXPECT_EQ(malli.lista(), (QStringList{"vilde", "Aukusti"}));
    EXPECT_EQ(rivit("OHRA")[0].suositus[3], "90");
}

TEST_F(AsetaNMalliTest, EmptyAndLetterValuesAreAskedAboutAndAllZeroToo)
{
    avaa(Ohra);
    ASSERT_TRUE(malli.lisays()); // a type without varieties starts a new one
    // No to the first question: the focus goes to the first box without a number.
    kirjoita("Nolla", {"100", "abc"});
    boxes.answer(Answer::No);
    // Box 0 holds 100, so the first box without a number is 1: letters count as missing just as an
    // empty box does.
    EXPECT_EQ(malli.Hyvaksy(), (AsetaN::Kohdistus{AsetaN::Ohjain::txtSuositus, 1}));
    EXPECT_TRUE(rivit("OHRA").isEmpty());

    // All empty, Yes and Yes: nine zeros.
    kirjoita("Nolla", {});
    // Queued in the order of the questions: first replacing the empty boxes, then storing nothing
    // but zeros.
    boxes.answer(Answer::Yes);
    boxes.answer(Answer::Yes);
    EXPECT_EQ(malli.Hyvaksy(), AsetaN::Kohdistus{AsetaN::Ohjain::lstLajike});
    // The texts run from the start of the test, so the question answered No stands before the two
    // of the second try.
    EXPECT_EQ(boxes.texts(), (QStringList{AsetaN::KorvataankoTyhjat, AsetaN::KorvataankoTyhjat, AsetaN::KaikkiNollia}));
    EXPECT_EQ(boxes.messages[0].buttons, common::Buttons::YesNo);
    for (const common::Message& kysymys : boxes.messages)
        EXPECT_EQ(kysymys.unattended, Answer::No);
    ASSERT_EQ(rivit("OHRA").size(), 1);
    EXPECT_EQ(rivit("OHRA")[0].suositus, (std::array<QString, 9>{"0", "0", "0", "0", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(malli.txtSuositus()[8], "0");
}

TEST_F(AsetaNMalliTest, NoToAllZeroKeepsEditingAtTheFirstBox)
{
    avaa(Ohra);
    // Four zeros and five empty boxes bring both questions. The first Yes has already put "0" in
    // box 5 when the second is answered No, and it stays there although nothing is stored.
    kirjoita("Nolla", {"0", "0", "0", "0"});
    boxes.answer(Answer::Yes);
    boxes.answer(Answer::No);
    EXPECT_EQ(malli.Hyvaksy(), (AsetaN::Kohdistus{AsetaN::Ohjain::txtSuositus, 0}));
    EXPECT_EQ(malli.txtSuositus()[5], "0");
    EXPECT_EQ(malli.tila(), AsetaN::Tila::Muokkaus);
    EXPECT_TRUE(rivit("OHRA").isEmpty());
}

TEST_F(AsetaNMalliTest, HylkaaWhileAddingWritesNothingAndShowsTheChosenVarietyAgain)
{
    lisaa("OHRA", "Vilde", {"100"});
    avaa(Ohra);
    malli.Lisaa();
    kirjoita("Uusi", yhdeksan("50"));
    malli.Hylkaa();
    EXPECT_EQ(malli.tila(), AsetaN::Tila::Selaus);
    EXPECT_FALSE(malli.lisays());
    EXPECT_EQ(malli.txtNimi(), "Vilde");
    EXPECT_EQ(malli.txtSuositus()[0], "100");
    EXPECT_EQ(nimet("OHRA"), QStringList{"Vilde"});
    EXPECT_FALSE(malli.muutettu());

    // An edit is dropped as well.
    kirjoita("Muutettu", yhdeksan("1"));
    // There was no Lisaa before this typing, so it was Vilde itself that was being edited.
    malli.Hylkaa();
    EXPECT_EQ(malli.txtNimi(), "Vilde");
    EXPECT_EQ(nimet("OHRA"), QStringList{"Vilde"});
}

TEST_F(AsetaNMalliTest, DeletingTheSecondOfThreeChoosesTheFirstAndNumbersTheRest)
{
    lisaa("KAURA", "Eka");
    lisaa("KAURA", "Toka");
    lisaa("KAURA", "Kolmas");
    avaa(Kaura);
    // Toka is at 1. Once it is gone the choice falls to 0, and Kolmas moves from index 2 to 1 so
    // that the stored indexes run without a gap.
    malli.ValitseLajike(1);
    boxes.answer(Answer::Yes);
    malli.Poista();

    ASSERT_EQ(boxes.messages.size(), 1);
    // The question ends in the name, without a question mark.
    EXPECT_EQ(boxes.texts()[0], "Haluatko poistaa lajikkeen Toka");
    EXPECT_EQ(boxes.messages[0].buttons, common::Buttons::YesNo);
    EXPECT_EQ(boxes.messages[0].unattended, Answer::No);
    EXPECT_EQ(malli.lista(), (QStringList{"Eka", "Kolmas"}));
    EXPECT_EQ(malli.valittu(), 0);
    EXPECT_EQ(malli.txtNimi(), "Eka");
    EXPECT_TRUE(malli.muutettu());
    const auto jaljella = rivit("KAURA");
    ASSERT_EQ(jaljella.size(), 2);
    EXPECT_EQ(jaljella[0].Index, 0);
    EXPECT_EQ(jaljella[1].Index, 1);
    EXPECT_EQ(jaljella[1].Nimi, "Kolmas");

    // Deleting the first chooses the new first; No deletes nothing.
    boxes.answer(Answer::No);
    malli.Poista();
    EXPECT_EQ(malli.lista(), (QStringList{"Eka", "Kolmas"}));
    boxes.answer(Answer::Yes);
    malli.Poista();
    EXPECT_EQ(malli.lista(), QStringList{"Kolmas"});
    EXPECT_EQ(malli.valittu(), 0);
    EXPECT_EQ(rivit("KAURA")[0].Index, 0);
}

TEST_F(AsetaNMalliTest, TheLastVarietyIsNotDeleted)
{
    lisaa("RUIS", "Ainoa");
    malli.Avaa(polku);
    malli.ValitseLaji(3);
    // No answer is queued: the information box comes instead of the question, not after it.
    malli.Poista();
    EXPECT_EQ(boxes.texts(), QStringList{AsetaN::ViimeinenLajike});
    EXPECT_EQ(boxes.messages[0].icon, common::Icon::Information);
    EXPECT_EQ(nimet("RUIS"), QStringList{"Ainoa"});
    EXPECT_FALSE(malli.muutettu());
}

TEST_F(AsetaNMalliTest, OneTypeIsOpenedFromItsTextAndAnUnknownTextIsTold)
{
    lisaa("K.VEHNÄ", "Vehnä 1");
    ASSERT_TRUE(malli.AvaaLaji(polku, "K.VEHNÄ "));
    EXPECT_EQ(malli.laji(), KVehna);
    EXPECT_EQ(malli.lista(), QStringList{"Vehnä 1"});
    // Opened from a text, the editor offers that one type, and picking another leaves the choice
    // as it was.
    for (int laji = 0; laji < 9; ++laji)
        EXPECT_EQ(malli.lajiKaytossa(laji), laji == KVehna) << laji;
    malli.ValitseLaji(Ohra); // not offered
    EXPECT_EQ(malli.laji(), KVehna);

    struct Tapaus {
        QString teksti;
        std::optional<int> laji;
    };
    // Case and outer blanks do not matter, but the word has to be whole: "vehnä" does not find
    // "K.VEHNÄ".
    for (const Tapaus& t : QList<Tapaus>{
             {" k.vehnä ", KVehna}, {"RUISVEHNÄ", 8}, {"Mallasohra", 5}, {"vehnä", std::nullopt}, {"", std::nullopt}})
        EXPECT_EQ(Lajiketyypit::lajinNumero(t.teksti), t.laji) << t.teksti.toStdString();

    EXPECT_FALSE(malli.AvaaLaji(polku, "vehnä"));
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_TRUE(boxes.texts()[0].startsWith("Ohjelma ei tunnista kasvilajia."));
    EXPECT_EQ(boxes.texts()[0], AsetaN::TuntematonLaji);
}

TEST_F(AsetaNMalliTest, AFailedReadDisablesTheEditingAndSendsTheFocusToValmis)
{
    // Dropped before the editor opens, so that the read fails. avaa still goes on to pick a type,
    // yet one box in all is shown.
    platform::db::Database::open(polku).execute("DROP TABLE Lajike");
    avaa(Kaura);
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_TRUE(
        boxes.texts()[0].startsWith("Virhe ohjelman toiminnassa lomakkeella 'Lajiketiedoston lukeminen levyltä'"));
    EXPECT_EQ(malli.laji(), std::nullopt);
    // Compared with browsing, the fourth, fifth and last flags are off as well.
    EXPECT_EQ(malli.kaytossa(), (AsetaN::Kaytossa{true, true, true, false, false, false, false, false}));
    EXPECT_EQ(malli.otaKohdistus(), AsetaN::Kohdistus{AsetaN::Ohjain::OK});
}

TEST_F(AsetaNMalliTest, TheKeyRules)
{
    // The name: at 20 characters only backspace.
    const QString kaksikymmenta(20, u'x');
    // A filter returns the key to let it through and 0 to swallow it. The 19 characters plus this
    // one make 20, which still fits.
    EXPECT_EQ(AsetaN::NimenNappain({QString(19, u'x')}, 'a'), 'a');
    EXPECT_EQ(AsetaN::NimenNappain({kaksikymmenta}, PERUS::Askelpalautin), PERUS::Askelpalautin);
    EXPECT_EQ(AsetaN::NimenNappain({kaksikymmenta}, 'a'), 0);
    EXPECT_EQ(boxes.texts(), QStringList{AsetaN::LiianPitkaNimi});
    EXPECT_EQ(boxes.messages[0].icon, common::Icon::None);

    // The values: digits, three at most, up to 200.
    EXPECT_EQ(AsetaN::SuosituksenNappain({"20"}, '0'), '0');
    EXPECT_EQ(AsetaN::SuosituksenNappain({"12"}, 'a'), 0);
    EXPECT_EQ(boxes.beeps, 1);
    EXPECT_EQ(AsetaN::SuosituksenNappain({"20"}, '1'), 0);
    EXPECT_EQ(AsetaN::SuosituksenNappain({"100"}, '0'), 0);
    EXPECT_EQ(boxes.messages.size(), 3);
}

} // namespace
