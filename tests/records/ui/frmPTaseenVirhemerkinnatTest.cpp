/*
 * Checks the window that lists the parcels whose P balance marks are faulty, and the printout made
 * of that list. NaytaVirhelista shows given lines modally; TarkistaFosforinTasausruudut makes the
 * lines from a plan, shows them only if there are some, and returns true when the plan is in
 * order. Printing is tested by replacing valitseTulostin, the function that chooses the printer,
 * with one that directs the output to a PDF file. The file's text is then read back page by page
 * with pdftotext.
 */
#include "records/ui/frmPTaseenVirhemerkinnat.h"
#include "common/ui/WhenShown.h"
#include "plandb/PlanFixture.h"
#include "platform/help/ui/HelpWindow.h"

#include <QLabel>
#include <QListWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <functional>
#include <gtest/gtest.h>

namespace {

using common_ui_tests::whenShown;

// Keeps the helpers for reading the list, printing to a file and reading the printout. The tests
// bring their own lines, as each needs a different list.
class frmPTaseenVirhemerkinnatTest : public testing_support::PlanFixture {
protected:
    static QStringList rivit(const frmPTaseenVirhemerkinnat& d)
    {
        QStringList tulos;
        for (int i = 0; i < d.lstLohkot->count(); ++i)
            tulos << d.lstLohkot->item(i)->text();
        return tulos;
    }

    // Prints through the command as the user does, to a PDF file instead of a printer.
    static void tulostaTiedostoon(frmPTaseenVirhemerkinnat& d, const QString& polku)
    {
        // The path is captured by value because the function stays in the dialog after this helper
        // has returned. Returning true stands for a printer dialog that was accepted.
        d.valitseTulostin = [polku](QPrinter& tulostin) {
            tulostin.setOutputFormat(QPrinter::PdfFormat);
            tulostin.setOutputFileName(polku);
            return true;
        };
        d.cmdTulosta->click();
    }

