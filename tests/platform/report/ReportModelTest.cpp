/*
 * Prepares reports over small databases and checks the resulting model: its columns, the order and
 * choice of its rows, and the text of its cells. A test fills a database, writes a JSON definition
 * beside it, pairs the two through reportOf and calls prepare; no text is rendered here. Tests
 * with a table of selections change the formula on one Report and prepare it again for each entry.
 * The failure cases go through a parameterised test that checks the error's number and words and
 * compares the plan's content before and after the run.
 */
#include "plandb/PlanFixture.h"
#include "plandb/Yhteenveto.h"
#include "platform/db/Database.h"
#include "platform/report/Error.h"
#include "platform/report/Report.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

using platform::report::Alignment;
using platform::report::Report;
using testing_support::programFolder;

// Sets the two paths and leaves destination and selection at their defaults. The Report is
// returned by value, so a test can go on changing it between runs.
Report reportOf(const QString& reportFile, const QString& dataFile)
{
    Report report;
    report.reportFile = reportFile;
    report.dataFile = dataFile;
    return report;
}

// The name is appended without a separator, so programFolder() has to end in one.
QString yhteenvetoReport()
{
    return programFolder() + "raportitA10/yhteenveto_a10.rpt";
}

class ReportModelTest : public testing_support::PlanFixture {};

TEST_F(ReportModelTest, YhteenvetoListsTheSummaryRowsInStoredOrder)
{
    // Row 0 is the writers' placeholder; the rest are deliberately not in text order.
    ASSERT_TRUE(basTIEDOSTOT::TallennaYhteenveto5(plan, {{"ei kirjoiteta", "", "", "", ""},
                                                         {"KORJATTAVAT SUUNNITELMAT", "", "", "", ""},
                                                         {"12-345 (2) Ylä-Mäki", "", "", "", ""},
                                                         {"  ", "", "", "", ""},
                                                         {"Ammoniumnitraatti", "1200", "30", "", "1,5"}}));
    const auto model = reportOf(yhteenvetoReport(), plan).prepare();

    EXPECT_EQ(model.title, "Yhteenveto");
    ASSERT_EQ(model.columns.size(), 5);
    EXPECT_EQ(model.columns[0].field, "sarake1");
    EXPECT_EQ(model.columns[0].alignment, Alignment::Left);
    EXPECT_EQ(model.columns[4].field, "sarake5");
    EXPECT_EQ(model.columns[4].alignment, Alignment::Right);
    // The placeholder row is gone, the cell of two blanks is neither trimmed nor dropped, and
    // figures are the stored texts unchanged.
    const QList<QStringList> expected{{"KORJATTAVAT SUUNNITELMAT", "", "", "", ""},
                                      {"12-345 (2) Ylä-Mäki", "", "", "", ""},
                                      {"  ", "", "", "", ""},
                                      {"Ammoniumnitraatti", "1200", "30", "", "1,5"}};
    EXPECT_EQ(model.rows, expected);
}

TEST_F(ReportModelTest, NamesAreMatchedToTheFilesSpellingAndQuoted)
{
    const QString data = folder.path("nimet.db");
    {
        const auto database = platform::db::Database::create(data);
        // One column is named after an SQL keyword and the other is a"b, its quote doubled inside
        // the quoted name. Put into a statement unquoted, either would break it.
        database.execute("CREATE TABLE \"Taulu x\" (\"select\" TEXT, \"a\"\"b\" INTEGER, Nimi TEXT)");
        database.execute("INSERT INTO \"Taulu x\" VALUES ('y', 2, 'Bee'), (NULL, 1, 'Aa')");
    }
    platform::db::Database::closeIdle(data);
    const QString definition = folder.write("nimet.rpt", R"({"format": 1, "title": "Nimet", "table": "taulu X",
        "columns": [{"field": "NIMI", "width": 3}, {"field": "select", "width": 2, "align": "center"},
                    {"field": "a\"b", "width": 2, "align": "right"}],
        "order": ["a\"b"]})");

    const auto model = reportOf(definition, data).prepare();

    // Sorting by a"b puts Aa (1) before Bee (2), the reverse of the insertion order, and the Null
    // becomes an empty text. The parentheses around the list stop the preprocessor from splitting
    // the macro's arguments at the commas in the braces.
    EXPECT_EQ(model.rows, (QList<QStringList>{{"Aa", "", "1"}, {"Bee", "y", "2"}}));
    EXPECT_EQ(model.columns[1].alignment, Alignment::Center);
}

