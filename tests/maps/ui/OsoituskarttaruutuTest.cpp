/*
 * Checks the pane that holds a pointing map: the texts and ticks of its menus, the choice of one
 * repeat item, the layout at different sizes and the pop-up buttons. Each test builds a pane of
 * its own, so ticks and sizes do not carry over. The tests trigger the pane's public widgets and
 * actions directly, then compare the widgets' state, and where it matters the model's, with what
 * was chosen.
 */
#include "maps/ui/Osoituskarttaruutu.h"
#include "common/ui/Ikkunat.h"
#include "maps/TestiSuunnitelma.h"
#include "platform/mapcad/ui/MapCanvas.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The pane over a plan without maps, as the plan window makes it.
struct Ruutu {
    // Declared before the pane, which is built on it, so the plan is made first and destroyed
    // last.
    testing_support::TestiSuunnitelma suunnitelma{"Kotitila.s10"};
    Osoituskarttaruutu ruutu{suunnitelma, {}};
};

// Flattens a menu to one string per entry, in order, so a single comparison covers texts,
// separators and ticks. Mnemonic ampersands are kept, and a ticked separator would show as "- ✓"
// and fail the comparison.
QStringList otsikot(const QMenu& valikko)
{
    QStringList tekstit;
    for (const QAction* kohta : valikko.actions())
        tekstit << (kohta->isSeparator() ? "-" : kohta->text()) + (kohta->isChecked() ? " ✓" : "");
    return tekstit;
}

TEST(Osoituskarttaruutu, MenusHoldTheRepeatItemsAndTheViews)
{
    Ruutu r;
    Osoituskarttaruutu& ruutu = r.ruutu;
    EXPECT_EQ(ruutu.mnuNayttokartta->title(), "Näyttökartta");
    EXPECT_EQ(otsikot(*ruutu.mnuNayttokartta), QStringList({"Toista", "Näyttä"}));
    // Counted from 0 with the separators included, these are the indexes of mnuToista: the
    // separators are 2, 7 and 10, and the last item is 14.
    EXPECT_EQ(otsikot(*ruutu.mnuMitaToistetaan),
              QStringList({"&Älä toista mitään ✓", "Pinta-ala laskimeen", "-", "&Suunnittele (lannoitus)", "&Korjaa",
                           "&Näytä", "&Poista", "-", "&Näytteet", "&Tase", "-", "&Arvioi (kalkitus)", "S&uunnittele",
                           "&Näytä", "P&oista"}));
    EXPECT_EQ(otsikot(*ruutu.mnuNaytaKartalta), QStringList({"Näytä taustakartta ✓", "-", "Näytä muotoilematon kartta",
                                                             "Näytä suunnitellut", "Valitse näyttötapa..."}))
        << "the background starts shown";
}

TEST(Osoituskarttaruutu, ExactlyOneRepeatItemIsTickedAndNeverASeparator)
{
    Ruutu r;
    Osoituskarttaruutu& ruutu = r.ruutu;
    // Collects all ticked indexes instead of stopping at the first, so the comparisons fail both
    // when no item is ticked and when two are.
    const auto ticked = [&] {
        QList<int> t;
        for (int i = 0; i < maps::Osoituskartta::Toistoja; ++i)
            if (ruutu.mnuToista[size_t(i)]->isChecked())
                t << i;
        return t;
    };
    ruutu.mnuToista[3]->trigger();
    EXPECT_EQ(ticked(), QList<int>({3}));
    ruutu.mnuToista[3]->trigger();
    EXPECT_EQ(ticked(), QList<int>({3})) << "choosing the ticked item again keeps its tick";
    ruutu.mnuToista[14]->trigger();
    EXPECT_EQ(ticked(), QList<int>({14}));
    EXPECT_EQ(ruutu.malli().toisto(), 14);
    for (int erotin : {2, 7, 10}) {
        EXPECT_TRUE(ruutu.mnuToista[size_t(erotin)]->isSeparator());
        // A separator is an action too and can be triggered, so it must leave the earlier choice
        // of 14 alone.
        ruutu.mnuToista[size_t(erotin)]->trigger();
        EXPECT_EQ(ticked(), QList<int>({14})) << "separator " << erotin;
    }

    // The background starts shown, so the first trigger hides it and the second brings it back;
    // the tick and the model have to change together.
    ruutu.mnuNaytaTausta->trigger();
    EXPECT_FALSE(ruutu.mnuNaytaTausta->isChecked());
    EXPECT_FALSE(ruutu.malli().taustaNakyvissa());
    ruutu.mnuNaytaTausta->trigger();
    EXPECT_TRUE(ruutu.mnuNaytaTausta->isChecked());
    EXPECT_TRUE(ruutu.malli().taustaNakyvissa());
}

