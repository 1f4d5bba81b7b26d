/*
 * Drives the form 102B editor, its landlord dialog and the form's PDF against a plan database in a
 * temporary folder. Windows that block their caller are handled by lambdas given to whenShown
 * before the call that opens them; a lambda works the widgets and closes the window, and the test
 * then reads table tb102b or the value handed back. The PDF tests skip the editor: they insert
 * rows, render the report, and compare the word positions reported by pdftotext with the boxes
 * computed by FormLayout. The landlord dialog and the file dialog runner outlive a single call, so
 * the tests that touch them put both back at their end.
 */
#include "printing/ui/frm102b.h"
#include "common/ScopedEnvironment.h"
#include "common/ui/Tiedostodialogi.h"
#include "common/ui/WhenShown.h"
#include "common/ui/frmInputBox.h"
#include "plandb/PlanFixture.h"
#include "platform/report/FormLayout.h"
#include "platform/report/Report.h"
#include "platform/report/ui/ReportRunner.h"
#include "printing/ui/frm102bVuokranantajat.h"
#include "printing/ui/frmTulostus.h"
#include "state/GLOBAL.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

using common_ui_tests::clickLine;
using common_ui_tests::whenShown;

// A plan with a cereal parcel planned as "Ohra" and a grass parcel, and a program
// folder holding the printout's definition.
class frm102bTest : public testing_support::PlanFixture {
protected:
    frm102bTest()
    {
        // The setting is given with a closing slash. It points into the temporary folder, so a
        // test can add or leave out files such as LajitJaLajikkeet.txt there without touching the
        // real program folder.
        state().Asetukset.Ohjelmakansio = ohjelma.path() + "/";
        EXPECT_TRUE(QDir().mkpath(ohjelma.path("raportitA10")));
        EXPECT_TRUE(QFile::copy(testing_support::programFolder() + "raportitA10/102b2012.rpt",
                                ohjelma.path("raportitA10/102b2012.rpt")));
        // The key handed back is needed below to tie this parcel to its crop row. The area 2.5
        // comes back in the editor as "2,50".
        const qint32 lohko = lisaaLohko("Kotipelto", "1000000001", "1", 2.5f);
        db().execute(
            "INSERT INTO VILJA (keyVilja, txtKasvilaji, lajikenimi, fKeySiemen) VALUES (1, 'Ohra', 'Vilde', 0)");
        // A parcel's crop is found by two values together: the table name in tauluTamaVuosi and
        // the row's key in fKeyTamaVuosi. The 1 bound here is the keyVilja of the row inserted
        // just above; a different number would leave the parcel pointing at no crop.
        db().prepare("UPDATE LOHKOT SET fKeyTamaVuosi = 1, tauluTamaVuosi = 'VILJA' WHERE keyLohko = ?1")
            .bind(1, lohko)
            .execute();
        // This parcel gets no crop link, yet filling the form from the plan still gives it a row,
        // which is why the first test expects two.
        lisaaLohko("Niitty", "1000000002", "2", 1.0f);
    }

    // An earlier plan whose form 102B holds the landlords, each a base-parcel id and a landlord.
    QString edellinenSuunnitelma(const QString& nimi, const QList<std::pair<QString, QString>>& vuokranantajat)
    {
        // Works on a fresh copy of the template, so the plan under test stays untouched. Keys run
        // 1, 2, 3 in the order of the list, and the same base parcel may appear more than once.
        // Each insert's statement ends with its loop round, before closeIdle is called on the
        // path.
        const QString polku = folder.copyTemplate(nimi);
        qint32 avain = 0;
        for (const auto& [peruslohko, vuokranantaja] : vuokranantajat)
            platform::db::Database::open(polku)
                .prepare("INSERT INTO tb102b (fdlAvain, fdsPeruslohkonTunnus, fdsVuokranantaja) VALUES (?1, ?2, ?3)")
                .bind(1, ++avain)
                .bind(2, peruslohko)
                .bind(3, vuokranantaja)
                .execute();
        platform::db::Database::closeIdle(polku);
        return polku;
    }

    // The file dialog answered with the path, as the user types it; the filters
    // it offered are kept when asked. The runner it replaces is returned.
    static common::ui::FileDialogRunner valitseTiedostoksi(const QString& polku, QStringList* suodattimet = nullptr)
    {
        // The lambda outlives this function, so the path is captured by value. The list behind
        // suodattimet is captured as a pointer and must live until the caller puts the returned
        // runner back.
        return common::ui::setFileDialogRunner([polku, suodattimet](QFileDialog& dialogi) {
            if (suodattimet)
                *suodattimet = dialogi.nameFilters();
            dialogi.show();
            // "fileNameEdit" is the name of the text field inside Qt's own widget dialog; a native
            // dialog has no such child. The -1 is then neither Accepted (1) nor Rejected (0).
            auto* nimi = dialogi.findChild<QLineEdit*>("fileNameEdit");
            if (!nimi)
                return -1;
            nimi->setText(polku);
            // Return in the name field makes the dialog accept the path by its own rules, so
            // result() tells whether it really took the file.
            QTest::keyClick(nimi, Qt::Key_Return);
            return dialogi.result();
        });
    }

