#include "platform/report/Report.h"

#include "platform/report/Error.h"

namespace platform::report {

ReportModel Report::prepare() const
{
    if (destination != Window && destination != Printer)
        throw Error(InvalidDestination, QString("Tulostuskohde %1 on tuntematon").arg(destination));
    return ReportModel::read(ReportDefinition::read(reportFile), dataFile);
}

} // namespace platform::report
