#include "plandb/PlanFixture.h"
#include "plandb/Yhteenveto.h"
#include "platform/report/LineBreaking.h"
#include "platform/report/PageLayout.h"
#include "platform/report/Report.h"
#include "platform/report/TextRendering.h"
#include "support/GoldenFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

using platform::report::Alignment;
using platform::report::PageLayout;
using platform::report::ReportColumn;
using platform::report::ReportModel;

// Where a text too wide for its cell is broken. Every case also keeps the rule
// that nothing of the text is lost and no line is longer than the cell.
TEST(BreakLinesTest, BreaksAtBlanksAndLeavesNothingOut)
{
    struct Case {
        const char* text;
        int width;
        QStringList lines;
    };
    const Case cases[] = {
        {"Lannos 3 27-3-5", 24, {"Lannos 3 27-3-5"}},
        {"Lannos 3 27-3-5", 15, {"Lannos 3 27-3-5"}},
        // A blank just past the width still lets the first line fill the cell.
        {"NPK 20-3-9 (S, B, Se) 20-3-9, 2500 kg", 29, {"NPK 20-3-9 (S, B, Se) 20-3-9,", "2500 kg"}},
        {"NPK 20-3-9 (S, B, Se) 20-3-9, 2500 kg", 24, {"NPK 20-3-9 (S, B, Se)", "20-3-9, 2500 kg"}},
        // The blanks at a break go; blanks inside a line stay.
        {"kaksi   sanaa", 7, {"kaksi", "sanaa"}},
        {"Lammas, uuhi karitsoineen   vuohi,kuttu kileineen",
         30,
         {"Lammas, uuhi karitsoineen", "vuohi,kuttu kileineen"}},
        // After a hyphen, slash or comma that follows a letter, not inside a figure.
        {"Ylä-Mäen pelto", 6, {"Ylä-", "Mäen", "pelto"}},
        {"Broileri,kananuorikko/eläinpaik.", 29, {"Broileri,kananuorikko/", "eläinpaik."}},
        {"Lammas, uuhi karitsoineen   vuohi,kuttu kileineen",
         34,
         {"Lammas, uuhi karitsoineen   vuohi,", "kuttu kileineen"}},
        {"20-3-9 N", 4, {"20-3", "-9 N"}},
        // A figure keeps its unit on its line, and a unit is never broken at its
        // slash. A figure with its unit wider than the cell is a line of its
        // own, longer than the cell; a unit alone is broken at its slash.
        {"430,5 kg/ha", 11, {"430,5 kg/ha"}},
        {"430,5 kg/ha", 10, {"430,5 kg/ha"}},
        {"200,25 kg/ha", 11, {"200,25 kg/ha"}},
        {"1250,5 kg/ha", 11, {"1250,5 kg/ha"}},
        {"1250,5 kg/ha", 4, {"1250,5 kg/ha"}},
        {"20-3-9 kg", 4, {"20-3-9 kg"}},
        {"Y-lannos 1 430,5 kg/ha", 15, {"Y-lannos 1", "430,5 kg/ha"}},
        {"Y-lannos 1 1250,5 kg/ha", 11, {"Y-lannos 1", "1250,5 kg/ha"}},
        {"Naudan lietelanta 25 m3/ha", 20, {"Naudan lietelanta", "25 m3/ha"}},
        {"Kuivikelanta 30 t/ha", 12, {"Kuivikelanta", "30 t/ha"}},
        {"Kuivikelanta 12 t/ha", 5, {"Kuivi", "kelan", "ta", "12 t/ha"}},
        {"yhteensä 236 m3", 13, {"yhteensä", "236 m3"}},
        {"20 kg 30 kg", 4, {"20 kg", "30 kg"}},
        {"osuus 12,5 % alasta", 8, {"osuus", "12,5 %", "alasta"}},
        {"Boorirae 2 kg/t, kalkki 3 t", 12, {"Boorirae", "2 kg/t,", "kalkki 3 t"}},
        {"       - Aho 1250,5 kg/ha", 20, {"       - Aho", "         1250,5 kg/ha"}},
        {"kg/ha", 3, {"kg/", "ha"}},
        {"25 kg/hakemus", 10, {"25 kg/", "hakemus"}},
        // A no-break space joins as a letter does and prints as a blank.
        {"Lohko\u00a03 pelto", 8, {"Lohko 3", "pelto"}},
        {"200,25\u00a0kg/ha", 8, {"200,25 kg/ha"}},
        {"Aho 200,25\u00a0kg/ha", 10, {"Aho", "200,25 kg/ha"}},
        // A word wider than the cell is broken inside.
        {"Kalkkiammoniumnitraatti", 10, {"Kalkkiammo", "niumnitraa", "tti"}},
        {"a Kalkkiammoniumnitraatti", 10, {"a", "Kalkkiammo", "niumnitraa", "tti"}},
        // Indentation is kept while it leaves room for the text.
        {"  Sisennetty", 20, {"  Sisennetty"}},
        {"      x", 3, {"x"}},
        // The lines an indented item goes on over start under its text, past its
        // list mark, while that leaves them half the width.
        {"    Kalkkiammoniumnitraatti rakeistettu  27-0-0",
         30,
         {"    Kalkkiammoniumnitraatti", "    rakeistettu  27-0-0"}},
        {"       - Ylä-Takamaan piennar, 12", 20, {"       - Ylä-", "         Takamaan", "         piennar, 12"}},
        {"    ** Marjat & vihannekset yhteensä:", 24, {"    ** Marjat &", "       vihannekset", "       yhteensä:"}},
        {"       - Kalkkiammoniumnitraatti", 12, {"       -", "Kalkkiammoni", "umnitraatti"}},
        {"", 10, {}},
        {"   ", 10, {}},
        // A line feed always breaks; an empty line between two stays.
        {"eka\ntoka", 10, {"eka", "toka"}},
        {"eka\r\n\r\ntoka\n", 10, {"eka", "", "toka"}},
        // A carriage return alone breaks as well, as memos typed elsewhere have it.
        {"eka\rtoka\r\rkolmas", 10, {"eka", "toka", "", "kolmas"}},
        // A cell narrower than a character still shows every character.
        {"abc", 0, {"a", "b", "c"}},
    };
    // Only a figure with its unit is wider than the cell.
    static const QRegularExpression figureAndUnit("^ *[^ ]*[0-9] [^ ]+$");
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        SCOPED_TRACE(text.toStdString() + " / " + std::to_string(c.width));
        const QStringList lines = platform::report::breakLines(text, c.width);
        EXPECT_EQ(lines, c.lines);
        for (const QString& line : lines) {
            if (line.size() > std::max(1, c.width)) {
                EXPECT_TRUE(figureAndUnit.match(line).hasMatch()) << line.toStdString();
            }
        }
        EXPECT_EQ(lines.join("").remove(' '),
                  QString(text).replace(QChar(0x00A0), ' ').remove(QRegularExpression("\\s")));
    }
}

