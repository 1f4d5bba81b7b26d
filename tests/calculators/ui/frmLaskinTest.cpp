/*
 * Works the row calculator window, its printout, its transfer settings and the menu commands that
 * open the calculators. There is one such window at a time: lomake() loads it if needed, ladattu()
 * returns it or null, hiding keeps its rows and closing destroys it. Destruction is deferred, so a
 * test that closes the window has to deliver the pending delete events before it looks again.
 * Printouts go to PDF files and are read back with the external pdftotext program. Modal windows
 * are handled by actions queued before the call that opens them.
 */
#include "calculators/ui/frmLaskin.h"
#include "calculators/ui/Calculator.h"
#include "calculators/ui/frmLaskimenAsetukset.h"
#include "common/ui/WhenShown.h"
#include "common/ui/frmTulostusKesken.h"
#include "shell/ui/Ohjelma.h"
#include "state/GLOBAL.h"
#include "support/GlobalStateFixture.h"
#include "support/TestFolder.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The row calculator of the run, closed after each test as "Sulje" closes it.
class frmLaskinTest : public testing_support::GlobalStateFixture {
protected:
    // lomake() loads the window on first use, so each test starts with an empty one, provided the
    // test before it got rid of its own.
    frmLaskinTest() : laskin(frmLaskin::lomake()) {}
    ~frmLaskinTest() override
    {
        // Asks ladattu() instead of using the reference, because the test may have closed the
        // window already and may even have loaded another.
        if (frmLaskin* l = frmLaskin::ladattu())
            l->cmdSulje->click();
        // Without a running event loop the deferred delete would stay in the queue, and the next
        // test would not be sure of a fresh window.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Types key by key instead of setting the text, so that the boxes can apply their own limits,
    // such as leaving out brackets.
    void kirjoita(const QString& luku, const QString& teksti)
    {
        laskin.txtLisattavaAla->clear();
        laskin.txtLisattavaTeksti->clear();
        QTest::keyClicks(laskin.txtLisattavaAla, luku);
        QTest::keyClicks(laskin.txtLisattavaTeksti, teksti);
    }

    QStringList rivit() const
    {
        QStringList tulos;
        for (int i = 0; i < laskin.lstAlat->count(); ++i)
            tulos << laskin.lstAlat->item(i)->text();
        return tulos;
    }

    // Prints through the command as the user does, to a PDF file instead of a printer.
    void tulostaTiedostoon(const QString& polku)
    {
        // Takes the place of the printer dialog; returning true means the user accepted. The path
        // is captured by value because the window keeps the function after this method has
        // returned.
        laskin.valitseTulostin = [polku](QPrinter& tulostin) {
            tulostin.setOutputFormat(QPrinter::PdfFormat);
            tulostin.setOutputFileName(polku);
            return true;
        };
        laskin.cmdTulosta->click();
    }

    // Looks for the printing notice among all top-level windows, since the calculator hands out no
    // pointer to it. A notice that still exists but is hidden counts as gone.
    static bool ilmoitusNakyvissa()
    {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (qobject_cast<frmTulostusKesken*>(w) && w->isVisible())
                return true;
        }
        return false;
    }

    // The window belongs to frmLaskin and not to the fixture. Once it is closed and the delete is
    // delivered, this reference must not be used.
    frmLaskin& laskin;
    testing_support::TestFolder folder;
};

TEST_F(frmLaskinTest, TypedRowsAreAddedChangedAndSummed)
{
    laskin.NaytaLaskin();
    EXPECT_EQ(laskin.windowTitle(), "Rivilaskin");
    EXPECT_TRUE(laskin.chkPaalimmaisena->isChecked());

    // Brackets mark off the text within a row, which is why typed ones are left out.
    kirjoita("12.5", "Pelto [1]");
    laskin.cmdLisaa[0]->click();
    kirjoita("4", "Oja");
    // The second button subtracts: 4 becomes the row "-4", and 12.5 - 4 is 8.5.
    laskin.cmdLisaa[1]->click();
    ASSERT_EQ(laskin.lstAlat->count(), 2);
    // The brackets never reach the row's text.
    EXPECT_TRUE(rivit()[0].startsWith(" +12,5 "));
    EXPECT_TRUE(rivit()[0].endsWith("[Pelto 1]"));
    EXPECT_TRUE(rivit()[1].startsWith(" -4 "));
    EXPECT_EQ(laskin.lblSumma->text(), "+8,5");
    EXPECT_EQ(laskin.lblLaskimessaRiveja->text(), "2 kpl");
    EXPECT_EQ(laskin.lstAlat->currentRow(), 1);

    // A click on the first row puts it into the boxes; "Muuta" replaces it.
    laskin.lstAlat->setCurrentRow(0);
    EXPECT_EQ(laskin.txtLisattavaAla->text(), "+12,5");
    EXPECT_EQ(laskin.txtLisattavaTeksti->text(), "Pelto 1");
    kirjoita("10", "Pelto 2");
    laskin.cmdMuuta->click();
    EXPECT_TRUE(rivit()[0].endsWith("[Pelto 2]"));
    // The changed row counts with its new number: 10 - 4.
    EXPECT_EQ(laskin.lblSumma->text(), "+6");

    kirjoita("abc", "");
    laskin.cmdLisaa[0]->click();
    EXPECT_EQ(boxes.texts(), QStringList{"Laskimeen voidaan lisätä vain lukuja."});
    EXPECT_EQ(laskin.lstAlat->count(), 2);

    laskin.lstAlat->setCurrentRow(1);
    laskin.cmdPoista->click();
    EXPECT_EQ(laskin.lstAlat->count(), 1);
    EXPECT_EQ(laskin.txtLisattavaAla->text(), "");
    laskin.cmdTyhjenna->click();
    EXPECT_EQ(laskin.lstAlat->count(), 0);
    EXPECT_EQ(laskin.lblSumma->text(), "+0");
    EXPECT_EQ(laskin.lblLaskimessaRiveja->text(), "0 kpl");
}

