/*
 * Follows printing at three levels: the check of the typed scale, the print function with its
 * question and notice, and the window command that locks the controls and opens the dialog. The
 * canvas, the presenter and the callbacks are all recorders, so the tests read back what happened
 * and in which order. Answers are queued on the presenter before the call that will ask for them.
 * Where there is no printer, the same print function goes on to a PDF file.
 */
#include "maps/Karttatulostus.h"
#include "maps/KarttaMalli.h"
#include "maps/Karttatietokanta.h"
#include "maps/Otsikkotietueet.h"
#include "support/Bitmaps.h"
#include "support/RecordingMapControl.h"
#include "support/RecordingPresenter.h"
#include "support/TestFolder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using common::Answer;
using common::Icon;
using maps::KarttaMalli;
using platform::mapcad::PrintJob;
using testing_support::RecordingMapControl;
using testing_support::RecordingPresenter;
using testing_support::TestFolder;

const QString Kysymys = "Tarkista että kirjoitin on kytketty.";
const QString EiTulostinta = "Tulostinta ei ole käytettävissä";

// A canvas that keeps the printouts it was given, and fails as told.
class Tulostin : public RecordingMapControl {
public:
    bool print(const PrintJob& job) override
    {
        // The job is recorded before the throw, so a printout that fails still counts as tried.
        tyot << job;
        loki << "print";
        if (heita)
            throw std::runtime_error("Tulostinvirhe");
        // The base class decides the result; the tests steer it with printWorks.
        return RecordingMapControl::print(job);
    }

    QList<PrintJob> tyot;
    QStringList loki;
    bool heita = false;
};

// Both ends of the range are accepted. The text is read as a number first, so "5e3" is taken as
// 5000, while "abc" and an empty box are refused.
TEST(TulosteenMittakaava, TheBoxTakesValOf100To90000)
{
    const QList<std::pair<QString, bool>> tapaukset{
        {"", false},      {"99", false}, {"100", true},  {"5000", true}, {"90000", true},
        {"90001", false}, {"5e3", true}, {"abc", false}, {"0", false},   {"123456789012", false},
    };
    for (const auto& [teksti, kelpaa] : tapaukset) {
        SCOPED_TRACE(teksti.toStdString());
        // An empty result means that the scale is accepted; otherwise it holds the message to
        // show.
        const auto virhe = maps::TarkistaTulosteenMittakaava(teksti);
        EXPECT_EQ(!virhe.has_value(), kelpaa);
        if (virhe) {
            EXPECT_EQ(*virhe, "Anna mittakavaksi arvo 100..90000");
        }
    }
    // What the dialog hands on: Val of the box, the title, the background.
    const PrintJob tyo = maps::Tulostusasetukset("5e3", "Pelto 1");
    EXPECT_EQ(tyo.scale, 5000);
    EXPECT_EQ(tyo.title, "Pelto 1");
    EXPECT_TRUE(tyo.background);
}

class Karttatulostus : public ::testing::Test {
protected:
    Karttatulostus()
    {
        // The notice writes to the list the canvas writes to, so one comparison shows that it goes
        // up before the printout and comes down after it.
        ilmoitus.nayta = [this] { kartta.loki << "ilmoitus"; };
        ilmoitus.poista = [this] { kartta.loki << "ilmoitus pois"; };
    }

    Tulostin kartta;
    RecordingPresenter esitys;
    maps::Tulostusilmoitus ilmoitus;
};

