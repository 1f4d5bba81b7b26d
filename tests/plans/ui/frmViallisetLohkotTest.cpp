/*
 * Opens the list of parcels to be corrected and checks its texts, its printout and the reminder it
 * gives on closing. Printing first writes the lines and a closing instruction into the plan's
 * summary table, then opens a report preview that reads that table. The failing cases cut this
 * path at the missing report and at the missing plan, to show how far it gets. In both, the list
 * stays usable and closing it still reminds. Messages are cleared before closing there, so that
 * the reminder can be counted by itself.
 */
#include "plans/ui/frmViallisetLohkot.h"
#include "common/ui/WhenShown.h"
#include "plandb/PlanFixture.h"
#include "plandb/Yhteenveto.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

using common_ui_tests::whenShown;

// Two parts, each a heading followed by its parcels, with a line of two spaces between them.
// Parcel 12-346 is in both parts, so rows can't be told apart by their text alone.
const QStringList parcelLines{"KORJATTAVAT SUUNNITELMAT", "12-345 (2) Ylä-Mäki", "12-346 (1) Alapelto", "  ",
                              "KORJATTAVAT KIRJANPIDOT",  "12-346 (1) Alapelto"};

class frmViallisetLohkotTest : public testing_support::PlanFixture {
protected:
    frmViallisetLohkotTest() { state().Asetukset.Ohjelmakansio = testing_support::programFolder(); }

    // Registers the action and then opens the dialog, which returns when it is closed, so the
    // action must close it. The plan path is read at the call; a test may therefore change plan
    // beforehand.
    void show(std::function<void(frmViallisetLohkot&)> action)
    {
        whenShown<frmViallisetLohkot>(std::move(action));
        frmViallisetLohkot::NaytaKorjattavatLohkot(parcelLines, plan);
    }

    // Gives the summary table in the order it was written, columns joined with a bar. A row with
    // text in the first column ends in four bars. A null would show as <Null>, so it can't pass
    // for an empty text.
    QStringList summaryRows() const
    {
        QStringList rows;
        auto read = db().prepare("SELECT * FROM YHTEENVETO ORDER BY rowid");
        while (read.next()) {
            QStringList columns;
            for (const char* c : {"sarake1", "sarake2", "sarake3", "sarake4", "sarake5"})
                columns << read.textOr(c, "<Null>");
            rows << columns.join('|');
        }
        return rows;
    }

    // Finds a visible window by its exact title. nullptr means that none is open, which the tests
    // use as proof that no preview came up or that it has closed.
    static QWidget* previewTitled(const QString& title)
    {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && window->windowTitle() == title)
                return window;
        }
        return nullptr;
    }

    void expectOnlyTheReminder() const
    {
        // Stops here if the count is wrong, since message 0 is read next; the failure text lists
        // what came instead.
        ASSERT_EQ(boxes.messages.size(), 1) << boxes.texts().join("\n").toStdString();
        EXPECT_EQ(boxes.messages[0].text, frmViallisetLohkot::Muistutus);
        EXPECT_EQ(boxes.messages[0].icon, common::Icon::Information);
    }
};

TEST_F(frmViallisetLohkotTest, ShowsTheNoticeAndTheLinesInOrder)
{
    show([](frmViallisetLohkot& d) {
        EXPECT_EQ(d.windowTitle(), "Korjattavat lohkot");
        EXPECT_FALSE(d.windowIcon().isNull());
        EXPECT_TRUE(d.isModal());
        QStringList shown;
        for (int i = 0; i < d.lstLohkot->count(); ++i)
            shown << d.lstLohkot->item(i)->text();
        EXPECT_EQ(shown, parcelLines);
        QStringList texts;
        for (const QLabel* label : d.findChildren<QLabel*>())
            texts << label->text();
        EXPECT_TRUE(texts.contains("Seuraavilla lohkoilla on käytetty lannoitetta YM Nurmen NK1 (2009)"));
        EXPECT_TRUE(texts.contains("Korjaa listassa lueteltuja suunnitelmia siten, että korvaat lannoitteen "
                                   "\"YM Nurmen NK1 (2009)\" lannoitteella \"YM Nurmen NK1 (2010)\". Muuten "
                                   "suunnitelma on VIRHEELLINEN."));
        EXPECT_EQ(texts.size(), 4);
        d.cmdSulje->click();
    });
    expectOnlyTheReminder();
}

// Every way out reminds the user once.
TEST_F(frmViallisetLohkotTest, EveryCloseShowsTheReminder)
{
    // The button, the Escape key and closing the window itself may take different routes through
    // the dialog, so each is tried.
    const std::function<void(frmViallisetLohkot&)> closes[] = {
        [](frmViallisetLohkot& d) { d.cmdSulje->click(); },
        [](frmViallisetLohkot& d) { QTest::keyClick(&d, Qt::Key_Escape); },
        [](frmViallisetLohkot& d) { d.close(); },
    };
    for (const auto& close : closes) {
        // Cleared for each round, so a way out that reminds twice or not at all is noticed.
        boxes.messages.clear();
        show(close);
        expectOnlyTheReminder();
    }
}

