#include "common/ui/Ohjainalue.h"

#include <QScrollBar>

namespace common::ui {

QSize Ohjainalue::sizeHint() const
{
    const QWidget* ohjaimet = widget();
    if (!ohjaimet)
        return QScrollArea::sizeHint();
    const QSize tarve = ohjaimet->sizeHint();
    const int reunat = 2 * frameWidth();
    return {tarve.width() + reunat + verticalScrollBar()->sizeHint().width(), tarve.height() + reunat};
}

} // namespace common::ui
