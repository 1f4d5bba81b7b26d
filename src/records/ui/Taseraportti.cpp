#include "records/ui/Taseraportti.h"

#include "common/ErrorBoxes.h"
#include "common/ui/PdfTallennus.h"
#include "platform/report/Error.h"
#include "platform/report/ui/ReportRunner.h"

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
    // The report layer keeps the hourglass while it works, and takes it away
    // while the user is asked where to save a printout that finds no printer.
    try {
        platform::report::ui::run(raportti, omistaja, platform::report::ui::PreviewWindow::Maximised,
                                  common::ui::raportinPdfTallennus());
    } catch (const platform::report::Error& virhe) {
        PERUS::NaytaVirheilmoitus("Tulosta raportti", virhe.description(), virhe.number());
    }
}

} // namespace records::ui
