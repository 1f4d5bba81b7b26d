/*
 * Checks one dialog in its three uses: fertiliser stocks, fertilisers used and manure used. The
 * figures come from the global tables, so a test sets those first, registers its checks with
 * whenShown and then calls the method for the use in question, which returns when the window is
 * closed. When there is nothing to list, the call leaves a message in boxes and shows no window.
 */
#include "fertilisers/ui/frmVarastomaarat.h"
#include "common/ui/WhenShown.h"
#include "fertilisers/Viisitoistalannoitetta.h"
#include "support/GlobalStateFixture.h"
#include "support/Levitys.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

using common_ui_tests::whenShown;
using Valinta = frmVarastomaarat::Valinta;

// Three of the fifteen fertilisers have stock, at positions that are not adjacent, so a list that
// mixed up row numbers and fertiliser numbers would give wrong names. The 500.4 brings in a
// decimal.
class frmVarastomaaratTest : public testing_support::GlobalStateFixture {
protected:
    // Stock of fertilisers 2, 5 and 9 only.
    frmVarastomaaratTest()
    {
        state().LannoiteTaulukko = fertilisers_tests::viisitoistaLannoitetta();
        state().LannoiteTaulukko[2].varasto = 1000;
        state().LannoiteTaulukko[5].varasto = 500.4f;
        state().LannoiteTaulukko[9].varasto = 300;
    }

    // Reads both columns of each row as plain text, so a whole list can be compared at once, order
    // included.
    static QList<QStringList> rivit(const QTreeWidget& lista)
    {
        QList<QStringList> tulos;
        for (int i = 0; i < lista.topLevelItemCount(); ++i)
            tulos << QStringList{lista.topLevelItem(i)->text(0), lista.topLevelItem(i)->text(1)};
        return tulos;
    }

    // Gives the names in the selected rows; an empty list means that nothing is selected.
    static QStringList valitut(const QTreeWidget& lista)
    {
        QStringList tulos;
        for (const QTreeWidgetItem* item : lista.selectedItems())
            tulos << item->text(0);
        return tulos;
    }

    // A line label's text, or nothing when it is not shown.
    static QString nakyva(const QLabel* selite) { return selite->isVisible() ? selite->text() : QString(); }
};

// One choice and what the window says about it. An empty expected text means that the label is
// hidden, since nakyva gives an empty string for a hidden label.
struct ValintaTapaus {
    const char* nimi;
    // No value stands for opening the stock list without a fertiliser choice.
    std::optional<Valinta> valinta;
    QString selite1;
    QString selite1jalkeen;
    QString selite2;
    QStringList valittu;
};

// The area passed in is 2.3 ha and amounts are shown to the nearest ten. Fertiliser 9 at 125 kg/ha
// takes 287.5 kg, shown as 290, and leaves 10 of its 300. When both parts of the choice name
// fertiliser 5, the rates are added: (125 + 100) × 2.3 = 517.5, shown as 520, which is more than
// the 500.4 in stock and gives -20.
TEST_F(frmVarastomaaratTest, StockListShowsWhatTheChoiceTakesUnderIt)
{
    const QString kuluu = " :  lohkolle kuluu ";
    // The sentence is split over two labels: the first ends in "Valin-" and the second goes on
    // from there.
    const QString jaljella = "nan jälkeen varastoa olisi jäljellä ";
    const QList<ValintaTapaus> tapaukset{
        {"same main and spring fertiliser",
         Valinta{{5, 125}, LANNOITA::Lannoitevalinta{5, 100}},
         "Lannos 5" + kuluu + " 520 kg. Valin-",
         jaljella + "-20 kg.",
         "",
         {"Lannos 5, 20-2-10"}},
        {"two fertilisers: the lower row stays selected",
         Valinta{{9, 125}, LANNOITA::Lannoitevalinta{2, 100}},
         "Lannos 9" + kuluu + " 290 kg. Valin-",
         jaljella + " 10 kg.",
         "Lannos 2" + kuluu + " 230 kg. Valin-",
         {"Lannos 9, 20-2-10"}},
        {"spring only: its lines come first",
         Valinta{{0, 0}, LANNOITA::Lannoitevalinta{2, 100}},
         "Lannos 2" + kuluu + " 230 kg. Valin-",
         jaljella + " 770 kg.",
         "",
         {"Lannos 2, 20-2-10"}},
        {"no choice", std::nullopt, "", "", "", {}},
    };
    for (const ValintaTapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        // A new dialog for each case keeps labels and selection of the previous case out of the
        // next.
        frmVarastomaarat lomake;
        whenShown<frmVarastomaarat>([&t, this](frmVarastomaarat& d) {
            EXPECT_EQ(d.windowTitle(), "Lannoitevarastot");
            EXPECT_EQ(d.lblOtsikko->text(), "Varastojen määrä ennen lannoitevalintaa");
            EXPECT_EQ(d.property("ohjeTunnus").toInt(), 3830);
            // Fertilisers without stock are left out, and the decimal is written with a comma.
            EXPECT_EQ(rivit(*d.lstVarastot), (QList<QStringList>{{"Lannos 2, 20-2-10", " 1000 kg"},
                                                                 {"Lannos 5, 20-2-10", " 500,4 kg"},
                                                                 {"Lannos 9, 20-2-10", " 300 kg"}}));
            EXPECT_EQ(nakyva(d.lblSelite1[0]), t.selite1);
            EXPECT_EQ(nakyva(d.lblSelite1[1]), t.selite1jalkeen);
            EXPECT_EQ(nakyva(d.lblSelite2[0]), t.selite2);
            // The second line of the second pair has no expected text of its own; it has to be
            // shown exactly when the first one is.
            EXPECT_EQ(d.lblSelite2[1]->isVisible(), !t.selite2.isEmpty());
            EXPECT_EQ(valitut(*d.lstVarastot), t.valittu);
            EXPECT_EQ(d.cmdSulje->text(), "Valmis");
            QTest::mouseClick(d.cmdSulje, Qt::LeftButton);
            EXPECT_TRUE(boxes.messages.isEmpty());
        });
        lomake.NaytaLannoitevarastot(2.3f, t.valinta);
        EXPECT_FALSE(lomake.isVisible());
    }
}