TEST(Osoituskarttaruutu, CanvasFillsThePaneAboveTheCentredButtonRow)
{
    Ruutu r;
    Osoituskarttaruutu& ruutu = r.ruutu;
    ruutu.resize(900, 500);
    ruutu.show();
    const QRect kartta = ruutu.ocxOsoituskartta->geometry();
    const QRect rivi = ruutu.picKartanPainikekehys->geometry();
    EXPECT_EQ(kartta.topLeft(), QPoint(0, 0));
    EXPECT_EQ(kartta.width(), 900);
    // The 160 twips left over are split by the row: the next check puts 80 above it, which leaves
    // about 80 below.
    EXPECT_EQ(kartta.height(), 500 - rivi.height() - common::ui::twipseistaPikseleiksi(160));
    // QRect::bottom() is the last row of pixels inside the rectangle, hence the + 1.
    EXPECT_EQ(rivi.top(), kartta.bottom() + 1 + common::ui::twipseistaPikseleiksi(80));
    // Compares the free space on both sides. An odd remainder cannot be halved: a row 701 wide
    // leaves 199, that is 99 and 100, so one pixel of difference is allowed.
    EXPECT_LE(qAbs(rivi.left() - (900 - rivi.right() - 1)), 1) << "centred";
    for (QWidget* w : {static_cast<QWidget*>(ruutu.cmdNaytaKartalta), static_cast<QWidget*>(ruutu.cmdToista),
                       static_cast<QWidget*>(ruutu.cmdPiilotaKartta), static_cast<QWidget*>(ruutu.cmbOsoituskartat)})
        EXPECT_TRUE(w->isVisibleTo(&ruutu));

    // Narrower than the row: the row starts at the left edge.
    ruutu.resize(ruutu.minimumWidth(), 500);
    // Plain centring would give a negative x here and cut off the start of the row.
    EXPECT_EQ(ruutu.picKartanPainikekehys->x(), 0);
}

TEST(Osoituskarttaruutu, ButtonsPopTheirMenusUnderThemAndSuljeIsSignalled)
{
    Ruutu r;
    Osoituskarttaruutu& ruutu = r.ruutu;
    // Low and in the corner, so that the menus fit under the buttons on the
    // screen.
    ruutu.setGeometry(0, 0, 500, ruutu.minimumHeight());
    ruutu.show();
    // Attached before any button is clicked, so the count at the end also shows that the menu
    // buttons did not send the signal.
    QSignalSpy suljettu(&ruutu, &Osoituskarttaruutu::suljetaan);
    for (auto [painike, valikko] : {std::pair{ruutu.cmdToista, ruutu.mnuMitaToistetaan},
                                    std::pair{ruutu.cmdNaytaKartalta, ruutu.mnuNaytaKartalta}}) {
        // The click has to return with the menu still open, since the next lines look at it; a
        // menu run modally would block here.
        painike->click();
        EXPECT_TRUE(valikko->isVisible()) << painike->text().toStdString();
        EXPECT_EQ(valikko->pos(), painike->mapToGlobal(QPoint(0, painike->height()))) << painike->text().toStdString();
        valikko->close();
    }
    ruutu.cmdPiilotaKartta->click();
    EXPECT_EQ(suljettu.size(), 1);
}

} // namespace
