/*
 * Runs listings over a small farm and reads the results back as PDF text. Most tests go through
 * the print dialog: a callback registered beforehand makes the choices, presses a button and
 * cancels, and only then does the call that opened the dialog return. The samples listing skips
 * the dialog and renders its report definition directly. Message boxes are recorded by the
 * fixture, so tests can check both what was asked and that nothing was.
 */
#include "common/ui/WhenShown.h"
#include "platform/report/ui/ReportRunner.h"
#include "printing/Raporttiajo.h"
#include "printing/Tulostustila.h"
#include "printing/ui/frmTulostus.h"
#include "support/PdfSaving.h"
#include "support/PdfText.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

using common_ui_tests::whenShown;

// The listings run from the print dialog over the small farm, with the delivered
// definitions.
class TulosteidenAjoTest : public printing_tests::Tulostustila {
protected:
    TulosteidenAjoTest() { state().Asetukset.Ohjelmakansio = testing_support::programFolder(); }

    // The callback reads `valitut` when the dialog asks for the selection, not when the list is
    // built. It holds `this`, so the list must not outlive the fixture.
    printing::Lohkolista lista()
    {
        printing::Lohkolista l;
        l.valitutAvaimet = [this] { return valitut; };
        return l;
    }

    // Opens the dialog, chooses "Lohkojen perustiedot" with "Vain valitut lohkot" and
    // presses the button; `sitten` looks on with the dialog still open.
    void perustiedot(int painike, const std::function<void(frmTulostus&)>& sitten)
    {
        QWidget omistaja;
        // Registered before the dialog is opened at the end of this method, as that call returns
        // only once the dialog has been closed by the click on `Peruuta`.
        whenShown<frmTulostus>([&](frmTulostus& d) {
            d.tabTulosteet->setCurrentIndex(1);
            d.optTulostettavatLohkot[10]->click();
            d.chkVainValitut->click();
            d.cmdTulosta[painike]->click();
            sitten(d);
            d.Peruuta->click();
        });
        frmTulostus::TulostaLannoitussuunnitelma(plan, lista(), &omistaja);
    }

    // Returns the first visible window with the preview's title, or null when there is none; a
    // test can use the null to show that no preview was opened.
    static QPrintPreviewDialog* esikatselu()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowTitle() == "Aravo - esikatselu")
                return qobject_cast<QPrintPreviewDialog*>(w);
        return nullptr;
    }

    // Keys of the parcels reported as selected; set them before opening the dialog.
    QList<qint32> valitut;
    testing_support::TestFolder pdfit;
};

// Selects two parcels of the farm and expects just their rows, in the listing's order, with the
// quotes and braces of the first name printed unchanged.
TEST_F(TulosteidenAjoTest, PreviewListsOnlyTheSelectedParcels)
{
    valitut = {avaimet["aho"], avaimet["Zeta"]};
    QStringList rivit;
    perustiedot(0, [&](frmTulostus&) {
        QPrintPreviewDialog* ikkuna = esikatselu();
        ASSERT_NE(ikkuna, nullptr) << boxes.texts().join('\n').toStdString();
        // What the preview shows, painted on a PDF instead of the screen.
        QPrinter pdf(QPrinter::HighResolution);
        pdf.setOutputFormat(QPrinter::PdfFormat);
        pdf.setOutputFileName(pdfit.path("esikatselu.pdf"));
        emit ikkuna->paintRequested(&pdf);
        for (const QStringList& sivu : testing_support::pdfPages(pdf.outputFileName()))
            rivit << sivu;
        ikkuna->close();
    });
    EXPECT_TRUE(rivit.contains("Lohkojen perustiedot")) << rivit.join('\n').toStdString();
    // The pattern names unselected parcels too, so that a row printed for one of them would make
    // the list differ. It is case-sensitive, which keeps "aho" and "Aho" apart.
    EXPECT_EQ(rivit.filter(QRegularExpression("^(01 )?(aho|Zeta|Ähtäri|Öljymäki|Aho) ")),
              (QStringList{"01 aho \"iso\" {x} 1002 2 1,25", "Zeta 1003 1 4,00"}));
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join('\n').toStdString();
}

