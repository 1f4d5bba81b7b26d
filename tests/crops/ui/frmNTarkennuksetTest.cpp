/*
 * Checks the window that lists parcels with a nitrogen refinement, opened from a plan file and
 * filled directly from a record. The fixture supplies a parcel list whose rows carry the parcel
 * key under Qt::UserRole, and a refinement gets its parcel's name through that key. The first test
 * sets its callback before the static call that opens the window.
 */
#include "crops/ui/frmNTarkennukset.h"
#include "common/ui/WhenShown.h"
#include "support/GlobalStateFixture.h"
#include "support/TestFolder.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using common_ui_tests::whenShown;

class frmNTarkennuksetTest : public testing_support::GlobalStateFixture {
protected:
    frmNTarkennuksetTest()
    {
        for (const auto& [teksti, avain] : {std::pair{"Kotipelto, V", 2}, std::pair{"Mansikka, M", 3}}) {
            auto* rivi = new QListWidgetItem(teksti, &lohkolista);
            // The keys 2 and 3 differ from the row numbers 0 and 1, so a lookup by row would not
            // find the right parcel.
            rivi->setData(Qt::UserRole, avain);
        }
    }

    testing_support::TestFolder folder;
    QListWidget lohkolista;
};

TEST_F(frmNTarkennuksetTest, AFreshPlanShowsTheMessageAndThenTheEmptyWindow)
{
    bool naytetty = false;
    whenShown<frmNTarkennukset>([&](frmNTarkennukset& d) {
        naytetty = true;
        EXPECT_EQ(d.windowTitle(), "N- tarkennukset");
        EXPECT_EQ(d.lstLohkot->count(), 0);
        QTest::mouseClick(d.cmdSulje, Qt::LeftButton);
    });
    frmNTarkennukset::NaytaNTarkennukset(folder.copyTemplate(), lohkolista);
    EXPECT_TRUE(naytetty);
    // ASSERT, because messages[0] below needs an element.
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_EQ(boxes.messages[0].text, NTarkennuksetMalli::EiTarkennuksia);
}

TEST_F(frmNTarkennuksetTest, ChoosingAParcelShowsItsRefinement)
{
    clsNTarkennus t;
    t.lLohkonAvain = 3;
    t.iNTarkennuksenTyyppi = 3;
    t.dNAnalyysi = 40;
    t.iEuNtarkennusKg = -20;
    frmNTarkennukset d;
    d.Aseta({t}, lohkolista);
    // Only key 3 has a refinement, so "Kotipelto" gets no line.
    ASSERT_EQ(d.lstLohkot->count(), 1);
    EXPECT_EQ(d.lstLohkot->item(0)->text(), "Mansikka, M");
    // The figures stay blank until a line is clicked.
    EXPECT_EQ(d.lblTyyppi1->text(), "");
    d.show();
    common_ui_tests::clickLine(*d.lstLohkot, d.lstLohkot->item(0));
    EXPECT_EQ(d.lblTyyppi1->text(), "Analyysi oli myöhässä");
    EXPECT_EQ(d.lblAnalyysi1->text(), "40kg");
    EXPECT_EQ(d.lblMaara1->text(), "-20kg");
    EXPECT_EQ(d.lblTyyppi2->text(), "");
}

} // namespace
