/*
 * Puts a layer between SQLite and the ordinary file system that passes calls on, but can fail the
 * nth write, truncation or sync of the chosen kind of file, or kill the process there.
 * Construction makes the layer the default file system, so a database opened by default afterwards
 * gets the shim's methods, and these reach the ordinary file lying behind the shim's own part. All
 * open files share one global state. failAt() starts a new count in it, and operations() and
 * failed() report from it.
 */
#include "support/FaultyDisk.h"

#include "platform/db/Database.h"

#include <csignal>
#include <sqlite3.h>
#include <stdexcept>
#include <unistd.h>

namespace testing_support {

namespace {

// The engine calls plain functions, so the disk's state is the file's.
struct State {
    sqlite3_vfs* ordinary = nullptr;
    FaultyDisk::File file = FaultyDisk::File::Journal;
    FaultyDisk::Fault fault = FaultyDisk::Fault::Io;
    // 0 means that nothing fails, since the count is at least 1 when it is compared with this.
    int nth = 0;
    int counted = 0;
    bool failed = false;
    bool installed = false;
};

State state;

// Other stands for files opened as neither of the two, such as temporary files; they are not
// counted.
enum class Kind { Journal, Database, Other };

// Our part of an open file, followed in the same block by the ordinary one's.
struct ShimFile {
    // Must stay first: SQLite knows only this part, and its pointer is cast back to the whole
    // ShimFile.
    sqlite3_file base;
    sqlite3_file* real;
    Kind kind;
};

sqlite3_file* real(sqlite3_file* file)
{
    return reinterpret_cast<ShimFile*>(file)->real;
}

// Counts the operation; its result when it is the one to fail, else SQLITE_OK.
int fault(sqlite3_file* file, int ioError)
{
    const Kind kind = reinterpret_cast<ShimFile*>(file)->kind;
    const Kind counted = state.file == FaultyDisk::File::Journal ? Kind::Journal : Kind::Database;
    if (kind != counted)
        return SQLITE_OK;
    // Exactly one operation fails. With nth 3, the first two pass, the third fails and the fourth
    // passes again.
    if (++state.counted != state.nth)
        return SQLITE_OK;
    // SIGKILL cannot be caught, so no destructor or rollback runs and the files stay as they were
    // just before this operation.
    if (state.fault == FaultyDisk::Fault::Kill)
        ::kill(::getpid(), SIGKILL);
    state.failed = true;
    // The ordinary file system tells a full disk as such only when writing.
    return state.fault == FaultyDisk::Fault::Full && ioError == SQLITE_IOERR_WRITE ? SQLITE_FULL : ioError;
}

int shimClose(sqlite3_file* file)
{
    // Only the ordinary file is closed; the memory of both parts belongs to SQLite.
    return real(file)->pMethods->xClose(real(file));
}

int shimRead(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset)
{
    return real(file)->pMethods->xRead(real(file), buffer, amount, offset);
}

int shimWrite(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset)
{
    // The fault comes before the ordinary call, so a failed write leaves the file untouched
    // instead of half written.
    if (const int rc = fault(file, SQLITE_IOERR_WRITE))
        return rc;
    return real(file)->pMethods->xWrite(real(file), buffer, amount, offset);
}

int shimTruncate(sqlite3_file* file, sqlite3_int64 size)
{
    if (const int rc = fault(file, SQLITE_IOERR_TRUNCATE))
        return rc;
    return real(file)->pMethods->xTruncate(real(file), size);
}

int shimSync(sqlite3_file* file, int flags)
{
    if (const int rc = fault(file, SQLITE_IOERR_FSYNC))
        return rc;
    return real(file)->pMethods->xSync(real(file), flags);
}

int shimFileSize(sqlite3_file* file, sqlite3_int64* size)
{
    return real(file)->pMethods->xFileSize(real(file), size);
}

int shimLock(sqlite3_file* file, int level)
{
    return real(file)->pMethods->xLock(real(file), level);
}

int shimUnlock(sqlite3_file* file, int level)
{
    return real(file)->pMethods->xUnlock(real(file), level);
}

int shimCheckReservedLock(sqlite3_file* file, int* out)
{
    return real(file)->pMethods->xCheckReservedLock(real(file), out);
}

int shimFileControl(sqlite3_file* file, int op, void* arg)
{
    return real(file)->pMethods->xFileControl(real(file), op, arg);
}

int shimSectorSize(sqlite3_file* file)
{
    return real(file)->pMethods->xSectorSize(real(file));
}

int shimDeviceCharacteristics(sqlite3_file* file)
{
    return real(file)->pMethods->xDeviceCharacteristics(real(file));
}

int shimShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** out)
{
    return real(file)->pMethods->xShmMap(real(file), region, size, extend, out);
}

int shimShmLock(sqlite3_file* file, int offset, int n, int flags)
{
    return real(file)->pMethods->xShmLock(real(file), offset, n, flags);
}

void shimShmBarrier(sqlite3_file* file)
{
    real(file)->pMethods->xShmBarrier(real(file));
}

int shimShmUnmap(sqlite3_file* file, int deleteFlag)
{
    return real(file)->pMethods->xShmUnmap(real(file), deleteFlag);
}

int shimFetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** out)
{
    return real(file)->pMethods->xFetch(real(file), offset, amount, out);
}