// A column that leaves room to write keeps a text's empty lines, those at its
// ends too: n line breaks give the line and n empty ones under it.
TEST(BreakLinesTest, KeepsEmptyLinesWhenAsked)
{
    EXPECT_EQ(platform::report::breakLines("\r\r\r", 10, true), (QStringList{"", "", "", ""}));
    EXPECT_EQ(platform::report::breakLines("\r\r\r", 10), QStringList{});
    EXPECT_EQ(platform::report::breakLines("\neka\r\n", 10, true), (QStringList{"", "eka", ""}));
}

// The grid of the text rendering: headings with a rule under them, each
// alignment in its cell, a text wider than its cell going on over further lines
// of its row (each line in the column's alignment), a column reaching past the
// page narrowed to the edge and one beyond it left out, and a row with fewer texts
// than columns.
TEST(RenderTextTest, PlacesTextsOnTheGridAsThePageHoldsThem)
{
    const ReportModel model{
        "Lannoitteet",
        {ReportColumn{"a", "Lannoite", 6.0, Alignment::Left}, ReportColumn{"b", "kg/ha", 2.5, Alignment::Right},
         ReportColumn{"c", "Huom", 3.0, Alignment::Center}, ReportColumn{"d", "Loppu", 10.0, Alignment::Left},
         ReportColumn{"e", "Yli", 2.0, Alignment::Left}},
        {{"Ammoniumnitraatti", "1200", "x", "viimeinen sarake", "ei näy"},
         {"Oulunsalpietari, jossa on hyvin pitkä nimi", "12,5 tai 13,5", "keskellä kahdella", "", ""},
         {"", "", "keski", "", ""},
         {"Kalkki"}}};

    // Columns start at characters 0, 30, 43 and 58; the page is 90 characters wide.
    const QString expected =
        QString::fromUtf8("Lannoitteet\n"
                          "Lannoite                             kg/ha      Huom      Loppu\n") +
        QString(90, '-') +
        QString::fromUtf8(
            "\n"
            "Ammoniumnitraatti                     1200       x        viimeinen sarake\n"
            "Oulunsalpietari, jossa on         12,5 tai    keskellä\n"
            "hyvin pitkä nimi                      13,5    kahdella\n"
            "                                               keski\n"
            "Kalkki\n"
            "                                                                                  Sivu 1/1\n");
    EXPECT_EQ(platform::report::renderText(model).toStdString(), expected.toStdString());
}

