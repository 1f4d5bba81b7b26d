#pragma once

#include <QString>
#include <QtGlobal>

namespace plandb {

// The key a new row of the table takes: the largest key of its column + 1. The
// readers bind every key as a 32-bit number: a key past that is refused by
// name (platform::db::Error, Overflow) before anything is written.
qint32 seuraavaAvain(const QString& taulu, const QString& sarake, qint64 suurin);

} // namespace plandb
