#include "common/ui/PdfTallennus.h"

#include "common/ErrorBoxes.h"
#include "common/Korvaus.h"
#include "common/PdfTuloste.h"
#include "common/Polut.h"
#include "common/Presenter.h"
#include "common/ui/Tiedostodialogi.h"
#include "platform/report/Error.h"
#include "platform/ui/Printers.h"

#include <QDir>
#include <QPrintDialog>
#include <QPrinter>

namespace common::ui {

namespace {

// Where the plans are, by the same rule; the home folder while it is not made yet.
QString asiakirjakansio()
{
    const QString kansio = PERUS::Asiakirjakansio();
    return QDir(kansio).exists() ? kansio : QDir::homePath();
}

QString tulosteenKielto(const QString& polku)
{
    return common::MiksiEiKorvata(polku, common::Korvaaja::Tuloste);
}

// Whether the printer dialog's choice may be printed: a PDF file it names must
// be one a printout may replace; the user is told when it is not.
bool tulostettavaKohde(const QPrinter& tulostin)
{
    if (tulostin.outputFormat() != QPrinter::PdfFormat || tulostin.outputFileName().isEmpty())
        return true;
    const QString miksi = tulosteenKielto(tulostin.outputFileName());
    if (miksi.isEmpty())
        return true;
    common::show(miksi, common::Icon::Warning);
    return false;
}

} // namespace

QString ehdotettuPdfTiedosto(const QString& otsikko)
{
    return QDir(asiakirjakansio()).filePath(common::PdfTiedostonNimi(otsikko));
}

QString valitsePdfTiedosto(QWidget* omistaja, const QString& nimi)
{
    return PERUS::NaytaTiedostodialogi(omistaja, PERUS::Tallennus, asiakirjakansio(), nimi, "PDF-tiedostot|*.pdf",
                                       "pdf", PERUS::OverwritePrompt, "Tallenna PDF-tiedostona", tulosteenKielto);
}

bool valitseTulostin(QPrinter& tulostin, QWidget* omistaja, const QString& otsikko)
{
    // With a printer the file name stays empty: a name would turn the printer into a file.
    if (!platform::ui::printerAvailable() && tulostin.outputFileName().isEmpty())
        tulostin.setOutputFileName(ehdotettuPdfTiedosto(otsikko));
    QPrintDialog dialogi(&tulostin, omistaja);
    for (;;) {
        if (platform::ui::runPrintDialog(dialogi) != QDialog::Accepted)
            return false;
        if (tulostettavaKohde(tulostin))
            return true;
    }
}

platform::report::ui::PdfSaving raportinPdfTallennus()
{
    platform::report::ui::PdfSaving tallennus;
    tallennus.chooseFile = [](QWidget* omistaja, const QString& otsikko, bool eiTulostinta) {
        if (eiTulostinta && !common::TallennetaankoPdfTiedostoksi())
            return QString();
        return valitsePdfTiedosto(omistaja, common::PdfTiedostonNimi(otsikko));
    };
    tallennus.tellFailure = [](QWidget*, const platform::report::Error& virhe) {
        // The preview's print button may also fail on the printer, which is no disk's fault.
        if (virhe.number() == platform::report::PrinterNotAvailable)
            PERUS::NaytaVirheilmoitus("Tulosta raportti", virhe.description(), virhe.number());
        else
            basTIEDOSTOT::NaytaLevyvirhe({virhe.number(), virhe.description()});
    };
    tallennus.proposeFile = [](const QString& otsikko) { return ehdotettuPdfTiedosto(otsikko); };
    tallennus.mayPrint = [](const QPrinter& tulostin) { return tulostettavaKohde(tulostin); };
    return tallennus;
}

} // namespace common::ui
