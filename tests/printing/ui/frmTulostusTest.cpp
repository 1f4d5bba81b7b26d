/*
 * Drives the printing dialog the way a user would and checks what it shows, previews, writes to
 * the plan and saves as PDF. Apart from the memo form test, which renders a report directly, each
 * test hands its steps to whenShown and then opens the dialog with TulostaLannoitussuunnitelma.
 * The steps click through the dialog and close it with Peruuta, and the checks after the call look
 * at what is left behind. The fixture supplies the plan, a temporary program folder, the callbacks
 * of the parcel list and boxes, which holds the answers to message boxes and gathers their texts.
 */
#include "printing/ui/frmTulostus.h"
#include "common/ui/WhenShown.h"
#include "plandb/PlanFixture.h"
#include "platform/report/ui/ReportRunner.h"
#include "printing/Muistiinpanolomake.h"
#include "support/PdfSaving.h"
#include "support/PdfText.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

using common_ui_tests::whenShown;

class frmTulostusTest : public testing_support::PlanFixture {
protected:
    // Members are built before the body runs, so ohjelma already has its path here. With the
    // program folder set to it, the dialog finds only the report definitions a test has copied in.
    frmTulostusTest() { state().Asetukset.Ohjelmakansio = ohjelma.path(); }

    // The callbacks stand in for the plan window's parcel list: no parcel is selected, there is
    // one row, and a request to pick parcels is only recorded. The lambda holds this, so the list
    // must not outlive the test.
    printing::Lohkolista lista()
    {
        printing::Lohkolista l;
        l.valitutAvaimet = [] { return QList<qint32>{}; };
        l.rivit = [] { return QList<printing::Lohkolista::Rivi>{{1, 20}}; };
        l.valitseLohkot = [this](bool vapaat, std::optional<plandb::Kasviryhma> ryhma) {
            valitsimelle << printing::TulostusMalli::Lohkovalinta{vapaat, ryhma};
            return false;
        };
        return l;
    }

    // A definition under the printout's name, so that the preview has something to show.
    void maarittely(const QString& nimi) const
    {
        // A failed ASSERT returns from the function it stands in, which has to be void for that;
        // the report folder must exist before the copy, as QFile::copy makes no folders.
        ASSERT_TRUE(QDir().mkpath(ohjelma.path("raportitA10")));
        ASSERT_TRUE(QFile::copy(QString(ARAVO_TEST_DATA_DIR) + "/raportitA10/yhteenveto_a10.rpt",
                                ohjelma.path("raportitA10/" + nimi)));
    }

    // Looks the window up by its title among the visible top-level windows, because the dialog
    // hands out no pointer to its preview. Gives nullptr when no such window is showing.
    static QWidget* ikkunaNimelta(const QString& otsikko)
    {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible() && w->windowTitle() == otsikko)
                return w;
        }
        return nullptr;
    }

    testing_support::TestFolder ohjelma;
    // The arguments of each valitseLohkot call, in call order.
    QList<printing::TulostusMalli::Lohkovalinta> valitsimelle;
};

