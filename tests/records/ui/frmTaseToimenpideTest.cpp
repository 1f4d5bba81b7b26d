#include "records/ui/frmTaseToimenpide.h"

#include "common/ui/WhenShown.h"
#include "plandb/PlanFixture.h"
#include "plandb/Tasetiedot.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using common_ui_tests::clickLine;
using common_ui_tests::whenShown;

class frmTaseToimenpideTest : public testing_support::PlanFixture {
protected:
    frmTaseToimenpideTest()
    {
        GLOBAL::state().Asetukset.Ohjelmakansio = testing_support::programFolder();
        for (qint16 vuosi : {2009, 2010}) {
            clsTaseTulosalkio t;
            t.iVuosi = vuosi;
            t.sLohkoPeruslohko = "1001";
            t.sLohkoNimi = "Kotipelto";
            t.sLohkoKasvulohko = "1";
            t.dLohkoAlaHa = 1;
            t.dLohkoNkgHaLannoituksesta = 100;
            t.dTulosSadonNkgHa = vuosi == 2009 ? 90 : 65;
            qint32 avain = 0;
            EXPECT_TRUE(basTaselaskenta::TallennaTasetapahtuma(plan, avain, t));
        }
    }

    static QWidget* esikatselu()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowTitle() == "Aravo tasetuloste")
                return w;
        return nullptr;
    }
};

// From the balance window: the year 2011 chosen in the combo, the reduction row
// clicked (the transfer panel stays hidden) and the plan previewed.
TEST_F(frmTaseToimenpideTest, AYearChosenARowClickedAndPreviewed)
{
    bool nahty = false;
    whenShown<frmTaseToimenpide>([&](frmTaseToimenpide& w) {
        nahty = true;
        EXPECT_EQ(w.windowTitle(), "Toimenpidesuunnitelma");
        for (QPushButton* nappi : {w.cmdEsikatsele, w.cmdTulosta, w.cmdSulje})
            EXPECT_FALSE(nappi->icon().isNull()) << nappi->text().toStdString();
        EXPECT_EQ(w.cmbToimenpideVuosi->count(), 42);
        EXPECT_EQ(w.cmbToimenpideVuosi->itemText(0), "2009");
        EXPECT_EQ(w.cmbToimenpideVuosi->itemText(41), "2050");
        EXPECT_FALSE(w.picSiirraKehys->isVisible());
        EXPECT_EQ(w.cmdSiirraSuunnitelmaan->toolTip(), "Siiirrä N- ja P- korjaukset suunnitelmaan");

        // Printing before a year is chosen only says so.
        w.cmdEsikatsele->click();
        EXPECT_EQ(boxes.texts(), QStringList{"Muodosta ensin haluamasi vuoden tasetarkastelu."});

        w.cmbToimenpideVuosi->setFocus();
        w.cmbToimenpideVuosi->lineEdit()->clear();
        QTest::keyClicks(w.cmbToimenpideVuosi->lineEdit(), "2011");
        QTest::keyClick(w.cmbToimenpideVuosi->lineEdit(), Qt::Key_Return);
        ASSERT_EQ(w.lstTasetarkastelu->count(), 4);
        EXPECT_EQ(w.lstOtsikko->item(0)->text(), "Lohko\t2009\t\t2010\t\t2011");
        clickLine(*w.lstTasetarkastelu, w.lstTasetarkastelu->item(2));
        EXPECT_EQ(w.lblPeruslohko->text(), "1001, Kotipelto");
        EXPECT_EQ(w.txtSiirraN->text(), "-10");

        w.cmdEsikatsele->click();
        QWidget* esikatselu = frmTaseToimenpideTest::esikatselu();
        ASSERT_NE(esikatselu, nullptr);
        EXPECT_TRUE(esikatselu->windowState() & Qt::WindowMaximized);
        esikatselu->close();
        EXPECT_EQ(boxes.messages.size(), 1);
        w.cmdSulje->click();
    });
    frmTaseToimenpide::TeeToimenpidesuunnitelma(plan);
    EXPECT_TRUE(nahty);
}

