/*
 * Turns a whole map into a list of strings, one per record with its trimmed fields joined by '|'
 * in the order of fieldNames(), so that two states of a map compare as plain lists.
 */
#pragma once

#include "platform/mapcad/MapDatabase.h"
#include "platform/mapcad/MapFormat.h"

#include <QString>
#include <QStringList>

namespace testing_support {

// Every record of the map, as text, in record order.
inline QStringList tietueet(const QString& polku)
{
    QStringList rivit;
    platform::mapcad::MapDatabase kartta = platform::mapcad::MapDatabase::open(polku);
    for (bool lisaa = kartta.moveFirst(); lisaa; lisaa = kartta.skip()) {
        QStringList kentat;
        for (const QString& kentta : platform::mapcad::fieldNames())
            kentat << kartta.getField(kentta).trimmed();
        rivit << kentat.join('|');
    }
    return rivit;
}

} // namespace testing_support
