#include "common/ui/Kuvat.h"

#include "common/ui/LazyIconEngine.h"

namespace common::ui {

QIcon kuvake(const QString& nimi)
{
    // Read when first drawn: most of a window's pictures wait behind menus and pages.
    return QIcon(new LazyIconEngine(":/kuvat/" + nimi + ".png"));
}

QPixmap kuva(const QString& nimi)
{
    return QPixmap::fromImage(readPicture(":/kuvat/" + nimi + ".png"));
}

} // namespace common::ui
