/*
 * Tests one file dialog in its four uses: naming a new plan, opening a plan, browsing for one and
 * saving one under a new name. Each use is a static call that blocks until the dialog closes and
 * returns the chosen path, or an empty string when nothing was chosen, so the user's actions are
 * handed to whenShown beforehand. Message boxes are collected in boxes and compared after the
 * call. The fixture's folder mixes a real plan with files that should be hidden or refused.
 */
#include "plans/ui/frmTiedostot.h"
#include "common/ScopedEnvironment.h"
#include "common/ui/Ohje.h"
#include "common/ui/WhenShown.h"
#include "support/GlobalStateFixture.h"
#include "support/TestFolder.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <gtest/gtest.h>

using common_ui_tests::clickLine;
using common_ui_tests::whenShown;

namespace {

// Keeps the order of the rows, so comparing the result checks the sorting as well as the names.
QStringList lines(const QListWidget& list)
{
    QStringList texts;
    for (int i = 0; i < list.count(); ++i)
        texts << list.item(i)->text();
    return texts;
}

QListWidgetItem* fileLine(const QListWidget& list, const QString& name)
{
    const auto found = list.findItems(name, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.first();
}

// Searches nested folders too and compares the full path kept in the item's user data, since
// folders in different places can have the same name. Gives null when the path is not in the tree.
QTreeWidgetItem* folderLine(QTreeWidget& tree, const QString& path)
{
    for (QTreeWidgetItemIterator it(&tree); *it; ++it) {
        if ((*it)->data(0, Qt::UserRole).toString() == path)
            return *it;
    }
    return nullptr;
}

// Types the name as the user does and presses "Hyväksy".
void typeAndAccept(frmTiedostot& d, const QString& name)
{
    // The box may already hold a name, as when saving under a new one, so it is selected for the
    // typing to replace it.
    d.txtTiedosto->selectAll();
    QTest::keyClicks(d.txtTiedosto, name);
    d.OK->click();
}

class frmTiedostotTest : public testing_support::GlobalStateFixture {
protected:
    // Vanha.s10 is a real plan, Teksti.s10 has the right extension but only text inside, and
    // muistio.txt should be filtered out. The plan's content is taken here, before a test can
    // touch it, for later comparison with the copies.
    frmTiedostotTest()
    {
        state().Asetukset.Tietokansio = folder.path();
        state().Asetukset.Suunnitelmakansio = folder.path();
        plan = folder.copyTemplate("Vanha.s10");
        content = testing_support::databaseContent(plan);
        folder.write("Teksti.s10", "ei tietokanta");
        folder.write("muistio.txt", "x");
        QDir().mkpath(folder.path("Alikansio"));
        folder.write("Alikansio/Toinen.s10", "x");
    }
    // The folder as the dialog shows it, without the closing "/".
    QString shown(const QString& name = QString()) const
    {
        return name.isEmpty() ? QDir::cleanPath(folder.path()) : folder.path(name);
    }

    testing_support::TestFolder folder;
    QString plan;
    QString content;
};

TEST_F(frmTiedostotTest, NewPlanNameIsTypedAndCheckedInThePlanFolder)
{
    whenShown<frmTiedostot>([this](frmTiedostot& d) {
        EXPECT_EQ(d.windowTitle(), "Uuden suunnitelman nimi");
        EXPECT_EQ(d.TiedTyyppi->currentText(), "Suunnitelma (*.s10)");
        EXPECT_EQ(d.lblPolku->text(), shown());
        EXPECT_EQ(d.Polku->currentItem()->data(0, Qt::UserRole).toString(), shown());
        // The extension filter leaves out muistio.txt, and the subfolder belongs to the tree, not
        // to this list.
        EXPECT_EQ(lines(*d.TiedLista), (QStringList{"Teksti.s10", "Vanha.s10"}));
        // A new plan's name must be typed, so the existing files are shown but cannot be picked.
        EXPECT_FALSE(d.TiedLista->isEnabled());
        EXPECT_EQ(d.txtTiedosto->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0x80));
        EXPECT_EQ(d.OK->text(), "Hyväksy");
        EXPECT_EQ(d.Peruuta->text(), "Hylkää");
        EXPECT_EQ(d.cmdOhje->text(), "Ohje");
        EXPECT_FALSE(d.OK->icon().isNull());

        // A refusal keeps the dialog open with the name box ready for another try.
        typeAndAccept(d, "Vanha");
        EXPECT_TRUE(d.isVisible());
        // The refused name must not be left behind as the result. "Vanha" clashes because it is
        // completed to Vanha.s10 before the check.
        EXPECT_EQ(d.pubUusiDBNimi, "");
        EXPECT_EQ(d.focusWidget(), d.txtTiedosto);
        // The outer blanks are dropped, the inner one is kept and the extension is added, which
        // gives "Uusi tila.s10".
        typeAndAccept(d, "  Uusi tila ");
    });
    EXPECT_EQ(frmTiedostot::KysyUudenSuunnitelmanNimi(), folder.path("Uusi tila.s10"));
    EXPECT_EQ(boxes.texts(), QStringList{"Antamasi nimi on jo käytössä. Muuta nimeä tai kansiota."});
    EXPECT_FALSE(QFileInfo::exists(folder.path("Uusi tila.s10"))) << "the caller makes the plan";
}

TEST_F(frmTiedostotTest, OpeningTakesAClickedFileOrADoubleClickedOne)
{
    whenShown<frmTiedostot>([](frmTiedostot& d) {
        EXPECT_EQ(d.windowTitle(), "Hae suunnitelman nimi");
        EXPECT_EQ(lines(*d.TiedLista), (QStringList{"Teksti.s10", "Vanha.s10"}));
        clickLine(*d.TiedLista, fileLine(*d.TiedLista, "Teksti.s10"));
        EXPECT_EQ(d.txtTiedosto->text(), "Teksti.s10");
        // The name and extension are fine, so the refusal comes from trying to read the file as a
        // plan.
        d.OK->click();
        EXPECT_TRUE(d.isVisible()) << "a text file is no plan";
        // A double click accepts by itself, with no press of OK.
        clickLine(*d.TiedLista, fileLine(*d.TiedLista, "Vanha.s10"), true);
    });
    EXPECT_EQ(frmTiedostot::HaeVanhaSuunnitelma(".s10", folder.path()), plan);
    EXPECT_EQ(boxes.texts(), QStringList{"Lohkotietojen lukeminen levyltä ei onnistu. Tarkista tiedostonimi.\n"
                                         "Tiedosto on: " +
                                         folder.path("Teksti.s10")});

    // An empty start folder is the program folder; the program's own browse starts there too.
    whenShown<frmTiedostot>([](frmTiedostot& d) { typeAndAccept(d, "Vanha"); });
    EXPECT_EQ(frmTiedostot::HaeVanhaSuunnitelma(".s10", ""), plan);
    whenShown<frmTiedostot>([this](frmTiedostot& d) {
        EXPECT_EQ(d.windowTitle(), "Avaa suunnitelma");
        EXPECT_EQ(d.lblPolku->text(), shown());
        typeAndAccept(d, "Vanha.s10");
    });
    EXPECT_EQ(frmTiedostot::SelaaSuunnitelma("A100SUUNNITELMA"), plan);
}

// The arrow keys move through the files as clicks do, each file's name going
// into the name box, and Enter accepts the one moved to. Passing through the
// list with Tab leaves a typed name as it is.
TEST_F(frmTiedostotTest, ArrowKeysPutTheFileMovedToInTheNameBox)
{
    whenShown<frmTiedostot>([](frmTiedostot& d) {
        // Keys go to whichever widget has the focus at that moment, so the test follows the real
        // tab order. That needs an active window, which is why it is waited for first.
        const auto press = [](Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); };
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        ASSERT_EQ(QApplication::focusWidget(), d.txtTiedosto);
        QTest::keyClicks(QApplication::focusWidget(), "Oma");
        press(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), d.TiedLista);
        EXPECT_EQ(d.txtTiedosto->text(), "Oma");
        // Tab made the first row, Teksti.s10, current without touching the name box. Down
        // therefore lands on the second row, Up returns to the first and End goes to the last,
        // Vanha.s10.
        press(Qt::Key_Down);
        EXPECT_EQ(d.TiedLista->currentItem()->text(), "Vanha.s10");
        EXPECT_EQ(d.txtTiedosto->text(), "Vanha.s10");
        press(Qt::Key_Up);
        EXPECT_EQ(d.txtTiedosto->text(), "Teksti.s10");
        press(Qt::Key_End);
        EXPECT_EQ(d.txtTiedosto->text(), "Vanha.s10");
        press(Qt::Key_Return);
    });
    EXPECT_EQ(frmTiedostot::HaeVanhaSuunnitelma(".s10", folder.path()), plan);
    EXPECT_TRUE(boxes.texts().isEmpty());
}

