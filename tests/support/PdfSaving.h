#pragma once

#include "common/ui/Tiedostodialogi.h"
#include "platform/ui/Printers.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QStringList>
#include <QTest>

// What the window tests of a printout saved as PDF need: a machine without a
// printer, the user's part in the file dialog, and a look at the file written.
namespace testing_support {

// The machine has no printer, whatever the one running the tests has, for the
// guard's lifetime.
class NoPrinter {
public:
    NoPrinter() : previous_(platform::ui::setPrinterCheck([] { return false; })) {}
    ~NoPrinter() { platform::ui::setPrinterCheck(previous_); }
    NoPrinter(const NoPrinter&) = delete;
    NoPrinter& operator=(const NoPrinter&) = delete;

private:
    platform::ui::PrinterCheck previous_;
};

// Plays the user in every file dialog while it lives: notes what the dialog
// proposes, then types `file` and presses Enter, or cancels when `file` is empty.
// Given several files, types the next while the dialog stays open after a name
// it refused, and cancels when none is left.
class PdfSaveDialog {
public:
    explicit PdfSaveDialog(QString file = {}) : PdfSaveDialog(file.isEmpty() ? QStringList() : QStringList{file}) {}
    explicit PdfSaveDialog(QStringList files)
        : files_(std::move(files)),
          previous_(common::ui::setFileDialogRunner([this](QFileDialog& d) { return play(d); }))
    {
    }
    ~PdfSaveDialog() { common::ui::setFileDialogRunner(previous_); }
    PdfSaveDialog(const PdfSaveDialog&) = delete;
    PdfSaveDialog& operator=(const PdfSaveDialog&) = delete;

    // Of each dialog shown: its caption, folder, filters and proposed name.
    QStringList titles, folders, filters, names;

private:
    int play(QFileDialog& dialog)
    {
        titles << dialog.windowTitle();
        folders << dialog.directory().absolutePath();
        filters << dialog.nameFilters().join(';');
        dialog.show();
        auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
        if (!name)
            return -1;
        names << name->text();
        // Typed into, the name box has the focus: only then does a name typed
        // after a refused one leave the refused file's row.
        QApplication::setActiveWindow(&dialog);
        name->setFocus();
        for (const QString& file : files_) {
            name->setText(file);
            QTest::keyClick(name, Qt::Key_Return);
            if (dialog.result() == QDialog::Accepted || !dialog.isVisible())
                return dialog.result();
        }
        return QDialog::Rejected;
    }

    QStringList files_;
    common::ui::FileDialogRunner previous_;
};

// Whether the file is there and begins as a PDF file does.
inline bool isPdf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(5) == "%PDF-";
}

} // namespace testing_support
