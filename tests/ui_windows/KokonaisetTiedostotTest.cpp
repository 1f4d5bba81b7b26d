// Every command that writes a file the user names, or a file written for the
// user, against a full disk and a folder that takes no new file: the file is
// written whole, or the failure is told in the disk-error box naming it, and an
// older file of the name stays as it was.

#include "calculators/ui/frmLaskin.h"
#include "common/Polut.h"
#include "common/ui/PdfTallennus.h"
#include "common/ui/WhenShown.h"
#include "maps/Karttatulostus.h"
#include "plandb/Kirjoitussuoja.h"
#include "plandb/PlanFixture.h"
#include "plandb/WritablePlan.h"
#include "platform/files/WholeFile.h"
#include "platform/mapcad/ui/MapCanvas.h"
#include "platform/ui/Printers.h"
#include "printing/ui/frmTulostus.h"
#include "records/ui/frmPTaseenVirhemerkinnat.h"
#include "support/PdfSaving.h"
#include "support/TestFolder.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

using common_ui_tests::whenShown;
using platform::files::InjectedFailure;

// The disk meets the failure while the object lives.
class Levyvika {
public:
    // What setInjectedFailure returns is kept and set again by the destructor, so an object built
    // inside another's scope gives the outer one's failure back when it ends.
    explicit Levyvika(InjectedFailure vika) : edellinen_(platform::files::setInjectedFailure(vika)) {}
    ~Levyvika() { platform::files::setInjectedFailure(edellinen_); }
    // A copy would set the kept failure a second time, at whatever moment it happened to die.
    Levyvika(const Levyvika&) = delete;
    Levyvika& operator=(const Levyvika&) = delete;

private:
    InjectedFailure edellinen_;
};

// Plays the user in the printer dialog while it lives: notes the file it
// proposes, and prints to `tiedostot` in turn, one each time the dialog is
// shown; cancels when none is left.
class Tulostindialogi {
public:
    // The runner captures `this`, so the object must stay where it was built; the deleted copy
    // operations below rule out moves as well. Members are built in the order of their
    // declaration, so both lists exist before the initialiser of `edellinen_` installs the runner
    // that uses them.
    explicit Tulostindialogi(QStringList tiedostot)
        : tiedostot_(std::move(tiedostot)), edellinen_(platform::ui::setPrintDialogRunner([this](QPrintDialog& d) {
              // The proposal is noted before the printer's file name is overwritten, and before a
              // cancel too, so `ehdotetut` has one entry for each showing of the dialog, printed
              // or not.
              ehdotetut << d.printer()->outputFileName();
              if (tiedostot_.isEmpty())
                  return int(QDialog::Rejected);
              // Qt picks PDF by itself for a name ending in .pdf; for a name such as a plan's .s10
              // or ARAVO2.INI the format has to be set, or the printer would not write a PDF to
              // it.
              d.printer()->setOutputFormat(QPrinter::PdfFormat);
              // Each name is used up by one showing: with {a, b} the first showing prints to a,
              // the second to b, and a third is cancelled.
              d.printer()->setOutputFileName(tiedostot_.takeFirst());
              return int(QDialog::Accepted);
          }))
    {
    }
    explicit Tulostindialogi(const QString& tiedosto) : Tulostindialogi(QStringList{tiedosto}) {}
    ~Tulostindialogi() { platform::ui::setPrintDialogRunner(edellinen_); }
    Tulostindialogi(const Tulostindialogi&) = delete;
    Tulostindialogi& operator=(const Tulostindialogi&) = delete;

    QStringList ehdotetut;

private:
    QStringList tiedostot_;
    platform::ui::PrintDialogRunner edellinen_;
};

