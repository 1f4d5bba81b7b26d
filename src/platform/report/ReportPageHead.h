#pragma once

#include "platform/report/ReportModel.h"

#include <QDate>

namespace platform::db {
class Database;
}

namespace platform::report {

// The page head of a plan's report: the farm's name, its farm id and the planning
// year from the plan's farm data (table TILA), and the print date the caller
// gives (none when it gives none). A plan without farm data gives the date alone.
PageHead readPageHead(const db::Database& plan, const QDate& printDate);

} // namespace platform::report