TEST_F(Karttatulostus, TheTitleLineComesOnlyWithATitleAndTheNoticeStaysWhileItPrints)
{
    // No answer is queued here, and the job goes on; only a queued Cancel stops it in the next
    // test.
    ASSERT_TRUE(basKartta::TulostaKartta(kartta, {1000, "Pelto", false}, ilmoitus));
    ASSERT_EQ(esitys.messages.size(), 1);
    EXPECT_EQ(esitys.messages.at(0).text, Kysymys);
    EXPECT_EQ(esitys.messages.at(0).icon, Icon::Information);
    EXPECT_EQ(esitys.messages.at(0).buttons, common::Buttons::OkCancel);
    // This is the answer for when nobody is there to reply: nothing is printed unasked.
    EXPECT_EQ(esitys.messages.at(0).unattended, common::Answer::Cancel);
    EXPECT_EQ(kartta.loki, (QStringList{"ilmoitus", "print", "ilmoitus pois"}));
    ASSERT_EQ(kartta.tyot.size(), 1);
    EXPECT_EQ(kartta.tyot.at(0).scale, 1000);
    // Ten spaces are added after the title. An empty title must stay empty, or a blank title line
    // would be printed.
    EXPECT_EQ(kartta.tyot.at(0).title, "Pelto          ");
    EXPECT_FALSE(kartta.tyot.at(0).background);

    ASSERT_TRUE(basKartta::TulostaKartta(kartta, {5000, "", false}, ilmoitus));
    EXPECT_EQ(kartta.tyot.at(1).title, "") << "an empty title prints no title line";
}

TEST_F(Karttatulostus, CancellingThePrinterQuestionPrintsNothing)
{
    esitys.answer(Answer::Cancel);
    EXPECT_FALSE(basKartta::TulostaKartta(kartta, {1000, "Pelto", false}, ilmoitus));
    EXPECT_EQ(esitys.texts(), QStringList{Kysymys});
    // The list is shared with the notice, so being empty proves that neither the notice nor the
    // printout was started.
    EXPECT_TRUE(kartta.loki.isEmpty());
}

// A printer that reports failure and an exception thrown while printing must end alike: the result
// is false, the notice is taken down and one message follows the question. The exception may not
// get out of the call.
TEST_F(Karttatulostus, FailuresAreToldOnceTheNoticeHasGone)
{
    struct Tapaus {
        const char* nimi;
        bool tulostinta;
        bool heita;
        QString viesti;
    };
    const QList<Tapaus> tapaukset{
        {"no printer", false, false, EiTulostinta},
        {"an error while printing", true, true,
         "Virhe ohjelman toiminnassa lomakkeella 'Kartta'. \nKuvaus: Tulostinvirhe\nVirheen numero: 0"},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        kartta.printWorks = t.tulostinta;
        kartta.heita = t.heita;
        kartta.loki.clear();
        esitys.messages.clear();
        QStringList jarjestys;
        // Each removal is written down with the number of messages shown by then. "ilmoitus pois
        // 1" means that only the printer question had been shown, so the failure came later; a
        // second removal would add a second entry.
        ilmoitus.poista = [&] { jarjestys << "ilmoitus pois " + QString::number(esitys.messages.size()); };
        EXPECT_FALSE(basKartta::TulostaKartta(kartta, {1000, "Pelto", false}, ilmoitus));
        ASSERT_EQ(esitys.texts().size(), 2);
        EXPECT_EQ(esitys.texts().at(1), t.viesti);
        EXPECT_EQ(jarjestys, QStringList{"ilmoitus pois 1"}) << "removed once, before the failure is told";
    }
}

