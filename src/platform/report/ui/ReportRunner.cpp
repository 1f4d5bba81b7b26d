#include "platform/report/ui/ReportRunner.h"

#include "platform/report/Error.h"
#include "platform/report/ui/ReportPages.h"
#include "platform/ui/BusyCursor.h"

#include <QApplication>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <memory>

namespace platform::report::ui {

namespace {

// The hourglass while a report is read and laid out.
using platform::ui::BusyCursor;

void print(const ReportModel& model)
{
    QPrinter printer;
    if (!printer.isValid())
        throw Error(PrinterNotAvailable, "Tulostinta ei ole käytettävissä");
    setReportPage(printer, model.landscape);
    printer.setDocName(model.title);
    if (!paintReport(model, printer))
        throw Error(PrinterNotAvailable, QString("Tulostus tulostimelle '%1' ei onnistu").arg(printer.printerName()));
}

QWidget* preview(ReportModel model, const Report& report, QWidget* owner, PreviewWindow how)
{
    auto window = std::make_unique<QPrintPreviewDialog>(owner, Qt::Window);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(report.windowTitle);
    setReportPage(*window->printer(), model.landscape);
    window->printer()->setDocName(model.title);
    QObject::connect(window.get(), &QPrintPreviewDialog::paintRequested, window.get(),
                     [model = std::move(model)](QPrinter* printer) { paintReport(model, *printer); });
    if (!report.windowRect.isEmpty())
        window->setGeometry(report.windowRect);
    if (how == PreviewWindow::Maximised)
        window->showMaximized();
    else
        window->show();
    return window.release();
}

} // namespace

QWidget* run(const Report& report, QWidget* owner, PreviewWindow window)
{
    const BusyCursor busy;
    ReportModel model = report.prepare();
    if (report.destination == Report::Printer) {
        print(model);
        return nullptr;
    }
    return preview(std::move(model), report, owner, window);
}

void renderToPdf(const Report& report, const QString& pdfFile)
{
    renderToPdf(report.prepare(), pdfFile);
}

void renderToPdf(const ReportModel& model, const QString& pdfFile)
{
    QPdfWriter writer(pdfFile);
    writer.setTitle(model.title);
    setReportPage(writer, model.landscape);
    if (!paintReport(model, writer))
        throw Error(CannotWriteOutput, QString("Tiedostoa '%1' ei voi kirjoittaa").arg(pdfFile));
}

} // namespace platform::report::ui