// Headings wider than their column take more lines, and the rule goes under the
// last of them.
TEST(RenderTextTest, HeadingsTooWideForTheirColumnGoOnOverMoreLines)
{
    const ReportModel model{"",
                            {ReportColumn{"a", "Eläinlaji", 4.0, Alignment::Left},
                             ReportColumn{"b", "Lantaa / eläinpaikka", 3.0, Alignment::Right}},
                            {{"Lypsylehmä", "24.0 m3/v"}}};
    const QString expected = QString::fromUtf8("Eläinlaji                 Lantaa /\n"
                                               "                       eläinpaikka\n") +
                             QString(90, '-') +
                             QString::fromUtf8("\n"
                                               "Lypsylehmä               24.0 m3/v\n") +
                             QString(82, ' ') + "Sivu 1/1\n";
    EXPECT_EQ(platform::report::renderText(model).toStdString(), expected.toStdString());
    EXPECT_EQ(PageLayout(model).headingHeight(), PageLayout::HeadingHeight + PageLayout::RowHeight);
}

// Rows that grow over several lines keep together on a page: a row that does not
// fit below the rows already on the page starts the next one, and only a row
// taller than a whole page is carried over the page's end.
TEST(PageLayoutTest, GrownRowsAreKeptWholeOnAPageUnlessTallerThanOne)
{
    // No title or headings: 46 lines a page, 14 characters a line.
    ReportModel model{"", {ReportColumn{"a", "", 3.0, Alignment::Left}}, {}};
    for (int i = 1; i <= 44; ++i)
        model.rows << QStringList{QString("Rivi %1").arg(i)};
    const auto lines = [](int count, const QString& word) {
        QStringList texts;
        for (int i = 1; i <= count; ++i)
            texts << QString("%1%2").arg(word).arg(i, 3, 10, QChar('0'));
        return texts.join(' ');
    };
    model.rows << QStringList{lines(3, "kolme")}  // row 44: 3 lines, only 2 left on page 1
               << QStringList{lines(100, "sata")} // row 45: taller than a page
               << QStringList{"Viimeinen"};       // row 46
    const PageLayout layout(model);
    ASSERT_EQ(layout.linesPerPage(), 46);
    EXPECT_EQ(layout.rowLines(0), 1);
    ASSERT_EQ(layout.rowLines(44), 3);
    ASSERT_EQ(layout.rowLines(45), 100);

    ASSERT_EQ(layout.pages(), 5);
    const auto rowsOn = [&](qsizetype page) {
        QList<qsizetype> rows;
        for (qsizetype i = layout.firstLine(page); i < layout.endLine(page); ++i) {
            if (rows.isEmpty() || rows.last() != layout.line(i).row)
                rows << layout.line(i).row;
        }
        return rows;
    };
    EXPECT_EQ(layout.endLine(0) - layout.firstLine(0), 44) << "the 3-line row does not fit below row 44";
    EXPECT_EQ(rowsOn(1), (QList<qsizetype>{44}));
    EXPECT_EQ(layout.endLine(1) - layout.firstLine(1), 3) << "the 100-line row starts a page of its own";
    EXPECT_EQ(rowsOn(2), (QList<qsizetype>{45}));
    EXPECT_EQ(rowsOn(3), (QList<qsizetype>{45}));
    EXPECT_EQ(rowsOn(4), (QList<qsizetype>{45, 46}));
    EXPECT_EQ(layout.endLine(4) - layout.firstLine(4), 100 - 2 * 46 + 1);
    EXPECT_EQ(layout.text(layout.line(layout.firstLine(3)), 0), "sata047");

    // The text rendering breaks its pages at the same lines and leaves nothing out.
    const QStringList pages = platform::report::renderText(model).split(QString(90, '=') + '\n');
    ASSERT_EQ(pages.size(), 5);
    EXPECT_TRUE(pages[1].startsWith("kolme001\nkolme002\nkolme003\n")) << pages[1].toStdString();
    EXPECT_TRUE(pages[3].startsWith("sata047\nsata048\n")) << pages[3].toStdString();
    EXPECT_TRUE(pages[4].contains("sata100\nViimeinen\n")) << pages[4].toStdString();
    for (int i = 1; i <= 100; ++i)
        EXPECT_TRUE(platform::report::renderText(model).contains(QString("sata%1").arg(i, 3, 10, QChar('0')))) << i;
}

// The summary report as the printouts fill it: their rows are written into the
// plan's YHTEENVETO (row 0 is the writers' placeholder) and the report is run over
// the plan.
struct GoldenCase {
    const char* name; // of the golden file, without ".txt"
    QList<Tulosterivi5> rows;
};

