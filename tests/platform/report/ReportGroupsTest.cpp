#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/report/Error.h"
#include "platform/report/PageLayout.h"
#include "platform/report/Report.h"
#include "platform/report/TextRendering.h"
#include "support/GoldenFile.h"
#include "support/TestFolder.h"

#include <gtest/gtest.h>

namespace {

using platform::report::PageLayout;
using platform::report::Report;
using platform::report::ReportColumn;
using platform::report::ReportModel;
using platform::report::RowKind;

// A small farm: parcels whose names sort differently in Finnish, case-blind order
// than in the bytes' order (which would give Aho, Zeta, aho, Ähtäri, Åkerö), memos
// with every kind of line break, soil samples for some parcels and manure for some.
const char* const farmSql[] = {
    "CREATE TABLE TILA (nimi TEXT, fdtxtTiltu TEXT, suunnitteluvuosi TEXT)",
    "INSERT INTO TILA VALUES ('Mäkelän tila', '123456789', '2026')",
    "CREATE TABLE LOHKOT (keyLohko INTEGER PRIMARY KEY, nimi TEXT, jarjestys INTEGER, pala REAL, muistio TEXT)",
    "INSERT INTO LOHKOT VALUES (1, 'Zeta', 1, 2.5, NULL), (2, 'Ähtäri', 1, 1.25, 'eka rivi' || char(13) || 'toka'),"
    " (3, 'aho', 1, 4, 'yksi' || char(13, 10) || 'kaksi' || char(10) || 'kolme'),"
    " (4, 'Åkerö \"iso\" {x}', 1, 3, NULL), (5, 'Öljymäki', 0, 0.5, NULL), (6, 'Aho', 1, 1, NULL)",
    "CREATE TABLE naytteet (keyNayte INTEGER PRIMARY KEY, keyLohko INTEGER, pvm TEXT, ph REAL)",
    "INSERT INTO naytteet VALUES (1, 3, '2024-05-01', 6.1), (2, 1, '2023-04-02', 5.8),"
    " (3, 3, '2020-04-30', 5.9), (4, 2, '2022-06-01', 6.4), (5, 6, '2022-01-01', 7)",
    "CREATE TABLE LANTA (keyLohko INTEGER, laji TEXT, kgHa REAL)",
    "INSERT INTO LANTA VALUES (3, 'Naudan lietelanta', 12345.5), (1, 'Sian lietelanta', 20000),"
    " (1, 'Naudan kuivalanta', 15000), (2, 'Lampaan lanta', NULL)",
    // Rows that belong to a parcel only where two more fields match it too, one of
    // them a text stored with trailing blanks.
    "CREATE TABLE SUOJAUS (keyLohko INTEGER, jarjestys INTEGER, nimi TEXT, aine TEXT)",
    "INSERT INTO SUOJAUS VALUES (1, 1, 'Zeta  ', 'A'), (1, 0, 'Zeta', 'B'), (3, 1, 'Aho', 'C'), (6, 1, 'Aho ', 'D')",
};

class ReportGroupsTest : public ::testing::Test {
protected:
    ReportGroupsTest() : data(folder.path("tila.db"))
    {
        {
            const auto database = platform::db::Database::create(data);
            for (const char* sql : farmSql)
                database.execute(QString::fromUtf8(sql));
        }
        platform::db::Database::closeIdle(data);
    }

    Report reportOf(const QByteArray& definition) const
    {
        Report report;
        report.reportFile = folder.write("raportti.rpt", definition);
        report.dataFile = data;
        return report;
    }

