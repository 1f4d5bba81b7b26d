#include "common/ui/Ikkunat.h"
#include "common/ListTabStops.h"
#include "common/ui/TabStopDelegate.h"
#include "support/RecordingPresenter.h"

#include <QApplication>
#include <QDialog>
#include <QFrame>
#include <QGuiApplication>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QScrollBar>
#include <QTextLayout>
#include <QVBoxLayout>
#include <QWindow>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Where the window's outer frame is, against the work area's centre.
QPoint offCentre(const QWidget& form)
{
    return form.frameGeometry().center() - QGuiApplication::primaryScreen()->availableGeometry().center();
}

TEST(Ikkunat, KeskitaLomakeCentresInTheWorkArea)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget form;
    form.resize(300, 200);
    form.move(3, 4);
    form.show();
    PERUS::KeskitaLomake(form);
    EXPECT_LE(offCentre(form).manhattanLength(), 2);

    // A window larger than the work area becomes as large as the area, in it.
    form.resize(area.width() + 200, area.height() + 100);
    PERUS::KeskitaLomake(form);
    EXPECT_EQ(form.frameGeometry(), area);

    // One whose controls need more keeps its top left corner in the area.
    form.setMinimumWidth(area.width() + 50);
    PERUS::KeskitaLomake(form);
    EXPECT_EQ(form.frameGeometry().topLeft(), area.topLeft());
    EXPECT_EQ(form.frameGeometry().height(), area.height());
}

// A dialog made with an owner is 100 x 30 pixels until it first shows and takes
// the size of its controls: it is centred with that size.
TEST(Ikkunat, KeskitaLomakeCentresAWindowNotShownYetWhenItShows)
{
    QWidget owner;
    QDialog form(&owner);
    auto* controls = new QVBoxLayout(&form);
    auto* content = new QFrame;
    content->setMinimumSize(500, 400);
    controls->addWidget(content);
    PERUS::KeskitaLomake(form);
    form.show();
    EXPECT_GE(form.width(), 500);
    EXPECT_LE(offCentre(form).manhattanLength(), 2);
    form.hide();

    // Shown again it stays where the user left it.
    form.move(form.pos() + QPoint(10, 10));
    form.show();
    EXPECT_LE((offCentre(form) - QPoint(10, 10)).manhattanLength(), 2);
    form.hide();

    // A window moved to a remembered place before it shows stays there.
    QDialog remembered(&owner);
    new QVBoxLayout(&remembered);
    remembered.layout()->addWidget(new QFrame);
    PERUS::KeskitaLomake(remembered);
    remembered.move(20, 30);
    remembered.show();
    EXPECT_EQ(remembered.pos(), QPoint(20, 30));
}

class OwnerTest : public ::testing::Test {
protected:
    OwnerTest()
    {
        main.setCentralWidget(area);
        main.setGeometry(40, 30, 800, 600);
        main.show();
    }
    QMainWindow main;
    QMdiArea* area = new QMdiArea;
};

TEST_F(OwnerTest, KeskitaLomakkeenPaalleMovesAWorkAreaFormWithItsSubwindow)
{
    auto* form = new QWidget;
    QMdiSubWindow* sub = area->addSubWindow(form);
    sub->resize(300, 200);
    sub->show();
    PERUS::KeskitaLomakkeenPaalle(main, *form);
    EXPECT_NEAR(sub->x(), (main.frameGeometry().width() - 300) / 2, 1);
    EXPECT_NEAR(sub->y(), (main.frameGeometry().height() - 200) / 2, 1);

    sub->resize(900, 700);
    PERUS::KeskitaLomakkeenPaalle(main, *form);
    EXPECT_EQ(sub->pos(), QPoint(0, 0));
}

TEST_F(OwnerTest, KeskitaLomakkeenPaalleCountsAWindowFromTheOwnersClientArea)
{
    QWidget form;
    form.resize(200, 100);
    PERUS::KeskitaLomakkeenPaalle(main, form);
    const QPoint client = main.mapToGlobal(QPoint(0, 0));
    EXPECT_NEAR(form.x() - client.x(), (main.frameGeometry().width() - 200) / 2, 1);
    EXPECT_NEAR(form.y() - client.y(), (main.frameGeometry().height() - 100) / 2, 1);
}

