/*
 * Opens the parcel dialog three times with the same basic data, types into it differently each
 * time and accepts, then checks what came back. The work on the dialog is queued before
 * PerustietojenMuutos is called, because that call opens the dialog and returns once it has
 * closed.
 */
#include "maps/ui/frmMuutaLohko.h"
#include "common/ui/WhenShown.h"
#include "support/GlobalStateFixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

using common_ui_tests::whenShown;

class frmMuutaLohkoTest : public testing_support::GlobalStateFixture {};

// The area box shows three decimals of an area that has more. Accepting with
// nothing typed changes nothing; a changed name keeps the area's own digits;
// a typed area is taken as typed.
TEST_F(frmMuutaLohkoTest, TheAreaIsTakenOnlyWhenTyped)
{
    // Five decimals, so that a value taken back from the box would be noticed: the box shows
    // 2.346, while the untouched area must come back as 2.34567.
    const float ala = 2.34567f;
    struct Tapaus {
        const char* nimi;
        std::function<void(frmMuutaLohko&)> kirjoita;
        bool muuttui;
        QString lohko;
        float ala;
    };
    const QList<Tapaus> tapaukset{
        {"nothing typed", [](frmMuutaLohko&) {}, false, "Kotipelto", ala},
        {"the name typed",
         [](frmMuutaLohko& d) {
             d.txtLohkonNimi->selectAll();
             QTest::keyClicks(d.txtLohkonNimi, "Rantapelto");
         },
         true, "Rantapelto", ala},
        {"the area typed",
         [](frmMuutaLohko& d) {
             d.txtPAla->selectAll();
             QTest::keyClicks(d.txtPAla, "2.35");
         },
         true, "Kotipelto", 2.35f},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        // Built anew for each case, since the call writes an accepted change into it.
        LohkonPerustiedot tiedot{"Kotipelto", "123", "1", ala};
        QString naytetty;
        whenShown<frmMuutaLohko>([&](frmMuutaLohko& d) {
            naytetty = d.txtPAla->text();
            t.kirjoita(d);
            d.cmdOK->click();
        });
        EXPECT_EQ(frmMuutaLohko::PerustietojenMuutos(tiedot), t.muuttui);
        EXPECT_EQ(naytetty, "2.346");
        EXPECT_EQ(tiedot.nimi, t.lohko);
        EXPECT_EQ(tiedot.ala, t.ala);
        EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join("|").toStdString();
    }
}

} // namespace
