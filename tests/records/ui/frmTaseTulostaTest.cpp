/*
 * Checks the printout window of the nutrient balances, opened from the balance window over a plan
 * with entries for two years. Choosing a printout opens the buttons, and one year is then
 * previewed in a window of its own and saved as a PDF file when there is no printer. The steps are
 * nested: those for the printout window are set up inside those for the balance window, before its
 * cmdTulosta is clicked.
 */
#include "records/ui/frmTaseTulosta.h"

#include "common/ui/WhenShown.h"
#include "plandb/PlanFixture.h"
#include "plandb/Tasetiedot.h"
#include "records/ui/frmTase.h"
#include "support/PdfSaving.h"
#include "support/PdfText.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using common_ui_tests::whenShown;

class frmTaseTulostaTest : public testing_support::PlanFixture {
protected:
    frmTaseTulostaTest()
    {
        GLOBAL::state().Asetukset.Ohjelmakansio = testing_support::programFolder();
        GLOBAL::state().Asetukset.TaseTietokanta = testing_support::programFolder() + "tase_win.mdb";
        // One entry for each of two years, so the year box holds 2009, 2010 and, as its third
        // line, "Kaikki vuodet". Index 1 below is therefore the year 2010.
        for (qint16 vuosi : {2009, 2010}) {
            clsTaseTulosalkio t;
            t.iVuosi = vuosi;
            t.sLohkoPeruslohko = "1001";
            t.sLohkoNimi = "Kivikkorinteenpelto1";
            t.sLohkoKasvulohko = "1";
            t.sLohkoKorjuutapa = "Puinti";
            t.dLohkoAlaHa = 2.5;
            t.dLohkoNkgHaLannoituksesta = 100;
            t.dTulosSadonNkgHa = 60;
            qint32 avain = 0;
            // An EXPECT, since the ASSERT macros of gtest return from the function and cannot be
            // used in a constructor.
            EXPECT_TRUE(basTaselaskenta::TallennaTasetapahtuma(plan, avain, t));
        }
        platform::db::Database::closeIdle();
    }

    // Finds the preview by its title among the top-level windows. A closed window may still be in
    // that list, so only a visible one counts; nullptr means that no preview is open.
    static QWidget* esikatselu()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowTitle() == "Aravo tasetuloste")
                return w;
        return nullptr;
    }
};

// "Tulosta" of the balance window, the yearly printout with a year previewed;
// with "Kaikki vuodet" it only asks for one year.
TEST_F(frmTaseTulostaTest, TheYearlyBalancesPreviewedFromTheBalanceWindow)
{
    bool nahty = false;
    whenShown<frmTase>([&](frmTase& tase) {
        whenShown<frmTaseTulosta>([&](frmTaseTulosta& w) {
            nahty = true;
            EXPECT_EQ(w.windowTitle(), "Tulosta");
            for (QPushButton* nappi : {w.cmdEsikatsele, w.cmdTulosta, w.cmdSulje})
                EXPECT_FALSE(nappi->icon().isNull()) << nappi->text().toStdString();
            EXPECT_EQ(w.optVuodenTaseet->text(), "Vuoden \"VVVV\" taseet lohkoittain");
            for (QRadioButton* valinta : {w.optTasekirjaukset, w.optPitoisuudet, w.optOmatAnalyysit, w.optVuodenTaseet})
                EXPECT_FALSE(valinta->isChecked());
            // No printout is chosen at the start, so there is nothing to print or preview and both
            // buttons wait for an option.
            EXPECT_FALSE(w.cmdTulosta->isEnabled());
            EXPECT_FALSE(w.cmdEsikatsele->isEnabled());
            ASSERT_EQ(w.cmbVuosi->count(), 3);
            EXPECT_EQ(w.cmbVuosi->itemText(0), "2009");
            EXPECT_EQ(w.cmbVuosi->itemText(2), "Kaikki vuodet");

            QTest::mouseClick(w.optVuodenTaseet, Qt::LeftButton);
            EXPECT_TRUE(w.cmdEsikatsele->isEnabled());
            w.cmbVuosi->setCurrentIndex(1);
            w.cmdEsikatsele->click();
            EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join('|').toStdString();
            QWidget* ikkuna = esikatselu();
            ASSERT_NE(ikkuna, nullptr);
            EXPECT_TRUE(ikkuna->windowState() & Qt::WindowMaximized);
            // Closed here so that the nullptr expected near the end shows that "Kaikki vuodet"
            // opened no preview.
            ikkuna->close();
            // The preview writes the lines of the printout to tbTaseTuloste, and the one entry of
            // 2010 gives four of them.
            EXPECT_EQ(count("SELECT count(*) AS n FROM tbTaseTuloste"), 4);

            // Without a printer "Tulosta" saves the printout as a PDF file.
            {
                // Both helpers are named objects that live to the end of this block, and
                // cmdTulosta has to be clicked while they do.
                const testing_support::NoPrinter eiTulostinta;
                const QString pdf = folder.path("taseet.pdf");
                const testing_support::PdfSaveDialog tallennus(pdf);
                w.cmdTulosta->click();
                EXPECT_EQ(boxes.texts(), QStringList{"Tulostinta ei ole. Tallennetaanko tuloste PDF-tiedostoksi?"});
                EXPECT_EQ(tallennus.names, QStringList{"PELTOTASE 2010.pdf"});
                ASSERT_TRUE(testing_support::isPdf(pdf));
                // value(0) gives an empty list if the file has no pages, so the checks below fail
                // with a message instead of reading past the end.
                const QString teksti = testing_support::pdfPages(pdf).value(0).join('\n');
                EXPECT_TRUE(teksti.contains("PELTOTASE 2010")) << teksti.toStdString();
                EXPECT_TRUE(teksti.contains("1001 KOKO PERUSLOHKO TASE")) << teksti.toStdString();
                EXPECT_TRUE(teksti.contains("Peruslohko Kivikkorinteenpelto1 1001")) << teksti.toStdString();
                // nullptr means that no override cursor, such as a waiting cursor, is left on
                // after the saving.
                EXPECT_EQ(QApplication::overrideCursor(), nullptr);
                boxes.messages.clear();
            }

            w.cmbVuosi->setCurrentIndex(2);
            w.cmdEsikatsele->click();
            EXPECT_EQ(boxes.texts(), QStringList{"Valitse pudotuslistasta yksittäinen tulostettava vuosi."});
            EXPECT_EQ(esikatselu(), nullptr);
            w.cmdSulje->click();
        });
        // click() on a disabled button does nothing, and the printout window would then never
        // open.
        ASSERT_TRUE(tase.cmdTulosta->isEnabled());
        tase.cmdTulosta->click();
        tase.cmdSulje->click();
    });
    frmTase::NaytaTaselaskenta(plan);
    EXPECT_TRUE(nahty);
}

} // namespace
