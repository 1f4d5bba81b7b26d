/*
 * Checks the window that shows the P balance history of one base parcel. The fixture writes three
 * realised entries with Kiertokirjoitin, and tayta turns them into list lines, adding a total for
 * a year with several parcels. NaytaTasetiedot is the way in for the user: it either shows the
 * filled window modally or tells that there is nothing to show. The last test needs no data and
 * checks only where the list and the buttons land when the window is resized.
 */
#include "records/ui/frmPTase.h"
#include "common/ui/Ikkunat.h"
#include "common/ui/TabStopDelegate.h"
#include "common/ui/WhenShown.h"
#include "plandb/Kierrot.h"
#include "plandb/PlanFixture.h"
#include "platform/help/ui/HelpWindow.h"
#include "records/PTasehistoria.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <tuple>

namespace {

using common::ui::twipseistaPikseleiksi;
using common_ui_tests::whenShown;

class frmPTaseTest : public testing_support::PlanFixture {
protected:
    frmPTaseTest()
    {
        plandb::Kiertokirjoitin kirjoitin(db());
        const qint32 lohko = kirjoitin.lisaaPeruslohko("12-345", "Kotipelto");
        // Written in an order that is not the one shown, so the newest year first and A before B
        // must come from the window's own sorting.
        for (const auto& [vuosi, kasvulohko, ala, p] :
             {std::tuple{"2009", "A", 2.0, 10.0}, std::tuple{"2010", "B", 3.0, -5.0},
              std::tuple{"2010", "A", 2.0, 10.0}}) {
            KiertoRivi r;
            r.lFKeyPeruslohko = lohko;
            r.sAlkionTyyppi = "T";
            r.sVuosi = vuosi;
            r.sKasvulohkonTunnus = kasvulohko;
            r.dKasvulohkonAla = ala;
            r.dPTase = p;
            r.sPTasaus = "Kesken";
            kirjoitin.tallenna(r);
        }
    }

    static QStringList rivit(const QListWidget& lista)
    {
        QStringList tekstit;
        for (int i = 0; i < lista.count(); ++i)
            tekstit << lista.item(i)->text();
        return tekstit;
    }

