/*
 * Drives the print dialog as a user would and checks the text of the preview it opens. The fixture
 * sets the program folder before the dialog is created. The test's callbacks then pick the
 * printout, answer the parcel chooser and paint the preview into a PDF. Lines gathered inside the
 * callbacks are checked after the dialog call returns.
 */
#include "common/ui/WhenShown.h"
#include "printing/Kiertotila.h"
#include "printing/ui/frmTulostus.h"
#include "records/ui/frmTulostettavatKierrot.h"
#include "support/PdfText.h"

#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

using common_ui_tests::clickLine;
using common_ui_tests::whenShown;

class KiertotulosteetTest : public printing_tests::Kiertotila {
protected:
    KiertotulosteetTest() { state().Asetukset.Ohjelmakansio = testing_support::programFolder(); }

    // Finds the preview by its window title among the visible top-level windows, since the dialog
    // hands out no pointer to it. Null means that none is open.
    static QPrintPreviewDialog* esikatselu()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowTitle() == "Aravo - esikatselu")
                return qobject_cast<QPrintPreviewDialog*>(w);
        return nullptr;
    }

    testing_support::TestFolder pdfit;
};

// "Viljelyhistoria" with "Vain valitut lohkot": the chooser answered with one base
// parcel, the preview shows that base parcel's realised entries only.
TEST_F(KiertotulosteetTest, PreviewOfTheHistoryShowsOnlyTheChosenBaseParcelsRealisedEntries)
{
    QWidget omistaja;
    QStringList rivit;
    QStringList lohkot;
    whenShown<frmTulostus>([&](frmTulostus& d) {
        d.tabTulosteet->setCurrentIndex(1);
        d.optTulostettavatLohkot[17]->click();
        EXPECT_FALSE(d.cmdValitse->isEnabled());
        d.chkVainValitut->click();
        // Must be registered before the print button is clicked: the chooser opens and is answered
        // during that click, so the preview can be looked up right after it.
        whenShown<frmTulostettavatKierrot>([&](frmTulostettavatKierrot& v) {
            for (int i = 0; i < v.lstLohkot->count(); ++i)
                lohkot << v.lstLohkot->item(i)->text();
            clickLine(*v.lstLohkot, v.lstLohkot->findItems("Mäki", Qt::MatchStartsWith).value(0));
            v.cmdHyvaksy->click();
        });
        d.cmdTulosta[0]->click();
        QPrintPreviewDialog* ikkuna = esikatselu();
        ASSERT_NE(ikkuna, nullptr) << boxes.texts().join('\n').toStdString();
        QPrinter pdf(QPrinter::HighResolution);
        pdf.setOutputFormat(QPrinter::PdfFormat);
        pdf.setOutputFileName(pdfit.path("historia.pdf"));
        // Emitting the preview's own signal makes its connected painter draw on the PDF printer,
        // which gives text that can be read back.
        emit ikkuna->paintRequested(&pdf);
        for (const QStringList& sivu : testing_support::pdfPages(pdf.outputFileName()))
            rivit << sivu;
        ikkuna->close();
        d.Peruuta->click();
    });
    frmTulostus::TulostaLannoitussuunnitelma(plan, printing::Lohkolista{}, &omistaja);
    EXPECT_EQ(lohkot, (QStringList{"Rantapelto ,    1002", "Mäki ,    1001"}));
    EXPECT_TRUE(rivit.contains("Viljelyhistoria")) << rivit.join('\n').toStdString();
    // Comparing the whole filtered list also fails on a second base parcel's heading or a repeated
    // one.
    EXPECT_EQ(rivit.filter("Peruslohko "), QStringList{"Peruslohko Mäki 1001"}) << rivit.join('\n').toStdString();
    EXPECT_EQ(rivit.filter(QRegularExpression("^20\\d\\d ")).size(), 4) << rivit.join('\n').toStdString();
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join('\n').toStdString();
}

} // namespace