int shimUnfetch(sqlite3_file* file, sqlite3_int64 offset, void* page)
{
    return real(file)->pMethods->xUnfetch(real(file), offset, page);
}

// The entries go by position and must keep the order of sqlite3_io_methods. Version 3 tells SQLite
// that the shared-memory and fetch entries are present.
const sqlite3_io_methods shimMethods = {
    3,
    shimClose,
    shimRead,
    shimWrite,
    shimTruncate,
    shimSync,
    shimFileSize,
    shimLock,
    shimUnlock,
    shimCheckReservedLock,
    shimFileControl,
    shimSectorSize,
    shimDeviceCharacteristics,
    shimShmMap,
    shimShmLock,
    shimShmBarrier,
    shimShmUnmap,
    shimFetch,
    shimUnfetch,
};

int shimOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags)
{
    auto* shim = reinterpret_cast<ShimFile*>(file);
    // The ordinary file's part begins right behind ours in the block SQLite allocated; szOsFile is
    // enlarged on install to hold both.
    shim->real = reinterpret_cast<sqlite3_file*>(shim + 1);
    shim->kind = (flags & SQLITE_OPEN_MAIN_JOURNAL) ? Kind::Journal
                 : (flags & SQLITE_OPEN_MAIN_DB)    ? Kind::Database
                                                    : Kind::Other;
    // The ordinary file system is handed itself and not the shim, because its functions may read
    // fields of their own from that argument.
    const int rc = state.ordinary->xOpen(state.ordinary, name, shim->real, flags, outFlags);
    if (rc != SQLITE_OK) {
        // SQLite closes a file after a failed open too if pMethods is set. The ordinary part is
        // therefore closed here when it asks for it, and the null below keeps SQLite from calling
        // the shim for this file.
        if (shim->real->pMethods)
            shim->real->pMethods->xClose(shim->real);
        file->pMethods = nullptr;
        return rc;
    }
    file->pMethods = &shimMethods;
    return SQLITE_OK;
}

// Deletions are not counted, so a journal removed at commit is not an operation that failAt() can
// hit.
int shimDelete(sqlite3_vfs*, const char* name, int syncDir)
{
    return state.ordinary->xDelete(state.ordinary, name, syncDir);
}

int shimAccess(sqlite3_vfs*, const char* name, int flags, int* out)
{
    return state.ordinary->xAccess(state.ordinary, name, flags, out);
}

int shimFullPathname(sqlite3_vfs*, const char* name, int size, char* out)
{
    return state.ordinary->xFullPathname(state.ordinary, name, size, out);
}

void* shimDlOpen(sqlite3_vfs*, const char* name)
{
    return state.ordinary->xDlOpen(state.ordinary, name);
}