    // Only 2010 has two parcels and so a total line: (10 - 5) over 2 + 3 ha = 1,0 per hectare, not
    // a sum of kilos.
    const QStringList historia{"2010, A\t2,00 ha\tP= 10\tKesken", "2010, B\t3,00 ha\tP= -5\tKesken",
                               "Kaikki 2010:\t5,00 ha\tP= 1,0", "2009, A\t2,00 ha\tP= 10\tKesken"};
};

TEST_F(frmPTaseTest, ShowsTheBaseParcelsHistoryModallyAndCloses)
{
    // Filled while the window is open and checked after the call has returned. Should the window
    // never come, they stay empty and the checks fail.
    QStringList naytetyt;
    QString otsikko;
    QStringList ylapalkki;
    qsizetype sarkaimia = 0;
    whenShown<frmPTase>([&](frmPTase& d) {
        otsikko = d.windowTitle();
        ylapalkki = {d.lblPeruslohkonTunnus->text(), d.lblPeruslohkonNimi->text()};
        naytetyt = rivit(*d.lstToteutunut);
        sarkaimia = qobject_cast<TabStopDelegate*>(d.lstToteutunut->itemDelegate())->tabStops().size();
        EXPECT_EQ(d.cmdOK->text(), "Sulje");
        EXPECT_EQ(d.cmdOhje->text(), "Ohje");
        QTest::mouseClick(d.cmdOK, Qt::LeftButton);
    });
    // The id is found in spite of the blanks in it, and the top bar shows it as it is stored.
    frmPTase::NaytaTasetiedot(plan, " 12 - 345");
    EXPECT_EQ(otsikko, "P-tase historiatiedoissa");
    EXPECT_EQ(ylapalkki, (QStringList{"12-345", "Kotipelto"}));
    EXPECT_EQ(naytetyt, historia);
    // Three tab stops separate the four texts of a line.
    EXPECT_EQ(sarkaimia, 3) << "four columns";
    EXPECT_TRUE(boxes.messages.isEmpty());

    // Nothing to show: the user is told and no window comes.
    frmPTase::NaytaTasetiedot(plan, "99-9");
    EXPECT_EQ(boxes.texts(), QStringList{PTasehistoria::EiLohkoaHistoriassa});
}

TEST_F(frmPTaseTest, TheListStartsEmptyAnUnknownIdLeavesTheTopBarAndHelpHasItsPage)
{
    frmPTase ikkuna;
    ASSERT_TRUE(ikkuna.tayta(plan, "12-345"));
    // The second filling must replace the first; otherwise each history line would be there twice.
    ASSERT_TRUE(ikkuna.tayta(plan, "12-345"));
    EXPECT_EQ(rivit(*ikkuna.lstToteutunut), historia);
    // An unknown id empties the list before the answer is known, but the labels keep the parcel
    // shown last.
    EXPECT_FALSE(ikkuna.tayta(plan, "99-9"));
    EXPECT_EQ(ikkuna.lstToteutunut->count(), 0);
    EXPECT_EQ(ikkuna.lblPeruslohkonTunnus->text(), "12-345");
    EXPECT_EQ(ikkuna.lblPeruslohkonNimi->text(), "Kotipelto");

    ikkuna.cmdOhje->click();
    ASSERT_NE(platform::help::HelpWindow::current(), nullptr);
    EXPECT_EQ(platform::help::HelpWindow::current()->currentTopic(), 11140);
    // The help window is shared by the whole program and would otherwise stay open for the tests
    // that follow.
    platform::help::HelpWindow::quit();
}

TEST_F(frmPTaseTest, ResizingKeepsTheListHighAndTheButtonsInTheirPlaces)
{
    frmPTase ikkuna;
    ikkuna.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ikkuna));
    const int palkit = ikkuna.picYlakehys->height() + ikkuna.picAlakehys->height();
    const int vali = twipseistaPikseleiksi(200);
    // A resize is carried out through events, so these are handled first; the geometry read before
    // that could be the old one.
    const auto painikkeet = [&] {
        QApplication::processEvents();
        return std::pair{ikkuna.cmdOK->geometry(), ikkuna.cmdOhje->geometry()};
    };

    // 20 pixels is less than the two bars need, let alone a list between them.
    ikkuna.resize(600, 20);
    auto [sulje, ohje] = painikkeet();
    EXPECT_EQ(ikkuna.height(), palkit + twipseistaPikseleiksi(1000)) << "the very low window grows back";
    EXPECT_EQ(ikkuna.lstToteutunut->geometry(),
              QRect(0, ikkuna.picYlakehys->height(), ikkuna.width(), twipseistaPikseleiksi(1000)));
    // QRect::right() is the last pixel inside the rectangle, hence the 1 taken off to get the free
    // space between the buttons.
    EXPECT_EQ(ohje.left() - sulje.right() - 1, vali);
    // An odd number of free pixels cannot be halved, so the margins may differ by one.
    EXPECT_LE(std::abs(sulje.left() - (ikkuna.width() - ohje.right() - 1)), 1) << "centred";

    // Wide enough for both buttons and two gaps. Centring would leave half a gap on either side,
    // so the row starts a full gap from the left and ends at the right edge.
    ikkuna.resize(sulje.width() + ohje.width() + 2 * vali, 400);
    std::tie(sulje, ohje) = painikkeet();
    EXPECT_EQ(sulje.left(), vali) << "too narrow: from the left edge";
    EXPECT_EQ(ohje.left() - sulje.right() - 1, vali);

    // A hidden help button must not keep its place, or Sulje would stand left of the middle.
    ikkuna.cmdOhje->hide();
    ikkuna.resize(500, 400);
    std::tie(sulje, ohje) = painikkeet();
    EXPECT_LE(std::abs(sulje.left() - (500 - sulje.right() - 1)), 1) << "Sulje alone is centred";
    ikkuna.close();
}

} // namespace