    testing_support::TestFolder folder;
    QString data;
};

// What a definition reads: its rows, in order, and the kind of each.
struct ModelCase {
    const char* name;
    const char* definition; // the keys after "format" and "title"
    QList<QStringList> rows;
    QList<RowKind> kinds = {};
};

constexpr RowKind D = RowKind::Detail;
constexpr RowKind H = RowKind::GroupHeader;
constexpr RowKind F = RowKind::GroupFooter;
constexpr RowKind T = RowKind::Total;
constexpr RowKind A = RowKind::Across;

const ModelCase modelCases[] = {
    {"TextsInFinnishCaseBlindOrderNumbersByValue",
     R"("table": "LOHKOT", "columns": [{"field": "nimi", "width": 6}],
        "order": ["jarjestys", "nimi"])",
     {{"Öljymäki"}, {"aho"}, {"Aho"}, {"Zeta"}, {"Åkerö \"iso\" {x}"}, {"Ähtäri"}}},
    {"TableNamesInAnyCase",
     R"("table": "lohkot", "columns": [{"field": "Lohkot.NIMI", "width": 6}],
        "order": ["LOHKOT.jarjestys", "rowid"])",
     {{"Öljymäki"}, {"Zeta"}, {"Ähtäri"}, {"aho"}, {"Åkerö \"iso\" {x}"}, {"Aho"}}},
    // One-to-one takes the first row of the key; a parcel without one keeps its row.
    {"OneToOneJoinTakesTheFirstRow",
     R"("table": "LOHKOT", "joins": [{"table": "NAYTTEET", "key": "keyLohko", "to": "keyLohko"}],
        "columns": [{"field": "nimi", "width": 6}, {"field": "NAYTTEET.pvm", "width": 3}],
        "order": ["rowid"])",
     {{"Zeta", "2023-04-02"},
      {"Ähtäri", "2022-06-01"},
      {"aho", "2024-05-01"},
      {"Åkerö \"iso\" {x}", ""},
      {"Öljymäki", ""},
      {"Aho", "2022-01-01"}}},
    // The farm's one row, or a table's first stored row, beside every parcel, with no key.
    {"FirstRowJoinStandsBesideEveryRow",
     R"("table": "LOHKOT", "joins": [{"table": "TILA", "kind": "first"}, {"table": "naytteet", "kind": "first"}],
        "columns": [{"field": "nimi", "width": 6}, {"field": "TILA.nimi", "width": 4},
                    {"field": "NAYTTEET.pvm", "width": 3}],
        "order": ["rowid"])",
     {{"Zeta", "Mäkelän tila", "2024-05-01"},
      {"Ähtäri", "Mäkelän tila", "2024-05-01"},
      {"aho", "Mäkelän tila", "2024-05-01"},
      {"Åkerö \"iso\" {x}", "Mäkelän tila", "2024-05-01"},
      {"Öljymäki", "Mäkelän tila", "2024-05-01"},
      {"Aho", "Mäkelän tila", "2024-05-01"}}},
    {"OneToManyJoinGivesARowEach",
     R"("table": "LOHKOT", "joins": [{"table": "naytteet", "key": "keyLohko", "to": "LOHKOT.keyLohko",
        "kind": "many"}], "columns": [{"field": "nimi", "width": 6}, {"field": "NAYTTEET.pvm", "width": 3}],
        "order": ["nimi", "naytteet.pvm"])",
     {{"aho", "2020-04-30"},
      {"Aho", "2022-01-01"},
      {"aho", "2024-05-01"},
      {"Zeta", "2023-04-02"},
      {"Åkerö \"iso\" {x}", ""},
      {"Ähtäri", "2022-06-01"},
      {"Öljymäki", ""}}},
    // A parcel without samples shows its header alone and counts nothing; "aho"
    // and "Aho" tie in the order and their samples' dates interleave, but each
    // parcel's samples stay under its own header.
    {"GroupsWithFootersAndTotals",
     R"("table": "LOHKOT", "joins": [{"table": "NAYTTEET", "key": "keyLohko", "to": "keyLohko", "kind": "many"}],
        "groups": [{"key": "keyLohko", "label": "Lohko", "header": ["nimi"], "footer": "Yhteensä"}],
        "totals": "Kaikki",
        "columns": [{"field": "NAYTTEET.keyNayte", "width": 3}, {"field": "NAYTTEET.pvm", "width": 3, "total": "count"},
                    {"field": "NAYTTEET.ph", "width": 2, "total": "sum"}],
        "order": ["jarjestys", "nimi", "NAYTTEET.pvm"])",
     {{"Lohko Öljymäki"},
      {"Yhteensä", "0", ""},
      {"Lohko aho"},
      {"3", "2020-04-30", "5.9"},
      {"1", "2024-05-01", "6.1"},
      {"Yhteensä", "2", "12"},
      {"Lohko Aho"},
      {"5", "2022-01-01", "7.0"},
      {"Yhteensä", "1", "7"},
      {"Lohko Zeta"},
      {"2", "2023-04-02", "5.8"},
      {"Yhteensä", "1", "5,8"},
      {"Lohko Åkerö \"iso\" {x}"},
      {"Yhteensä", "0", ""},
      {"Lohko Ähtäri"},
      {"4", "2022-06-01", "6.4"},
      {"Yhteensä", "1", "6,4"},
      {"Kaikki", "5", "31,2"}},
     {H, F, H, D, D, F, H, D, F, H, D, F, H, F, H, D, F, T}},
    // Nested groups, the inner one without a footer: headers open where a key
    // changes and close from the innermost out.
    {"NestedGroups",
     R"("table": "LOHKOT", "groups": [{"key": "jarjestys", "label": "Järjestys"}, {"key": "pala", "header": ["nimi"]}],
        "columns": [{"field": "nimi", "width": 6}], "order": ["jarjestys", "pala", "rowid"])",
     {{"Järjestys 0"},
      {"Öljymäki"},
      {"Öljymäki"},
      {"Järjestys 1"},
      {"Aho"},
      {"Aho"},
      {"Ähtäri"},
      {"Ähtäri"},
      {"Zeta"},
      {"Zeta"},
      {"Åkerö \"iso\" {x}"},
      {"Åkerö \"iso\" {x}"},
      {"aho"},
      {"aho"}},
     {H, H, D, H, H, D, H, D, H, D, H, D, H, D}},
    {"JoinWithFurtherPairsOneOfThemTrimmed",
     R"("table": "LOHKOT", "joins": [{"table": "SUOJAUS", "key": "keyLohko", "to": "keyLohko", "kind": "many",
        "and": [{"key": "jarjestys", "to": "jarjestys"}, {"key": "nimi", "to": "LOHKOT.nimi", "trim": true}]}],
        "condition": "{SUOJAUS.keyLohko}>0", "columns": [{"field": "nimi", "width": 6}, {"field": "SUOJAUS.aine", "width": 3}],
        "order": ["rowid"])",
     {{"Zeta", "A"}, {"Aho", "D"}}},
    {"OneToOneJoinWithFurtherPairs",
     R"("table": "LOHKOT", "joins": [{"table": "SUOJAUS", "key": "keyLohko", "to": "keyLohko",
        "and": [{"key": "nimi", "to": "nimi"}]}],
        "columns": [{"field": "nimi", "width": 6}, {"field": "SUOJAUS.aine", "width": 3}], "order": ["keyLohko"])",
     {{"Zeta", "B"}, {"Ähtäri", ""}, {"aho", ""}, {"Åkerö \"iso\" {x}", ""}, {"Öljymäki", ""}, {"Aho", ""}}},
    // Empty values sent last: the parcels with a memo first, then the others in stored order.
    {"EmptyValuesLastWhereTheOrderSaysSo",
     R"("table": "LOHKOT", "columns": [{"field": "nimi", "width": 6}],
        "order": [{"field": "muistio", "empty": "last"}, "rowid"])",
     {{"Ähtäri"}, {"aho"}, {"Zeta"}, {"Åkerö \"iso\" {x}"}, {"Öljymäki"}, {"Aho"}}},
    // The definition's own condition, and a condition on a joined table.
    {"ConditionKeepsItsRows",
     R"x("table": "LOHKOT", "condition": "{LOHKOT.jarjestys}=1 and ({LOHKOT.pala}>2 or UpperCase({LOHKOT.nimi})='AHO')",
        "columns": [{"field": "nimi", "width": 6}], "order": ["rowid"])x",
     {{"Zeta"}, {"aho"}, {"Åkerö \"iso\" {x}"}, {"Aho"}}},
    {"ConditionOnAJoinedTable",
     R"("table": "LOHKOT", "joins": [{"table": "NAYTTEET", "key": "keyLohko", "to": "keyLohko", "kind": "many"}],
        "condition": "{naytteet.ph}>6", "columns": [{"field": "nimi", "width": 6}, {"field": "NAYTTEET.ph", "width": 3}],
        "order": ["rowid", "NAYTTEET.pvm"])",
     {{"Ähtäri", "6.4"}, {"aho", "6.1"}, {"Aho", "7.0"}}},
    // Two one-to-many joins multiply a parcel's rows; a line listing one of them
    // prints each of its rows once: the group's lines and end lines all of the
    // group's, the row's own lines each as it first comes. A parcel with rows of
    // one join only, or of neither, still prints its other lines.
    {"LinesListTheRowsOfTheirJoinOnceEach",
     R"("table": "LOHKOT", "joins": [{"table": "LANTA", "key": "keyLohko", "to": "keyLohko", "kind": "many"},
        {"table": "SUOJAUS", "key": "keyLohko", "to": "keyLohko", "kind": "many"}],
        "columns": [{"width": 5}, {"width": 5}], "order": ["rowid"],
        "groups": [{"key": "keyLohko", "header": ["nimi"],
                    "lines": [{"cells": ["Suojaus", "{SUOJAUS.aine}"], "each": "suojaus"}],
                    "endLines": [{"cells": ["Aineet", "{SUOJAUS.aine}"], "each": "SUOJAUS"}, {"cells": ["Loppu"]}]}],
        "lines": [{"cells": ["{LANTA.laji}", "{LANTA.kgHa}"], "each": "LANTA"}])",
     {{"Zeta"},
      {"Suojaus", "A"},
      {"Suojaus", "B"},
      {"Sian lietelanta", "20000"},
      {"Naudan kuivalanta", "15000"},
      {"Aineet", "A"},
      {"Aineet", "B"},
      {"Loppu"},
      {"Ähtäri"},
      {"Lampaan lanta", ""},
      {"Loppu"},
      {"aho"},
      {"Suojaus", "C"},
      {"Naudan lietelanta", "12345,5"},
      {"Aineet", "C"},
      {"Loppu"},
      {"Åkerö \"iso\" {x}"},
      {"Loppu"},
      {"Öljymäki"},
      {"Loppu"},
      {"Aho"},
      {"Suojaus", "D"},
      {"Aineet", "D"},
      {"Loppu"}},
     {H, D, D, D, D, D, D, A, H, D, A, H, D, D, D, A, H, A, H, A, H, D, D, A}},
    // kg on the parcel = area × kg/ha; a Null factor leaves the cell and the sum empty.
    {"ProductOfTwoFieldsAndItsSum",
     R"("table": "LANTA", "joins": [{"table": "LOHKOT", "key": "keyLohko", "to": "keyLohko"}],
        "totals": "Yhteensä",
        "columns": [{"field": "laji", "width": 5}, {"field": "LOHKOT.pala", "times": "kgHa", "width": 3,
                     "total": "sum"}],
        "order": ["rowid"])",
     {{"Naudan lietelanta", "49382"},
      {"Sian lietelanta", "50000"},
      {"Naudan kuivalanta", "37500"},
      {"Lampaan lanta", ""},
      {"Yhteensä", "136882"}},
     {D, D, D, D, T}},
};

