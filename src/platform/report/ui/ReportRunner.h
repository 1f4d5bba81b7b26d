#pragma once

#include "platform/report/Report.h"

#include <functional>

class QPrinter;
class QWidget;

namespace platform::report {
class Error;
}

namespace platform::report::ui {

// How a preview window opens: maximised (over the report's place and size when it
// is restored), or at the report's place and size as they stand.
enum class PreviewWindow { Maximised, AsPlaced };

// How a printout is saved as a PDF file; the windows above this layer give their
// file dialog. Without it a printout meant for a missing printer fails and the
// preview offers no file.
struct PdfSaving {
    // The file to save the printout in, its title proposing the name; empty saves
    // nothing. `noPrinter` tells that the printout was meant for a printer and
    // there is none, so the user is first asked whether to save it at all.
    std::function<QString(QWidget* owner, const QString& title, bool noPrinter)> chooseFile;
    // Tells the user that the file chosen could not be written, or that the
    // printer printed nothing.
    std::function<void(QWidget* owner, const Error& error)> tellFailure;
    // The file the printer dialog of the preview proposes for the printout with
    // this title where there is no printer: the one chooseFile's dialog proposes.
    std::function<QString(const QString& title)> proposeFile;
    // Whether the printer dialog's choice may be printed (a file it names may be
    // replaced by a printout); false after telling the user why not, and the
    // dialog is shown again.
    std::function<bool(const QPrinter& printer)> mayPrint;
};

// Runs the report to its destination and returns once the preview window is
// open or the pages are handed to the printer. The preview is a window of its
// own with the report's title, usable beside the (possibly modal) window that
// ran it and closed with it; it is returned, nullptr for the printer. With
// `pdf`, a printout for the printer on a machine without one is offered as a
// PDF file instead, and the preview has "Tallenna PDF-tiedostona". Throws Error
// when the report cannot be produced; nothing is shown then.
QWidget* run(const Report& report, QWidget* owner = nullptr, PreviewWindow window = PreviewWindow::Maximised,
             const PdfSaving& pdf = {});

// Writes the report's pages into a PDF file, for archiving and for tests. The
// file takes its name only when it is whole; an older file of the name stays
// until then. Throws Error as run does, and 75 when the file cannot be written
// (the older file then as it was).
void renderToPdf(const Report& report, const QString& pdfFile);
void renderToPdf(const ReportModel& model, const QString& pdfFile);

} // namespace platform::report::ui
