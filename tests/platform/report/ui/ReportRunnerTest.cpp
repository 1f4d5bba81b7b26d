#include "platform/report/ui/ReportRunner.h"
#include "plandb/PlanFixture.h"
#include "plandb/Yhteenveto.h"
#include "platform/report/Error.h"
#include "platform/report/PageLayout.h"
#include "platform/report/TextRendering.h"
#include "support/FileSizeLimit.h"
#include "support/PdfSaving.h"
#include "support/PdfText.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTest>
#include <QToolBar>
#include <QWidget>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>

namespace {

using platform::report::Report;

// The text layer of a PDF file, as poppler's pdftotext reads it.
QString pdfText(const QString& pdf)
{
    const QString tool = QStandardPaths::findExecutable("pdftotext");
    if (tool.isEmpty()) {
        ADD_FAILURE() << "pdftotext (poppler-utils) is missing: run scripts/setup";
        return {};
    }
    QProcess process;
    process.start(tool, {"-layout", "-enc", "UTF-8", pdf, "-"});
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext failed: " << process.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The words of a PDF file with their boxes, in points from the page's top left.
struct PdfWord {
    double left, top, right;
    QString text;
};

QList<PdfWord> pdfWords(const QString& pdf)
{
    const QString tool = QStandardPaths::findExecutable("pdftotext");
    if (tool.isEmpty()) {
        ADD_FAILURE() << "pdftotext (poppler-utils) is missing: run scripts/setup";
        return {};
    }
    QProcess process;
    process.start(tool, {"-bbox", "-enc", "UTF-8", pdf, "-"});
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext failed: " << process.readAllStandardError().toStdString();
        return {};
    }
    static const QRegularExpression word(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"[\\d.]+\">([^<]*)</word>");
    QList<PdfWord> words;
    for (auto match = word.globalMatch(QString::fromUtf8(process.readAllStandardOutput())); match.hasNext();) {
        const auto m = match.next();
        words << PdfWord{m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(), m.captured(4)};
    }
    return words;
}

class ReportRunnerTest : public testing_support::PlanFixture {
protected:
    Report summaryOfThePlan() const
    {
        Report report;
        report.reportFile = testing_support::programFolder() + "raportitA10/yhteenveto_a10.rpt";
        report.dataFile = plan;
        return report;
    }

    // A window's way to save as PDF: records each question and answers `answer`.
    struct Asked {
        QWidget* owner;
        QString title;
        bool noPrinter;
        bool busyPointer;
    };
    platform::report::ui::PdfSaving saving()
    {
        platform::report::ui::PdfSaving pdf;
        pdf.chooseFile = [this](QWidget* owner, const QString& title, bool noPrinter) {
            asked << Asked{owner, title, noPrinter, QApplication::overrideCursor() != nullptr};
            return answer;
        };
        pdf.tellFailure = [this](QWidget*, const platform::report::Error& error) {
            failures << QString("%1 %2").arg(error.number()).arg(error.description());
        };
        return pdf;
    }

