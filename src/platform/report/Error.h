#pragma once

#include <QString>
#include <stdexcept>

namespace platform::report {

// The numbers a failed report run is told by. Failures of the data file keep the
// database layer's numbers (3024 missing file, 3343 not a database, 3078 unknown
// table, 3265 unknown column); the rest are the report layer's own.
enum ErrorNumber : int {
    InvalidDestination = 5,
    ReportFileNotFound = 53,
    CannotWriteOutput = 75,
    InvalidReportFile = 321,
    PrinterNotAvailable = 482,
    // A named formula the text cannot be read as, and one the definition does not name.
    InvalidFormula = 601,
    UnknownFormula = 602,
    // A selection formula of any other form than {table.field}=number.
    InvalidSelection = 603,
};

// A report that could not be produced: the number and the description that the
// caller shows in its program-error box with its own context.
class Error : public std::runtime_error {
public:
    Error(int number, const QString& description);

    int number() const { return number_; }
    const QString& description() const { return description_; }

private:
    int number_;
    QString description_;
};

} // namespace platform::report