// A selection keeps the rows whose field equals its number, whole or not; a
// column with a number pattern prints its figures with the decimal comma.
TEST_F(ReportModelTest, SelectionNarrowsTheRowsAndPatternsFormatTheFigures)
{
    const QString data = folder.path("luvut.db");
    {
        const auto database = platform::db::Database::create(data);
        database.execute("CREATE TABLE Kirjaukset (Vuosi INTEGER, Maara REAL, Nimi TEXT)");
        database.execute("INSERT INTO Kirjaukset VALUES (2010, 77.4, 'a'), (2011, 77.46, 'b'), (2010, NULL, 'c')");
    }
    // The block above has ended the handle's life before this call for the same path.
    platform::db::Database::closeIdle(data);
    Report report = reportOf(folder.write("luvut.rpt", R"({"format": 1, "table": "Kirjaukset",
        "columns": [{"field": "Vuosi", "width": 2}, {"field": "Maara", "width": 2, "format": "0.0"},
                    {"field": "Nimi", "width": 2}], "order": ["rowid"]})"),
                             data);

    // Selections compare the stored value, not the printed one, and write decimals with a point:
    // 77.4 finds the row shown as 77,4. Case and blanks around the parts do not matter. The Null
    // amount prints as an empty cell, and a selection without matches gives no rows instead of an
    // error.
    const std::pair<QString, QList<QStringList>> cases[] = {
        {"", {{"2010", "77,4", "a"}, {"2011", "77,5", "b"}, {"2010", "", "c"}}},
        {"{Kirjaukset.Vuosi}=2010", {{"2010", "77,4", "a"}, {"2010", "", "c"}}},
        {" {kirjaukset.VUOSI} = 2011 ", {{"2011", "77,5", "b"}}},
        {"{Kirjaukset.Maara}=77.4", {{"2010", "77,4", "a"}}},
        {"{Kirjaukset.Vuosi}=1999", {}},
    };
    for (const auto& [selection, rows] : cases) {
        report.selectionFormula = selection;
        EXPECT_EQ(report.prepare().rows, rows) << selection.toStdString();
    }
}

// Wraps each key in a row of one cell, the shape prepare gives for a definition with keyLohko as
// its single column. The order of the keys counts in the comparison.
QList<QStringList> keysOf(const QStringList& keys)
{
    QList<QStringList> rows;
    for (const QString& key : keys)
        rows << QStringList{key};
    return rows;
}

