#pragma once

#include "plandb/LohkoTietue.h"
#include "plandb/RecordBinding.h"
#include "plandb/TableDescriptor.h"
#include "soil/clsViljavuusnayte.h"

// The descriptors of the plan and reference tables, one function a table, and
// the bindings of the tables whose rows are records of the program.
namespace plandb::tables {

const TableDescriptor& LANNOITTEET();

const TableDescriptor& LOHKOT();
const QList<Field<LohkoTietue>>& lohkoKentat();

const TableDescriptor& NAYTTEET();
const QList<Field<clsViljavuusnayte>>& nayteKentat();

} // namespace plandb::tables
