#pragma once

#include <QString>
#include <functional>

class QFileDialog;
class QWidget;

namespace PERUS {

enum TiedostodialoginTila : int { Avaus = 0, Tallennus = 1 };

// The dialog's flags with the values the callers have always passed. Qt's dialog
// has no read-only box and never changes the working folder, so HideReadOnly and
// NoChangeDir hold by themselves; PathMustExist is left to the caller's name check.
enum FileDialogFlag : qint32 {
    OverwritePrompt = 0x2,
    HideReadOnly = 0x4,
    NoChangeDir = 0x8,
    PathMustExist = 0x800,
    FileMustExist = 0x1000,
};

// Asks for a file to open (tila 0) or a name to save under (tila 1), starting in
// `alkukansio`. The filter list holds descriptions and patterns each ended by a
// NUL, the first of them chosen at first. A save proposes `tiedostonimi` and adds
// `oletustarkennin` to a name typed without one. Returns the chosen path, or the
// empty text when the user cancelled (without a message), when the mode is
// neither, or after the program-error box when the dialog gave no usable file.
// A save whose name `kielto` refuses (the text it gives is told) stays open for
// another name, before the dialog asks whether to replace the file.
QString NaytaTiedostodialogi(QWidget* lomake, int tila, const QString& alkukansio, const QString& tiedostonimi,
                             const QString& suodatin, const QString& oletustarkennin, qint32 liput,
                             const QString& otsikko = QString(),
                             const std::function<QString(const QString& polku)>& kielto = {});

} // namespace PERUS

namespace common::ui {

// Runs a prepared file dialog and returns its QDialog result. The program runs it
// modally; a test installs one that plays the user's part.
using FileDialogRunner = std::function<int(QFileDialog&)>;

// Installs the runner (an empty one brings back the modal run) and returns the previous.
FileDialogRunner setFileDialogRunner(FileDialogRunner runner);

} // namespace common::ui