// Points the program folder at an empty one so that the report definition cannot be found. The
// error must be told in a single message, with no preview opened and the dialog still visible.
TEST_F(TulosteidenAjoTest, AMissingDefinitionIsToldWithItsNumberAndTheDialogStays)
{
    testing_support::TestFolder tyhja;
    // The folder setting needs its trailing slash, because file names are appended to it directly.
    // This replaces the folder set by the constructor and must come before the dialog opens.
    state().Asetukset.Ohjelmakansio = tyhja.path() + "/";
    perustiedot(0, [&](frmTulostus& d) {
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(esikatselu(), nullptr);
    });
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_TRUE(boxes.texts()[0].startsWith("Virhe ohjelman toiminnassa lomakkeella 'Tulosta raportti'."));
    EXPECT_TRUE(boxes.texts()[0].endsWith("Virheen numero: 53")) << boxes.texts()[0].toStdString();
}

// Without a printer "Tulosta" asks whether to save the printout as a PDF file:
// "Ei" saves nothing, "Kyllä" saves the listing of the selected parcels, and the
// dialog stays either way.
TEST_F(TulosteidenAjoTest, NoPrinterOffersAPdfFileAndTheDialogStays)
{
    valitut = {avaimet["aho"], avaimet["Zeta"]};
    const testing_support::NoPrinter eiTulostinta;
    const QString pdf = pdfit.path("perustiedot.pdf");
    const testing_support::PdfSaveDialog tallennus(pdf);
    const QString kysymys = "Tulostinta ei ole. Tallennetaanko tuloste PDF-tiedostoksi?";
    boxes.answer(common::Answer::No);
    perustiedot(1, [&](frmTulostus& d) { EXPECT_TRUE(d.isVisible()); });
    EXPECT_EQ(boxes.texts(), QStringList{kysymys});
    EXPECT_TRUE(tallennus.names.isEmpty());
    EXPECT_FALSE(QFile::exists(pdf));

    // Cleared so that the next comparison sees only the second run's question. No new answer is
    // given, yet this run expects a saved file: the "No" above covers just the first question.
    boxes.messages.clear();
    perustiedot(1, [&](frmTulostus& d) { EXPECT_TRUE(d.isVisible()); });
    EXPECT_EQ(boxes.texts(), QStringList{kysymys});
    // The name offered for the file is the printout's title with ".pdf" added.
    EXPECT_EQ(tallennus.names, QStringList{"Lohkojen perustiedot.pdf"});
    ASSERT_TRUE(testing_support::isPdf(pdf));
    QStringList rivit;
    for (const QStringList& sivu : testing_support::pdfPages(pdf))
        rivit << sivu;
    EXPECT_EQ(rivit.filter(QRegularExpression("^(01 )?(aho|Zeta|Ähtäri|Öljymäki|Aho) ")),
              (QStringList{"01 aho \"iso\" {x} 1002 2 1,25", "Zeta 1003 1 4,00"}));
}

