/*
 * Drives the farm dialog and the planning-year dialog with real clicks and key presses, then
 * checks what they answer, what they leave in the shared state and which messages they raise. An
 * action is handed to whenShown first and runs inside the static call that opens the dialog, so it
 * has to be registered before that call and has to end by closing the dialog. Expectations inside
 * the action see the open dialog; those after the call see its result. The messages pile up in
 * boxes over a whole test, so the later counts include the earlier ones.
 */
#include "plans/ui/frmTilaJaVyohyke.h"
#include "common/Clock.h"
#include "common/ui/WhenShown.h"
#include "plans/ui/frmSuunnitteluvuosi.h"
#include "support/GlobalStateFixture.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTest>
#include <gtest/gtest.h>

using common_ui_tests::whenShown;

namespace {

class FarmDialogsTest : public testing_support::GlobalStateFixture {
protected:
    // A test may have fixed the date with setClock. The empty function takes that away, so the
    // fixed date can't leak into a test that runs later.
    ~FarmDialogsTest() override { common::setClock({}); }

    // Gives the checked states in button order, so one comparison shows both which button is
    // chosen and that no other is. With nothing chosen the list is all false.
    static QList<bool> valitut(const QList<QRadioButton*>& painikkeet)
    {
        QList<bool> tulos;
        for (const QRadioButton* p : painikkeet)
            tulos << p->isChecked();
        return tulos;
    }
};

TEST_F(FarmDialogsTest, AFarmWithoutDataIsAskedFromAnEmptyDialog)
{
    whenShown<frmTilaJaVyohyke>([this](frmTilaJaVyohyke& d) {
        EXPECT_EQ(d.windowTitle(), "Tilan nimi ja viljelyvyöhyke");
        EXPECT_EQ(d.txtTilanNimi->text(), "");
        EXPECT_EQ(valitut(d.btnVyohyke), QList<bool>(3, false));
        EXPECT_FALSE(d.lblOhje->isVisible());
        EXPECT_TRUE(d.chkVahennettyLannoitus->isEnabled());

        // OK on an empty dialog complains about the name first, although the zone is missing too,
        // and leaves the dialog open.
        d.OK->click();
        EXPECT_EQ(boxes.texts(), QStringList{"Tilalla ei ole nimeä"});
        EXPECT_TRUE(d.isVisible());

        // Sends 21 key presses to show the limit: the first 20 stay in the box and the last one
        // gives the first of the two beeps counted below.
        QTest::keyClicks(d.txtTilanNimi, QString(21, u'a'));
        EXPECT_EQ(d.txtTilanNimi->text(), QString(20, u'a')) << "the box takes 20 characters";
        d.txtTilanNimi->setText("Mäkelä");
        QTest::keyClicks(d.txtTiltu, "123456789");
        d.OK->click();
        // Message 0 was the missing name. value(1) gives an empty string if the second message
        // never came, so the check fails without reading past the list.
        EXPECT_EQ(boxes.texts().value(1), "Valitse vyöhyke");
        EXPECT_EQ(boxes.beeps, 2) << "the 21st character, and the zone missing";

        // A click on a zone moves the grazing zone with it: index 2 selects the second grazing
        // button, index 0 goes back to the first.
        d.btnVyohyke[2]->click();
        EXPECT_EQ(valitut(d.btnLaidunvyohyke), QList<bool>({false, true})) << "the north zone is in the north";
        d.btnVyohyke[0]->click();
        EXPECT_EQ(valitut(d.btnLaidunvyohyke), QList<bool>({true, false}));

        // The manure exception first, then reduced fertilisation: refused and unticked again.
        d.chkKotielaintila->click();
        d.chkVahennettyLannoitus->click();
        EXPECT_FALSE(d.chkVahennettyLannoitus->isChecked());
        EXPECT_EQ(boxes.texts().value(2), "Lisätoimenpidettä \"vähennetty lannoitus\" ja poikkeusta \"lannan 15kg P\" "
                                          "ei voida valita samanaikaisesti.");
        // Unlike reduced fertilisation, this choice may stand together with the manure exception
        // ticked above.
        d.chkLaajaperainenNurmituotanto->click();
        EXPECT_TRUE(d.chkLaajaperainenNurmituotanto->isChecked());

        d.optOsaTarkennettu->click();
        EXPECT_TRUE(d.cmdLohkot->isEnabled());
        d.OK->click();
    });
    // The argument 0 leaves the choices open; the next test passes 3 and finds them locked.
    const auto tulos = frmTilaJaVyohyke::KysyTilaJaVyohyke(0);
    ASSERT_TRUE(tulos);
    EXPECT_EQ(*tulos, (plans::Tilanasetukset{"Mäkelä", "123456789", 0, 0, "Tarkennettu", true, 2, 1}));
    EXPECT_EQ(state().LomakeHyvaksytty, -1);
    // Missing name, missing zone and the refused tick make three, so the last OK was accepted
    // without a message.
    EXPECT_EQ(boxes.messages.size(), 3);
}

TEST_F(FarmDialogsTest, PlannedParcelsLockTheChoicesButNotTheNameOrZones)
{
    whenShown<frmTilaJaVyohyke>([](frmTilaJaVyohyke& d) {
        EXPECT_EQ(d.txtTilanNimi->text(), "Aho");
        EXPECT_EQ(valitut(d.btnVyohyke), QList<bool>({false, true, false}));
        EXPECT_EQ(valitut(d.btnLaidunvyohyke), QList<bool>({false, true}));
        EXPECT_TRUE(d.optPerustaso->isChecked());
        EXPECT_TRUE(d.chkVahennettyLannoitus->isChecked());
        EXPECT_TRUE(d.lblOhje->isVisible());
        EXPECT_EQ(d.lblOhje->text(), "Ei voida muuttaa, sillä tilalla on suunniteltuja lohkoja.");
        // The widgets are of different classes, so the list is typed with their common base
        // QWidget. The class name in the failure text tells which kind was still enabled.
        for (QWidget* w :
             std::initializer_list<QWidget*>{d.optPerustaso, d.optTarkennettu, d.optOsaTarkennettu, d.chkKotielaintila,
                                             d.chkVahennettyLannoitus, d.chkLaajaperainenNurmituotanto})
            EXPECT_FALSE(w->isEnabled()) << w->metaObject()->className();
        for (QWidget* w : std::initializer_list<QWidget*>{d.txtTilanNimi, d.txtTiltu, d.btnVyohyke[0]})
            EXPECT_TRUE(w->isEnabled());
        d.Peruuta->click();
    });
    // Starts from the accepted value, so the 0 found afterwards must have been written by the
    // cancelled dialog. The action above runs during the next call, not before this line.
    state().LomakeHyvaksytty = -1;
    EXPECT_FALSE(frmTilaJaVyohyke::NaytaTilaJaVyohyke({"Aho", "9", 1, 2, "Perustaso", false, 1, 2}, 3));
    EXPECT_EQ(state().LomakeHyvaksytty, 0);
    EXPECT_TRUE(boxes.messages.isEmpty()) << "filling the boxes runs no interlock";
}

TEST_F(FarmDialogsTest, TheYearDialogProposesByTheDateAndConfirmsAnUnusualYear)
{
    // The proposal changes at the start of June: 1 June 2024 gives 2025, while 31 May 2024, set
    // further down, still gives 2024.
    common::setClock([] { return QDate(2024, 6, 1); });
    whenShown<frmSuunnitteluvuosi>([this](frmSuunnitteluvuosi& d) {
        EXPECT_EQ(d.windowTitle(), "Suunnitteluvuosi");
        EXPECT_EQ(d.txtVuosi->text(), "2025");
        // The proposed year is selected, so typing replaces it. The keys 20x5 therefore leave 205:
        // the old year is gone and the x is dropped.
        EXPECT_EQ(d.txtVuosi->selectedText(), "2025");
        QTest::keyClicks(d.txtVuosi, "20x5");
        EXPECT_EQ(d.txtVuosi->text(), "205") << "only digits are typed";
        d.txtVuosi->setText("2030");
        // The answer has to be set before the click that raises the question. No keeps the dialog
        // open with the year selected for retyping; Yes then lets the same 2030 through.
        boxes.answer(common::Answer::No);
        d.cmdOK->click();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.txtVuosi->selectedText(), "2030");
        boxes.answer(common::Answer::Yes);
        d.cmdOK->click();
    });
    EXPECT_EQ(frmSuunnitteluvuosi::KysyVuosi(), std::optional<QString>("2030"));
    EXPECT_EQ(boxes.texts(), QStringList(2, "Onko antamasi suunnitteluvuosi oikein?"));

