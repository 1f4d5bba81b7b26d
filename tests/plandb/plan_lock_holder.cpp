// Holds a plan's in-use lock from a process of its own, so that the lock tests
// can meet a second program.
// Usage: plan_lock_holder <plan>
//          takes the plan's lock as the program does;
//        plan_lock_holder <kind> <file>
//          holds an existing file by one lock of the operating system, as other
//          programs (and other computers, through a network folder) hold it:
//          --flock, --flock-shared (BSD), --record, --record-read (POSIX record
//          lock), --lockf, --ofd, --ofd-read (open-file-description lock); the
//          shared ones as a program that only reads holds a file.
// Prints "locked" once the lock is held (or "refused" and exits with 1), then
// keeps the lock until its standard input closes or it is killed.
#include "plandb/Kirjoitussuoja.h"

#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <unistd.h>

namespace {

// The file held by the named kind of lock; -1 when it could not be.
int holdByKind(const char* kind, const char* path)
{
    const int fd = ::open(path, O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return -1;
    const auto whole = [](short type) {
        struct flock range {};
        range.l_type = type;
        range.l_whence = SEEK_SET;
        return range;
    };
    struct flock write = whole(F_WRLCK);
    struct flock read = whole(F_RDLCK);
    bool held = false;
    if (std::strcmp(kind, "--flock") == 0)
        held = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    else if (std::strcmp(kind, "--flock-shared") == 0)
        held = ::flock(fd, LOCK_SH | LOCK_NB) == 0;
    else if (std::strcmp(kind, "--record") == 0)
        held = ::fcntl(fd, F_SETLK, &write) == 0;
    else if (std::strcmp(kind, "--record-read") == 0)
        held = ::fcntl(fd, F_SETLK, &read) == 0;
    else if (std::strcmp(kind, "--lockf") == 0)
        held = ::lockf(fd, F_TLOCK, 0) == 0;
    else if (std::strcmp(kind, "--ofd") == 0)
        held = ::fcntl(fd, F_OFD_SETLK, &write) == 0;
    else if (std::strcmp(kind, "--ofd-read") == 0)
        held = ::fcntl(fd, F_OFD_SETLK, &read) == 0;
    if (!held) {
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

int main(int argc, char* argv[])
{
    std::unique_ptr<plandb::PlanLock> lock;
    bool held = false;
    if (argc == 2) {
        lock = plandb::PlanLock::take(QString::fromLocal8Bit(argv[1]), false);
        held = lock != nullptr;
    } else if (argc == 3) {
        held = holdByKind(argv[1], argv[2]) >= 0;
    } else {
        std::fputs("usage: plan_lock_holder [<kind of lock>] <plan>\n", stderr);
        return 2;
    }
    std::puts(held ? "locked" : "refused");
    std::fflush(stdout);
    if (!held)
        return 1;
    while (std::getchar() != EOF) {
    }
    return 0;
}