void PrintTo(const ModelCase& c, std::ostream* out)
{
    *out << c.name;
}

class ReportModelCaseTest : public ReportGroupsTest, public ::testing::WithParamInterface<ModelCase> {};

TEST_P(ReportModelCaseTest, ReadsTheRowsInOrderAndGroups)
{
    const ModelCase& c = GetParam();
    const auto model = reportOf(QByteArray(R"({"format": 1, "title": "Testi", )") + c.definition + "}").prepare();
    EXPECT_EQ(model.rows, c.rows);
    EXPECT_EQ(model.kinds, c.kinds);
}

INSTANTIATE_TEST_SUITE_P(Definitions, ReportModelCaseTest, ::testing::ValuesIn(modelCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A definition's mistakes in its new keys fail with a number, never with a report
// of the wrong rows.
TEST_F(ReportGroupsTest, BrokenJoinsGroupsAndConditionsAreRefused)
{
    const struct {
        const char* keys;
        int number;
        const char* words;
    } cases[] = {
        {R"("joins": [{"table": "KALKKI", "key": "keyLohko", "to": "keyLohko"}])", 3078, "KALKKI"},
        {R"("joins": [{"table": "NAYTTEET", "key": "lohko", "to": "keyLohko"}])", 3265, "lohko"},
        {R"("joins": [{"table": "NAYTTEET", "key": "keyLohko", "to": "keyLohko; DROP TABLE LOHKOT"}])", 3265, "DROP"},
        {R"("joins": [{"table": "NAYTTEET", "key": "keyLohko", "to": "keyLohko", "kind": "all"}])", 321, "all"},
        {R"("joins": [{"table": "lohkot", "key": "keyLohko", "to": "keyLohko"}])", 321, "kahdesti"},
        {R"("joins": [{"table": "NAYTTEET", "key": "keyLohko"}])", 321, "to"},
        {R"("joins": [{"table": "NAYTTEET", "key": "keyLohko", "to": "keyLohko", "and": [{"key": "ph"}]}])", 321, "to"},
        {R"("joins": [{"table": "NAYTTEET", "key": "keyLohko", "to": "keyLohko", "and": [{"key": "ph", "to": "x"}]}])",
         3265, "x"},
        {R"("order": [{"field": "nimi", "empty": "middle"}])", 321, "middle"},
        {R"("groups": [{"key": "LOHKOT.ala"}])", 3265, "ala"},
        {R"("groups": [{"label": "Lohko"}])", 321, "key"},
        {R"("columns": [{"field": "nimi", "width": 3, "total": "avg"}])", 321, "avg"},
        {R"("columns": [{"field": "pala", "width": 3, "times": "NAYTTEET.ph"}])", 3265, "NAYTTEET"},
        {R"("condition": "{LOHKOT.keyLohko}=3 or 1=1")", 321, "{LOHKOT.keyLohko}=3 or 1=1"},
        {R"("condition": "{LOHKOT.ala}=3")", 3265, "ala"},
        {R"("joins": [{"table": "NAYTTEET", "key": "keyLohko", "to": "keyLohko"}],
            "lines": [{"cells": ["{NAYTTEET.pvm}"], "each": "NAYTTEET"}])",
         321, "NAYTTEET"},
        {R"("lines": [{"cells": ["{nimi}"], "each": "LANTA"}])", 321, "LANTA"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        QByteArray keys(c.keys);
        if (!keys.startsWith("\"columns\""))
            keys += R"(, "columns": [{"field": "nimi", "width": 3}])";
        try {
            reportOf(R"({"format": 1, "table": "LOHKOT", )" + keys + "}").prepare();
            ADD_FAILURE() << "no error";
        } catch (const platform::report::Error& error) {
            EXPECT_EQ(error.number(), c.number) << error.description().toStdString();
            EXPECT_TRUE(error.description().contains(QString::fromUtf8(c.words))) << error.description().toStdString();
        }
    }
}

// A table the program works out is read as one of the file's: joined, its
// fields printed and compared, worked out afresh for each reading and gone
// from the connection afterwards. One the definition does not read is not
// worked out at all; a failure of the working out fails the report.
TEST_F(ReportGroupsTest, ComputedTablesAreReadAsTheFilesOwn)
{
    using platform::report::ComputedTable;
    int computations = 0;
    Report report = reportOf(R"({"format": 1, "title": "Lohkot", "table": "LOHKOT",
        "joins": [{"table": "LASKETTU", "key": "lohko", "to": "keyLohko"}],
        "columns": [{"field": "nimi", "width": 6}, {"field": "LASKETTU.teksti", "width": 4},
                    {"field": "laskettu.luku", "width": 3, "format": "0.0"}],
        "condition": "{LASKETTU.luku}>2", "order": ["rowid"]})");
    report.computedTables.insert("Laskettu", [&](const platform::db::Database& database) {
        ++computations;
        ComputedTable table{{"lohko", "teksti", "luku"}, {}};
        auto rows = database.prepare("SELECT keyLohko, nimi FROM LOHKOT ORDER BY keyLohko DESC");
        while (rows.next())
            table.rows << QVariantList{rows.integer("keyLohko"), rows.text("nimi").toUpper(),
                                       double(rows.integer("keyLohko")) * 1.5};
        table.rows << QVariantList{2, "toinen", 20}; // a later row of a key joins nothing
        return table;
    });
    report.computedTables.insert("MUU", [](const platform::db::Database&) -> ComputedTable {
        ADD_FAILURE() << "a table the definition does not read";
        return {};
    });
    const QList<QStringList> expected{{"Ähtäri", "ÄHTÄRI", "3,0"},
                                      {"aho", "AHO", "4,5"},
                                      {"Åkerö \"iso\" {x}", "ÅKERÖ \"ISO\" {X}", "6,0"},
                                      {"Öljymäki", "ÖLJYMÄKI", "7,5"},
                                      {"Aho", "AHO", "9,0"}};
    EXPECT_EQ(report.prepare().rows, expected);
    EXPECT_EQ(report.prepare().rows, expected);
    EXPECT_EQ(computations, 2);
    {
        const auto database = platform::db::Database::open(data);
        auto left = database.prepare("SELECT (SELECT count(*) FROM sqlite_temp_master) +"
                                     " (SELECT count(*) FROM sqlite_master WHERE name LIKE 'raportti%') AS n");
        left.next();
        EXPECT_EQ(left.integer("n"), 0) << "the temporary table is dropped and the file untouched";
    }

    // A table without rows: every parcel prints, the computed fields empty.
    Report empty = reportOf(R"({"format": 1, "title": "Lohkot", "table": "LOHKOT",
        "joins": [{"table": "LASKETTU", "key": "lohko", "to": "keyLohko"}],
        "columns": [{"field": "nimi", "width": 6}, {"field": "LASKETTU.teksti", "width": 4}],
        "order": ["rowid"]})");
    empty.computedTables.insert("LASKETTU", [](const platform::db::Database&) {
        return ComputedTable{{"lohko", "teksti"}, {}};
    });
    EXPECT_EQ(
        empty.prepare().rows,
        QList<QStringList>(
            {{"Zeta", ""}, {"Ähtäri", ""}, {"aho", ""}, {"Åkerö \"iso\" {x}", ""}, {"Öljymäki", ""}, {"Aho", ""}}));

    const std::pair<platform::report::TableComputation, int> failures[] = {
        {[](const platform::db::Database&) -> ComputedTable {
             throw platform::db::Error(platform::db::ColumnNotFound, "Saraketta 'nosuch' ei löydy");
         },
         3265},
        {[](const platform::db::Database&) {
             return ComputedTable{{"lohko", "teksti", "luku"}, {{1, "yksi"}}};
         },
         3000},
    };
    for (const auto& [computation, number] : failures) {
        report.computedTables.insert("Laskettu", computation);
        try {
            report.prepare();
            ADD_FAILURE() << number;
        } catch (const platform::report::Error& error) {
            EXPECT_EQ(error.number(), number) << error.description().toStdString();
        }
    }
}

