/*
 * Runs a report definition made of conditional lines over a small SQLite database of grass parcels
 * and checks the rendered text. The fixture fills the database for each test; render writes the
 * definition beside it, prepares the report with the given formulas and turns the model into text,
 * while failure takes the same path and reduces a thrown report error to its number. Tests that
 * need another definition patch the JSON text first. The last test uses no database and hands
 * models built by hand straight to the page layout.
 */
#include "platform/db/Database.h"
#include "platform/report/Error.h"
#include "platform/report/PageLayout.h"
#include "platform/report/Report.h"
#include "platform/report/TextRendering.h"
#include "support/TestFolder.h"

#include <gtest/gtest.h>

namespace {

using platform::report::PageLayout;
using platform::report::Report;

// Three grass parcels: one with its fourth fertiliser in application 2 and a
// memo of three lines, one with fertilisers 1 to 3 and a memo of 255
// characters, one without names or rates.
const char* const grassFarmSql[] = {
    "CREATE TABLE LOHKOT (keyLohko INTEGER PRIMARY KEY, Lohko TEXT, Pala REAL, fKeyTamaVuosi INTEGER,"
    " tauluTamaVuosi TEXT)",
    "INSERT INTO LOHKOT VALUES (1, 'Mäki', 2.5, 11, 'NURMI'), (2, 'Alho', 4, 12, 'NURMI'),"
    " (3, 'Suo', 1, 13, 'NURMI'), (4, 'Kivikko', 3, 11, 'VILJA')",
    "CREATE TABLE NURMI (keyNurmi INTEGER PRIMARY KEY, lan1Nimi TEXT, lan1Kg REAL, lan2Nimi TEXT, lan2Kg REAL,"
    " lan4Nimi TEXT, lan4Kg REAL, lan4Kerralle INTEGER, txtMuistilappu TEXT)",
    "INSERT INTO NURMI VALUES (11, 'Y-lannos 1   ', 400, '', 0, 'Typpi 27  ', 150, 2,"
    " 'Niitto kesäkuussa' || char(13, 10) || 'Toinen rivi' || char(10) || 'Kolmas'),"
    " (12, 'Y-lannos 2', 300, 'Kali 50', 120, '', 0, 0, printf('%.255c', 'm')),"
    " (13, '', 0, '', 0, '', 0, 0, '')",
};

// Per parcel: a header, its fertilisers of application {@lanKerta} and its memo.
const char* const grassDefinition = R"({
    "format": 1,
    "title": "Nurmet",
    "table": "LOHKOT",
    "formulas": { "mLappu": "//", "lanKerta": "1" },
    "condition": "{LOHKOT.tauluTamaVuosi}='NURMI'",
    "joins": [ { "table": "NURMI", "key": "keyNurmi", "to": "LOHKOT.fKeyTamaVuosi" } ],
    "columns": [ { "width": 5.0 }, { "width": 5.0 }, { "width": 3.0, "align": "right" },
                 { "width": 3.0, "align": "right" } ],
    "order": [ "LOHKOT.Lohko" ],
    "lines": [
        { "cells": [ "{LOHKOT.Lohko}", "{LOHKOT.Pala:0.00} ha" ] },
        { "cells": [ "Lannoite 1", "{NURMI.lan1Nimi}", "{NURMI.lan1Kg:0} kg/ha", "{LOHKOT.Pala*NURMI.lan1Kg:0} kg" ],
          "if": "{@lanKerta}=1 and {NURMI.lan1Kg}>0" },
        { "cells": [ "Lannoite 2", "{NURMI.lan2Nimi}", "{NURMI.lan2Kg:0} kg/ha" ],
          "if": "{@lanKerta}=2 and {NURMI.lan2Kg}>0" },
        { "cells": [ "Lannoite 4", "{NURMI.lan4Nimi}", "{NURMI.lan4Kg:0} kg/ha" ],
          "if": "{NURMI.lan4Kerralle}={@lanKerta} and {NURMI.lan4Kg}>0" },
        { "cells": [ "Muistilappu: {@mLappu}" ] }
    ]
})";

