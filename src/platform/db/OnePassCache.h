#pragma once

#include "platform/db/Database.h"

#include <QtGlobal>
#include <optional>

namespace platform::db {

// A connection whose work, for this object's lifetime, reads its pages once
// each (a table read whole, a plan read only to be copied): the connection
// keeps the engine's default cache of 2 MB meanwhile and reuses its pages,
// rather than allocating one more of its large cache for each page read (on a
// large plan that allocating cost more than the reading), and gets its own
// cache size back after. For reading: a write within its lifetime would spill
// the pages it changes into the file early.
class OnePassCache {
public:
    explicit OnePassCache(const Database& database);
    ~OnePassCache();
    OnePassCache(const OnePassCache&) = delete;
    OnePassCache& operator=(const OnePassCache&) = delete;

private:
    const Database database_;
    std::optional<qint64> kept_;
};

} // namespace platform::db
