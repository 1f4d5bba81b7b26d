#include "shell/ui/frmTietoja.h"
#include "common/Ohjelmatiedot.h"
#include "support/GlobalStateFixture.h"

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

class frmTietojaTest : public testing_support::GlobalStateFixture {};

// The delivered seller texts keep no home page: nothing offers to browse one,
// and the maker's lines have no empty line for it.
TEST_F(frmTietojaTest, WithoutAHomePageThereIsNothingToBrowse)
{
    ASSERT_TRUE(common::kotisivu().isEmpty());
    frmTietoja tietoja;
    EXPECT_TRUE(tietoja.cmdSelaa->isHidden());
    bool valmistajanRivit = false;
    for (const QLabel* label : tietoja.findChildren<QLabel*>()) {
        if (!label->text().startsWith("Valmistaja: "))
            continue;
        valmistajanRivit = true;
        EXPECT_FALSE(label->text().contains("Kotisivu")) << label->text().toStdString();
        for (const QString& rivi : label->text().split('\n'))
            EXPECT_FALSE(rivi.section(':', 1).trimmed().isEmpty()) << rivi.toStdString();
    }
    EXPECT_TRUE(valmistajanRivit);
}

} // namespace