// Answers "Kyllä" to the file dialog's own question whether a file is replaced,
// which the user agreed to, while the object lives.
class KorvataanVanha {
public:
    // The command under test blocks in the file dialog's own event loop, so the answer has to come
    // from within that loop. A timer of interval 0 fires whenever a loop has nothing else to
    // handle, nested loops included.
    KorvataanVanha()
    {
        QObject::connect(&ajastin_, &QTimer::timeout, [] {
            // Another modal window, such as the print dialog itself, fails the cast and is left
            // alone, and so is a message box without a Yes button.
            if (auto* kysymys = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                if (QAbstractButton* kylla = kysymys->button(QMessageBox::Yes))
                    kylla->click();
            }
        });
        ajastin_.start(0);
    }

private:
    QTimer ajastin_;
};

// Hidden windows are passed over, since a closed one can stay among the top-level widgets until it
// is deleted. The whole title must match; nullptr means that no such window shows, which the tests
// also use to check that the preview has gone.
QWidget* ikkunaNimelta(const QString& otsikko)
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->windowTitle() == otsikko)
            return w;
    }
    return nullptr;
}

// A file that is missing or cannot be opened reads as empty, the same as an empty file. The tests
// therefore compare the folder's listing as well as the bytes.
QByteArray sisalto(const QString& polku)
{
    QFile tiedosto(polku);
    return tiedosto.open(QIODevice::ReadOnly) ? tiedosto.readAll() : QByteArray();
}

