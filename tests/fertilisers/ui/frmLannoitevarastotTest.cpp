/*
 * Tests set start stocks in the stock window and check what reaches the plan. AsetaVarastot opens
 * the window on the shared fertiliser table and returns true when the user accepts, false when the
 * user rejects. A typed value passes through two stages: cmdAseta puts it into the window's list,
 * and OK stores it in the shared table and the plan file. The fixture must therefore compute the
 * stocks before a window opens.
 */
#include "fertilisers/ui/frmLannoitevarastot.h"
#include "common/ui/WhenShown.h"
#include "fertilisers/Varastolaskenta.h"
#include "plandb/Lannoitteet.h"
#include "support/GlobalStateFixture.h"
#include "support/TestFolder.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

using common_ui_tests::clickLine;
using common_ui_tests::whenShown;

// The open plan is a fresh plan file with the template's catalogue (no start
// stocks) and one cereal parcel using 2.5 ha × 400 kg/ha of fertiliser 3.
class frmLannoitevarastotTest : public testing_support::GlobalStateFixture {
protected:
    frmLannoitevarastotTest() : plan(folder.copyTemplate())
    {
        // Entry 0 of the summary and of the plan index is an empty placeholder, so the parcel sits
        // at 1. It uses 2.5 × 400 = 1000 kg.
        EXPECT_TRUE(basTIEDOSTOT::LueLannoitteet(plan, state().LannoiteTaulukko));
        state().ViljaYhteenveto = {{}, {}};
        state().ViljaYhteenveto[1].Pala = 2.5f;
        state().ViljaYhteenveto[1].lanInd = 3;
        state().ViljaYhteenveto[1].lanKg = 400;
        state().SuunnitelmaHakemisto = {{}, {11, plandb::Kasviryhma::Vilja, 1, {}}};
        // As the plan window leaves the stocks when it has opened the plan.
        LANNOITA::PaivitaVarastot(state());
    }

    // Reads the plan file anew, so the answer is what was stored and not what memory holds. An
    // index outside the table gives a default record.
    LannoiteTietue tallennettu(qint16 lannoite) const
    {
        LannoiteTaulukkoTyyppi luettu;
        EXPECT_TRUE(basTIEDOSTOT::LueLannoitteet(plan, luettu));
        return luettu.value(lannoite);
    }

    // Setting a stock reorders the rows, so a row is identified by the table index stored in it
    // and not by its position.
    static qint16 lannoite(const QTreeWidgetItem* rivi) { return qint16(rivi->data(0, Qt::UserRole).toInt()); }

    // Real key presses are sent so that the box's checks of each key take part. Selecting all
    // first makes the new text replace the old.
    static void kirjoita(QLineEdit* kentta, const QString& teksti)
    {
        kentta->setFocus();
        kentta->selectAll();
        QTest::keyClicks(kentta, teksti);
    }

    testing_support::TestFolder folder;
    QString plan;
};

