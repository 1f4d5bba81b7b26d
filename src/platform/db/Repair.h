#pragma once

#include <QString>
#include <QStringList>

// The engine's own tools for mending a database file: a check of its whole
// structure and a compaction that rebuilds it page by page into a new file.
// Both open the file on a connection of their own, never one kept open between
// calls, and close it before they return.
namespace platform::db {

// The findings of the engine's integrity check, one per line; empty when the file
// is sound. A file damaged so badly that the check cannot run to its end gives
// the engine's description of the damage as its one finding. Throws Error when the
// file is missing (3024) or is no database at all (3343).
QStringList integrityCheck(const QString& path);

// Writes a compacted copy of the database at `sourcePath` into `targetPath`, a new
// file: an existing target is never overwritten, the compaction fails instead.
// Every row that can be read is written anew, so the copy has no free pages and
// none of the source's damage in its structure. Throws Error on failure (3343 when
// the source's damage stops the rebuild); a half-written target is removed.
void compactInto(const QString& sourcePath, const QString& targetPath);

// Puts `replacement` in the place of `target` with one rename: at every moment
// there is a whole file under the target's name, the old one or the new. Both must
// be in the same file system. Throws Error when the rename fails.
void replaceFile(const QString& replacement, const QString& target);

} // namespace platform::db
