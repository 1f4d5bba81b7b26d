#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The parcels whose ledger pages or crop plans name a given fertiliser, found by
// its name anywhere in their fertiliser name fields (letter case as written).
namespace basTIEDOSTOT {

// The parcel keys of the ledger rows (KIRJANPITO_2) that name the fertiliser in
// any of their nine fertiliser names: one key per row, in stored order.
// A failure shows the program-error box with the context; the keys found so far stay.
bool LueLannoitteenKirjanpidot(const QString& polku, const QString& nimi, QList<qint32>& avaimet,
                               const QString& konteksti);

// The same over the crop plans, VILJA, NURMI, MUUT and MARJA in this order: one
// key per field that names it, so a plan naming it twice gives its key twice.
bool LueLannoitteenSuunnitelmat(const QString& polku, const QString& nimi, QList<qint32>& avaimet,
                                const QString& konteksti);

// One line per key, in the keys' order: the parcel's trimmed name, a blank, its
// trimmed growing-parcel id and its base-parcel id in brackets. A key without a
// parcel gives no line. A failure shows the program-error box with the context.
bool LueLohkojenRivit(const QString& polku, const QList<qint32>& avaimet, QStringList& rivit, const QString& konteksti);

} // namespace basTIEDOSTOT