    // Hidden windows are skipped, because a closed window can stay in Qt's top-level list. The
    // title must match exactly, and null means that no such window is showing.
    static QWidget* ikkunaNimelta(const QString& otsikko)
    {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible() && w->windowTitle() == otsikko)
                return w;
        }
        return nullptr;
    }

    // Kept apart from the fixture's plan folder, so a test can tell the program's folder from the
    // folders where plans lie.
    testing_support::TestFolder ohjelma;
};

TEST_F(frm102bTest, FillChooseACropRenumberAndPreviewTheForm)
{
    // The two handlers are nested because the windows are: TulostaLannoitussuunnitelma opens the
    // print dialog, and its button opens the editor. A failed ASSERT leaves just the lambda it
    // stands in, so the flags, set late in each handler, show afterwards that the handlers got
    // that far.
    QWidget omistaja;
    bool muokattu = false;
    bool esikatseltu = false;
    whenShown<frmTulostus>([&](frmTulostus& d) {
        whenShown<frm102b>([&](frm102b& e) {
            EXPECT_EQ(e.windowTitle(), "102b");
            EXPECT_EQ(e.lstRivit->count(), 0);
            EXPECT_FALSE(e.txtPeruslohkonTunnus->isEnabled()) << "nothing to type into without a row";
            EXPECT_EQ(e.chkRehulohko->text(), "Laajaperäistämispalkkioon oikeuttava  rehulohko");
            EXPECT_TRUE(e.cmbKasvivalikoima->isVisibleTo(&e));
            EXPECT_FALSE(e.cmbLajikkeet->isVisibleTo(&e)) << "no crop and variety file";

            e.cmdTaytaSuunnitelmasta->click();
            ASSERT_EQ(e.lstRivit->count(), 2);
            EXPECT_EQ(e.lstRivit->currentRow(), 0);
            // The crop is stored in the plan as "Ohra", but the form shows it under its own
            // catalogue's name, "Rehuohra".
            EXPECT_EQ(e.cmbKasvilaji->currentText(), "Rehuohra");
            EXPECT_EQ(e.txtLajike->text(), "Vilde");
            EXPECT_EQ(e.txtKasvulohkonAla->text(), "2,50");

            EXPECT_EQ(e.cmbKasvivalikoima->currentText(), "KOKO VALIKOIMA");
            ASSERT_EQ(e.cmbKasvilaji->count(), 172);
            const int kaura = e.cmbKasvilaji->findText("Kaura");
            // Setting the index from code does not emit activated, which Qt keeps for choices made
            // by the user. Without the emit below, the editor would not learn that the crop was
            // changed.
            e.cmbKasvilaji->setCurrentIndex(kaura);
            emit e.cmbKasvilaji->activated(kaura);
            e.txtKasvulohkonAla->clear();
            // Typed key by key, because setText would go past the key handling that turns the
            // point into a comma.
            QTest::keyClicks(e.txtKasvulohkonAla, "3.75");
            EXPECT_EQ(e.txtKasvulohkonAla->text(), "3,75") << "a point types the decimal comma";
            e.chkRehulohko->click();
            // Button index 1 gives the value "2". The same "2" is read back from fdsLohkonOmistus
            // at the end of the test.
            e.cmdOmistus[1]->click();
            EXPECT_EQ(e.cmbOmistuksessa->currentText(), "2");

            // Has to be registered before cmdNumero is clicked, since the click opens the question
            // and goes on once it is answered.
            whenShown<frmInputBox>([](frmInputBox& kysymys) {
                EXPECT_EQ(kysymys.lblKehote->text(), "Anna uusi rivin numero.");
                kysymys.txtVastaus->setText("5");
                kysymys.cmdHyvaksy->click();
            });
            e.cmdNumero->click();
            ASSERT_EQ(e.lstRivit->count(), 2);
            // With number 5 the edited row sorts after the other one and moves from index 0 to
            // index 1. An editor that kept the old index would now show the wrong parcel.
            EXPECT_EQ(e.lstRivit->item(1)->text(), "5");
            EXPECT_EQ(e.lstRivit->currentRow(), 1) << "the row is found again by its key";
            EXPECT_EQ(e.cmbKasvilaji->currentText(), "Kaura");
            muokattu = true;
            e.cmdSulje->click();
        });
        d.tabTulosteet->setCurrentIndex(1);
        d.cmdTayta102b->click();
        EXPECT_TRUE(d.optTulostettavatLohkot[9]->isChecked()) << "printout 9 is chosen afterwards";
        d.cmdTulosta[0]->click();
        // Looked up while the print dialog is still open. The window itself is not needed later,
        // so just the answer is kept.
        esikatseltu = ikkunaNimelta("Aravo - esikatselu") != nullptr;
        d.Peruuta->click();
    });
    frmTulostus::TulostaLannoitussuunnitelma(plan, {}, &omistaja);
    EXPECT_TRUE(muokattu);
    EXPECT_TRUE(esikatseltu);
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join("\n").toStdString();

    // Found by its new number. The base parcel 1000000001 shows that the renumbered row is still
    // the first parcel's, and the rest that each edit made in the editor landed on it: the typed
    // "3,75" is stored as the number 3.75 and the ticked box as 1.
    auto rivi = db().prepare("SELECT * FROM tb102b WHERE fdiRivinNro = 5");
    ASSERT_TRUE(rivi.next());
    EXPECT_EQ(rivi.text("fdsPeruslohkonTunnus"), "1000000001");
    EXPECT_EQ(rivi.text("fdsKasvi"), "Kaura");
    EXPECT_EQ(rivi.text("fdsLohkonOmistus"), "2");
    EXPECT_EQ(rivi.value("fdiRehulohko"), QVariant(qint64(1)));
    EXPECT_EQ(rivi.value("fddKasvulohkonAla"), QVariant(3.75));
}

