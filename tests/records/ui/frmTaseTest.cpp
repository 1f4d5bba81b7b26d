#include "records/ui/frmTase.h"
#include "common/ui/WhenShown.h"
#include "plandb/PlanFixture.h"
#include "plandb/Tila.h"

#include <QCheckBox>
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

class frmTaseTest : public testing_support::PlanFixture {
protected:
    frmTaseTest()
    {
        basTIEDOSTOT::TallennaTilatiedot(plan, "Koivula", "123", 1, 1, "2025");
        const qint32 avain = lisaaLohko("Kotipelto", "111", "1", 2.5f);
        db().prepare("UPDATE KIRJANPITO SET kasvilaji = 'Ohra', yhtN = '120', yhtP = '15', sato1 = 'Puinti', "
                     "sato1KgHa = '5000', sato2 = 'Oljet', sato2KgHa = '2500' WHERE fKeyLohko = ?1")
            .bind(1, avain)
            .execute();
        platform::db::Database::closeIdle();
    }

    static int rivi(const QListWidget& lista, const QString& alku)
    {
        for (int i = 0; i < lista.count(); ++i)
            if (lista.item(i)->text().startsWith(alku))
                return i;
        return -1;
    }
};

TEST_F(frmTaseTest, AHarvestLineComputedAndAddedFromThisPlan)
{
    bool nahty = false;
    whenShown<frmTase>([&](frmTase& w) {
        nahty = true;
        EXPECT_EQ(w.windowTitle(), "Ravinnetaseet");
        EXPECT_EQ(w.lblKohdeTila->text(), "Koivula, 123");
        EXPECT_EQ(w.cmbTasevuodet->count(), 1);
        EXPECT_EQ(w.cmbKorjuutapa->count(), 8);
        for (QWidget* myohemmin :
             std::initializer_list<QWidget*>{w.cmdHaePitoisuus, w.chkSelaa, w.cmdPoistaTaserivi, w.cmdPoistaKokoVuosi,
                                             w.cmdTulosta, w.chkEtsiTasevienneista})
            EXPECT_FALSE(myohemmin->isEnabled());
        EXPECT_TRUE(w.cmdOhje->isEnabled());

        w.cmdAvaaSuunnitelma[2]->click();
        EXPECT_EQ(w.lblLahdeTiedosto->text(), plan);
        EXPECT_EQ(w.txtVuosi->text(), "2025");
        const int sato1 = rivi(*w.lstLohkot, "\t\tSato 1: Puinti");
        ASSERT_GE(sato1, 0);
        clickLine(*w.lstLohkot, w.lstLohkot->item(sato1));
        EXPECT_EQ(w.txtPeruslohko->text(), "111");
        EXPECT_EQ(w.txtLohkonAla->text(), "2,500");
        EXPECT_EQ(w.cmbKorjuutapa->currentText(), "Puinti");
        EXPECT_EQ(w.txtSatoKgHa->text(), "5000");

        // A typed point becomes a comma.
        QTest::keyClicks(w.txtKuivaAinePros, "86");
        QTest::keyClicks(w.txtSadonNPros, "1.8");
        QTest::keyClicks(w.txtSadonPPros, "0.4");
        EXPECT_EQ(w.txtSadonNPros->text(), "1,8");
        w.txtPitoisuudenSelite->setText("Ohra, jyvä");
        QTest::keyClicks(w.txtPitoisuudenLahde, "taulukkoarvo");
        w.cmdLaskeRavinteet->click();
        EXPECT_EQ(w.txtKuivaAinesato->text(), "4300");
        EXPECT_EQ(w.txtSadonN_kgHa->text(), "77,4");
        EXPECT_EQ(w.txtSadonP_kgHa->text(), "17,2");

        w.cmdLisaaTaseisiin->click();
        EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join('\n').toStdString();
        EXPECT_EQ(w.cmbTasevuodet->currentText(), "2025");
        ASSERT_GE(w.lstTaseet->currentRow(), 0);
        EXPECT_EQ(w.lstTaseet->currentItem()->text(), "\t1, 2,50ha. Puinti : N=77,4   P=17,2 kg/ha");
        EXPECT_EQ(rivi(*w.lstTaseet, "Tase N= "), w.lstTaseet->currentRow() + 3);

        // A refused check puts the focus on its field.
        w.txtSatoKgHa->setText("4 500");
        w.cmdLaskeRavinteet->click();
        EXPECT_EQ(boxes.texts(), QStringList{"Sadon määrä ei ole kelvollinen luku."});
        EXPECT_EQ(w.focusWidget(), w.txtSatoKgHa);
        w.cmdSulje->click();
    });
    frmTase::NaytaTaselaskenta(plan);
    EXPECT_TRUE(nahty);
    EXPECT_EQ(count("SELECT count(*) AS n FROM tbTaseet"), 1);
}

} // namespace
