/*
 * Tells whether other copies of the program run, by way of one lock file per process in a shared
 * folder. A copy takes its own lock and keeps it in a static pointer, and the search tries the
 * locks of the others. All copies must use the same folder, so a folder of one's own has to be set
 * before the lock is taken or searched for.
 */
#include "common/Ohjelmakopiot.h"

#include <QCoreApplication>
#include <QDir>
#include <QLockFile>
#include <QStandardPaths>
#include <memory>

namespace common {

namespace {

// Both the lock's name and the search pattern are built from this, so they stay in step.
const QString Etuliite = "aravo-kopio-";

QString& asetettuKansio()
{
    static QString kansio;
    return kansio;
}

std::unique_ptr<QLockFile>& omaLukko()
{
    static std::unique_ptr<QLockFile> lukko;
    return lukko;
}

QString omanLukonNimi()
{
    return Etuliite + QString::number(QCoreApplication::applicationPid()) + ".lock";
}

} // namespace

QString kopioidenKansio()
{
    if (!asetettuKansio().isEmpty())
        return asetettuKansio();
    const QString ajonaikainen = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return ajonaikainen.isEmpty() ? QDir::tempPath() : ajonaikainen;
}

void asetaKopioidenKansio(const QString& kansio)
{
    asetettuKansio() = kansio;
}

void merkitseKopioKaynnissa()
{
    // The pointer is set on the first call whatever tryLock answers, so a failed lock is not tried
    // again.
    if (omaLukko())
        return;
    // QLockFile does not make missing folders.
    QDir().mkpath(kopioidenKansio());
    omaLukko() = std::make_unique<QLockFile>(QDir(kopioidenKansio()).filePath(omanLukonNimi()));
    omaLukko()->tryLock(0);
}

bool onkoMuitaKopioita()
{
    const QDir kansio(kopioidenKansio());
    const QString oma = omanLukonNimi();
    for (const QString& nimi : kansio.entryList({Etuliite + "*.lock"}, QDir::Files)) {
        // A second QLockFile on this process's own file would fail to lock and look like another
        // copy.
        if (nimi == oma)
            continue;
        QLockFile toinen(kansio.filePath(nimi));
        // Only a lock whose owner has ended is stale, however long it has been held.
        toinen.setStaleLockTime(0);
        // A lock whose owner has gone is stale: taking it clears it.
        if (toinen.tryLock(0)) {
            toinen.unlock();
            continue;
        }
        // Other errors, such as missing rights to the folder, do not count as a running copy.
        if (toinen.error() == QLockFile::LockFailedError)
            return true;
    }
    return false;
}

} // namespace common