// A row is shown as it is stored: an area the row has is spelled with two
// decimals, one it lacks stays empty, and leaving the rows writes no area that
// nobody typed.
TEST_F(frm102bTest, ARowWithoutAnAreaKeepsItEmptyWhenShownAndLeft)
{
    db().execute("INSERT INTO tb102b (fdlAvain, fdiRivinNro, fdsPeruslohkonTunnus, fdsKasvi, fddKasvulohkonAla) "
                 "VALUES (1, 1, '1000000001', 'Ohra', NULL), (2, 2, '1000000002', 'Kaura', 2.5)");
    QWidget omistaja;
    bool nahty = false;
    whenShown<frmTulostus>([&](frmTulostus& d) {
        whenShown<frm102b>([&](frm102b& e) {
            ASSERT_EQ(e.lstRivit->count(), 2);
            const QString alat[] = {"", "2,50"};
            // Going 0, 1, 0 shows the empty area once more right after a row that has one. A box
            // that was not cleared between rows would then read "2,50" on row 0.
            for (int i : {0, 1, 0}) {
                e.lstRivit->setCurrentRow(i);
                EXPECT_EQ(e.txtKasvulohkonAla->text(), alat[i]) << "row " << i;
            }
            nahty = true;
            e.cmdSulje->click();
        });
        d.tabTulosteet->setCurrentIndex(1);
        d.cmdTayta102b->click();
        d.Peruuta->click();
    });
    frmTulostus::TulostaLannoitussuunnitelma(plan, {}, &omistaja);
    EXPECT_TRUE(nahty);
    // Row 1 must still hold Null, not 0 or an empty text, after having been shown and left twice.
    auto alat = db().prepare("SELECT fddKasvulohkonAla AS ala FROM tb102b ORDER BY fdiRivinNro");
    ASSERT_TRUE(alat.next());
    EXPECT_TRUE(alat.value("ala").isNull()) << alat.value("ala").toString().toStdString();
    ASSERT_TRUE(alat.next());
    EXPECT_EQ(alat.value("ala"), QVariant(2.5));
}

// Browsing the rows and closing the editor writes nothing: an area with more
// decimals than its box shows keeps them, as does every other stored value.
TEST_F(frm102bTest, BrowsingTheRowsChangesNothing)
{
    // The areas are picked so that writing the shown text back would be noticed: 2.3456 shows as
    // "2,35" and would be stored as 2.35, and 0.125 has a third decimal that two cannot hold. The
    // Null and the plain 12.5 cover the other cases.
    db().execute("INSERT INTO tb102b (fdlAvain, fdiRivinNro, fdsPeruslohkonTunnus, fdsKasvi, fddKasvulohkonAla) "
                 "VALUES (1, 1, '1000000001', 'Ohra', 2.3456), (2, 2, '1000000002', 'Kaura', 0.125), "
                 "(3, 3, '1000000003', 'Vehnä', NULL), (4, 4, '1000000004', 'Ruis', 12.5)");
    // Every value of every row with its type, Null as "NULL".
    const auto taulu = [this] {
        QStringList rivit;
        auto q = db().prepare("SELECT * FROM tb102b ORDER BY fdlAvain");
        while (q.next()) {
            QStringList rivi;
            for (int i = 0; i < q.columnCount(); ++i) {
                const QVariant arvo = q.valueAt(i);
                // The type name is part of the text, so a number rewritten as a string differs
                // even when its digits are the same: "1:qlonglong" against "1:QString". An empty
                // string gives ":QString" and so stays apart from "NULL".
                rivi << (arvo.isNull() ? QString("NULL") : arvo.toString() + ":" + arvo.typeName());
            }
            rivit << rivi.join('|');
        }
        return rivit;
    };
    // Taken after the inserts and before any window opens, so a difference at the end can come
    // just from the browsing.
    const QStringList ennen = taulu();
    QWidget omistaja;
    QStringList naytetyt;
    whenShown<frmTulostus>([&](frmTulostus& d) {
        whenShown<frm102b>([&](frm102b& e) {
            // The first four steps show each row once, so naytetyt[i] is the area of row i up to
            // index 3. The last two return to rows that have already been left, where a value
            // written on leaving would show.
            for (int i : {0, 1, 2, 3, 1, 0}) {
                e.lstRivit->setCurrentRow(i);
                naytetyt << e.txtKasvulohkonAla->text();
            }
            e.cmdSulje->click();
        });
        d.tabTulosteet->setCurrentIndex(1);
        d.cmdTayta102b->click();
        d.Peruuta->click();
    });
    frmTulostus::TulostaLannoitussuunnitelma(plan, {}, &omistaja);
    // Six texts mean that the handler ran through its loop; the indexes used below depend on it.
    ASSERT_EQ(naytetyt.size(), 6);
    EXPECT_EQ(naytetyt[0], "2,35");
    EXPECT_EQ(naytetyt[2], "");
    EXPECT_EQ(naytetyt[3], "12,50");
    EXPECT_EQ(taulu(), ennen);
}