TEST_F(OwnerTest, AsetaOmistajaIkkunaKeepsTheFormAboveTheMainWindow)
{
    QWidget form;
    PERUS::AsetaOmistajaIkkuna(form, main, true);
    ASSERT_NE(form.windowHandle(), nullptr);
    EXPECT_EQ(form.windowHandle()->transientParent(), main.windowHandle());
    form.show();
    form.hide();
    form.show();
    EXPECT_EQ(form.windowHandle()->transientParent(), main.windowHandle());

    PERUS::AsetaOmistajaIkkuna(form, main, false);
    EXPECT_EQ(form.windowHandle()->transientParent(), nullptr);

    // A control inside a window has no owner of its own.
    auto* child = new QWidget(&form);
    PERUS::AsetaOmistajaIkkuna(*child, main, true);
    EXPECT_EQ(child->windowHandle(), nullptr);
}

TEST(Ikkunat, LukitseIkkunanPaivitysFreezesOneControlAtATime)
{
    QWidget first;
    QWidget second;
    PERUS::LukitseIkkunanPaivitys(first, true);
    EXPECT_FALSE(first.updatesEnabled());
    PERUS::LukitseIkkunanPaivitys(second, true);
    EXPECT_TRUE(second.updatesEnabled());

    // Releasing releases whichever is frozen.
    PERUS::LukitseIkkunanPaivitys(second, false);
    EXPECT_TRUE(first.updatesEnabled());
    PERUS::LukitseIkkunanPaivitys(second, true);
    EXPECT_FALSE(second.updatesEnabled());
    PERUS::LukitseIkkunanPaivitys(second, false);
    EXPECT_TRUE(second.updatesEnabled());

    // A frozen control that goes away leaves no freeze behind.
    {
        QWidget gone;
        PERUS::LukitseIkkunanPaivitys(gone, true);
    }
    PERUS::LukitseIkkunanPaivitys(first, true);
    EXPECT_FALSE(first.updatesEnabled());
    PERUS::LukitseIkkunanPaivitys(first, false);
    EXPECT_TRUE(first.updatesEnabled());
}

TEST(Ikkunat, SijoitaPystyvieritys)
{
    QWidget form;
    form.resize(400, 300);
    auto* frame = new QFrame(&form);
    auto* bar = new QScrollBar(Qt::Vertical, &form);
    bar->setGeometry(0, 50, 16, 80);

    frame->setGeometry(10, 20, 300, 500);
    PERUS::SijoitaPystyvieritys(form, *frame, *bar);
    EXPECT_EQ(bar->geometry(), QRect(384, 0, 16, 300));

    frame->setGeometry(10, 20, 380, 500);
    PERUS::SijoitaPystyvieritys(form, *frame, *bar);
    EXPECT_EQ(bar->geometry(), QRect(390, 0, 16, 300));
}

TEST(Ikkunat, OnkoLomakeLadattu)
{
    EXPECT_FALSE(PERUS::OnkoLomakeLadattu(nullptr));

    auto hidden = std::make_unique<QWidget>();
    const QWidget* address = hidden.get();
    EXPECT_TRUE(PERUS::OnkoLomakeLadattu(address));
    auto* control = new QWidget(hidden.get());
    EXPECT_FALSE(PERUS::OnkoLomakeLadattu(control));
    hidden.reset();
    EXPECT_FALSE(PERUS::OnkoLomakeLadattu(address));

    QMainWindow main;
    auto* area = new QMdiArea;
    main.setCentralWidget(area);
    auto* form = new QWidget;
    area->addSubWindow(form);
    EXPECT_TRUE(PERUS::OnkoLomakeLadattu(form));
}

class TabStopTest : public ::testing::Test {
protected:
    TabStopTest()
    {
        list.resize(120, 100);
        list.addItem("A\tBB\tCCC");
    }
    TabStopDelegate* delegate() const { return qobject_cast<TabStopDelegate*>(list.itemDelegate()); }

    QListWidget list;
    testing_support::RecordingPresenter boxes;
};

TEST_F(TabStopTest, OneWidthIsRefusedAndChangesNothing)
{
    PERUS::AsetaListanSarkaimet(list, {1500});
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_EQ(boxes.messages[0].text, "Suurenna taulukon kokoa.");
    EXPECT_EQ(boxes.messages[0].icon, common::Icon::None);
    EXPECT_EQ(boxes.messages[0].buttons, common::Buttons::Ok);
    EXPECT_EQ(delegate(), nullptr);
}

