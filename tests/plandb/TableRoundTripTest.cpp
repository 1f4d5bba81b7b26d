/*
 * Writes two rows into each empty table of the plan template through its descriptor's insert
 * statement and reads them back column by column. The same function makes the values to write and
 * the values to expect, so it must give the same result for the same column and row. The suite is
 * run once per table, with the tables picked from the first reference database.
 */
#include "PlanFixture.h"
#include "plandb/ReferenceDatabases.h"
#include "plandb/Tables.h"

#include <gtest/gtest.h>

namespace {

using plandb::ColumnType;

// A value for the column that a wrong column type would change: texts that look
// like numbers, full widths with non-ASCII letters and quotes.
QVariant sampleValue(const plandb::ColumnDescriptor& column, int row)
{
    switch (column.type) {
    case ColumnType::Boolean:
        return row % 2 ? -1 : 0;
    case ColumnType::Integer:
        return -1234 + row; // rising with the row: a key column orders the rows
    case ColumnType::Long:
        // Far beyond 16 bits but still below the 32-bit limit of 2147483647.
        return 1999999990 + row;
    case ColumnType::Single:
        return 2.5 + row;
    case ColumnType::Double:
        return 1234567.125 - row;
    case ColumnType::Date:
        return QString("2026-12-%1").arg(10 + row);
    case ColumnType::Counter:
        // Null lets the database give the key itself; the test then expects row + 1.
        return QVariant();
    case ColumnType::Memo:
        return QString("Muistiinpano 'ä' \"ö\" %1").arg(row);
    case ColumnType::Text: {
        // A column taken as numeric would turn 007 into 7.
        const QString start = row == 0 ? QString("007") : QString("1,5Ä'\"");
        // Padding first and cutting after gives exactly the column's width: for a width of 5, row
        // 0 becomes 007åå.
        return (start + QString(column.width, u'å')).left(column.width);
    }
    }
    return {};
}

class TableRoundTripTest : public testing_support::PlanFixture,
                           public ::testing::WithParamInterface<const plandb::TableDescriptor*> {};

TEST_P(TableRoundTripTest, EveryColumnKeepsWhatWasWritten)
{
    const plandb::TableDescriptor& table = *GetParam();
    auto insert = db().prepare(table.insertSql());
    for (int row = 0; row < 2; ++row) {
        // The prepared statement has to be reset before it can be bound and run again.
        insert.reset();
        for (int c = 0; c < table.columns.size(); ++c)
            insert.bind(c + 1, sampleValue(table.columns[c], row));
        insert.execute();
    }
    auto read = db().prepare(QString("SELECT * FROM \"%1\" ORDER BY rowid").arg(table.name));
    for (int row = 0; row < 2; ++row) {
        ASSERT_TRUE(read.next());
        for (const plandb::ColumnDescriptor& column : table.columns) {
            SCOPED_TRACE(column.name.toStdString());
            const QVariant expected = sampleValue(column, row);
            const QVariant actual = read.value(column.name);
            if (column.type == ColumnType::Counter) {
                EXPECT_EQ(actual.toLongLong(), row + 1);
            } else if (column.type == ColumnType::Single || column.type == ColumnType::Double) {
                EXPECT_DOUBLE_EQ(actual.toDouble(), expected.toDouble());
            } else if (column.type == ColumnType::Text || column.type == ColumnType::Memo ||
                       column.type == ColumnType::Date) {
                // The stored type is checked first, as toString() would hide a text that had
                // become a number.
                ASSERT_EQ(actual.typeId(), QMetaType::QString);
                EXPECT_EQ(actual.toString(), expected.toString());
            } else {
                EXPECT_EQ(actual.toLongLong(), expected.toLongLong());
            }
        }
    }
}

std::vector<const plandb::TableDescriptor*> templateTables()
{
    std::vector<const plandb::TableDescriptor*> tables;
    for (const plandb::ReferenceTable& t : plandb::referenceDatabases().front().tables) {
        // Tables delivered with rows are left out: the test needs its own rows to be the first,
        // with keys 1 and 2.
        if (t.csvFile.isEmpty())
            tables.push_back(t.table);
    }
    return tables;
}

INSTANTIATE_TEST_SUITE_P(Template, TableRoundTripTest, ::testing::ValuesIn(templateTables()),
                         [](const ::testing::TestParamInfo<const plandb::TableDescriptor*>& info) {
                             // GoogleTest accepts only letters, digits and underscores here, and
                             // each name once.
                             return info.param->name.toStdString();
                         });

} // namespace
