/*
 * Opens the plan chooser through HaeSuunnitelma and checks what it shows, what it says and the
 * path it returns, which is empty when no plan was accepted. A test first makes plan files under a
 * temporary home folder and fills the plan registry in GLOBAL::state(), because the dialog's start
 * folder follows from these. It then queues its work with whenShown and calls HaeSuunnitelma. The
 * queued function runs during that call and has to end the dialog by accepting, cancelling or
 * closing it. Messages go to a recording presenter, so their absence is checked as well. The
 * shared state is emptied before and after a test.
 */
#include "plans/ui/frmHaeEntinen.h"
#include "common/ScopedEnvironment.h"
#include "common/ui/WhenShown.h"
#include "plandb/Kirjoitussuoja.h"
#include "state/GLOBAL.h"
#include "support/RecordingPresenter.h"
#include "support/TestFolder.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <gtest/gtest.h>

using common_ui_tests::clickLine;
using common_ui_tests::whenShown;

namespace {

const QString notAPlan = "Avattava tiedosto ei ole Aravo -tietokanta";
const QString inUse = "Tietokanta on avattu jo toiseen ohjelmaan (Aravo tai tämä ohjelma). Sitä ei voi avata yhtä "
                      "aikaa kahteen ohjelmaan.";

QStringList lines(const QListWidget& list)
{
    QStringList texts;
    for (int i = 0; i < list.count(); ++i)
        texts << list.item(i)->text();
    return texts;
}

// Finds a line by the folder path stored in it, compared character by character, so the path must
// be in the same cleaned form as the tree's. The iterator also visits lines under collapsed
// folders. Gives null when the tree has no such folder.
QTreeWidgetItem* folderLine(QTreeWidget& tree, const QString& path)
{
    for (QTreeWidgetItemIterator it(&tree); *it; ++it) {
        if ((*it)->data(0, Qt::UserRole).toString() == path)
            return *it;
    }
    return nullptr;
}

// A home folder of its own, with the plan folders each test asks for.
class frmHaeEntinenTest : public ::testing::Test {
protected:
    // The path is cleaned because the tests compare it as text with what the dialog shows. HOME
    // takes bytes, hence encodeName.
    frmHaeEntinenTest() : home(QDir::cleanPath(folder.path("koti"))), env("HOME", QFile::encodeName(home))
    {
        // Setting HOME names the folder but does not create it.
        QDir().mkpath(home);
        // The registry and the plans folder live in process-wide state, and a value left there
        // would change the dialog's start folder.
        rekisteroi({});
        GLOBAL::state().Asetukset.Suunnitelmakansio.clear();
    }
    ~frmHaeEntinenTest() override
    {
        rekisteroi({});
        GLOBAL::state().Asetukset.Suunnitelmakansio.clear();
    }
    // The plan registry as the start window last read it: these plans in this order.
    static void rekisteroi(const QStringList& polut)
    {
        // The list rows and the path collection are tied by the key, a number in one and its text
        // in the other. Two plans get the keys 1 and 2, so the second path is found under "2".
        // Both sides are replaced together to keep them matched.
        GLOBAL::State& tila = GLOBAL::state();
        QList<SuunnitelmalistanRivi> rivit;
        tila.colSuunnitelmienPolut.clear();
        for (const QString& polku : polut) {
            // The size is read before the row is added, so the first key is 1.
            const qint32 avain = qint32(rivit.size()) + 1;
            rivit << SuunnitelmalistanRivi{QFileInfo(polku).baseName(), avain};
            tila.colSuunnitelmienPolut.insert(QString::number(avain), polku);
        }
        tila.Suunnitelmalista.asetaRivit(rivit);
    }
    QString make(const QString& name) const
    {
        // Creates the folders above the file but not the file itself, so a name may contain
        // subfolders that do not exist yet.
        QDir().mkpath(QFileInfo(home + '/' + name).path());
        return QFileInfo(home + '/' + name).filePath();
    }
    QString plan(const QString& name) const
    {
        // The folder has to be there before the template is copied into it.
        make(name);
        return folder.copyTemplate("koti/" + name);
    }
    // A file with a plan's suffix but plain text inside: the list offers it, and opening it is
    // refused.
    QString text(const QString& name) const
    {
        make(name);
        return folder.write("koti/" + name, "ei tietokanta");
    }