TEST_F(frm102bTest, TheCropFileReplacesTheCatalogueAndOffersTheCropsVarieties)
{
    // Written before the form is constructed, since the widgets' visibility is checked straight
    // after. A crop line has its name in the second field and a variety line in the fourth, and
    // the first field ties them together: A gives Ohra with Vilde and Kustaa, B gives Kaura with
    // Roope. The "#" line adds no crop, so the box holds two.
    ohjelma.write("LajitJaLajikkeet.txt", "A|Ohra||\nA|||Vilde\nA|||Kustaa\n#|||\nB|Kaura||\nB|||Roope\n");
    frm102b e(plan, nullptr);
    // The form is not shown in this test. isVisibleTo tells whether a widget would be visible if
    // the form were, where isVisible would be false for all of them.
    EXPECT_FALSE(e.cmbKasvivalikoima->isVisibleTo(&e));
    EXPECT_FALSE(e.lblKasvivalikoima->isVisibleTo(&e));
    EXPECT_TRUE(e.cmbLajikkeet->isVisibleTo(&e));
    ASSERT_EQ(e.cmbKasvilaji->count(), 2);
    // The fields take input once there is a row to hold it, so a row is added before a crop is
    // chosen.
    e.cmdUusiRivi->click();
    ASSERT_EQ(e.lstRivit->count(), 1);
    EXPECT_TRUE(e.txtLajike->isEnabled());
    e.cmbKasvilaji->setCurrentIndex(0);
    emit e.cmbKasvilaji->activated(0);
    ASSERT_EQ(e.cmbLajikkeet->count(), 2);
    // The signal carries the index to use: 1 is the second variety of Ohra, "Kustaa".
    emit e.cmbLajikkeet->activated(1);
    EXPECT_EQ(e.txtLajike->text(), "Kustaa");
    e.cmdSulje->click();
    auto rivi = db().prepare("SELECT * FROM tb102b");
    ASSERT_TRUE(rivi.next());
    EXPECT_EQ(rivi.text("fdsKasvi"), "Ohra");
    EXPECT_EQ(rivi.text("fdsLajike"), "Kustaa");
}

// A word of the PDF's text with its rectangle in points.
struct Sana {
    QString teksti;
    QRectF alue;
};

// Runs pdftotext, which writes each word with its corner coordinates to standard output, and picks
// the words out with a pattern. They come in the tool's order, not necessarily reading order, so
// sanatAlueella sorts them. The text is taken as it stands in the HTML: an "&" would arrive as
// "&amp;".
QList<Sana> pdfinSanat(const QString& pdf)
{
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    EXPECT_FALSE(pdftotext.isEmpty()) << "poppler-utils is installed by scripts/setup";
    QProcess ohjelma;
    ohjelma.start(pdftotext, {"-bbox", "-enc", "UTF-8", pdf, "-"});
    EXPECT_TRUE(ohjelma.waitForFinished());
    const QString html = QString::fromUtf8(ohjelma.readAllStandardOutput());
    // Coordinates are matched as digits and points without a sign, so a word placed at a negative
    // position is left out and a test looking for it fails.
    static const QRegularExpression sana(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    QList<Sana> sanat;
    for (auto osuma = sana.globalMatch(html); osuma.hasNext();) {
        const auto m = osuma.next();
        sanat << Sana{m.captured(5), QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                            QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))};
    }
    return sanat;
}

TEST_F(frm102bTest, PdfPutsTheFirstRowsTextsInsideTheirBoxes)
{
    db().execute(
        "INSERT INTO tb102b (fdlAvain, fdiRivinNro, fdsKasvi, fddKasvulohkonAla) VALUES (1, 1, 'Rehuohra', 12.5)");
    // The same Report is rendered to the PDF and then prepared again for the layout, so the
    // measured words and the expected boxes describe the same form and the same data.
    platform::report::Report raportti;
    raportti.reportFile = ohjelma.path("raportitA10/102b2012.rpt");
    raportti.dataFile = plan;
    const QString pdf = folder.path("102b.pdf");
    platform::report::ui::renderToPdf(raportti, pdf);

    const platform::report::ReportModel malli = raportti.prepare();
    const platform::report::FormLayout asettelu(malli);
    // The box of a column in the first band, in points on the page (15 mm margins).
    const auto laatikko = [&](int sarake) {
        // There are 72 points and 254 tenths of a millimetre to an inch. The 15 mm margin is 150
        // tenths, which gives about 42.5 points.
        const double pt = 72.0 / 254.0; // a tenth of a millimetre
        const double reuna = 150 * pt;
        // top(), left() and right() are in tenths of a millimetre, while bandTop and bandPitch are
        // in millimetres and need the factor 10.
        const double yla = asettelu.top() + asettelu.form().bandTop * 10;
        return QRectF(reuna + asettelu.left(sarake) * pt, reuna + yla * pt,
                      (asettelu.right(sarake) - asettelu.left(sarake)) * pt, asettelu.form().bandPitch * 10 * pt);
    };
    const QList<Sana> sanat = pdfinSanat(pdf);
    // Both texts are free of blanks, because pdftotext splits at blanks and the search below
    // compares single words. The stored 12.5 is printed as "12,50".
    const std::pair<const char*, int> odotetut[] = {{"Rehuohra", 5}, {"12,50", 4}};
    for (const auto& [teksti, sarake] : odotetut) {
        const auto loydetty =
            std::find_if(sanat.begin(), sanat.end(), [&teksti = teksti](const Sana& s) { return s.teksti == teksti; });
        ASSERT_NE(loydetty, sanat.end()) << teksti;
        // Half a point of slack, under 0.2 mm, on each side takes up rounding in the coordinates.
        const QRectF ruutu = laatikko(sarake).adjusted(-0.5, -0.5, 0.5, 0.5);
        EXPECT_TRUE(ruutu.contains(loydetty->alue))
            << teksti << " at " << loydetty->alue.left() << "," << loydetty->alue.top() << " - "
            << loydetty->alue.right() << "," << loydetty->alue.bottom() << " outside " << ruutu.left() << ","
            << ruutu.top() << " - " << ruutu.right() << "," << ruutu.bottom();
    }
}