// A printing window's selection narrows what the definition's condition keeps.
TEST_F(ReportGroupsTest, SelectionAndConditionBothKeepARow)
{
    Report report = reportOf(R"({"format": 1, "title": "Lohkot", "table": "LOHKOT", "condition": "{LOHKOT.jarjestys}=1",
        "columns": [{"field": "nimi", "width": 6}], "order": ["rowid"]})");
    report.selectionFormula = "{LOHKOT.keyLohko}=5 or {LOHKOT.keyLohko}=6 or {LOHKOT.keyLohko}=1";
    EXPECT_EQ(report.prepare().rows, QList<QStringList>({{"Zeta"}, {"Aho"}}));
}

TEST_F(ReportGroupsTest, PageHeadShowsTheFarmThePlanningYearAndThePrintDate)
{
    const QByteArray definition = R"({"format": 1, "title": "Lohkot", "table": "LOHKOT", "pageHead": true,
        "columns": [{"field": "nimi", "width": 6}]})";
    Report report = reportOf(definition);
    report.printDate = QDate(2026, 3, 9);
    EXPECT_EQ(report.prepare().pageHead.farm, "Mäkelän tila   Tilatunnus 123456789   Suunnitteluvuosi 2026");
    EXPECT_EQ(report.prepare().pageHead.date, "Tulostettu 9.3.2026");

    // Without a date from the caller, and from a file without farm data.
    report.printDate = QDate();
    EXPECT_EQ(report.prepare().pageHead.date, "");
    platform::db::Database::open(data).execute("DROP TABLE TILA");
    platform::db::Database::closeIdle(data);
    EXPECT_TRUE(report.prepare().pageHead.isEmpty());
}