TEST_F(frmTulostusTest, OpensWithThePrintoutsOnTheirPagesAndTheFocusOnSulje)
{
    QWidget omistaja;
    // The steps have to be handed over before the dialog is opened: the call below comes back only
    // once Peruuta has closed it.
    whenShown<frmTulostus>([this](frmTulostus& d) {
        EXPECT_EQ(d.windowTitle(), "Tulostus");
        EXPECT_EQ(d.focusWidget(), d.Peruuta);
        EXPECT_EQ(d.Peruuta->text(), "Sulje");
        for (QPushButton* nappi : {d.cmdTulosta[0], d.cmdTulosta[1], d.Peruuta, d.cmdOhje})
            EXPECT_FALSE(nappi->icon().isNull()) << nappi->text().toStdString();
        EXPECT_EQ(d.tabTulosteet->tabText(0), "Suunnitelmien tulosteet");
        EXPECT_EQ(d.tabTulosteet->tabText(1), "Muut tulosteet");
        for (const printing::Tuloste& t : printing::Tulosteet()) {
            QRadioButton* o = d.optTulostettavatLohkot[t.numero];
            // The tab that holds a button follows from the printout's own page: 0 for the plan
            // printouts, 1 for the others.
            const int sivu = t.valilehti == printing::Valilehti::Suunnitelmat ? 0 : 1;
            EXPECT_TRUE(d.tabTulosteet->widget(sivu)->isAncestorOf(o)) << t.numero;
            EXPECT_EQ(o->text(), QString::fromUtf8(t.otsikko));
            // The plan has no planned parcel: its crop-plan printouts wait for one.
            const bool tyhja = printing::TulostusMalli::Tyhjat(state()).contains(t.numero);
            EXPECT_EQ(o->isEnabled(), t.rakennettu && !tyhja) << t.numero;
            EXPECT_EQ(o->toolTip(), t.rakennettu ? "" : "Tulossa myöhemmin") << t.numero;
        }
        EXPECT_EQ(d.chkVainKerralta->text(), " Lannoiteet vain kerralta:");
        EXPECT_FALSE(d.chkVainKerralta->isEnabled());
        EXPECT_FALSE(d.cmbMiltaKerralta->isEnabled()) << "enabled with its box";
        EXPECT_EQ(d.cmbMiltaKerralta->currentText(), "1");
        EXPECT_EQ(d.cmdTyhjiaRiveja->currentText(), "1 ");
        EXPECT_EQ(d.cmdTyhjiaRiveja->count(), 10);
        EXPECT_TRUE(d.cmdTayta102b->isEnabled());
        EXPECT_FALSE(d.cmdAvaaSelain->isEnabled()) << "no server address is set";
        EXPECT_FALSE(d.cmdAvaaSelain->toolTip().isEmpty());
        EXPECT_FALSE(d.chkVainValitut->isEnabled());

        d.tabTulosteet->setCurrentIndex(1);
        d.optTulostettavatLohkot[7]->click();
        EXPECT_TRUE(d.optTulostettavatLohkot[7]->isChecked());
        EXPECT_TRUE(d.chkVainValitut->isEnabled());
        // Goes through the list's valitseLohkot callback, which records one request; the check
        // after the dialog expects free choice true and no crop group.
        d.cmdValitse->click();
        // Choosing 11 has to release 7 and switch the controls over: the parcel choice goes grey
        // and chkVainKaytetyt becomes usable.
        d.optTulostettavatLohkot[11]->click();
        EXPECT_FALSE(d.optTulostettavatLohkot[7]->isChecked());
        EXPECT_FALSE(d.cmdValitse->isEnabled());
        EXPECT_TRUE(d.chkVainKaytetyt->isEnabled());
        d.Peruuta->click();
    });
    frmTulostus::TulostaLannoitussuunnitelma(plan, lista(), &omistaja);
    ASSERT_EQ(valitsimelle.size(), 1);
    EXPECT_EQ(valitsimelle[0], (printing::TulostusMalli::Lohkovalinta{true, std::nullopt}));
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join("\n").toStdString();
}

TEST_F(frmTulostusTest, PreviewOpensWhereTheScreenSaysAndStaysWithThePlanWindowAfterSulje)
{
    // The content of the definition does not matter here, only that a file with the name this
    // printout asks for exists.
    maarittely("lohkot_a10.rpt");
    // Held by pointer so that the plan window can be destroyed in the middle of the test, while
    // the preview is still open.
    auto omistaja = std::make_unique<QWidget>();
    // QPointer turns null when its widget is deleted, so the checks below can tell a living
    // preview from a destroyed one without touching freed memory.
    QPointer<QWidget> esikatselu;
    whenShown<frmTulostus>([&](frmTulostus& d) {
        d.tabTulosteet->setCurrentIndex(1);
        d.optTulostettavatLohkot[10]->click();
        d.cmdTulosta[0]->click();
        esikatselu = ikkunaNimelta("Aravo - esikatselu");
        ASSERT_NE(esikatselu, nullptr) << boxes.texts().join("\n").toStdString();
        // The expected place is worked out from the size of the screen the test runs on, so the
        // test holds for small screens, where the preview is maximized, as well as for large ones.
        const printing::Esikatselu odotettu = printing::Esikatselualue(d.screen()->size());
        EXPECT_EQ(bool(esikatselu->windowState() & Qt::WindowMaximized), odotettu.suurennettu);
        if (!odotettu.suurennettu) {
            EXPECT_EQ(esikatselu->geometry(), odotettu.alue);
        }
        EXPECT_TRUE(d.isVisible());
        d.Peruuta->click();
    });
    frmTulostus::TulostaLannoitussuunnitelma(plan, lista(), omistaja.get());
    ASSERT_FALSE(esikatselu.isNull()) << "the preview outlives the dialog";
    EXPECT_TRUE(esikatselu->isVisible());
    EXPECT_EQ(esikatselu->parentWidget(), omistaja.get());
    // Qt deletes child widgets with their parent, so the preview has to go here.
    omistaja.reset();
    EXPECT_TRUE(esikatselu.isNull()) << "and goes with the plan window";
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join("\n").toStdString();
}

