#pragma once

#include <QStringList>

namespace basTIEDOSTOT {

// The mounted disks under /media, /mnt and /run/media that are ready, each
// once, in the order the system lists them: where a removable disk is found.
QStringList IrrotettavatLevyt();

} // namespace basTIEDOSTOT
