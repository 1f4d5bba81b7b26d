/*
 * Checks that a Syotteensulku keeps user input from the widgets for as long as it lives, and that
 * input held back is dropped, not delivered later. A table pairs each kind of input with a way to
 * send it and a way to count its arrivals, so one test covers clicks, letters, shortcuts and the
 * wheel. Two further tests cover closing a window and the difference between a message box and a
 * window registered to be kept closed.
 */
#include "common/ui/Syotteensulku.h"
#include "common/ui/WhenShown.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>
#include <functional>
#include <gtest/gtest.h>

namespace {

using common::ui::Syotteensulku;

// A window with something for every kind of input, counting what reaches it.
class Ikkuna : public QWidget {
public:
    Ikkuna()
    {
        auto* asettelu = new QHBoxLayout(this);
        asettelu->addWidget(painike);
        asettelu->addWidget(kentta);
        asettelu->addWidget(luku);
        // The wheel case reads the box's value as its counter: it starts at 0 and rises by one for
        // each notch.
        luku->setRange(0, 100);
        pikanappain->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
        addAction(pikanappain);
        connect(painike, &QPushButton::clicked, this, [this] { ++napsautuksia; });
        connect(pikanappain, &QAction::triggered, this, [this] { ++pikanappaimia; });
        show();
        // A shortcut of this kind works only in the active window, so the Ctrl+K case depends on
        // this.
        QApplication::setActiveWindow(this);
    }

