#pragma once

#include <QList>
#include <QString>
#include <QVariantHash>

class clsColLanta;

// The manure spreadings of the stored crop plans (table LANTA).
namespace basTIEDOSTOT {

// Replaces the set's spreadings with those of the plan (its crop table, key and
// parcel), in table order; false without a message when the table has no
// spreading at all or cannot be read.
bool LueSuunnitelmanLannat(const QString& polku, const QString& kasvitaulu, qint32 avain, qint32 keyLohko,
                           clsColLanta& lannat);
// Adds one row per spreading of the set under new keys; gives back the last key
// (0 when the set is empty). A failure shows the disk-error box. `korvattavat`
// are the stored rows the spreadings replace: a spreading read from the file
// finds its row by its key, and a figure it holds as its row had it is written
// with the row's digits.
bool TallennaLohkonLannat(const QString& polku, qint32 keyLohko, qint32 keySuunnitelma, const clsColLanta& lannat,
                          qint32& viimeinenAvain, const QList<QVariantHash>& korvattavat = {});

} // namespace basTIEDOSTOT

namespace plandb {

// Every row of LANTA with its `rowid` and one more column, `suunnitelmanTaulu`:
// the crop table of the plan it belongs to (VILJA, NURMI, MUUT or MARJA; Null
// when it belongs to no stored plan). Usable wherever a table is, also as the
// printouts' LANTA.
//
// A spreading names its parcel and its plan's key but not the plan's table.
// Plans this program stores have keys of their own across the four crop tables,
// yet a file carried over or written elsewhere can hold two plans of one parcel
// under one key. Their spreadings are then told apart by where each plan's own
// end: every store adds its spreadings above every key there was, and the plan
// keeps the last one (fKeyLanta), so a spreading belongs to the plan with the
// smallest last key at or above its own. A plan without such a twin has every
// spreading of its parcel under its key.
QString suunnitelmienLannatSql();
// The same choice for the whole table at once: each spreading's candidate plans
// (columns lanta, the spreading's rowid, and taulu) in rowid order, the chosen
// plan first; a spreading of no plan has no row.
QString lantojenSuunnitelmatSql();

} // namespace plandb
