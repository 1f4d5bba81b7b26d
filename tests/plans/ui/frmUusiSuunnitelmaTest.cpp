/*
 * Runs the new-plan wizard from its window through the dialogs it opens, and checks the plan
 * files, the registry, the messages and the calls made to the surrounding windows. Dialogs open
 * from inside other dialogs, so the actions are nested: each is registered with whenShown before
 * the click that brings its dialog up. A finished plan is registered, the plan list is read again
 * and the plan window is asked to open it. When no plan comes about, or the plan won't open, the
 * start window is called instead. Old plans are compared byte for byte before and after.
 */
#include "plans/ui/frmUusiSuunnitelma.h"
#include "common/ui/WhenShown.h"
#include "plandb/Lajikkeet.h"
#include "plandb/Suunnitelmalista.h"
#include "plans/Kylvosiemenlista.h"
#include "plans/Vanhasuunnitelma.h"
#include "plans/ui/frmKysySiirto.h"
#include "plans/ui/frmSuunnitteluvuosi.h"
#include "plans/ui/frmTiedostot.h"
#include "platform/db/Database.h"
#include "records/ui/frmIlmoitaKirjanpitosiirto.h"
#include "records/ui/frmPTaseenVirhemerkinnat.h"
#include "state/GLOBAL.h"
#include "support/GlobalStateFixture.h"
#include "support/TestFolder.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTest>
#include <gtest/gtest.h>

using common_ui_tests::whenShown;

namespace {

const QString AnnaNimi = "Anna seuraavaksi uuden suunnitelman nimi";
const QString OsoitaVanha = "Osoita ensin sen vanhan suunnitelman nimi, josta lohkojen tiedot haetaan.";

// A folder that is both the program folder with the template and the user's
// folder with the registry and the plans; the plan window and the start window
// are stand-ins that record what they are asked.
class frmUusiSuunnitelmaTest : public testing_support::GlobalStateFixture {
protected:
    frmUusiSuunnitelmaTest()
    {
        folder.copyReferenceDatabases();
        state().Asetukset.Ohjelmakansio = folder.path();
        state().Asetukset.Tietokansio = folder.path();
        state().Asetukset.Suunnitelmakansio = folder.path();
        state().Asetukset.YhteinenTietokanta = folder.path("yhta10.db");
        // Returns true as if the plan window had opened the plan. One test swaps in a version that
        // returns false to see the start window come back.
        kohteet.VanhaLannoituslomake = [this](const QString& polku) {
            avatut << polku;
            return true;
        };
        kohteet.LueSuunnitelmalista = [this] { ++listanLukuja; };
        kohteet.NaytaAloitusikkunaJosRuudulla = [this] { ++aloituksia; };
    }

    // Reads the registry back from the database file, so it shows what was really saved. A row
    // looks like "Mäkelä -27 = <path>", the path being looked up by the row's key as text. A row
    // without a path still appears, with nothing after the equals sign.
    QStringList rekisteri() const
    {
        Suunnitelmalista lista;
        QMap<QString, QString> polut;
        EXPECT_TRUE(basTIEDOSTOT::LueSuunnitelmalista(folder.path("yhta10.db"), lista, polut));
        QStringList rivit;
        for (const auto& rivi : lista.rivit())
            rivit << rivi.SuunTunnus + " = " + polut.value(QString::number(rivi.keySuunnitelmat));
        return rivit;
    }

    // Hidden files are listed too, so an unfinished plan left behind under a hidden name would
    // also be noticed.
    QStringList suunnitelmat() const { return QDir(folder.path()).entryList({"*.s10"}, QDir::Files | QDir::Hidden); }

    // Answers the name dialog that "Tee" opens with the name typed.
    static void annaNimi(const QString& nimi)
    {
        // Only registers the answer, so it must be called before the click that opens the name
        // dialog. Selecting the whole text first makes the typed name replace whatever the box
        // proposes.
        whenShown<frmTiedostot>([nimi](frmTiedostot& d) {
            d.txtTiedosto->selectAll();
            QTest::keyClicks(d.txtTiedosto, nimi);
            d.OK->click();
        });
    }