    QList<Asked> asked;
    QString answer;
    QStringList failures;
};

TEST_F(ReportRunnerTest, PdfHoldsEveryRowInOrderOverNumberedPages)
{
    QList<Tulosterivi5> rows{{}};
    for (int i = 1; i <= 130; ++i)
        rows << Tulosterivi5{QString("Lohko %1 Yläpelto").arg(i, 3, 10, QChar('0')), QString::number(i * 10), "", "",
                             i == 130 ? "viimeinen" : ""};
    ASSERT_TRUE(basTIEDOSTOT::TallennaYhteenveto5(plan, rows));

    const QString pdf = folder.path("yhteenveto.pdf");
    platform::report::ui::renderToPdf(summaryOfThePlan(), pdf);
    const QString text = pdfText(pdf);

    EXPECT_TRUE(text.contains("Yhteenveto"));
    qsizetype at = 0;
    for (int i = 1; i <= 130; ++i) {
        const qsizetype found = text.indexOf(QString("Lohko %1 Yläpelto").arg(i, 3, 10, QChar('0')), at);
        ASSERT_GE(found, at) << "row " << i;
        at = found;
    }
    EXPECT_TRUE(text.contains("viimeinen"));
    EXPECT_TRUE(text.contains("1300"));
    const int pages = text.count("Sivu ");
    EXPECT_GE(pages, 2);
    EXPECT_TRUE(text.contains(QString("Sivu %1/%1").arg(pages)));
    EXPECT_TRUE(text.indexOf(QString("Sivu 1/%1").arg(pages)) < text.indexOf("Lohko 100 Yläpelto"));
}

// The row and group labels ("Rivi 007", "Ryhmä 002") on each page of a text.
QList<QStringList> labelsByPage(const QStringList& pages)
{
    static const QRegularExpression label("(Rivi|Ryhmä) \\d{3}");
    QList<QStringList> labels;
    for (const QString& page : pages) {
        QStringList found;
        for (auto match = label.globalMatch(page); match.hasNext();)
            found << match.next().captured();
        labels << found;
    }
    return labels;
}

// The text rendering is what the golden files keep, so the painted pages must
// break at the rows it shows, with and without the title and headings that take
// room from the rows, and with a page head, groups and rows of several lines that
// must be kept whole.
TEST_F(ReportRunnerTest, PdfPagesBreakWhereTheTextRenderingBreaks)
{
    using platform::report::ReportColumn;
    using platform::report::RowKind;
    QList<QStringList> rows;
    for (int i = 1; i <= 100; ++i)
        rows << QStringList{QString("Rivi %1").arg(i, 3, 10, QChar('0')), QString("%1,5").arg(i)};
    // A group of five rows a header, some of two or three lines, a footer after each.
    platform::report::ReportModel grouped{"Ryhmät",
                                          {ReportColumn{"a", "Lohko", 8.0}, ReportColumn{"b", "ha", 2.5}},
                                          {},
                                          {},
                                          {"Mäkelän tila", "1.2.2026"}};
    for (int i = 1; i <= 100; ++i) {
        if (i % 5 == 1) {
            grouped.rows << QStringList{QString("Ryhmä %1").arg(i / 5 + 1, 3, 10, QChar('0'))};
            grouped.kinds << RowKind::GroupHeader;
        }
        const QString more = i % 3 == 0 ? "\nlisärivi" : i % 7 == 0 ? "\r\ntoinen\rkolmas" : "";
        grouped.rows << QStringList{QString("Rivi %1").arg(i, 3, 10, QChar('0')) + more, QString("%1,5").arg(i)};
        grouped.kinds << RowKind::Detail;
        if (i % 5 == 0) {
            grouped.rows << QStringList{"Yhteensä", "5"};
            grouped.kinds << RowKind::GroupFooter;
        }
    }
    const platform::report::ReportModel models[] = {
        {"Lohkot", {ReportColumn{"a", "Lohko", 8.0}, ReportColumn{"b", "ha", 2.5}}, rows},
        {"", {ReportColumn{"a", "", 8.0}, ReportColumn{"b", "", 2.5}}, rows},
        grouped,
    };
    for (const auto& model : models) {
        SCOPED_TRACE(model.title.toStdString());
        const QString pdf = folder.path("sivut.pdf");
        platform::report::ui::renderToPdf(model, pdf);
        QStringList painted = pdfText(pdf).split('\f');
        if (!painted.isEmpty() && painted.last().trimmed().isEmpty())
            painted.removeLast();
        const QStringList text = platform::report::renderText(model).split(QString(90, '=') + '\n');

        const auto expected = labelsByPage(text);
        ASSERT_GE(expected.size(), 3);
        EXPECT_EQ(labelsByPage(painted), expected);
        // The page head, where there is one, tops every page, above the title.
        for (const QString& page : painted) {
            if (model.pageHead.isEmpty())
                continue;
            const qsizetype head = page.indexOf("Mäkelän tila");
            EXPECT_TRUE(head >= 0 && page.contains("1.2.2026") && head < page.indexOf("Ryhmät")) << page.toStdString();
        }
    }
}

// The page paints the lines the text rendering shows, and no text reaches past
// its cell however wide its letters are: a line that the font makes wider than
// the character grid allowed is condensed across, never cut or shortened.
TEST_F(ReportRunnerTest, PdfPaintsEveryBrokenLineWholeInsideItsCell)
{
    using platform::report::Alignment;
    using platform::report::ReportColumn;
    const QStringList texts{"WWWWWWWWWWWWWWWWWWW MMMMMMMMMMMMMMMMMMM", "888888888888888888",
                            "Kalkkiammoniumnitraatti rakeistettu ja Oulunsalpietari hienojakoinen kalkittu"};
    const platform::report::ReportModel model{"Leveät",
                                              {ReportColumn{"a", "Lohko", 4.0, Alignment::Left},
                                               ReportColumn{"b", "Määrä", 3.0, Alignment::Right},
                                               ReportColumn{"c", "Huom", 11.0, Alignment::Left}},
                                              {texts}};
    const QString pdf = folder.path("leveat.pdf");
    platform::report::ui::renderToPdf(model, pdf);
    const QList<PdfWord> words = pdfWords(pdf);

    // Cells in millimetres across the page: 15 mm margin, 1 mm padding.
    const double mm = 72 / 25.4;
    const struct {
        double left, right;
    } cells[] = {{16, 54}, {56, 84}, {86, 194}};
    const platform::report::PageLayout layout(model);
    for (int c = 0; c < 3; ++c) {
        SCOPED_TRACE(texts[c].toStdString());
        // The column's words, line by line from the top.
        QMap<int, QStringList> lines;
        for (const PdfWord& w : words) {
            // The first two columns' words are broken inside; the third's at blanks.
            const bool inColumn = c == 0   ? QRegularExpression("^[WM]+$").match(w.text).hasMatch()
                                  : c == 1 ? QRegularExpression("^8+$").match(w.text).hasMatch()
                                           : texts[c].split(' ').contains(w.text);
            if (!inColumn || w.top < 20 * mm)
                continue;
            EXPECT_GE(w.left, cells[c].left * mm - 0.5) << w.text.toStdString();
            EXPECT_LE(w.right, cells[c].right * mm + 0.5) << w.text.toStdString();
            lines[int(std::lround(w.top))] << w.text;
        }
        QStringList painted;
        for (const QStringList& line : lines)
            painted << line.join(' ');
        QStringList expected;
        for (int l = 0; l < layout.rowLines(0); ++l)
            expected << layout.text({0, l}, c);
        while (!expected.isEmpty() && expected.last().isEmpty())
            expected.removeLast();
        EXPECT_EQ(painted, expected);
    }
}

// On the printed pages as on the layout: a section's heading, its column names
// beside it, that would fall at the foot of a page goes over with its first row,
// and each page the section goes on to starts with the heading again.
TEST_F(ReportRunnerTest, PdfKeepsASectionsHeadingWithItsRowsAndRepeatsIt)
{
    using platform::report::Alignment;
    using platform::report::ReportColumn;
    using platform::report::RowKind;
    platform::report::ReportModel model{"Yhteenveto",
                                        {ReportColumn{"a", "", 8.0}, ReportColumn{"b", "", 2.8, Alignment::Right},
                                         ReportColumn{"c", "", 2.8, Alignment::Right}},
                                        {}};
    const int perPage = platform::report::PageLayout(model).linesPerPage();
    for (int i = 1; i < perPage; ++i)
        model.rows << QStringList{QString("Rivi %1").arg(i), "1,5", ""};
    model.rows << QStringList{"LANNAN KÄYTTÖ", "syksy", "yht. m3"};
    for (int i = 1; i <= perPage + 5; ++i)
        model.rows << QStringList{QString("    Liete %1").arg(i), "0", QString::number(10 * i)};
    model.kinds = QList<RowKind>(model.rows.size(), RowKind::Detail);
    model.kinds[perPage - 1] = RowKind::SectionHeading;

    const QString pdf = folder.path("osiot.pdf");
    platform::report::ui::renderToPdf(model, pdf);
    const QList<QStringList> pages = testing_support::pdfPages(pdf);
    ASSERT_EQ(pages.size(), 3);
    const QString heading = "LANNAN KÄYTTÖ syksy yht. m3";
    EXPECT_EQ(pages[0].value(pages[0].size() - 2), QString("Rivi %1 1,5").arg(perPage - 1));
    EXPECT_FALSE(pages[0].join('\n').contains("LANNAN")) << pages[0].join('\n').toStdString();
    EXPECT_EQ(pages[1].mid(0, 3), (QStringList{"Yhteenveto", heading, "Liete 1 0 10"}));
    EXPECT_EQ(pages[2].mid(0, 3),
              (QStringList{"Yhteenveto", heading, QString("Liete %1 0 %2").arg(perPage).arg(10 * perPage)}));
}

// A rate wider than its narrow cell stays on one line with its unit, condensed
// into the cell, while a long name beside it still goes on over more lines.
TEST_F(ReportRunnerTest, PdfKeepsEachRateOnOneLineWithItsUnit)
{
    using platform::report::Alignment;
    using platform::report::ReportColumn;
    const QString name = "Typpilannoite rakeistettu boorilla";
    const platform::report::ReportModel model{
        "Määrät",
        {ReportColumn{"a", "", 3.0}, ReportColumn{"b", "", 2.0, Alignment::Right},
         ReportColumn{"c", "", 2.0, Alignment::Right}, ReportColumn{"d", "", 1.2, Alignment::Right},
         ReportColumn{"e", "", 2.4}},
        {{name, "200,25 kg/ha", "1250,5 kg/ha", "12 t/ha", "osuus 12,5 % alasta"}}};
    const QString pdf = folder.path("maarat.pdf");
    platform::report::ui::renderToPdf(model, pdf);
    const QList<PdfWord> words = pdfWords(pdf);

    // Cells in millimetres across the page: 15 mm margin, 1 mm padding.
    const double mm = 72 / 25.4;
    const struct {
        const char* figure;
        const char* unit;
        double left, right;
    } rates[] = {
        {"200,25", "kg/ha", 46, 64},
        {"1250,5", "kg/ha", 66, 84},
        {"12", "t/ha", 86, 96},
        {"12,5", "%", 98, 120},
    };
    const auto find = [&](const QString& text, double left, double right) -> std::optional<PdfWord> {
        for (const PdfWord& w : words)
            if (w.text == text && w.left >= left * mm - 0.5 && w.right <= right * mm + 0.5)
                return w;
        return std::nullopt;
    };
    for (const auto& rate : rates) {
        SCOPED_TRACE(rate.figure);
        const auto figure = find(rate.figure, rate.left, rate.right);
        const auto unit = find(rate.unit, rate.left, rate.right);
        ASSERT_TRUE(figure && unit) << "both inside the cell";
        EXPECT_NEAR(figure->top, unit->top, 1.0) << "on one line";
        EXPECT_LT(figure->right, unit->left);
    }
    QSet<int> nameLines;
    for (const QString& part : name.split(' ')) {
        const auto word = find(part, 16, 44);
        ASSERT_TRUE(word) << part.toStdString();
        nameLines.insert(int(std::lround(word->top)));
    }
    EXPECT_EQ(nameLines.size(), 3);
}

TEST_F(ReportRunnerTest, EmptyTableStillGivesAPage)
{
    ASSERT_TRUE(basTIEDOSTOT::TallennaYhteenveto5(plan, {{}}));
    const QString pdf = folder.path("tyhja.pdf");
    platform::report::ui::renderToPdf(summaryOfThePlan(), pdf);
    EXPECT_TRUE(pdfText(pdf).contains("Sivu 1/1"));
}

TEST_F(ReportRunnerTest, PreviewOpensMaximisedWithTheTitleAndBelongsToItsOwner)
{
    ASSERT_TRUE(basTIEDOSTOT::TallennaYhteenveto5(plan, {{}, {"rivi", "", "", "", ""}}));
    Report report = summaryOfThePlan();
    report.destination = Report::Window;
    report.windowTitle = "Aravo";
    report.windowRect = QRect(1, 1, 800, 600);
    QWidget owner;

    QWidget* preview = platform::report::ui::run(report, &owner);

    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->isVisible());
    EXPECT_TRUE(preview->isWindow());
    EXPECT_EQ(preview->windowTitle(), "Aravo");
    EXPECT_TRUE(preview->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(preview->parentWidget(), &owner);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(ReportRunnerTest, PreviewAsPlacedKeepsThePlaceAndSizeAndIsNotMaximised)
{
    ASSERT_TRUE(basTIEDOSTOT::TallennaYhteenveto5(plan, {{}, {"rivi", "", "", "", ""}}));
    Report report = summaryOfThePlan();
    report.destination = Report::Window;
    report.windowTitle = "Aravo - esikatselu";
    report.windowRect = QRect(1, 1, 640, 698);
    QWidget owner;

    QWidget* preview = platform::report::ui::run(report, &owner, platform::report::ui::PreviewWindow::AsPlaced);

    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->isVisible());
    EXPECT_EQ(preview->windowTitle(), "Aravo - esikatselu");
    EXPECT_FALSE(preview->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(preview->geometry(), report.windowRect);
    EXPECT_EQ(preview->parentWidget(), &owner);
}

// Without a printer, a printout for the printer goes into the PDF file the user
// chooses, asked with the ordinary pointer; none chosen writes nothing, and a
// file that cannot be written is told rather than thrown.
TEST_F(ReportRunnerTest, WithoutAPrinterThePrintoutIsSavedAsPdfWhereTheUserChooses)
{
    ASSERT_TRUE(basTIEDOSTOT::TallennaYhteenveto5(plan, {{}, {"Kotipelto", "", "", "", ""}}));
    const testing_support::NoPrinter noPrinter;
    Report report = summaryOfThePlan();
    report.destination = Report::Printer;
    QWidget owner;
    answer = folder.path("Yhteenveto.pdf");

    EXPECT_EQ(platform::report::ui::run(report, &owner, platform::report::ui::PreviewWindow::Maximised, saving()),
              nullptr);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].owner, &owner);
    EXPECT_EQ(asked[0].title, "Yhteenveto");
    EXPECT_TRUE(asked[0].noPrinter);
    EXPECT_FALSE(asked[0].busyPointer);
    EXPECT_TRUE(testing_support::isPdf(answer));
    const QString text = pdfText(answer);
    EXPECT_TRUE(text.contains("Yhteenveto")) << text.toStdString();
    EXPECT_TRUE(text.contains("Kotipelto")) << text.toStdString();
    EXPECT_TRUE(failures.isEmpty()) << failures.join('\n').toStdString();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    ASSERT_TRUE(QFile::remove(answer));
    const QString chosen = answer;
    answer.clear();
    EXPECT_EQ(platform::report::ui::run(report, &owner, platform::report::ui::PreviewWindow::Maximised, saving()),
              nullptr);
    EXPECT_EQ(asked.size(), 2);
    EXPECT_FALSE(QFile::exists(chosen)) << "cancelled";