TEST_F(frmTiedostotTest, FoldersAndDrivesMoveTheLists)
{
    // The drive list offers the home folder, so HOME is pointed at a known folder before the
    // dialog is built.
    const QString home = folder.path("koti");
    QDir().mkpath(home);
    const common_tests::ScopedEnvironment env("HOME", QFile::encodeName(home));
    whenShown<frmTiedostot>([this, home](frmTiedostot& d) {
        // A name is put in the box first, so that the emptying after the folder change can be
        // seen.
        d.txtTiedosto->setText("jotain");
        clickLine(*d.Polku, folderLine(*d.Polku, shown("Alikansio")), true);
        EXPECT_EQ(d.lblPolku->text(), shown("Alikansio"));
        EXPECT_EQ(lines(*d.TiedLista), QStringList{"Toinen.s10"});
        EXPECT_EQ(d.txtTiedosto->text(), "") << "a new folder empties the name";

        clickLine(*d.Polku, folderLine(*d.Polku, shown()), true);
        EXPECT_EQ(d.kansio(), shown());

        // A drive that cannot be read is given up and the list shows the folder's drive again.
        const int before = d.Asema->currentIndex();
        // The added entry names a folder that does not exist. Choosing it gives the "Väärä polku."
        // box, after which both the drive index and the folder are as before.
        d.Asema->addItem("/ei/ole/asema", "/ei/ole/asema");
        d.Asema->setCurrentIndex(d.Asema->count() - 1);
        EXPECT_EQ(d.Asema->currentIndex(), before);
        EXPECT_EQ(d.kansio(), shown());

        // The entries are found by the path stored with them, not by their visible text.
        d.Asema->setCurrentIndex(d.Asema->findData(home));
        EXPECT_EQ(d.lblPolku->text(), home);
        d.Asema->setCurrentIndex(d.Asema->findData("/"));
        EXPECT_EQ(d.lblPolku->text(), "/");
        d.Peruuta->click();
    });
    // Cancelling answers empty, however far the user has moved from the start folder.
    EXPECT_EQ(frmTiedostot::HaeVanhaSuunnitelma(".s10", folder.path()), "");
    EXPECT_EQ(boxes.texts(), QStringList{"Väärä polku."});
}