QList<Tulosterivi5> numberedParcels(int count)
{
    QList<Tulosterivi5> rows{{}};
    for (int i = 1; i <= count; ++i)
        rows << Tulosterivi5{QString("Lohko %1 Kotipelto").arg(i, 2, 10, QChar('0')), QString("%1,5").arg(i), "", "",
                             ""};
    return rows;
}

// The notice at the widest parcel lines it can list (a 20-character name, a
// 10-character growing-parcel id and a 20-character base-parcel id): such a line
// goes on over a second line of its row, and the row that no longer fits at the
// foot of the first page starts the second one whole.
QList<Tulosterivi5> widestParcelLines()
{
    QList<Tulosterivi5> rows{{}, {"KORJATTAVAT SUUNNITELMAT", "", "", "", ""}};
    for (int i = 1; i <= 42; ++i)
        rows << Tulosterivi5{
            QString("Pelto %1 %2 (49100%3)").arg(i, 2, 10, QChar('0')).arg(i).arg(i, 5, 10, QChar('0')), "", "", "",
            ""};
    for (const char* line : {"Ylä-Takamaan piennar 1234567890 (49100123451234567890)",
                             "Kalliorinteen alaoja 4910012345 (49100123459876543210)"})
        rows << Tulosterivi5{QString::fromUtf8(line), "", "", "", ""};
    return rows;
}

const GoldenCase goldenCases[] = {
    // The notice of parcels still planned or booked with the faulty fertiliser,
    // one with a name of the full 20 characters a parcel's name may have.
    {"yhteenveto_a10_korjattavat",
     {{},
      {"KORJATTAVAT SUUNNITELMAT", "", "", "", ""},
      {"Kotipelto 1 (4910012345)", "", "", "", ""},
      {"Ylä-Mäen pelto 2 (4910012346)", "", "", "", ""},
      {"  ", "", "", "", ""},
      {"KORJATTAVAT KIRJANPIDOT", "", "", "", ""},
      {"Kotipelto 1 (4910012345)", "", "", "", ""},
      {"Takaniemen niittymaa 12-3 (4910012347)", "", "", "", ""},
      {"", "", "", "", ""},
      {"Korvaa näistä lohkoista ", "", "", "", ""},
      {"lannoite YM Nurmen NK1 (2009)", "", "", "", ""},
      {"lannoitteella YM Nurmen NK1 (2010)", "", "", "", ""}}},
    // Figures in the four right-hand columns, captions of their own in the first
    // row, blank cells left blank.
    {"yhteenveto_a10_luvut",
     {{},
      {"Lannoite", "kg/ha", "kg", "N kg/ha", "P kg/ha"},
      {"YM Nurmen NK1 (2010)", "450", "5400", "99", ""},
      {"Ammoniumnitraatti", "120,5", "1205", "32,5", ""},
      {"Kalkkiammoniumnitraatti", "", "", "", ""},
      {"Yhteensä", "", "6605", "131,5", "0"}}},
    // One row more than a page holds.
    {"yhteenveto_a10_sivunvaihto", numberedParcels(45)},
    {"yhteenveto_a10_leveimmat", widestParcelLines()},
    {"yhteenveto_a10_tyhja", {{}}},
};

void PrintTo(const GoldenCase& c, std::ostream* out)
{
    *out << c.name;
}

class ReportGoldenTest : public testing_support::PlanFixture, public ::testing::WithParamInterface<GoldenCase> {};

TEST_P(ReportGoldenTest, RenderingMatchesTheReviewedCopy)
{
    ASSERT_TRUE(basTIEDOSTOT::TallennaYhteenveto5(plan, GetParam().rows));
    platform::report::Report report;
    report.reportFile = testing_support::programFolder() + "raportitA10/yhteenveto_a10.rpt";
    report.dataFile = plan;

    testing_support::expectGolden(QString(GetParam().name) + ".txt", platform::report::renderText(report.prepare()));
}

INSTANTIATE_TEST_SUITE_P(Yhteenveto, ReportGoldenTest, ::testing::ValuesIn(goldenCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A report definition that arrives without a reviewed rendering fails here.
TEST(ReportGoldenFilesTest, EveryDefinitionHasAReviewedRendering)
{
    const QDir definitions(QStringLiteral(ARAVO_TEST_DATA_DIR) + "/raportitA10");
    const QStringList files = definitions.entryList({"*.rpt"}, QDir::Files);
    ASSERT_FALSE(files.isEmpty()) << definitions.path().toStdString();
    const QDir golden(QStringLiteral(ARAVO_TEST_FIXTURES) + "/report");
    for (const QString& file : files) {
        const QString stem = QFileInfo(file).completeBaseName();
        EXPECT_FALSE(golden.entryList({stem + "_*.txt", stem + ".txt"}, QDir::Files).isEmpty())
            << "no golden file for " << file.toStdString() << " in " << golden.path().toStdString();
    }
}

} // namespace
