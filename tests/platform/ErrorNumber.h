#pragma once

#include "platform/db/Error.h"

#include <functional>

namespace testing_support {

// The number of the database error the work throws; 0 when it throws none.
inline int errorNumberOf(const std::function<void()>& work)
{
    try {
        work();
    } catch (const platform::db::Error& e) {
        return e.number();
    }
    return 0;
}

} // namespace testing_support