TEST_F(frmTiedostotTest, SaveAsCopiesThePlanUnderTheNewName)
{
    whenShown<frmTiedostot>([this](frmTiedostot& d) {
        EXPECT_EQ(d.windowTitle(), "Tallenna uudella nimellä");
        EXPECT_EQ(d.TiedTyyppi->currentText(), "Suunnitelma (*.s10)");
        EXPECT_EQ(d.txtTiedosto->text(), "Vanha.s10");
        EXPECT_EQ(d.lblPolku->text(), shown());
        clickLine(*d.Polku, folderLine(*d.Polku, shown("Alikansio")), true);
        // Opening a plan clears the name on a folder change, but here the user is most likely to
        // want the same name elsewhere.
        EXPECT_EQ(d.txtTiedosto->text(), "Vanha.s10") << "saving as keeps the name in another folder";
        typeAndAccept(d, "Kopio");
    });
    EXPECT_EQ(frmTiedostot::TallennaNimella(plan), folder.path("Alikansio/Kopio.s10"));
    EXPECT_EQ(testing_support::databaseContent(folder.path("Alikansio/Kopio.s10")), content);

    // Over an existing file only when the user says so.
    boxes.answer(common::Answer::No);
    // The double click on Teksti.s10 asks about overwriting and gets the No set above, so the
    // dialog stays open. Typing "Teksti" asks again, and this time the file is replaced, which is
    // why the same question is expected twice.
    whenShown<frmTiedostot>([](frmTiedostot& d) {
        clickLine(*d.TiedLista, fileLine(*d.TiedLista, "Teksti.s10"), true);
        EXPECT_TRUE(d.isVisible());
        typeAndAccept(d, "Teksti");
    });
    EXPECT_EQ(frmTiedostot::TallennaNimella(plan), folder.path("Teksti.s10"));
    EXPECT_EQ(testing_support::databaseContent(folder.path("Teksti.s10")), content);
    EXPECT_EQ(boxes.texts(), QStringList(2, "Tiedosto on jo olemassa. Tallenna päälle?"));

    // As itself: asked, accepted, and nothing is copied.
    whenShown<frmTiedostot>([](frmTiedostot& d) { d.OK->click(); });
    // The result is empty although the user accepted, so a caller cannot tell saving a plan over
    // itself from a cancel.
    EXPECT_EQ(frmTiedostot::TallennaNimella(plan), "");
    EXPECT_EQ(testing_support::databaseContent(folder.path("Vanha.s10")), content);
}

