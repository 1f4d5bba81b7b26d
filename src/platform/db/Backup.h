#pragma once

#include <QString>
#include <chrono>

namespace platform::db {

class PendingFile;

// Copies the database at `sourcePath` to `targetPath` through the engine's backup,
// so that a file this program has open, or is writing, is copied as one consistent
// state and never as a byte copy caught halfway through a write. The copy is built
// beside the target and put in its place only when it is complete: a failed copy
// leaves an existing target as it was. Throws Error (3024 for a missing source,
// 3343 for a source that is no database, 3026 for a full disk).
// While another program writes to the source, the copy waits for it, at most
// `busyWait`; then it gives up with 3262 (locked by another user).
// A store a crash cut short is rolled back in the source before the copy is
// taken (the engine's own recovery, as at any open for writing); a source the
// user has made read-only cannot be recovered so, and is refused with 3027 and
// a description that tells what to do; so is any such source with
// `readOnlySource`, which opens the source only for reading, and a source in a
// folder that refuses writing, whose description says that of the folder.
void copyDatabase(const QString& sourcePath, const QString& targetPath,
                  std::chrono::milliseconds busyWait = std::chrono::seconds(10), bool readOnlySource = false);

// The same copy into a file being made, which the caller puts in place when its
// work on it is done.
void copyDatabase(const QString& sourcePath, PendingFile& target,
                  std::chrono::milliseconds busyWait = std::chrono::seconds(10), bool readOnlySource = false);

} // namespace platform::db