TEST_F(frmVarastomaaratTest, WithoutStockTheMessageIsToldAndNoWindowShown)
{
    for (LannoiteTietue& l : state().LannoiteTaulukko)
        l.varasto = 0;
    // Closes a window that should not have opened, so that the test ends either way.
    QTimer vahti;
    // A modal window runs its own event loop, in which this timer fires, so a window opened by
    // mistake is reported and closed instead of blocking the test.
    QObject::connect(&vahti, &QTimer::timeout, [] {
        if (QWidget* avoin = QApplication::activeModalWidget()) {
            ADD_FAILURE() << "a window was shown";
            avoin->close();
        }
    });
    vahti.start(10);
    frmVarastomaarat lomake;
    lomake.NaytaLannoitevarastot(2.3f, Valinta{{5, 125}, std::nullopt});
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_EQ(boxes.messages[0].text, "Lannoitevarastoja ei ole.");
    EXPECT_EQ(boxes.messages[0].icon, common::Icon::Information);
    EXPECT_FALSE(lomake.isVisible());
}

// Fertiliser 4 is set before 3, yet the rows follow the table order. The total is made from the
// exact amounts: 200.3 + 100.6 = 300.9 gives 301, although the rows show 200 and 100.
TEST_F(frmVarastomaaratTest, UsedFertilisersEndWithTheirTotal)
{
    state().LannoiteTaulukko[4].kaytetty = 100.6f;
    state().LannoiteTaulukko[3].kaytetty = 200.3f;
    frmVarastomaarat lomake;
    whenShown<frmVarastomaarat>([](frmVarastomaarat& d) {
        EXPECT_EQ(d.windowTitle(), "Käytetyt lannoitteet");
        EXPECT_EQ(d.lblOtsikko->text(), "Muilla lohkoilla käytetyt lannoitteet");
        EXPECT_EQ(d.property("ohjeTunnus").toInt(), 3840);
        EXPECT_EQ(rivit(*d.lstVarastot), (QList<QStringList>{{"Lannos 3,  27-3-5    ", " 200 kg"},
                                                             {"Lannos 4,  20-2-10    ", " 100 kg"},
                                                             {"Yhteensä: ", "301 kg"}}));
        EXPECT_FALSE(d.lblSelite1[0]->isVisible());
        d.cmdSulje->click();
    });
    lomake.NaytaKaytetytLannoitteet("Muilla lohkoilla käytetyt lannoitteet");
    EXPECT_TRUE(boxes.messages.isEmpty());
}

TEST_F(frmVarastomaaratTest, UsedManureIsRecomputedBeforeItIsListed)
{
    // Position 0 is left empty; the types proper start at 1. The blanks after the first name are
    // gone in the list further down.
    LantalajiTaulukkoTyyppi lajit(3);
    lajit[1].keyLantalaji = 7;
    lajit[1].nimi = "Naudan lietelanta   ";
    lajit[2].keyLantalaji = 8;
    lajit[2].nimi = "Hevosen lanta";
    // Figures of an earlier recomputation that no longer hold.
    lajit[2].kaytettyM3 = 40;
    state().LantalajiTaulukko = lajit;

    frmVarastomaarat lomake;
    lomake.NaytaKaytetytLannat("Suunnitelmassa käytetty karjanlanta");
    // The old 40 m3 is still in the table, but the spreadings are empty, so the message shows that
    // the old figure was not used.
    EXPECT_EQ(boxes.texts(), QStringList{"Suunnitelmassa ei ole käytetty lantaa."});

    using testing_support::levitykset;
    // The last two arguments are the parcel's key and its area: 30 m3/ha on 2 ha is 60 m3, and 25
    // m3/ha on 1 ha below is 25, together 85.
    ASSERT_TRUE(state().colKaytetytLannat.LisaaLohkonLannat(levitykset({{.maara = 30, .keyLantalaji = 7}}), 1, 2));
    ASSERT_TRUE(state().colKaytetytLannat.LisaaLohkonLannat(levitykset({{.maara = 25, .keyLantalaji = 7}}), 2, 1));
    whenShown<frmVarastomaarat>([](frmVarastomaarat& d) {
        EXPECT_EQ(d.windowTitle(), "Käytetty karjanlanta");
        EXPECT_EQ(d.lblOtsikko->text(), "Suunnitelmassa käytetty karjanlanta");
        EXPECT_EQ(d.property("ohjeTunnus").toInt(), 3840);
        EXPECT_EQ(rivit(*d.lstVarastot), (QList<QStringList>{{"Naudan lietelanta", "85 m3"}, {"Yhteensä: ", "85 m3"}}));
        d.cmdSulje->click();
    });
    lomake.NaytaKaytetytLannat("Suunnitelmassa käytetty karjanlanta");
    // The new figure is also written back to the table, not just shown.
    EXPECT_EQ(state().LantalajiTaulukko[1].kaytettyM3, 85);
}

} // namespace
