#include "platform/ui/Printers.h"

#include <QPrinterInfo>
#include <utility>

namespace platform::ui {

namespace {

PrinterCheck& installedCheck()
{
    static PrinterCheck check;
    return check;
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

} // namespace platform::ui
