#include "platform/report/ui/ReportRunner.h"

#include "platform/files/WholeFile.h"
#include "platform/report/Error.h"
#include "platform/report/ui/ReportPages.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/Printers.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <memory>
#include <optional>

namespace platform::report::ui {

namespace {

// The hourglass while a report is read and laid out.
using platform::ui::BusyCursor;

// The pages go under a name of their own beside the file and take its name only
// when all of them are on the disk: an older file of the name stays until then,
// and a full disk leaves no PDF cut short under it.
void writeReportPdf(const ReportModel& model, const QString& pdfFile, const std::optional<QPageLayout>& page)
{
    const auto cannotWrite = [&] {
        return Error(CannotWriteOutput, QString("Tiedostoa '%1' ei voi kirjoittaa").arg(pdfFile));
    };
    platform::files::WholeFile file(pdfFile);
    if (!file.open())
        throw cannotWrite();
    {
        QPdfWriter writer(&file.device());
        writer.setTitle(model.title);
        setReportPage(writer, model.landscape);
        if (page)
            writer.setPageLayout(*page);
        if (!paintReport(model, writer))
            throw cannotWrite();
    }
    if (!file.commit())
        throw cannotWrite();
}

void print(const ReportModel& model)
{
    // Without a default printer Qt's printer writes a PDF file of no name: nothing.
    QPrinter printer;
    if (!platform::ui::printerAvailable() || !printer.isValid())
        throw Error(PrinterNotAvailable, "Tulostinta ei ole käytettävissä");
    setReportPage(printer, model.landscape);
    printer.setDocName(model.title);
    if (!paintReport(model, printer))
        throw Error(PrinterNotAvailable, QString("Tulostus tulostimelle '%1' ei onnistu").arg(printer.printerName()));
}

// Saves the printout in the file the user chooses. A file that cannot be written
// is told through `pdf`, or thrown when it tells nothing.
void saveAsPdf(const ReportModel& model, QWidget* owner, const PdfSaving& pdf, bool noPrinter)
{
    const QString file = pdf.chooseFile(owner, model.title, noPrinter);
    if (file.isEmpty())
        return;
    try {
        const BusyCursor busy;
        renderToPdf(model, file);
    } catch (const Error& error) {
        if (!pdf.tellFailure)
            throw;
        pdf.tellFailure(owner, error);
    }
}

// "Tallenna PDF-tiedostona" first on the preview's tool bar, its caption beside
// the picture: the printer's own dialog hides the PDF file among printers, and
// the end of the bar folds away in a preview of half the screen's width.
void addPdfAction(QPrintPreviewDialog& window, std::shared_ptr<const ReportModel> model, const PdfSaving& pdf)
{
    auto* toolBar = window.findChild<QToolBar*>();
    if (!toolBar)
        return;
    auto* action =
        new QAction(window.style()->standardIcon(QStyle::SP_DialogSaveButton), "Tallenna PDF-tiedostona", &window);
    action->setObjectName("tallennaPdf");
    QAction* first = toolBar->actions().value(0);
    toolBar->insertAction(first, action);
    if (first)
        toolBar->insertSeparator(first);
    if (auto* button = qobject_cast<QToolButton*>(toolBar->widgetForAction(action)))
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QObject::connect(action, &QAction::triggered, &window,
                     [owner = &window, model = std::move(model), pdf] { saveAsPdf(*model, owner, pdf, false); });
}

// The print button first on the preview's tool bar, where a narrow preview (a
// screen 800 pixels wide) still shows it: at the end it would fold away behind
// the bar's extension button.
void printActionFirst(QPrintPreviewDialog& window)
{
    auto* toolBar = window.findChild<QToolBar*>();
    if (!toolBar)
        return;
    const QString print = QCoreApplication::translate("QPrintPreviewDialog", "Print");
    const QList<QAction*> actions = toolBar->actions();
    const auto found =
        std::find_if(actions.begin(), actions.end(), [&](const QAction* a) { return a->text() == print; });
    if (found == actions.end())
        return;
    QAction* action = *found;
    action->setObjectName("tulosta");
    if (found == actions.begin())
        return;
    toolBar->removeAction(action);
    QAction* first = toolBar->actions().value(0);
    toolBar->insertAction(first, action);
    if (first)
        toolBar->insertSeparator(first);
}

// The preview's print button through the program's own way: the printer dialog
// proposes a PDF file where "Tallenna PDF-tiedostona" does, a printout printed
// to a file is written whole beside its name as that one is, and a failure is
// told; the preview closes once the printout is away, as the toolkit's does.
void printFromPreview(QPrintPreviewDialog& window, const ReportModel& model, const PdfSaving& pdf)
{
    QPrinter& printer = *window.printer();
    // With a printer the file name stays empty: a name would turn the printer into a file.
    if (!platform::ui::printerAvailable() && printer.outputFileName().isEmpty() && pdf.proposeFile)
        printer.setOutputFileName(pdf.proposeFile(model.title));
    QPrintDialog dialog(&printer, &window);
    do {
        if (platform::ui::runPrintDialog(dialog) != QDialog::Accepted)
            return;
    } while (pdf.mayPrint && !pdf.mayPrint(printer));
    try {
        const BusyCursor busy;
        if (printer.outputFormat() == QPrinter::PdfFormat) {
            if (printer.outputFileName().isEmpty())
                throw Error(PrinterNotAvailable, "Tulostinta ei ole käytettävissä");
            writeReportPdf(model, printer.outputFileName(), printer.pageLayout());
        } else if (!paintReport(model, printer)) {
            throw Error(PrinterNotAvailable,
                        QString("Tulostus tulostimelle '%1' ei onnistu").arg(printer.printerName()));
        }
    } catch (const Error& error) {
        pdf.tellFailure(&window, error);
        return;
    }
    window.accept();
}

// The toolkit's print button of the preview, when it is there, now prints as printFromPreview.
void takeOverPrinting(QPrintPreviewDialog& window, std::shared_ptr<const ReportModel> model, const PdfSaving& pdf)
{
    auto* action = window.findChild<QAction*>("tulosta");
    if (!action)
        return;
    QObject::disconnect(action, nullptr, &window, nullptr);
    QObject::connect(action, &QAction::triggered, &window,
                     [window = &window, model = std::move(model), pdf] { printFromPreview(*window, *model, pdf); });
}

QWidget* preview(ReportModel prepared, const Report& report, QWidget* owner, PreviewWindow how, const PdfSaving& pdf)
{
    auto model = std::make_shared<const ReportModel>(std::move(prepared));
    auto window = std::make_unique<QPrintPreviewDialog>(owner, Qt::Window);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(report.windowTitle);
    // The preview has no help page of its own: F1 in it opens the page of the
    // window that asked for it.
    window->setProperty("ohjeIkkunanAlta", true);
    setReportPage(*window->printer(), model->landscape);
    window->printer()->setDocName(model->title);
    QObject::connect(window.get(), &QPrintPreviewDialog::paintRequested, window.get(),
                     [model](QPrinter* printer) { paintReport(*model, *printer); });
    printActionFirst(*window);
    if (pdf.chooseFile && pdf.tellFailure) {
        takeOverPrinting(*window, model, pdf);
        addPdfAction(*window, model, pdf);
    }
    if (!report.windowRect.isEmpty())
        window->setGeometry(report.windowRect);
    if (how == PreviewWindow::Maximised)
        window->showMaximized();
    else
        window->show();
    return window.release();
}

} // namespace

QWidget* run(const Report& report, QWidget* owner, PreviewWindow window, const PdfSaving& pdf)
{
    std::optional<BusyCursor> busy(std::in_place);
    ReportModel model = report.prepare();
    if (report.destination != Report::Printer)
        return preview(std::move(model), report, owner, window, pdf);
    if (platform::ui::printerAvailable() || !pdf.chooseFile) {
        print(model);
        return nullptr;
    }
    // The user answers with the ordinary pointer.
    busy.reset();
    saveAsPdf(model, owner, pdf, true);
    return nullptr;
}

void renderToPdf(const Report& report, const QString& pdfFile)
{
    renderToPdf(report.prepare(), pdfFile);
}

void renderToPdf(const ReportModel& model, const QString& pdfFile)
{
    writeReportPdf(model, pdfFile, std::nullopt);
}

} // namespace platform::report::ui
