#include "common/Presenter.h"
#include "support/RecordingPresenter.h"

#include <gtest/gtest.h>

using common::Answer;
using common::Buttons;
using common::Icon;

namespace {

// A question goes to the presenter with its buttons and the answer it names for
// no one there; a message that only tells has one OK button and names none.
TEST(Presenter, AQuestionCarriesTheAnswerItNamesForNoOneThere)
{
    testing_support::RecordingPresenter boxes;
    boxes.answer(Answer::Yes);
    EXPECT_EQ(common::ask("Haluatko peruuttaa kaikki tekemäsi muutokset?", Icon::Question, Buttons::YesNoDefaultNo,
                          Answer::Yes),
              Answer::Yes);
    common::show("Valitse lohko listasta.", Icon::Warning);
    ASSERT_EQ(boxes.messages.size(), 2);
    EXPECT_EQ(boxes.messages[0].text, "Haluatko peruuttaa kaikki tekemäsi muutokset?");
    EXPECT_EQ(boxes.messages[0].icon, Icon::Question);
    EXPECT_EQ(boxes.messages[0].buttons, Buttons::YesNoDefaultNo);
    EXPECT_EQ(boxes.messages[0].unattended, Answer::Yes);
    EXPECT_EQ(boxes.messages[1].buttons, Buttons::Ok);
    EXPECT_EQ(boxes.messages[1].icon, Icon::Warning);
    EXPECT_FALSE(boxes.messages[1].unattended.has_value());
}

// With no one there a question gets the answer it names when that is one of
// its buttons, whichever button Enter would press; Retry never, as nobody mends
// the failure. A question that names none, or none of its buttons, gets what
// goes no further: Cancel where it has one, else No.
TEST(Presenter, NoOneThereGetsTheAnswerTheQuestionNames)
{
    const struct {
        Buttons painikkeet;
        std::optional<Answer> nimetty;
        Answer vastaus;
        bool nimeaa;
    } tapaukset[] = {
        {Buttons::Ok, std::nullopt, Answer::Ok, true},
        {Buttons::YesNo, Answer::No, Answer::No, true},
        {Buttons::YesNo, Answer::Yes, Answer::Yes, true},
        {Buttons::YesNoDefaultNo, Answer::Yes, Answer::Yes, true},
        {Buttons::YesNoCancel, Answer::No, Answer::No, true},
        {Buttons::YesNoCancelDefaultNo, Answer::Cancel, Answer::Cancel, true},
        {Buttons::OkCancel, Answer::Ok, Answer::Ok, true},
        {Buttons::OkCancel, Answer::Cancel, Answer::Cancel, true},
        {Buttons::RetryCancel, Answer::Retry, Answer::Cancel, false},
        {Buttons::RetryCancel, Answer::Cancel, Answer::Cancel, true},
        {Buttons::YesNo, std::nullopt, Answer::No, false},
        {Buttons::YesNoCancel, std::nullopt, Answer::Cancel, false},
        {Buttons::YesNo, Answer::Cancel, Answer::No, false},
        {Buttons::OkCancel, Answer::Yes, Answer::Cancel, false},
        {Buttons::YesNoDefaultNo, Answer::Ok, Answer::No, false},
    };
    common::UnattendedPresenter eiKetaan;
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(testing::Message() << int(t.painikkeet) << " " << (t.nimetty ? int(*t.nimetty) : -1));
        common::Message kysymys;
        kysymys.text = "Tallenna tehdyt muutokset ?";
        kysymys.buttons = t.painikkeet;
        kysymys.unattended = t.nimetty;
        EXPECT_EQ(common::namesItsUnattendedAnswer(kysymys), t.nimeaa);
        EXPECT_EQ(common::unattendedAnswer(kysymys), t.vastaus);
        EXPECT_EQ(eiKetaan.show(kysymys), t.vastaus);
    }
}

// Without a presenter installed, as in a tool run without windows, a question
// is answered as no one there answers it.
TEST(Presenter, WithoutAPresenterAQuestionGetsItsUnattendedAnswer)
{
    common::Presenter* asennettu = common::presenter();
    common::setPresenter(nullptr);
    EXPECT_EQ(common::ask("Tallenna tehdyt muutokset ?", Icon::Question, Buttons::YesNoCancel, Answer::No), Answer::No);
    EXPECT_EQ(common::ask("Haluatko peruuttaa kaikki tekemäsi muutokset?", Icon::Question, Buttons::YesNo, Answer::Yes),
              Answer::Yes);
    EXPECT_EQ(common::show("Levyasema on täysi.", Icon::Warning), Answer::Ok);
    common::setPresenter(asennettu);
}

} // namespace