    // The order of these members matters: the home path is built from the folder and the
    // environment from the home path, and members are initialised in the order of declaration.
    testing_support::TestFolder folder;
    QString home;
    common_tests::ScopedEnvironment env;
    testing_support::RecordingPresenter boxes;
};

TEST_F(frmHaeEntinenTest, OptionsAndStartFolderFollowTheVersionAsked)
{
    // This version's plans are where the registry's are.
    rekisteroi({plan("Tilat/Tila.s10"), plan("Tilat/Toinen.s10")});
    // Lies among the .s10 plans to show that the first case lists by suffix.
    text("Tilat/vanha.s90");
    plan("aravo90/Vanha.s90");
    // `checked` is the index of the marked option, 0 for Aravo 10 and 1 for Aravo 9. The second
    // row shows that onlyVersion9 outweighs the pattern: "*.s10" is asked for, yet the .s90 plans
    // are listed and the first option is disabled.
    const struct {
        QString pattern;
        bool onlyVersion9;
        bool withAravo91;
        bool firstEnabled;
        int checked;
        QString start;
        QStringList files;
    } cases[] = {
        {"*.s10", false, false, true, 0, "Tilat", {"Tila.s10", "Toinen.s10"}},
        {"*.s10", true, false, false, 1, "aravo90", {"Vanha.s90"}},
        {"*.s90", false, false, true, 1, "aravo90", {"Vanha.s90"}},
        {"*.s90", true, true, false, 1, "aravo91", {"Uusin.s90"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.pattern + " " + c.start).toStdString());
        // Made just before the last case, since its folder would win over aravo90 in the earlier
        // ones. In the last case both exist and aravo91 is chosen.
        if (c.withAravo91)
            plan("aravo91/Uusin.s90");
        whenShown<frmHaeEntinen>([&c, this](frmHaeEntinen& d) {
            EXPECT_EQ(d.windowTitle(), "Osoita suunnitelma");
            EXPECT_EQ(d.optSuunnitelma[0]->text(), "Aravo 10 (.s10)");
            EXPECT_EQ(d.optSuunnitelma[1]->text(), "Aravo 9 ( .s90 )");
            EXPECT_EQ(d.optSuunnitelma[0]->isEnabled(), c.firstEnabled);
            EXPECT_TRUE(d.optSuunnitelma[c.checked]->isChecked());
            EXPECT_EQ(d.lstHakemisto->currentItem()->data(0, Qt::UserRole).toString(), home + '/' + c.start);
            EXPECT_EQ(d.lstAsema->currentData().toString(), home);
            EXPECT_EQ(lines(*d.fleTiedostot), c.files);
            d.cmdPeruuta->click();
        });
        // The cancel inside the queued function makes the result empty.
        EXPECT_EQ(frmHaeEntinen::HaeSuunnitelma(c.pattern, c.onlyVersion9), "");
    }
    EXPECT_TRUE(boxes.texts().isEmpty());
}

TEST_F(frmHaeEntinenTest, SinglePlanIsOfferedAndAcceptedWithItsOwnCase)
{
    // The upper-case suffix has to match the lower-case pattern, and the path must come back
    // spelled as on disk.
    const QString only = plan("aravo91/Ylätila 2009.S90");
    whenShown<frmHaeEntinen>([&only](frmHaeEntinen& d) {
        // With one plan in the start folder its line is current at once, so the open button works
        // without a click on the list.
        EXPECT_EQ(d.fleTiedostot->currentRow(), 0);
        EXPECT_EQ(d.lblHakemisto->text(), only);
        d.cmdAvaa->click();
    });
    EXPECT_EQ(frmHaeEntinen::HaeSuunnitelma("*.s90", true), only);
    EXPECT_TRUE(boxes.texts().isEmpty());
}

TEST_F(frmHaeEntinenTest, RefusalsKeepTheDialogOpen)
{
    // With no registered plans nor a data folder the lists start in the home folder.
    text("Kansio/Teksti.s10");
    const QString held = plan("Kansio/Varattu.s10");
    const QString free = plan("Kansio/Vapaa.s10");
    // Holding the lock makes this plan look open in another program. It is kept until the test
    // ends, because the dialog tries the plan while it runs.
    const auto lock = plandb::PlanLock::take(held);
    ASSERT_TRUE(lock);

    whenShown<frmHaeEntinen>([this, held, free](frmHaeEntinen& d) {
        // Takes the messages and empties the store, so a check sees what was said since the
        // previous one.
        const auto said = [this] {
            const QStringList texts = boxes.texts();
            boxes.messages.clear();
            return texts;
        };
        EXPECT_EQ(d.lblHakemisto->text(), home);
        // An emptied path field is the case of nothing being pointed at, which gets a message,
        // unlike the folder further down.
        d.txtPolku->clear();
        d.cmdAvaa->click();
        EXPECT_EQ(said(), QStringList{"Valitse kansio"});

        // A single click shows a folder's plans without choosing one.
        clickLine(*d.lstHakemisto, folderLine(*d.lstHakemisto, home + "/Kansio"));
        EXPECT_EQ(d.lblHakemisto->text(), home + "/Kansio");
        // The text file is listed like the others because its content is looked at when it is
        // opened. The lines used below are 0 for Teksti, 1 for Vapaa and 2 for Varattu.
        EXPECT_EQ(lines(*d.fleTiedostot), (QStringList{"Teksti.s10", "Vapaa.s10", "Varattu.s10"}));
        EXPECT_EQ(d.fleTiedostot->currentRow(), -1);
        d.cmdAvaa->click();
        EXPECT_TRUE(said().isEmpty()) << "a folder is quietly refused";

        clickLine(*d.fleTiedostot, d.fleTiedostot->item(0));
        EXPECT_EQ(d.lblHakemisto->text(), home + "/Kansio/Teksti.s10");
        d.cmdAvaa->click();
        // The refusal is followed by a full stop, a carriage return and the path of the file.
        EXPECT_EQ(said(), QStringList{notAPlan + ".\rTiedosto: " + home + "/Kansio/Teksti.s10"});

        clickLine(*d.fleTiedostot, d.fleTiedostot->item(2));
        d.cmdAvaa->click();
        EXPECT_EQ(said(), QStringList{inUse});
        // After a refusal the dialog stays and is not marked as accepted, so the user can choose
        // again.
        EXPECT_TRUE(d.isVisible());
        EXPECT_FALSE(d.Hyvaksytty);

        // The other version's pattern hides these plans.
        d.optSuunnitelma[1]->click();
        EXPECT_TRUE(lines(*d.fleTiedostot).isEmpty());
        // Going back to the first option lists the plans again, and the free one can be pointed
        // at.
        d.optSuunnitelma[0]->click();
        clickLine(*d.fleTiedostot, d.fleTiedostot->item(1));
        EXPECT_EQ(d.lblHakemisto->text(), free);
        // A usable plan is pointed at but not opened. Closing the window must then give an empty
        // result, as a cancel does.
        d.close();
    });
    EXPECT_EQ(frmHaeEntinen::HaeSuunnitelma("*.s10", false), "");
    EXPECT_TRUE(boxes.texts().isEmpty());
}

TEST_F(frmHaeEntinenTest, DrivesAndFoldersMoveTheLists)
{
    rekisteroi({plan("aravo100/Tila.s10")});
    plan("aravo100/Ali/Ainoa.s10");
    whenShown<frmHaeEntinen>([this](frmHaeEntinen& d) {
        // With the last argument true the folder is entered and its single plan is chosen. The
        // plain click in the test above leaves the file list without a current line.
        clickLine(*d.lstHakemisto, folderLine(*d.lstHakemisto, home + "/aravo100/Ali"), true);
        EXPECT_EQ(d.lstHakemisto->currentItem()->data(0, Qt::UserRole).toString(), home + "/aravo100/Ali");
        EXPECT_EQ(d.lblHakemisto->text(), home + "/aravo100/Ali/Ainoa.s10") << "its only plan is offered";

        // Choosing another drive moves the folder tree to that drive's root.
        d.lstAsema->setCurrentIndex(d.lstAsema->findData("/"));
        EXPECT_EQ(d.lstHakemisto->currentItem()->data(0, Qt::UserRole).toString(), "/");

        // A drive that cannot be read: told, and back to the home folder.
        d.lstAsema->addItem("/ei/ole/asema", "/ei/ole/asema");
        // The entry was added by the test and is the last one. Making it current starts the
        // reading that fails.
        d.lstAsema->setCurrentIndex(d.lstAsema->count() - 1);
        EXPECT_EQ(boxes.texts(), QStringList{"Asemaa /ei/ole/asema ei pysytytä lukemaan."});
        // The drive list goes back too, so it agrees with the folder tree again.
        EXPECT_EQ(d.lstAsema->currentData().toString(), home);
        EXPECT_EQ(d.lstHakemisto->currentItem()->data(0, Qt::UserRole).toString(), home);
        d.cmdPeruuta->click();
    });
    EXPECT_EQ(frmHaeEntinen::HaeSuunnitelma("*.s10", false), "");
}

// Moving in the folder tree with the arrow keys shows each folder's plans as a
// click does, without choosing one; the tree stays as it is.
TEST_F(frmHaeEntinenTest, ArrowKeysInTheFolderTreeShowTheFolderMovedTo)
{
    rekisteroi({plan("Kansio/Tila.s10")});
    plan("Kansio/Ali/Ainoa.s10");
    plan("Kansio/Muu/Eka.s10");
    plan("Kansio/Muu/Toka.s10");
    whenShown<frmHaeEntinen>([this](frmHaeEntinen& d) {
        // Keys go to whichever widget has the focus and not straight to the tree, so a move that
        // lost the focus would make the next step fail.
        const auto press = [](Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); };
        const auto current = [&d] { return d.lstHakemisto->currentItem()->data(0, Qt::UserRole).toString(); };
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        d.lstHakemisto->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), d.lstHakemisto);
        // The registered plan's folder is the start, with Ali and Muu below it.
        ASSERT_EQ(current(), home + "/Kansio");