TEST_F(frmViallisetLohkotTest, PrintingWritesTheRowsAndOpensThePreview)
{
    // Leaves a row from an earlier summary in the table. It's missing from the rows expected
    // below, so printing must replace the old contents and not add to them.
    ASSERT_TRUE(basTIEDOSTOT::TallennaYhteenveto5(plan, {{}, {"vanha rivi", "1", "2", "3", "4"}}));
    show([this](frmViallisetLohkot& d) {
        d.cmdTulosta->click();
        // Ten rows: the six lines of the list, an empty one and three lines of instruction.
        EXPECT_EQ(summaryRows(),
                  (QStringList{"KORJATTAVAT SUUNNITELMAT||||", "12-345 (2) Ylä-Mäki||||", "12-346 (1) Alapelto||||",
                               "  ||||", "KORJATTAVAT KIRJANPIDOT||||", "12-346 (1) Alapelto||||", "||||",
                               "Korvaa näistä lohkoista ||||", "lannoite YM Nurmen NK1 (2009)||||",
                               "lannoitteella YM Nurmen NK1 (2010)||||"}));
        QWidget* preview = previewTitled("Aravo");
        ASSERT_NE(preview, nullptr);
        EXPECT_TRUE(preview->windowState() & Qt::WindowMaximized);
        // The reminder belongs to closing, so printing by itself must stay silent.
        EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join("\n").toStdString();
        EXPECT_EQ(d.report1.reportFile, testing_support::programFolder() + "raportitA10/yhteenveto_a10.rpt");
        EXPECT_EQ(d.report1.dataFile, plan);
        // Each part's heading stays with its parcels and is named again on a
        // page they go on to; the instruction belongs to neither part.
        const platform::report::ReportModel malli = d.report1.prepare();
        QStringList otsikot;
        QStringList huomautukset;
        // Sorts the report's rows by kind. Parcel rows and empty rows fall through both
        // conditions, leaving two headings and three notes. The notes are trimmed because one is
        // stored with a space at its end.
        for (qsizetype r = 0; r < malli.rows.size(); ++r) {
            if (malli.kind(r) == platform::report::RowKind::SectionHeading)
                otsikot << malli.rows[r].value(0);
            if (malli.kind(r) == platform::report::RowKind::Note)
                huomautukset << malli.rows[r].value(0).trimmed();
        }
        EXPECT_EQ(otsikot, (QStringList{"KORJATTAVAT SUUNNITELMAT", "KORJATTAVAT KIRJANPIDOT"}));
        EXPECT_EQ(huomautukset, (QStringList{"Korvaa näistä lohkoista", "lannoite YM Nurmen NK1 (2009)",
                                             "lannoitteella YM Nurmen NK1 (2010)"}));
        d.cmdSulje->click();
    });
    expectOnlyTheReminder();
    // Closing the list takes its preview along.
    EXPECT_EQ(previewTitled("Aravo"), nullptr);
}

TEST_F(frmViallisetLohkotTest, FailingReportShowsTheProgramErrorAndTheNoticeStays)
{
    state().Asetukset.Ohjelmakansio = folder.path(); // no raportitA10 here
    show([this](frmViallisetLohkot& d) {
        d.cmdTulosta->click();
        ASSERT_EQ(boxes.messages.size(), 1);
        EXPECT_TRUE(boxes.messages[0].text.startsWith(
            "Virhe ohjelman toiminnassa lomakkeella 'Tulosta virheelliset lohkot.'. \nKuvaus: "))
            << boxes.messages[0].text.toStdString();
        // 53 is the number given when the report file isn't found.
        EXPECT_TRUE(boxes.messages[0].text.endsWith("Virheen numero: 53")) << boxes.messages[0].text.toStdString();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(previewTitled("Aravo"), nullptr);
        // 6 + 4 = 10, the full set of rows: the table is written before the report is opened, so a
        // failing report doesn't undo it.
        EXPECT_EQ(summaryRows().size(), parcelLines.size() + 4);
        boxes.messages.clear();
        d.cmdSulje->click();
    });
    expectOnlyTheReminder();
}

TEST_F(frmViallisetLohkotTest, MissingPlanStopsThePrintoutAtTheDiskError)
{
    // Points to a plan that doesn't exist. The rows can't be written, so the printout ends with
    // the disk error and the report isn't reached, although the program folder is in order here.
    plan = folder.path("poistettu.s10");
    show([this](frmViallisetLohkot& d) {
        d.cmdTulosta->click();
        ASSERT_EQ(boxes.messages.size(), 1);
        EXPECT_TRUE(boxes.messages[0].text.startsWith("Levyvirhe.")) << boxes.messages[0].text.toStdString();
        EXPECT_EQ(previewTitled("Aravo"), nullptr);
        // Drops the disk error, so that the check after the call counts the reminder alone.
        boxes.messages.clear();
        d.cmdSulje->click();
    });
    expectOnlyTheReminder();
}

} // namespace