class KokonaisetTiedostotTest : public testing_support::PlanFixture {
protected:
    // Gives the program a folder of its own with one delivered report in it, a documents folder
    // that exists, and one parcel to print. The checks are EXPECT ones because GoogleTest's ASSERT
    // macros return from the function, which a constructor does not allow.
    KokonaisetTiedostotTest()
    {
        state().Asetukset.Ohjelmakansio = ohjelma.path();
        EXPECT_TRUE(QDir().mkpath(ohjelma.path("raportitA10")));
        EXPECT_TRUE(QFile::copy(QString(ARAVO_TEST_DATA_DIR) + "/raportitA10/lohkot_a10.rpt",
                                ohjelma.path("raportitA10/lohkot_a10.rpt")));
        EXPECT_TRUE(QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)));
        lisaaLohko("Kotipelto", "4910012345", "1", 12.5f);
    }

    // The parcel list that the print dialog asks through callbacks: no parcel selected, one row
    // with the 12.5 given to lisaaLohko in the constructor, and a parcel choice that answers
    // false.
    static printing::Lohkolista lista()
    {
        printing::Lohkolista l;
        l.valitutAvaimet = [] { return QList<qint32>{}; };
        l.rivit = [] { return QList<printing::Lohkolista::Rivi>{{1, 12.5f}}; };
        l.valitseLohkot = [](bool, std::optional<plandb::Kasviryhma>) { return false; };
        return l;
    }

    // The print dialog "Tulostus" with "Lohkojen perustiedot" chosen, for `kayttaja`.
    void tulostuksessa(const std::function<void(frmTulostus&)>& kayttaja)
    {
        QWidget omistaja;
        // The handler is set before the call that brings the dialog up, and plays the whole visit:
        // it chooses the printout, lets `kayttaja` act, and clicks Peruuta last to end the dialog.
        whenShown<frmTulostus>([&](frmTulostus& d) {
            d.tabTulosteet->setCurrentIndex(1);
            // A click sends the button's clicked signal as the user's own does; setChecked would
            // send just toggled.
            d.optTulostettavatLohkot[10]->click();
            kayttaja(d);
            d.Peruuta->click();
        });
        frmTulostus::TulostaLannoitussuunnitelma(plan, lista(), &omistaja);
    }

    // The preview of "Esikatsele" in "Tulostus", its action `nimi` triggered.
    void esikatselussa(const char* nimi)
    {
        tulostuksessa([&](frmTulostus& d) {
            d.cmdTulosta[0]->click();
            // The action may close and delete the preview, so it is held by a QPointer, which
            // turns null when its widget is destroyed; the check after the trigger depends on
            // that.
            const QPointer<QWidget> esikatselu = ikkunaNimelta("Aravo - esikatselu");
            // A failed ASSERT leaves this lambda alone: tulostuksessa then still clicks Peruuta,
            // so the dialog does not stay open.
            ASSERT_NE(esikatselu, nullptr);
            auto* toiminto = esikatselu->findChild<QAction*>(nimi);
            ASSERT_NE(toiminto, nullptr);
            toiminto->trigger();
            // Printed, the preview has closed itself.
            if (esikatselu && esikatselu->isVisible())
                esikatselu->close();
        });
    }

    // Every command that saves a printout in a file the user names: run with the
    // names the user gives in turn, each after the one before was refused.
    struct Tulostuskomento {
        const char* komento;
        // Whether it asks first whether to save the printout as a file at all.
        bool kysyy;
        std::function<void(const QStringList& nimet)> aja;
    };
    // The rows are run after this function has returned. What their lambdas reach through [&] is
    // the fixture's members, by way of `this`, so they work as long as the fixture lives; a local
    // variable of this function captured the same way would dangle.
    std::vector<Tulostuskomento> tulostuskomennot()
    {
        return {
            {"Tulostus: Tulosta without a printer, Kyllä", true,
             [&](const QStringList& nimet) {
                 const testing_support::PdfSaveDialog tallennus(nimet);
                 // Question and save dialog both come up inside the click below, so the answer and
                 // the names must be in place before it. The missing printer comes from the
                 // NoPrinter object that the test holds.
                 boxes.answer(common::Answer::Yes);
                 tulostuksessa([](frmTulostus& d) { d.cmdTulosta[1]->click(); });
             }},
            {"the preview's Tallenna PDF-tiedostona", false,
             [&](const QStringList& nimet) {
                 const testing_support::PdfSaveDialog tallennus(nimet);
                 esikatselussa("tallennaPdf");
             }},
            {"the preview's print button to a file", false,
             [&](const QStringList& nimet) {
                 const Tulostindialogi tulostin(nimet);
                 esikatselussa("tulosta");
             }},
            {"the map's Tulosta without a printer, Kyllä", true,
             [&](const QStringList& nimet) {
                 const testing_support::PdfSaveDialog tallennus(nimet);
                 boxes.answer(common::Answer::Yes);
                 platform::mapcad::ui::MapCanvas kartta;
                 // The map asks for its file through the callback, which hands the proposed name
                 // on to the same PDF save dialog as the print dialog uses, so `tallennus` answers
                 // here too.
                 basKartta::TulostaKartta(
                     kartta, {1000, "Pellot", false}, {},
                     [](const QString& nimi) { return common::ui::valitsePdfTiedosto(nullptr, nimi); }, "PELTO");
             }},
            {"the row calculator's Tulosta to a file", false,
             [&](const QStringList& nimet) {
                 const Tulostindialogi tulostin(nimet);
                 frmLaskin& laskin = frmLaskin::lomake();
                 laskin.LisaaLukuLaskimeen("12.5", true, "Pelto 1");
                 laskin.cmdTulosta->click();
                 laskin.cmdSulje->click();
                 // Carries out at once any deletion posted with deleteLater, which would otherwise
                 // wait for an event loop, so that a closed form does not last into the next case.
                 QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
             }},
            {"a parcel list's Tulosta to a file", false,
             [&](const QStringList& nimet) {
                 const Tulostindialogi tulostin(nimet);
                 // Declared after `tulostin` and so destroyed before it: the dialog runner stays
                 // in place for the whole life of the form.
                 frmPTaseenVirhemerkinnat lista;
                 lista.lstLohkot->addItem("Pelto 1 1, 123  ( P-taseen kilomäärä puuttuu.)");
                 lista.cmdTulosta->click();
             }},
        };
    }

    // Built before the constructor's body runs, which puts its path in the settings and fills it.
    testing_support::TestFolder ohjelma;
};