void shimDlError(sqlite3_vfs*, int size, char* out)
{
    state.ordinary->xDlError(state.ordinary, size, out);
}

void (*shimDlSym(sqlite3_vfs*, void* handle, const char* symbol))(void)
{
    return state.ordinary->xDlSym(state.ordinary, handle, symbol);
}

void shimDlClose(sqlite3_vfs*, void* handle)
{
    state.ordinary->xDlClose(state.ordinary, handle);
}

int shimRandomness(sqlite3_vfs*, int size, char* out)
{
    return state.ordinary->xRandomness(state.ordinary, size, out);
}

int shimSleep(sqlite3_vfs*, int microseconds)
{
    return state.ordinary->xSleep(state.ordinary, microseconds);
}

int shimCurrentTime(sqlite3_vfs*, double* out)
{
    return state.ordinary->xCurrentTime(state.ordinary, out);
}

int shimGetLastError(sqlite3_vfs*, int size, char* out)
{
    return state.ordinary->xGetLastError(state.ordinary, size, out);
}

int shimCurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out)
{
    return state.ordinary->xCurrentTimeInt64(state.ordinary, out);
}

// Not const: SQLite links registered file systems through pNext, and the install fills in the two
// sizes.
sqlite3_vfs shimVfs = {
    2,       // no system-call overrides
    0,       // szOsFile: set on install
    0,       // mxPathname: set on install
    nullptr, // pNext
    "aravo-vikalevy",
    nullptr, // pAppData
    shimOpen,
    shimDelete,
    shimAccess,
    shimFullPathname,
    shimDlOpen,
    shimDlError,
    shimDlSym,
    shimDlClose,
    shimRandomness,
    shimSleep,
    shimCurrentTime,
    shimGetLastError,
    shimCurrentTimeInt64,
    nullptr,
    nullptr,
    nullptr,
};

} // namespace

FaultyDisk::FaultyDisk() : ordinary_(sqlite3_vfs_find(nullptr))
{
    // With a shim already installed, the default found above would be the shim itself, and each
    // forwarded call would call itself without end.
    if (state.installed || !ordinary_)
        throw std::logic_error("FaultyDisk: one at a time, over the ordinary file system");
    // A connection opened earlier keeps its ordinary file methods, which no fault reaches, so idle
    // ones are closed before the shim goes in.
    platform::db::Database::closeIdle();
    state = State{};
    state.ordinary = ordinary_;
    state.installed = true;
    // Room for the shim's part plus whatever the ordinary file system needs for its own.
    shimVfs.szOsFile = int(sizeof(ShimFile)) + ordinary_->szOsFile;
    shimVfs.mxPathname = ordinary_->mxPathname;
    sqlite3_vfs_register(&shimVfs, 1);
}

FaultyDisk::~FaultyDisk()
{
    platform::db::Database::closeIdle();
    sqlite3_vfs_unregister(&shimVfs);
    // It was registered all along; registering it again with 1 only makes it the default once
    // more.
    sqlite3_vfs_register(ordinary_, 1);
    // A connection someone still holds keeps the shim's files and calls on through them.
    state.installed = false;
    // Calls from such a connection then pass without a fault. state.ordinary stays set, because
    // they still need it.
    state.nth = 0;
}

void FaultyDisk::failAt(File file, int nth, Fault fault)
{
    // Counting starts anew from here: nth 1 is the very next write, truncation or sync of that
    // kind of file.
    state.file = file;
    state.nth = nth;
    state.fault = fault;
    state.counted = 0;
    state.failed = false;
}

void FaultyDisk::heal()
{
    // Counting goes on and failed() keeps its answer; only further faults are switched off.
    state.nth = 0;
}

int FaultyDisk::operations() const
{
    // After a run with nth 0 this is the highest nth that can still hit something in the same
    // work.
    return state.counted;
}

bool FaultyDisk::failed() const
{
    // False after the work means that it ended before reaching the nth operation.
    return state.failed;
}

} // namespace testing_support
