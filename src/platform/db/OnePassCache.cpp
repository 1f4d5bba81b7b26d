#include "platform/db/OnePassCache.h"

#include "platform/db/Statement.h"

#include <QString>
#include <exception>

namespace platform::db {

OnePassCache::OnePassCache(const Database& database) : database_(database)
{
    auto size = database_.prepare("PRAGMA cache_size");
    if (size.next())
        kept_ = size.valueAt(0).toLongLong();
    database_.execute("PRAGMA cache_size = -2000");
}

OnePassCache::~OnePassCache()
{
    if (!kept_)
        return;
    try {
        database_.execute("PRAGMA cache_size = " + QString::number(*kept_));
    } catch (const std::exception&) {
        // Only the cache's size: every page still reads as it is stored.
    }
}

} // namespace platform::db