// Every form of the selection keeps its rows. The definition names the table
// in lower case and the selections in upper case; texts are bound, so a quote
// or an "or" inside one is only text.
TEST_F(ReportModelTest, EveryFormOfTheSelectionKeepsItsRows)
{
    const QString data = folder.path("lohkot.db");
    {
        const auto database = platform::db::Database::create(data);
        database.execute("CREATE TABLE lohkot (keyLohko INTEGER, nimi TEXT, vuosi TEXT, ala REAL, tyyppi TEXT)");
        // The rows differ where the cases need it: '20''9' stores 20'9, the types carry blanks on
        // either side and both cases, and row 4 has neither name nor area.
        database.execute("INSERT INTO lohkot VALUES (1, 'Ala-Pelto', '2009', 1.5, ' s '), (2, 'Mäki', '20''9', 0, 'T'),"
                         " (3, 'Kivi \"iso\" {x}', '2010', 2.25, 'S  '), (4, NULL, '2010', NULL, ' t')");
    }
    platform::db::Database::closeIdle(data);
    Report report = reportOf(folder.write("lohkot.rpt", R"({"format": 1, "table": "lohkot",
        "columns": [{"field": "keyLohko", "width": 2}], "order": ["keyLohko"]})"),
                             data);

    // Comparing with Null is not true, so {LOHKOT.ala}>0 leaves out row 4 as well as row 2, whose
    // area is 0. And binds tighter than or: "2 or 3 and ala>0" keeps 2 and 3, while parentheses
    // around the or apply the area to both and leave 3. TrimLeft turns ' s ' into 's ', so both
    // trims are needed to reach S for row 1. UpperCase must also fold ä, which SQLite's built-in
    // upper() does not do by default.
    const std::pair<QString, QStringList> cases[] = {
        {"", {"1", "2", "3", "4"}},
        {"{LOHKOT.keyLohko}=3", {"3"}},
        {"{LOHKOT.keyLohko}=9", {}},
        {"{LOHKOT.ala}>0", {"1", "3"}},
        {"{LOHKOT.ala}>1.5", {"3"}},
        {"{LOHKOT.vuosi}='20''9'", {"2"}},
        {"{LOHKOT.nimi}='Kivi \"iso\" {x}'", {"3"}},
        {"{LOHKOT.nimi}='Mäki'", {"2"}},
        {"UpperCase ({LOHKOT.nimi})='MÄKI'", {"2"}},
        {"{LOHKOT.nimi}=' or ''1''=''1'", {}},
        {"{LOHKOT.keyLohko}=1 or {LOHKOT.keyLohko}=4", {"1", "4"}},
        {"{LOHKOT.keyLohko}=1 or {LOHKOT.vuosi}='20''9' OR {lohkot.KEYLOHKO}=4", {"1", "2", "4"}},
        {"{LOHKOT.keyLohko}=2 or {LOHKOT.keyLohko}=3 and {LOHKOT.ala}>0", {"2", "3"}},
        {"({LOHKOT.keyLohko}=2 or {LOHKOT.keyLohko}=3) and {LOHKOT.ala}>0", {"3"}},
        {"UpperCase (TrimLeft (TrimRight ({LOHKOT.tyyppi})))='S'", {"1", "3"}},
        {"UpperCase (TrimLeft (TrimRight ({LOHKOT.tyyppi})))='T'", {"2", "4"}},
        {"TrimLeft ({LOHKOT.tyyppi})='t'", {"4"}},
        {"TrimRight ({LOHKOT.tyyppi})='S'", {"3"}},
        {"({LOHKOT.keyLohko}=1 or {LOHKOT.keyLohko}=3) and ({LOHKOT.vuosi}='2009' or {LOHKOT.vuosi}='2010') and "
         "UpperCase (TrimLeft (TrimRight ({LOHKOT.tyyppi})))='S'",
         {"1", "3"}},
    };
    for (const auto& [selection, keys] : cases) {
        report.selectionFormula = selection;
        EXPECT_EQ(report.prepare().rows, keysOf(keys)) << selection.toStdString();
    }
}

// A printout of every selected parcel: thousands of terms in one "or" run, or
// "and" run, stay within the engine's limits on expression depth and values.
TEST_F(ReportModelTest, ASelectionOfThousandsOfTermsKeepsItsRows)
{
    const QString data = folder.path("paljon.db");
    {
        const auto database = platform::db::Database::create(data);
        database.execute("CREATE TABLE LOHKOT (keyLohko INTEGER)");
        // Fills keys 1 to 2000 in one statement, without a loop of inserts.
        database.execute("WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 2000) "
                         "INSERT INTO LOHKOT SELECT k FROM n");
    }
    platform::db::Database::closeIdle(data);
    Report report = reportOf(folder.write("paljon.rpt", R"({"format": 1, "table": "LOHKOT",
        "columns": [{"field": "keyLohko", "width": 2}], "order": ["keyLohko"]})"),
                             data);

    QStringList equal, greater, both, expected;
    // The bounds in both run from 2 - 1000 = -998 to 3000 - 1000 = 2000.
    for (int key = 2; key <= 3000; key += 2) { // 1,500 keys, the last 500 without a parcel
        equal << QString("{LOHKOT.keyLohko}=%1").arg(key);
        greater << QString("{LOHKOT.keyLohko}>%1").arg(key);
        both << QString("{LOHKOT.keyLohko}>%1").arg(key - 1000);
    }
    for (int key = 2; key <= 2000; key += 2)
        expected << QString::number(key);

    report.selectionFormula = equal.join(" or ");
    EXPECT_EQ(report.prepare().rows, keysOf(expected));
    // Joined with or, the lowest bound decides: key > 2 keeps 3 to 2000, which is 1998 rows.
    report.selectionFormula = greater.join(" or ");
    EXPECT_EQ(report.prepare().rows.size(), 2000 - 2);
    // Joined with and, the highest bound decides: key > 2000 keeps nothing.
    report.selectionFormula = both.join(" and ");
    EXPECT_EQ(report.prepare().rows.size(), 0);
    // The first 1000 terms cover the even keys 2 to 2000. Without the parentheses the last
    // condition would apply to the final term alone.
    report.selectionFormula = "(" + equal.mid(0, 1000).join(" or ") + ") and {LOHKOT.keyLohko}>1990";
    EXPECT_EQ(report.prepare().rows, keysOf({"1992", "1994", "1996", "1998", "2000"}));
}

