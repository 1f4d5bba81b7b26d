#pragma once

#include "plandb/TableRead.h"

#include <QList>
#include <QString>

// One link between a map polygon and a parcel of the plan.
struct clsKartanAvaimet {
    qint32 lKeyKartanAvaimet = 0;
    QString sKartanPolkunimi;
    qint32 lFKeyLohko = 0;
    QString sFKeyPolygon;

    bool operator==(const clsKartanAvaimet&) const = default;
};

// The map links of a plan file (table KARTANAVAIMET), rewritten whole on every change.
namespace basTIEDOSTOT {

// Whether the plan has any link; false, without a word, when the table cannot be read.
bool OnkoKartanAvaimia(const QString& polku);
// Appends the plan's links to the caller's list, in the table's order.
bool LueKartanAvaimet(const QString& polku, QList<clsKartanAvaimet>& liitokset);
// Replaces the plan's links; each link gets a new row key.
bool TallennaKartanAvaimet(const QString& polku, const QList<clsKartanAvaimet>& liitokset);

} // namespace basTIEDOSTOT

// What the readers above read of a plan read as a source, checked before any of
// it is read (plandb::checkReads).
namespace basTIEDOSTOT::luettavat {
// OnkoKartanAvaimia reads the table only.
plandb::TableReads LueKartanAvaimet();
} // namespace basTIEDOSTOT::luettavat