// The farm summary rounded to 40 kg, previewed; another printout and back
// starts again from no rounding.
TEST_F(frmTulostusTest, FarmSummaryPreviewsWithTheChosenRounding)
{
    maarittely("yhteenveto_a10.rpt");
    ViljaYhteenvetoRivi ohra;
    ohra.Pala = 10;
    ohra.txtKasvilaji = "Ohra";
    // The empty first element puts the real row at index 1; the fertilizer table below is filled
    // the same way.
    state().ViljaYhteenveto = {{}, ohra};
    LannoiteTietue y3;
    y3.nimi = "Y 3";
    y3.NPK = "27-3-5";
    // Chosen so that the direction of rounding shows: 1010 / 40 = 25.25, and the row read at the
    // end holds 26 * 40 = 1040. Rounding to the nearest would give 1000.
    y3.kaytetty = 1010;
    state().LannoiteTaulukko = {{}, y3};
    QWidget omistaja;
    whenShown<frmTulostus>([&](frmTulostus& d) {
        QRadioButton* yhteenveto = d.optTulostettavatLohkot[3];
        EXPECT_EQ(yhteenveto->text(), "Tilan yhteenveto: summat, tilausmäärät");
        ASSERT_TRUE(yhteenveto->isEnabled());
        EXPECT_FALSE(d.optPyoristys[1]->isEnabled());
        yhteenveto->click();
        EXPECT_TRUE(d.optPyoristys[0]->isChecked());
        EXPECT_EQ(d.optPyoristys[1]->text(), "Pyöristetään 40 kg:aan");
        ASSERT_TRUE(d.optPyoristys[1]->isEnabled());
        d.optPyoristys[1]->click();
        EXPECT_EQ(d.cmdTulosta[0]->text(), "Esikatsele");
        d.cmdTulosta[0]->click();
        QWidget* esikatselu = ikkunaNimelta("Aravo - esikatselu");
        EXPECT_NE(esikatselu, nullptr) << boxes.texts().join("\n").toStdString();
        // A plain if instead of an ASSERT, which would leave the lambda before the click on
        // Peruuta that closes the dialog.
        if (esikatselu)
            esikatselu->close();

        d.tabTulosteet->setCurrentIndex(1);
        // Printout 10 takes no rounding, so choosing it must both disable the 40 kg option and
        // clear it; otherwise the old choice would still be on when the summary is chosen again.
        d.optTulostettavatLohkot[10]->click();
        EXPECT_FALSE(d.optPyoristys[1]->isEnabled());
        EXPECT_FALSE(d.optPyoristys[1]->isChecked());
        d.tabTulosteet->setCurrentIndex(0);
        yhteenveto->click();
        EXPECT_EQ(d.optPyoristys[0]->text(), "Ei pyöristetä");
        EXPECT_TRUE(d.optPyoristys[0]->isChecked());
        EXPECT_FALSE(d.optPyoristys[1]->isChecked());
        d.Peruuta->click();
    });
    frmTulostus::TulostaLannoitussuunnitelma(plan, lista(), &omistaja);
    // Previewing leaves its rows in the plan's YHTEENVETO table, so the rounded figure can be read
    // there after the dialog has closed. The label is four blanks, the name, two blanks and the
    // NPK values.
    auto rivi = db().prepare("SELECT sarake4 FROM YHTEENVETO WHERE sarake1 = '    Y 3  27-3-5'");
    ASSERT_TRUE(rivi.next());
    EXPECT_EQ(rivi.text("sarake4"), "1040");
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join("\n").toStdString();
}