TEST_F(KokonaisetTiedostotTest, AFileIsWrittenWholeOrToldAndTheOlderOneStays)
{
    const testing_support::NoPrinter eiTulostinta;
    // Each of the six commands is run on each of the five disks, thirty cases in all. The sound
    // disk shows that a command does replace the file when nothing fails, without which an
    // unchanged file would prove nothing.
    const struct {
        const char* levy;
        InjectedFailure vika;
    } levyt[] = {
        {"a sound disk", InjectedFailure::None},
        {"a full disk", InjectedFailure::DiskFull},
        {"a folder that takes no file", InjectedFailure::ReadOnlyFolder},
        {"an I/O error at a write", InjectedFailure::IoAtWrite},
        {"an I/O error at the last flush", InjectedFailure::IoAtLastFlush},
    };
    // The older file starts with a PDF header because a printout may replace nothing but a PDF;
    // with plain text here the command would be refused by the rule of the next test before the
    // disk came into play.
    const QByteArray vanha = "%PDF-1.4\nVanha tuloste, jonka käyttäjä suostui korvaamaan.\n";
    for (const auto& k : tulostuskomennot()) {
        for (const auto& l : levyt) {
            SCOPED_TRACE(std::string(k.komento) + " on " + l.levy);
            // A new folder for each case, so that the listing below must hold this one file and
            // nothing else.
            const testing_support::TestFolder kansio;
            const QString kohde = kansio.write("tuloste.pdf", vanha);
            // The recorder gathers messages for as long as the fixture lives, while the counts
            // below are for one case.
            boxes.messages.clear();
            {
                const KorvataanVanha korvataan;
                // The failure ends with this block, so the checks after it, and the next case's
                // writing of its older file, meet a working disk.
                const Levyvika vika(l.vika);
                // One name is given, so a printer dialog shown again after the failure is
                // cancelled and the printout cannot end up in another file.
                k.aja({kohde});
            }
            QStringList levyvirheet;
            for (const QString& teksti : boxes.texts()) {
                if (teksti.startsWith("Levyvirhe."))
                    levyvirheet << teksti;
            }
            if (l.vika == InjectedFailure::None) {
                EXPECT_TRUE(testing_support::isPdf(kohde)) << "the file is replaced";
                EXPECT_TRUE(levyvirheet.isEmpty()) << levyvirheet.join('|').toStdString();
            } else {
                // Compared inside EXPECT_TRUE, with the first 16 bytes as the message, so that a
                // failure does not print a whole PDF.
                EXPECT_TRUE(sisalto(kohde) == vanha)
                    << "the older file stays, not: " << sisalto(kohde).left(16).toStdString();
                ASSERT_EQ(levyvirheet.size(), 1) << boxes.texts().join('|').toStdString();
                EXPECT_TRUE(levyvirheet[0].contains(kohde)) << levyvirheet[0].toStdString();
            }
            // A command that asks first leaves its question among the texts: on a full disk it
            // gives 2 texts, the question and the error, and on a sound disk 1. A command that
            // does not ask gives 1 and 0.
            EXPECT_EQ(boxes.texts().size(), levyvirheet.size() + (k.kysyy ? 1 : 0))
                << "nothing else told: " << boxes.texts().join('|').toStdString();
            // Hidden files are listed too, since a working file left behind may have a name
            // starting with a dot.
            EXPECT_EQ(QDir(kansio.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                      QStringList{"tuloste.pdf"})
                << "nothing left beside it";
            // A preview left open would be found by its title in the next case in place of that
            // case's own.
            EXPECT_EQ(ikkunaNimelta("Aravo - esikatselu"), nullptr);
        }
    }
}

// A printout never takes the place of a file the program holds, nor of any
// file that is not a PDF: each such name is refused by name before anything is
// written, the file stays byte for byte, and the dialog stays for another name.
TEST_F(KokonaisetTiedostotTest, APrintoutReplacesOnlyAPdfAndNoFileTheProgramHolds)
{
    const testing_support::NoPrinter eiTulostinta;
    const testing_support::TestFolder kansio;
    const QString toinen = kansio.path("toinen.pdf");
    // Held to the end of the test, so that the plan is open in the program during every command.
    auto avoin = plandb::WritablePlan::open(plan);
    ASSERT_NE(avoin, nullptr);
    const QString toisenOhjelmanSuunnitelma = kansio.copyTemplate("toisessa.s10");
    // Stands for another copy of the program, and is likewise held to the end.
    auto toisenLukko = plandb::PlanLock::take(toisenOhjelmanSuunnitelma);
    ASSERT_NE(toisenLukko, nullptr);
    const QString tila = PERUS::KarttojenKansio() + "/MAKELA";
    ASSERT_TRUE(QDir().mkpath(tila));
    // Returns the path it wrote, so that a file can be made in the middle of the table below.
    // EXPECT is used because an ASSERT cannot return from a lambda that gives a value.
    const auto kirjoita = [](const QString& polku, const QByteArray& tavut) {
        QFile f(polku);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly) && f.write(tavut) == tavut.size()) << polku.toStdString();
        return polku;
    };
    // Set before the table is built, whose settings row reads the path back from the state.
    state().Asetukset.Asetustiedosto = kirjoita(kansio.path("ARAVO2.INI"), "[Aravo]\n");
    // The files are made once, when the table is initialised, and then shared by all six commands,
    // so a target spoilt in one case would also be spoilt for the cases after it.
    const struct {
        const char* kohde;
        QString polku;
    } kohteet[] = {
        {"the open plan", plan},
        {"its lock", plandb::PlanLock::lockFilePath(plan)},
        {"a plan another copy holds", toisenOhjelmanSuunnitelma},
        {"a plan no program holds", kansio.copyTemplate("listattu.s10")},
        {"a map's data file", kirjoita(tila + "/PELLOT.dbf", "kartta")},
        {"a map's index", kirjoita(tila + "/PELLOT.ndx", "indeksi")},
        {"a map's background", kirjoita(tila + "/tausta.bmp", "BMkuva")},
        {"the settings", state().Asetukset.Asetustiedosto},
        {"a delivered file", ohjelma.path("raportitA10/lohkot_a10.rpt")},
        {"a file that is no PDF, named .pdf", kirjoita(kansio.path("muistio.pdf"), "Muistiinpanoja\n")},
    };
    for (const auto& k : tulostuskomennot()) {
        for (const auto& kohde : kohteet) {
            SCOPED_TRACE(std::string(k.komento) + " over " + kohde.kohde);
            const QByteArray ennen = sisalto(kohde.polku);
            const QByteArray suunnitelmaEnnen = sisalto(plan);
            // Taken before toinen.pdf is removed. For a target in `kansio` the list thus holds the
            // toinen.pdf of an earlier case, which this command writes anew, and the two listings
            // agree. The first row, the open plan, lies outside `kansio`, so its case has made the
            // file by then; a target in `kansio` could not come first.
            const QStringList kansionTiedostot =
                QDir(QFileInfo(kohde.polku).absolutePath()).entryList(QDir::Files | QDir::Hidden | QDir::System);
            // Removed so that the PDF found at the end is this case's own.
            QFile::remove(toinen);
            boxes.messages.clear();
            {
                const KorvataanVanha korvataan;
                // The first name is the one to be refused; the second is taken when the dialog
                // asks again.
                k.aja({kohde.polku, toinen});
            }
            QStringList kiellot;
            for (const common::Message& m : boxes.messages) {
                // The messages are searched for the path in the platform's own form, which on
                // Windows has backslashes where Qt's paths have slashes.
                if (m.text.contains(QDir::toNativeSeparators(kohde.polku)))
                    kiellot << m.text;
            }
            ASSERT_EQ(kiellot.size(), 1) << boxes.texts().join('|').toStdString();
            EXPECT_TRUE(kiellot[0].contains("Anna toinen nimi.")) << kiellot[0].toStdString();
            // The refusal, and the question for a command that asks: 2 texts or 1. The question is
            // therefore not repeated for the second name, and the printout that succeeds says
            // nothing.
            EXPECT_EQ(boxes.texts().size(), 1 + (k.kysyy ? 1 : 0)) << boxes.texts().join('|').toStdString();
            EXPECT_TRUE(sisalto(kohde.polku) == ennen) << "the file stays as it was";
            // Checked in every case, not just in the plan's own row, as the commands print from
            // this plan.
            EXPECT_TRUE(sisalto(plan) == suunnitelmaEnnen) << "the open plan stays as it was";
            EXPECT_EQ(QDir(QFileInfo(kohde.polku).absolutePath()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                      kansionTiedostot)
                << "nothing left beside it";
            EXPECT_TRUE(testing_support::isPdf(toinen)) << "the printout goes under the next name given";
        }
    }
}