    // These initializers run before the constructor's body, which can therefore lay the widgets
    // out at once. The window is their parent and deletes them.
    QPushButton* painike = new QPushButton("Avaa", this);
    QLineEdit* kentta = new QLineEdit(this);
    QSpinBox* luku = new QSpinBox(this);
    QAction* pikanappain = new QAction("Tallenna", this);
    int napsautuksia = 0;
    int pikanappaimia = 0;
    int sulkemisia = 0;

protected:
    void closeEvent(QCloseEvent* tapahtuma) override
    {
        ++sulkemisia;
        // Refusing the close keeps the window up, so one test can try to close it several times
        // and count each attempt.
        tapahtuma->ignore();
    }
};

// Input given either at once, as the window system delivers it while the work
// runs, or queued, as it waits for the work to end.
enum class Tapa { Heti, Jonoon };

// Takes over the event, which must come from new: a posted event belongs to Qt's queue, which
// deletes it, while notify leaves it to the caller, so it is deleted here after delivery.
void anna(QObject* kohde, QEvent* tapahtuma, Tapa tapa)
{
    if (tapa == Tapa::Jonoon) {
        QCoreApplication::postEvent(kohde, tapahtuma);
        return;
    }
    QApplication::instance()->notify(kohde, tapahtuma);
    delete tapahtuma;
}

QMouseEvent* hiiri(QEvent::Type tyyppi, QWidget* kohde)
{
    const QPointF kohta = kohde->rect().center();
    // The buttons argument is the state after the event: the left button is still down for a press
    // and no longer down for a release.
    return new QMouseEvent(tyyppi, kohta, kohde->mapToGlobal(kohta), Qt::LeftButton,
                           tyyppi == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
}

// The count is a running total since the window was made, so the test expects 0, then 1, then 2 on
// the same window.
struct Syote {
    const char* nimi;
    std::function<void(Ikkuna&, Tapa)> anna;
    // How many of the inputs have reached the window.
    std::function<int(const Ikkuna&)> perilla;
};

const Syote syotteet[] = {
    {"napsautus",
     [](Ikkuna& i, Tapa tapa) {
         anna(i.painike, hiiri(QEvent::MouseButtonPress, i.painike), tapa);
         anna(i.painike, hiiri(QEvent::MouseButtonRelease, i.painike), tapa);
     },
     [](const Ikkuna& i) { return i.napsautuksia; }},
    {"kirjain",
     [](Ikkuna& i, Tapa tapa) {
         // The line edit inserts the event's text, not its key code, so the "a" has to be given.
         // The release adds nothing to the count.
         anna(i.kentta, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a"), tapa);
         anna(i.kentta, new QKeyEvent(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, "a"), tapa);
     },
     [](const Ikkuna& i) { return int(i.kentta->text().size()); }},
    {"pikanäppäin",
     [](Ikkuna& i, Tapa tapa) {
         anna(i.kentta, new QKeyEvent(QEvent::KeyPress, Qt::Key_K, Qt::ControlModifier), tapa);
     },
     [](const Ikkuna& i) { return i.pikanappaimia; }},
    {"rulla",
     [](Ikkuna& i, Tapa tapa) {
         const QPointF kohta = i.luku->rect().center();
         // An angle of 120 is one notch of an ordinary wheel, which moves the spin box by its
         // single step of 1.
         anna(i.luku,
              new QWheelEvent(kohta, i.luku->mapToGlobal(kohta), {}, {0, 120}, Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false),
              tapa);
     },
     [](const Ikkuna& i) { return i.luku->value(); }},
};

TEST(Syotteensulku, InputGivenWhileItHoldsReachesNoWidgetNowOrAfterwards)
{
    for (const Syote& syote : syotteet) {
        SCOPED_TRACE(syote.nimi);
        // Each kind of input gets a fresh window, so the counters start from zero.
        Ikkuna ikkuna;
        {
            Syotteensulku sulku;
            syote.anna(ikkuna, Tapa::Heti);
            // Left in the queue on purpose: no events are processed while the guard lives, so its
            // end has to deal with what is waiting.
            syote.anna(ikkuna, Tapa::Jonoon);
            EXPECT_EQ(syote.perilla(ikkuna), 0);
        }
        EXPECT_EQ(syote.perilla(ikkuna), 0) << "what was queued went with the guard";
        // Anything still queued would arrive here. A count that stays 0 shows the input was
        // discarded and not just delayed.
        QCoreApplication::processEvents();
        EXPECT_EQ(syote.perilla(ikkuna), 0);

        syote.anna(ikkuna, Tapa::Heti);
        EXPECT_EQ(syote.perilla(ikkuna), 1) << "input flows again";
        syote.anna(ikkuna, Tapa::Jonoon);
        QCoreApplication::processEvents();
        EXPECT_EQ(syote.perilla(ikkuna), 2);
    }
}

TEST(Syotteensulku, ATitleBarsCloseButtonClosesNothingWhileItHoldsTheProgramsOwnCloseDoes)
{
    Ikkuna ikkuna;
    // A close from the window system is marked spontaneous, while QWidget::close() sends one that
    // is not. The event goes straight to notify because sendEvent would clear the mark.
    const auto sulkemispainike = [&ikkuna] {
        QCloseEvent sulkeminen;
        QSpontaneKeyEvent::setSpontaneous(&sulkeminen);
        QApplication::instance()->notify(&ikkuna, &sulkeminen);
    };
    {
        Syotteensulku sulku;
        sulkemispainike();
        EXPECT_EQ(ikkuna.sulkemisia, 0);
        // The program's own close gets through the guard and is the first one counted. The title
        // bar's close is counted only after the guard is gone, making two.
        ikkuna.close();
        EXPECT_EQ(ikkuna.sulkemisia, 1);
    }
    sulkemispainike();
    EXPECT_EQ(ikkuna.sulkemisia, 2);
}

TEST(Syotteensulku, ABoxThatComesUpMeanwhileGetsItsInputAWindowKeptClosedDoesNot)
{
    QWidget paaikkuna;
    paaikkuna.show();
    Syotteensulku sulku;
    QDialog edistyminen(&paaikkuna);
    edistyminen.setWindowModality(Qt::WindowModal);
    // Only the window named here is shut off; the message box below is not named and so takes its
    // click, though it comes up under the same guard.
    sulku.pidaSuljettuna(&edistyminen);
    edistyminen.show();
    // Esc rejects and hides a QDialog, so a dialog still visible is proof that the key never
    // arrived.
    QTest::keyClick(&edistyminen, Qt::Key_Escape);
    EXPECT_TRUE(edistyminen.isVisible()) << "Esc did not reach the window kept closed";

    QMessageBox laatikko(QMessageBox::Warning, "Aravo", "Levyvirhe", QMessageBox::Ok | QMessageBox::Cancel, &paaikkuna);
    // Armed before exec, which blocks until the box is closed.
    common_ui_tests::whenShown<QMessageBox>(
        [](QMessageBox& l) { QTest::mouseClick(l.button(QMessageBox::Cancel), Qt::LeftButton); });
    EXPECT_EQ(laatikko.exec(), QMessageBox::Cancel);
    // Tried again after the box has come and gone, to show that its visit did not open the dialog
    // to input.
    QTest::keyClick(&edistyminen, Qt::Key_Escape);
    EXPECT_TRUE(edistyminen.isVisible());
}

} // namespace
