#pragma once

#include "platform/report/ReportModel.h"

#include <QRect>
#include <QString>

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

    // Reads the definition and its rows. Throws Error: the definition's numbers
    // for a missing or broken file, the database's for an unreadable data file,
    // an unknown table or field, 5 for a destination other than 0 or 1.
    ReportModel prepare() const;
};

} // namespace platform::report
