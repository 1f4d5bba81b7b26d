#pragma once

#include "platform/report/ReportModel.h"

#include <QDate>
#include <QHash>
#include <QRect>
#include <QString>
#include <QStringList>

namespace platform::report {

// One report as a printing window sets it up: the definition file, the database
// it reads, where it goes and, for the preview, the window's place, size and
// title. Running it (platform/report/ui) lays the rows out on A4 pages.
class Report {
public:
    enum Destination : int { Window = 0, Printer = 1 };

    QString reportFile; // full path of the definition
    QString dataFile;   // the database the report reads
    int destination = Window;
    QRect windowRect; // of the preview, in pixels; empty leaves it to the system
    QString windowTitle;
    // Named formulas, each "name=value" (a value in double quotes is a text): one
    // the definition declares, or one its title shows as {@name}.
    QStringList formulas;
    // The selection formula, "{table.field}=number"; empty prints every row.
    QString selectionFormula;
    // The date a page head shows as the print date: today, as the program's clock
    // tells it. None is shown while it is not set.
    QDate printDate;
    // Tables the program gives as a query of its own, by the name the definition
    // uses (see ReportDefinition::derivedTables).
    QHash<QString, QString> derivedTables;
    // Tables the program works out itself (see ReportDefinition::computedTables).
    QHash<QString, TableComputation> computedTables;
    // The marks of the rows of a table the program prepared (see
    // ReportDefinition::rowMarks).
    RowMarks rowMarks;

    // Reads the definition and its rows. Throws Error: the definition's numbers
    // for a missing or broken file, the database's for an unreadable data file,
    // an unknown table or field, 5 for a destination other than 0 or 1, 601 for a
    // formula that cannot be read (or whose value the definition cannot use),
    // 602 for one the definition neither declares nor shows, and
    // 603 for a selection formula of another form than {table.field}=number.
    ReportModel prepare() const;
};

} // namespace platform::report
