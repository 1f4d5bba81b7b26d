// Holds a plan's in-use lock from a process of its own, so that the lock tests
// can meet a second program. Usage: plan_lock_holder <plan>
// Prints "locked" once the lock is held (or "refused" and exits with 1), then
// keeps the lock until its standard input closes or it is killed.
#include "plandb/Kirjoitussuoja.h"

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fputs("usage: plan_lock_holder <plan>\n", stderr);
        return 2;
    }
    const auto lock = plandb::PlanLock::take(QString::fromLocal8Bit(argv[1]), false);
    std::puts(lock ? "locked" : "refused");
    std::fflush(stdout);
    if (!lock)
        return 1;
    while (std::getchar() != EOF) {
    }
    return 0;
}