// A date pattern prints a stored date ("YYYY-MM-DD") through the program's
// number rules, a number pattern with a unit stays a number, and Null is empty.
TEST_F(ReportModelTest, DatePatternsPrintTheStoredDates)
{
    const QString data = folder.path("naytteet.db");
    {
        const auto database = platform::db::Database::create(data);
        database.execute("CREATE TABLE Naytteet (pvm TEXT, maara REAL)");
        database.execute("INSERT INTO Naytteet VALUES ('2011-03-05', 12.25), (NULL, NULL), ('ei päivä', 0)");
    }
    platform::db::Database::closeIdle(data);
    const auto model = reportOf(folder.write("naytteet.rpt", R"({"format": 1, "table": "Naytteet",
        "columns": [{"field": "pvm", "width": 3, "format": "d.m.yyyy"},
                    {"field": "pvm", "width": 3, "format": "dd.mm.yy"},
                    {"field": "maara", "width": 3, "format": "0.0 m3"}], "order": ["rowid"]})"),
                                data)
                           .prepare();

    // 12.25 is a tie and rounds up to 12,3. The 3 in m3 belongs to the unit and is no digit place.
    // Text that is not a date prints as stored, and 0 keeps its unit while Null loses it.
    EXPECT_EQ(model.rows, (QList<QStringList>{
                              {"5.3.2011", "05.03.11", "12,3 m3"}, {"", "", ""}, {"ei päivä", "ei päivä", "0,0 m3"}}));
}

// A run that fails names the failure with a number the caller can show, and the
// data file is only ever read.
struct FailureCase {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    std::optional<QByteArray> definition; // none: the file does not exist
    enum Data { Plan, Missing, NotADatabase } data = Plan;
    int destination = Report::Window;
    int number = 0;
    const char* words = "";
    // Stands last because the cases are filled by position; those without a selection can then
    // leave it out.
    const char* selection = "";
};

// A valid definition for the cases whose failure lies in the data file, the destination or the
// selection. It must be defined before failureCases, which copies it during initialisation.
const QByteArray summary = R"({"format": 1, "title": "", "table": "YHTEENVETO",
    "columns": [{"field": "sarake1", "width": 8}], "order": ["rowid"]})";

