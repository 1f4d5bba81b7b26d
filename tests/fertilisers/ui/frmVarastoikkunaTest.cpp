/*
 * Checks the separate stock window: its filling, its size on opening, its place above the main
 * window and its deletion when closed. A window is created on the heap with the main window as
 * parent, opened with AsetaIkkuna and then filled with TaytaLista, in that order. Closing it also
 * disposes of it, so a test does not delete it itself.
 */
#include "fertilisers/ui/frmVarastoikkuna.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

// The main window has to be shown first: showing creates its native handle, with which the stock
// window's transient parent is compared.
class frmVarastoikkunaTest : public ::testing::Test {
protected:
    frmVarastoikkunaTest()
    {
        paaikkuna.resize(600, 400);
        paaikkuna.show();
    }

    QWidget paaikkuna;
};

TEST_F(frmVarastoikkunaTest, ListIsRefilledAndTheWindowIsGoneWhenClosed)
{
    // QPointer turns null when the window is deleted, so the deletion can be checked without
    // touching freed memory.
    QPointer<frmVarastoikkuna> ikkuna = new frmVarastoikkuna(&paaikkuna);
    ikkuna->AsetaIkkuna();
    EXPECT_TRUE(ikkuna->isVisible());
    EXPECT_EQ(ikkuna->windowTitle(), "Varastotilanne");
    EXPECT_EQ(ikkuna->property("ohjeTunnus").toInt(), 3850);

    ikkuna->TaytaLista({"Y-lannos 1 (20-2-10) : 1000 kg", "Naudan lietelanta : 85 m3"});
    // A second filling replaces the lines of the first, so the count below is 1 and not 3.
    ikkuna->TaytaLista({"Y-lannos 1 (20-2-10) : 700 kg"});
    ASSERT_EQ(ikkuna->lstVarastot->count(), 1);
    EXPECT_EQ(ikkuna->lstVarastot->item(0)->text(), "Y-lannos 1 (20-2-10) : 700 kg");

    EXPECT_EQ(ikkuna->cmdSulje->text(), "Sulje");
    ikkuna->cmdSulje->click();
    // Deferred deletion is a posted event, and with no event loop running here it has to be sent
    // explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(ikkuna.isNull());
}

TEST_F(frmVarastoikkunaTest, TheBoxKeepsTheWindowAboveTheMainWindow)
{
    auto* ikkuna = new frmVarastoikkuna(&paaikkuna);
    EXPECT_EQ(ikkuna->chkPaalimmaisena->text(), "Pidä ohjelmaikkunan päällä");
    EXPECT_TRUE(ikkuna->chkPaalimmaisena->isChecked());
    ikkuna->AsetaIkkuna();
    ASSERT_NE(ikkuna->windowHandle(), nullptr);
    EXPECT_EQ(ikkuna->windowHandle()->transientParent(), paaikkuna.windowHandle());

    // Each click flips the box: unticked, the window has no transient parent, and ticked again it
    // gets the main window back.
    ikkuna->chkPaalimmaisena->click();
    EXPECT_EQ(ikkuna->windowHandle()->transientParent(), nullptr);
    ikkuna->chkPaalimmaisena->click();
    EXPECT_EQ(ikkuna->windowHandle()->transientParent(), paaikkuna.windowHandle());
    ikkuna->close();
}

// Opened, the window shows every stock line whole; with more lines than the work
// area holds it fills the work area and the list scrolls. A later filling keeps
// the size the user sees.
TEST_F(frmVarastoikkunaTest, OpensShowingEveryLineUpToTheWorkArea)
{
    const auto rivit = [](int n) {
        QStringList r;
        for (int i = 1; i <= n; ++i)
            r << QString("Y-lannos %1 (20-2-10), kevätviljoille : %2 kg").arg(i).arg(1000 * i);
        return r;
    };
    auto* ikkuna = new frmVarastoikkuna(&paaikkuna);
    ikkuna->AsetaIkkuna();
    ikkuna->TaytaLista(rivit(12));
    // Layout and resize events have to run before the places of the rows are measured.
    QCoreApplication::processEvents();
    const QListWidget& lista = *ikkuna->lstVarastot;
    for (int i = 0; i < lista.count(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(lista.viewport()->rect().contains(lista.visualItemRect(lista.item(i))));
    }
    EXPECT_EQ(lista.verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(lista.horizontalScrollBar()->maximum(), 0);

    const QSize koko = ikkuna->size();
    // Three lines need less room than twelve, so an unchanged size shows that a later filling does
    // not fit the window again.
    ikkuna->TaytaLista(rivit(3));
    EXPECT_EQ(ikkuna->size(), koko);
    ikkuna->close();

    auto* pitka = new frmVarastoikkuna(&paaikkuna);
    pitka->AsetaIkkuna();
    pitka->TaytaLista(rivit(200));
    QCoreApplication::processEvents();
    const QRect tyoalue = pitka->screen()->availableGeometry();
    // The frame geometry includes the title bar and borders, which have to stay on the screen as
    // well.
    EXPECT_LE(pitka->frameGeometry().height(), tyoalue.height());
    EXPECT_TRUE(tyoalue.contains(pitka->frameGeometry()));
    EXPECT_GT(pitka->lstVarastot->verticalScrollBar()->maximum(), 0);
    // The vertical bar takes some of the width, yet the lines still have to fit without sideways
    // scrolling.
    EXPECT_EQ(pitka->lstVarastot->horizontalScrollBar()->maximum(), 0);
    pitka->close();
}

} // namespace