        // Two steps down and the same way back. Ali and Kansio hold one plan apiece, the case
        // where a plan could be chosen by mistake, while Muu has two.
        const struct {
            Qt::Key key;
            QString folder;
            QStringList files;
        } moves[] = {
            {Qt::Key_Down, "/Kansio/Ali", {"Ainoa.s10"}},
            {Qt::Key_Down, "/Kansio/Muu", {"Eka.s10", "Toka.s10"}},
            {Qt::Key_Up, "/Kansio/Ali", {"Ainoa.s10"}},
            {Qt::Key_Up, "/Kansio", {"Tila.s10"}},
        };
        for (const auto& m : moves) {
            SCOPED_TRACE(m.folder.toStdString());
            press(m.key);
            EXPECT_EQ(current(), home + m.folder);
            EXPECT_EQ(lines(*d.fleTiedostot), m.files);
            EXPECT_EQ(d.fleTiedostot->currentRow(), -1) << "a folder's only plan is not chosen";
            // With no file chosen, the label and the path field both name the folder.
            EXPECT_EQ(d.lblHakemisto->text(), home + m.folder);
            EXPECT_EQ(d.txtPolku->text(), home + m.folder);
        }
        EXPECT_NE(folderLine(*d.lstHakemisto, home + "/Kansio/Muu"), nullptr) << "the tree was not rebuilt";
        d.cmdPeruuta->click();
    });
    EXPECT_EQ(frmHaeEntinen::HaeSuunnitelma("*.s10", false), "");
    EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join('\n').toStdString();
}

