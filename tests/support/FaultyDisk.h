#pragma once

struct sqlite3_vfs;

namespace testing_support {

// A disk that fails once: a file system for the database engine that passes
// every call on to the ordinary one, except the chosen write, sync or truncate
// of a database file or of its rollback journal, which fails as a failing or a
// full disk fails. While an object lives it is the engine's default, so every
// database opened meanwhile goes through it; connections kept open from before
// are closed when it is installed and when it goes. One at a time.
class FaultyDisk {
public:
    enum class File { Journal, Database };
    // EIO, ENOSPC; or the process killed at that operation, before it reaches the
    // disk, as a crash or a kill -9 at that moment would end it.
    enum class Fault { Io, Full, Kill };

    FaultyDisk();
    ~FaultyDisk();
    FaultyDisk(const FaultyDisk&) = delete;
    FaultyDisk& operator=(const FaultyDisk&) = delete;

    // Counts from zero the writes, syncs and truncates of that kind of file; the
    // nth (from 1) fails with the fault, the others go through. 0 fails none.
    void failAt(File file, int nth, Fault fault = Fault::Io);
    // Stops failing; the count goes on.
    void heal();

    // The operations counted since failAt, and whether the fault was met.
    int operations() const;
    bool failed() const;

private:
    sqlite3_vfs* ordinary_;
};

} // namespace testing_support
