/*
 * Tests the window that changes or repairs a listed plan, working on a copied registry and plan in
 * a temporary folder. One test covers which options and boxes are usable when no plan is given,
 * the other a repair, which first asks for a backup through a file dialog that the test operates
 * itself. In both, the callback must end by pressing cmdPeruuta, since neither a refusal nor a
 * finished repair closes the window.
 */
#include "plans/ui/frmSuunMuutos.h"
#include "common/ui/Tiedostodialogi.h"
#include "common/ui/WhenShown.h"
#include "plandb/Suunnitelmalista.h"
#include "state/GLOBAL.h"
#include "support/GlobalStateFixture.h"
#include "support/TestFolder.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

using common_ui_tests::whenShown;

namespace {

class frmSuunMuutosTest : public testing_support::GlobalStateFixture {
protected:
    // The settings must point into the test folder before a window opens, so that the registry and
    // plans it reads are the copies made here.
    frmSuunMuutosTest()
    {
        folder.copyReferenceDatabases();
        state().Asetukset.YhteinenTietokanta = folder.path("yhta10.db");
        state().Asetukset.Tietokansio = folder.path();
        state().Asetukset.Suunnitelmakansio = folder.path();
        plan = folder.copyTemplate("Tila.s10");
    }

    // Gives one flag per option in the order of optToiminto, so a single comparison covers the
    // whole group.
    static QList<bool> kaytettavat(const frmSuunMuutos& d)
    {
        QList<bool> tila;
        for (const QRadioButton* valinta : d.optToiminto)
            tila << valinta->isEnabled();
        return tila;
    }

    testing_support::TestFolder folder;
    QString plan;
    int refreshes = 0;
};

TEST_F(frmSuunMuutosTest, TheOptionsRuleTheBoxesAndARefusedNameKeepsTheWindow)
{
    whenShown<frmSuunMuutos>([](frmSuunMuutos& d) {
        // With an empty name and path the first three options are off and the last three on, and
        // none is preselected.
        EXPECT_EQ(kaytettavat(d), QList<bool>({false, false, false, true, true, true}));
        for (const QRadioButton* valinta : d.optToiminto)
            EXPECT_FALSE(valinta->isChecked());
        EXPECT_FALSE(d.cmdSelaa->isEnabled());
        EXPECT_TRUE(d.txtNimi[0]->isReadOnly());

        QTest::mouseClick(d.optToiminto[3], Qt::LeftButton);
        EXPECT_FALSE(d.txtNimi[0]->isReadOnly());
        EXPECT_TRUE(d.cmdSelaa->isEnabled());
        // Option 3 needs a list name and the box is still empty, so this gives the message checked
        // below and puts the focus in the name box.
        d.cmdOK->click();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.focusWidget(), d.txtNimi[0]);
        d.cmdPeruuta->click();
    });
    EXPECT_EQ(frmSuunMuutos::NaytaSuunMuutos("", "", [this] { ++refreshes; }), 0);
    EXPECT_EQ(boxes.texts(), QStringList{"Suunnitelman tunnus listassa puuttuu."});
    EXPECT_EQ(refreshes, 0);
}

// The backup before a repair is asked in Qt's save dialog: plans only, and a
// name typed without an extension gets the plan's.
TEST_F(frmSuunMuutosTest, RepairAsksTheBackupInTheSaveDialog)
{
    QStringList suodattimet;
    // The runner is shared by the whole program, so the earlier one is kept here and put back
    // after the window has closed.
    const auto edellinen = common::ui::setFileDialogRunner([&](QFileDialog& dialogi) {
        suodattimet = dialogi.nameFilters();
        EXPECT_EQ(dialogi.defaultSuffix(), "s10");
        EXPECT_EQ(dialogi.acceptMode(), QFileDialog::AcceptSave);
        dialogi.show();
        auto* nimi = dialogi.findChild<QLineEdit*>("fileNameEdit");
        EXPECT_NE(nimi, nullptr);
        // The lambda returns an int, which rules out ASSERT_NE; this check ends it as a rejected
        // dialog instead.
        if (!nimi)
            return int(QDialog::Rejected);
        EXPECT_EQ(nimi->text(), "Tila.s10");
        // The folder is read in the background; the proposed file is selected once it is in.
        auto* lista = dialogi.findChild<QListView*>("listView");
        EXPECT_TRUE(lista && QTest::qWaitFor([&] { return lista->selectionModel()->hasSelection(); }, 5000));
        // Typing a name takes it off the list, as the focus would do on a screen.
        lista->selectionModel()->clearSelection();
        nimi->setText("kopio");
        // Return accepts the dialog, which adds the default suffix: "kopio" becomes kopio.s10.
        QTest::keyClick(nimi, Qt::Key_Return);
        return dialogi.result();
    });
    whenShown<frmSuunMuutos>([](frmSuunMuutos& d) {
        QTest::mouseClick(d.optToiminto[5], Qt::LeftButton);
        d.cmdOK->click();
        EXPECT_TRUE(d.isVisible()) << "the window stays after a repair";
        d.cmdPeruuta->click();
    });
    frmSuunMuutos::NaytaSuunMuutos("Tila", plan, [this] { ++refreshes; });
    common::ui::setFileDialogRunner(edellinen);

    EXPECT_EQ(suodattimet, QStringList{"Suunnitelma (*.s10)"});
    EXPECT_TRUE(QFileInfo::exists(folder.path("kopio.s10")));
    EXPECT_EQ(boxes.texts(), QStringList({"Ennen tietokannan korjaamista, tee siitä varmuuskopio seuraavassa "
                                          "ikkunassa.",
                                          "Tietokannan korjaus on suoritettu."}));
    // The backup and the repaired plan hold the same content, so the repair of a sound plan
    // changes no data.
    EXPECT_EQ(testing_support::databaseContent(folder.path("kopio.s10")), testing_support::databaseContent(plan));
}

} // namespace