// New plans are offered in the user's plans folder: the chooser starts there
// when no registered plan is on disk, and in the folder of most of the
// registered plans when there are some.
TEST_F(frmHaeEntinenTest, StartsWhereTheUsersPlansAre)
{
    // Written without the closing slash that the setting has, as the dialog shows the folder
    // without it.
    const QString data = home + "/Documents/Aravo";
    const QString uusi = plan("Documents/Aravo/Uusi tila.s10");
    GLOBAL::state().Asetukset.Suunnitelmakansio = data + '/';
    const QString tilat = home + "/Tilat";
    const QString muualla = plan("Muualla/Yksi.s10");
    // The files are made while the table is being built, so they are on disk for all the cases and
    // just the registry changes. A registered plan that is gone does not count. Tilat wins with
    // two plans against one. With one plan each in Muualla and the plans folder, the folder of the
    // plan registered first is taken.
    const struct {
        QStringList registered;
        QString start;
    } cases[] = {
        {{}, data},
        {{home + "/Poistettu/Ei ole.s10"}, data},
        {{muualla, plan("Tilat/A.s10"), plan("Tilat/B.s10")}, tilat},
        {{muualla, uusi}, home + "/Muualla"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start.toStdString());
        rekisteroi(c.registered);
        whenShown<frmHaeEntinen>([&c](frmHaeEntinen& d) {
            EXPECT_EQ(d.lstHakemisto->currentItem()->data(0, Qt::UserRole).toString(), c.start);
            // The path field and the label start out with the same text.
            EXPECT_EQ(d.txtPolku->text(), d.lblHakemisto->text());
            d.cmdPeruuta->click();
        });
        EXPECT_EQ(frmHaeEntinen::HaeSuunnitelma("*.s10", false), "");
    }
    EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join('\n').toStdString();
}

