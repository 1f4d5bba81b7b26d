#pragma once

#include <QFileDevice>
#include <QSaveFile>
#include <QString>
#include <memory>

namespace platform::files {

// A file written for the user (a printout saved as PDF, say) under a name the
// user chose. It is written under a temporary name beside that name and put in
// place, over an older file of the name, only when all of it is on the disk:
// until then, and whenever anything fails, the older file stays as it was and
// nothing is left beside it.
class WholeFile {
public:
    explicit WholeFile(const QString& path);
    ~WholeFile();
    WholeFile(const WholeFile&) = delete;
    WholeFile& operator=(const WholeFile&) = delete;

    const QString& path() const { return path_; }

    // Opens the file for writing; false when its folder refuses it.
    bool open();
    // Where the content is written, once open. A write the disk takes only in
    // part counts as failed, also when its writer does not look.
    QIODevice& device();
    // Puts the whole file in place; false, with the older file kept, when a write
    // failed or the disk did not take all of it.
    bool commit();

    // Of the first failure; NoError while there is none.
    QFileDevice::FileError error() const { return error_; }
    QString errorString() const { return errorString_; }

private:
    bool fail(QFileDevice::FileError error, const QString& text);
    // A write or the last flush failed with the system's error number.
    bool failWrite(int systemError);

    class CheckedWrites;

    QString path_;
    QSaveFile file_;
    std::unique_ptr<CheckedWrites> writes_;
    QFileDevice::FileError error_ = QFileDevice::NoError;
    QString errorString_;
};

// A failure that every whole file meets, as the disk would give it, so that the
// commands that write files can be tried against a full disk, a folder that
// takes no file and a failing disk on a machine whose disk does none of these.
// The files made beside their place (platform::db::PendingFile) meet it too;
// the database engine's own writes do not.
enum class InjectedFailure {
    None,
    // The content is written but the disk has no room for it when it is put in place.
    DiskFull,
    // The folder takes no new file.
    ReadOnlyFolder,
    // A write of the content fails as a failing disk fails it (EIO).
    IoAtWrite,
    // All of the content is written, but its last flush to the disk fails (EIO).
    IoAtLastFlush,
};

// Sets the failure met from now on; returns the previous one.
InjectedFailure setInjectedFailure(InjectedFailure failure);
// The failure set.
InjectedFailure injectedFailure();

} // namespace platform::files
