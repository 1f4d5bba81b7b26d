#include "common/ui/Ohjainalue.h"

#include <QScrollBar>
#include <QVBoxLayout>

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

QVBoxLayout* vieritettavaAsettelu(QWidget& ikkuna, QWidget* sisalto)
{
    auto* alue = new Ohjainalue(&ikkuna);
    alue->setFrameShape(QFrame::NoFrame);
    alue->setWidgetResizable(true);
    alue->setWidget(sisalto);
    auto* asettelu = new QVBoxLayout(&ikkuna);
    asettelu->addWidget(alue, 1);
    return asettelu;
}

} // namespace common::ui
