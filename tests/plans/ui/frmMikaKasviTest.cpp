/*
 * Checks the modal question for a crop's planning group: the word it returns and the
 * LomakeHyvaksytty flag it leaves in the shared state. For each case a callback is handed to
 * whenShown first, and only then does Kysy open the window, because Kysy does not return until the
 * callback has closed it. Each run first tries to accept with nothing chosen, then answers as the
 * case says.
 */
#include "plans/ui/frmMikaKasvi.h"
#include "common/ui/WhenShown.h"
#include "support/GlobalStateFixture.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using common_ui_tests::whenShown;

namespace {

using frmMikaKasviTest = testing_support::GlobalStateFixture;

// On the option's indicator, where a click always takes.
void napsauta(QRadioButton* optio)
{
    QTest::mouseClick(optio, Qt::LeftButton, {}, QPoint(6, optio->height() / 2));
}

TEST_F(frmMikaKasviTest, TheGroupIsChosenByAClick)
{
    // An option click is the whole answer: no case presses OK after it, yet Kysy returns the
    // group's word and the flag is -1. Both ways of cancelling give an empty word and 0. The word
    // is compared exactly, so the blank that ends "MUUT " counts.
    const struct {
        const char* nimi;
        std::function<void(frmMikaKasvi&)> toimi;
        QString sana;
        qint16 hyvaksytty;
    } cases[] = {
        {"cereal option", [](frmMikaKasvi& d) { napsauta(d.optRyhma[0]); }, "VILJA", -1},
        {"grass option", [](frmMikaKasvi& d) { napsauta(d.optRyhma[1]); }, "NURMI", -1},
        {"other crops keep the blank", [](frmMikaKasvi& d) { napsauta(d.optRyhma[2]); }, "MUUT ", -1},
        {"berry option", [](frmMikaKasvi& d) { napsauta(d.optRyhma[3]); }, "MARJA", -1},
        {"Hylkää", [](frmMikaKasvi& d) { QTest::mouseClick(d.Peruuta, Qt::LeftButton); }, "", 0},
        {"close box", [](frmMikaKasvi& d) { d.close(); }, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nimi);
        boxes.messages.clear();
        // The flag outlives the window, so without this reset a -1 from one case could still be
        // there in the next.
        state().LomakeHyvaksytty = 0;
        whenShown<frmMikaKasvi>([&](frmMikaKasvi& d) {
            EXPECT_EQ(d.windowTitle(), "Viljelykasvi");
            EXPECT_EQ(d.fraRyhma->title(), "Valitse kasvin suunnitteluryhmä");
            QStringList tekstit;
            for (QRadioButton* o : d.optRyhma) {
                tekstit << o->text();
                EXPECT_FALSE(o->isChecked()) << "nothing chosen when it opens";
                EXPECT_TRUE(o->isEnabled());
            }
            EXPECT_EQ(tekstit,
                      (QStringList{" Viljat, suojavilja, öljykasvit", " Nurmet, vihantarehukasvit",
                                   " Peruna, juurikas, herne, siemennurmet, kesanto, ym.", "Marjat, vihanneskasvit"}));
            EXPECT_FALSE(d.cmdKierto->isEnabled()) << "asked without a plan";

            // Without a group "Hyväksy" asks for one and the question stays.
            QTest::mouseClick(d.OK, Qt::LeftButton);
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(boxes.texts(), QStringList{"Valitse viljelykasviryhmä"});
            // value(0) gives a default message when the list is empty, so a missing box fails the
            // check instead of reading out of range.
            EXPECT_EQ(boxes.messages.value(0).icon, common::Icon::Warning);
            c.toimi(d);
        });
        EXPECT_EQ(frmMikaKasvi::Kysy(nullptr), c.sana);
        EXPECT_EQ(state().LomakeHyvaksytty, c.hyvaksytty);
    }
}

} // namespace