// Without a printer the map is offered as a PDF file named after its title, or
// else the map; "Ei" or a cancelled file dialog saves nothing, and a file that
// cannot be written is a disk error told once the notice has gone.
TEST_F(Karttatulostus, WithoutAPrinterTheMapIsSavedAsAPdfFile)
{
    const QString PdfKysymys = "Tulostinta ei ole. Tallennetaanko tuloste PDF-tiedostoksi?";
    const QString tiedosto = "/kansio/kartta.pdf";
    struct Tapaus {
        const char* nimi;
        QString otsikko;
        Answer vastaus;
        QString valittu;
        bool kirjoitettavissa;
        bool tallennettu;
        QStringList ehdotukset;
        QStringList viestit;
    };
    const QString levyvirhe = "Levyvirhe. Tiedostoa ei pystytä lukemaan tai tallentamaan.\rTiedosto: " + tiedosto;
    const QList<Tapaus> tapaukset{
        {"a title names the file", "Mäkelän pellot", Answer::Yes, tiedosto, true, true, {"Mäkelän pellot.pdf"}, {}},
        {"without a title the map does", "", Answer::Yes, tiedosto, true, true, {"PELTO.pdf"}, {}},
        {"\"Ei\"", "Pelto", Answer::No, tiedosto, true, false, {}, {}},
        {"a cancelled dialog", "Pelto", Answer::Yes, "", true, false, {"Pelto.pdf"}, {}},
        {"a file that cannot be written", "Pelto", Answer::Yes, tiedosto, false, false, {"Pelto.pdf"}, {levyvirhe}},
    };
    // This is not the same as printWorks being false: there a printer is tried and fails, while
    // here the printer's question is skipped and the PDF file is offered.
    kartta.hasPrinter = false;
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        kartta.calls.clear();
        kartta.pdfWritable = t.kirjoitettavissa;
        esitys.messages.clear();
        esitys.answer(t.vastaus);
        QStringList ehdotukset;
        QStringList jarjestys;
        ilmoitus.poista = [&] { jarjestys << "ilmoitus pois " + QString::number(esitys.messages.size()); };
        // Stands in for the file dialog: it keeps the name suggested and returns the chosen path,
        // where an empty one means that the dialog was cancelled.
        const maps::PdfTiedostonValinta valitse = [&](const QString& nimi) {
            ehdotukset << nimi;
            return t.valittu;
        };
        // The last argument is the map's name, used for the suggestion when the title is empty:
        // "PELTO" becomes "PELTO.pdf".
        EXPECT_EQ(basKartta::TulostaKartta(kartta, {2000, t.otsikko, false}, ilmoitus, valitse, "PELTO"),
                  t.tallennettu);
        EXPECT_EQ(esitys.texts(), QStringList{PdfKysymys} + t.viestit) << "never the printer's question";
        EXPECT_EQ(ehdotukset, t.ehdotukset);
        EXPECT_TRUE(kartta.tyot.isEmpty()) << "nothing goes to a printer";
        // True for the unwritable file as well: the writing is tried there, so the call is logged
        // and the notice comes down even though the result is false.
        const bool kirjoitettu = t.vastaus == Answer::Yes && !t.valittu.isEmpty();
        // The title gets the same ten spaces as on paper. Without a title the expected call has
        // two spaces in a row between "1:2000" and the path.
        const QString otsikko = t.otsikko.isEmpty() ? QString() : t.otsikko + QString(10, u' ');
        EXPECT_EQ(kartta.calls,
                  kirjoitettu ? QStringList{"printToPdf 1:2000 " + otsikko + " " + tiedosto} : QStringList{});
        // When no file is chosen the notice is not taken down at all, so the list stays empty.
        EXPECT_EQ(jarjestys, kirjoitettu ? QStringList{"ilmoitus pois 1"} : QStringList{});
    }
}

// The map window's "Tulosta" on a ready map, and on maps that are not.
class TulostaKomento : public ::testing::Test {
protected:
    TulostaKomento()
    {
        // The callbacks are filled in before the model is made, because the model is given the
        // window in its constructor.
        ikkuna.LukitseOhjaimet = [this](const QStringList& pidettavat) { loki << "lukitse " + pidettavat.join(','); };
        ikkuna.VapautaOhjaimet = [this](const QStringList&) { loki << "vapauta"; };
        malli = std::make_unique<KarttaMalli>(kartta, ikkuna);
    }

    // Makes a map with a background bitmap and returns its path without an extension. With
    // mittakaava it also writes 500 and 250 to the first header; without them the command says
    // that the map has no scale. The checks are EXPECT because ASSERT cannot be used in a function
    // that returns a value.
    QString kartta_(const QString& nimi, bool mittakaava)
    {
        const QString polku = basKartta::LuoUusiKartta(nimi, kansio.path());
        const QString kuva = kansio.write(nimi.toLower() + ".bmp", testing_support::bmpTiedosto());
        EXPECT_TRUE(basKartta::TallennaTaustakartanNimi(polku, kuva));
        if (mittakaava) {
            // Closed at the end of this block, before the caller opens the map in the model.
            platform::mapcad::MapDatabase avattu = platform::mapcad::MapDatabase::open(polku);
            EXPECT_TRUE(basKartta::TallennaOtsikkotietue(avattu, "1", {"500", "250", {}, {}, {}, {}}));
        }
        return polku;
    }