TEST_F(frmLaskinTest, OtherWindowsAddRowsAndHidingKeepsThemUntilClosed)
{
    // Rows can be added before the window has ever been shown.
    EXPECT_TRUE(laskin.LisaaLukuLaskimeen("1.25", true, "Lohko 1"));
    EXPECT_TRUE(laskin.LisaaLukuLaskimeen("2", true, "Lohko 2"));
    EXPECT_FALSE(laskin.LisaaLukuLaskimeen("x", true, ""));
    laskin.NaytaLaskin(1500, 3000);
    EXPECT_EQ(laskin.lblSumma->text(), "+3,25");

    laskin.cmdPiilota->click();
    EXPECT_FALSE(laskin.isVisible());
    // Hiding neither destroys nor replaces the window, so lomake() returns the same one with both
    // rows.
    ASSERT_EQ(frmLaskin::ladattu(), &laskin);
    EXPECT_EQ(frmLaskin::lomake().lstAlat->count(), 2);

    laskin.cmdSulje->click();
    // The window is destroyed here and laskin is left dangling, so what follows goes through the
    // static methods only.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frmLaskin::ladattu(), nullptr);
    // Loaded afresh the calculator starts empty.
    EXPECT_EQ(frmLaskin::lomake().lstAlat->count(), 0);
}

TEST_F(frmLaskinTest, PrintoutHoldsTheRowsTheirTextsAndTheSum)
{
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    ASSERT_FALSE(pdftotext.isEmpty()) << "poppler-utils is installed by scripts/setup";

    // An empty calculator has nothing to print and asks for no printer.
    bool kysytty = false;
    // Notes whether a printer was asked for; the assignment also gives the true that is returned.
    laskin.valitseTulostin = [&kysytty](QPrinter&) { return kysytty = true; };
    laskin.cmdTulosta->click();
    EXPECT_FALSE(kysytty);
    EXPECT_EQ(boxes.texts(), QStringList{"Laskimessa ei ole tulostettavia rivejä."});
    EXPECT_EQ(boxes.messages[0].icon, common::Icon::Information);

    laskin.LisaaLukuLaskimeen("12.5", true, "Pelto 1");
    laskin.LisaaLukuLaskimeen("-3", true, "Oja");
    laskin.LisaaLukuLaskimeen("0,25", true, "");
    const QString pdf = folder.path("laskin.pdf");
    tulostaTiedostoon(pdf);
    EXPECT_FALSE(ilmoitusNakyvissa());
    // Still just the box from the empty calculator, so printing itself raised none.
    EXPECT_EQ(boxes.messages.size(), 1);

    QProcess teksti;
    // -layout turns positions on the page into character columns, which the alignment checks below
    // rely on; the final "-" sends the text to standard output.
    teksti.start(pdftotext, {"-layout", pdf, "-"});
    ASSERT_TRUE(teksti.waitForFinished());
    ASSERT_EQ(teksti.exitCode(), 0) << teksti.readAllStandardError().toStdString();
    QStringList rivit;
    for (const QString& rivi : QString::fromUtf8(teksti.readAllStandardOutput()).split('\n')) {
        // Drops the blank lines, and with them the form feed that pdftotext puts at the end of a
        // page.
        if (!rivi.simplified().isEmpty())
            rivit << rivi;
    }
    ASSERT_EQ(rivit.size(), 4) << rivit.join('|').toStdString();
    EXPECT_EQ(rivit[0].simplified(), "+12,5 Pelto 1");
    EXPECT_EQ(rivit[1].simplified(), "-3 Oja");
    EXPECT_EQ(rivit[2].simplified(), "+0,25");
    // 12.5 - 3 + 0.25 is 9.75, with the two decimals of the last row.
    EXPECT_EQ(rivit[3].simplified(), "= +9,75");
    // Lined up on the comma, the texts in one column.
    EXPECT_EQ(rivit[0].indexOf(','), rivit[2].indexOf(','));
    // The numbers differ in length, so equal positions mean a common text column and not a fixed
    // gap after each number.
    EXPECT_EQ(rivit[0].indexOf("Pelto"), rivit[1].indexOf("Oja"));
}