// The words of the PDF inside a rectangle, line by line from the top and each line
// from the left, joined by blanks; a line that ends at a hyphen goes on without one.
QString sanatAlueella(const QList<Sana>& sanat, const QRectF& alue)
{
    QList<Sana> sisalla;
    for (const Sana& s : sanat) {
        // The centre decides, so a word whose rectangle slightly crosses a border still counts for
        // one box and not for its neighbour too.
        if (alue.contains(s.alue.center()))
            sisalla << s;
    }
    std::sort(sisalla.begin(), sisalla.end(), [](const Sana& a, const Sana& b) {
        // Words count as one line when their tops differ by at most half the lower word's height:
        // with heights 8 and 6 the limit is 3. This keeps words together whose rectangles start at
        // slightly different heights.
        const double rivi = std::min(a.alue.height(), b.alue.height()) / 2;
        if (std::abs(a.alue.top() - b.alue.top()) > rivi)
            return a.alue.top() < b.alue.top();
        return a.alue.left() < b.alue.left();
    });
    QStringList tekstit;
    for (const Sana& s : sisalla)
        tekstit << s.teksti;
    // Undoes a break after a hyphen: "Ylä-" above "Mäkelän" is joined as "Ylä- Mäkelän" and
    // becomes "Ylä-Mäkelän". A text that really had a blank after a hyphen would lose it as well,
    // so texts compared with this result must not contain one.
    return tekstit.join(' ').replace("- ", "-");
}

