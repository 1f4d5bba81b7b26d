/*
 * Drives the dialog that picks base parcels and a range of years, through four modal sessions on
 * the same object. Each whenShown handler is set up before the call to ValitseTulostettavatKierrot
 * that it serves, works the widgets while that call runs and ends by closing the dialog; the call
 * then returns the number of parcels chosen and fills the two output lists. The lists are handed
 * on from one call to the next, so the checks also show that old contents are replaced.
 */
#include "records/ui/frmTulostettavatKierrot.h"
#include "common/ui/WhenShown.h"
#include "plandb/Kierrot.h"
#include "plandb/PlanFixture.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

using common_ui_tests::clickLine;
using common_ui_tests::whenShown;
using TulostettavatKierrot::EiRajaa;

class frmTulostettavatKierrotTest : public testing_support::PlanFixture {
protected:
    static QStringList valitut(const QListWidget& lista)
    {
        QStringList tekstit;
        for (int i = 0; i < lista.count(); ++i)
            if (lista.item(i)->isSelected())
                tekstit << lista.item(i)->text();
        return tekstit;
    }
};

TEST_F(frmTulostettavatKierrotTest, AcceptNeedsAForwardRangeAndABaseParcelAndTheDialogIsFilledAgain)
{
    qint32 koti = 0;
    qint32 pelto = 0;
    {
        plandb::Kiertokirjoitin kirjoitin(db());
        koti = kirjoitin.lisaaPeruslohko("1-1", "Koti");
        pelto = kirjoitin.lisaaPeruslohko("2-2", "Pelto");
        const std::pair<qint32, QString> kierrot[] = {{koti, "2006"}, {pelto, "2005"}};
        // The later year is stored first, so the ascending years checked below cannot come from
        // the storage order.
        for (const auto& [lohko, vuosi] : kierrot) {
            KiertoRivi r;
            r.lFKeyPeruslohko = lohko;
            r.sAlkionTyyppi = "T";
            r.sVuosi = vuosi;
            kirjoitin.tallenna(r);
        }
    }
    frmTulostettavatKierrot dialogi;
    whenShown<frmTulostettavatKierrot>([this](frmTulostettavatKierrot& d) {
        EXPECT_EQ(d.windowTitle(), "Valitse tulostettavat");
        ASSERT_EQ(d.lstLohkot->count(), 2);
        EXPECT_EQ(d.lstLohkot->item(0)->text(), "Koti ,    1-1");
        EXPECT_EQ(d.cmbAloitusVuodet->currentText(), EiRajaa);
        // Three entries: the open end, 2005 and 2006.
        EXPECT_EQ(d.cmbLopetusVuodet->count(), 3);
        EXPECT_EQ(d.cmbLopetusVuodet->itemText(2), "2006");

        d.cmdHyvaksy->click();
        EXPECT_EQ(boxes.texts(), QStringList{"Valitse listasta tulostettavat lohkot."});
        d.cmdValitse[0]->click();
        EXPECT_EQ(valitut(*d.lstLohkot).size(), 2);
        d.cmdValitse[1]->click();
        EXPECT_TRUE(valitut(*d.lstLohkot).isEmpty());
        // The second line is clicked before the first, yet the keys come back with koti first:
        // they follow the list, not the clicks.
        clickLine(*d.lstLohkot, d.lstLohkot->item(1));
        clickLine(*d.lstLohkot, d.lstLohkot->item(0));

        d.cmbAloitusVuodet->setCurrentText("2006");
        d.cmbLopetusVuodet->setCurrentText("2005");
        d.cmdHyvaksy->click();
        EXPECT_EQ(boxes.texts().last(), "Aseta tulostusvuodet niin, että aloitus on pienempi kuin lopetus.");
        EXPECT_TRUE(d.isVisible());
        d.cmbAloitusVuodet->setCurrentText("2005");
        d.cmdHyvaksy->click();
    });
    QStringList avaimet;
    QStringList vuodet;
    EXPECT_EQ(dialogi.ValitseTulostettavatKierrot(plan, "T", avaimet, vuodet), 2);
    EXPECT_EQ(avaimet, (QStringList{"", QString::number(koti), QString::number(pelto)}));
    // A range from 2005 to 2005 gives that one year. Both output lists begin with an empty entry,
    // so the choices start at index 1.
    EXPECT_EQ(vuodet, QStringList{""} << "2005");
    // One message for the missing selection and one for the range from 2006 to 2005.
    EXPECT_EQ(boxes.messages.size(), 2);

    // Used again: filled afresh; equal years pass and an open end is not compared.
    whenShown<frmTulostettavatKierrot>([](frmTulostettavatKierrot& d) {
        EXPECT_TRUE(valitut(*d.lstLohkot).isEmpty());
        EXPECT_EQ(d.cmbAloitusVuodet->currentText(), EiRajaa);
        clickLine(*d.lstLohkot, d.lstLohkot->item(1));
        d.cmbAloitusVuodet->setCurrentText("2006");
        d.cmdHyvaksy->click();
    });
    EXPECT_EQ(dialogi.ValitseTulostettavatKierrot(plan, "T", avaimet, vuodet), 1);
    EXPECT_EQ(avaimet, (QStringList{"", QString::number(pelto)}));
    // A start of 2006 with an open end adds no year, so only the empty entry remains.
    EXPECT_EQ(vuodet, QStringList{""});

    // Cancelled or closed: nothing chosen.
    whenShown<frmTulostettavatKierrot>([](frmTulostettavatKierrot& d) {
        d.cmdValitse[0]->click();
        d.cmdPeruuta->click();
    });
    EXPECT_EQ(dialogi.ValitseTulostettavatKierrot(plan, "T", avaimet, vuodet), 0);
    whenShown<frmTulostettavatKierrot>([](frmTulostettavatKierrot& d) {
        d.cmdValitse[0]->click();
        d.close();
    });
    EXPECT_EQ(dialogi.ValitseTulostettavatKierrot(plan, "T", avaimet, vuodet), 0);
    // All lines were selected in both sessions, and an earlier call had left the key of pelto
    // here; leaving without accepting clears both.
    EXPECT_EQ(avaimet, QStringList{""});
    EXPECT_EQ(boxes.messages.size(), 2);
}

} // namespace
