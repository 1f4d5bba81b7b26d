#pragma once

#include "plandb/LohkoTietue.h"
#include "plandb/RecordBinding.h"
#include "plandb/TableDescriptor.h"
#include "records/clsKirjausAlkio.h"
#include "soil/clsViljavuusnayte.h"

// The descriptors of the plan and reference tables, one function a table, and
// the bindings of the tables whose rows are records of the program.
namespace plandb::tables {

const TableDescriptor& LANNOITTEET();

const TableDescriptor& LOHKOT();
const QList<Field<LohkoTietue>>& lohkoKentat();

const TableDescriptor& NAYTTEET();
const QList<Field<clsViljavuusnayte>>& nayteKentat();

const TableDescriptor& KIRJANPITO();
const TableDescriptor& KIRJANPITO_2();
const TableDescriptor& KIRJAUKSET();
const QList<Field<clsKirjausAlkio>>& kirjausKentat();

const TableDescriptor& TILA();

const TableDescriptor& KIERTOLOHKOT();
const TableDescriptor& KIERROT();
const TableDescriptor& KALKKI();
const TableDescriptor& tb102b();

const TableDescriptor& KIRJOITUSSUOJA();

// Reference tables of the program folder.

const TableDescriptor& tbTaseet();
const TableDescriptor& tbTaseNimikkeet();
const TableDescriptor& tbTaseTuloste();

} // namespace plandb::tables