// The preview's printer dialog, on a machine without a printer, proposes the PDF
// file that "Tulosta" of "Tulostus" proposes: in the documents folder, under the
// printout's name. The printer dialogs of the row calculator and the parcel
// lists propose theirs in the same folder.
TEST_F(KokonaisetTiedostotTest, EveryPrinterDialogProposesItsPdfWhereTulostaDoes)
{
    const testing_support::NoPrinter eiTulostinta;
    const testing_support::TestFolder kansio;
    const testing_support::PdfSaveDialog tallennus(kansio.path("tulostettu.pdf"));
    // One name for three showings: the preview prints to it, and the dialogs of the calculator and
    // the parcel list are cancelled, though their proposals are still noted.
    Tulostindialogi tulostin(kansio.path("esikatselusta.pdf"));
    boxes.answer(common::Answer::Yes);
    tulostuksessa([](frmTulostus& d) { d.cmdTulosta[1]->click(); });
    esikatselussa("tulosta");

    // ASSERT, since the lines below take the first element of both lists.
    ASSERT_EQ(tallennus.folders.size(), 1);
    ASSERT_EQ(tulostin.ehdotetut.size(), 1);
    const QFileInfo ehdotettu(tulostin.ehdotetut[0]);
    EXPECT_EQ(ehdotettu.absolutePath(), tallennus.folders[0]);
    EXPECT_EQ(ehdotettu.absolutePath(),
              QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).absolutePath());
    // Compared as a list, so that it also fails if the save dialog was offered more than one name.
    EXPECT_EQ(QStringList{ehdotettu.fileName()}, tallennus.names);
    EXPECT_TRUE(testing_support::isPdf(kansio.path("esikatselusta.pdf")));

    {
        frmLaskin& laskin = frmLaskin::lomake();
        laskin.LisaaLukuLaskimeen("12.5", true, "Pelto 1");
        laskin.cmdTulosta->click();
        laskin.cmdSulje->click();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    {
        frmPTaseenVirhemerkinnat lista;
        lista.lstLohkot->addItem("Pelto 1 1, 123  ( P-taseen kilomäärä puuttuu.)");
        lista.cmdTulosta->click();
    }
    ASSERT_EQ(tulostin.ehdotetut.size(), 3);
    // The first proposal is the preview's, checked above; the other two are the calculator's and
    // the parcel list's.
    for (const QString& muu : tulostin.ehdotetut.mid(1)) {
        EXPECT_EQ(QFileInfo(muu).absolutePath(), tallennus.folders[0]) << muu.toStdString();
        EXPECT_TRUE(muu.endsWith(".pdf")) << muu.toStdString();
    }
}

