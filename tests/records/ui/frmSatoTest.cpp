// The harvest calculator moves its results into the ledger page's two boxes of
// the harvest, each as that box takes it.
#include "records/ui/frmSato.h"

#include "common/ui/WhenShown.h"
#include "support/GlobalStateFixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

using common_ui_tests::whenShown;

class frmSatoTest : public testing_support::GlobalStateFixture {
protected:
    // The calculator over harvest II of a 2.5 ha parcel: loads and their weight
    // per hectare worked out and moved; whether it closed.
    bool siirra(const QString& lkm, const QString& paino)
    {
        whenShown<frmSato>([&](frmSato& d) {
            d.txtLkm->setText(lkm);
            d.txtYksikkopaino->setText(paino);
            d.cmbIlmoitustapa->setCurrentIndex(1);
            d.cmdLaske->click();
            d.cmdSiirra->click();
            if (d.isVisible())
                d.cmdPeruuta->click();
        });
        return frmSato::LaskeSato(2.5, 2, &hehtaarilta, &lohkolta);
    }

    QLineEdit hehtaarilta;
    QLineEdit lohkolta;
};

TEST_F(frmSatoTest, AWholeTotalMovesWithoutItsZeroDecimalsAndAHalfKilogramIsTold)
{
    EXPECT_TRUE(siirra("3,5", "400"));
    EXPECT_EQ(hehtaarilta.text(), "1400,0");
    EXPECT_EQ(lohkolta.text(), "3500") << "the total box takes whole kilograms";
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join('\n').toStdString();

    hehtaarilta.clear();
    lohkolta.clear();
    EXPECT_FALSE(siirra("12,5", "330"));
    EXPECT_EQ(boxes.texts(), QStringList{"Ruudun \"Korjuu II yhteensä\" arvo \"10312,5\" ei kelpaa: se ei ole luku."});
    EXPECT_EQ(hehtaarilta.text(), "") << "nothing is moved";
    EXPECT_EQ(lohkolta.text(), "");
}

} // namespace
