/*
 * Checks a modal window that lists parcels whose fertiliser entries need another look, and the
 * printout of that list. The first test opens it through Nayta, with its checks handed to
 * whenShown beforehand, and follows the help button and the reminder that has to be accepted
 * before the window closes. The second builds the window directly, swaps its printer chooser for
 * one that prints to a PDF file and reads the pages back as text. Message boxes are answered and
 * recorded by the fixture's `boxes`.
 */
#include "records/ui/frmIlmoitaKirjanpitosiirto.h"
#include "common/ui/WhenShown.h"
#include "platform/help/ui/HelpWindow.h"
#include "support/GlobalStateFixture.h"
#include "support/TestFolder.h"

#include <QLabel>
#include <QListWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

using common_ui_tests::whenShown;

class frmIlmoitaKirjanpitosiirtoTest : public testing_support::GlobalStateFixture {
protected:
    // Reads the entries from the top down as shown, so a change of order fails the comparison as
    // well.
    static QStringList rivit(const frmIlmoitaKirjanpitosiirto& d)
    {
        QStringList tulos;
        for (int i = 0; i < d.lstLohkot->count(); ++i)
            tulos << d.lstLohkot->item(i)->text();
        return tulos;
    }

    // The text of each page of a PDF file, its lines simplified and empty ones left out.
    static QList<QStringList> sivujenRivit(const QString& pdf)
    {
        // The PDF is read with an outside program that has to be on the search path; the
        // expectation tells what to install when it is not.
        const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
        EXPECT_FALSE(pdftotext.isEmpty()) << "poppler-utils is installed by scripts/setup";
        QProcess ohjelma;
        // The final "-" sends the text to standard output, so no second file is needed.
        ohjelma.start(pdftotext, {"-layout", "-enc", "UTF-8", pdf, "-"});
        EXPECT_TRUE(ohjelma.waitForFinished());
        QList<QStringList> sivut;
        // pdftotext ends each page with a form feed, so splitting two pages gives three pieces,
        // the last one empty. That piece is dropped below, or the page count would be one too
        // high.
        QStringList sivuteksti = QString::fromUtf8(ohjelma.readAllStandardOutput()).split(u'\f');
        if (!sivuteksti.isEmpty() && sivuteksti.last().trimmed().isEmpty())
            sivuteksti.removeLast();
        for (const QString& sivu : sivuteksti) {
            QStringList riveja;
            for (const QString& rivi : sivu.split(u'\n')) {
                // -layout pads lines with spaces to keep their place on the page; simplified()
                // takes the padding away so that a line equals the list entry.
                if (!rivi.trimmed().isEmpty())
                    riveja << rivi.simplified();
            }
            sivut << riveja;
        }
        return sivut;
    }

    testing_support::TestFolder folder;
};