TEST_F(frmLannoitevarastotTest, AStockSetAndAcceptedIsWrittenToThePlan)
{
    frmLannoitevarastot lomake;
    whenShown<frmLannoitevarastot>([this](frmLannoitevarastot& d) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        EXPECT_EQ(d.windowTitle(), "Lannoitevarastot");
        QTreeWidget& lista = *d.lstLannoitteet;
        ASSERT_EQ(lista.columnCount(), 4);
        EXPECT_EQ(lista.headerItem()->text(0), "Lannoite");
        EXPECT_EQ(lista.headerItem()->text(3), "jäljellä");
        ASSERT_EQ(lista.topLevelItemCount(), 27);
        EXPECT_EQ(lista.currentItem(), lista.topLevelItem(0));
        EXPECT_EQ(d.txtAloitusvarasto->text(), "0");

        QTreeWidgetItem* an34 = lista.topLevelItem(2);
        ASSERT_EQ(lannoite(an34), 3);
        clickLine(lista, an34);
        EXPECT_EQ(d.lblKaytetty->text(), "1000");
        // With no start stock the remainder is shown as 0, not as -1000, although 1000 kg is used.
        EXPECT_EQ(d.lblJaljella->text(), "0");

        kirjoita(d.txtAloitusvarasto, "1500");
        // The remainder is unknown while a typed value has not been set, so the old figure must
        // not stay on show.
        EXPECT_EQ(d.lblJaljella->text(), " ?  ");
        QTest::mouseClick(d.cmdAseta, Qt::LeftButton);
        // Now the only one with a stock, at the top, and still the chosen one.
        QTreeWidgetItem* ylin = lista.topLevelItem(0);
        // The row is fetched again after the set, because the list has been reordered and the old
        // position now means another fertiliser.
        EXPECT_EQ(lannoite(ylin), 3);
        EXPECT_EQ(lista.currentItem(), ylin);
        EXPECT_EQ(ylin->text(0), "Ammoniumnitraatti 34");
        EXPECT_EQ(ylin->text(1), "1500 kg");
        EXPECT_EQ(ylin->text(2), "1000 kg");
        EXPECT_EQ(ylin->text(3), "500 kg");
        EXPECT_EQ(d.lblJaljella->text(), "500");
        // Nothing is stored before "Hyväksy".
        EXPECT_FLOAT_EQ(tallennettu(3).aloitusvarasto, 0);

        // A value typed but not set is set by "Hyväksy".
        kirjoita(d.txtAloitusvarasto, "1800");
        QTest::mouseClick(d.OK, Qt::LeftButton);
    });
    EXPECT_TRUE(lomake.AsetaVarastot(plan));
    EXPECT_FLOAT_EQ(state().LannoiteTaulukko[3].aloitusvarasto, 1800);
    const LannoiteTietue an34 = tallennettu(3);
    // All three figures must reach the file together: 1800 at the start less 1000 used leaves 800.
    EXPECT_FLOAT_EQ(an34.aloitusvarasto, 1800);
    EXPECT_FLOAT_EQ(an34.kaytetty, 1000);
    EXPECT_FLOAT_EQ(an34.varasto, 800);
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join("\n").toStdString();
}

TEST_F(frmLannoitevarastotTest, TheStartStockBoxTakesWholeNumbersUpTo300000)
{
    frmLannoitevarastot lomake;
    whenShown<frmLannoitevarastot>([this](frmLannoitevarastot& d) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        // Each text is typed key by key, and a refused key leaves the earlier digits in place. For
        // "300001" the box holds 30000 when the last 1 would make it too large, so 30000 remains.
        const struct {
            const char* kirjoitettu;
            const char* teksti;
        } tapaukset[] = {
            {"300001", "30000"},   // the last key would pass the largest value
            {"300000", "300000"},  // the largest value itself
            {"12a3b", "123"},      // letters
            {"1234567", "123456"}, // a seventh digit
        };
        for (const auto& t : tapaukset) {
            SCOPED_TRACE(t.kirjoitettu);
            kirjoita(d.txtAloitusvarasto, t.kirjoitettu);
            EXPECT_EQ(d.txtAloitusvarasto->text(), t.teksti);
        }
        // A letter only beeps; the limits are told.
        EXPECT_EQ(boxes.beeps, 2);
        EXPECT_EQ(boxes.texts(),
                  (QStringList{"Suurin sallittu lukuarvo on  300000", "Kentässä sallitaan enintään  6 merkkiä"}));
        QTest::mouseClick(d.Peruuta, Qt::LeftButton);
    });
    EXPECT_FALSE(lomake.AsetaVarastot(plan));
}

TEST_F(frmLannoitevarastotTest, HylkaaWritesNothing)
{
    // The whole database content is compared, so a change in any table of the plan would be
    // noticed.
    const QString ennen = testing_support::databaseContent(plan);
    const LannoiteTaulukkoTyyppi taulukko = state().LannoiteTaulukko;
    frmLannoitevarastot lomake;
    whenShown<frmLannoitevarastot>([](frmLannoitevarastot& d) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        kirjoita(d.txtAloitusvarasto, "700");
        QTest::mouseClick(d.cmdAseta, Qt::LeftButton);
        // The list shows the new stock, so the set did take effect inside the window. The checks
        // after closing prove that it went no further.
        EXPECT_EQ(d.lstLannoitteet->currentItem()->text(1), "700 kg");
        // A second value is left typed but not set, so rejecting has to drop both kinds of pending
        // change.
        kirjoita(d.txtAloitusvarasto, "900");
        QTest::mouseClick(d.Peruuta, Qt::LeftButton);
    });
    EXPECT_FALSE(lomake.AsetaVarastot(plan));
    EXPECT_EQ(testing_support::databaseContent(plan), ennen);
    EXPECT_EQ(state().LannoiteTaulukko, taulukko);
}

} // namespace
