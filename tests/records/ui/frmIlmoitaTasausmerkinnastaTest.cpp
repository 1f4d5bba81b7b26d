/*
 * Checks a modal window that urges the user to start a balancing period on the listed parcels. The
 * checks are given to whenShown first and run once NaytaKehoitus has opened the window; they
 * compare the texts, the columns and the rows, open the help and finally close the window. The
 * flag `nahty` then proves that they were run.
 */
#include "records/ui/frmIlmoitaTasausmerkinnasta.h"
#include "common/ui/WhenShown.h"
#include "platform/help/ui/HelpWindow.h"
#include "support/GlobalStateFixture.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

using common_ui_tests::whenShown;

class frmIlmoitaTasausmerkinnastaTest : public testing_support::GlobalStateFixture {};

TEST_F(frmIlmoitaTasausmerkinnastaTest, ListsTheParcelsNumberedInAModalWindowAndOpensItsHelp)
{
    bool nahty = false;
    whenShown<frmIlmoitaTasausmerkinnasta>([&](frmIlmoitaTasausmerkinnasta& d) {
        nahty = true;
        EXPECT_TRUE(d.isModal());
        EXPECT_EQ(d.windowTitle(), "Tasausjakson merkintä");
        EXPECT_EQ(d.lblSelite[0]->text(), "Koska lannoitusvalvonnassa P-tasetta seurataan PERUSLOHKOTASOLLA, on "
                                          "suositeltavaa, että ALOITAT TASAUSJAKSON myös listassa mainituilla "
                                          "kasvulohkoilla. ");
        EXPECT_EQ(d.lblSelite[1]->text(), "Aloita tasausjakso vaikka kasvulohkon tase olisikin nolla tai "
                                          "miinus-merkkinen. Tällä varmistat, että  peruslohkon tase tulee "
                                          "lasketuksi oikein.  ");
        QTreeWidget& l = *d.lswLohkot;
        QStringList otsikot;
        for (int i = 0; i < l.columnCount(); ++i)
            otsikot << l.headerItem()->text(i);
        EXPECT_EQ(otsikot, QStringList({"", "Kasvulohko", "Peruslohko", "Tasausjakso"}));
        const int leveys = l.width();
        // Shares of the list's width in percent: a list 200 wide gives columns of 10, 36, 70 and
        // 70. One pixel of difference is allowed for rounding to whole pixels.
        const int osuudet[] = {5, 18, 35, 35};
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(l.columnWidth(i), leveys * osuudet[i] / 100.0, 1) << i;
        ASSERT_EQ(l.topLevelItemCount(), 2);
        const auto rivi = [&l](int i) {
            QStringList r;
            for (int c = 0; c < 4; ++c)
                r << l.topLevelItem(i)->text(c);
            return r;
        };
        // A row takes the items at the same place in the three given lists, after a running number
        // that starts from 1. Two parcels may share a base parcel, as "ab 12" does here.
        EXPECT_EQ(rivi(0), QStringList({"1", "b-1", "ab 12", "merkitsemätta"}));
        EXPECT_EQ(rivi(1), QStringList({"2", "c", "ab 12", "P-tasaus loppuu"}));

        d.cmdOhje->click();
        ASSERT_NE(platform::help::HelpWindow::current(), nullptr);
        EXPECT_EQ(platform::help::HelpWindow::current()->currentTopic(), 4400);
        EXPECT_TRUE(d.isVisible()) << "help leaves the window open";
        d.cmdSulje->click();
    });
    frmIlmoitaTasausmerkinnasta::NaytaKehoitus({"b-1", "c"}, {"ab 12", "ab 12"}, {"merkitsemätta", "P-tasaus loppuu"});
    EXPECT_TRUE(nahty);
    EXPECT_TRUE(boxes.messages.isEmpty());
    // The help window stays open after the tested window has closed, so it is shut separately.
    platform::help::HelpWindow::quit();
}

} // namespace