// Number 321 goes with a definition that cannot be used, 3265 with an unknown field, 3078 with an
// unknown table and 603 with a selection of the wrong form. The form is judged before the names: a
// selection on LOHKOT gives 603 with "or 1=1" added and 3078 without it. In the run of three terms
// the unknown field stands in the middle, so checking just the first or last would miss it.
const FailureCase failureCases[] = {
    {"MissingReportFile", std::nullopt, FailureCase::Plan, 0, 53, "ei löydy"},
    {"NotJson", QByteArray("{\"format\": 1, \"table\": "), FailureCase::Plan, 0, 321, "virheellinen"},
    {"UnknownFormat",
     QByteArray(R"({"format": 7, "table": "YHTEENVETO", "columns": [{"field": "sarake1", "width": 8}]})"),
     FailureCase::Plan, 0, 321, "muoto"},
    {"NoColumns", QByteArray(R"({"format": 1, "table": "YHTEENVETO", "columns": []})"), FailureCase::Plan, 0, 321,
     "sarakkeet"},
    {"WiderThanThePage", QByteArray(R"({"format": 1, "table": "YHTEENVETO",
        "columns": [{"field": "sarake1", "width": 10}, {"field": "sarake2", "width": 8.5}]})"),
     FailureCase::Plan, 0, 321, "18,5 cm"},
    {"UnknownColumn",
     QByteArray(R"({"format": 1, "table": "YHTEENVETO", "columns": [{"field": "sarake9", "width": 8}]})"),
     FailureCase::Plan, 0, 3265, "sarake9"},
    {"SqlForAColumn", QByteArray(R"({"format": 1, "table": "YHTEENVETO",
        "columns": [{"field": "sarake1 FROM YHTEENVETO; DROP TABLE LOHKOT; --", "width": 8}]})"),
     FailureCase::Plan, 0, 3265, "DROP TABLE"},
    {"UnknownOrderField",
     QByteArray(R"({"format": 1, "table": "YHTEENVETO", "columns": [{"field": "sarake1", "width": 8}],
        "order": ["1; DELETE FROM LOHKOT"]})"),
     FailureCase::Plan, 0, 3265, "DELETE"},
    {"UnknownTable", QByteArray(R"({"format": 1, "table": "TULOSTE", "columns": [{"field": "sarake1", "width": 8}]})"),
     FailureCase::Plan, 0, 3078, "TULOSTE"},
    {"MissingDataFile", summary, FailureCase::Missing, 0, 3024, "ei löydy"},
    {"DataFileNotADatabase", summary, FailureCase::NotADatabase, 0, 3343, ""},
    {"UnknownDestination", summary, FailureCase::Plan, 2, 5, "2"},
    {"BadNumberPattern", QByteArray(R"({"format": 1, "table": "YHTEENVETO",
        "columns": [{"field": "sarake1", "width": 8, "format": 5}]})"),
     FailureCase::Plan, 0, 321, "lukumuoto"},
    // A selection of another form is never run.
    {"SelectionWithMore", summary, FailureCase::Plan, 0, 603, "Valintakaava", "{YHTEENVETO.sarake1}=2010 or 1=1"},
    {"SelectionOrOneIsOne", summary, FailureCase::Plan, 0, 603, "1=1", "{LOHKOT.keyLohko}=3 or 1=1"},
    {"SelectionWithAStatement", summary, FailureCase::Plan, 0, 603, "; DELETE",
     "{LOHKOT.keyLohko}=3; DELETE FROM LOHKOT"},
    {"SelectionTextGreater", summary, FailureCase::Plan, 0, 603, "Valintakaava", "{YHTEENVETO.sarake1}>'x'"},
    {"SelectionUnclosed", summary, FailureCase::Plan, 0, 603, "Valintakaava", "({YHTEENVETO.sarake1}='x'"},
    {"SelectionOfAnUnknownFieldInARun", summary, FailureCase::Plan, 0, 3265, "sarake9",
     "{YHTEENVETO.sarake1}='x' or {YHTEENVETO.sarake9}=1 or {YHTEENVETO.sarake1}='y'"},
    {"SelectionWithoutBraces", summary, FailureCase::Plan, 0, 603, "Valintakaava", "YHTEENVETO.sarake1=1"},
    {"SelectionOfAnUnknownField", summary, FailureCase::Plan, 0, 3265, "sarake9", "{YHTEENVETO.sarake9}=1"},
    {"SelectionOfAnotherTable", summary, FailureCase::Plan, 0, 3078, "LOHKOT", "{LOHKOT.keyLohko}=1"},
};

class ReportFailureTest : public testing_support::PlanFixture, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ReportFailureTest, IsReportedWithItsNumberAndTheDataLeftAlone)
{
    const FailureCase& c = GetParam();
    ASSERT_TRUE(basTIEDOSTOT::TallennaYhteenveto5(plan, {{}, {"rivi", "", "", "", ""}}));
    // Taken after the summary is written, so that the comparison at the end sees changes made by
    // the run alone.
    const QString before = testing_support::databaseContent(plan);
    Report report;
    report.reportFile = c.definition ? folder.write("raportti.rpt", *c.definition) : folder.path("puuttuu.rpt");
    // The third choice is a file that exists but holds no database header. It is not left empty
    // because SQLite opens an empty file as an empty database.
    report.dataFile = c.data == FailureCase::Plan      ? plan
                      : c.data == FailureCase::Missing ? folder.path("puuttuu.s10")
                                                       : folder.write("teksti.s10", QByteArray(4096, 'x'));
    report.destination = c.destination;
    report.selectionFormula = c.selection;

    try {
        report.prepare();
        // FAIL returns from the test, so the content comparison below is reached only after a
        // report error was caught.
        FAIL() << "no error";
    } catch (const platform::report::Error& error) {
        EXPECT_EQ(error.number(), c.number) << error.description().toStdString();
        EXPECT_TRUE(error.description().contains(QString::fromUtf8(c.words))) << error.description().toStdString();
    }
    EXPECT_EQ(testing_support::databaseContent(plan), before);
}

INSTANTIATE_TEST_SUITE_P(Failures, ReportFailureTest, ::testing::ValuesIn(failureCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
