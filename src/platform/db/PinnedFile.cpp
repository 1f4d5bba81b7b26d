#include "platform/db/PinnedFile.h"

#include "platform/db/Error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <atomic>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::db {

namespace pinning {

// A file by where it lies (device and inode) and by what it holds: the engine's
// change counter (bytes 24 to 27 of its header, raised at every commit), its
// size and its modification time.
struct FileState {
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modified = 0; // nanoseconds
    QByteArray counter;

    bool sameFile(const FileState& other) const { return device == other.device && inode == other.inode; }
    bool operator==(const FileState&) const = default;
};

std::optional<FileState> stateOf(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    const int handle = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (handle < 0 ? ::stat(name.constData(), &info) != 0 : ::fstat(handle, &info) != 0) {
        if (handle >= 0)
            ::close(handle);
        return std::nullopt;
    }
    FileState state{quint64(info.st_dev),
                    quint64(info.st_ino),
                    qint64(info.st_size),
                    qint64(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec,
                    {}};
    if (handle >= 0) {
        char counter[4];
        if (::pread(handle, counter, sizeof counter, 24) == qint64(sizeof counter))
            state.counter = QByteArray(counter, sizeof counter);
        ::close(handle);
    }
    return state;
}

} // namespace pinning

using pinning::FileState;
using pinning::stateOf;

struct PinnedFile::State {
    QString path; // as the first holder spells it, for the message
    FileState known;
    // The objects that hold the file (the plan window and the balance window
    // on one plan): the pin goes with the last of them.
    int holders = 1;
};

namespace {

// The pinned files by their absolute paths, and by the real ones where links
// lead elsewhere: a plan may be opened on any thread.
QMutex pinsMutex;
QHash<QString, std::shared_ptr<PinnedFile::State>>& pins()
{
    static QHash<QString, std::shared_ptr<PinnedFile::State>> pinned;
    return pinned;
}
std::atomic<int> pinCount{0};
// Raised whenever a pin comes or goes: a connection's watch is then looked up anew.
std::atomic<quint64> pinGeneration{1};

QString absoluteKey(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// The pin of the path, under pinsMutex; null when it has none.
std::shared_ptr<PinnedFile::State> pinOf(const QString& path)
{
    auto pin = pins().constFind(absoluteKey(path));
    if (pin == pins().constEnd()) {
        // Another spelling of a pinned file, through a link.
        const QString real = QFileInfo(path).canonicalFilePath();
        pin = real.isEmpty() ? pins().constEnd() : pins().constFind(real);
    }
    return pin == pins().constEnd() ? nullptr : *pin;
}

// The failure of a pinned file that is no longer under its path as the program left it.
std::optional<Error> replacedFailure(const PinnedFile::State& pin)
{
    const auto now = stateOf(pin.path);
    if (now == pin.known)
        return std::nullopt;
    const QString file = QDir::toNativeSeparators(pin.path);
    QString text;
    if (!now) {
        text = QString("Tiedostoa '%1' ei ole enää: toinen ohjelma on poistanut tai siirtänyt sen. Sen tilalle ei "
                       "tallenneta mitään")
                   .arg(file);
    } else if (!now->sameFile(pin.known)) {
        text = QString("Tiedosto '%1' ei ole enää se, jonka ohjelma avasi: toinen ohjelma on pannut sen tilalle "
                       "toisen tiedoston. Siihen ei tallenneta mitään")
                   .arg(file);
    } else {
        text = QString("Tiedosto '%1' ei ole enää se, jonka ohjelma avasi: toinen ohjelma on muuttanut sitä. Siihen "
                       "ei tallenneta mitään")
                   .arg(file);
    }
    return Error(FileReplaced, text).withFile(pin.path);
}

void throwIfReplaced(const PinnedFile::State& pin)
{
    std::optional<Error> failure;
    {
        const QMutexLocker lock(&pinsMutex);
        failure = replacedFailure(pin);
    }
    if (failure)
        throw *failure;
}

// The watch's pin, looked up again when pins have come or gone since.
const std::shared_ptr<PinnedFile::State>& watched(const QString& path, PinnedFile::Watch& watch)
{
    const quint64 generation = pinGeneration.load();
    if (watch.generation != generation) {
        const QMutexLocker lock(&pinsMutex);
        watch.state = pinOf(path);
        watch.generation = generation;
    }
    return watch.state;
}

} // namespace

PinnedFile::PinnedFile(const QString& path) : path_(path)
{
    const auto state = stateOf(path);
    if (!state)
        throw Error(FileNotFound, QString("Tiedostoa '%1' ei löydy").arg(path));
    const QMutexLocker lock(&pinsMutex);
    // A file already held by another is that holder's: its content as the
    // program last left it is the one both know.
    if (const auto held = pinOf(path); held && held->known.sameFile(*state)) {
        state_ = held;
        ++state_->holders;
        return;
    }
    state_ = std::make_shared<State>(State{path, *state});
    const QString key = absoluteKey(path);
    pins().insert(key, state_);
    const QString real = QFileInfo(path).canonicalFilePath();
    if (!real.isEmpty() && real != key)
        pins().insert(real, state_);
    ++pinCount;
    ++pinGeneration;
}

PinnedFile::~PinnedFile()
{
    const QMutexLocker lock(&pinsMutex);
    if (--state_->holders > 0)
        return;
    pins().removeIf([this](const auto& entry) { return entry.value() == state_; });
    --pinCount;
    ++pinGeneration;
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
    throwIfReplaced(*state_);
}

void PinnedFile::checkPath(const QString& path)
{
    if (pinCount.load() == 0)
        return;
    std::shared_ptr<State> pin;
    {
        const QMutexLocker lock(&pinsMutex);
        pin = pinOf(path);
    }
    if (pin)
        throwIfReplaced(*pin);
}

void PinnedFile::checkWatched(const QString& path, Watch& watch)
{
    if (pinCount.load() == 0)
        return;
    if (const auto& pin = watched(path, watch))
        throwIfReplaced(*pin);
}

void PinnedFile::noteOwnWrite(const QString& path, Watch& watch)
{
    if (pinCount.load() == 0)
        return;
    const auto& pin = watched(path, watch);
    if (!pin)
        return;
    const auto now = stateOf(pin->path);
    const QMutexLocker lock(&pinsMutex);
    if (now && now->sameFile(pin->known))
        pin->known = *now;
}

} // namespace platform::db