// The names of a form row at the full width of their fields, and a name just too
// long for its box ("Isoniitty 15" beside "Isoniitty 1"), print whole in their
// boxes, in smaller letters or over two lines, never cut into something that
// reads as another value; every heading prints whole in its box, its words never
// broken.
TEST_F(frm102bTest, PdfPrintsNamesAtFullWidthAndHeadingsWhole)
{
    const QString nimi = "Isoniitty 15 Ylä-Mäkelän ranta";
    const QString vuokranantaja = "Pöyhönen-Äimälä Jääskeläinen Öhman perikunta Ähtärinjärvi 15";
    const QString kasvi = "Seoskasvusto, valkuaiskasvit yli 50% ja viljaa, säilörehuksi Äänekoski";
    const QString lajike = "Jyvä-Ähkyn ölykkä äimistys Öljyiset 1234";
    const QString sopimus = "Erityistuki 2015-2020 Äijälä A";
    // The lengths are pinned so that editing a sample text cannot quietly make it shorter than the
    // width the test is about.
    ASSERT_EQ(nimi.size(), 30);
    ASSERT_EQ(vuokranantaja.size(), 60);
    ASSERT_EQ(kasvi.size(), 70);
    ASSERT_EQ(lajike.size(), 40);
    ASSERT_EQ(sopimus.size(), 30);
    db().prepare("INSERT INTO tb102b (fdlAvain, fdiRivinNro, fdsPeruslohkonTunnus, fdsPeruslohkonNimi, "
                 "fdsKasvulohkonTunnus, fddKasvulohkonAla, fdsKasvi, fdsLajike, fdsLohkollaErityistukisopimus, "
                 "fdsVuokranantaja) VALUES (1, 1, ?1, ?2, ?3, 12345.67, ?4, ?5, ?6, ?7)")
        .bind(1, QString("49100123451234567890"))
        .bind(2, nimi)
        .bind(3, QString("Öljymäki 9"))
        .bind(4, kasvi)
        .bind(5, lajike)
        .bind(6, sopimus)
        .bind(7, vuokranantaja)
        .execute();
    db().execute("INSERT INTO tb102b (fdlAvain, fdiRivinNro, fdsPeruslohkonNimi) VALUES (2, 2, 'Isoniitty 15')");
    db().execute("INSERT INTO tb102b (fdlAvain, fdiRivinNro, fdsPeruslohkonNimi) VALUES (3, 3, 'Isoniitty 1')");
    platform::report::Report raportti;
    raportti.reportFile = ohjelma.path("raportitA10/102b2012.rpt");
    raportti.dataFile = plan;
    const QString pdf = folder.path("102b.pdf");
    platform::report::ui::renderToPdf(raportti, pdf);

    const platform::report::ReportModel malli = raportti.prepare();
    const platform::report::FormLayout asettelu(malli);
    // A box of a column in points on the page (15 mm margins), from its top in tenths of a millimetre.
    const auto laatikko = [&](int sarake, double yla, double korkeus) {
        const double pt = 72.0 / 254.0;
        const double reuna = 150 * pt;
        return QRectF(reuna + asettelu.left(sarake) * pt, reuna + (asettelu.top() + yla) * pt,
                      (asettelu.right(sarake) - asettelu.left(sarake)) * pt, korkeus * pt);
    };
    // Band 0 is the first row, and each further row lies one bandPitch lower. The definition's
    // millimetres are turned into tenths here.
    const auto kaista = [&](int sarake, int rivi) {
        const platform::report::FormDefinition& l = asettelu.form();
        return laatikko(sarake, (l.bandTop + rivi * l.bandPitch) * 10, l.bandPitch * 10);
    };
    const QList<Sana> sanat = pdfinSanat(pdf);
    // Row counted from 0, column counted from 0, and the text. Rows 0, 1 and 2 are the records
    // numbered 1, 2 and 3.
    const std::tuple<int, int, QString> odotetut[] = {
        {0, 1, "49100123451234567890"},
        {0, 2, nimi},
        {0, 3, "Öljymäki 9"},
        {0, 4, "12345,67"},
        {0, 5, kasvi},
        {0, 6, lajike},
        {0, 9, sopimus},
        {0, 14, vuokranantaja},
        {1, 2, "Isoniitty 15"},
        {2, 2, "Isoniitty 1"},
    };
    // The whole content of the box is compared, so a missing word fails, and so does a stray one
    // from a neighbouring box.
    for (const auto& [rivi, sarake, teksti] : odotetut)
        EXPECT_EQ(sanatAlueella(sanat, kaista(sarake, rivi)), teksti) << rivi << ", " << sarake;

    // Goes through the columns without data too. simplified() turns line breaks and repeated
    // blanks in the heading into single blanks, the way sanatAlueella joins the words it finds.
    for (int sarake = 0; sarake < int(malli.columns.size()); ++sarake) {
        const QString otsikko = malli.columns[sarake].heading;
        const QRectF ruutu = laatikko(sarake, asettelu.form().headingTop * 10, asettelu.form().headingHeight * 10);
        EXPECT_EQ(sanatAlueella(sanat, ruutu), otsikko.simplified()) << sarake;
        // A heading may be shrunk to fit its box, but not below 70 per cent of its size.
        EXPECT_GE(asettelu.heading(sarake).scale, 0.7) << otsikko.toStdString() << " stays legible";
    }
}

