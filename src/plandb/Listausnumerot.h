#pragma once

#include <QList>
#include <QString>

// The listing numbers of a plan's parcels (sNumeroListassa of LOHKOT): what the
// listing-order dialog reads and stores.
namespace plandb {

// A parcel as the listing-order dialog works on it.
struct LohkonListausnumero {
    qint32 keyLohko = 0;
    QString Lohko;
    QString kasvuLohTunnus;
    QString perLohTunnus;
    QString sNumeroListassa; // as stored; a Null is empty

    bool operator==(const LohkonListausnumero&) const = default;
};

// A number to store for a parcel.
struct UusiListausnumero {
    qint32 keyLohko = 0;
    QString sNumeroListassa;
};

// Every parcel in table order. False after the disk-error box, with the list empty.
bool LueListausnumerot(const QString& polku, QList<LohkonListausnumero>& lohkot);

// Writes the numbers in one transaction, each cut to its first two characters and
// trimmed; a key without a row is passed over. False after the disk-error box,
// with nothing written.
bool TallennaListausnumerot(const QString& polku, const QList<UusiListausnumero>& numerot);

} // namespace plandb
