#pragma once

#include "platform/report/ui/ReportRunner.h"

#include <QString>

class QPrinter;
class QWidget;

namespace common::ui {

// The file dialog of a printout saved as PDF ("Tallenna PDF-tiedostona"): PDF
// files only, proposing `nimi` in the user's documents folder (the home folder
// where there is none) and asking before a file is replaced. A name whose file a
// printout may not replace (see common::MiksiEiKorvata) is refused and the
// dialog stays for another. The chosen path; empty when the user cancelled.
QString valitsePdfTiedosto(QWidget* omistaja, const QString& nimi);

// Where a printout of the title is proposed as a PDF file: its name in the
// folder the dialog above starts in.
QString ehdotettuPdfTiedosto(const QString& otsikko);

// The printer dialog of a window that prints its own pages (the row
// calculator, the parcel lists). Without a printer it can only print to a
// file, which it proposes where the printouts' PDF files are proposed, under
// `otsikko`; a file a printout may not replace is refused and the dialog shown
// again. True when the user printed.
bool valitseTulostin(QPrinter& tulostin, QWidget* omistaja, const QString& otsikko);

// The program's way to save a report as PDF: with no printer the question
// first, then the file dialog proposing the report's title; a file that cannot
// be written is told in the disk-error box. The preview's printer dialog
// proposes the same file.
platform::report::ui::PdfSaving raportinPdfTallennus();

} // namespace common::ui