// A year confirmed with Enter is taken once, whether the list holds it or not.
TEST_F(frmTaseToimenpideTest, AYearConfirmedWithEnterIsTakenOnce)
{
    const std::pair<const char*, QString> tapaukset[] = {
        {"2013", "2013 toimenpidesuunnitelmaa varten tarvitaan tasekirjaukset vuosilta 2011 ja 2012"},
        {"2008", "Tarkasteluvuosi on oltava väliltä 2009-2050."},
    };
    for (const auto& [vuosi, viesti] : tapaukset) {
        SCOPED_TRACE(vuosi);
        boxes.messages.clear();
        whenShown<frmTaseToimenpide>([&, &vuosi = vuosi, &viesti = viesti](frmTaseToimenpide& w) {
            // Typed as the window system delivers keys: to the focus widget, which
            // for an editable combo is the combo itself, not its line.
            w.cmbToimenpideVuosi->lineEdit()->clear();
            QTest::keyClicks(w.cmbToimenpideVuosi, vuosi);
            QTest::keyClick(w.cmbToimenpideVuosi, Qt::Key_Return);
            ASSERT_EQ(boxes.messages.size(), 1) << boxes.texts().join("\n").toStdString();
            EXPECT_TRUE(boxes.texts().first().startsWith(viesti)) << boxes.texts().first().toStdString();
            w.cmdSulje->click();
        });
        frmTaseToimenpide::TeeToimenpidesuunnitelma(plan);
    }
}

// From a crop form: the panel shown with the parcel's reduction; "Suunnitelmaan"
// hands the figures back, "Sulje" nothing.
TEST_F(frmTaseToimenpideTest, TheCropFormGetsTheReductionOnlyThroughSuunnitelmaan)
{
    whenShown<frmTaseToimenpide>([](frmTaseToimenpide& w) {
        EXPECT_TRUE(w.picSiirraKehys->isVisible());
        EXPECT_EQ(w.cmbToimenpideVuosi->currentText(), "2011");
        EXPECT_EQ(w.lstTasetarkastelu->currentRow(), 2);
        EXPECT_EQ(w.txtSiirraN->text(), "-10");
        w.txtSiirraN->clear();
        QTest::keyClicks(w.txtSiirraN, "-7,5");
        w.cmdSiirraSuunnitelmaan->click();
    });
    double n = 1, p = 1;
    EXPECT_TRUE(frmTaseToimenpide::HaeToimenpidesuunnitelmanNPkorjaus(plan, "1001", "2011", n, p));
    EXPECT_DOUBLE_EQ(n, -7.5);
    EXPECT_DOUBLE_EQ(p, 0);
    EXPECT_TRUE(boxes.messages.isEmpty());

    whenShown<frmTaseToimenpide>([](frmTaseToimenpide& w) { w.cmdSulje->click(); });
    EXPECT_FALSE(frmTaseToimenpide::HaeToimenpidesuunnitelmanNPkorjaus(plan, "1001", "2011", n, p));
}

// The arrow keys choose a line as a click does: the blank line after the block
// empties the transfer, the reduction line fills it again.
TEST_F(frmTaseToimenpideTest, TheArrowKeysChooseTheTransferLine)
{
    whenShown<frmTaseToimenpide>([](frmTaseToimenpide& w) {
        ASSERT_EQ(w.lstTasetarkastelu->currentRow(), 2);
        // Active, as the user meets it: the focus leaving the year box for the
        // list must not build the list anew under the line.
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        w.lstTasetarkastelu->setFocus();
        QTest::keyClick(w.lstTasetarkastelu, Qt::Key_Down);
        EXPECT_EQ(w.lstTasetarkastelu->currentRow(), 3);
        EXPECT_EQ(w.lblPeruslohko->text(), "");
        EXPECT_EQ(w.txtSiirraN->text(), "");
        QTest::keyClick(w.lstTasetarkastelu, Qt::Key_Up);
        EXPECT_EQ(w.lblPeruslohko->text(), "1001, Kotipelto");
        EXPECT_EQ(w.txtSiirraN->text(), "-10");
        w.cmdSiirraSuunnitelmaan->click();
    });
    double n = 1, p = 1;
    EXPECT_TRUE(frmTaseToimenpide::HaeToimenpidesuunnitelmanNPkorjaus(plan, "1001", "2011", n, p));
    EXPECT_DOUBLE_EQ(n, -10);
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join('\n').toStdString();
}

} // namespace