// At the widest numbers and text the boxes take and a sum with many decimals,
// the text would run past the sheet's edge on one line: it goes on below, inside
// the right margin, and every character of it is printed.
TEST_F(frmLaskinTest, PrintoutKeepsALongTextInsideTheSheet)
{
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    ASSERT_FALSE(pdftotext.isEmpty()) << "poppler-utils is installed by scripts/setup";
    // W is among the widest letters. With the single blank the text is 20 + 1 + 19 = 40 characters
    // long, and that blank is the one place to break it without cutting a word.
    const QString alku(20, u'W');
    const QString loppu(19, u'W');
    ASSERT_TRUE(laskin.LisaaLukuLaskimeen("999999999999", true, alku + " " + loppu));
    // Ten decimals in this row give the sum ten decimals too. The texts start to the right of the
    // sum, so this pushes their column further towards the edge.
    ASSERT_TRUE(laskin.LisaaLukuLaskimeen("0,0000000001", true, "Oja"));
    const QString pdf = folder.path("leveat.pdf");
    tulostaTiedostoon(pdf);
    ASSERT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join('|').toStdString();

    QProcess teksti;
    // -bbox writes each word with its box in points instead of plain text, so the test can measure
    // where the words end.
    teksti.start(pdftotext, {"-bbox", "-enc", "UTF-8", pdf, "-"});
    ASSERT_TRUE(teksti.waitForFinished());
    ASSERT_EQ(teksti.exitCode(), 0) << teksti.readAllStandardError().toStdString();
    const QString html = QString::fromUtf8(teksti.readAllStandardOutput());
    const auto sivu = QRegularExpression("<page width=\"([\\d.]+)\"").match(html);
    ASSERT_TRUE(sivu.hasMatch());
    // Points; the right margin is 2.5 cm.
    const double oikeaReuna = sivu.captured(1).toDouble() - 2.5 / 2.54 * 72;
    // The groups are the top of the word, its right edge and its text.
    static const QRegularExpression sana(
        "<word xMin=\"[\\d.]+\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\"[^>]*>([^<]*)</word>");
    QStringList sanat;
    QList<double> korkeudet;
    for (auto osuma = sana.globalMatch(html); osuma.hasNext();) {
        const auto s = osuma.next();
        // Half a point of slack covers rounding in the file and in the tool's figures.
        EXPECT_LE(s.captured(2).toDouble(), oikeaReuna + 0.5) << s.captured(3).toStdString();
        sanat << s.captured(3);
        // Only the two parts of the long text begin with W, so just their heights are collected.
        if (s.captured(3).startsWith(u'W'))
            korkeudet << s.captured(1).toDouble();
    }
    EXPECT_TRUE(sanat.contains(alku) && sanat.contains(loppu)) << sanat.join(' ').toStdString();
    // Two entries mean that the text was broken once, at the blank. A word cut in the middle would
    // add a third.
    ASSERT_EQ(korkeudet.size(), 2);
    // Heights are measured from the top of the page, so the larger one is further down.
    EXPECT_GT(korkeudet[1], korkeudet[0]) << "the rest of the text goes on the next line";
}

// A PDF file the printer dialog named that cannot be written is told in the
// disk-error box naming it, and the notice goes.
TEST_F(frmLaskinTest, AFileThatCannotBeWrittenIsReportedAndTheNoticeRemoved)
{
    laskin.LisaaLukuLaskimeen("5", true, "");
    // The folders on the way do not exist, so the file cannot be created.
    const QString pdf = folder.path("ei/ole/kansiota.pdf");
    tulostaTiedostoon(pdf);
    EXPECT_FALSE(ilmoitusNakyvissa());
    // A wait cursor left over from printing would show here, as the failure has to undo it as
    // well.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_TRUE(boxes.messages[0].text.startsWith("Levyvirhe.")) << boxes.messages[0].text.toStdString();
    EXPECT_TRUE(boxes.messages[0].text.contains(pdf)) << boxes.messages[0].text.toStdString();
}