    // Opening a map may itself show messages or lock controls. Both records are emptied
    // afterwards, so a test sees only what its own command does.
    void avaa(const QString& polku)
    {
        malli->AvaaMaarattyKartta(polku);
        esitys.messages.clear();
        loki.clear();
    }

    // The dialog: records the window's state, answers as told.
    maps::KarttaPrintDialogi dialogi(std::optional<PrintJob> vastaus)
    {
        return [this, vastaus] {
            // The model's busy state is read at the moment the dialog opens, so "dialogi 1" proves
            // that the window was already taken.
            loki << QString("dialogi %1").arg(malli->mbToimintoKesken());
            return vastaus;
        };
    }

    TestFolder kansio;
    RecordingPresenter esitys;
    Tulostin kartta;
    KarttaMalli::Ikkuna ikkuna;
    std::unique_ptr<KarttaMalli> malli;
    maps::Tulostusilmoitus ilmoitus;
    QStringList loki;
};

TEST_F(TulostaKomento, TheWindowIsLockedAroundTheDialogAndThePrintout)
{
    avaa(kartta_("PELTO", true));
    maps::cmdTulosta_Click(*malli, kartta, dialogi(PrintJob{5000, "Otsikko", false}), ilmoitus);
    // The unlocking comes after the dialog whether the user prints or cancels; the same three
    // entries are expected in the cancelled run below.
    EXPECT_EQ(loki, (QStringList{"lukitse lblOpaste,picKehys,picAlaosa,tabToiminnot", "dialogi 1", "vapauta"}));
    EXPECT_EQ(esitys.texts(), QStringList{Kysymys});
    ASSERT_EQ(kartta.tyot.size(), 1);
    EXPECT_EQ(kartta.tyot.at(0).scale, 5000);
    EXPECT_FALSE(malli->mbToimintoKesken());

    // Cancelled: no question and no printout.
    loki.clear();
    esitys.messages.clear();
    maps::cmdTulosta_Click(*malli, kartta, dialogi(std::nullopt), ilmoitus);
    EXPECT_EQ(loki, (QStringList{"lukitse lblOpaste,picKehys,picAlaosa,tabToiminnot", "dialogi 1", "vapauta"}));
    EXPECT_TRUE(esitys.messages.isEmpty());
    // Still the one job from the first run.
    EXPECT_EQ(kartta.tyot.size(), 1);
}

TEST_F(TulostaKomento, AMapWithoutAScaleOrARunningToolGivesNoDialog)
{
    avaa(kartta_("KUVA", false));
    maps::cmdTulosta_Click(*malli, kartta, dialogi(PrintJob{}), ilmoitus);
    EXPECT_EQ(esitys.texts(),
              QStringList{"Kartan mittakaavaa ei ole annettu. Anna mittakaava välilehdeltä \"Kartta\""});
    // The scale is checked before anything else is touched: the window is not even locked.
    EXPECT_TRUE(loki.isEmpty());

    // While a tool runs, silence.
    avaa(kartta_("PELTO", true));
    KarttaMalli::Tyokalu tyokalu;
    // The command is given from inside the tool's round, which is when the model is busy.
    tyokalu.kierros = [&] {
        maps::cmdTulosta_Click(*malli, kartta, dialogi(PrintJob{}), ilmoitus);
        return true;
    };
    ASSERT_TRUE(malli->AjaTyokalu(tyokalu));
    // Only dialog entries are looked for, since running the tool may log a locking of its own.
    EXPECT_TRUE(loki.filter("dialogi").isEmpty());
    EXPECT_TRUE(esitys.messages.isEmpty());
    EXPECT_TRUE(kartta.tyot.isEmpty());
}

} // namespace