    // Makes the version-10 source plan from the template and fills it with the shared test data.
    // Tests read its bytes after this, so that the later comparison covers the filled plan.
    QString vanhaSuunnitelma()
    {
        const QString polku = folder.copyTemplate("Vanha.s10");
        testing_support::taytaVanhaSuunnitelma(polku);
        return polku;
    }

    // Answers the old plan's dialog, then the new name's, then the year's, then
    // the history question.
    static void annaVanhaUusiJaVuosi(const QString& vanha, const QString& uusi, const std::optional<QString>& vuosi)
    {
        // The old plan's dialog and the new name's dialog are both frmTiedostot. The second answer
        // is therefore registered inside the first one's action, when the first dialog already has
        // its own. The final OK click starts the chain, so everything must be registered before
        // it.
        whenShown<frmTiedostot>([=](frmTiedostot& t) {
            EXPECT_EQ(t.windowTitle(), "Hae suunnitelman nimi");
            t.txtTiedosto->setText(vanha);
            annaNimi(uusi);
            whenShown<frmSuunnitteluvuosi>([vuosi](frmSuunnitteluvuosi& d) {
                // No year stands for a user who leaves the year dialog. The history question is
                // then not prepared, since the carry-over stops before it.
                if (!vuosi) {
                    d.reject();
                    return;
                }
                d.txtVuosi->setText(*vuosi);
                // Registered before OK is clicked, because the history question comes up as a
                // result of that click.
                whenShown<frmKysySiirto>([](frmKysySiirto& k) { k.cmdSiirra->click(); });
                d.cmdOK->click();
            });
            t.OK->click();
        });
    }