class ReportLinesTest : public ::testing::Test {
protected:
    ReportLinesTest() : data(folder.path("tila.db"))
    {
        {
            const auto database = platform::db::Database::create(data);
            for (const char* sql : grassFarmSql)
                database.execute(QString::fromUtf8(sql));
        }
        platform::db::Database::closeIdle(data);
    }

    // Writes the definition under the same name on each call and starts from a new Report, so one
    // test can render several times. Errors from prepare pass through to the caller.
    QString render(const QStringList& formulas, const QByteArray& text = grassDefinition) const
    {
        Report report;
        report.reportFile = folder.write("nurmet.rpt", text);
        report.dataFile = data;
        report.formulas = formulas;
        return platform::report::renderText(report.prepare());
    }

    // Gives 0 when the run succeeds, so a test expecting an error number also fails if nothing is
    // thrown. Exceptions of other types are not caught here.
    int failure(const QStringList& formulas, const QByteArray& text = grassDefinition) const
    {
        try {
            render(formulas, text);
        } catch (const platform::report::Error& error) {
            return error.number();
        }
        return 0;
    }

    // Must stay above data: members are initialised in declaration order, and the constructor asks
    // folder for the path it puts in data.
    testing_support::TestFolder folder;
    QString data;
};

TEST_F(ReportLinesTest, TheMemoFormulaPrintsTheFieldItNamesOrNothing)
{
    // The label shares its cell with the formula, so the value // takes the whole line away, not
    // just the memo.
    const QString none = render({"mLappu=//"});
    EXPECT_FALSE(none.contains("Muistilappu")) << none.toStdString();
    EXPECT_FALSE(none.contains("Niitto")) << none.toStdString();
    EXPECT_EQ(render({}), none) << "the declared default is no memo";

    const QString memo = render({"mLappu={NURMI.txtMuistilappu}"});
    EXPECT_TRUE(memo.contains("Muistilappu: Niitto kesäkuussa\nToinen rivi\nKolmas\n")) << memo.toStdString();
    // The 255 letters are one word wider than the 90-character page; taking out the line ends
    // joins its pieces again. The blank after the colon is lost at the first break, so the
    // expected text has none. Mäki is the next parcel in name order.
    EXPECT_TRUE(QString(memo).remove('\n').contains("Muistilappu:" + QString(255, 'm') + "Mäki"))
        << "the 255-character memo is printed whole";
}

TEST_F(ReportLinesTest, LinesAndBandsKeepTheApplicationTheyAreConditionedOn)
{
    // The kilograms are area times rate: 4 × 300 = 1200 for Alho, 2.5 × 400 = 1000 for Mäki. Suo
    // has a rate of 0, so the condition drops its fertiliser line and leaves the header.
    EXPECT_EQ(render({"lanKerta=1"}),
              "Nurmet\n"
              "Alho                     4,00 ha\n"
              "Lannoite 1               Y-lannos 2                    300 kg/ha        1200 kg\n"
              "Mäki                     2,50 ha\n"
              "Lannoite 1               Y-lannos 1                    400 kg/ha        1000 kg\n"
              "Suo                      1,00 ha\n"
              "                                                                                  Sivu 1/1\n");
    const QString second = render({"lanKerta=2"});
    EXPECT_TRUE(second.contains("Lannoite 2               Kali 50                       120 kg/ha\n"))
        << second.toStdString();
    EXPECT_TRUE(second.contains("Lannoite 4               Typpi 27                      150 kg/ha\n"))
        << second.toStdString();
    EXPECT_FALSE(second.contains("Lannoite 1")) << second.toStdString();
    // Kivikko also has key 11 and would join to the grass row of Mäki; the condition on
    // tauluTamaVuosi is what keeps it out.
    EXPECT_FALSE(second.contains("Kivikko")) << "a parcel of another group is not the definition's";

    // A band's condition leaves out the parcels without a fertiliser in the application.
    QByteArray banded = grassDefinition;
    // The search text must match the definition to the letter, since replace changes nothing when
    // it finds no match and the old condition would then be tested.
    banded.replace("\"condition\": \"{LOHKOT.tauluTamaVuosi}='NURMI'\"",
                   "\"condition\": \"{LOHKOT.tauluTamaVuosi}='NURMI' and ({NURMI.lan2Kg}>0 and {@lanKerta}=2 or "
                   "{NURMI.lan4Kerralle}={@lanKerta})\"");
    const QString band = render({"lanKerta=2"}, banded);
    EXPECT_TRUE(band.contains("Alho") && band.contains("Mäki")) << band.toStdString();
    EXPECT_FALSE(band.contains("Suo")) << band.toStdString();
    EXPECT_FALSE(render({"lanKerta=3"}, banded).contains("ha")) << "no parcel has application 3";
}