// "Hae" takes the landlord of the base parcel from an earlier plan; the dialog
// keeps its list for the next call, and closing it leaves the field as typed.
// The short list then gives a stored landlord back.
TEST_F(frm102bTest, TheLandlordComesFromAnEarlierPlanOrTheShortList)
{
    // The current parcel's landlord is stored second, and the name contains quotation marks, which
    // must come through the database, the list and the text field unchanged.
    const QString edellinen =
        edellinenSuunnitelma("edellinen.s10", {{"1000000009", "Laine"}, {"1000000001", "Mäkelä \"Pekka\""}});
    QStringList suodattimet;
    const auto aiempi = valitseTiedostoksi(edellinen, &suodattimet);

    frm102b e(plan, nullptr);
    e.show();
    e.cmdTaytaSuunnitelmasta->click();
    ASSERT_EQ(e.txtPeruslohkonTunnus->text(), "1000000001");
    e.txtVuokranantaja->setText("Oma");
    // The first opening: no plan has been read yet, so the list is empty.
    whenShown<frm102bVuokranantajat>([](frm102bVuokranantajat& d) {
        EXPECT_EQ(d.windowTitle(), "Edellisen suunnitelman vuokranantajat");
        EXPECT_EQ(d.lblVerrattavaPeruslohko->text(), "1000000001");
        EXPECT_EQ(d.lswVuokranantajat->topLevelItemCount(), 0);
        d.cmdPeruuta->click();
    });
    e.cmdHaeVuokranantajat->click();
    EXPECT_EQ(e.txtVuokranantaja->text(), "Oma") << "closing the dialog keeps what was typed";

    whenShown<frm102bVuokranantajat>([](frm102bVuokranantajat& d) {
        // This click goes through the replaced file dialog, which answers with the earlier plan
        // and fills suodattimet on the way.
        d.cmdHae->click();
        ASSERT_EQ(d.lswVuokranantajat->topLevelItemCount(), 2);
        EXPECT_EQ(d.lswVuokranantajat->headerItem()->text(0), "Peruslohko");
        const int leveys = d.lswVuokranantajat->viewport()->width();
        // The two columns take 45 and 52 per cent, 97 in all, so a little of the view's width is
        // left over. The integer division repeats the rounding expected of the dialog.
        EXPECT_EQ(d.lswVuokranantajat->columnWidth(0), leveys * 45 / 100);
        EXPECT_EQ(d.lswVuokranantajat->columnWidth(1), leveys * 52 / 100);
        clickLine(*d.lswVuokranantajat, d.lswVuokranantajat->topLevelItem(0));
        d.cmdOK->click();
    });
    e.cmdHaeVuokranantajat->click();
    EXPECT_EQ(suodattimet, QStringList{"suunnitelmat (*.s10 *.s90 *.s80)"});
    EXPECT_EQ(e.txtVuokranantaja->text(), "Mäkelä \"Pekka\"");

    e.txtVuokranantaja->clear();
    // The third opening reads no file; what it shows was left by the second.
    whenShown<frm102bVuokranantajat>([](frm102bVuokranantajat& d) {
        const auto valitut = d.lswVuokranantajat->selectedItems();
        ASSERT_EQ(valitut.size(), 1) << "the list read before is there, the parcel's landlord chosen";
        EXPECT_EQ(valitut.first()->text(1), "Mäkelä \"Pekka\"");
        d.cmdOK->click();
    });
    e.cmdHaeVuokranantajat->click();
    EXPECT_EQ(e.txtVuokranantaja->text(), "Mäkelä \"Pekka\"");

    EXPECT_EQ(e.cmdVarastoi->toolTip(), "Lisää listaan");
    EXPECT_EQ(e.cmdPalauta->toolTip(), "Hae listasta");
    // Storing the same landlord twice adds one line. With "Laine" after it the count is 2, and the
    // newest line is the current one.
    e.cmdVarastoi->click();
    e.cmdVarastoi->click();
    e.txtVuokranantaja->setText("Laine");
    e.cmdVarastoi->click();
    ASSERT_EQ(e.lstVuokranantajat->count(), 2);
    EXPECT_EQ(e.lstVuokranantajat->currentRow(), 1);
    e.txtVuokranantaja->clear();
    clickLine(*e.lstVuokranantajat, e.lstVuokranantajat->item(0));
    e.cmdPalauta->click();
    EXPECT_EQ(e.txtVuokranantaja->text(), "Mäkelä \"Pekka\"");
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join("\n").toStdString();

    // Both outlast this test: the replaced runner would answer the next test's file dialog, and
    // the kept dialog would open there with this list.
    common::ui::setFileDialogRunner(aiempi);
    frm102bVuokranantajat::Pura();
}

// Two landlords of sixty characters that differ only at their ends both show
// whole once the list is read, and again when the dialog next opens, on a
// large screen; on a small one the dialog keeps inside the screen's work area
// and the whole name is in the line's tooltip.
TEST_F(frm102bTest, TheLandlordDialogIsWideEnoughForItsLongestNameWithinItsScreen)
{
    const QString pekka = "Mäkelän ja Kuusiston perikunta, asiamies Ylä-Rantalan Pekka.";
    const QString paavo = "Mäkelän ja Kuusiston perikunta, asiamies Ylä-Rantalan Paavo.";
    ASSERT_EQ(pekka.size(), 60);
    // The first two lines belong to the same base parcel and have equally long names that differ
    // in the last word, so a cut-off name could not be told from the other. The long parcel id in
    // the third makes column 0 need room too.
    const QString edellinen = edellinenSuunnitelma(
        "pitkat.s10", {{"1000000001", pekka}, {"1000000001", paavo}, {"PL-1000000001-ALUE-2", "Laine"}});
    const auto aiempi = valitseTiedostoksi(edellinen);
    QScreen* suuri = nullptr;
    QScreen* pieni = nullptr;
    // The screens are found by name, so the test platform must provide one called 2560x1440 and
    // one called 640x480.
    for (QScreen* naytto : QGuiApplication::screens()) {
        if (naytto->name() == "2560x1440")
            suuri = naytto;
        else if (naytto->name() == "640x480")
            pieni = naytto;
    }
    ASSERT_TRUE(suuri && pieni) << "the test screens";

    // Within the work area of its screen; on a large one each column as wide as
    // its widest line, on a small one as wide as the area.
    const auto tarkista = [](frm102bVuokranantajat& d, QScreen* naytto, bool tilaa) {
        EXPECT_EQ(d.screen(), naytto);
        const QRect alue = naytto->availableGeometry();
        // The frame is measured, not just the contents, so the title bar and borders must fit the
        // work area too.
        const QRect ikkuna = d.frameGeometry();
        EXPECT_TRUE(alue.contains(ikkuna)) << "the dialog at " << ikkuna.x() << ", " << ikkuna.y() << " is "
                                           << ikkuna.width() << " x " << ikkuna.height();
        QTreeWidget& lista = *d.lswVuokranantajat;
        ASSERT_EQ(lista.topLevelItemCount(), 3);
        if (tilaa) {
            // The width a column's widest line takes, as the view measures its lines.
            const QAbstractItemView& nakyma = lista;
            // Asked through the base class, because QTreeView makes sizeHintForColumn protected
            // while QAbstractItemView has it public.
            for (int sarake : {0, 1})
                EXPECT_GE(lista.columnWidth(sarake), nakyma.sizeHintForColumn(sarake)) << "column " << sarake;
        } else {
            EXPECT_EQ(ikkuna.width(), alue.width());
        }
        for (int i = 0; i < lista.topLevelItemCount(); ++i)
            EXPECT_EQ(lista.topLevelItem(i)->toolTip(1), lista.topLevelItem(i)->text(1));
    };

    // The dialog shows on the screen it is placed on.
    const auto naytolle = [](QScreen* naytto) {
        // The kept dialog is placed before it is opened. move() sets the top left corner, so half
        // the dialog's own size is taken off the centre of the work area.
        frm102bVuokranantajat& d = frm102bVuokranantajat::lomake();
        d.move(naytto->availableGeometry().center() - d.rect().center());
    };
    naytolle(suuri);
    whenShown<frm102bVuokranantajat>([&](frm102bVuokranantajat& d) {
        d.cmdHae->click();
        tarkista(d, suuri, true);
        EXPECT_GT(d.lswVuokranantajat->columnWidth(1), d.fontMetrics().horizontalAdvance(pekka));
        d.cmdPeruuta->click();
    });
    // A cancelled dialog gives nullopt, which a caller can tell from a landlord that is an empty
    // text.
    EXPECT_EQ(frm102bVuokranantajat::HaeVuokranantaja("1000000001"), std::nullopt);
    whenShown<frm102bVuokranantajat>([&](frm102bVuokranantajat& d) {
        tarkista(d, suuri, true);
        d.cmdPeruuta->click();
    });
    frm102bVuokranantajat::HaeVuokranantaja("1000000001");
    // Drops the dialog with its list and its size, so the small screen starts afresh and the first
    // round below has to read the plan again.
    frm102bVuokranantajat::Pura();

    naytolle(pieni);
    // The first round reads the plan and the second opens with the list that was kept; the size
    // must hold both times.
    for (int kerta = 0; kerta < 2; ++kerta) {
        whenShown<frm102bVuokranantajat>([&](frm102bVuokranantajat& d) {
            if (kerta == 0)
                d.cmdHae->click();
            tarkista(d, pieni, false);
            d.cmdPeruuta->click();
        });
        frm102bVuokranantajat::HaeVuokranantaja("1000000001");
    }
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join("\n").toStdString();

    common::ui::setFileDialogRunner(aiempi);
    frm102bVuokranantajat::Pura();
}

