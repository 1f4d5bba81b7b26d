// The small manure dialogs shown modally, as the crop forms ask them: the
// spreading occasion, a parcel's spreadings and the removal of one of them.
#include "common/ui/WhenShown.h"
#include "manure/ui/frmMikaLevityskerta.h"
#include "manure/ui/frmNaytaLanta.h"
#include "manure/ui/frmPoistaLanta.h"
#include "plandb/clsColLanta.h"
#include "support/GlobalStateFixture.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using common_ui_tests::whenShown;
using Kutsuja = Lantadialogit::Kutsuja;

// Fixture for dialogs that work on the parcel's spreadings in the global state. The helpers fill
// and read that same collection, so a removal made in a dialog shows up in the names read
// afterwards.
class LantadialogitTest : public testing_support::GlobalStateFixture {
protected:
    void lisaaLevitys(const QString& nimi, qint16 maara, float n)
    {
        auto lanta = std::make_shared<clsLanta>();
        lanta->setLantanimi(nimi);
        lanta->maara = maara;
        lanta->saantiN = n;
        lanta->milleLevityskerralle = 1;
        // The collection's return value must be positive for the addition to count as done.
        ASSERT_GT(state().colLohkonLannat.LisaaLanta(lanta), 0);
    }

    QStringList levitystenNimet() const
    {
        QStringList nimet;
        const clsColLanta& lannat = GLOBAL::state().colLohkonLannat;
        // Spreadings are numbered from 1, so the last number is included.
        for (int i = 1; i <= lannat.LevityskertojenLkm(); ++i)
            nimet << lannat.HaeLanta(i)->lantanimi().trimmed();
        return nimet;
    }
};

// An occasion chosen, or -1 for cancelling, and what the question gives back.
struct Levityskerta {
    const char* kuvaus;
    int korkeinNiitto;
    bool perustaminen;
    // Index of the radio button to choose, where a negative value presses cancel instead.
    int valinta;
    // The index and the result differ at two points: button 0, the previous autumn, gives -1, and
    // cancelling gives 0. That keeps 0 free to mean "no occasion".
    qint16 tulos;
    QStringList tekstit;
    QList<bool> kaytossa;
};

TEST_F(LantadialogitTest, MilleLannanlevityskerralleGivesTheChosenOccasion)
{
    const QStringList nurmelle{"Ed. vuoden syyslevitys", "1. sadolle", "2. sadolle", "3. sadolle"};
    // The highest cut decides how many cut buttons are enabled. With two cuts and establishment
    // the fourth button is free and turns into "Perustaminen"; with three cuts it stays "3.
    // sadolle" although establishment was asked for. With one cut, buttons 2 and 3 are both
    // disabled.
    const Levityskerta tapaukset[] = {
        {"two cuts and establishment",
         2,
         true,
         3,
         3,
         {"Ed. vuoden syyslevitys", "1. sadolle", "2. sadolle", "Perustaminen"},
         {true, true, true, true}},
        {"three cuts leave no room for establishment", 3, true, 3, 3, nurmelle, {true, true, true, true}},
        {"the previous autumn", 2, false, 0, -1, nurmelle, {true, true, true, false}},
        {"cancelled", 1, false, -1, 0, nurmelle, {true, true, false, false}},
    };
    for (const Levityskerta& t : tapaukset) {
        SCOPED_TRACE(t.kuvaus);
        // The captions and states are copied out while the dialog is shown and compared after the
        // call has returned.
        QStringList tekstit;
        QList<bool> kaytossa;
        // The handler has to be set before the call further down, because that call returns only
        // when the dialog is closed; the handler runs in between and closes it.
        whenShown<frmMikaLevityskerta>([&](frmMikaLevityskerta& d) {
            for (const QRadioButton* v : d.optLevityskerta) {
                tekstit << v->text();
                kaytossa << v->isEnabled();
                // No occasion is suggested beforehand, so the user has to choose.
                EXPECT_FALSE(v->isChecked());
            }
            if (t.valinta < 0) {
                QTest::mouseClick(d.cmdPeruuta, Qt::LeftButton);
                // Cancelling ends here; -1 must not reach the button index below.
                return;
            }
            d.optLevityskerta[t.valinta]->click();
            QTest::mouseClick(d.cmdOK, Qt::LeftButton);
        });
        EXPECT_EQ(frmMikaLevityskerta::MilleLannanlevityskerralle(t.korkeinNiitto, Kutsuja::Nurmet, t.perustaminen),
                  t.tulos);
        EXPECT_EQ(tekstit, t.tekstit);
        EXPECT_EQ(kaytossa, t.kaytossa);
    }
    EXPECT_TRUE(boxes.messages.isEmpty());
}