// The marks the program gives the rows of a table it prepared go to the rows
// in the order they print, told from the texts they print; rows past the
// marks are detail rows.
TEST_F(ReportGroupsTest, TheProgramsMarksGoToTheRowsAsTheyPrint)
{
    using platform::report::RowMark;
    Report report = reportOf(R"({"format": 1, "title": "Lohkot", "table": "LOHKOT",
        "columns": [{"field": "nimi", "width": 6}, {"field": "pala", "width": 2}], "order": ["nimi"]})");
    QList<QStringList> told;
    report.rowMarks = [&](const QList<QStringList>& rows) {
        told = rows;
        return QList<RowMark>{{RowKind::SectionHeading, 0}, {}, {RowKind::SectionHeading, 1}, {RowKind::Note}};
    };
    const ReportModel model = report.prepare();
    ASSERT_EQ(model.rows.size(), 6);
    EXPECT_EQ(told, model.rows);
    EXPECT_EQ(model.rows[0].value(0), "aho");
    EXPECT_EQ(model.kinds, (QList<RowKind>{RowKind::SectionHeading, D, RowKind::SectionHeading, RowKind::Note, D, D}));
    EXPECT_EQ(model.levels, (QList<int>{0, 0, 1, 0, 0, 0}));
}

// Two printouts over the farm, read as the pages show them.
TEST_F(ReportGroupsTest, RenderingsMatchTheReviewedCopies)
{
    const struct {
        const char* golden;
        const char* definition;
    } cases[] = {
        // A parcel, then its samples, with the page head and the counts.
        {"raportti_ryhmat", R"({"format": 1, "title": "Viljavuusnäytteet", "table": "LOHKOT", "pageHead": true,
            "joins": [{"table": "NAYTTEET", "key": "keyLohko", "to": "keyLohko", "kind": "many"}],
            "groups": [{"key": "keyLohko", "header": ["nimi", "muistio"], "footer": "Näytteitä"}],
            "totals": "Näytteitä kaikkiaan",
            "columns": [{"field": "NAYTTEET.keyNayte", "heading": "", "width": 6},
                        {"field": "NAYTTEET.pvm", "heading": "Päivämäärä", "width": 3, "total": "count"},
                        {"field": "NAYTTEET.ph", "heading": "pH", "width": 2, "align": "right"}],
            "order": ["jarjestys", "nimi", "NAYTTEET.pvm"]})"},
        // Memos of several lines, and the manure on each parcel.
        {"raportti_rivit", R"({"format": 1, "title": "Lannat", "table": "LOHKOT",
            "joins": [{"table": "LANTA", "key": "keyLohko", "to": "keyLohko", "kind": "many"}],
            "totals": "Yhteensä",
            "columns": [{"field": "nimi", "heading": "Lohko", "width": 5},
                        {"field": "pala", "heading": "ha", "width": 1.5, "align": "right", "total": "sum"},
                        {"field": "muistio", "heading": "Muistio", "width": 3.5},
                        {"field": "LANTA.laji", "heading": "Lanta", "width": 4.5},
                        {"field": "pala", "times": "LANTA.kgHa", "heading": "kg", "width": 2.5, "align": "right",
                         "total": "sum"}],
            "order": ["nimi", "LANTA.laji"]})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.golden);
        Report report = reportOf(c.definition);
        report.printDate = QDate(2026, 12, 14);
        testing_support::expectGolden(QString(c.golden) + ".txt", platform::report::renderText(report.prepare()));
    }
}