// A folder typed into the path field moves the lists there; a plan typed by its
// path (with "~" for the home folder) is accepted as if pointed at.
TEST_F(frmHaeEntinenTest, TakesATypedPath)
{
    // The folder name begins with a dot, which hides it on Unix, so this also shows that a typed
    // path leads into a hidden folder.
    const QString kaukana = plan(".piilo/syva/Tila.s10");
    whenShown<frmHaeEntinen>([this, kaukana](frmHaeEntinen& d) {
        d.txtPolku->setFocus();
        // Selecting the old text makes the typing replace it.
        d.txtPolku->selectAll();
        QTest::keyClicks(d.txtPolku, "/ei/ole/tallaista");
        QTest::keyClick(d.txtPolku, Qt::Key_Return);
        EXPECT_EQ(boxes.texts(), QStringList{"Kansiota tai tiedostoa /ei/ole/tallaista ei löydy."});
        EXPECT_TRUE(d.isVisible());
        boxes.messages.clear();

        d.txtPolku->selectAll();
        // "~" is expanded to the home folder and the closing slash is dropped, as the tree's path
        // below shows.
        QTest::keyClicks(d.txtPolku, "~/.piilo/syva/");
        QTest::keyClick(d.txtPolku, Qt::Key_Return);
        EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join('\n').toStdString();
        EXPECT_TRUE(d.isVisible()) << "a folder is only moved to";
        EXPECT_EQ(d.lstHakemisto->currentItem()->data(0, Qt::UserRole).toString(), home + "/.piilo/syva");
        EXPECT_EQ(lines(*d.fleTiedostot), QStringList{"Tila.s10"});
        EXPECT_EQ(d.lblHakemisto->text(), kaukana) << "its only plan is offered";

        d.txtPolku->selectAll();
        QTest::keyClicks(d.txtPolku, "~/.piilo/syva/Tila.s10");
        // This Return accepts the plan and ends the dialog, so no button is pressed afterwards.
        QTest::keyClick(d.txtPolku, Qt::Key_Return);
    });
    EXPECT_EQ(frmHaeEntinen::HaeSuunnitelma("*.s10", false), kaukana);
    EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join('\n').toStdString();
}