TEST_F(LantadialogitTest, MilleLannanlevityskerralleWantsAChoiceBeforeOK)
{
    whenShown<frmMikaLevityskerta>([&](frmMikaLevityskerta& d) {
        QTest::mouseClick(d.cmdOK, Qt::LeftButton);
        // OK without a choice shows the box and leaves the dialog open, so the same dialog can
        // then be answered properly.
        EXPECT_TRUE(d.isVisible());
        ASSERT_EQ(boxes.texts(), QStringList{"Valitse levityskerta."});
        d.optLevityskerta[1]->click();
        QTest::mouseClick(d.cmdOK, Qt::LeftButton);
    });
    EXPECT_EQ(frmMikaLevityskerta::MilleLannanlevityskerralle(2, Kutsuja::Nurmet, false), 1);
}

TEST_F(LantadialogitTest, NaytaLannatWithoutSpreadingsShowsOnlyZeroTotals)
{
    // Set inside the handler, since the checks there would prove nothing if the window never
    // appeared.
    bool nahty = false;
    whenShown<frmNaytaLanta>([&](frmNaytaLanta& d) {
        nahty = true;
        EXPECT_EQ(d.windowTitle(), "Lannan levityskerrat");
        // Row 0 holds the headings and the total follows the last spreading. With no spreadings
        // that makes it row 1.
        const int yht = d.yhteensaRivi();
        EXPECT_EQ(yht, 1) << "the total right under the headings";
        EXPECT_EQ(d.solu(0, 3), "N");
        EXPECT_EQ(d.solu(yht, 2), "yht. ->");
        EXPECT_EQ((QStringList{d.solu(yht, 3), d.solu(yht, 4), d.solu(yht, 5)}), (QStringList{" 0", " 0", " 0"}));
        QTest::mouseClick(d.cmdSulje, Qt::LeftButton);
    });
    frmNaytaLanta::NaytaLannat();
    EXPECT_TRUE(nahty);
}

TEST_F(LantadialogitTest, NaytaPoistaLantaRemovesTheRowClickedAndGivesItsPosition)
{
    // Three different names make it visible which one is removed and that the others keep their
    // order.
    lisaaLevitys("Naudan lietelanta", 30, 40);
    lisaaLevitys("Sian lietelanta", 20, 35);
    lisaaLevitys("Kananlanta", 5, 20);
    whenShown<frmPoistaLanta>([&](frmPoistaLanta& d) {
        ASSERT_EQ(d.optPoista.size(), 3);
        QTest::mouseClick(d.cmdHyvaksy, Qt::LeftButton);
        EXPECT_TRUE(d.isVisible()) << "nothing chosen, nothing removed";
        EXPECT_EQ(boxes.texts(), QStringList{"Valitse poistettava lanta."});
        EXPECT_EQ(levitystenNimet().size(), 3);

        // Clicking the name of the second spreading chooses its row.
        QLabel* nimi = nullptr;
        // Labels are found by their zero-based row property together with the text. A label
        // without the property also reads as 0, so row 1 cannot be confused with it.
        for (QLabel* l : d.findChildren<QLabel*>())
            if (l->property("rivi").toInt() == 1 && l->text().trimmed() == "Sian lietelanta")
                nimi = l;
        ASSERT_NE(nimi, nullptr);
        QTest::mouseClick(nimi, Qt::LeftButton);
        EXPECT_TRUE(d.optPoista[1]->isChecked());
        QTest::mouseClick(d.cmdHyvaksy, Qt::LeftButton);
    });
    // The result is the position counted from 1: the button at index 1 gives 2. That leaves 0 for
    // a dialog closed without removing.
    EXPECT_EQ(frmPoistaLanta::NaytaPoistaLanta(), 2);
    EXPECT_EQ(levitystenNimet(), (QStringList{"Naudan lietelanta", "Kananlanta"}));

    // A row is chosen before rejecting, so the 0 below comes from the button pressed and not from
    // a missing choice.
    whenShown<frmPoistaLanta>([](frmPoistaLanta& d) {
        d.optPoista[0]->click();
        QTest::mouseClick(d.cmdHylkaa, Qt::LeftButton);
    });
    EXPECT_EQ(frmPoistaLanta::NaytaPoistaLanta(), 0);
    EXPECT_EQ(levitystenNimet().size(), 2) << "Hylkää removes nothing";
}

} // namespace