// Without a printer "Tulosta" offers the printout as a PDF file named after it
// in the user's documents folder; "Ei" saves nothing. The preview saves it too.
TEST_F(frmTulostusTest, WithoutAPrinterThePrintoutIsSavedAsAPdfFile)
{
    lisaaLohko("Kotipelto", "4910012345", "1", 12.5f);
    ASSERT_TRUE(QDir().mkpath(ohjelma.path("raportitA10")));
    ASSERT_TRUE(QFile::copy(QString(ARAVO_TEST_DATA_DIR) + "/raportitA10/lohkot_a10.rpt",
                            ohjelma.path("raportitA10/lohkot_a10.rpt")));
    const QString asiakirjat = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    ASSERT_TRUE(QDir().mkpath(asiakirjat));
    const testing_support::NoPrinter eiTulostinta;
    const testing_support::TestFolder tallennukset;
    const QString pdf = tallennukset.path("perustiedot.pdf");
    const QString esikatselusta = tallennukset.path("esikatselusta.pdf");
    testing_support::PdfSaveDialog tallennus(pdf);
    // Answers are used up in the order given: the first click on Tulosta gets No, the second Yes.
    boxes.answer(common::Answer::No);
    boxes.answer(common::Answer::Yes);
    QWidget omistaja;
    whenShown<frmTulostus>([&](frmTulostus& d) {
        d.tabTulosteet->setCurrentIndex(1);
        d.optTulostettavatLohkot[10]->click();
        d.cmdTulosta[1]->click();
        EXPECT_TRUE(tallennus.names.isEmpty()) << "\"Ei\" asks for no file";
        d.cmdTulosta[1]->click();

        d.cmdTulosta[0]->click();
        QWidget* esikatselu = ikkunaNimelta("Aravo - esikatselu");
        ASSERT_NE(esikatselu, nullptr);
        auto* tallenna = esikatselu->findChild<QAction*>("tallennaPdf");
        ASSERT_NE(tallenna, nullptr);
        // Takes over the file dialog for the preview's save, so tallennus keeps just the one entry
        // from the Tulosta button that the checks below compare with.
        const testing_support::PdfSaveDialog toinen(esikatselusta);
        tallenna->trigger();
        esikatselu->close();
        d.Peruuta->click();
    });
    frmTulostus::TulostaLannoitussuunnitelma(plan, lista(), &omistaja);

    const QString kysymys = "Tulostinta ei ole. Tallennetaanko tuloste PDF-tiedostoksi?";
    EXPECT_EQ(boxes.texts(), (QStringList{kysymys, kysymys})) << "none from the preview";
    EXPECT_EQ(tallennus.titles, QStringList{"Tallenna PDF-tiedostona"});
    EXPECT_EQ(tallennus.names, QStringList{"Lohkojen perustiedot.pdf"});
    EXPECT_EQ(tallennus.folders, QStringList{QDir(asiakirjat).absolutePath()});
    EXPECT_EQ(tallennus.filters, QStringList{"PDF-tiedostot (*.pdf)"});
    for (const QString& tiedosto : {pdf, esikatselusta}) {
        SCOPED_TRACE(tiedosto.toStdString());
        ASSERT_TRUE(testing_support::isPdf(tiedosto));
        const QList<QStringList> sivut = testing_support::pdfPages(tiedosto);
        ASSERT_EQ(sivut.size(), 1);
        EXPECT_TRUE(sivut[0].join('\n').contains("Lohkojen perustiedot")) << sivut[0].join('\n').toStdString();
        EXPECT_TRUE(sivut[0].join('\n').contains("Kotipelto")) << sivut[0].join('\n').toStdString();
    }
}

// The memo form on paper: the chosen empty lines under each parcel's line.
TEST_F(frmTulostusTest, MemoFormLeavesEmptyLinesUnderEachParcel)
{
    lisaaLohko("Kotipelto", "4910012345", "1", 12.5f);
    lisaaLohko("Alho", "4910012346", "2", 3);
    // Writes the form's rows into the plan with three empty lines per parcel; the report then
    // reads them from the plan, so this must come before rendering.
    ASSERT_TRUE(basTULOSTE::TeeMuistiinpanolomake(plan, 3));
    platform::report::Report raportti;
    raportti.reportFile = testing_support::programFolder() + "raportitA10/muistiinpanot_kasin_a10.rpt";
    raportti.dataFile = plan;
    const QString pdf = ohjelma.path("muistiinpanot.pdf");
    platform::report::ui::renderToPdf(raportti, pdf);

    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    ASSERT_FALSE(pdftotext.isEmpty()) << "poppler-utils is installed by scripts/setup";
    QProcess prosessi;
    // With -layout the text keeps its lines as they stand on the page, blank ones included, which
    // the check needs; the last argument sends the text to standard output.
    prosessi.start(pdftotext, {"-layout", "-enc", "UTF-8", pdf, "-"});
    ASSERT_TRUE(prosessi.waitForFinished(30000));
    const QStringList rivit = QString::fromUtf8(prosessi.readAllStandardOutput()).split('\n');
    for (const QString lohko : {"Kotipelto: 12,50 ha", "Alho: 3,00 ha"}) {
        const auto loytyi =
            std::find_if(rivit.begin(), rivit.end(), [&](const QString& r) { return r.contains(lohko); });
        ASSERT_NE(loytyi, rivit.end()) << rivit.join("\n").toStdString();
        const qsizetype i = loytyi - rivit.begin();
        // Exactly the three lines after the parcel's own must be blank. Near the end of the text
        // mid returns fewer than three lines, and the comparison then fails instead of reading
        // past the end.
        EXPECT_EQ(rivit.mid(i + 1, 3), (QStringList{"", "", ""})) << rivit.join("\n").toStdString();
    }
}

} // namespace
