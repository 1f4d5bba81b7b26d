#pragma once

#include "platform/report/Report.h"

class QWidget;

namespace platform::report::ui {

// How a preview window opens: maximised (over the report's place and size when it
// is restored), or at the report's place and size as they stand.
enum class PreviewWindow { Maximised, AsPlaced };

// Runs the report to its destination and returns once the preview window is
// open or the pages are handed to the printer. The preview is a window of its
// own with the report's title, usable beside the (possibly modal) window that
// ran it and closed with it; it is returned, nullptr for the printer. Throws
// Error when the report cannot be produced; nothing is shown then.
QWidget* run(const Report& report, QWidget* owner = nullptr, PreviewWindow window = PreviewWindow::Maximised);

// Writes the report's pages into a PDF file, for archiving and for tests.
// Throws Error as run does, and 75 when the file cannot be written.
void renderToPdf(const Report& report, const QString& pdfFile);
void renderToPdf(const ReportModel& model, const QString& pdfFile);

} // namespace platform::report::ui