TEST_F(TabStopTest, ColumnsLineUpAtTheStops)
{
    const QList<int> widths{1500, 2250, 3000};
    const int charWidth = PERUS::MerkinKeskileveys(list, PERUS::Pikseli) + 1;
    const common::ListTabStops expected = common::listTabStops(widths, charWidth, common::ui::naytonDpi());
    ASSERT_EQ(expected.stops.size(), 2);

    PERUS::AsetaListanSarkaimet(list, widths);
    ASSERT_NE(delegate(), nullptr);
    EXPECT_EQ(delegate()->tabStops(), expected.stops);
    EXPECT_EQ(delegate()->horizontalExtent(), expected.horizontalExtent);
    EXPECT_TRUE(boxes.messages.isEmpty());

    // The second and third columns start at the stops, in pixels of the list's font.
    const QFontMetrics metrics = list.fontMetrics();
    const QString text = list.item(0)->text();
    QTextLayout layout(text, list.font());
    layout.setTextOption(delegate()->textOption(metrics));
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    const int columnStarts[] = {2, 5}; // "BB" and "CCC"
    for (int column = 0; column < 2; ++column) {
        EXPECT_NEAR(line.cursorToX(columnStarts[column]),
                    common::dialogUnitsToPixels(expected.stops[column], metrics.averageCharWidth()), 0.5)
            << "column " << column + 2;
    }

    // The list scrolls sideways across the whole extent.
    list.show();
    QApplication::processEvents();
    EXPECT_GE(list.horizontalScrollBar()->maximum() + list.viewport()->width(), expected.horizontalExtent);

    // Setting them again replaces the stops.
    PERUS::AsetaListanSarkaimet(list, {3000, 1500});
    EXPECT_EQ(delegate()->tabStops(), common::listTabStops({3000, 1500}, charWidth, common::ui::naytonDpi()).stops);
}

// The leftmost column of the first row where anything but the row's background is drawn.
int firstInkColumn(QListWidget& list)
{
    const QImage image = list.viewport()->grab().toImage();
    // Inside the row's frame, which the style may draw around the current row.
    const QRect row = list.visualItemRect(list.item(0)).adjusted(3, 3, -3, -3);
    for (int x = row.left(); x <= std::min(row.right(), image.width() - 1); ++x) {
        for (int y = row.top(); y <= row.bottom(); ++y) {
            // The background may shade from top to bottom, never across.
            if (image.pixel(x, y) != image.pixel(row.left(), y))
                return x;
        }
    }
    return -1;
}

TEST_F(TabStopTest, RowIsDrawnFromTheStop)
{
    list.clear();
    list.addItem("\tW");
    list.resize(400, 100);
    // 3000 twips is far beyond a plain list's fixed tab distance.
    PERUS::AsetaListanSarkaimet(list, {3000, 1500});
    list.show();
    QApplication::processEvents();
    const int stop = common::dialogUnitsToPixels(delegate()->tabStops().at(0), list.fontMetrics().averageCharWidth());
    ASSERT_GT(stop, 120);
    const int ink = firstInkColumn(list);
    EXPECT_GE(ink, stop);
    EXPECT_LE(ink, stop + list.fontMetrics().averageCharWidth());
}

TEST(Ikkunat, FontMeasuresInPixelsOrTwips)
{
    QWidget control;
    QFont font = control.font();
    font.setPointSize(10);
    control.setFont(font);

    const int average = control.fontMetrics().averageCharWidth();
    EXPECT_EQ(PERUS::MerkinKeskileveys(control, PERUS::Pikseli), average);
    EXPECT_EQ(PERUS::MerkinKeskileveys(control, PERUS::Twips), common::ui::pikseleistaTwipseiksi(average));

    const int small = PERUS::TekstinKorkeus(8, control, PERUS::Pikseli);
    const int large = PERUS::TekstinKorkeus(24, control, PERUS::Pikseli);
    EXPECT_GT(large, small);
    EXPECT_EQ(PERUS::TekstinKorkeus(24, control, PERUS::Twips), common::ui::pikseleistaTwipseiksi(large));
    EXPECT_EQ(control.font().pointSize(), 10);
}

} // namespace
