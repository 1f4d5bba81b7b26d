#pragma once

#include "plandb/TableRead.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace platform::db {
class Database;
}

namespace plandb {

struct TableDescriptor;

// Throws the disk error (platform::db::Error) that names what the plan lacks
// of the given tables: the first table it does not have ("Taulua ei löydy:
// LOHKOT"), else the first column ("Saraketta ei löydy: KIRJANPITO.fKeyLohko")
// that is not one of those this version adds to older plans. Reads the schema
// only.
void checkTables(const platform::db::Database& plan, const QList<const TableDescriptor*>& tables);

// The same for what readers read of a plan: the first table they need that it
// does not have, else the first column they cannot do without that a table it
// has lacks. Reads the schema only.
void checkReads(const platform::db::Database& plan, const TableReads& reads);

// The same over this version's plan layout: every table save those made when
// a plan lacks them (the 102B form's, the ledger entries', the balance tables),
// whose columns are checked when the plan has them. A plan that passes opens
// whole once addMissingPlanColumns has run.
void checkPlanLayout(const platform::db::Database& plan);

// Throws the disk error that names a table of the plan that will not take the
// program's own rows: a column the layout does not have that refuses a row
// without a value of it (NOT NULL without a default), or a trigger that
// raises an error against the program's writes. Reads the schema only.
void checkPlanConstraints(const platform::db::Database& plan);

// Gives a plan the columns this version adds to older plans that its tables
// lack, in one transaction: a plan of version 9 or made by another program then
// takes every store of this one. A plan without the 102B form's table gets it,
// empty; other tables the plan does not have are left alone. Gives the added
// columns as "TABLE.column". In the same transaction a plan whose manure
// types lack the "-" row, which holds the next free type key, gets it (this is
// not among the columns given), and its tables get the lookup indexes they lack
// (not given either). Throws platform::db::Error.
QStringList addMissingPlanColumns(const platform::db::Database& plan);

} // namespace plandb

namespace basTIEDOSTOT {

// The same for the plan at the path; a failure shows the disk-error box and gives false.
bool TaydennaSuunnitelmanSarakkeet(const QString& polku);

} // namespace basTIEDOSTOT
