#pragma once

#include <QString>

namespace platform::db {
class Error;
}

namespace common {

// The failure a routine's error trap holds after a step failed: the number
// (0 = none pending) and the description in the engine's or platform's words.
struct Failure {
    qint32 number = 0;
    QString description;

    Failure() = default;
    Failure(qint32 n, QString d) : number(n), description(std::move(d)) {}
    Failure(const platform::db::Error& error);
};

} // namespace common
