#include "common/Levyt.h"

#include <QStorageInfo>

namespace basTIEDOSTOT {

QStringList IrrotettavatLevyt()
{
    QStringList levyt;
    for (const QStorageInfo& taltio : QStorageInfo::mountedVolumes()) {
        const QString juuri = taltio.rootPath();
        const bool media = juuri == "/mnt" || juuri.startsWith("/mnt/") || juuri.startsWith("/media/") ||
                           juuri.startsWith("/run/media/");
        if (taltio.isValid() && taltio.isReady() && media)
            levyt << juuri;
    }
    levyt.removeDuplicates();
    return levyt;
}

} // namespace basTIEDOSTOT