    testing_support::TestFolder folder;
    // Handed to the wizard in each run. The functions capture this fixture, and a test may replace
    // one before it calls TeeUusiSuunnitelma.
    frmUusiSuunnitelma::Kohteet kohteet;
    // Paths the plan window was asked to open, in order; an attempt that fails is recorded as
    // well.
    QStringList avatut;
    int listanLukuja = 0;
    int aloituksia = 0;
};

TEST_F(frmUusiSuunnitelmaTest, OpensWithTheEmptyPlanChosenAndEveryWayOffered)
{
    // The window is built but not shown, so these are the values it has straight after
    // construction.
    frmUusiSuunnitelma d;
    EXPECT_EQ(d.windowTitle(), "Uusi suunnitelma");
    EXPECT_EQ(d.Frame1->title(), "Kuinka suunnitelman lohkot muodostetaan?");
    QStringList otsikot, selitteet;
    QList<bool> kaytossa;
    for (int i = 0; i < 5; ++i) {
        otsikot << d.optValinta[i]->text();
        selitteet << d.lblSelite[i]->text();
        kaytossa << d.optValinta[i]->isEnabled();
    }
    // The uneven spaces in these captions are part of the expected text; tidying them here would
    // break the comparison.
    EXPECT_EQ(otsikot, QStringList({"Lohkot annetaan suunnitelmassa ", "Lohkot  haetaan Aravo 8 suunnitelmasta ",
                                    "Lohkot  haetaan  Aravo 9 suunnitelmasta ",
                                    "Lohkot  haetaan  Aravo 10  suunnitelmasta ", "Aravo 9 MUUTETAAN muotoon 10"}));
    EXPECT_EQ(selitteet[0], "* uusi suunnitelma, suunnitteluvuotta ei vaihdeta");
    EXPECT_EQ(selitteet[4], "* entinen suunnitelma muutetaan uudeksi versioksi");
    EXPECT_EQ(kaytossa, QList<bool>({true, true, true, true, true}));
    EXPECT_TRUE(d.optValinta[0]->isChecked());
    EXPECT_EQ(d.valinta(), frmUusiSuunnitelma::Tyhja);
    EXPECT_EQ(d.chKLannanTiedot->text(), "Lannan tiedot haetaan entisestä suunnitelmasta");
    // Manure data can be fetched only from an old plan. The tests below find the box enabled for
    // versions 9 and 10, and disabled for version 8 and for the conversion.
    EXPECT_FALSE(d.chKLannanTiedot->isEnabled());
    EXPECT_FALSE(d.chKLannanTiedot->isChecked());
    EXPECT_EQ(d.cmdJatka->text(), "Tee");
    EXPECT_EQ(d.cmdJatka->toolTip(), "Luo uusi suunnitelma");
    EXPECT_EQ(d.property("ohjeTunnus").toInt(), 4940);
}

TEST_F(frmUusiSuunnitelmaTest, AnEmptyPlanIsMadeFromTheTemplateRegisteredForCorrectingAndOpened)
{
    whenShown<frmUusiSuunnitelma>([](frmUusiSuunnitelma& d) {
        annaNimi("Uusi Tila");
        d.cmdJatka->click();
        // -1 marks a finished plan. The tests where the wizard ends without one find 0 here.
        EXPECT_EQ(d.pubKumpiPainike, -1);
    });
    frmUusiSuunnitelma::TeeUusiSuunnitelma(kohteet);

    const QString polku = folder.path("Uusi Tila.s10");
    EXPECT_EQ(boxes.texts(), QStringList{AnnaNimi});
    // Compares the contents of the databases: making an empty plan adds nothing to the template's
    // data.
    EXPECT_EQ(testing_support::databaseContent(polku), testing_support::databaseContent(folder.path("suunA100.mdb")));
    // An empty plan brings no farm and year to register, so its row gets this fixed text for the
    // user to correct.
    EXPECT_EQ(rekisteri(), QStringList{"Korjaa nimi = " + polku});
    EXPECT_EQ(listanLukuja, 1);
    EXPECT_EQ(avatut, QStringList{polku});
    EXPECT_EQ(aloituksia, 0);
}

TEST_F(frmUusiSuunnitelmaTest, WithoutANewNameTheWizardStaysOpenUntilCancelled)
{
    whenShown<frmUusiSuunnitelma>([this](frmUusiSuunnitelma& d) {
        // Cancelling the name dialog brings the user back to the wizard, which can be tried again;
        // the second round below uses the same window.
        whenShown<frmTiedostot>([](frmTiedostot& t) { t.Peruuta->click(); });
        d.cmdJatka->click();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(boxes.texts(), QStringList{AnnaNimi});

        // A name already in use is refused by the name dialog, which stays open for another.
        const QString vanha = folder.write("Vanha.s10", "käyttäjän tiedosto");
        whenShown<frmTiedostot>([](frmTiedostot& t) {
            // Typed without an extension, yet it clashes with Vanha.s10, so the name is checked as
            // the plan file it would become.
            t.txtTiedosto->setText("Vanha");
            t.OK->click();
            EXPECT_TRUE(t.isVisible());
            t.Peruuta->click();
        });
        d.cmdJatka->click();
        EXPECT_TRUE(d.isVisible());
        // Messages 0 and 1 are the request for a name, shown once for each press of the button;
        // the refusal is therefore at index 2.
        EXPECT_EQ(boxes.texts().value(2), "Antamasi nimi on jo käytössä. Muuta nimeä tai kansiota.");
        EXPECT_EQ(folder.read("Vanha.s10"), QByteArray("käyttäjän tiedosto"));
        d.cmdPeruuta->click();
    });
    frmUusiSuunnitelma::TeeUusiSuunnitelma(kohteet);

    EXPECT_EQ(suunnitelmat(), QStringList{"Vanha.s10"});
    EXPECT_TRUE(rekisteri().isEmpty());
    EXPECT_TRUE(avatut.isEmpty());
    EXPECT_EQ(aloituksia, 1) << "the start window comes back";
}

TEST_F(frmUusiSuunnitelmaTest, AMissingTemplateEndsTheWizardWithoutAPlan)
{
    // The fixture has just copied the template here, so taking it away leaves the rest of the
    // folder in order and makes the template the one thing missing.
    QFile::remove(folder.path("suunA100.mdb"));
    whenShown<frmUusiSuunnitelma>([](frmUusiSuunnitelma& d) {
        annaNimi("Uusi");
        d.cmdJatka->click();
        // Differs from a cancelled name: the wizard closes itself here, with 0 and an empty plan
        // name, since another name wouldn't help.
        EXPECT_EQ(d.pubKumpiPainike, 0);
        EXPECT_TRUE(d.pubUudenSuunitelmanNimi.isEmpty());
    });
    frmUusiSuunnitelma::TeeUusiSuunnitelma(kohteet);

    // The name is asked before the template is missed, so both messages come, in this order.
    EXPECT_EQ(boxes.texts(),
              QStringList({AnnaNimi, "Tiedosto suunA100.mdb puuttuu levyltä. Uutta lohkotiedostoa ei voida luoda."}));
    EXPECT_TRUE(suunnitelmat().isEmpty());
    EXPECT_TRUE(rekisteri().isEmpty());
    EXPECT_EQ(listanLukuja, 0);
    EXPECT_TRUE(avatut.isEmpty());
    EXPECT_EQ(aloituksia, 1);
}

TEST_F(frmUusiSuunnitelmaTest, AnEarlierPlanGivesAPlanForTheNewYearRegisteredUnderItsFarm)
{
    vanhaSuunnitelma();
    const QByteArray vanhaEnnen = folder.read("Vanha.s10");
    whenShown<frmUusiSuunnitelma>([](frmUusiSuunnitelma& d) {
        d.optValinta[frmUusiSuunnitelma::Versiosta10]->click();
        EXPECT_TRUE(d.chKLannanTiedot->isEnabled());
        annaVanhaUusiJaVuosi("Vanha", "Uusi", QString("2027"));
        d.cmdJatka->click();
        EXPECT_EQ(d.pubKumpiPainike, -1);
        // The farm comes from the old plan's data, while the year is the one typed in the year
        // dialog.
        EXPECT_EQ(d.pubTilanNimi, "Mäkelä");
        EXPECT_EQ(d.pubSuunnitteluvuosi, "2027");
    });
    frmUusiSuunnitelma::TeeUusiSuunnitelma(kohteet);

    const QString uusi = folder.path("Uusi.s10");
    EXPECT_EQ(boxes.texts(), QStringList({OsoitaVanha, AnnaNimi}));
    // The registry shows the farm and the last two digits of the year: 2027 becomes -27.
    EXPECT_EQ(rekisteri(), QStringList{"Mäkelä -27 = " + uusi}) << "the farm with its new year";
    EXPECT_EQ(avatut, QStringList{uusi});
    EXPECT_EQ(folder.read("Vanha.s10"), vanhaEnnen);

    QList<qint32> avaimet;
    ASSERT_TRUE(basTIEDOSTOT::LueLohkoavaimet(uusi, avaimet));
    // Must stop the test if it fails, because avaimet[0] is used below.
    ASSERT_EQ(avaimet.size(), 1);
    LohkoTietue lohko;
    ASSERT_TRUE(basTIEDOSTOT::LueLohko(uusi, avaimet[0], lohko));
    EXPECT_EQ(lohko.Lohko.trimmed(), "Kotipelto");
    // Negative figures are valid in both fields, and the carry-over must bring the minus sign
    // along.
    EXPECT_EQ(lohko.edVuodenN, -12);
    EXPECT_EQ(lohko.edVuodenYmpP, -2);
    clsColLohkonNaytteet naytteet;
    ASSERT_TRUE(basTIEDOSTOT::LueLohkonNaytteet(uusi, avaimet[0], naytteet));
    EXPECT_EQ(naytteet.naytteidenLkm(), 1);
    basTIEDOSTOT::TilanTiedot tila;
    bool onRivi = false;
    // Reads the year from the new plan file itself. The check in the action saw only the wizard's
    // own field, which could be right while the file kept the old year.
    ASSERT_TRUE(basTIEDOSTOT::LueTilatiedot(uusi, tila, onRivi));
    EXPECT_EQ(tila.suunnitteluvuosi, "2027");
}

TEST_F(frmUusiSuunnitelmaTest, StoppingTheCarryOverLeavesNoPlanAndNoOldPlanGivenKeepsTheWizardOpen)
{
    vanhaSuunnitelma();
    const QByteArray vanhaEnnen = folder.read("Vanha.s10");
    whenShown<frmUusiSuunnitelma>([](frmUusiSuunnitelma& d) {
        d.optValinta[frmUusiSuunnitelma::Versiosta10]->click();
        // The first of two attempts in the same window. It stops before a new name is asked, which
        // is why the message list below has the old-plan request twice and the new-name request
        // once.
        whenShown<frmTiedostot>([](frmTiedostot& t) { t.Peruuta->click(); });
        d.cmdJatka->click();
        EXPECT_TRUE(d.isVisible()) << "without an old plan the wizard stays for another choice";

        // Closing the year dialog stops the carry-over.
        annaVanhaUusiJaVuosi("Vanha", "Uusi", std::nullopt);
        d.cmdJatka->click();
        // Stopping at the year ends the wizard, unlike giving no old plan. The name Uusi had
        // already been accepted by then, so the file list below proves that no Uusi.s10 remains.
        EXPECT_EQ(d.pubKumpiPainike, 0);
    });
    frmUusiSuunnitelma::TeeUusiSuunnitelma(kohteet);

    EXPECT_EQ(boxes.texts(), QStringList({OsoitaVanha, OsoitaVanha, AnnaNimi}));
    EXPECT_EQ(suunnitelmat(), QStringList{"Vanha.s10"});
    EXPECT_EQ(folder.read("Vanha.s10"), vanhaEnnen);
    EXPECT_TRUE(rekisteri().isEmpty());
    EXPECT_TRUE(avatut.isEmpty());
    EXPECT_EQ(aloituksia, 1);
}

TEST_F(frmUusiSuunnitelmaTest, MissingPLevellingMarksAreListedAndTheWizardStaysOpen)
{
    const QString vanha = vanhaSuunnitelma();
    // Spoils both marks at once: the empty sPTasaus gives the remark on the levelling period, and
    // the x, which is no number, gives the one on the kilograms. Both end up on the parcel's
    // single line.
    platform::db::Database::open(vanha).prepare("UPDATE KIRJANPITO SET sPTasaus = '', siirtyvaYmpP = 'x'").execute();
    // Read after the marks were spoiled, so the comparison at the end shows that the wizard
    // neither repairs nor changes the old plan.
    const QByteArray vanhaEnnen = folder.read("Vanha.s10");
    whenShown<frmUusiSuunnitelma>([](frmUusiSuunnitelma& d) {
        d.optValinta[frmUusiSuunnitelma::Versiosta10]->click();
        whenShown<frmTiedostot>([](frmTiedostot& t) {
            t.txtTiedosto->setText("Vanha");
            // The list opens from the OK click in the file dialog, so its answer is prepared here.
            // No new name is prepared, since the marks are checked before one is asked.
            whenShown<frmPTaseenVirhemerkinnat>([](frmPTaseenVirhemerkinnat& lista) {
                ASSERT_EQ(lista.lstLohkot->count(), 1);
                EXPECT_EQ(lista.lstLohkot->item(0)->text(),
                          "Kotipelto A, 1234567890  ( Tasausjakson merkintä puuttuu. P-taseen kilomäärä puuttuu.)");
                lista.cmdSulje->click();
            });
            t.OK->click();
        });
        d.cmdJatka->click();
        EXPECT_TRUE(d.isVisible()) << "the old plan is corrected first";
        d.cmdPeruuta->click();
    });
    frmUusiSuunnitelma::TeeUusiSuunnitelma(kohteet);

    EXPECT_EQ(boxes.texts(), QStringList{OsoitaVanha});
    EXPECT_EQ(suunnitelmat(), QStringList{"Vanha.s10"});
    EXPECT_EQ(folder.read("Vanha.s10"), vanhaEnnen);
}

TEST_F(frmUusiSuunnitelmaTest, APlanThatWillNotOpenStaysRegisteredAndTheStartWindowReturns)
{
    // Still records the path, so the test can tell a plan that refused to open from one that was
    // never tried.
    kohteet.VanhaLannoituslomake = [this](const QString& polku) {
        avatut << polku;
        return false;
    };
    whenShown<frmUusiSuunnitelma>([](frmUusiSuunnitelma& d) {
        annaNimi("Uusi");
        d.cmdJatka->click();
    });
    frmUusiSuunnitelma::TeeUusiSuunnitelma(kohteet);

    EXPECT_EQ(avatut, QStringList{folder.path("Uusi.s10")});
    // Registering comes before opening and is not undone when opening fails, so the user can still
    // find the plan in the list.
    EXPECT_EQ(rekisteri(), QStringList{"Korjaa nimi = " + folder.path("Uusi.s10")});
    EXPECT_EQ(aloituksia, 1);
}

TEST_F(frmUusiSuunnitelmaTest, APreviousVersionPlanIsConvertedRegisteredWithItsYearAndOpened)
{
    // The older program's folder in the home folder is where the dialog starts.
    const QByteArray koti = qgetenv("HOME");
    // Puts the home folder back however the test ends; otherwise later tests would look in a
    // folder that has been removed. The guard is set up before the variable is changed.
    const auto palauta = qScopeGuard([&koti] { qputenv("HOME", koti); });
    qputenv("HOME", folder.path().toUtf8());
    QDir().mkpath(folder.path("aravo90"));
    // A program file with one byte of content is enough to make the folder count as the older
    // program's.
    folder.write("aravo90/aravo90.exe", "x");
    folder.createVersion9Plan("aravo90/Vanha.s90");
    const QByteArray vanhaEnnen = folder.read("aravo90/Vanha.s90");
    QStringList ilmoitetut;
    whenShown<frmUusiSuunnitelma>([&](frmUusiSuunnitelma& d) {
        d.optValinta[frmUusiSuunnitelma::Muunna9]->click();
        EXPECT_FALSE(d.chKLannanTiedot->isEnabled());
        whenShown<frmTiedostot>([&](frmTiedostot& t) {
            // The bare name is enough: the dialog starts in the aravo90 folder, so Vanha leads to
            // aravo90/Vanha.s90.
            t.txtTiedosto->setText("Vanha");
            annaNimi("Muunnettu");
            whenShown<frmIlmoitaKirjanpitosiirto>([&](frmIlmoitaKirjanpitosiirto& ilmoitus) {
                // Collected here because the list is gone once its window closes; the comparison
                // is made after the wizard has ended.
                for (int i = 0; i < ilmoitus.lstLohkot->count(); ++i)
                    ilmoitetut << ilmoitus.lstLohkot->item(i)->text();
                // Closing the list raises a reminder, so its answer has to be ready before the
                // click.
                boxes.answer(common::Answer::Ok);
                ilmoitus.cmdSulje->click();
            });
            t.OK->click();
        });
        d.cmdJatka->click();
        EXPECT_EQ(d.pubKumpiPainike, -1);
        EXPECT_EQ(d.pubTilanNimi, "Vanha tila");
        EXPECT_EQ(d.pubSuunnitteluvuosi, "2024");
    });
    frmUusiSuunnitelma::TeeUusiSuunnitelma(kohteet);

    const QString uusi = folder.path("Muunnettu.s10");
    EXPECT_EQ(ilmoitetut, (QStringList{"Lannoitus: Kotipelto 1", "Lannan levitys: Kotipelto 1", "Lannoitus: Alho 2",
                                       "Lannoitus: Rantapelto 1", "Lannan levitys: Rantapelto 1"}));
    EXPECT_EQ(boxes.texts(), QStringList({OsoitaVanha, AnnaNimi, frmIlmoitaKirjanpitosiirto::Muistutus}))
        << "no year asked, no P-levelling check, no seed-list question";
    // No year dialog is answered in this test: 2024 is the old plan's own year and gives the -24.
    EXPECT_EQ(rekisteri(), QStringList{"Vanha tila -24 = " + uusi});
    EXPECT_EQ(avatut, QStringList{uusi});
    EXPECT_EQ(folder.read("aravo90/Vanha.s90"), vanhaEnnen);
}

TEST_F(frmUusiSuunnitelmaTest, PlansOfTheEarlierVersionsGiveAPlanForTheNewYearAndOfferTheirSeedList)
{
    // The older programs' folders in the home folder are where the dialog starts.
    const QByteArray koti = qgetenv("HOME");
    const auto palauta = qScopeGuard([&koti] { qputenv("HOME", koti); });
    qputenv("HOME", folder.path().toUtf8());
    state().Asetukset.LajikeTietokanta = folder.path("lajike.mdb");
    for (const char* kansio : {"aravo80", "aravo90"}) {
        QDir().mkpath(folder.path(kansio));
        folder.write(QString("%1/%1.exe").arg(kansio), "x");
    }
    folder.createVersion8Plan("aravo80/Vanha.s80");
    folder.createVersion9Plan("aravo90/Vanha.s90");
    platform::db::Database::open(folder.path("aravo90/Vanha.s90")).execute("DELETE FROM KARTANAVAIMET");
    // The version-8 folder keeps a seed list of two varieties; the other has none.
    QFile::copy(folder.path("lajike.mdb"), folder.path("aravo80/lajike.mdb"));
    // QFile::copy carries the permissions of the source along. The copy is made writable so that
    // the varieties can be saved into it.
    QFile::setPermissions(folder.path("aravo80/lajike.mdb"), QFile::ReadOwner | QFile::WriteOwner);
    // Three rows: the "-" entry that heads the list, and two varieties. This is the 3 expected in
    // both cases below.
    EXPECT_TRUE(basTIEDOSTOT::TallennaLajikkeet(
        folder.path("aravo80/lajike.mdb"),
        {LajikeTietue{"-"}, {"Ramiro", 500, 45, 95, 220, 2025}, {"Anniina", 450, 40, 92, 200, 2025}}));
    platform::db::Database::closeIdle();
    // The program's own list starts with just the "-" entry, so a size of 3 later can come only
    // from copying the version-8 list.
    state().LajikeTaulukko = {LajikeTietue{"-"}};

    const QString menetelma =
        "Edellisen version suunnittelutapa on \"Perustuen mukainen\". Koska vain tarkennettu suunnittelu on "
        "mahdollista, niin ohjelma korjaa sen muotoon \"Tarkennettu\".\r\rTarkista valikosta PERUSTIEDOT (- "
        "TILATIEDOT), onko kysymyksessä KOTIELÄINTILA, jolla voidaan käyttää lannan P-poikkeusta, ja onko "
        "lisätoimenpide \"vähennetty lannoitus\" valittu.";
    const QString valinta = "Ohjelmasta puuttuu tieto siitä, onko tilalle valittu lisätoimenpide \"vähennetty "
                            "lannoitus\". Ennen suunnittelun aloittamista Sinun on määritettävä se "
                            "suunnitteluikkunan valikosta PERUSTIEDOT (-TILATIEDOT).";
    // One row for each source version. Version 8 brings two extra messages, on the planning method
    // and on reduced fertilisation, which version 9 doesn't give.
    const struct {
        frmUusiSuunnitelma::Valinta tapa;
        QString vanha;
        // Whether the manure box is to be enabled for this source.
        bool lannat;
        // The complete messages in the order they come, ending with the seed-list question.
        QStringList viestit;
        QString rekisterissa;
        qsizetype lajikkeita; // "-" and the varieties after the question
    } tapaukset[] = {
        {frmUusiSuunnitelma::Versiosta8,
         "aravo80/Vanha.s80",
         false,
         {OsoitaVanha, AnnaNimi, menetelma, valinta, plans::KopioidaankoSiemenlista},
         "Kahdeksikko -27",
         3},
        {frmUusiSuunnitelma::Versiosta9,
         "aravo90/Vanha.s90",
         true,
         {OsoitaVanha, AnnaNimi, plans::KopioidaankoSiemenlista},
         "Vanha tila -27",
         3},
    };
    QStringList rekisteroidyt;
    // The order of the cases matters. The first copies the seed list, and the second checks that
    // the copied list is left alone; the registry also grows from one row to two.
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.vanha.toStdString());
        // Messages and opened paths start afresh for each case, while the registry, the varieties
        // and the first new plan stay.
        boxes.messages.clear();
        avatut.clear();
        // The number of the choice goes into the file name, so the second plan doesn't meet a name
        // already in use.
        const QString uusi = folder.path(QString("Uusi%1.s10").arg(int(t.tapa)));
        const QByteArray vanhaEnnen = folder.read(t.vanha);
        whenShown<frmUusiSuunnitelma>([&](frmUusiSuunnitelma& d) {
            d.optValinta[t.tapa]->click();
            EXPECT_EQ(d.chKLannanTiedot->isEnabled(), t.lannat);
            // Gives the name without folder and extension, as a user would type it; the wizard has
            // to arrive at the same full path.
            annaVanhaUusiJaVuosi("Vanha", QFileInfo(uusi).baseName(), QString("2027"));
            d.cmdJatka->click();
            EXPECT_EQ(d.pubKumpiPainike, -1);
        });
        frmUusiSuunnitelma::TeeUusiSuunnitelma(kohteet);