TEST_F(frmIlmoitaKirjanpitosiirtoTest, ListsTheParcelsAndClosesOnlyAfterTheReminder)
{
    const QStringList lohkot{"Lannoitus: Kotipelto 1", "Lannan levitys: Kotipelto 1", "Lannoitus: Alho 2"};
    // Shows that the checks inside the callback ran at all; without it a window that never opened
    // would leave them silently skipped.
    bool nahty = false;
    // Has to be set up before Nayta is called, as the checks run while the window is open and also
    // close it.
    whenShown<frmIlmoitaKirjanpitosiirto>([&](frmIlmoitaKirjanpitosiirto& d) {
        nahty = true;
        EXPECT_TRUE(d.isModal());
        EXPECT_EQ(d.windowTitle(), "Ilmoitus kirjapidosta");
        EXPECT_EQ(rivit(d), lohkot) << "unsorted, in the given order";
        EXPECT_EQ(d.lblOtsikko->text(), "Lannoitteiden kirjaaminen ja taseen laskenta on muuttunut.  ");
        EXPECT_EQ(d.lblListanOtsikko->text(),
                  "Lista lohkoista, joiden lannoitus- tai lannanlevityksen kirjanpito  on tarkistettava");
        EXPECT_EQ(d.lblSelite->text(),
                  "Entiset lannoite ja lannan kirjaukset siirrettiin uuteen ohjelmaan, mutta taseita ei voida "
                  "suoraan laskea tehdyistä kirjauksista. Siksi sinun on tehtävä kirjaus joko:\n\n* lohko "
                  "kerrallaan \n\n* tai käyttämällä painiketta \"Hae suunnitelmasta\"\n\n* tai painiketta \"Useita "
                  "kerralla\".");
        EXPECT_EQ(d.cmdTulosta->text(), "Tulosta lista");
        EXPECT_EQ(d.cmdSulje->text(), "Sulje");
        for (QPushButton* nappi : {d.cmdTulosta, d.cmdSulje, d.cmdOhje})
            EXPECT_FALSE(nappi->icon().isNull()) << nappi->text().toStdString();

        d.cmdOhje->click();
        ASSERT_NE(platform::help::HelpWindow::current(), nullptr);
        EXPECT_EQ(platform::help::HelpWindow::current()->currentTopic(), 4945);

        // Cancel keeps the window; OK closes it.
        boxes.answer(common::Answer::Cancel);
        d.cmdSulje->click();
        EXPECT_TRUE(d.isVisible());
        boxes.answer(common::Answer::Ok);
        d.cmdSulje->click();
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_FALSE(frmIlmoitaKirjanpitosiirto::Nayta(lohkot));
    EXPECT_TRUE(nahty);
    // One reminder for each click on the close button, the cancelled one included.
    ASSERT_EQ(boxes.messages.size(), 2);
    for (const auto& viesti : boxes.messages) {
        EXPECT_EQ(viesti.text, "Muista tehdä listassa lueteltujen lohkojen lannoitekirjaus ohjeen mukaisesti.");
        EXPECT_EQ(viesti.buttons, common::Buttons::OkCancel);
        EXPECT_EQ(viesti.unattended, common::Answer::Ok);
    }
    // The help window is reached through a static function and does not belong to the tested
    // window, so it is closed here and not left for the next test.
    platform::help::HelpWindow::quit();
}

TEST_F(frmIlmoitaKirjanpitosiirtoTest, PrintoutHasTheHeadingOnTheFirstPageAndFiftyEntriesAPage)
{
    QStringList lohkot;
    // One entry more than a page holds, the smallest list that needs a second page.
    for (int i = 1; i <= 51; ++i)
        lohkot << QString("Lannoitus: Pelto %1 1").arg(i);
    frmIlmoitaKirjanpitosiirto d;
    d.lstLohkot->addItems(lohkot);

    // A chooser that answers false is a cancelled print: nothing is printed and no message may
    // appear, which the check after the next print covers too.
    d.valitseTulostin = [](QPrinter&) { return false; };
    d.cmdTulosta->click();

    const QString pdf = folder.path("lohkot.pdf");
    // Replaces the choice of printer with a PDF file. The path is captured by value, as the window
    // keeps the function.
    d.valitseTulostin = [pdf](QPrinter& tulostin) {
        tulostin.setOutputFormat(QPrinter::PdfFormat);
        tulostin.setOutputFileName(pdf);
        return true;
    };
    d.cmdTulosta->click();
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join('|').toStdString();
    const QList<QStringList> sivut = sivujenRivit(pdf);
    ASSERT_EQ(sivut.size(), 2);
    // The heading is extra to the fifty entries, so page one has 51 lines. Page two has only entry
    // 51, with no heading.
    EXPECT_EQ(sivut[0], QStringList{"Tarkistettava kohde/ lohkon nimi"} + lohkot.mid(0, 50));
    EXPECT_EQ(sivut[1], lohkot.mid(50));

    // A file that cannot be written is reported, naming it.
    const QString puuttuva = folder.path("ei/ole/kansiota.pdf");
    d.valitseTulostin = [puuttuva](QPrinter& tulostin) {
        tulostin.setOutputFormat(QPrinter::PdfFormat);
        tulostin.setOutputFileName(puuttuva);
        return true;
    };
    d.cmdTulosta->click();
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_TRUE(boxes.messages[0].text.startsWith("Levyvirhe.")) << boxes.messages[0].text.toStdString();
    EXPECT_TRUE(boxes.messages[0].text.contains(puuttuva)) << boxes.messages[0].text.toStdString();
}

} // namespace