    answer = folder.path("ei/kansiota/Yhteenveto.pdf");
    EXPECT_NO_THROW(
        platform::report::ui::run(report, &owner, platform::report::ui::PreviewWindow::Maximised, saving()));
    EXPECT_EQ(failures, QStringList{"75 Tiedostoa '" + answer + "' ei voi kirjoittaa"});
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(owner.findChildren<QWidget*>().isEmpty()) << "no preview instead";

    // A window that gives no way to save is told that there is no printer.
    try {
        platform::report::ui::run(report, &owner);
        ADD_FAILURE() << "printed without a printer";
    } catch (const platform::report::Error& error) {
        EXPECT_EQ(error.number(), platform::report::PrinterNotAvailable);
        EXPECT_EQ(error.description(), "Tulostinta ei ole käytettävissä");
    }
    EXPECT_EQ(asked.size(), 3);
}

// The preview saves what it shows as a PDF file from its tool bar, printer or no
// printer; a window that gives no way to save gets no such button.
TEST_F(ReportRunnerTest, ThePreviewSavesItsPrintoutAsPdf)
{
    ASSERT_TRUE(basTIEDOSTOT::TallennaYhteenveto5(plan, {{}, {"Kotipelto", "", "", "", ""}}));
    Report report = summaryOfThePlan();
    report.destination = Report::Window;
    report.windowTitle = "Aravo - esikatselu";
    QWidget owner;
    answer = folder.path("esikatselusta.pdf");

    QWidget* preview =
        platform::report::ui::run(report, &owner, platform::report::ui::PreviewWindow::Maximised, saving());
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(asked.isEmpty());
    auto* save = preview->findChild<QAction*>("tallennaPdf");
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->text(), "Tallenna PDF-tiedostona");
    auto* toolBar = preview->findChild<QToolBar*>();
    ASSERT_NE(toolBar, nullptr);
    ASSERT_NE(toolBar->widgetForAction(save), nullptr);
    EXPECT_TRUE(toolBar->widgetForAction(save)->isVisible());

    save->trigger();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].owner, preview);
    EXPECT_EQ(asked[0].title, "Yhteenveto");
    EXPECT_FALSE(asked[0].noPrinter);
    EXPECT_TRUE(testing_support::isPdf(answer));
    EXPECT_TRUE(pdfText(answer).contains("Kotipelto"));
    EXPECT_TRUE(preview->isVisible()) << "the preview stays";
    preview->close();

    QWidget* plain = platform::report::ui::run(report, &owner);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->findChild<QAction*>("tallennaPdf"), nullptr);
}

