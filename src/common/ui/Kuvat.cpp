#include "common/ui/Kuvat.h"

namespace common::ui {

QIcon kuvake(const QString& nimi)
{
    return QIcon(":/kuvat/" + nimi + ".png");
}

QPixmap kuva(const QString& nimi)
{
    return QPixmap(":/kuvat/" + nimi + ".png");
}

} // namespace common::ui
