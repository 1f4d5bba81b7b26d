/*
 * Checks how NaytaTiedostodialogi turns its arguments into a QFileDialog and the user's answer
 * into a path. A DialogScript replaces the step that would run the dialog, so each test's function
 * receives the prepared dialog, records its settings, acts as the user and returns the result
 * code. The fixture gives each test its own folder and a recorder of message boxes. A chosen file
 * comes back as a full path; a cancel, an unknown mode and a failure all come back as the empty
 * text, and only the failure shows a box.
 */
#include "common/ui/Tiedostodialogi.h"
#include "common/ui/Ohje.h"
#include "platform/help/ui/HelpWindow.h"
#include "support/RecordingPresenter.h"
#include "support/TestFolder.h"

#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The user's part in the dialog, installed for one test.
class DialogScript {
public:
    // Installing a runner returns the one it replaces, which is kept to be put back.
    explicit DialogScript(common::ui::FileDialogRunner user)
        : previous_(common::ui::setFileDialogRunner(std::move(user)))
    {
    }
    // The script's function refers to locals of the test. Scripts are declared after those locals
    // and so destroyed first, which removes the function before what it refers to is gone.
    ~DialogScript() { common::ui::setFileDialogRunner(previous_); }

private:
    common::ui::FileDialogRunner previous_;
};

// Writes a name into the shown dialog and presses Enter, as a user does (the
// test keyboard types no letters beyond ASCII, so the name is set at once).
int typeAndAccept(QFileDialog& dialog, const QString& name)
{
    // Shown without exec, so the call does not block: the key press is handled before keyClick
    // returns and the result can be read straight away.
    dialog.show();
    // Finds the name box by the object name Qt gives it in its own widget-based dialog. Without it
    // the result is -1, which is neither Accepted nor Rejected.
    auto* edit = dialog.findChild<QLineEdit*>("fileNameEdit");
    if (!edit)
        return -1;
    edit->setText(name);
    QTest::keyClick(edit, Qt::Key_Return);
    return dialog.result();
}

// Builds the filter list the dialog function expects, in which a NUL follows every text, the last
// one included. "Suunnitelmat" and "*.s10" become 12 + 1 + 5 + 1 = 19 characters. The NUL is added
// as a QChar because inside a plain literal it would end the text.
QString nulTerminated(const QStringList& texts)
{
    QString list;
    for (const QString& text : texts)
        list += text + QChar(0);
    return list;
}

class TiedostodialogiTest : public ::testing::Test {
protected:
    testing_support::TestFolder folder;
    testing_support::RecordingPresenter boxes;
};

TEST_F(TiedostodialogiTest, OpenDialogReturnsTheChosenFile)
{
    // The file has to exist, because the dialog is asked for existing files only and would not
    // accept a missing name.
    const QString plan = folder.write("Ylätila 2015.s10", "x");
    QStringList filters;
    QFileDialog::AcceptMode mode{};
    QFileDialog::FileMode fileMode{};
    QString directory, title, selectedFilter, typedAtStart;
    // The settings are copied out before the name is typed, so they show the dialog as the
    // function prepared it.
    DialogScript user([&](QFileDialog& dialog) {
        filters = dialog.nameFilters();
        selectedFilter = dialog.selectedNameFilter();
        mode = dialog.acceptMode();
        fileMode = dialog.fileMode();
        directory = dialog.directory().absolutePath();
        title = dialog.windowTitle();
        typedAtStart = dialog.findChild<QLineEdit*>("fileNameEdit")->text();
        return typeAndAccept(dialog, "Ylätila 2015.s10");
    });

    // The filter texts go in pairs, a description and its patterns. "*.s10;*.s90" has to come out
    // in Qt's form, with a space in place of the semicolon and the patterns in brackets after the
    // description, and the first pair is the one selected.
    const QString chosen = PERUS::NaytaTiedostodialogi(
        nullptr, PERUS::Avaus, folder.path(), "ei käytetä.s10",
        nulTerminated({"Suunnitelmat", "*.s10;*.s90", "Kaikki", "*.*"}), "s10",
        PERUS::FileMustExist | PERUS::PathMustExist | PERUS::HideReadOnly | PERUS::NoChangeDir, "Avaa suunnitelma");

    EXPECT_EQ(chosen, plan);
    EXPECT_EQ(filters, (QStringList{"Suunnitelmat (*.s10 *.s90)", "Kaikki (*.*)"}));
    EXPECT_EQ(selectedFilter, "Suunnitelmat (*.s10 *.s90)");
    EXPECT_EQ(mode, QFileDialog::AcceptOpen);
    EXPECT_EQ(fileMode, QFileDialog::ExistingFile);
    EXPECT_EQ(directory, QDir(folder.path()).absolutePath());
    EXPECT_EQ(title, "Avaa suunnitelma");
    // An open dialog starts without a name.
    EXPECT_EQ(typedAtStart, "");
    EXPECT_TRUE(boxes.messages.isEmpty());
}

TEST_F(TiedostodialogiTest, OpenDialogWithoutFileMustExistAcceptsANewName)
{
    QFileDialog::FileMode fileMode{};
    DialogScript user([&](QFileDialog& dialog) {
        fileMode = dialog.fileMode();
        return typeAndAccept(dialog, "uusi.s10");
    });
    // With no flags the dialog takes any name, so a file that is not there is accepted and its
    // path in the start folder returned.
    EXPECT_EQ(PERUS::NaytaTiedostodialogi(nullptr, PERUS::Avaus, folder.path(), "", "", "", 0),
              folder.path("uusi.s10"));
    EXPECT_EQ(fileMode, QFileDialog::AnyFile);
}

