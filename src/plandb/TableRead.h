#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace plandb {

// What a reader reads of one table of a plan: the columns it cannot do without.
// A column it reads only when the file has it is not among them, and a table it
// reads only when the plan has it is `ifPresent`: its columns are checked when
// the plan has it. Columns read only beside another column that the file may
// lack name that one as `withColumn`: they are checked when the table has it.
// Each reader of another plan (a source of the balance window or of a new plan)
// lists its share beside itself, so that the plan is refused by name before any
// of it is read.
struct TableRead {
    QString table;
    QStringList columns;
    bool ifPresent = false;
    QString withColumn = {};
};

using TableReads = QList<TableRead>;

} // namespace plandb