// A preview as narrow as an 800-pixel screen keeps its print and PDF buttons
// in sight, not behind the tool bar's extension button.
TEST_F(ReportRunnerTest, ANarrowPreviewKeepsItsPrintButtonInSight)
{
    ASSERT_TRUE(basTIEDOSTOT::TallennaYhteenveto5(plan, {{}, {"Kotipelto", "", "", "", ""}}));
    Report report = summaryOfThePlan();
    report.destination = Report::Window;
    report.windowRect = QRect(0, 0, 800, 560);
    QWidget owner;
    QWidget* preview =
        platform::report::ui::run(report, &owner, platform::report::ui::PreviewWindow::AsPlaced, saving());
    ASSERT_NE(preview, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(preview));
    auto* toolBar = preview->findChild<QToolBar*>();
    ASSERT_NE(toolBar, nullptr);
    for (const char* nimi : {"tulosta", "tallennaPdf"}) {
        SCOPED_TRACE(nimi);
        auto* action = preview->findChild<QAction*>(nimi);
        ASSERT_NE(action, nullptr);
        QWidget* button = toolBar->widgetForAction(action);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isVisible());
        EXPECT_TRUE(toolBar->rect().contains(button->geometry())) << "inside the bar's width";
    }
    preview->close();
}

// A PDF file that fills the disk is no PDF file cut short under the user's
// name: it is told, and the file the user agreed to replace stays as it was.
TEST_F(ReportRunnerTest, APdfThatFillsTheDiskKeepsTheOlderFile)
{
    QList<Tulosterivi5> rows{{}};
    for (int i = 1; i <= 200; ++i)
        rows << Tulosterivi5{QString("Lohko %1 Yläpelto").arg(i), QString::number(i * 10), "", "", ""};
    ASSERT_TRUE(basTIEDOSTOT::TallennaYhteenveto5(plan, rows));
    const QByteArray older = "older printout\n";
    ASSERT_TRUE(QDir().mkpath(folder.path("tuloste")));
    const QString pdf = folder.write("tuloste/yhteenveto.pdf", older);
    const platform::report::ReportModel model = summaryOfThePlan().prepare();
    try {
        const testing_support::FileSizeLimit fullDisk;
        platform::report::ui::renderToPdf(model, pdf);
        ADD_FAILURE() << "a file cut short was taken for whole";
    } catch (const platform::report::Error& error) {
        EXPECT_EQ(error.number(), platform::report::CannotWriteOutput);
        EXPECT_EQ(error.description(), "Tiedostoa '" + pdf + "' ei voi kirjoittaa");
    }
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll() == older);
    EXPECT_EQ(QDir(folder.path("tuloste")).entryList(QDir::Files | QDir::Hidden), QStringList{"yhteenveto.pdf"});

    // With room on the disk the same printout replaces it.
    platform::report::ui::renderToPdf(model, pdf);
    EXPECT_GT(QFileInfo(pdf).size(), 4096);
    EXPECT_TRUE(pdfText(pdf).contains("Lohko 200"));
}

TEST_F(ReportRunnerTest, FailedRunOpensNothing)
{
    Report report = summaryOfThePlan();
    report.reportFile = folder.path("puuttuu.rpt");
    QWidget owner;
    EXPECT_THROW(platform::report::ui::run(report, &owner), platform::report::Error);
    EXPECT_TRUE(owner.findChildren<QWidget*>().isEmpty());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_THROW(platform::report::ui::renderToPdf(summaryOfThePlan(), folder.path("ei/kansiota/x.pdf")),
                 platform::report::Error);
}

} // namespace
