/*
 * Turns the settings of one print run into a loaded report model. Destination, formulas and
 * selection are checked first, so a bad one throws before the definition or data file is opened.
 */
#include "platform/report/Report.h"

#include "platform/report/Error.h"
#include "platform/report/Formula.h"

namespace platform::report {

ReportModel Report::prepare() const
{
    if (destination != Window && destination != Printer)
        throw Error(InvalidDestination, QString("Tulostuskohde %1 on tuntematon").arg(destination));
    QList<Formula> named;
    for (const QString& text : formulas)
        if (!text.trimmed().isEmpty()) // an empty text names no formula
            named << Formula::parse(text);
    const std::optional<Selection> selection = Selection::parse(selectionFormula);
    ReportDefinition definition = ReportDefinition::read(reportFile);
    // A formula the definition does not know throws here, before any row is read.
    definition.setFormulas(named);
    definition.derivedTables = derivedTables;
    definition.computedTables = computedTables;
    definition.rowMarks = rowMarks;
    return ReportModel::read(definition, dataFile, selection, printDate);
}

} // namespace platform::report