// Passing into the file list with Tab or Shift+Tab leaves a typed path as it is,
// and Enter there takes the typed path; a file moved to with the arrows is taken.
TEST_F(frmHaeEntinenTest, TabIntoTheFileListKeepsATypedPath)
{
    // Two plans in the start folder mean that none is chosen beforehand. The typed plan is in
    // another folder, so if it is returned it can have come from the path field alone.
    rekisteroi({plan("Tilat/Tila.s10"), plan("Tilat/Toinen.s10")});
    const QString muualla = plan("Muualla/Yksi.s10");
    const QString eiOle = home + "/Muualla/Ei ole.s10";
    // Both directions are tried because Tab and Shift+Tab reach the file list from different
    // neighbours.
    const struct {
        QString typed;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QString accepted; // empty: refused, and the dialog stays
    } cases[] = {
        {muualla, Qt::Key_Tab, Qt::NoModifier, muualla},
        {muualla, Qt::Key_Backtab, Qt::ShiftModifier, muualla},
        {eiOle, Qt::Key_Tab, Qt::NoModifier, ""},
        {eiOle, Qt::Key_Backtab, Qt::ShiftModifier, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.typed + (c.key == Qt::Key_Tab ? " Tab" : " Shift+Tab")).toStdString());
        // The refused cases leave a message behind, which would otherwise be counted in the next
        // case.
        boxes.messages.clear();
        whenShown<frmHaeEntinen>([&c](frmHaeEntinen& d) {
            ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
            d.txtPolku->setFocus(Qt::MouseFocusReason);
            d.txtPolku->selectAll();
            QTest::keyClicks(d.txtPolku, c.typed);
            // The number of widgets on the way differs with the direction. The limit of 20 turns
            // an unreachable list into a failed ASSERT and not an endless loop.
            for (int i = 0; i < 20 && QApplication::focusWidget() != d.fleTiedostot; ++i)
                QTest::keyClick(QApplication::focusWidget(), c.key, c.modifiers);
            ASSERT_EQ(QApplication::focusWidget(), d.fleTiedostot);
            // Getting the focus must not write the list's own file over what was typed.
            EXPECT_EQ(d.txtPolku->text(), c.typed);
            QTest::keyClick(d.fleTiedostot, Qt::Key_Return);
            // A refusal leaves the dialog open, so it has to be cancelled here. An accepted path
            // has already ended it.
            if (c.accepted.isEmpty()) {
                EXPECT_TRUE(d.isVisible());
                d.cmdPeruuta->click();
            }
        });
        EXPECT_EQ(frmHaeEntinen::HaeSuunnitelma("*.s10", false), c.accepted);
        EXPECT_EQ(boxes.texts(),
                  c.accepted.isEmpty() ? QStringList{"Kansiota tai tiedostoa " + eiOle + " ei löydy."} : QStringList{});
    }

    // Tab in, then an arrow: the file moved to is the choice.
    whenShown<frmHaeEntinen>([this](frmHaeEntinen& d) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        d.txtPolku->setFocus(Qt::MouseFocusReason);
        d.txtPolku->selectAll();
        QTest::keyClicks(d.txtPolku, home + "/Muualla/Yksi.s10");
        // A single Shift+Tab is enough here, as the file list comes right before the path field.
        QTest::keyClick(d.txtPolku, Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_EQ(QApplication::focusWidget(), d.fleTiedostot);
        QTest::keyClick(d.fleTiedostot, Qt::Key_Down);
        ASSERT_NE(d.fleTiedostot->currentItem(), nullptr);
        // The arrow replaces the typed path with the file in the listed folder, Tilat, although
        // the typed plan was in Muualla.
        EXPECT_EQ(d.txtPolku->text(), home + "/Tilat/" + d.fleTiedostot->currentItem()->text());
        QTest::keyClick(d.fleTiedostot, Qt::Key_Return);
    });
    const QString valittu = frmHaeEntinen::HaeSuunnitelma("*.s10", false);
    // Either plan will do: which line the arrow lands on depends on where the list's current line
    // was before the key.
    EXPECT_TRUE(valittu == home + "/Tilat/Tila.s10" || valittu == home + "/Tilat/Toinen.s10") << valittu.toStdString();
}

} // namespace
