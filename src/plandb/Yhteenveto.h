#pragma once

#include "plandb/TableRead.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

// Rows of the summary printouts: four or five texts each. Element 0 of the
// program's row arrays is a placeholder and is not written.
using Tulosterivi4 = std::array<QString, 4>;
using Tulosterivi5 = std::array<QString, 5>;

// The row lists the printouts collect before writing them: a new list holds the
// placeholder row 0 only, and rows are appended as texts.
namespace basTULOSTE {

inline QList<Tulosterivi4> UudetTulosterivit4()
{
    return {Tulosterivi4{}};
}

inline QList<Tulosterivi5> UudetTulosterivit5()
{
    return {Tulosterivi5{}};
}

inline void LisaaTulosterivi(QList<Tulosterivi4>& rivit, const QString& sarake1, const QString& sarake2,
                             const QString& sarake3, const QString& sarake4)
{
    rivit << Tulosterivi4{sarake1, sarake2, sarake3, sarake4};
}

inline void LisaaTulosterivi5(QList<Tulosterivi5>& rivit, const QString& sarake1, const QString& sarake2,
                              const QString& sarake3, const QString& sarake4, const QString& sarake5)
{
    rivit << Tulosterivi5{sarake1, sarake2, sarake3, sarake4, sarake5};
}

} // namespace basTULOSTE

// The plan's small tables: the summary rows the printouts are drawn from
// (YHTEENVETO), the plan's version (VERSIONUMERO) and the landlords of the
// aid-form rows.
namespace basTIEDOSTOT {

// Empties YHTEENVETO and writes the rows after the placeholder, every text whole.
bool TallennaYhteenveto4(const QString& polku, const QList<Tulosterivi4>& rivit);
bool TallennaYhteenveto5(const QString& polku, const QList<Tulosterivi5>& rivit);

// The plan's version, "10.0" for plans of this version; "" when the table has
// no row; after a reported failure a text whose value is 0.
QString LueVersionumero(const QString& polku);
// Whether the plan was converted from a version-9 plan; false when it cannot be told.
bool LueOnkoMuunnettu9sta(const QString& polku);

// The base-parcel ids ("?" when empty) and landlords of the aid-form rows that
// name a landlord, in the order of the ids.
// A plan holding a value the readers of a plan cannot use in the form's table
// is refused by name in the disk-error box, as any source plan is.
bool LueVuokranantajat(const QString& polku, QStringList& peruslohkot, QStringList& vuokranantajat);

namespace luettavat {
plandb::TableReads LueVuokranantajat();
}

} // namespace basTIEDOSTOT
