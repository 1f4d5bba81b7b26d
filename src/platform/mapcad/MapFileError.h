#pragma once

#include "platform/db/Error.h"

namespace platform::mapcad {

// A file refused as a map: the message names the file and says why, in the words
// the user is shown.
class MapFileError : public platform::db::Error {
public:
    enum class Reason { NotAMap, Damaged, Newer };

    MapFileError(Reason reason, const QString& path);

    Reason reason() const { return reason_; }

private:
    Reason reason_;
};

} // namespace platform::mapcad
