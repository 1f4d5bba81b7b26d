#pragma once

#include "plandb/CsvRows.h"
#include "plandb/TableDescriptor.h"

#include <QList>
#include <QString>

namespace platform::db {
class Database;
}

namespace plandb {

struct ReferenceTable {
    const TableDescriptor* table;
    QString csvFile; // rows in data/; empty for a table delivered without rows
};

// A database delivered in the program folder, built at build time from the
// descriptors and the rows in data/.
struct ReferenceDatabase {
    QString fileName;
    QList<ReferenceTable> tables;
};

const QList<ReferenceDatabase>& referenceDatabases();

// Inserts the rows into the table; the header names columns of the descriptor,
// missing columns are Null. Throws std::runtime_error on a value that does not fit.
void insertRows(const platform::db::Database& database, const TableDescriptor& table, const CsvRows& rows);

// Builds the database into outputPath, replacing it only when the whole build succeeded.
void buildReferenceDatabase(const ReferenceDatabase& database, const QString& dataDir, const QString& outputPath);

} // namespace plandb
