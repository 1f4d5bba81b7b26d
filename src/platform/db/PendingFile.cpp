#include "platform/db/PendingFile.h"

#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/files/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::db {

namespace {

// The temporary files this process holds, by their real paths, with their
// targets: the sweep never opens them, since closing any descriptor of a file
// drops the engine's own locks on it.
QMutex heldMutex;
QHash<QString, QString>& heldHere()
{
    static QHash<QString, QString> paths;
    return paths;
}

QString realPath(const QString& path)
{
    const QString real = QFileInfo(path).canonicalFilePath();
    return real.isEmpty() ? path : real;
}

// What the system said, in the user's words.
QString systemMessage(int number)
{
    switch (number) {
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("kansiota ei ole");
    case EACCES:
    case EPERM:
        return QStringLiteral("kansioon ei ole kirjoitusoikeutta");
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("levy on täynnä");
    case EROFS:
        return QStringLiteral("levy on kirjoitussuojattu");
    case EIO:
        return QStringLiteral("levyn luku- tai kirjoitusvirhe");
    case EFBIG:
        return QStringLiteral("tiedosto on liian suuri levylle");
    case ENAMETOOLONG:
        return QStringLiteral("nimi on liian pitkä");
    default:
        return QString("järjestelmän virhe %1").arg(number);
    }
}

int errorNumber(int number)
{
    return number == ENOSPC || number == EDQUOT ? DiskFull : CannotOpen;
}

// A write or a flush the disk did not take: a file past its size limit is one
// for which there is no room.
int writeErrorNumber(int number)
{
    return number == ENOSPC || number == EDQUOT || number == EFBIG ? DiskFull : DiskIo;
}

// Writes all of the bytes, a write taken in part continued; false with errno set.
bool writeAll(int descriptor, const char* data, qint64 length)
{
    if (platform::files::injectedFailure() == platform::files::InjectedFailure::IoAtWrite) {
        errno = EIO;
        return false;
    }
    while (length > 0) {
        const ssize_t written = ::write(descriptor, data, size_t(length));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (written == 0) {
            errno = ENOSPC;
            return false;
        }
        data += written;
        length -= written;
    }
    return true;
}

bool sameFile(int descriptor, const QByteArray& path)
{
    struct stat opened {};
    struct stat named {};
    return ::fstat(descriptor, &opened) == 0 && ::stat(path.constData(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

// Renames without replacing: false when the target exists.
bool renameNoReplace(const QByteArray& from, const QByteArray& to)
{
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno == EEXIST)
        return false;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return false;
    // A file system without the exclusive rename: a new link fails on an existing name.
    if (::link(from.constData(), to.constData()) == 0) {
        ::unlink(from.constData());
        return true;
    }
    if (errno == EEXIST)
        return false;
    struct stat existing {};
    if (::lstat(to.constData(), &existing) == 0) {
        errno = EEXIST;
        return false;
    }
    return ::rename(from.constData(), to.constData()) == 0;
}

void syncFolder(const QString& folder)
{
    const int descriptor = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

// A plan's temporary file, also the temporary of a copy into a temporary file.
const QRegularExpression& abandonedName()
{
    static const QRegularExpression pattern("^\\..+\\.[sS]10(\\.[A-Za-z0-9]{6})+$");
    return pattern;
}

// The process's file-mode mask, read without changing it: setting it to read
// it would leave other threads a moment with another mask.
mode_t currentUmask()
{
    QFile status("/proc/self/status");
    if (status.open(QIODevice::ReadOnly)) {
        for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
            if (line.startsWith("Umask:")) {
                bool ok = false;
                const uint mask = line.mid(6).trimmed().toUInt(&ok, 8);
                if (ok)
                    return mode_t(mask);
            }
        }
    }
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return mask;
}

} // namespace

PendingFile::PendingFile(const QString& targetPath) : targetPath_(targetPath)
{
    const QFileInfo target(targetPath);
    for (;;) {
        QByteArray name = QFile::encodeName(target.absolutePath() + "/." + target.fileName() + ".XXXXXX");
        const bool refused = platform::files::injectedFailure() == platform::files::InjectedFailure::ReadOnlyFolder;
        const int descriptor = refused ? -1 : ::mkostemp(name.data(), O_CLOEXEC);
        if (descriptor < 0) {
            const int number = refused ? EACCES : errno;
            throw Error(errorNumber(number),
                        QString("Tiedostoa '%1' ei voi luoda: %2").arg(targetPath, systemMessage(number)))
                .withFile(targetOf(targetPath));
        }
        // A sweep of another process may have taken the new file for a remnant
        // before the hold: then it is gone, or going, and another name is made.
        const bool held = ::flock(descriptor, LOCK_EX | LOCK_NB) == 0;
        if ((held || errno != EWOULDBLOCK) && sameFile(descriptor, name)) {
            hold_ = descriptor;
            path_ = QFile::decodeName(name);
            break;
        }
        ::close(descriptor);
    }
    real_ = realPath(path_);
    const QMutexLocker lock(&heldMutex);
    heldHere().insert(real_, targetPath_);
}

PendingFile::~PendingFile()
{
    discard();
}

void PendingFile::copyFrom(const QString& sourcePath)
{
    if (path_.isEmpty())
        throw Error(GeneralFailure, QString("Tiedosto '%1' on jo paikallaan tai poistettu").arg(targetPath_));
    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly)) {
        throw Error(source.exists() ? CannotOpen : FileNotFound, QString("Tiedostoa '%1' ei voi lukea").arg(sourcePath))
            .withFile(sourcePath);
    }
    for (;;) {
        const QByteArray block = source.read(1 << 16);
        if (block.isEmpty() && source.error() != QFileDevice::NoError) {
            throw Error(DiskIo, QString("Tiedostoa '%1' ei voi lukea: %2").arg(sourcePath, systemMessage(EIO)))
                .withFile(sourcePath);
        }
        if (block.isEmpty())
            return;
        if (!writeAll(hold_, block.constData(), block.size())) {
            const int number = errno;
            throw Error(writeErrorNumber(number),
                        QString("Tiedostoa '%1' ei voi tallentaa: %2").arg(targetPath_, systemMessage(number)))
                .withFile(targetOf(targetPath_));
        }
    }
}

