#include "records/ui/Taseraportti.h"

#include "common/ErrorBoxes.h"
#include "platform/report/Error.h"
#include "platform/report/ui/ReportRunner.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace records::ui {

void ajaTaseraportti(platform::report::Report raportti, QWidget* omistaja)
{
    if (raportti.destination == platform::report::Report::Window) {
        const QScreen* naytto = omistaja && omistaja->screen() ? omistaja->screen() : QGuiApplication::primaryScreen();
        raportti.windowRect = QRect(QPoint(1, 1), naytto ? naytto->size() : QSize());
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        platform::report::ui::run(raportti, omistaja);
    } catch (const platform::report::Error& virhe) {
        QApplication::restoreOverrideCursor();
        PERUS::NaytaVirheilmoitus("Tulosta raportti", virhe.description(), virhe.number());
        return;
    }
    QApplication::restoreOverrideCursor();
}

} // namespace records::ui
