/*
 * Checks the cereal plan printout as text, both rendered straight from its report definition and
 * through the print dialog's preview. Either way the result is written to a PDF in the fixture's
 * folder, and pdftotext turns it into one string for each page. The first test needs those page
 * limits to see what is printed together; the second joins the pages and looks only for the crop
 * and the fertiliser.
 */
#include "common/ui/WhenShown.h"
#include "platform/report/ui/ReportRunner.h"
#include "printing/Suunnitelmakanta.h"
#include "printing/ui/frmTulostus.h"
#include "state/GLOBAL.h"

#include <QApplication>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

class SuunnitelmaPdfTest : public testing_support::Suunnitelmakanta {
protected:
    // The text of each page of the full cereal printout written to PDF.
    QStringList sivut(const QString& kaava)
    {
        // Each call writes the same file again, so the text is read into memory before returning.
        const QString pdf = folder.path("viljat.pdf");
        platform::report::ui::renderToPdf(raportti("suunnitelma_viljat_a10.rpt", kaava), pdf);
        return pdfSivut(pdf);
    }

    // Needs the external pdftotext program. The "-" argument sends the text to standard output,
    // and -layout keeps the words of a printed row on one line.
    static QStringList pdfSivut(const QString& pdf)
    {
        const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
        EXPECT_FALSE(pdftotext.isEmpty()) << "poppler-utils is installed by scripts/setup";
        QProcess ohjelma;
        ohjelma.start(pdftotext, {"-layout", "-enc", "UTF-8", pdf, "-"});
        EXPECT_TRUE(ohjelma.waitForFinished());
        // pdftotext ends each page with a form feed, so two pages split into three pieces, the
        // last one blank. Dropping it keeps the size of the list equal to the page count.
        QStringList tulos = QString::fromUtf8(ohjelma.readAllStandardOutput()).split(u'\f');
        if (!tulos.isEmpty() && tulos.last().trimmed().isEmpty())
            tulos.removeLast();
        return tulos;
    }
};

TEST_F(SuunnitelmaPdfTest, EachParcelKeepsItsFertiliserOnItsPageAndItsMemoWhenAsked)
{
    lisaaViljoja(6);
    const QStringList muistein = sivut("mLappu={VILJA.txtMuistilappu}");
    ASSERT_GE(muistein.size(), 3);
    for (int i = 1; i <= 6; ++i) {
        // Pads the number to three digits, 1 becoming "001", to match the names of the added
        // parcels.
        const QString n = QString("%1").arg(i, 3, 10, QChar('0'));
        int loydetty = 0;
        for (const QString& sivu : muistein) {
            if (!sivu.contains("Pelto " + n))
                continue;
            ++loydetty;
            EXPECT_TRUE(sivu.contains("Lannos " + n)) << n.toStdString();
            EXPECT_TRUE(sivu.contains("Muistettavaa " + n)) << n.toStdString();
        }
        // Exactly one page may name the parcel: zero means it was not printed, two that it was
        // split over a page break.
        EXPECT_EQ(loydetty, 1) << n.toStdString();
    }

    // The same parcels are printed with the other formula, so a memo found here can come only from
    // the formula being ignored.
    for (const QString& sivu : sivut("mLappu=//"))
        EXPECT_FALSE(sivu.contains("Muistettavaa")) << sivu.toStdString();
}

// The print dialog over a plan with planned cereal parcels: the cereal plan's
// preview shows the parcel's crop and fertiliser.
TEST_F(SuunnitelmaPdfTest, ThePreviewOfTheCerealPlanShowsTheParcelsCropAndFertiliser)
{
    GLOBAL::state().Asetukset.Ohjelmakansio = testing_support::programFolder();
    GLOBAL::state().ViljaYhteenveto.resize(3);
    printing::Lohkolista lista;
    lista.valitutAvaimet = [] { return QList<qint32>{}; };
    QString teksti;
    common_ui_tests::whenShown<frmTulostus>([&](frmTulostus& d) {
        QRadioButton* vilja = d.optTulostettavatLohkot[0];
        EXPECT_EQ(vilja->text(), "Suunnitelma, vilja- ja rypsilohkot");
        ASSERT_TRUE(vilja->isEnabled());
        // The added data has no grass plan, so this option shows that the dialog enables printouts
        // by what the plan holds.
        EXPECT_FALSE(d.optTulostettavatLohkot[1]->isEnabled()) << "no grass parcel is planned";
        vilja->click();
        d.cmdTulosta[0]->click();
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* esikatselu = qobject_cast<QPrintPreviewDialog*>(w);
            if (!esikatselu || esikatselu->windowTitle() != "Aravo - esikatselu")
                continue;
            QPrinter tiedostoon;
            tiedostoon.setOutputFormat(QPrinter::PdfFormat);
            tiedostoon.setOutputFileName(folder.path("esikatselu.pdf"));
            emit esikatselu->paintRequested(&tiedostoon);
            // Read while the dialog is still open, but checked only after the dialog call below
            // has returned.
            teksti = pdfSivut(folder.path("esikatselu.pdf")).join('\f');
            esikatselu->close();
        }
        d.Peruuta->click();
    });
    frmTulostus::TulostaLannoitussuunnitelma(plan, lista, nullptr);
    EXPECT_TRUE(teksti.contains("Syysruis")) << teksti.toStdString();
    EXPECT_TRUE(teksti.contains("Y-lannos 1")) << teksti.toStdString();
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join("\n").toStdString();
}

} // namespace
