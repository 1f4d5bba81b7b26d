#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Folders and files as the program's own file choosers list them.
namespace Tiedostovalinta {

// The places the drive list offers: the root, the home folder and the mounted
// disks under /media, /mnt and /run/media, each once.
QStringList Asemat();

// The drive a folder lies on: the longest of the drives that holds it.
QString KansionAsema(const QString& kansio, const QStringList& asemat);

// The folder without a closing "/" (except the root) and without "." or "..".
QString SiistiKansio(const QString& kansio);

// One line of the folder list: the open folders from the root down to the
// current one, then the current one's subfolders.
struct KansiolistanRivi {
    QString polku;
    QString nimi;
    int taso = 0;
    bool avoin = false; // the current folder or one above it
};
QList<KansiolistanRivi> KansiolistanRivit(const QString& kansio);

// The files of the folder that match the pattern ("*.s10"), letter case aside,
// sorted by name; hidden files are left out.
QStringList Tiedostot(const QString& kansio, const QString& malli);

QString LiitaKansioon(const QString& kansio, const QString& nimi);

// aravo100 in the home folder for this version's plans; aravo91 for the previous
// version's when it can be entered, else aravo90. Each ends with "/".
QString EntisenAlkukansio(bool versio10);

// Where the user's plans are: the folder that holds the most of the registered
// plans still on disk (of two holding as many, the one whose plan comes first),
// else the user's plans folder, else the home folder. Ends with "/".
QString SuunnitelmienKansio(const QStringList& rekisteroidyt, const QString& suunnitelmakansio);
// Where the plan chooser starts: for the previous version's plans aravo91 or
// aravo90 in the home folder when one can be entered; otherwise, and always for
// this version's plans, where the user's plans are.
QString EntisenAlkukansio(bool versio10, const QStringList& rekisteroidyt, const QString& suunnitelmakansio);
} // namespace Tiedostovalinta