TEST_F(TiedostodialogiTest, SaveDialogProposesTheNameAndAddsTheDefaultExtension)
{
    struct Case {
        const char* what;
        QString extension;
        qint32 flags;
        QString typed;
        QString expected;
        bool confirmsOverwrite;
    };
    // The default extension may be given as a pattern: "*.s10" turns "Ylätila 2015" into "Ylätila
    // 2015.s10". A name that already has an extension, such as "kartta.dbf", is left alone. The
    // flags differ so that the overwrite question is seen both on and off.
    const Case cases[] = {
        {"extension added", "*.s10", PERUS::OverwritePrompt, "Ylätila 2015", "Ylätila 2015.s10", true},
        {"own extension kept", "s10", 0, "kartta.dbf", "kartta.dbf", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QString proposed;
        bool confirms = false;
        QFileDialog::AcceptMode mode{};
        // Made anew in each round, because it refers to variables that live for one round only.
        DialogScript user([&](QFileDialog& dialog) {
            proposed = dialog.findChild<QLineEdit*>("fileNameEdit")->text();
            // Qt's option is the negative one, so it is turned round to compare with the flag.
            confirms = !dialog.testOption(QFileDialog::DontConfirmOverwrite);
            mode = dialog.acceptMode();
            return typeAndAccept(dialog, c.typed);
        });
        EXPECT_EQ(PERUS::NaytaTiedostodialogi(nullptr, PERUS::Tallennus, folder.path(), "ehdotus.s10",
                                              nulTerminated({"Suunnitelmat", "*.s10"}), c.extension, c.flags),
                  folder.path(c.expected));
        EXPECT_EQ(proposed, "ehdotus.s10");
        EXPECT_EQ(confirms, c.confirmsOverwrite);
        EXPECT_EQ(mode, QFileDialog::AcceptSave);
    }
    EXPECT_TRUE(boxes.messages.isEmpty());
}

TEST_F(TiedostodialogiTest, CancelGivesTheEmptyTextWithoutABox)
{
    DialogScript user([](QFileDialog& dialog) {
        dialog.show();
        QTest::keyClick(&dialog, Qt::Key_Escape);
        return dialog.result();
    });
    // The script stays installed for both rounds, so opening and saving meet the same Esc.
    for (int mode : {PERUS::Avaus, PERUS::Tallennus}) {
        EXPECT_EQ(PERUS::NaytaTiedostodialogi(nullptr, mode, folder.path(), "a.s10", "", "s10", 0), "") << mode;
    }
    EXPECT_TRUE(boxes.messages.isEmpty());
}

TEST_F(TiedostodialogiTest, OtherModeShowsNothing)
{
    bool shown = false;
    DialogScript user([&](QFileDialog&) {
        shown = true;
        // Accepted is returned so that an empty answer could not be put down to a cancel if the
        // dialog were shown after all.
        return int(QDialog::Accepted);
    });
    // A mode of 2 is neither opening nor saving: the function has to return before it reaches the
    // runner, and without a message.
    EXPECT_EQ(PERUS::NaytaTiedostodialogi(nullptr, 2, folder.path(), "a.s10", "", "s10", 0), "");
    EXPECT_FALSE(shown);
    EXPECT_TRUE(boxes.messages.isEmpty());
}

TEST_F(TiedostodialogiTest, AcceptedWithoutAFileGivesTheProgramErrorBox)
{
    DialogScript user([](QFileDialog& dialog) {
        // done() is protected in QFileDialog but public in QDialog, hence the cast. Calling it
        // directly skips accept(), which would look at the typed name first, and so ends the
        // dialog as accepted with no file chosen.
        static_cast<QDialog&>(dialog).done(QDialog::Accepted);
        return dialog.result();
    });
    // The failure is told in a single box, and the caller still gets the empty text, just as after
    // a cancel.
    EXPECT_EQ(PERUS::NaytaTiedostodialogi(nullptr, PERUS::Avaus, folder.path(), "", "", "", PERUS::FileMustExist), "");
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_EQ(boxes.messages[0].text, "Virhe ohjelman toiminnassa lomakkeella 'Common Dialog '. \n"
                                      "Kuvaus: Virheellinen tiedostonimi\n"
                                      "Virheen numero: 20477");
}

// The dialog has no help page of its own: F1 in it opens the page of the window
// that asked for the file.
TEST_F(TiedostodialogiTest, F1InTheDialogOpensThePageOfTheWindowThatAsks)
{
    using platform::help::HelpWindow;
    QDialog kysyja;
    // The page number belongs to the asking window, and 7200 is what the help window must show at
    // the end. The dialog itself is given none.
    kysyja.setProperty("ohjeTunnus", 7200);
    common::ui::asennaOhjenappain(kysyja);
    kysyja.show();
    // Stays empty unless a visible help window is found, so a key press that opens nothing fails
    // the comparison with 7200.
    std::optional<qint32> aihe;
    DialogScript user([&](QFileDialog& dialog) {
        dialog.show();
        // The key goes to the widget that has the focus, as a real one would, or to the dialog
        // itself when none has it.
        QTest::keyClick(dialog.focusWidget() ? dialog.focusWidget() : &dialog, Qt::Key_F1);
        if (const HelpWindow* ohje = HelpWindow::current(); ohje && ohje->isVisible())
            aihe = ohje->currentTopic();
        // The answer plays no part here; Rejected just ends the call without a file.
        return int(QDialog::Rejected);
    });
    PERUS::NaytaTiedostodialogi(&kysyja, PERUS::Avaus, folder.path(), {}, "Suunnitelmat (*.s10)|*.s10", {}, 0, {});
    EXPECT_EQ(aihe, 7200);
    // The help window is reached through a static function and not owned by this test, so it is
    // ended explicitly.
    HelpWindow::quit();
}

} // namespace