using common_ui_tests::whenShown;

TEST_F(frmLaskinTest, TransferSettingsAreTakenOnlyWhenAccepted)
{
    // All three start out true, so that any change the dialog makes is visible.
    GLOBAL::state().LaskimenSiirto.mbKysySiirtotapa = true;
    GLOBAL::state().LaskimenSiirto.mbSiirraNimi = true;
    GLOBAL::state().LaskimenSiirto.mbSiirraKasvilaji = true;
    whenShown<frmLaskimenAsetukset>([](frmLaskimenAsetukset& d) {
        EXPECT_EQ(d.windowTitle(), "Pinta-ala laskimeen");
        EXPECT_TRUE(d.chkSiirraNimi->isChecked());
        // The box means the opposite of mbKysySiirtotapa: ticking it and accepting turns the
        // asking off.
        EXPECT_FALSE(d.chkAlaKysySeuraavallaKerralla->isChecked());
        d.chkSiirraKasvilaji->setChecked(false);
        d.chkAlaKysySeuraavallaKerralla->setChecked(true);
        d.Peruuta->click();
    });
    // Both changes were made in the dialog before it was cancelled, and neither may reach the
    // state.
    EXPECT_FALSE(frmLaskimenAsetukset::KysySiirtotapa());
    EXPECT_TRUE(GLOBAL::state().LaskimenSiirto.mbSiirraKasvilaji);
    EXPECT_TRUE(GLOBAL::state().LaskimenSiirto.mbKysySiirtotapa);

    whenShown<frmLaskimenAsetukset>([](frmLaskimenAsetukset& d) {
        d.chkSiirraKasvilaji->setChecked(false);
        d.chkAlaKysySeuraavallaKerralla->setChecked(true);
        d.OK->click();
    });
    EXPECT_TRUE(frmLaskimenAsetukset::KysySiirtotapa());
    // The box left alone keeps its value, which shows that accepting stores each setting by
    // itself.
    EXPECT_TRUE(GLOBAL::state().LaskimenSiirto.mbSiirraNimi);
    EXPECT_FALSE(GLOBAL::state().LaskimenSiirto.mbSiirraKasvilaji);
    EXPECT_FALSE(GLOBAL::state().LaskimenSiirto.mbKysySiirtotapa);

    // The settings outlive the window.
    laskin.cmdSulje->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(GLOBAL::state().LaskimenSiirto.mbKysySiirtotapa);
    // Puts both changed settings back to the values the test began with.
    GLOBAL::state().LaskimenSiirto.mbKysySiirtotapa = GLOBAL::state().LaskimenSiirto.mbSiirraKasvilaji = true;
}

} // namespace

namespace {

// Checks the menu wiring from the main window. It stands outside the fixture, so it resets the
// global state and records the boxes itself.
TEST(LaskinValikko, MainWindowOpensBothCalculators)
{
    testing_support::RecordingPresenter boxes;
    GLOBAL::reset();
    // The four-function calculator reads the master fertiliser list afresh.
    const testing_support::TestFolder folder;
    // A copy in the test's own folder, set before the main window and the calculator that read it
    // are created.
    GLOBAL::state().Asetukset.PohjaTietokanta = folder.copyTemplate("pohja.mdb");
    Ohjelma ohjelma;
    ASSERT_TRUE(ohjelma.mnuNelilaskin->isEnabled());
    ASSERT_TRUE(ohjelma.mnuRivilaskin->isEnabled());

    ohjelma.mnuRivilaskin->trigger();
    frmLaskin* laskin = frmLaskin::ladattu();
    ASSERT_NE(laskin, nullptr);
    EXPECT_TRUE(laskin->isVisible());
    EXPECT_EQ(laskin->parentWidget(), &ohjelma);
    // Closed while the main window is still alive; as its child, the calculator would otherwise
    // live until that window goes.
    laskin->cmdSulje->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    bool nahty = false;
    // The four-function calculator is modal and trigger() does not return until it closes, so the
    // action is queued first. If no such dialog comes up, nahty stays false.
    QTimer::singleShot(0, [&nahty] {
        auto* nelilaskin = qobject_cast<Calculator*>(QApplication::activeModalWidget());
        ASSERT_NE(nelilaskin, nullptr);
        nahty = nelilaskin->windowTitle() == "Nelilaskin";
        // Closing the dialog is what lets trigger() return.
        nelilaskin->cmdOKNeli->click();
    });
    ohjelma.mnuNelilaskin->trigger();
    EXPECT_TRUE(nahty);
    EXPECT_TRUE(boxes.messages.isEmpty());
}

} // namespace
