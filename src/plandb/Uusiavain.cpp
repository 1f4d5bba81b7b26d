/*
 * Gives the key after the largest one, checking the range before the sum is narrowed to 32 bits.
 */
#include "plandb/Uusiavain.h"

#include "platform/db/Error.h"

#include <limits>

namespace plandb {

qint32 seuraavaAvain(const QString& taulu, const QString& sarake, qint64 suurin)
{
    // 2147483646 still gives 2147483647; 2147483647 itself is refused.
    if (suurin >= std::numeric_limits<qint32>::max())
        throw platform::db::Error(
            platform::db::Overflow,
            QString("Taulun %1 sarakkeeseen %2 tulisi avain %3, joka ei mahdu ohjelman lukualueelle")
                .arg(taulu, sarake)
                .arg(suurin + 1));
    return qint32(suurin + 1);
}

} // namespace plandb
