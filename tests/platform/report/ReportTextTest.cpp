#include "plandb/PlanFixture.h"
#include "plandb/Yhteenveto.h"
#include "platform/report/Report.h"
#include "platform/report/ReportModel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

using platform::report::Alignment;
using platform::report::ReportColumn;
using platform::report::ReportModel;

// The grid of the text rendering: headings with a rule under them, each alignment
// in its cell, a text wider than its cell pushing the rest of its row right, a
// column reaching past the page cut at the edge and one beyond it left out, and a
// row with fewer texts than columns.
TEST(RenderTextTest, PlacesTextsOnTheGridAsThePageHoldsThem)
{
    const ReportModel model{
        "Lannoitteet",
        {ReportColumn{"a", "Lannoite", 6.0, Alignment::Left}, ReportColumn{"b", "kg/ha", 2.5, Alignment::Right},
         ReportColumn{"c", "Huom", 3.0, Alignment::Center}, ReportColumn{"d", "Loppu", 10.0, Alignment::Left},
         ReportColumn{"e", "Yli", 2.0, Alignment::Left}},
        {{"Ammoniumnitraatti", "1200", "x", "viimeinen sarake", "ei näy"},
         {"Oulunsalpietari, jossa on hyvin pitkä nimi", "12,5", "", "", ""},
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
            "Oulunsalpietari, jossa on hyvin pitkä nimi 12,5\n"
            "                                               keski\n"
            "Kalkki\n"
            "                                                                                  Sivu 1/1\n");
    EXPECT_EQ(platform::report::renderText(model).toStdString(), expected.toStdString());
}

// Compares a rendering with its reviewed copy in tests/fixtures/report. A missing
// copy fails: the copy is made by a person who has read the rendering, never by
// the test. When they differ or the copy is missing, the rendering is left in the
// build folder to diff against the copy or to review.
void expectGolden(const QString& name, const QString& actual)
{
    const QString goldenPath = QStringLiteral(ARAVO_TEST_FIXTURES) + "/report/" + name;
    const QString actualPath = QStringLiteral(ARAVO_REPORT_ACTUAL_DIR) + "/" + name;
    QFile::remove(actualPath);
    QFile golden(goldenPath);
    const bool found = golden.open(QIODevice::ReadOnly);
    const QString expected = found ? QString::fromUtf8(golden.readAll()) : QString();
    if (found && expected == actual)
        return;

    QDir().mkpath(QFileInfo(actualPath).path());
    QFile out(actualPath);
    const bool kept = out.open(QIODevice::WriteOnly) && out.write(actual.toUtf8()) == actual.toUtf8().size();
    const std::string where = kept ? "the rendering is in " + actualPath.toStdString()
                                   : "the rendering could not be kept in " + actualPath.toStdString();
    if (!found) {
        ADD_FAILURE() << "golden file " << goldenPath.toStdString() << " is missing; " << where
                      << ". Review it against the report definition before copying it there.\n"
                      << actual.toStdString();
        return;
    }
    EXPECT_EQ(expected.toStdString(), actual.toStdString())
        << "differs from " << goldenPath.toStdString() << "; " << where << "\n  diff " << goldenPath.toStdString()
        << " " << actualPath.toStdString();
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

    expectGolden(QString(GetParam().name) + ".txt", platform::report::renderText(report.prepare()));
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
