#pragma once

#include "plandb/TableDescriptor.h"

// The descriptors of the plan and reference tables, one function a table.
namespace plandb::tables {

const TableDescriptor& LANNOITTEET();

} // namespace plandb::tables