TEST_F(frmTiedostotTest, CancelOrCloseAnswersEmpty)
{
    const std::function<QString()> purposes[] = {
        [] { return frmTiedostot::HaeVanhaSuunnitelma(".s10", ""); },
        [] { return frmTiedostot::KysyUudenSuunnitelmanNimi(); },
        [this] { return frmTiedostot::TallennaNimella(plan); },
        [] { return frmTiedostot::SelaaSuunnitelma("A100SUUNNITELMA"); },
    };
    // Each use is opened twice, once for the button and once for the close box, and whenShown has
    // to be called again before each opening. A name is typed both times to show that cancelling
    // discards it.
    for (const auto& purpose : purposes) {
        whenShown<frmTiedostot>([](frmTiedostot& d) {
            d.txtTiedosto->setText("Uusi");
            d.cmdOhje->click();
            EXPECT_TRUE(d.isVisible()) << "help leaves the dialog open";
            d.Peruuta->click();
        });
        EXPECT_EQ(purpose(), "");
        whenShown<frmTiedostot>([](frmTiedostot& d) {
            d.txtTiedosto->setText("Uusi");
            d.close();
        });
        EXPECT_EQ(purpose(), "");
    }
    EXPECT_TRUE(boxes.texts().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(folder.path("Uusi.s10")));
    // The help opened through cmdOhje is still open after the dialogs have gone, so it is closed
    // here before the next test.
    PERUS::SuljeOhje();
}

TEST_F(frmTiedostotTest, FailuresBeforeTheDialogAnswerEmptyWithoutShowingIt)
{
    // No dialog is shown in any of these: a shown one would wait for ever.
    EXPECT_EQ(frmTiedostot::SelaaSuunnitelma("A90SUUNNITELMA"), "");
    // An unknown plan type is turned down silently, unlike the failures below.
    EXPECT_TRUE(boxes.texts().isEmpty());

    // A bare file name with no folder is refused just like a path into a missing folder, with the
    // same message.
    EXPECT_EQ(frmTiedostot::TallennaNimella("Vanha.s10"), "");
    EXPECT_EQ(frmTiedostot::TallennaNimella(folder.path("puuttuva/Vanha.s10")), "");
    EXPECT_EQ(boxes.texts(), QStringList(2, "Virhe tiedoston nimessä."));

    boxes.messages.clear();
    EXPECT_EQ(frmTiedostot::HaeVanhaSuunnitelma(".s10", folder.path("puuttuva")), "");
    // Asking for a new name takes its folder from the settings, so the missing folder has to be
    // set there instead of being passed in.
    state().Asetukset.Suunnitelmakansio = folder.path("puuttuva/");
    EXPECT_EQ(frmTiedostot::KysyUudenSuunnitelmanNimi(), "");
    // Has to stop the test when the count is wrong, because the next lines index both messages.
    ASSERT_EQ(boxes.messages.size(), 2);
    EXPECT_TRUE(boxes.messages[0].text.startsWith("Virhe ohjelman toiminnassa lomakkeella 'Hae suunnitelman nimi.'"));
    EXPECT_TRUE(boxes.messages[1].text.startsWith("Virhe ohjelman toiminnassa lomakkeella 'Anna suunnitelman nimi.'"));
}

} // namespace
