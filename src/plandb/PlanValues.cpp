#include "plandb/PlanValues.h"

#include "plandb/Tables.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Statement.h"

#include <QStringList>

namespace plandb {

namespace {

// A text in a column of numbers reads as 0 where the program expects a figure.
constexpr int TypeMismatch = 13;

bool isNumber(ColumnType type)
{
    switch (type) {
    case ColumnType::Boolean:
    case ColumnType::Integer:
    case ColumnType::Long:
    case ColumnType::Single:
    case ColumnType::Double:
    case ColumnType::Counter:
        return true;
    case ColumnType::Text:
    case ColumnType::Memo:
    case ColumnType::Date:
        return false;
    }
    return false;
}

struct Checked {
    const TableDescriptor& table;
    QStringList required; // the columns whose Null the readers refuse
};

// One value's fault, as a condition on the row and the words that name it.
struct Fault {
    QString condition;
    int number = 0;
    QString description;
};

QString quoted(const QString& name)
{
    return '"' + QString(name).replace('"', "\"\"") + '"';
}

void check(const platform::db::Database& plan, const Checked& checked)
{
    const TableDescriptor& table = checked.table;
    if (!plan.hasTable(table.name))
        return;
    QList<Fault> faults;
    for (const ColumnDescriptor& column : table.columns) {
        if (!plan.hasColumn(table.name, column.name))
            continue;
        const QString name = quoted(column.name);
        const QString where = QString("Taulun %1 sarakkeessa %2 ").arg(table.name, column.name);
        if (checked.required.contains(column.name))
            faults << Fault{name + " IS NULL", platform::db::InvalidUseOfNull, where + "ei ole arvoa (Null)"};
        if (isNumber(column.type))
            faults << Fault{"typeof(" + name + ") IN ('text', 'blob')", TypeMismatch,
                            where + "on arvo, joka ei ole luku"};
    }
    if (faults.isEmpty())
        return;
    QStringList conditions;
    for (const Fault& f : faults)
        conditions << "(" + f.condition + ")";
    auto row = plan.prepare("SELECT " + conditions.join(", ") + " FROM " + quoted(table.name) + " WHERE " +
                            conditions.join(" OR ") + " LIMIT 1");
    if (!row.next())
        return;
    for (qsizetype i = 0; i < faults.size(); ++i) {
        if (row.valueAt(int(i)).toInt() != 0)
            throw platform::db::Error(faults[i].number, faults[i].description);
    }
}

} // namespace

void checkPlanValues(const platform::db::Database& plan)
{
    // The catalogue's reader names a row of the wrong kind itself, by its row.
    const Checked checked[] = {
        {tables::LOHKOT(), requiredColumns(tables::lohkoKentat())},
        {tables::TILA(), {}},
        {tables::lantalajit(), requiredColumns(tables::lantalajiKentat())},
        {tables::KIRJANPITO(), {"fKeyLohko"}},
        {tables::KIRJANPITO_2(), {"fKeyLohko"}},
    };
    for (const Checked& c : checked)
        check(plan, c);
}

} // namespace plandb