        // The seed-list question is expected in both cases, also for the folder that has no list.
        EXPECT_EQ(boxes.texts(), t.viestit);
        // The seed-list question: a question whose safe answer, No, is the default.
        EXPECT_EQ(boxes.messages.last().icon, common::Icon::Question);
        EXPECT_EQ(boxes.messages.last().buttons, common::Buttons::YesNoDefaultNo);
        EXPECT_EQ(boxes.messages.last().unattended, common::Answer::No);
        // Adds to the rows of the earlier case, so the comparison also shows that registering a
        // second plan leaves the first one's row in place.
        rekisteroidyt << t.rekisterissa + " = " + uusi;
        EXPECT_EQ(rekisteri(), rekisteroidyt);
        EXPECT_EQ(avatut, QStringList{uusi});
        EXPECT_EQ(folder.read(t.vanha), vanhaEnnen);
        QList<qint32> avaimet;
        EXPECT_TRUE(basTIEDOSTOT::LueLohkoavaimet(uusi, avaimet));
        EXPECT_FALSE(avaimet.isEmpty());
        // The first took the list of its folder; the second folder has none, and nothing changed.
        EXPECT_EQ(state().LajikeTaulukko.size(), t.lajikkeita);
    }
    LajikeTaulukkoTyyppi omat;
    EXPECT_TRUE(basTIEDOSTOT::LueLajikkeet(folder.path("lajike.mdb"), omat));
    // Reads the program's own seed database again: the copied varieties are in the file and not
    // just in memory.
    EXPECT_EQ(omat.size(), 3);
}

} // namespace
