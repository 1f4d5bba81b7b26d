/*
 * Declares the access point for table layouts and for the bindings between rows and records. A
 * table's function gives its TableDescriptor, from which the schema statements are built; the
 * Kentat functions give Field lists typed by record, which the reading and storing code goes
 * through. Both come as const references, so a caller that needs a shortened list makes its own
 * copy. Field order matters: the balance stores drop the first field as the key.
 */
#pragma once

#include "plandb/KalkitusTietue.h"
#include "plandb/KalkkilajiTietue.h"
#include "plandb/KartanAvaimet.h"
#include "plandb/LajikeTietue.h"
#include "plandb/LannoiteTietue.h"
#include "plandb/LantalajiTietue.h"
#include "plandb/LohkoTietue.h"
#include "plandb/MarjaTietue.h"
#include "plandb/MuutTietue.h"
#include "plandb/NurmiTietue.h"
#include "plandb/RecordBinding.h"
#include "plandb/SiemenTietue.h"
#include "plandb/TableDescriptor.h"
#include "plandb/ViljaTietue.h"
#include "plandb/clsKasvinsuojelutietue.h"
#include "plandb/clsKirjausAlkio.h"
#include "plandb/clsLanta.h"
#include "plandb/clsTaseSadonPitoisuusAlkio.h"
#include "plandb/clsTaseTulosalkio.h"
#include "plandb/clsViljavuusnayte.h"

// The descriptors of the plan and reference tables, one function a table, and
// the bindings of the tables whose rows are records of the program.
namespace plandb::tables {

const TableDescriptor& LANNOITTEET();
const QList<Field<LannoiteTietue>>& lannoiteKentat();
const TableDescriptor& lantalajit();
const QList<Field<LantalajiTietue>>& lantalajiKentat();

const TableDescriptor& LOHKOT();
const QList<Field<LohkoTietue>>& lohkoKentat();

const TableDescriptor& NAYTTEET();
const QList<Field<clsViljavuusnayte>>& nayteKentat();

// These two have descriptors only; KIRJAUKSET below comes with a binding to clsKirjausAlkio.
const TableDescriptor& KIRJANPITO();
const TableDescriptor& KIRJANPITO_2();
const TableDescriptor& KIRJAUKSET();
const QList<Field<clsKirjausAlkio>>& kirjausKentat();

const TableDescriptor& TILA();

const TableDescriptor& KIERTOLOHKOT();
const TableDescriptor& KIERROT();
const TableDescriptor& KALKKI();
const QList<Field<KalkitusTietue>>& kalkitusKentat();
const TableDescriptor& tb102b();

// Each of the four crop tables has a record type of its own, so the compiler rejects a binding
// used with another crop's record.
const TableDescriptor& VILJA();
const QList<Field<ViljaTietue>>& viljaKentat();
const TableDescriptor& NURMI();
const QList<Field<NurmiTietue>>& nurmiKentat();
const TableDescriptor& MUUT();
const QList<Field<MuutTietue>>& muutKentat();
const TableDescriptor& MARJA();
const QList<Field<MarjaTietue>>& marjaKentat();
const TableDescriptor& SIEMEN();
const QList<Field<SiemenTietue>>& siemenKentat();
const TableDescriptor& LANTA();
const QList<Field<clsLanta>>& lantaKentat();
const TableDescriptor& tbKASVINSUOJELU();
const QList<Field<clsKasvinsuojelutietue>>& kasvinsuojeluKentat();

const TableDescriptor& KIRJOITUSSUOJA();
const TableDescriptor& KARTANAVAIMET();
const QList<Field<clsKartanAvaimet>>& kartanAvainKentat();
const TableDescriptor& YHTEENVETO();
const TableDescriptor& VERSIONUMERO();
const TableDescriptor& TARKENNETUT();

// Reference tables of the program folder.

const TableDescriptor& SUUNNITELMAT();
const TableDescriptor& Lajike();
const TableDescriptor& KALKKILAJIT();
const QList<Field<KalkkilajiTietue>>& kalkkilajiKentat();
const TableDescriptor& HIVLANNOITTEET();

const TableDescriptor& tbLajikkeet();
const QList<Field<LajikeTietue>>& lajikeKentat();
const TableDescriptor& tbOmatSuositukset();

// The descriptor also holds fd_bTulosta, which no record carries; a new row takes its default from
// here.
const TableDescriptor& tbTaseet();
// The key fd_lAvain must stay the first field, here and in pitoisuusKentat, because stores cut the
// first field off.
const QList<Field<clsTaseTulosalkio>>& taseKentat();
const TableDescriptor& tbTaseNimikkeet();
const QList<Field<clsTaseSadonPitoisuusAlkio>>& pitoisuusKentat();
// It has no binding: the printout writer makes the column names itself by number.
const TableDescriptor& tbTaseTuloste();

} // namespace plandb::tables
