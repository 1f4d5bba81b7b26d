#pragma once

#include <functional>

class QPrintDialog;

namespace platform::ui {

// Whether a printout has a printer to go to: the system's default printer, the
// one a printout is sent to without a printer dialog. Without one Qt quietly
// makes its printer a PDF writer with no file, which prints nothing.
bool printerAvailable();

// Tests play a machine with or without a printer; an empty check asks the system
// again. Returns the previous check.
using PrinterCheck = std::function<bool()>;
PrinterCheck setPrinterCheck(PrinterCheck check);

// Shows a printer dialog modally and returns its result. Tests play the user in
// it; an empty runner shows the dialog again. Returns the previous runner.
int runPrintDialog(QPrintDialog& dialog);
using PrintDialogRunner = std::function<int(QPrintDialog&)>;
PrintDialogRunner setPrintDialogRunner(PrintDialogRunner runner);

} // namespace platform::ui
