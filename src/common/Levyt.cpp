/*
 * Finds the mounted disks in the usual places for removable media, in two ways. One takes the
 * volumes Qt reports and keeps those that are ready. The other reads the system's mount table,
 * drops network shares and keeps a disk if it is mounted under the user's own media folder or its
 * device is marked removable under /sys. The table, the device test and the user's name are passed
 * in as arguments, and the overload without arguments supplies those of the running system.
 */
#include "common/Levyt.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <pwd.h>
#include <unistd.h>

namespace basTIEDOSTOT {

namespace {

// "/mnt" itself may be a mount point, but under /media and /run/media only what lies below them
// counts.
bool mediassa(const QString& juuri)
{
    return juuri == "/mnt" || juuri.startsWith("/mnt/") || juuri.startsWith("/media/") ||
           juuri.startsWith("/run/media/");
}

// A field of the mount table: blanks, tabs, new lines and backslashes in it
// are written as a backslash and three octal digits.
QString kentta(const QString& teksti)
{
    const QByteArray tavut = teksti.toUtf8();
    const auto oktaali = [](char c) { return c >= '0' && c <= '7'; };
    QByteArray tulos;
    for (qsizetype i = 0; i < tavut.size(); ++i) {
        // "\040" is octal 40, which is 32, a blank. The work is done on bytes, and UTF-8 is
        // decoded only at the end, so an escaped byte may be part of a longer character.
        if (tavut[i] == '\\' && i + 3 < tavut.size() && oktaali(tavut[i + 1]) && oktaali(tavut[i + 2]) &&
            oktaali(tavut[i + 3])) {
            tulos += char(tavut.mid(i + 1, 3).toInt(nullptr, 8));
            i += 3;
            continue;
        }
        tulos += tavut[i];
    }
    return QString::fromUtf8(tulos);
}

bool verkkolevy(const QString& tyyppi, const QString& laite)
{
    static const QStringList Verkko = {"cifs",        "smb3",      "smbfs", "nfs",        "nfs4",
                                       "afs",         "9p",        "ncpfs", "fuse.sshfs", "davfs",
                                       "fuse.davfs2", "glusterfs", "ceph",  "fuse.rclone"};
    return Verkko.contains(tyyppi) || laite.startsWith("//") || laite.contains(":/");
}

QString kayttajanNimi()
{
    if (const passwd* tunnus = getpwuid(geteuid()); tunnus && tunnus->pw_name)
        return QString::fromLocal8Bit(tunnus->pw_name);
    return qEnvironmentVariable("USER");
}

QString luku(const QString& tiedosto)
{
    QFile f(tiedosto);
    // The file ends with a line end, which has to go before the text is compared with "1". A file
    // that cannot be opened gives an empty text, which counts as not removable.
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.read(16)).trimmed() : QString();
}

} // namespace

QStringList LiitetytLevyt()
{
    QStringList levyt;
    for (const QStorageInfo& taltio : QStorageInfo::mountedVolumes()) {
        const QString juuri = taltio.rootPath();
        if (taltio.isValid() && taltio.isReady() && mediassa(juuri))
            levyt << juuri;
    }
    levyt.removeDuplicates();
    return levyt;
}

bool OnkoLaiteIrrotettava(const QString& laite, const QString& sys)
{
    if (!laite.startsWith("/dev/"))
        return false;
    // A link such as /dev/disk/by-label/USB names the device it leads to.
    const QString todellinen = QFileInfo(laite).canonicalFilePath();
    // The canonical path is empty when the device does not exist; the name is then taken from the
    // path as given.
    const QString nimi = QFileInfo(todellinen.isEmpty() ? laite : todellinen).fileName();
    if (nimi.isEmpty())
        return false;
    if (luku(sys + "/block/" + nimi + "/removable") == "1")
        return true;
    // A partition lies in its disk's folder, where the mark is.
    const QString osio = QFileInfo(sys + "/class/block/" + nimi).canonicalFilePath();
    if (osio.isEmpty())
        return false;
    // For a partition sdb1 the link leads to a folder .../sdb/sdb1, so the mark is read from
    // .../sdb/removable.
    return QFileInfo::exists(osio + "/partition") && luku(QFileInfo(osio).path() + "/removable") == "1";
}

QStringList IrrotettavatLevyt(const QString& taulu, const std::function<bool(const QString& laite)>& irrotettava,
                              const QString& kayttaja)
{
    QStringList levyt;
    for (const QString& rivi : taulu.split('\n', Qt::SkipEmptyParts)) {
        // Split first and decode afterwards: a blank inside a path is still escaped here, and
        // decoding it earlier would break the path into two fields.
        const QStringList kentat = rivi.simplified().split(' ');
        if (kentat.size() < 3)
            continue;
        const QString laite = kentta(kentat.at(0));
        const QString juuri = QDir::cleanPath(kentta(kentat.at(1)));
        const QString tyyppi = kentat.at(2);
        if (!mediassa(juuri) || verkkolevy(tyyppi, laite))
            continue;
        // The closing "/" keeps the user "matti" from matching "/media/mattila/". An empty name
        // matches nobody, and the device alone then decides.
        const bool kayttajalle = !kayttaja.isEmpty() && (juuri.startsWith("/media/" + kayttaja + "/") ||
                                                         juuri.startsWith("/run/media/" + kayttaja + "/"));
        if (kayttajalle || (irrotettava && irrotettava(laite)))
            levyt << juuri;
    }
    levyt.removeDuplicates();
    return levyt;
}

QStringList IrrotettavatLevyt()
{
    QFile taulu("/proc/self/mounts");
    if (!taulu.open(QIODevice::ReadOnly))
        return {};
    QStringList levyt = IrrotettavatLevyt(
        QString::fromUtf8(taulu.readAll()), [](const QString& laite) { return OnkoLaiteIrrotettava(laite); },
        kayttajanNimi());
    // The table also lists mounts this user cannot enter, so folders that cannot be read are taken
    // out last.
    levyt.removeIf([](const QString& juuri) { return !QFileInfo(juuri).isDir() || !QFileInfo(juuri).isReadable(); });
    return levyt;
}

} // namespace basTIEDOSTOT