// A group's header never stands alone at the foot of a page: it goes over with the
// first line under it.
TEST(GroupLayoutTest, AHeaderGoesToTheNextPageWithItsFirstRow)
{
    // No title or headings: 46 lines a page.
    ReportModel model{"", {ReportColumn{"a", "", 3.0}}, {}};
    for (int i = 1; i <= 45; ++i)
        model.rows << QStringList{QString("Rivi %1").arg(i)};
    model.rows << QStringList{"Ryhmä"} << QStringList{"eka\ntoka"};
    model.kinds = QList<RowKind>(45, RowKind::Detail) << RowKind::GroupHeader << RowKind::Detail;

    const PageLayout layout(model);
    ASSERT_EQ(layout.linesPerPage(), 46);
    ASSERT_EQ(layout.pages(), 2);
    EXPECT_EQ(layout.endLine(0), 45);
    EXPECT_TRUE(layout.acrossPage(layout.line(layout.firstLine(1))));
    EXPECT_EQ(layout.endLine(1) - layout.firstLine(1), 3);

    // A last header, with nothing under it, takes the page's last line.
    model.rows.removeLast();
    model.kinds.removeLast();
    EXPECT_EQ(PageLayout(model).pages(), 1);
}

// A row of a paged report: its first text, and for a heading its kind and level.
struct Sivurivi {
    QString text;
    RowKind kind = RowKind::Detail;
    int level = 0;
};