    // The text of each page of a PDF file, its lines trimmed and empty ones left out.
    static QList<QStringList> sivujenRivit(const QString& pdf)
    {
        const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
        EXPECT_FALSE(pdftotext.isEmpty()) << "poppler-utils is installed by scripts/setup";
        QProcess ohjelma;
        // The last "-" sends the text to standard output, and -layout keeps what is side by side
        // on the page on one line.
        ohjelma.start(pdftotext, {"-layout", "-enc", "UTF-8", pdf, "-"});
        EXPECT_TRUE(ohjelma.waitForFinished());
        QList<QStringList> sivut;
        QStringList sivuteksti = QString::fromUtf8(ohjelma.readAllStandardOutput()).split(u'\f');
        // The text ends with a page break.
        if (!sivuteksti.isEmpty() && sivuteksti.last().trimmed().isEmpty())
            sivuteksti.removeLast();
        for (const QString& sivu : sivuteksti) {
            QStringList riveja;
            for (const QString& rivi : sivu.split(u'\n')) {
                // Blanks within a line are squeezed to one, so the caller must treat its expected
                // lines the same way before comparing.
                if (!rivi.trimmed().isEmpty())
                    riveja << rivi.simplified();
            }
            sivut << riveja;
        }
        return sivut;
    }
};

TEST_F(frmPTaseenVirhemerkinnatTest, ShowsTheLinesInTheirOrderInAFixedModalWindow)
{
    // Pelto comes before Alho on purpose: a sorted list would turn them round.
    const QStringList lines{"Pelto 2 1, 123-2  ( P-taseen kilomäärä puuttuu.)",
                            "Alho 1 1, 123-1  ( Tasausjakson merkintä puuttuu.)"};
    // The checks below sit in a callback, so if no window came they would be skipped in silence.
    // The flag turns that into a failure.
    bool nahty = false;
    whenShown<frmPTaseenVirhemerkinnat>([&](frmPTaseenVirhemerkinnat& d) {
        nahty = true;
        EXPECT_TRUE(d.isModal());
        EXPECT_EQ(d.windowTitle(), "P-taseeen merkintä puuttuu");
        EXPECT_EQ(rivit(d), lines) << "unsorted, in the given order";
        EXPECT_EQ(d.lblSelite[0]->text(), "Seuraavilta lohkoilta puuttuu P-tasausjakson merkintä.");
        EXPECT_EQ(d.lblSelite[1]->text(),
                  "Virheellisten taseiden estämiseksi  lannoitusvuoden voi vaihtaa vain kun lohkolla on kelvollinen, "
                  "KÄYTTÄJÄN ASETTAMA tasausjakson merkintä.  ");
        EXPECT_EQ(d.lblSelite[2]->text(),
                  "KORJAA avaamaasi suunnitelma niin, että merkitset lohkokirjanpitoon listassa luetelluille "
                  "lohkoille P- tasusmerkinnän \"Alkaa\", \"Kesken\", \"Loppuu\" tai \"Ei tasausta\" ja varmistat, "
                  "että P-taseella on kilomäärä (voi olla nolla).");
        EXPECT_EQ(d.cmdTulosta->text(), "Tulosta");
        EXPECT_EQ(d.cmdSulje->text(), "Sulje ");
        EXPECT_EQ(d.cmdOhje->text(), "Ohje");
        for (QPushButton* nappi : {d.cmdTulosta, d.cmdSulje, d.cmdOhje})
            EXPECT_FALSE(nappi->icon().isNull()) << nappi->text().toStdString();
        // Equal smallest and largest sizes leave the user nothing to resize.
        EXPECT_EQ(d.minimumSize(), d.maximumSize()) << "a fixed-size dialog";

        d.cmdOhje->click();
        ASSERT_NE(platform::help::HelpWindow::current(), nullptr);
        EXPECT_EQ(platform::help::HelpWindow::current()->currentTopic(), 4400);
        EXPECT_TRUE(d.isVisible()) << "help leaves the window open";
        d.cmdSulje->click();
    });
    frmPTaseenVirhemerkinnat::NaytaVirhelista(lines);
    EXPECT_TRUE(nahty);
    EXPECT_TRUE(boxes.messages.isEmpty());
    // Closing the dialog does not close the help window, which would stay open for later tests.
    platform::help::HelpWindow::quit();
}

TEST_F(frmPTaseenVirhemerkinnatTest, CheckShowsTheWindowOnlyWhenLinesWereMade)
{
    const qint32 lohko = lisaaLohko("Kotipelto", "123", "1", 1.0f);
    // Only updates, so it relies on the KIRJANPITO row that came with lisaaLohko. Calling it again
    // overwrites the marks of the same parcel.
    const auto merkitse = [&](const QString& merkinta, const QString& kilot) {
        db().prepare("UPDATE KIRJANPITO SET sPTasaus = ?1, siirtyvaYmpP = ?2 WHERE fKeyLohko = ?3")
            .bind(1, merkinta)
            .bind(2, kilot)
            .bind(3, lohko)
            .execute();
    };

    // An x is no amount of kilos and counts as missing. Both faults of the parcel are put on one
    // line, not on two.
    merkitse("", "x");
    QStringList nahdyt;
    whenShown<frmPTaseenVirhemerkinnat>([&](frmPTaseenVirhemerkinnat& d) {
        nahdyt = rivit(d);
        d.cmdSulje->click();
    });
    EXPECT_FALSE(frmPTaseenVirhemerkinnat::TarkistaFosforinTasausruudut(plan));
    EXPECT_EQ(nahdyt, QStringList{"Kotipelto 1, 123  ( Tasausjakson merkintä puuttuu. P-taseen kilomäärä puuttuu.)"});

    // Every row in order: no window (one would wait for ever) and true.
    merkitse("Alkaa", "0");
    // Zero kilos is a proper figure: only a missing one is a fault.
    EXPECT_TRUE(frmPTaseenVirhemerkinnat::TarkistaFosforinTasausruudut(plan));
    EXPECT_TRUE(boxes.messages.isEmpty());

    // A failure is told and stops, without the window.
    EXPECT_FALSE(frmPTaseenVirhemerkinnat::TarkistaFosforinTasausruudut(folder.path("puuttuu.s10")));
    // A plan that cannot be read gives false just as faulty marks do; the message is what tells
    // the two apart.
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_TRUE(boxes.messages[0].text.contains("'Tarkista fosforin tasausmerkinnät'"));
}

TEST_F(frmPTaseenVirhemerkinnatTest, PrintoutHasTheHeadingOnTheFirstPageAndFortyEightLinesAPage)
{
    QStringList lines;
    for (int i = 1; i <= 49; ++i)
        lines << QString("Pelto %1 1, 123-%1  ( Tasausjakson merkintä puuttuu.)").arg(i);
    frmPTaseenVirhemerkinnat d;
    // The lines go straight into the list of a dialog that is never shown: the printout is made
    // from the list's contents.
    d.lstLohkot->addItems(lines);

    // A cancelled printer dialog prints nothing.
    d.valitseTulostin = [](QPrinter&) { return false; };
    // If the cancelled print went on all the same, its output would not be in the file read below,
    // so this step shows mainly that cancelling raises no message.
    d.cmdTulosta->click();

    const QString pdf = folder.path("lohkot.pdf");
    tulostaTiedostoon(d, pdf);
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join('|').toStdString();
    const QList<QStringList> sivut = sivujenRivit(pdf);
    // The PDF's text runs of blanks come out as one.
    QStringList odotetut;
    for (const QString& rivi : lines)
        odotetut << rivi.simplified();
    ASSERT_EQ(sivut.size(), 2);
    EXPECT_EQ(sivut[0], QStringList{"Tarkistettava kohde/ lohkon nimi"} + odotetut.mid(0, 48));
    EXPECT_EQ(sivut[1], odotetut.mid(48));
}

TEST_F(frmPTaseenVirhemerkinnatTest, AFileThatCannotBeWrittenIsReported)
{
    frmPTaseenVirhemerkinnat d;
    d.lstLohkot->addItem("Pelto 1 1, 123  ( P-taseen kilomäärä puuttuu.)");
    // The folders in this path do not exist, so the file cannot be created.
    const QString pdf = folder.path("ei/ole/kansiota.pdf");
    tulostaTiedostoon(d, pdf);
    // Exactly one message, and it names the path, so the user can see which file failed.
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_TRUE(boxes.messages[0].text.startsWith("Levyvirhe.")) << boxes.messages[0].text.toStdString();
    EXPECT_TRUE(boxes.messages[0].text.contains(pdf)) << boxes.messages[0].text.toStdString();
}

} // namespace