// "Avaa edel..." looks for the earlier plan where the plan choosers look for
// one: in the previous version's folder when there is one, else where the
// registered plans lie, else in the user's plans folder; never in the
// program's own folder.
TEST_F(frm102bTest, TheEarlierPlanIsLookedForWhereTheUsersPlansAre)
{
    // HOME is moved into the test's folder, so a search that starts from the home folder cannot
    // reach the real one. The paths are cleaned because they are later compared as plain strings.
    const QString koti = QDir::cleanPath(folder.path("koti"));
    const common_tests::ScopedEnvironment env("HOME", QFile::encodeName(koti));
    const QString omat = QDir::cleanPath(folder.path("koti/Suunnitelmat"));
    ASSERT_TRUE(QDir().mkpath(omat) && QDir().mkpath(koti + "/Tilat"));
    GLOBAL::State& tila = GLOBAL::state();
    tila.Asetukset.Suunnitelmakansio = omat + "/";
    // The registered plan lies in a different folder from the plans folder in the settings, so the
    // starting folder tells which of the two was used.
    const QString rekisteroity = folder.copyTemplate("koti/Tilat/Tila.s10");

    QString alku;
    // Notes the folder in which the dialog would start and cancels, so no plan is read. alku is
    // held by reference, so the old runner has to be back before it goes out of scope.
    const auto aiempi = common::ui::setFileDialogRunner([&alku](QFileDialog& dialogi) {
        alku = dialogi.directory().absolutePath();
        return int(QDialog::Rejected);
    });
    const auto avaa = [] {
        whenShown<frm102bVuokranantajat>([](frm102bVuokranantajat& d) {
            d.cmdHae->click();
            d.cmdPeruuta->click();
        });
        frm102bVuokranantajat::HaeVuokranantaja("1000000001");
    };

    avaa();
    EXPECT_EQ(alku, omat) << "no plan registered";
    EXPECT_NE(alku, QDir::cleanPath(ohjelma.path()));

    // Registering a plan takes two entries that share a number: the path under the key "1" and the
    // list row with number 1.
    tila.colSuunnitelmienPolut.insert("1", rekisteroity);
    tila.Suunnitelmalista.asetaRivit({SuunnitelmalistanRivi{"Tila", 1}});
    avaa();
    EXPECT_EQ(alku, koti + "/Tilat") << "where the registered plan lies";

    ASSERT_TRUE(QDir().mkpath(koti + "/aravo91"));
    avaa();
    EXPECT_EQ(alku, koti + "/Tilat") << "a folder of the previous version is no reason to start there";
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join("\n").toStdString();

    // The registrations sit in the global state, so they are removed here and do not decide the
    // starting folder in another test.
    tila.Suunnitelmalista.clear();
    tila.colSuunnitelmienPolut.clear();
    common::ui::setFileDialogRunner(aiempi);
    frm102bVuokranantajat::Pura();
}

} // namespace