void PendingFile::writeOut()
{
    if (path_.isEmpty())
        throw Error(GeneralFailure, QString("Tiedosto '%1' on jo paikallaan tai poistettu").arg(targetPath_));
    Database::closeIdle(path_);
    // Made private while half made; whole, it gets the mode of any file the user makes.
    ::fchmod(hold_, 0666 & ~currentUmask());
    int number = 0;
    switch (platform::files::injectedFailure()) {
    case platform::files::InjectedFailure::DiskFull:
        number = ENOSPC;
        break;
    case platform::files::InjectedFailure::IoAtLastFlush:
        number = EIO;
        break;
    default:
        number = ::fsync(hold_) == 0 ? 0 : errno;
        break;
    }
    if (number != 0) {
        throw Error(writeErrorNumber(number),
                    QString("Tiedostoa '%1' ei voi tallentaa: %2").arg(targetPath_, systemMessage(number)))
            .withFile(targetOf(targetPath_));
    }
}

bool PendingFile::moveToTarget(bool replace)
{
    writeOut();
    const QByteArray from = QFile::encodeName(path_);
    const QByteArray to = QFile::encodeName(targetPath_);
    const bool moved = replace ? ::rename(from.constData(), to.constData()) == 0 : renameNoReplace(from, to);
    if (!moved) {
        if (!replace && errno == EEXIST)
            return false;
        const int number = errno;
        throw Error(errorNumber(number),
                    QString("Tiedostoa '%1' ei voi tallentaa: %2").arg(targetPath_, systemMessage(number)))
            .withFile(targetOf(targetPath_));
    }
    syncFolder(QFileInfo(targetPath_).absolutePath());
    {
        const QMutexLocker lock(&heldMutex);
        heldHere().remove(real_);
    }
    path_.clear();
    ::close(hold_);
    hold_ = -1;
    return true;
}

void PendingFile::discard()
{
    if (path_.isEmpty())
        return;
    Database::closeIdle(path_);
    QFile::remove(path_ + "-journal");
    QFile::remove(path_);
    {
        const QMutexLocker lock(&heldMutex);
        heldHere().remove(real_);
    }
    path_.clear();
    ::close(hold_);
    hold_ = -1;
}

QString PendingFile::targetOf(const QString& path)
{
    QString target = path;
    const QMutexLocker lock(&heldMutex);
    // A copy of a file being made is made beside that file, and so on: a few steps at most.
    for (int step = 0; step < 8 && !target.isEmpty(); ++step) {
        const auto held = heldHere().constFind(realPath(target));
        if (held == heldHere().constEnd())
            break;
        target = held.value();
    }
    return target;
}

void removeAbandonedFiles(const QString& folder)
{
    if (folder.isEmpty())
        return;
    const QDir dir(folder);
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        if (!abandonedName().match(name).hasMatch())
            continue;
        const QString path = dir.absoluteFilePath(name);
        {
            const QMutexLocker lock(&heldMutex);
            if (heldHere().contains(realPath(path)))
                continue;
        }
        const QByteArray encoded = QFile::encodeName(path);
        const int descriptor = ::open(encoded.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (descriptor < 0)
            continue;
        // Removed while held, so that no process takes it up meanwhile.
        if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0 && sameFile(descriptor, encoded)) {
            QFile::remove(path + "-journal");
            QFile::remove(path);
        }
        ::close(descriptor);
    }
    // A journal whose file is gone belongs to nothing.
    for (const QString& name : names) {
        if (!name.endsWith("-journal"))
            continue;
        const QString base = name.chopped(int(std::strlen("-journal")));
        if (abandonedName().match(base).hasMatch() && !dir.exists(base))
            QFile::remove(dir.absoluteFilePath(name));
    }
}

std::unique_ptr<FolderHold> FolderHold::tryTake(const QString& folder)
{
    const int descriptor = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        const int number = errno;
        throw Error(CannotOpen, QString("Kansiota '%1' ei voi avata: %2").arg(folder, systemMessage(number)));
    }
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(descriptor);
        return nullptr;
    }
    // A file system without such locks gives the hold all the same.
    return std::unique_ptr<FolderHold>(new FolderHold(descriptor));
}

FolderHold::~FolderHold()
{
    ::close(descriptor_);
}

} // namespace platform::db
