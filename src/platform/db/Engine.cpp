#include "platform/db/Engine.h"

#include <sqlite3.h>

namespace platform::db {

void startEngine()
{
    // The engine's own count of the memory it holds, which the program never
    // asks for, costs a lock and bookkeeping at every allocation: it is turned
    // off before the engine starts. Where something else started the engine
    // first, the setting is refused and the count stays, which changes nothing else.
    static const bool started = [] {
        sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
        return sqlite3_initialize() == SQLITE_OK;
    }();
    (void)started;
}

} // namespace platform::db
