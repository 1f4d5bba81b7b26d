// The plan window's map pane on a screen of 1024 x 768.
#include "common/ui/Ikkunat.h"
#include "maps/ui/Osoituskarttaruutu.h"
#include "plans/ui/Osoituskarttasuunnitelma.h"

#include <QGuiApplication>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace {

class OsoituskarttaruudunMitat : public testing_support::Osoituskarttasuunnitelma {
protected:
    OsoituskarttaruudunMitat() : Osoituskarttasuunnitelma(QGuiApplication::primaryScreen()->availableGeometry()) {}
};

TEST_F(OsoituskarttaruudunMitat, ThePaneIsAFifthWiderThanTheListAndScrollsWithTheLedgerPages)
{
    // The test stops here on a screen of another size, since the scrolling checked below needs
    // pages higher than the screen.
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry().size(), QSize(1024, 768));
    avaa();
    QWidget& lista = *suunnitelma->lstVapaat->parentWidget();
    suunnitelma->cmdOsoita->click();
    ASSERT_TRUE(kehys().isVisible()) << boxes.texts().join("\n").toStdString();
    // The list's smallest width grows by a fifth unless the pane's own minimum is larger: a hint
    // of 200 gives 240, but a pane minimum of 260 gives 260.
    EXPECT_EQ(osoitus().pieninLeveys(), qMax(qRound(lista.minimumSizeHint().width() * 1.2), ruutu().minimumWidth()));
    EXPECT_GE(kehys().width(), osoitus().pieninLeveys());
    const QRect kartta = kangas().geometry();
    const QRect rivi = ruutu().picKartanPainikekehys->geometry();
    EXPECT_EQ(kartta.width(), ruutu().width());
    // QRect::bottom() is the last row inside the map, so the 1 steps past it before the gap of 80
    // twips.
    EXPECT_EQ(rivi.top(), kartta.bottom() + 1 + common::ui::twipseistaPikseleiksi(80));
    // An odd remainder cannot be halved: a row of 200 in a pane of 301 leaves 50 and 51.
    EXPECT_LE(qAbs(rivi.left() - (ruutu().width() - rivi.right() - 1)), 1) << "the row is centred";

    // The ledger pages are higher than the screen: they scroll, and the pane with them.
    QScrollBar* palkki = suunnitelma->picTabLehtienKehys->verticalScrollBar();
    ASSERT_GT(palkki->maximum(), 0);
    palkki->setValue(palkki->maximum() / 2);
    // Both sides halve as integers, so a maximum of 101 scrolls to 50 and puts the pane at -50.
    EXPECT_EQ(ruutu().y(), -(palkki->maximum() / 2));
    EXPECT_EQ(ruutu().height(), qMax(kehys().height(), suunnitelma->picTabLehtienKehys->widget()->height()));
}

} // namespace