QList<Sivurivi> tayterivit(const QString& nimi, int montako)
{
    QList<Sivurivi> rivit;
    for (int i = 1; i <= montako; ++i)
        rivit << Sivurivi{QString("%1 %2").arg(nimi).arg(i)};
    return rivit;
}

// Each page's lines as their first texts, as the layout places them.
QList<QStringList> sivujenRivit(const QList<Sivurivi>& rivit)
{
    // No title or headings: 46 lines a page.
    ReportModel model{"", {ReportColumn{"a", "", 8.0}, ReportColumn{"b", "", 2.5}}, {}};
    for (const Sivurivi& r : rivit) {
        model.rows << (r.text.isEmpty()                 ? QStringList{}
                       : r.kind == RowKind::GroupHeader ? QStringList{r.text}
                                                        : QStringList{r.text, "1,5"});
        model.kinds << r.kind;
        model.levels << r.level;
    }
    const PageLayout layout(model);
    EXPECT_EQ(layout.linesPerPage(), 46);
    QList<QStringList> sivut;
    for (qsizetype page = 0; page < layout.pages(); ++page) {
        sivut << QStringList();
        for (qsizetype i = layout.firstLine(page); i < layout.endLine(page); ++i)
            sivut.last() << layout.text(layout.line(i), 0);
    }
    return sivut;
}