    common::setClock([] { return QDate(2024, 5, 31); });
    whenShown<frmSuunnitteluvuosi>([](frmSuunnitteluvuosi& d) {
        EXPECT_EQ(d.txtVuosi->text(), "2024");
        d.cmdOK->click();
    });
    EXPECT_EQ(frmSuunnitteluvuosi::KysyVuosi(), std::optional<QString>("2024"));

    whenShown<frmSuunnitteluvuosi>([](frmSuunnitteluvuosi& d) {
        EXPECT_EQ(d.txtVuosi->text(), "2019") << "a given year is shown as it is";
        d.close();
    });
    EXPECT_EQ(frmSuunnitteluvuosi::KysyVuosi("2019"), std::nullopt) << "closing answers nothing";
    // Still the two questions about 2030: neither accepting the proposed 2024 nor closing with
    // 2019 asked anything.
    EXPECT_EQ(boxes.messages.size(), 2);
}

// The desktop's title bar shows the caption whole only when the dialog is at
// least as wide as the caption in the title-bar font and the bar's buttons.
TEST_F(FarmDialogsTest, TheYearDialogIsWideEnoughForItsCaption)
{
    whenShown<frmSuunnitteluvuosi>([](frmSuunnitteluvuosi& d) {
        const QFontMetrics otsikko(QFontDatabase::systemFont(QFontDatabase::TitleFont));
        // Leaves room for three title-bar buttons, each reckoned as wide as the bar is high.
        const int painikkeet = 3 * d.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &d);
        EXPECT_GE(d.width(), otsikko.horizontalAdvance(d.windowTitle()) + painikkeet);
        d.close();
    });
    frmSuunnitteluvuosi::KysyVuosi("2025");
}

} // namespace
