/*
 * Checks the one help window that HelpWindow::current() keeps between calls. showTopic looks for a
 * page in the named collection, first by the context number and then by the fallbacks, and either
 * creates the window or reuses the open one. The tests drive it through its actions, a mouse click
 * and the widgets that own it, then read its topic, browser and geometry. Since the window
 * outlives a call, the fixture quits it after each test, and the next one starts without any.
 */
#include "platform/help/ui/HelpWindow.h"
#include "support/QtPrinters.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <memory>

using platform::help::HelpWindow;

namespace {

const QString program = "aravo10.chm";

class HelpWindowTest : public ::testing::Test {
protected:
    // Runs after a failed ASSERT as well; quitting when no window is left does nothing.
    ~HelpWindowTest() override { HelpWindow::quit(); }

    static HelpWindow& window()
    {
        HelpWindow* shown = HelpWindow::current();
        // Throwing makes the test fail with a message, where dereferencing null would bring down
        // the whole run.
        if (!shown)
            throw std::runtime_error("no help window");
        return *shown;
    }
    static std::optional<qint32> topic() { return window().currentTopic(); }
    // A closed window deletes itself once the event loop gets to it.
    static void deleteClosedWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

TEST_F(HelpWindowTest, OpensThePageOfTheContextNumber)
{
    struct Case {
        qint32 context;
        QString title;
    };
    for (const Case& c : {Case{2000, "Pääikkuna"}, Case{3700, "Viljat ja öljykasvit"}, Case{8000, "Aloitusikkuna"},
                          Case{11120, "Marjat ja vihannekset"}}) {
        SCOPED_TRACE(c.context);
        ASSERT_TRUE(HelpWindow::showTopic(program, c.context));
        EXPECT_TRUE(window().isVisible());
        EXPECT_EQ(topic(), c.context);
        EXPECT_EQ(window().browser->documentTitle(), c.title);
        EXPECT_TRUE(window().browser->toPlainText().startsWith(c.title));
        EXPECT_EQ(window().windowTitle(), "Ohje - " + c.title);
        EXPECT_EQ(window().collection().name(), program);
    }
}

TEST_F(HelpWindowTest, TopicWithoutAPageOpensTheFirstFallbackWithOne)
{
    // Neither 99999 nor 88888 has a page, so 3500 is taken before 2000 is tried.
    ASSERT_TRUE(HelpWindow::showTopic(program, 99999, {88888, 3500, 2000}));
    EXPECT_EQ(topic(), 3500);
    ASSERT_TRUE(HelpWindow::showTopic(program, 99999, {88888, 2000}));
    EXPECT_EQ(topic(), 2000);

    // Nothing to show leaves the open window at its page.
    EXPECT_FALSE(HelpWindow::showTopic(program, 99999, {88888}));
    EXPECT_EQ(topic(), 2000);
}

TEST_F(HelpWindowTest, NothingOpensWithoutAPage)
{
    EXPECT_FALSE(HelpWindow::showTopic(program, 99999));
    // The fallback is sought in the same collection: 2000 has a page in the program's help but
    // none in the map help.
    EXPECT_FALSE(HelpWindow::showTopic("kartta.chm", 2000, {2000}));
    EXPECT_EQ(HelpWindow::current(), nullptr);
}

TEST_F(HelpWindowTest, OneWindowIsRaisedAtTheNewTopic)
{
    ASSERT_TRUE(HelpWindow::showTopic(program, 2000));
    HelpWindow* first = HelpWindow::current();
    // Minimized first, so that the reuse has to restore the window and not only change its page.
    first->showMinimized();

    ASSERT_TRUE(HelpWindow::showTopic(program, 3020));
    EXPECT_EQ(HelpWindow::current(), first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(first->isMinimized());
    EXPECT_EQ(topic(), 3020);
}

TEST_F(HelpWindowTest, BackForwardContentsAndClose)
{
    ASSERT_TRUE(HelpWindow::showTopic(program, 2000));
    EXPECT_FALSE(window().backAction->isEnabled());
    HelpWindow::showTopic(program, 3020);
    HelpWindow::showTopic(program, 3700);

    // The history is now 2000, 3020, 3700: two steps back reach its start, and one forward gives
    // 3020.
    window().backAction->trigger();
    EXPECT_EQ(topic(), 3020);
    window().backAction->trigger();
    EXPECT_EQ(topic(), 2000);
    EXPECT_FALSE(window().backAction->isEnabled());
    ASSERT_TRUE(window().forwardAction->isEnabled());
    window().forwardAction->trigger();
    EXPECT_EQ(topic(), 3020);

    window().contentsAction->trigger();
    // The contents page has no number, yet it is a step in the history like the others, so going
    // back returns to 3020.
    EXPECT_EQ(topic(), std::nullopt);
    EXPECT_EQ(window().browser->documentTitle(), "Sisällys");
    window().backAction->trigger();
    EXPECT_EQ(topic(), 3020);

    window().closeAction->trigger();
    EXPECT_FALSE(window().isVisible());
    deleteClosedWindows();
    EXPECT_EQ(HelpWindow::current(), nullptr);
}

TEST_F(HelpWindowTest, ClickingALinkOpensItsPage)
{
    ASSERT_TRUE(HelpWindow::showTopic(program, 3700));
    QTextBrowser& browser = *window().browser;
    // The click below needs a window that is on screen and laid out.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));

    QTextCursor link = browser.document()->find("Nurmet");
    ASSERT_FALSE(link.isNull());
    // find() returns the word as a selection; moving the cursor two characters into it puts the
    // click inside the link and not on its edge.
    link.setPosition(link.selectionStart() + 2);
    // cursorRect gives viewport coordinates, so the click goes to the viewport and not to the
    // browser.
    const QPoint inLink = browser.cursorRect(link).center();
    QTest::mouseClick(browser.viewport(), Qt::LeftButton, {}, inLink);
    EXPECT_EQ(topic(), 3500);
    window().backAction->trigger();
    EXPECT_EQ(topic(), 3700);
}

TEST_F(HelpWindowTest, WindowBelongsToTheOwnersWindowAndGoesWithIt)
{
    auto first = std::make_unique<QDialog>();
    auto* field = new QLineEdit(first.get());
    new QVBoxLayout(first.get());
    first->layout()->addWidget(field);
    first->show();
    // The owner passed is a field inside the dialog; the help window must attach itself to the
    // dialog.
    ASSERT_TRUE(HelpWindow::showTopic(program, 2000, {}, field));
    EXPECT_EQ(window().parentWidget(), first.get());
    EXPECT_TRUE(window().isWindow());

    // A second owner takes it over, shown where it was.
    QDialog second;
    second.show();
    // Taken before the change of owner, because setParent in Qt hides a widget; the window has to
    // be shown again at the same place.
    const QRect place = window().geometry();
    ASSERT_TRUE(HelpWindow::showTopic(program, 3020, {}, &second));
    EXPECT_EQ(window().parentWidget(), &second);
    EXPECT_TRUE(window().isVisible());
    EXPECT_EQ(window().geometry(), place);

    // Without an owner it stays where it is.
    ASSERT_TRUE(HelpWindow::showTopic(program, 2000));
    EXPECT_EQ(window().parentWidget(), &second);

    // Deleting a QWidget deletes its children, so the window would vanish here if it still
    // belonged to the first dialog.
    first.reset();
    EXPECT_NE(HelpWindow::current(), nullptr);
}

TEST_F(HelpWindowTest, OpensCentredOverItsOwnerInsideTheWorkArea)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QDialog owner;
    owner.resize(300, 200);
    // Half of 300 x 200 is subtracted, which puts the owner's centre on the centre of the work
    // area.
    owner.move(area.center() - QPoint(150, 100));
    owner.show();
    ASSERT_TRUE(HelpWindow::showTopic(program, 2000, {}, &owner));
    EXPECT_NEAR(window().frameGeometry().center().x(), owner.frameGeometry().center().x(), 1);
    EXPECT_NEAR(window().frameGeometry().center().y(), owner.frameGeometry().center().y(), 1);

    // Centred over an owner in the lower right corner it would hang over both edges.
    window().close();
    // The old window has to be deleted, not just closed, so that the next call creates and places
    // a new one.
    deleteClosedWindows();
    // The owner's centre is now about 100 pixels from the right edge and 50 from the bottom, so a
    // help window wider than 200 or taller than 100 has to be pushed back.
    owner.move(area.right() - 250, area.bottom() - 150);
    ASSERT_TRUE(HelpWindow::showTopic(program, 2000, {}, &owner));
    EXPECT_TRUE(area.contains(window().frameGeometry()));
    EXPECT_EQ(window().frameGeometry().bottomRight(), area.bottomRight());
}

TEST_F(HelpWindowTest, OwnerWindowGoingTakesTheHelpWindow)
{
    auto owner = std::make_unique<QDialog>();
    ASSERT_TRUE(HelpWindow::showTopic(program, 2000, {}, owner.get()));
    owner.reset();
    // Deleting the owner deletes the window at once, so no posted events need handling first.
    EXPECT_EQ(HelpWindow::current(), nullptr);
}

TEST_F(HelpWindowTest, QuitClosesTheWindowForGood)
{
    ASSERT_TRUE(HelpWindow::showTopic(program, 2000));
    HelpWindow::quit();
    // Unlike after close(), current() is null without any event processing.
    EXPECT_EQ(HelpWindow::current(), nullptr);
    HelpWindow::quit();
    ASSERT_TRUE(HelpWindow::showTopic(program, 3020));
    EXPECT_EQ(topic(), 3020);
}

} // namespace
