#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace basTIEDOSTOT {

// The mounted disks under /media, /mnt and /run/media that are ready, each
// once, in the order the system lists them: the disks a file chooser offers
// beside the home folder.
QStringList LiitetytLevyt();

// Whether the block device (a path under /dev, a link to one allowed) is one
// the system marks removable: its own "removable" under `sys` (normally /sys)
// is 1, or, for a partition, its disk's.
bool OnkoLaiteIrrotettava(const QString& laite, const QString& sys = "/sys");

// The removable disks among the mounts of `taulu` (the text of the system's
// mount table, /proc/self/mounts), in its order, each once: a disk mounted
// under /media, /mnt or /run/media whose device is removable (`irrotettava`),
// or one the desktop mounted for the user `kayttaja` (under /media/<user>/ or
// /run/media/<user>/). A network share is never one, wherever it is mounted.
QStringList IrrotettavatLevyt(const QString& taulu, const std::function<bool(const QString& laite)>& irrotettava,
                              const QString& kayttaja);
// The same for this system and its user, the disks that can be read.
QStringList IrrotettavatLevyt();

} // namespace basTIEDOSTOT
