#include "common/ui/Sovellus.h"
#include "common/NumberRules.h"
#include "platform/db/Error.h"
#include "support/RecordingPresenter.h"

#include <QEvent>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace {

// A window whose handler of a command fails once with the given failure.
class FailingWindow : public QWidget {
public:
    static constexpr QEvent::Type Command = QEvent::User;

    explicit FailingWindow(std::function<void()> fail) : fail_(std::move(fail)) { setWindowTitle("Satotaso"); }

    int commands = 0;

protected:
    bool event(QEvent* e) override
    {
        if (e->type() != Command)
            return QWidget::event(e);
        if (++commands == 1)
            fail_();
        return true;
    }

private:
    std::function<void()> fail_;
};

// A failure that leaves an event handler is told in the program-error box,
// naming the window, and the program goes on to the next command. (Sent as
// an event of the window's own: the toolkit's code between a click and its
// slot would keep what it had allocated when a failure passes through it,
// which the leak check reports.)
TEST(Sovellus, AnExceptionFromAnEventHandlerIsToldAndTheProgramGoesOn)
{
    ASSERT_NE(dynamic_cast<common::ui::Sovellus*>(QCoreApplication::instance()), nullptr);
    struct Case {
        const char* what;
        std::function<void()> fail;
        QString told;
    };
    const Case cases[] = {
        {"overflow", [] { throw common::NumberOverflow(); },
         "Virhe ohjelman toiminnassa lomakkeella 'Satotaso'. \nKuvaus: Ylivuoto\nVirheen numero: 6"},
        {"database", [] { throw platform::db::Error(3022, "Arvo rikkoo taulun ehtoja."); },
         "Virhe ohjelman toiminnassa lomakkeella 'Satotaso'. \nKuvaus: Arvo rikkoo taulun ehtoja.\nVirheen numero: "
         "3022"},
        {"other", [] { throw std::out_of_range("indeksi"); },
         "Virhe ohjelman toiminnassa lomakkeella 'Satotaso'. \nKuvaus: indeksi\nVirheen numero: 5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::RecordingPresenter boxes;
        FailingWindow window(c.fail);
        for (int i = 0; i < 2; ++i)
            QCoreApplication::postEvent(&window, new QEvent(FailingWindow::Command));
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.commands == 2; }));
        EXPECT_EQ(boxes.texts(), QStringList{c.told});
    }

    // A timer's slot of no window names the program.
    testing_support::RecordingPresenter boxes;
    bool ran = false;
    QTimer::singleShot(0, [&] {
        ran = true;
        throw common::NumberOverflow();
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return ran && !boxes.texts().isEmpty(); }));
    EXPECT_EQ(boxes.texts(),
              QStringList{"Virhe ohjelman toiminnassa lomakkeella '" + QCoreApplication::applicationName() +
                          "'. \nKuvaus: Ylivuoto\nVirheen numero: 6"});
}

} // namespace