TEST_F(ReportLinesTest, EmptyFieldsPrintNothingNotZeroNorTheirUnit)
{
    QByteArray everything = grassDefinition;
    everything.replace("\"if\": \"{@lanKerta}=1 and {NURMI.lan1Kg}>0\"", "\"if\": \"\"");
    const QString text = render({}, everything);
    const qsizetype suo = text.indexOf("Suo");
    ASSERT_GE(suo, 0) << text.toStdString();
    // Suo sorts last, so section 0 is its header and section 1 its fertiliser line. The total is 1
    // × 0 and still prints.
    EXPECT_EQ(text.mid(suo).section('\n', 1, 1),
              "Lannoite 1                                               0 kg/ha           0 kg")
        << "a name left empty is empty; a zero rate is still a figure";
}

TEST_F(ReportLinesTest, FormulasTheDefinitionLacksOrCannotReadFail)
{
    EXPECT_EQ(failure({"muuKaava=1"}), platform::report::UnknownFormula);
    EXPECT_EQ(failure({"mLappu={NURMI.nosuch}"}), 3265);
    EXPECT_EQ(failure({"mLappu={EIOLE.txtMuistilappu}"}), 3265);
    EXPECT_EQ(failure({"mLappu=muistio"}), platform::report::InvalidFormula);
    EXPECT_EQ(failure({"lanKerta=//"}), platform::report::InvalidFormula) << "a condition needs a value";

    QByteArray undeclared = grassDefinition;
    // The trailing comma goes too, so the text stays valid JSON and the failure comes from the
    // missing declaration, not from the syntax.
    undeclared.replace("\"formulas\": { \"mLappu\": \"//\", \"lanKerta\": \"1\" },", "");
    EXPECT_EQ(failure({}, undeclared), platform::report::InvalidReportFile)
        << "a definition showing a formula it does not declare is broken";
}

TEST(BlockLayoutTest, ABlockThatFitsOnAPageIsNotSplit)
{
    // Without title and headings a page holds 46 lines, so 40 single rows leave 6 free, too few
    // for the block of ten that follows.
    platform::report::ReportModel model{"", {{"a", "", 18.0}}, {}};
    for (int i = 0; i < 40; ++i)
        model.rows << QStringList{QString("yksin %1").arg(i)};
    for (int i = 0; i < 10; ++i) {
        model.rows << QStringList{QString("lohko %1").arg(i)};
        // Growing the list fills the entries of the earlier single rows with false. The block's
        // tenth row gets false too, as a flag ties a row to the one below it.
        model.keepWithNext.resize(model.rows.size());
        model.keepWithNext.last() = i < 9;
    }
    const PageLayout layout(model);
    ASSERT_EQ(layout.pages(), 2);
    EXPECT_EQ(layout.line(layout.firstLine(1)).row, 40) << "the block of ten starts the second page whole";

    // A block taller than a page is split where the page ends.
    platform::report::ReportModel tall{"", {{"a", "", 18.0}}, {}};
    for (int i = 0; i < 100; ++i)
        tall.rows << QStringList{QString::number(i)};
    tall.keepWithNext = QList<bool>(99, true);
    const PageLayout tallLayout(tall);
    EXPECT_EQ(tallLayout.endLine(0), tallLayout.linesPerPage());
}

} // namespace
