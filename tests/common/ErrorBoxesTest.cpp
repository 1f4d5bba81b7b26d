/*
 * Checks the wording, icon, buttons and return value of the boxes that report program, disk and
 * file errors. A recording presenter stands in for the user: it keeps the messages and hands back
 * a prepared answer. It is not passed to the functions under test, so it has to be in place before
 * they are called. The tests then read the recorded messages by index, after asserting how many
 * there are.
 */
#include "common/ErrorBoxes.h"
#include "support/RecordingPresenter.h"

#include <gtest/gtest.h>

using common::Answer;
using common::Buttons;
using common::Icon;

namespace {

TEST(ErrorBoxes, ProgramErrorBoxLinesAndTheRepairHint)
{
    testing_support::RecordingPresenter boxes;
    // The number may be given as an integer or as text, and an extra text may follow it; the three
    // calls here cover these forms.
    EXPECT_FALSE(PERUS::NaytaVirheilmoitus("Lue tilan muistiinpanot", "Jotain meni vikaan", 3022));
    PERUS::NaytaVirheilmoitus("Rivilaskin", "Kuvaus", QString("3021"), QString("Lisätieto"));
    PERUS::NaytaVirheilmoitus("Lohkon tietojen lukeminen", "", 3021);

    // Three calls make five boxes, because error number 3021 brings a second box with the repair
    // hint and 3022 does not. The order is 3022, then 3021 and its hint twice. The assertion is
    // fatal since the indexes below would otherwise run past the list.
    ASSERT_EQ(boxes.messages.size(), 5);
    EXPECT_EQ(boxes.messages[0].text, "Virhe ohjelman toiminnassa lomakkeella 'Lue tilan muistiinpanot'. \n"
                                      "Kuvaus: Jotain meni vikaan\n"
                                      "Virheen numero: 3022");
    EXPECT_EQ(boxes.messages[0].icon, Icon::Warning);
    EXPECT_TRUE(boxes.messages[0].systemModal);
    // The extra text becomes a line of its own after the number.
    EXPECT_EQ(boxes.messages[1].text, "Virhe ohjelman toiminnassa lomakkeella 'Rivilaskin'. \n"
                                      "Kuvaus: Kuvaus\n"
                                      "Virheen numero: 3021\n"
                                      "Lisätieto");
    const QString repairHint = "Tietokanta on vioittunut. Suorita tietokannan korjaustoiminto suunnitelmien "
                               "avauslistasta painikkeella \"Korjaa\"";
    EXPECT_EQ(boxes.messages[2].text, repairHint);
    EXPECT_EQ(boxes.messages[2].icon, Icon::Information);
    EXPECT_EQ(boxes.messages[3].text, "Virhe ohjelman toiminnassa lomakkeella 'Lohkon tietojen lukeminen'. \n"
                                      "Kuvaus: \nVirheen numero: 3021");
    EXPECT_EQ(boxes.messages[4].text, repairHint);
}

TEST(ErrorBoxes, DiskErrorBoxText)
{
    struct Case {
        common::Failure failure;
        QString text;
    };
    const QString first = "Levyvirhe. Tiedostoa ei pystytä lukemaan tai tallentamaan.";
    // A failure without details gives the first sentence alone. Otherwise the number and the
    // quoted description follow after a carriage return, with a point added inside the quotes. A
    // non-negative number has a blank in the place of its sign, so 3044 stands after two blanks
    // and -5 after one.
    const Case cases[] = {
        {{}, first},
        {{3044, "Polku ei kelpaa"}, first + "\rVirhe nro.  3044. \"Polku ei kelpaa.\" "},
        {{-5, ""}, first + "\rVirhe nro. -5. \".\" "},
    };
    for (const Case& c : cases) {
        // A new presenter for each case keeps the count at one and the index at 0.
        testing_support::RecordingPresenter boxes;
        EXPECT_FALSE(basTIEDOSTOT::NaytaLevyvirhe(c.failure));
        ASSERT_EQ(boxes.messages.size(), 1);
        EXPECT_EQ(boxes.messages[0].text, c.text);
        EXPECT_EQ(boxes.messages[0].icon, Icon::Information);
    }
}

TEST(ErrorBoxes, FileErrorQuestionSentencesKindsAndAnswers)
{
    struct Case {
        qint32 number;
        Answer userAnswer;
        QString text;
        Buttons buttons;
        Icon icon;
        int result;
        // Neither retried nor written over with no one there.
        std::optional<Answer> unattended;
    };
    // The result depends on the answer: Retry gives 1, Yes gives 6, and Ok, No and Cancel give 0.
    // Error 58 stands twice to show both answers to the same question. Number 5 has no sentence of
    // its own and gets the general one. Boxes with only an Ok button carry no unattended answer.
    const Case cases[] = {
        {52, Answer::Ok, "Väärä tiedostonimi tai tiedostojen lukumäärä.", Buttons::Ok, Icon::Warning, 0, std::nullopt},
        {53, Answer::Ok, "Tiedostoa ei löydy.", Buttons::Ok, Icon::Warning, 0, std::nullopt},
        {57, Answer::Retry, "Laitteen kirjoitus- tai lukuvirhe.", Buttons::RetryCancel, Icon::Question, 1,
         Answer::Cancel},
        {58, Answer::Yes, "Tiedosto on jo olemassa, kirjoita päälle?", Buttons::YesNo, Icon::Warning, 6, Answer::No},
        {58, Answer::No, "Tiedosto on jo olemassa, kirjoita päälle?", Buttons::YesNo, Icon::Warning, 0, Answer::No},
        {61, Answer::Ok, "Levyasema on täysi.", Buttons::Ok, Icon::Warning, 0, std::nullopt},
        {68, Answer::Retry, "Levyasemaa ei pystytä lukemaan.", Buttons::RetryCancel, Icon::Question, 1, Answer::Cancel},
        {70, Answer::Cancel, "Asema kirjoitussuojattu.", Buttons::RetryCancel, Icon::Question, 0, Answer::Cancel},
        {71, Answer::Cancel, "Levyasemaa ei pystytä lukemaan.", Buttons::RetryCancel, Icon::Question, 0,
         Answer::Cancel},
        {75, Answer::Ok, "Väärä polku tai tiedostonimi.", Buttons::Ok, Icon::Warning, 0, std::nullopt},
        {76, Answer::Ok, "Väärä polku.", Buttons::Ok, Icon::Warning, 0, std::nullopt},
        {5, Answer::Ok, "Tunnistamaton levyvirhe.", Buttons::Ok, Icon::Warning, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        testing_support::RecordingPresenter boxes;
        // The answer must be set before the call, which asks and returns within the same
        // statement.
        boxes.answer(c.userAnswer);
        EXPECT_EQ(basTIEDOSTOT::KysyLevyvirheesta(c.number), c.result);
        ASSERT_EQ(boxes.messages.size(), 1);
        EXPECT_EQ(boxes.messages[0].text, c.text);
        EXPECT_EQ(boxes.messages[0].buttons, c.buttons);
        EXPECT_EQ(boxes.messages[0].icon, c.icon);
        EXPECT_EQ(boxes.messages[0].unattended, c.unattended);
    }
}

} // namespace
