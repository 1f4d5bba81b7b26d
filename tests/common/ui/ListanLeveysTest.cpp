#include "common/ui/ListanLeveys.h"
#include "common/ui/TabStopDelegate.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextLayout>
#include <QToolTip>
#include <gtest/gtest.h>

namespace {

// A list beside a control of a fixed width: lines the work area has room for
// widen the window so that the list shows them whole; a line wider than the
// area leaves the window as wide as the area, and only that line shows whole
// in its tooltip.
TEST(ListanLeveysTest, ListTakesItsLinesWidthAsFarAsTheWorkAreaLetsTheCutLineInItsTooltip)
{
    const QRect alue = QGuiApplication::primaryScreen()->availableGeometry();
    // A window not shown yet has the frame the program's main window has.
    QMainWindow paaikkuna;
    paaikkuna.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&paaikkuna));
    const QString keskipitka = "Kemira: Ammoniumnitraatti 27 (S, B, Se)  (AN27 27-0-1)";
    const QString ylipitka = QString("Pitkä lohkon nimi 12, 12345678901 ").repeated(alue.width() / 100);
    struct Tapaus {
        QString rivi;
        bool leikattu;
    };
    for (const Tapaus& t : {Tapaus{keskipitka, false}, Tapaus{ylipitka, true}}) {
        SCOPED_TRACE(t.rivi.toStdString());
        QWidget ikkuna;
        auto* lista = new QListWidget;
        auto* muu = new QLabel("Nimi");
        muu->setFixedWidth(300);
        auto* asettelu = new QHBoxLayout(&ikkuna);
        asettelu->addWidget(lista);
        asettelu->addWidget(muu);
        lista->addItems({"Ohra", t.rivi});
        common::ui::levennaRiveilleen(*lista);
        ikkuna.adjustSize();
        ikkuna.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&ikkuna));

        EXPECT_LE(ikkuna.frameGeometry().width(), alue.width());
        EXPECT_EQ(lista->viewport()->width() < lista->sizeHintForColumn(0), t.leikattu)
            << lista->viewport()->width() << " for " << lista->sizeHintForColumn(0);
        for (int rivi = 0; rivi < lista->count(); ++rivi) {
            const QRect paikka = lista->visualItemRect(lista->item(rivi));
            QHelpEvent kysymys(QEvent::ToolTip, paikka.center(), lista->viewport()->mapToGlobal(paikka.center()));
            QApplication::sendEvent(lista->viewport(), &kysymys);
            const bool vihje = t.leikattu && rivi == 1;
            EXPECT_EQ(QToolTip::isVisible(), vihje) << "line " << rivi;
            if (vihje) {
                EXPECT_EQ(QToolTip::text(), t.rivi);
            }
        }
        QToolTip::hideText();
    }
}

// A list whose lines are all of one size measures one line for them all: its
// longest line, wherever it stands, is still reached with the horizontal
// scroll bar, and so is a longer line added or changed alone afterwards.
TEST(ListanLeveysTest, AListOfUniformLinesScrollsToItsLongestLine)
{
    const QString pitka = QString("Pitkä lohkon nimi 12, 12345678901 ").repeated(4);
    QListWidget lista;
    lista.setUniformItemSizes(true);
    lista.resize(200, 150);
    lista.addItems({"Ohra", pitka, "Kaura"});
    common::ui::vieritaPisimpaanRiviin(lista);
    lista.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&lista));
    const auto ulottuma = [&] {
        QCoreApplication::processEvents();
        return lista.viewport()->width() + lista.horizontalScrollBar()->maximum();
    };
    const auto leveys = [&](const QString& rivi) { return lista.fontMetrics().horizontalAdvance(rivi); };
    EXPECT_GE(ulottuma(), leveys(pitka));
    EXPECT_TRUE(lista.horizontalScrollBar()->isVisible());

    const QString pidempi = pitka + "ja vielä pidempi";
    lista.addItem(pidempi);
    common::ui::vieritaRiviin(lista, lista.count() - 1);
    EXPECT_GE(ulottuma(), leveys(pidempi));
    lista.item(0)->setText(pidempi + pidempi);
    common::ui::vieritaRiviin(lista, 0);
    EXPECT_GE(ulottuma(), leveys(pidempi + pidempi));

    // Among many lines the widest is found by its width, not its length: a
    // line of wide letters is longer than a line with more narrow ones, and a
    // tab takes a line on to the stop past its text.
    auto* piirtaja = new TabStopDelegate(&lista);
    piirtaja->setTabStops({40, 120}, 0);
    lista.setItemDelegate(piirtaja);
    lista.clear();
    const QString leveat = "WWWWWWWWWWWWWWWWWWWW\tMMMM";
    for (int i = 0; i < 300; ++i)
        lista.addItem(QString("iiiiiiiiiiiiiiiiiiiiiiiii %1\tlll").arg(i));
    lista.insertItem(150, leveat);
    common::ui::vieritaPisimpaanRiviin(lista);
    const int leveimmanLeveys = lista.sizeHintForIndex(lista.model()->index(150, 0)).width();
    EXPECT_GE(piirtaja->longestLine(), leveimmanLeveys);
    EXPECT_LE(piirtaja->longestLine(), leveimmanLeveys + 2) << "the widest line, with two pixels to spare";
    EXPECT_GE(ulottuma(), piirtaja->longestLine());

    // Filled again with short lines, the list has nothing to scroll.
    lista.clear();
    lista.addItems({"Ohra", "Kaura"});
    common::ui::vieritaPisimpaanRiviin(lista);
    EXPECT_EQ(ulottuma(), lista.viewport()->width()) << "nothing to scroll";
}

// A line's width summed field by field at the stops is the width the layout
// gives the whole line, within the pixel its rounding may take.
TEST(ListanLeveysTest, TheQuickWidthOfALineIsItsLaidOutWidth)
{
    QListWidget lista;
    TabStopDelegate piirtaja;
    piirtaja.setTabStops({30, 90, 160}, 0);
    const QTextOption asettelu = piirtaja.textOption(lista.fontMetrics());
    QHash<QString, qreal> kentat;
    for (const QString rivi :
         {"", "Ohra", "\t", "a\tb", "Ohra\t12,5 ha\tKaura\t\tloppu", "Tämä teksti menee yli pysähdyksen\tx",
          "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW\tyli viimeisen\tja vielä", "\t\t\t\t\t"}) {
        QTextLayout layout(rivi, lista.font());
        layout.setTextOption(asettelu);
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        EXPECT_NEAR(TabStopDelegate::quickTextWidth(rivi, QFontMetricsF(lista.font()), asettelu, kentat),
                    line.naturalTextWidth(), 1.0)
            << rivi.toStdString();
    }
}

} // namespace
