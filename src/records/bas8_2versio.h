#pragma once

#include <QList>
#include <QString>
#include <functional>

// The entries of one slot written into the ledger rows (KIRJANPITO) of many
// parcels at once: a harvest (slots 1..4) or a care event (slots 1..6). Each
// routine opens the plan by path; a failure shows the program-error box with
// the routine's own context.
namespace bas8_2versio {

// The rows of the parcels whose slot is filled: a field of the slot holds at
// least one character (a blank, or a date alone, fills it). A parcel with two
// rows counts twice; a slot outside the range counts nothing. -1 after a failure.
qint32 LaskeSatomerkinnat(const QString& polku, int sato, const QList<qint32>& avaimet);
qint32 LaskeHoitomerkinnat(const QString& polku, int kerta, const QList<qint32>& avaimet);

// Writes the entry into the slot of each parcel's (first) ledger row, each text
// cut to its field; a harvest also empties the slot's whole-parcel yield. A
// parcel without ledger rows gets its empty rows first, as choosing it does.
// All parcels or none: false after a failure, with nothing changed.
bool TeeSatomerkintaUseille(const QString& polku, int sato, const QString& kuvaus, const QString& pvm,
                            const QString& kgHa, const QList<qint32>& avaimet);
bool TeeHoitomerkintaUseille(const QString& polku, int kerta, const QString& kuvaus, const QString& pvm,
                             const QList<qint32>& avaimet);

// For tests: called before each parcel's write with its index; a throw fails the write.
inline std::function<void(int)> kirjoituksenValivaihe;

} // namespace bas8_2versio
