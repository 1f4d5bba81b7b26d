/*
 * Answers whether there is a printer and runs print dialogs, each through a replaceable function,
 * with Qt's own behaviour when that function is empty. The setters hand back the previous
 * function, so a caller can reinstall it afterwards.
 */
#include "platform/ui/Printers.h"

#include <QPrintDialog>
#include <QPrinterInfo>
#include <utility>

namespace platform::ui {

namespace {

PrinterCheck& installedCheck()
{
    // Built at the first call, so it is ready even for callers running during static
    // initialisation.
    static PrinterCheck check;
    return check;
}

PrintDialogRunner& installedRunner()
{
    static PrintDialogRunner runner;
    return runner;
}

} // namespace

bool printerAvailable()
{
    if (const PrinterCheck& check = installedCheck())
        return check();
    return !QPrinterInfo::defaultPrinter().isNull();
}

PrinterCheck setPrinterCheck(PrinterCheck check)
{
    return std::exchange(installedCheck(), std::move(check));
}

int runPrintDialog(QPrintDialog& dialog)
{
    if (const PrintDialogRunner& runner = installedRunner())
        return runner(dialog);
    return dialog.exec();
}

PrintDialogRunner setPrintDialogRunner(PrintDialogRunner runner)
{
    return std::exchange(installedRunner(), std::move(runner));
}

} // namespace platform::ui