// The samples listing over enough parcels for several pages: each parcel's heading
// comes before its samples, also where a page breaks, and every page is numbered.
TEST_F(TulosteidenAjoTest, SamplesListingAsPdfKeepsEachParcelsSamplesUnderItsHeading)
{
    // Lets a printed sample be traced to its parcel, which works only because each date is used
    // once: the day is the parcel's number and the month is 05 or 06. Parcel 3's second sample
    // gets day 03 and month 06.
    QHash<QString, QString> naytteenLohko; // a sample's date, its parcel
    for (int i = 1; i <= 20; ++i) {
        const QString nimi = QString("Pelto %1").arg(i, 2, 10, QChar('0'));
        const qint32 avain = lisaaLohko(nimi, QString::number(2000 + i), "1", 1);
        clsColLohkonNaytteet joukko = samples(2);
        for (int n = 1; n <= 2; ++n) {
            const QString pvm = QString("%1.0%2.2025").arg(i, 2, 10, QChar('0')).arg(n + 4);
            // Samples are indexed from 1, and the date is written into the set itself, so it has
            // to be done before the set is saved below.
            joukko.LueNayteIndeksilla(n)->sNaytetietojenPvm = pvm;
            naytteenLohko[pvm] = nimi;
        }
        ASSERT_TRUE(basTIEDOSTOT::TallennaLohkonNaytteet(plan, avain, joukko));
    }
    printing::Raporttipyynto pyynto;
    pyynto.tietokanta = plan;
    pyynto.raporttitiedosto = testing_support::programFolder() + "raportitA10/viljavuusnaytteet_a10.rpt";
    const QString pdf = pdfit.path("naytteet.pdf");
    platform::report::ui::renderToPdf(printing::Raporttiajo(pyynto), pdf);

    const QList<QStringList> sivut = testing_support::pdfPages(pdf);
    // With a single page the test would say nothing about page breaks.
    ASSERT_GE(sivut.size(), 2);
    // Kept across pages on purpose: samples that continue on a new page without a repeated heading
    // still belong to the last one printed.
    QString otsikko;
    int naytteita = 0;
    for (qsizetype s = 0; s < sivut.size(); ++s) {
        EXPECT_EQ(sivut[s].last(), QString("Sivu %1/%2").arg(s + 1).arg(sivut.size()));
        for (const QString& rivi : sivut[s]) {
            if (rivi.startsWith("Lohko "))
                otsikko = rivi;
            const QRegularExpressionMatch pvm = QRegularExpression("\\d\\d\\.0[56]\\.2025").match(rivi);
            if (pvm.hasMatch()) {
                ++naytteita;
                // The blank after the name makes the match end at the whole name. A date missing
                // from the table gives an empty name and fails here.
                EXPECT_TRUE(otsikko.startsWith("Lohko " + naytteenLohko[pvm.captured()] + " "))
                    << rivi.toStdString() << " under " << otsikko.toStdString();
            }
        }
    }
    // 20 parcels with 2 samples each. Without this count, a listing that lost samples or printed
    // none would pass the loop above.
    EXPECT_EQ(naytteita, 40);
}

// The ledger with "P-tase kirjanpidon yhteydessä": two previews, and the P
// balance is the chosen printout afterwards.
TEST_F(TulosteidenAjoTest, LedgerPreviewIsFollowedByThePBalancePreview)
{
    printing::Lohkolista l = lista();
    // This printout also needs rows, here one for each parcel of the farm.
    l.rivit = [this] {
        QList<printing::Lohkolista::Rivi> rivit;
        for (const qint32 avain : std::as_const(avaimet))
            rivit << printing::Lohkolista::Rivi{avain, 1};
        return rivit;
    };
    QWidget omistaja;
    int esikatseluja = 0;
    whenShown<frmTulostus>([&](frmTulostus& d) {
        d.tabTulosteet->setCurrentIndex(1);
        d.optTulostettavatLohkot[6]->click();
        d.chkMyosPTase->click();
        d.cmdTulosta[0]->click();
        // Counted before the dialog is cancelled, with both previews expected to be open at the
        // same time.
        for (QWidget* w : QApplication::topLevelWidgets())
            esikatseluja += w->isVisible() && w->windowTitle() == "Aravo - esikatselu" ? 1 : 0;
        // The test clicked option 6, so the dialog itself must have moved the choice to 14.
        EXPECT_TRUE(d.optTulostettavatLohkot[14]->isChecked());
        EXPECT_FALSE(d.chkMyosPTase->isEnabled());
        EXPECT_TRUE(d.chkMyosPTase->isChecked()) << "kept while disabled";
        d.Peruuta->click();
    });
    frmTulostus::TulostaLannoitussuunnitelma(plan, std::move(l), &omistaja);
    EXPECT_EQ(esikatseluja, 2) << boxes.texts().join('\n').toStdString();
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join('\n').toStdString();
}

} // namespace
