#include "support/AnotherUser.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace testing_support {

namespace {

constexpr uid_t Nobody = 65534;
constexpr gid_t NoGroup = 65534;

// Each folder and file at and under `folder`.
QStringList allUnder(const QString& folder)
{
    QStringList paths{folder};
    QDirIterator i(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                   QDirIterator::Subdirectories);
    while (i.hasNext())
        paths << i.next();
    return paths;
}

void setModes(const QString& folder, bool writable)
{
    const auto read = QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup | QFile::ReadOther;
    const auto search = QFile::ExeOwner | QFile::ExeUser | QFile::ExeGroup | QFile::ExeOther;
    const auto write = writable ? QFile::WriteOwner | QFile::WriteUser : QFile::Permissions();
    for (const QString& path : allUnder(folder))
        QFile::setPermissions(path, read | write | (QFileInfo(path).isDir() ? search : QFile::Permissions()));
}

// Lets every user through the folders above `path`. A folder others pass
// already is left as it is (the system's temporary folder keeps its sticky bit).
void letThrough(const QString& path)
{
    for (QDir above(path); above.cdUp() && !above.isRoot();) {
        const QFile::Permissions modes = QFile::permissions(above.path());
        if (!(modes & QFile::ExeOther))
            QFile::setPermissions(above.path(), modes | QFile::ExeOther | QFile::ReadOther);
    }
}

// Gives every file at and under `folder` to the user, noting whose each was.
bool giveTo(const QString& folder, uid_t user, gid_t group, QList<AnotherUser::Owner>& owners)
{
    for (const QString& path : allUnder(folder)) {
        const QByteArray name = QFile::encodeName(path);
        struct stat status {};
        if (::lstat(name.constData(), &status) != 0)
            return false;
        owners.append({name, status.st_uid, status.st_gid});
        if (::lchown(name.constData(), user, group) != 0)
            return false;
    }
    return true;
}

} // namespace

AnotherUser::AnotherUser(const QString& readOnly, const QStringList& writable)
    : readOnly_(readOnly), superuser_(::geteuid() == 0)
{
    if (!superuser_) {
        setModes(readOnly_, false);
        ok_ = true;
        return;
    }
    // Readable by everyone, as a home copied with its modes is; the folders above
    // it let the other user through.
    setModes(readOnly_, true);
    letThrough(readOnly_);
    // The runtime folder is the user's own, or Qt will not take it.
    for (const QString& folder : writable + QStringList{qEnvironmentVariable("XDG_RUNTIME_DIR")}) {
        if (folder.isEmpty())
            continue;
        letThrough(folder);
        if (!giveTo(folder, Nobody, NoGroup, owners_))
            return;
    }
    // The saved user stays the superuser, so that the end can change back. Both
    // the real and the effective user change: access checks use the real one.
    ok_ = ::setresgid(NoGroup, NoGroup, 0) == 0 && ::setresuid(Nobody, Nobody, 0) == 0;
}

AnotherUser::~AnotherUser()
{
    if (!superuser_) {
        setModes(readOnly_, true);
        return;
    }
    if (::setresuid(0, 0, 0) != 0 || ::setresgid(0, 0, 0) != 0)
        std::abort();
    for (const Owner& owner : std::as_const(owners_))
        ::lchown(owner.path.constData(), owner.user, owner.group);
}

} // namespace testing_support