// A heading, with the column names under it, never stands at the foot of a
// page without its first row, and a section that goes on to the next page has
// its heading, with its column names, repeated at the top of it: the headings
// of the sections it lies in too, but none of a section that only blank rows
// reach before the next heading, nor above the report's totals or its notes.
TEST(SectionLayoutTest, AHeadingKeepsItsFirstRowAndRepeatsOnThePageItGoesOnTo)
{
    const auto otsikko = [](const char* text, RowKind kind = RowKind::SectionHeading, int level = 0) {
        return Sivurivi{QString::fromUtf8(text), kind, level};
    };
    struct Case {
        const char* name;
        QList<Sivurivi> rows;
        // Of each page, its first lines and its last.
        QList<QStringList> starts;
        QStringList ends;
    };
    const Case cases[] = {
        {"heading exactly at the foot",
         tayterivit("Rivi", 45) << otsikko("LANNAN KÄYTTÖ") << tayterivit("Liete", 2),
         {{"Rivi 1"}, {"LANNAN KÄYTTÖ", "Liete 1", "Liete 2"}},
         {"Rivi 45", "Liete 2"}},
        {"heading and column names at the foot",
         tayterivit("Rivi", 44) << otsikko("LANNAN KÄYTTÖ") << otsikko("lantalaji") << tayterivit("Liete", 1),
         {{"Rivi 1"}, {"LANNAN KÄYTTÖ", "lantalaji", "Liete 1"}},
         {"Rivi 44", "Liete 1"}},
        {"section over two pages",
         tayterivit("Rivi", 2) << otsikko("HIVENLANNOITTEET") << otsikko("nimi") << tayterivit("Hiven", 60),
         {{"Rivi 1", "Rivi 2", "HIVENLANNOITTEET", "nimi", "Hiven 1"}, {"HIVENLANNOITTEET", "nimi", "Hiven 43"}},
         {"Hiven 42", "Hiven 60"}},
        {"only blank rows of the section on the next page",
         QList<Sivurivi>{otsikko("LANNOITTEET")} << tayterivit("Rivi", 45) << Sivurivi{""} << otsikko("LANTA")
                                                 << tayterivit("Liete", 1),
         {{"LANNOITTEET", "Rivi 1"}, {"", "LANTA", "Liete 1"}},
         {"Rivi 45", "Liete 1"}},
        {"group over two pages",
         QList<Sivurivi>{otsikko("Lohko 1", RowKind::GroupHeader)} << tayterivit("Rivi", 50)
                                                                   << Sivurivi{"Yhteensä", RowKind::GroupFooter},
         {{"Lohko 1", "Rivi 1"}, {"Lohko 1", "Rivi 46"}},
         {"Rivi 45", "Yhteensä"}},
        {"group within a group",
         QList<Sivurivi>{otsikko("Vuosi 2025", RowKind::GroupHeader, 0), otsikko("Lohko 1", RowKind::GroupHeader, 1)}
             << tayterivit("Rivi", 3) << otsikko("Lohko 2", RowKind::GroupHeader, 1) << tayterivit("Pelto", 50),
         {{"Vuosi 2025", "Lohko 1"}, {"Vuosi 2025", "Lohko 2", "Pelto 41"}},
         {"Pelto 40", "Pelto 50"}},
        {"group without rows before another",
         QList<Sivurivi>{otsikko("Lohko 1", RowKind::GroupHeader), otsikko("Lohko 2", RowKind::GroupHeader)}
             << tayterivit("Rivi", 50),
         {{"Lohko 1", "Lohko 2", "Rivi 1"}, {"Lohko 2", "Rivi 45"}},
         {"Rivi 44", "Rivi 50"}},
        {"totals after a group that fills the page",
         QList<Sivurivi>{otsikko("Lohko 1", RowKind::GroupHeader)} << tayterivit("Rivi", 45)
                                                                   << Sivurivi{"Kaikki yhteensä", RowKind::Total},
         {{"Lohko 1", "Rivi 1"}, {"Kaikki yhteensä"}},
         {"Rivi 45", "Kaikki yhteensä"}},
        {"notes after a section within a section",
         QList<Sivurivi>{otsikko("KASVULOHKOT"), otsikko("1001", RowKind::SectionHeading, 1)}
             << tayterivit("Rivi", 44) << Sivurivi{"Huomautus", RowKind::Note} << Sivurivi{"Toinen", RowKind::Note},
         {{"KASVULOHKOT", "1001", "Rivi 1"}, {"Huomautus", "Toinen"}},
         {"Rivi 44", "Toinen"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QList<QStringList> sivut = sivujenRivit(c.rows);
        ASSERT_EQ(sivut.size(), c.starts.size()) << sivut.value(0).join('|').toStdString();
        for (qsizetype s = 0; s < sivut.size(); ++s) {
            EXPECT_EQ(sivut[s].mid(0, c.starts[s].size()), c.starts[s]) << "page " << s + 1;
            EXPECT_EQ(sivut[s].last(), c.ends[s]) << "page " << s + 1;
            EXPECT_LE(sivut[s].size(), 46);
        }
    }
}

} // namespace
