#include "common/ui/MessageBoxPresenter.h"
#include "common/ui/WhenShown.h"
#include "platform/help/ui/HelpWindow.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <gtest/gtest.h>

namespace {

using common_ui_tests::whenShown;

QAbstractButton* painike(QMessageBox& laatikko, const QString& teksti)
{
    for (QAbstractButton* p : laatikko.buttons()) {
        if (p->text().remove(u'&') == teksti)
            return p;
    }
    return nullptr;
}

// A question with a help topic has a help button that opens the topic and
// leaves the question open for its answer.
TEST(MessageBoxPresenterTest, HelpOpensTheTopicAndTheQuestionStaysOpen)
{
    common::ui::MessageBoxPresenter esittaja;
    common::Message kysymys;
    kysymys.text = "Käytetäänkö tätä?";
    kysymys.icon = common::Icon::Question;
    kysymys.buttons = common::Buttons::YesNo;
    kysymys.unattended = common::Answer::No;
    kysymys.helpContext = 4975;
    int kysytty = 0;
    whenShown<QMessageBox>([&](QMessageBox& laatikko) {
        ++kysytty;
        QAbstractButton* ohje = painike(laatikko, "Ohje");
        ASSERT_NE(ohje, nullptr);
        whenShown<QMessageBox>([&](QMessageBox& uudelleen) {
            ++kysytty;
            ASSERT_NE(platform::help::HelpWindow::current(), nullptr);
            EXPECT_EQ(platform::help::HelpWindow::current()->currentTopic(), 4975);
            uudelleen.button(QMessageBox::No)->click();
        });
        ohje->click();
    });
    EXPECT_EQ(esittaja.show(kysymys), common::Answer::No);
    EXPECT_EQ(kysytty, 2);
    platform::help::HelpWindow::quit();

    // Without a topic there is no help button.
    kysymys.helpContext.reset();
    whenShown<QMessageBox>([&](QMessageBox& laatikko) {
        EXPECT_EQ(painike(laatikko, "Ohje"), nullptr);
        laatikko.button(QMessageBox::Yes)->click();
    });
    EXPECT_EQ(esittaja.show(kysymys), common::Answer::Yes);
}

// A topic of the map help opens there, and the help stays when the box is answered.
TEST(MessageBoxPresenterTest, AMapHelpTopicOpensInTheMapHelpAndOutlivesTheBox)
{
    common::ui::MessageBoxPresenter esittaja;
    common::Message kysymys;
    kysymys.text = "Onko tämä sama tila?";
    kysymys.icon = common::Icon::Warning;
    kysymys.buttons = common::Buttons::YesNoDefaultNo;
    kysymys.unattended = common::Answer::No;
    kysymys.helpContext = 887;
    kysymys.helpCollection = "kartta.chm";
    whenShown<QMessageBox>([&](QMessageBox& laatikko) {
        // F1 in the box looks here.
        EXPECT_EQ(laatikko.property("ohjeTunnus").toInt(), 887);
        EXPECT_EQ(laatikko.property("ohjeKokoelma").toString(), "kartta.chm");
        whenShown<QMessageBox>([&](QMessageBox& uudelleen) { uudelleen.button(QMessageBox::No)->click(); });
        painike(laatikko, "Ohje")->click();
    });
    EXPECT_EQ(esittaja.show(kysymys), common::Answer::No);
    ASSERT_NE(platform::help::HelpWindow::current(), nullptr);
    EXPECT_EQ(platform::help::HelpWindow::current()->collection().name(), "kartta.chm");
    EXPECT_EQ(platform::help::HelpWindow::current()->currentTopic(), 887);
    platform::help::HelpWindow::quit();
}

// Each box's buttons read the captions the program's texts name them by, and
// each gives its own answer.
TEST(MessageBoxPresenterTest, TheButtonsReadTheCaptionsTheTextsNameThemBy)
{
    const std::pair<common::Buttons, QStringList> tapaukset[] = {
        {common::Buttons::Ok, {"OK"}},
        {common::Buttons::OkCancel, {"OK", "Peru"}},
        {common::Buttons::YesNo, {"Kyllä", "Ei"}},
        {common::Buttons::YesNoDefaultNo, {"Kyllä", "Ei"}},
        {common::Buttons::YesNoCancel, {"Kyllä", "Ei", "Peru"}},
        {common::Buttons::YesNoCancelDefaultNo, {"Kyllä", "Ei", "Peru"}},
        {common::Buttons::RetryCancel, {"Yritä uudelleen", "Peru"}},
    };
    common::ui::MessageBoxPresenter esittaja;
    for (const auto& [painikkeet, tekstit] : tapaukset) {
        for (const common::Answer vastaus : common::answersOf(painikkeet)) {
            SCOPED_TRACE(common::buttonCaption(vastaus).toStdString());
            common::Message kysymys;
            kysymys.text = "Tallennetaanko?";
            kysymys.buttons = painikkeet;
            kysymys.unattended = common::answersOf(painikkeet).last();
            QStringList naytetyt;
            whenShown<QMessageBox>([&](QMessageBox& laatikko) {
                for (QAbstractButton* p : laatikko.buttons())
                    naytetyt << p->text().remove(u'&');
                QAbstractButton* p = painike(laatikko, common::buttonCaption(vastaus).remove(u'&'));
                ASSERT_NE(p, nullptr);
                p->click();
            });
            EXPECT_EQ(esittaja.show(kysymys), vastaus);
            naytetyt.sort();
            QStringList odotetut = tekstit;
            odotetut.sort();
            EXPECT_EQ(naytetyt, odotetut);
        }
    }
}

// A box given way to without any of its buttons, as the end of a session ends
// every open dialog, that names no answer of its own answers what goes no
// further: Cancel where it has one, else No; never OK or Yes. A box of one
// button answers it.
TEST(MessageBoxPresenterTest, ARejectedBoxAnswersCancelOrNoNeverOkOrYes)
{
    const std::pair<common::Buttons, common::Answer> tapaukset[] = {
        {common::Buttons::Ok, common::Answer::Ok},
        {common::Buttons::OkCancel, common::Answer::Cancel},
        {common::Buttons::YesNo, common::Answer::No},
        {common::Buttons::YesNoDefaultNo, common::Answer::No},
        {common::Buttons::YesNoCancel, common::Answer::Cancel},
        {common::Buttons::YesNoCancelDefaultNo, common::Answer::Cancel},
        {common::Buttons::RetryCancel, common::Answer::Cancel},
    };
    common::ui::MessageBoxPresenter esittaja;
    for (const auto& [painikkeet, vastaus] : tapaukset) {
        SCOPED_TRACE(int(painikkeet));
        common::Message kysymys;
        kysymys.text = "Puretaanko kartan liitokset?";
        kysymys.buttons = painikkeet;
        bool naytetty = false;
        whenShown<QMessageBox>([&](QMessageBox& laatikko) {
            naytetty = true;
            laatikko.reject();
        });
        EXPECT_EQ(esittaja.show(kysymys), vastaus);
        EXPECT_TRUE(naytetty);
    }
}

// A question given way to so answers the answer it names for no one there, also
// where that is not the Enter button (the No of a save on closing, the Yes of
// giving up changes, the OK of a reminder), but never Retry: a failure is not
// tried again with no one there to mend it. An answer that is none of its
// buttons counts for nothing.
TEST(MessageBoxPresenterTest, ARejectedQuestionAnswersTheAnswerItNamesForNoOneThere)
{
    const struct {
        common::Buttons painikkeet;
        common::Answer vastaamatta;
        common::Answer vastaus;
    } tapaukset[] = {
        {common::Buttons::YesNoCancel, common::Answer::No, common::Answer::No},
        {common::Buttons::YesNoCancel, common::Answer::Yes, common::Answer::Yes},
        {common::Buttons::YesNoCancelDefaultNo, common::Answer::Cancel, common::Answer::Cancel},
        {common::Buttons::YesNo, common::Answer::Yes, common::Answer::Yes},
        {common::Buttons::YesNoDefaultNo, common::Answer::Yes, common::Answer::Yes},
        {common::Buttons::OkCancel, common::Answer::Ok, common::Answer::Ok},
        {common::Buttons::RetryCancel, common::Answer::Retry, common::Answer::Cancel},
        {common::Buttons::YesNo, common::Answer::Cancel, common::Answer::No},
        {common::Buttons::OkCancel, common::Answer::Yes, common::Answer::Cancel},
    };
    common::ui::MessageBoxPresenter esittaja;
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(testing::Message() << int(t.painikkeet) << " " << int(t.vastaamatta));
        common::Message kysymys;
        kysymys.text = "Tallenna tehdyt muutokset ?";
        kysymys.buttons = t.painikkeet;
        kysymys.unattended = t.vastaamatta;
        bool naytetty = false;
        whenShown<QMessageBox>([&](QMessageBox& laatikko) {
            naytetty = true;
            laatikko.reject();
        });
        EXPECT_EQ(esittaja.show(kysymys), t.vastaus);
        EXPECT_TRUE(naytetty);
    }
}

} // namespace