// The places in the program's code that write a file, each with how it keeps the
// rule above. A file that begins to write one fails here until it is looked at
// and added.
TEST(KokonaisetTiedostot, EveryPlaceThatWritesAFileIsKnown)
{
    // The keys are paths below src/ and are what the check compares; the texts are for the reader.
    const QMap<QString, QString> tunnetut{
        {"platform/files/WholeFile.h", "the whole-file helper"},
        {"platform/files/WholeFile.cpp", "the whole-file helper"},
        {"platform/report/ui/ReportRunner.cpp", "printouts as PDF through WholeFile: the table above"},
        {"platform/mapcad/ui/MapPrint.cpp", "the map as PDF through WholeFile: the table above"},
        {"common/ui/Sivutulostus.cpp", "a printer dialog's PDF file through WholeFile: the table above"},
        {"common/ui/PdfTallennus.cpp", "the PDF save dialog of the rows above"},
        {"platform/ui/Printers.h", "the printer dialog's runner"},
        {"platform/ui/Printers.cpp", "the printer dialog's runner"},
        {"calculators/ui/frmLaskin.cpp", "its printer dialog prints through Sivutulostus"},
        {"records/ui/Lohkolistailmoitus.cpp", "its printer dialog prints through Sivutulostus"},
        {"platform/db/PendingFile.cpp", "plan and map copies, put in place whole"},
        {"platform/db/Repair.cpp", "the repaired plan, put in place whole"},
        {"maps/UusiKarttaMalli.cpp", "a map backup made beside its place with its index, the restore's index renamed "
                                     "in place"},
        {"maps/ui/frmUusiKartta.cpp", "the map backup's save dialog"},
        {"maps/Karttatietokanta.cpp", "a new map renamed into place from its working files"},
        {"maps/Nayttokartta.cpp", "a working copy in the program's temporary folder"},
        {"plans/SuunMuutosMalli.cpp", "the repair's backup made beside a new name only, whole or none"},
        {"plans/ui/frmSuunMuutos.cpp", "the repair backup's save dialog"},
        {"plans/Tiedostovalinta.cpp", "a copy in a temporary folder of its own"},
        {"shell/Kansiot.cpp", "the first copies of the delivered files, whole or none"},
        {"shell/Asetustiedosto.cpp", "the settings file through WholeFile"},
        {"common/Tiedostot.cpp", "an expanded file through WholeFile"},
        {"fertilisers/LannoitteetNetistaMalli.cpp", "a download renamed into a temporary folder of its own"},
        {"plandb/ReferenceDatabases.cpp", "reference databases made beside their name and renamed"},
        {"platform/mapcad/MapDatabase.cpp", "a new map's companion file, made new only"},
        {"platform/mapcad/MapProbe.cpp", "bytes in memory"},
        {"platform/mapcad/ui/BackgroundImage.cpp", "a picture in memory"},
    };
    // Searched in the plain text of the source, so a match need not be a write to disk:
    // QIODevice::WriteOnly on a buffer matches too, hence the entries for things in memory. The
    // copy pattern takes a single plain name as argument: `f.copy(kohde)` matches, `f.copy(a, b)`
    // does not. The rename pattern also covers renameat and renameat2.
    static const QRegularExpression kirjoittaja(
        "QPdfWriter|QSaveFile|QFile::copy|QFile::rename|\\.copy\\([A-Za-z_]+\\)|\\brename(at2?)?\\(|"
        "setOutputFileName|std::ofstream|\\bfopen\\(|QIODevice::(WriteOnly|ReadWrite|Append)|QPrintDialog|"
        "getSaveFileName|PERUS::Tallennus");
    // The closing slash counts in the length cut off below, so that a path becomes a key such as
    // "platform/db/Repair.cpp" without a slash in front.
    const QString juuri = QString(ARAVO_TEST_SOURCE_DIR) + "/src/";
    QStringList uudet;
    for (QDirIterator i(juuri, {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories); i.hasNext();) {
        const QString polku = i.next();
        QFile tiedosto(polku);
        ASSERT_TRUE(tiedosto.open(QIODevice::ReadOnly)) << polku.toStdString();
        const QString nimi = polku.mid(juuri.size());
        // The unit is the file: one match is enough, and a file already listed is passed however
        // many places in it write.
        if (kirjoittaja.match(QString::fromUtf8(tiedosto.readAll())).hasMatch() && !tunnetut.contains(nimi))
            uudet << nimi;
    }
    EXPECT_TRUE(uudet.isEmpty()) << "writes a file: give it the rule above and add it here: "
                                 << uudet.join(", ").toStdString();
}

} // namespace
