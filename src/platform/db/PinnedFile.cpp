#include "platform/db/PinnedFile.h"

#include "platform/db/Error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <atomic>
#include <optional>
#include <sys/stat.h>

namespace platform::db {

namespace {

struct FileIdentity {
    quint64 device = 0;
    quint64 inode = 0;
    bool operator==(const FileIdentity&) const = default;
};

std::optional<FileIdentity> fileIdentity(const QString& path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    return FileIdentity{quint64(info.st_dev), quint64(info.st_ino)};
}

struct Pin {
    QString path; // as the holder spells it, for the message
    FileIdentity identity;
};

// The pinned files by their absolute paths, and by the real ones where links
// lead elsewhere: a plan may be opened on any thread.
QMutex pinsMutex;
QHash<QString, Pin>& pins()
{
    static QHash<QString, Pin> pinned;
    return pinned;
}
std::atomic<int> pinCount{0};

QString absoluteKey(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// The failure of a pinned file that is no longer under its path.
std::optional<Error> replacedFailure(const Pin& pin)
{
    const auto now = fileIdentity(pin.path);
    if (now == pin.identity)
        return std::nullopt;
    const QString file = QDir::toNativeSeparators(pin.path);
    if (!now) {
        return Error(FileReplaced, QString("Tiedostoa '%1' ei ole enää: toinen ohjelma on poistanut tai siirtänyt "
                                           "sen. Sen tilalle ei tallenneta mitään")
                                       .arg(file))
            .withFile(pin.path);
    }
    return Error(FileReplaced, QString("Tiedosto '%1' ei ole enää se, jonka ohjelma avasi: toinen ohjelma on pannut "
                                       "sen tilalle toisen tiedoston. Siihen ei tallenneta mitään")
                                   .arg(file))
        .withFile(pin.path);
}

} // namespace

PinnedFile::PinnedFile(const QString& path) : path_(path), key_(absoluteKey(path))
{
    const auto identity = fileIdentity(path);
    if (!identity)
        throw Error(FileNotFound, QString("Tiedostoa '%1' ei löydy").arg(path));
    const QMutexLocker lock(&pinsMutex);
    const Pin pin{path, *identity};
    pins().insert(key_, pin);
    const QString real = QFileInfo(path).canonicalFilePath();
    if (!real.isEmpty() && real != key_)
        pins().insert(real, pin);
    ++pinCount;
}

PinnedFile::~PinnedFile()
{
    const QMutexLocker lock(&pinsMutex);
    pins().removeIf([this](const auto& entry) { return entry.value().path == path_; });
    --pinCount;
}

bool PinnedFile::isThere() const
{
    try {
        check();
        return true;
    } catch (const Error&) {
        return false;
    }
}

void PinnedFile::check() const
{
    checkPath(path_);
}

void PinnedFile::checkPath(const QString& path)
{
    if (pinCount.load() == 0)
        return;
    std::optional<Error> failure;
    {
        const QMutexLocker lock(&pinsMutex);
        auto pin = pins().constFind(absoluteKey(path));
        if (pin == pins().constEnd()) {
            // Another spelling of a pinned file, through a link.
            const QString real = QFileInfo(path).canonicalFilePath();
            pin = real.isEmpty() ? pins().constEnd() : pins().constFind(real);
        }
        if (pin != pins().constEnd())
            failure = replacedFailure(*pin);
    }
    if (failure)
        throw *failure;
}

} // namespace platform::db
