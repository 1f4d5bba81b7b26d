#pragma once

#include <QString>
#include <memory>

namespace platform::db {

// A file being made (a database, or a plain file's copy) under a hidden
// temporary name beside the name it is meant for ("." + name + ".XXXXXX"), and
// put under that name only when it is whole. While the object lives the process holds the file with a lock that the
// system drops when the process ends, however it ends: a temporary file that no
// running process holds is a crash's remnant (see removeAbandonedFiles).
// Unless moved into place, the file and its journal go with the object.
class PendingFile {
public:
    // Makes the empty temporary file. Throws Error when the folder refuses it.
    // Every Error a file being made throws names its target (Error::file).
    explicit PendingFile(const QString& targetPath);
    ~PendingFile();
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

    // The temporary file: where the work is done. Empty once moved or discarded.
    const QString& path() const { return path_; }
    const QString& targetPath() const { return targetPath_; }

    // Copies the bytes of a file into the file being made as they are, each
    // write checked: a plan damaged anywhere is copied whole, where the engine's
    // copy would rewrite it. Throws Error (the file read from names it).
    void copyFrom(const QString& sourcePath);
    // Writes the file to the disk, its last flush checked; moveToTarget does
    // this first. Throws Error when the disk does not take it all.
    void writeOut();
    // Writes the file to the disk and renames it to the target (a link at the
    // target is replaced, not written through). With `replace` false an existing
    // target is left as it is and the result is false; the file then stays
    // pending. Every connection of this program to the file must be closed.
    // Throws Error when the rename fails.
    bool moveToTarget(bool replace);

    // The name a file of this process being made is meant for (followed on when
    // that is one being made too); any other path as it is.
    static QString targetOf(const QString& path);

    // Removes the file and its journal now.
    void discard();

private:
    QString targetPath_;
    QString path_;
    QString real_; // the path with links resolved
    int hold_ = -1;
};

// Removes from the folder what plan copies cut short by a crash left there: the
// hidden temporary files of a plan (".name.s10.XXXXXX", also within one
// another), with their journals, that no running process holds. A file that
// cannot be removed is left; nothing is reported. An empty folder name names none.
void removeAbandonedFiles(const QString& folder);

// A hold on a folder for one kind of work (a repair that writes a file of a
// fixed name there, say), dropped with the object or when the process ends.
class FolderHold {
public:
    // Null when another process, or another hold of this one, has the folder.
    // Throws Error when the folder cannot be opened.
    static std::unique_ptr<FolderHold> tryTake(const QString& folder);
    ~FolderHold();
    FolderHold(const FolderHold&) = delete;
    FolderHold& operator=(const FolderHold&) = delete;

private:
    explicit FolderHold(int descriptor) : descriptor_(descriptor) {}
    int descriptor_;
};

} // namespace platform::db
