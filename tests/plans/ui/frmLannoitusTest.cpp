/*
 * Drives the plan window from opening to closing against a real plan file, with the crop forms,
 * ledger pages and dialogs it opens. A test fills the plan first, then has the window open it,
 * works its buttons and lists, and compares the list, the shared state, the message boxes and the
 * stored rows. Modal dialogs are answered by callbacks arranged before the click that opens them.
 * Static hooks stand in for the farm questions and crop forms, so each test must put back what it
 * replaces. Closed windows go away only when deferred deletions are sent.
 */
#include "plans/ui/frmLannoitus.h"
#include "calculators/ui/frmLaskin.h"
#include "common/NumberRules.h"
#include "common/Ohjelmatiedot.h"
#include "common/Presenter.h"
#include "common/ui/Edistyminen.h"
#include "common/ui/Ikkunat.h"
#include "common/ui/Listat.h"
#include "common/ui/MessageBoxPresenter.h"
#include "common/ui/WhenShown.h"
#include "crops/ui/Kasvilomake.h"
#include "crops/ui/Kierrosruudukko.h"
#include "crops/ui/Lannoitusruutu.h"
#include "crops/ui/Viljat.h"
#include "crops/ui/frmKasvinsuojelu.h"
#include "crops/ui/frmKasvinsuojelutapahtuma.h"
#include "crops/ui/frmMallit.h"
#include "crops/ui/frmMarjat.h"
#include "crops/ui/frmMuut.h"
#include "crops/ui/frmNaytaMarja.h"
#include "crops/ui/frmNaytaMuut.h"
#include "crops/ui/frmNaytaNurmi.h"
#include "crops/ui/frmNaytaVilja.h"
#include "crops/ui/frmNurmet.h"
#include "crops/ui/frmOmatRavinteet.h"
#include "fertilisers/basVirheellinenLannoite.h"
#include "fertilisers/ui/frmLannoitevarastot.h"
#include "fertilisers/ui/frmVarastoikkuna.h"
#include "manure/ui/frmLanta.h"
#include "manure/ui/frmMuutaLanta.h"
#include "manure/ui/frmVarasto.h"
#include "maps/ui/frmMuutaLohko.h"
#include "plandb/Kasvisuunnitelmat.h"
#include "plandb/Kirjoitussuoja.h"
#include "plandb/Lannoitteet.h"
#include "plandb/Lantalajit.h"
#include "plandb/Lohkot.h"
#include "plandb/Naytteet.h"
#include "plandb/PlanFixture.h"
#include "plandb/Tables.h"
#include "plandb/Tila.h"
#include "plandb/Yhteenveto.h"
#include "plandb/clsColLohkonNaytteet.h"
#include "plans/Suunnittelu.h"
#include "plans/ui/Kayttoikkuna.h"
#include "plans/ui/Kirjanpitoruutu.h"
#include "plans/ui/Lohkolistaruutu.h"
#include "plans/ui/Varastovalikot.h"
#include "plans/ui/frmEdVuodenMuistiinpano.h"
#include "plans/ui/frmListanJarjestys.h"
#include "plans/ui/frmMikaKasvi.h"
#include "plans/ui/frmPeruslohkolista.h"
#include "plans/ui/frmValitseLohkot.h"
#include "plans/ui/frmYhdistaLohkot.h"
#include "platform/db/Transaction.h"
#include "platform/help/ui/HelpWindow.h"
#include "platform/ui/DataControl.h"
#include "printing/ui/frmLannoitteenKaytto.h"
#include "printing/ui/frmTulostus.h"
#include "records/ui/Lannoitussivu.h"
#include "records/ui/frmKierto.h"
#include "records/ui/frmPTase.h"
#include "shell/Nimiluettelot.h"
#include "soil/ui/Viljavuuskortti.h"
#include "state/GLOBAL.h"
#include "state/basLANLOMAKE.h"
#include "support/ClippedWidgets.h"

#include "support/AnotherProgram.h"
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QWindow>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace basTIEDOSTOT;

// A plan window in a work area of its own, over a fresh plan whose name has capitals.
class frmLannoitusTest : public testing_support::PlanFixture {
protected:
    // Makes the window but opens no plan in it. Tests add their parcels and farm data first and
    // then call VanhaLannoituslomake, since the list is filled at the opening.
    frmLannoitusTest()
    {
        // Replaces the plan path set up by the base fixture, so the helpers that follow write to
        // this copy.
        plan = folder.copyTemplate("Kotitila Vuosi.s10");
        // The farm dialogs answer "cancelled" unless a test answers them.
        frmLannoitus::KysyTilaJaVyohyke = [](const auto&, QWidget*) {
            return std::optional<frmLannoitus::TilaJaVyohyke>();
        };
        frmLannoitus::KysyVuosi = [](const auto&, QWidget*) { return std::optional<QString>(); };
        frmLannoitus::NaytaKalkinvalinta = [](QWidget*) { return false; };
        ikkuna = new frmLannoitus(alue);
    }
    // The crop form hook is put back first: closing a plan tells the forms the hook finds, and
    // forms local to a test no longer exist here. The window is then unloaded and deleted while
    // the work area still lives, and the other hooks follow.
    ~frmLannoitusTest() override
    {
        // The test's own forms are gone by now.
        frmLannoitus::Kasvilomakkeet = kasvilomakkeet;
        if (ikkuna)
            ikkuna->Unload();
        poistetut();
        frmLannoitus::KysyTilaJaVyohyke = kysyTila;
        frmLannoitus::KysyVuosi = kysyVuosi;
        frmLannoitus::NaytaKalkinvalinta = naytaKalkinvalinta;
    }

    // Lets windows closed by the test go away.
    static void poistetut() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Stores a parcel with a main sample and, unless it is to stay unplanned, a plan in the given
    // crop table. A failed ASSERT in here leaves this helper but not the test that called it.
    void lisaa(const QString& nimi, const QString& kasvitaulu, float ala, qint32 kalkitus = 0)
    {
        LohkoTietue l;
        // Table names fill five characters, so "UUSI " and "MUUT " carry a blank at the end; the
        // comparison below needs it too.
        l.tauluTamaVuosi = "UUSI ";
        // The name is padded to 20 characters as a stored one is, which is why tests trim names
        // that they read back.
        l.Lohko = nimi.leftJustified(20);
        l.Pala = ala;
        l.fKeyKalSu = kalkitus;
        qint32 avain = 0;
        ASSERT_TRUE(LisaaLohko(plan, l, avain));
        // Set before the early return below, so the key is there for unplanned parcels too.
        uusinAvain = avain;
        // Every parcel has its main sample.
        clsColLohkonNaytteet naytteet;
        auto paanayte = std::make_shared<clsViljavuusnayte>();
        paanayte->naytOnPaanayte = true;
        paanayte->naytpHarvo = "6.1";
        ASSERT_TRUE(naytteet.LisaaNayte(paanayte));
        ASSERT_TRUE(TallennaLohkonNaytteet(plan, avain, naytteet));
        if (kasvitaulu == "UUSI ")
            return;
        testing_support::suunnitteleLohko(plan, l, avain, kasvitaulu);
    }

    // An unplanned parcel of a base parcel, with its main sample.
    void lisaaPeruslohkolle(const QString& nimi, const QString& peruslohko)
    {
        // Growth parcel "A" of the given base parcel, 1 ha; two calls with the same base parcel
        // give parcels that belong together in the balance and the rotation.
        const qint32 avain = lisaaLohko(nimi, peruslohko, "A", 1.0f);
        clsColLohkonNaytteet naytteet = samples(1);
        ASSERT_TRUE(TallennaLohkonNaytteet(plan, avain, naytteet));
    }

    void lisaaJokaRyhma()
    {
        // Keys follow this order: Ohra 1, aitta 2, Peruna 3, Uusi pelto 4, Mansikka 5. The list
        // sorts by name without regard to case, so its rows 0 to 4 hold the keys 2, 5, 1, 3, 4.
        // Four parcels are planned, 4.25 ha together, and Uusi pelto has a liming key alone, 3 ha.
        lisaa("Ohra", "VILJA", 2.5f);
        lisaa("aitta", "NURMI", 1.0f);
        lisaa("Peruna", "MUUT ", 0.5f);
        lisaa("Uusi pelto", "UUSI ", 3.0f, 7);
        lisaa("Mansikka", "MARJA", 0.25f);
        // Planning the parcels left its traces in the shared state; cleared, the window has to
        // read what it shows from the plan.
        GLOBAL::reset();
        state().Viljakasvit = {"Ohra"};
    }

    QStringList rivit() const
    {
        QStringList tekstit;
        for (int i = 0; i < ikkuna->lstVapaat->count(); ++i)
            tekstit << ikkuna->lstVapaat->item(i)->text();
        return tekstit;
    }

    QList<bool> listanPainikkeet() const
    {
        // The flags come in the order of the buttons in this array, so a failing comparison shows
        // by its place which button differs.
        QList<bool> paalla;
        for (const QPushButton* p : {ikkuna->cmdTase, ikkuna->cmdNaytaLohko, ikkuna->cmdValitse, ikkuna->cmdPoista,
                                     ikkuna->cmdMuutaVapaa, ikkuna->cmdJaa, ikkuna->cmdAlatLaskimeen, ikkuna->cmdKierto,
                                     ikkuna->cmdJarjestaLista, ikkuna->cmdYhdista})
            paalla << p->isEnabled();
        return paalla;
    }

    // With parcels in the list, the buttons of listanPainikkeet() whose commands are
    // built: "Tase", "Näytteet", "Valitse", "Poista", "Muuta", "Jaa ", "+", "Kierto", "Järjestä"
    // and, with two lines or more, "Yhdistä". The others stay disabled until theirs are.
    const QList<bool> rakennetut{true, true, true, true, true, true, true, true, true, true};

    // The buttons of parts still to come: disabled, each with its hint; "Osoita", "Muistil..", "Tulosta" and
    // "Kartta" are built.
    QStringList tulossa() const
    {
        // An enabled button gives its text, "käytössä" and its hint, so a built one without a hint
        // reads "Osoita käytössä: ".
        QStringList vihjeet;
        for (const QPushButton* p : {ikkuna->cmdOsoita, ikkuna->cmdKartta, ikkuna->cmdMuistilappu, ikkuna->cmdTulosta})
            vihjeet << p->text() + (p->isEnabled() ? " käytössä" : "") + ": " + p->toolTip();
        return vihjeet;
    }

    // An unplanned parcel on silt clay whose one sample is the main one, of
    // satisfactory P and K: what a crop form needs to plan it.
    qint32 suunniteltavaLohko(const QString& nimi, float pala, qint16 edVuodenN = 0)
    {
        // Adds the parcel with the values the crop forms reckon from. The nitrogen left from the
        // year before is optional and 0 unless a test follows it into the form.
        LohkoTietue lohko;
        lohko.tauluTamaVuosi = "UUSI ";
        lohko.Lohko = nimi.leftJustified(20);
        lohko.Pala = pala;
        lohko.Maalaji = "HsS, hiesusavi";
        lohko.edVuodenN = edVuodenN;
        qint32 avain = 0;
        EXPECT_TRUE(basTIEDOSTOT::LisaaLohko(plan, lohko, avain));
        clsColLohkonNaytteet naytteet;
        auto nayte = std::make_shared<clsViljavuusnayte>();
        // The sample repeats the soil type of the parcel and gives P and K as class names, not as
        // measured figures.
        nayte->naytOnPaanayte = true;
        nayte->naytMaalaji = "HsS, hiesusavi";
        nayte->naytP = "Tyydyttävä";
        nayte->naytK = "Tyydyttävä";
        EXPECT_TRUE(naytteet.LisaaNayte(nayte));
        EXPECT_TRUE(basTIEDOSTOT::TallennaLohkonNaytteet(plan, avain, naytteet));
        return avain;
    }

    // What planning a parcel needs: the run's name lists and tables, and the
    // farm's data and planning method in the plan.
    void suunnittelevaTila()
    {
        // The name lists and tables belong to the run and not to the plan; after GLOBAL::reset()
        // they have to be filled again, as the tests that reopen a plan do.
        shell::TaytaNimiluettelot(state());
        shell::AsetaTaulukot(state());
        ASSERT_TRUE(TallennaTilatiedot(plan, "Mäkelä", "123", 1, 2, "2026"));
        ASSERT_TRUE(TallennaSuunnittelutapa(plan, "Tarkennettu", false, 2, 2));
    }

    // The form the plan window opens for the group; no form for the others.
    void kaytaLomaketta(plandb::Kasviryhma ryhma, Kasvilomake& lomake)
    {
        // The group is copied but the form is held by reference, so it must live as long as the
        // hook is used. A test declares the form before it opens the plan, and the fixture puts
        // the hook back at the end.
        frmLannoitus::Kasvilomakkeet = [ryhma, &lomake](plandb::Kasviryhma r, QWidget*) {
            return r == ryhma ? &lomake : nullptr;
        };
    }

    // Tries to take the lock itself: null means that somebody holds it. A lock it does get is
    // given back at the end of the expression, so asking leaves the plan free.
    bool lukittu() const { return PlanLock::take(plan, false) == nullptr; }
    using PlanLock = plandb::PlanLock;

    // The dialogs the program asks with, put back after each test.
    const decltype(frmLannoitus::KysyTilaJaVyohyke) kysyTila = frmLannoitus::KysyTilaJaVyohyke;
    // These copies are made before the constructor body runs and so hold the program's own
    // dialogs, not the scripted answers.
    const decltype(frmLannoitus::KysyVuosi) kysyVuosi = frmLannoitus::KysyVuosi;
    const decltype(frmLannoitus::NaytaKalkinvalinta) naytaKalkinvalinta = frmLannoitus::NaytaKalkinvalinta;
    const decltype(frmLannoitus::Kasvilomakkeet) kasvilomakkeet = frmLannoitus::Kasvilomakkeet;
    QMdiArea alue;
    // Tests put new windows here after closing the old one; the pointer turns null when a window
    // is deleted, which several of them check.
    QPointer<frmLannoitus> ikkuna;
    qint32 uusinAvain = 0; // the key of the parcel added last
};

// Follows one plan from opening to closing: the lock, the title, the list and its sums, the farm
// data, and what closing takes away again.
TEST_F(frmLannoitusTest, OpensAPlanWithParcelsOfEveryGroupAndClosesIt)
{
    lisaaJokaRyhma();
    ASSERT_TRUE(TallennaTilatiedot(plan, "Mäkelä", "123", 1, 2, "2026"));
    bool aloitusNaytetty = false;
    // The callback is set before the opening and is called at the closing, so the flag stays false
    // until "Sulje".
    ikkuna->NaytaAloitusikkunaJosRuudulla = [&] { aloitusNaytetty = true; };

    ASSERT_TRUE(ikkuna->VanhaLannoituslomake(plan)) << boxes.texts().join("\n").toStdString();
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join("\n").toStdString();
    EXPECT_TRUE(ikkuna->updatesEnabled()) << "the window held its paints while the plan was read, and no longer";
    EXPECT_EQ(ikkuna->pubDBPolku, plan);
    EXPECT_EQ(alue.windowTitle(), common::ohjelmanNimi() + "   (" + plan + ")") << "the path keeps its case";
    EXPECT_TRUE(ikkuna->onLukittu());
    EXPECT_TRUE(lukittu());

    // The labels are the crop parts of the plan texts ("Peruna . |" keeps the blank before its point).
    const QStringList odotetut{"aitta; 1ha  [S.rehu]", "Mansikka; 0.25ha  [Mansikka]", "Ohra; 2.5ha  [Ohra ]",
                               "Peruna; 0.5ha  [Peruna ]", "Uusi pelto; 3ha  "};
    EXPECT_EQ(rivit(), odotetut);
    // Aitta was added second but sorts first: a line's number says nothing about its key, so
    // commands go by the item data.
    EXPECT_EQ(ikkuna->lstVapaat->item(0)->data(Qt::UserRole).toInt(), 2) << "item data is the parcel key";
    ASSERT_NE(ikkuna->lstVapaat->currentItem(), nullptr);
    EXPECT_EQ(ikkuna->lstVapaat->currentItem()->text(), odotetut[2]) << "the parcel of the first ledger row";
    EXPECT_EQ(ikkuna->lstVapaat->selectedItems().size(), 1);
    // The planned parcels: 2.5 + 1 + 0.5 + 0.25 = 4.25 ha.
    EXPECT_EQ(ikkuna->lblvalmiitAla->text(), "4.25 ha");
    // Uusi pelto alone has a liming key, so this is its 3 ha.
    EXPECT_EQ(ikkuna->lblKalSuYht->text(), "3.00 ha");
    // The sum of the whole list, planned parcels included: 4.25 + 3 = 7.25 ha.
    EXPECT_EQ(ikkuna->lblVapaatAla->text(), "7.25");
    EXPECT_EQ(listanPainikkeet(), rakennetut);
    EXPECT_EQ(tulossa(),
              QStringList({"Osoita käytössä: ", "Kartta käytössä: ", "Muistil.. käytössä: ", "Tulosta käytössä: "}));
    const auto* kehys = qobject_cast<const QFrame*>(ikkuna->cmdOsoita->parentWidget());
    ASSERT_NE(kehys, nullptr);
    EXPECT_EQ(kehys->frameShape(), QFrame::Box) << "\"Osoita\" stands in a frame of its own";
    QStringList valikonKohdat;
    // Some entries of the menu bar are commands of their own and have no menu, so the inner loop
    // takes an empty list for them.
    for (QAction* valikko : ikkuna->valikot()) {
        if (valikko->text() == "Näyttökartta")
            valikonKohdat << valikko->text() + (valikko->isEnabled() ? " käytössä" : "");
        for (QAction* kohta : valikko->menu() ? valikko->menu()->actions() : QList<QAction*>())
            if (kohta->text() == "T&ulosta...")
                valikonKohdat << kohta->text() + (kohta->isEnabled() ? " käytössä" : "");
    }
    EXPECT_EQ(valikonKohdat, QStringList({"T&ulosta... käytössä", "Näyttökartta käytössä"}));

    EXPECT_EQ(ikkuna->pubTilanNimi, "Mäkelä");
    EXPECT_EQ(ikkuna->pubTiltu, "123");
    EXPECT_EQ(ikkuna->pubViljelyvyohyke, 1);
    EXPECT_EQ(ikkuna->pubLaidunVyohyke, 2);
    EXPECT_EQ(ikkuna->pubSuunnitteluvuosi, "2026");
    EXPECT_EQ(state().TilanPerustiedot.value(0).Lohko, "Mäkelä");
    EXPECT_EQ(ikkuna->msSuunnitelmanVersio, LueVersionumero(plan));
    EXPECT_FALSE(ikkuna->pubTabOhjaintaEiPaiviteta);

    ikkuna->cmdSulje->click();
    EXPECT_TRUE(aloitusNaytetty);
    // A plan that was on screen goes to the front of the recent files when it closes.
    EXPECT_EQ(state().ViimeisetTiedostot.polut().value(0), plan);
    EXPECT_EQ(alue.windowTitle(), common::ohjelmanNimi() + "-lannoitussuunnittelu");
    EXPECT_FALSE(lukittu()) << "closing releases the lock";
    // Closing leaves a single entry in each of these tables; the fertilisers and manure types a
    // plan uses are counted from 1, so nothing of the closed plan remains.
    EXPECT_EQ(state().SuunnitelmaHakemisto.size(), 1);
    EXPECT_EQ(state().ViljaYhteenveto.size(), 1);
    EXPECT_EQ(state().LannoiteTaulukko.size(), 1);
    EXPECT_EQ(state().LantalajiTaulukko.size(), 1);
    // The window deletes itself by a deferred deletion; until it is sent, the pointer is not null
    // and the window can still be read.
    poistetut();
    EXPECT_TRUE(ikkuna.isNull()) << "the window goes with its plan";
}

// The dialog is opened twice, by the button and by the menu, and takes its selection from the list
// of the plan window.
TEST_F(frmLannoitusTest, TulostaOpensThePrintDialogOverTheSelectedParcels)
{
    lisaaJokaRyhma();
    ASSERT_TRUE(ikkuna->VanhaLannoituslomake(plan));
    boxes.messages.clear();
    // Ohra is already selected as the current parcel, so this makes two selected lines.
    ikkuna->lstVapaat->item(3)->setSelected(true);
    // The expected filter is built from the list in its own order: Ohra and then Peruna,
    // "{LOHKOT.keyLohko}=1 or {LOHKOT.keyLohko}=3".
    QStringList termit;
    for (int i = 0; i < ikkuna->lstVapaat->count(); ++i) {
        if (ikkuna->lstVapaat->item(i)->isSelected())
            termit << "{LOHKOT.keyLohko}=" + ikkuna->lstVapaat->item(i)->data(Qt::UserRole).toString();
    }
    ASSERT_EQ(termit.size(), 2);

    int avattu = 0;
    // The work in the dialog is arranged before the click, which returns after the dialog has
    // closed.
    common_ui_tests::whenShown<frmTulostus>([&](frmTulostus& d) {
        ++avattu;
        EXPECT_EQ(d.malli().polku(), plan);
        d.tabTulosteet->setCurrentIndex(1);
        d.optTulostettavatLohkot[10]->click();
        d.chkVainValitut->click();
        EXPECT_EQ(d.malli().MuodostaValintakaava(), termit.join(" or "));
        // The listing's definition is not in the program folder.
        d.cmdTulosta[0]->click();
        ASSERT_EQ(boxes.messages.size(), 1);
        const QString teksti = boxes.messages[0].text;
        EXPECT_TRUE(teksti.startsWith("Virhe ohjelman toiminnassa lomakkeella 'Tulosta raportti'"))
            << teksti.toStdString();
        EXPECT_TRUE(teksti.endsWith("Virheen numero: 53")) << teksti.toStdString();
        EXPECT_TRUE(d.isVisible()) << "the dialog stays open";
        d.Peruuta->click();
    });
    ikkuna->cmdTulosta->click();
    EXPECT_EQ(avattu, 1);

    QAction* tulosta = nullptr;
    for (QAction* valikko : ikkuna->valikot()) {
        // The command is looked up by its text, so its place in the menus can change without
        // breaking this.
        for (QAction* kohta : valikko->menu() ? valikko->menu()->actions() : QList<QAction*>())
            if (kohta->text() == "T&ulosta...")
                tulosta = kohta;
    }
    ASSERT_NE(tulosta, nullptr);
    common_ui_tests::whenShown<frmTulostus>([&](frmTulostus& d) {
        ++avattu;
        d.Peruuta->click();
    });
    tulosta->trigger();
    EXPECT_EQ(avattu, 2);
}

// The editor is opened twice on the open plan: once so that a new type has to appear in the shared
// table, once so that the reading afterwards fails.
TEST_F(frmLannoitusTest, KarjanlantaEditsThePlansManureTypesAndReadsThemAgain)
{
    ASSERT_TRUE(ikkuna->VanhaLannoituslomake(plan));
    QAction* karjanlanta = nullptr;
    for (QAction* valikko : ikkuna->valikot()) {
        if (valikko->text() == "&Karjanlanta")
            karjanlanta = valikko;
    }
    ASSERT_NE(karjanlanta, nullptr);
    EXPECT_TRUE(karjanlanta->isEnabled());
    EXPECT_EQ(karjanlanta->menu(), nullptr) << "a command of its own, not a menu";
    const qsizetype ennen = state().LantalajiTaulukko.size();

    // The editor opens on the plan; what it stores is in the plan's types afterwards.
    QString polku;
    // The timer fires in the editor's own event loop; it has to be started before the command,
    // which does not return while the editor is open.
    QTimer::singleShot(0, [&] {
        auto* editori = qobject_cast<frmMuutaLanta*>(QApplication::activeModalWidget());
        ASSERT_NE(editori, nullptr);
        polku = editori->windowTitle();
        LantalajiTietue uusi;
        uusi.nimi = "Oma lanta";
        // The type is written straight into the plan behind the editor, so it can reach the shared
        // table only by the reading that follows the closing.
        EXPECT_TRUE(basTIEDOSTOT::LisaaLantalaji(plan, uusi, editori->malli().seuraavaVapaaAvain()));
        QTest::mouseClick(editori->cmdOK, Qt::LeftButton);
    });
    karjanlanta->trigger();
    EXPECT_EQ(polku, "Lantalajien muutos");
    ASSERT_EQ(state().LantalajiTaulukko.size(), ennen + 1);
    EXPECT_EQ(state().LantalajiTaulukko[1].nimi, "Oma lanta");
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join("\n").toStdString();

    // Types that cannot be read again are told with what it means for planning.
    QTimer::singleShot(0, [&] {
        auto* editori = qobject_cast<frmMuutaLanta*>(QApplication::activeModalWidget());
        ASSERT_NE(editori, nullptr);
        // With the table emptied the types cannot be read again: one box tells of the read error
        // and a second of what it means for planning.
        db().execute("DELETE FROM lantalajit");
        QTest::mouseClick(editori->cmdOK, Qt::LeftButton);
    });
    karjanlanta->trigger();
    ASSERT_EQ(boxes.messages.size(), 2);
    EXPECT_TRUE(boxes.texts()[0].startsWith("Levyvirhe. Tiedostoa ei pystytä"));
    EXPECT_EQ(boxes.texts()[1], "Levyvirhe. Lantanimien muodostaminen on epäonnistunut ja suunnitelmaa ei "
                                "mahdollisesti voida laatia.");
}

// A plan without parcels is a valid one: the sums show zero, the buttons that need a parcel are
// off, and the farm memo can still be written.
TEST_F(frmLannoitusTest, APlanWithoutParcelsOpensEmpty)
{
    ASSERT_TRUE(ikkuna->VanhaLannoituslomake(plan));
    EXPECT_EQ(ikkuna->lstVapaat->count(), 0);
    EXPECT_EQ(ikkuna->lblvalmiitAla->text(), "0.00 ha");
    EXPECT_EQ(ikkuna->lblKalSuYht->text(), "0.00 ha");
    EXPECT_EQ(ikkuna->lblVapaatAla->text(), "0.00");
    // Ten buttons, as many as listanPainikkeet() lists, and each of them off.
    EXPECT_EQ(listanPainikkeet(), QList<bool>(10, false));
    // Without farm data the cancelled farm dialog leaves the plan open without them.
    EXPECT_EQ(ikkuna->pubTilanNimi.trimmed(), "");
    EXPECT_TRUE(ikkuna->txtTilanTamanVuodenMemo->isEnabled());
}

TEST_F(frmLannoitusTest, FarmDataAreAskedWhenMissingAndStored)
{
    int vuosiKysytty = 0;
    // The hook gets the stored year; an empty optional here shows that the plan had none.
    frmLannoitus::KysyVuosi = [&](const std::optional<QString>& vuosi, QWidget*) {
        EXPECT_FALSE(vuosi);
        ++vuosiKysytty;
        return std::optional<QString>("2027");
    };
    frmLannoitus::KysyTilaJaVyohyke = [](const std::optional<frmLannoitus::TilaJaVyohyke>& tallennetut, QWidget*) {
        EXPECT_FALSE(tallennetut);
        // The values are checked below one by one: the name and number, the zones, then the
        // planning method, the 15 kg P choice, the reduced fertilising (1) and the extensive grass
        // production (2).
        return std::optional<frmLannoitus::TilaJaVyohyke>({"Aho", "77", 2, 0, "Tarkennettu", true, 1, 2});
    };
    ASSERT_TRUE(ikkuna->VanhaLannoituslomake(plan));
    EXPECT_EQ(vuosiKysytty, 1);
    EXPECT_EQ(ikkuna->pubTilanNimi, "Aho");
    EXPECT_EQ(ikkuna->pubSuunnitteluvuosi, "2027");
    EXPECT_EQ(ikkuna->msSuunnittelutapa, "Tarkennettu");
    EXPECT_TRUE(ikkuna->mbKotElTilan15KgP);
    EXPECT_EQ(ikkuna->miTilanVahennettyLannoitus, 1);
    EXPECT_EQ(ikkuna->miTilallaLaajaperainenNurmituotanto, 2);
    // The answer is in the plan file too and not just in the window.
    EXPECT_EQ(LueSuunnitteluvuosi(plan), "2027");

    // The data are in the window now: nothing is asked again.
    EXPECT_TRUE(ikkuna->HaeTilatiedot());
    EXPECT_EQ(vuosiKysytty, 1);

    // A farm row without a year asks only the year, once.
    ikkuna->Unload();
    poistetut();
    // Emptied after the first window is gone, so that its closing comes before this change.
    ASSERT_TRUE(TallennaSuunnitteluvuosi(plan, ""));
    ikkuna = new frmLannoitus(alue);
    ASSERT_TRUE(ikkuna->VanhaLannoituslomake(plan));
    // The farm name was in the plan, so the count goes from 1 to 2 by the year question alone.
    EXPECT_EQ(vuosiKysytty, 2);
    EXPECT_EQ(ikkuna->pubTilanNimi, "Aho");
    EXPECT_EQ(LueSuunnitteluvuosi(plan), "2027");
}

// The crop and manure dialogs read the open plan through hooks the plan window
// sets; a plan window that goes, closed or deleted with its work area, takes
// them with it, so a dialog opened afterwards reads no freed window.
TEST_F(frmLannoitusTest, TheDialogsHooksGoWithThePlanWindow)
{
    // A window can go in two ways, by its own closing or by plain deletion, and the hooks have to
    // be taken back in both.
    for (const bool suljettu : {true, false}) {
        SCOPED_TRACE(suljettu ? "closed" : "deleted");
        if (!ikkuna)
            ikkuna = new frmLannoitus(alue);
        ASSERT_TRUE(ikkuna->VanhaLannoituslomake(plan));
        // The three hooks are static functions that are set while a plan is open; an empty one
        // counts as false.
        ASSERT_TRUE(frmLanta::Syyslannat && frmKasvinsuojelu::Edelliset && frmKasvinsuojelutapahtuma::Entiset);
        if (suljettu)
            ikkuna->Unload();
        else
            delete ikkuna.data();
        poistetut();
        ikkuna = nullptr;
        EXPECT_FALSE(frmLanta::Syyslannat);
        EXPECT_FALSE(frmKasvinsuojelu::Edelliset);
        EXPECT_FALSE(frmKasvinsuojelutapahtuma::Entiset);
    }
}

// Three refusals: a plan held by another, a missing file and a file that is no plan. Each time the
// window tells, keeps no path and takes itself away.
TEST_F(frmLannoitusTest, PlansThatCannotBeOpenedLeaveNoLockAndNoPath)
{
    {
        // Stands for another program that has the plan open; the lock lasts until the end of this
        // block.
        const auto toinen = PlanLock::take(plan, false);
        ASSERT_TRUE(toinen);
        EXPECT_FALSE(ikkuna->VanhaLannoituslomake(plan));
        EXPECT_EQ(boxes.texts(),
                  QStringList{QString("Suunnitelma '%1' on jo avattu toiseen ohjelmaan, sitä ei voi avata "
                                      "uudelleen.")
                                  .arg(plan)});
        EXPECT_TRUE(ikkuna->pubDBPolku.isEmpty());
        EXPECT_FALSE(ikkuna->onLukittu());
    }
    // Had the refused window taken or kept a lock, the plan would still be held after the block
    // above.
    EXPECT_FALSE(lukittu()) << "the other holder's lock was the only one";
    poistetut();
    EXPECT_TRUE(ikkuna.isNull());

    const QString puuttuva = folder.path("Puuttuu.s10");
    // The file exists and has the right ending but holds plain text, so the failure comes from
    // reading it.
    const QString muu = folder.write("Muistio.s10", "ei suunnitelma");
    for (const QString& polku : {puuttuva, muu}) {
        SCOPED_TRACE(polku.toStdString());
        boxes.messages.clear();
        ikkuna = new frmLannoitus(alue);
        EXPECT_FALSE(ikkuna->VanhaLannoituslomake(polku));
        EXPECT_FALSE(boxes.messages.isEmpty()) << "the failure was told";
        EXPECT_TRUE(ikkuna->pubDBPolku.isEmpty());
        EXPECT_FALSE(ikkuna->onLukittu());
        // The lock file is looked for as well as the lock, since a file left behind would lie
        // beside the user's plans.
        EXPECT_FALSE(QFile::exists(PlanLock::lockFilePath(polku)));
        poistetut();
    }
    EXPECT_FALSE(QFile::exists(puuttuva)) << "no file is made for a missing plan";
}

// A failure thrown at any step of the opening, before the window is filled or
// after, ends it as a refused plan does: told once, naming the file; the window
// gone, the plan unheld with its lock file gone, the title without it; and the
// plan opens again once nothing throws.
TEST_F(frmLannoitusTest, AFailureThrownAtAnyStepOfTheOpeningEndsItAsARefusedPlanDoes)
{
    lisaaJokaRyhma();
    // The fixture does not look after this hook, so the test puts it back itself, also when an
    // ASSERT ends it early.
    const auto naytaKorjattavat = basVirheellinenLannoite::NaytaKorjattavatLohkot;
    const auto palauta =
        qScopeGuard([naytaKorjattavat] { basVirheellinenLannoite::NaytaKorjattavatLohkot = naytaKorjattavat; });
    // The fixture's answers, and the outdated fertiliser's parcels listed nowhere.
    const auto vastaamatta = [] {
        // Called before each case and again before the reopening, because the case just run has
        // left a hook that throws.
        frmLannoitus::KysyTilaJaVyohyke = [](const auto&, QWidget*) {
            return std::optional<frmLannoitus::TilaJaVyohyke>();
        };
        frmLannoitus::KysyVuosi = [](const auto&, QWidget*) { return std::optional<QString>(); };
        basVirheellinenLannoite::NaytaKorjattavatLohkot = [](const QStringList&, const QString&) {};
    };
    // Each case throws at a later step than the one before. They run on the same plan and their
    // changes add up: the outdated fertiliser stays, then the farm row goes, then one without a
    // year comes back.
    const struct {
        const char* vaihe;
        std::function<void()> valmistele;
    } vaiheet[] = {
        {"the reading, listing the parcels of an outdated fertiliser",
         [this] {
             ASSERT_TRUE(TallennaTilatiedot(plan, "Mäkelä", "123", 1, 2, "2026"));
             // A fertiliser name that the opening recognises as outdated makes it list the parcels
             // concerned, and that listing is what throws. The name stays in the plan, so later
             // openings call the hook too, with its quiet answer.
             db().execute("UPDATE VILJA SET lanNimi0 = 'YM Nurmen NK1 (2009)'");
             basVirheellinenLannoite::NaytaKorjattavatLohkot = [](const QStringList&, const QString&) {
                 throw common::NumberOverflow();
             };
         }},
        {"the farm dialog of a plan without farm data, the window filled",
         [this] {
             db().execute("DELETE FROM TILA");
             frmLannoitus::KysyTilaJaVyohyke = [](const auto&, QWidget*) -> std::optional<frmLannoitus::TilaJaVyohyke> {
                 throw common::NumberOverflow();
             };
         }},
        {"the planning year's question, the window filled",
         [this] {
             ASSERT_TRUE(TallennaTilatiedot(plan, "Mäkelä", "123", 1, 2, ""));
             frmLannoitus::KysyVuosi = [](const auto&, QWidget*) -> std::optional<QString> {
                 throw common::NumberOverflow();
             };
         }},
    };
    // The same text is expected for each step, so a failure is told alike wherever it is thrown,
    // with the file on the last line.
    const QString ylivuoto = "Virhe ohjelman toiminnassa lomakkeella 'Suunnitelman avaaminen'. \nKuvaus: Ylivuoto\n"
                             "Virheen numero: 6\nTiedosto: " +
                             plan;
    for (const auto& v : vaiheet) {
        SCOPED_TRACE(v.vaihe);
        boxes.messages.clear();
        vastaamatta();
        // An ASSERT within the preparation leaves just its lambda; this wrapper makes the test
        // itself stop as well.
        ASSERT_NO_FATAL_FAILURE(v.valmistele());
        EXPECT_FALSE(ikkuna->VanhaLannoituslomake(plan));
        EXPECT_EQ(boxes.texts(), QStringList{ylivuoto});
        EXPECT_FALSE(lukittu());
        // Both are checked, the lock and its file: the one can be free while the other is left
        // behind.
        EXPECT_FALSE(QFile::exists(PlanLock::lockFilePath(plan)));
        EXPECT_EQ(alue.windowTitle(), common::ohjelmanNimi() + "-lannoitussuunnittelu");
        poistetut();
        EXPECT_TRUE(ikkuna.isNull()) << "the window goes as a refused plan's does";

        boxes.messages.clear();
        ikkuna = new frmLannoitus(alue);
        vastaamatta();
        // The same file opens at once when nothing throws, which shows that the failed attempt
        // left nothing held.
        ASSERT_TRUE(ikkuna->VanhaLannoituslomake(plan)) << boxes.texts().join("\n").toStdString();
        EXPECT_EQ(rivit().size(), 5);
        EXPECT_TRUE(ikkuna->updatesEnabled());
        ikkuna->Unload();
        poistetut();
        // A fresh window for the next case; after the last one the fixture's destructor closes it.
        ikkuna = new frmLannoitus(alue);
    }
}

// Closing writes two things without being asked, the string of allowed fertilisers and the farm
// memos, and then clears the window's own data.
TEST_F(frmLannoitusTest, ClosingWritesTheAllowedStringAndTheMemos)
{
    lisaa("Ohra", "VILJA", 2.5f);
    GLOBAL::reset();
    ASSERT_TRUE(TallennaTilatiedot(plan, "Mäkelä", "123", 1, 0, "2026"));
    // Three places for a plan with 27 fertilisers: the opening has to fit the string to the
    // catalogue.
    TallennaSallitutLannoitteet(plan, "* *");
    ASSERT_TRUE(TallennaTilanMuistiinpanot(plan, "vanha", "edellinen"));

    ASSERT_TRUE(ikkuna->VanhaLannoituslomake(plan));
    EXPECT_EQ(ikkuna->txtTilanTamanVuodenMemo->toPlainText(), "vanha");
    EXPECT_EQ(ikkuna->txtTilanEdVuodenMemo->toPlainText(), "edellinen");
    // The memo of this year is changed and that of the last year left alone, so both sides of the
    // writing can be checked.
    ikkuna->txtTilanTamanVuodenMemo->setPlainText("kalkitse kotipelto");
    ikkuna->Unload();

    QString sallitut;
    ASSERT_TRUE(LueSallitutLannoitteet(plan, sallitut));
    const int lannoitteita = 27; // in the template
    // The stored three places stay as they are, the blank in the middle included, and 27 - 3 = 24
    // new places are filled with "*".
    EXPECT_EQ(sallitut, "* *" + QString(lannoitteita - 3, '*')) << "the fitted string is written back";
    QString tamaVuosi, edVuosi;
    ASSERT_TRUE(LueTilanMuistiinpanot(plan, tamaVuosi, edVuosi));
    EXPECT_EQ(tamaVuosi, "kalkitse kotipelto");
    EXPECT_EQ(edVuosi, "edellinen");
    EXPECT_TRUE(ikkuna->pubDBPolku.isEmpty());
    EXPECT_TRUE(ikkuna->pubTilanNimi.isEmpty());
}

// Another program's file put in the open plan's place: a PDF saved over it (a
// file of its own renamed into the plan's name), or another farm's plan poured
// over it in place as `cp` does. The window's next store, a parcel chosen and
// "Sulje" each tell, naming the file, in the disk-error box, and say nothing
// else; what the other program left stays byte for byte and the lock goes.
TEST_F(frmLannoitusTest, APlanReplacedUnderTheWindowIsToldAtTheStoreAndAtSulje)
{
    lisaaJokaRyhma();
    ASSERT_TRUE(TallennaTilatiedot(plan, "Mäkelä", "123", 1, 2, "2026"));
    // Idle connections are closed before the plan is copied with plain file calls, so that no
    // connection kept from the storing stands on the file.
    platform::db::Database::closeIdle();
    const QString ehja = folder.path("ehja.s10");
    ASSERT_TRUE(QFile::copy(plan, ehja));
    const QString muu = folder.path("muu.s10");
    ASSERT_TRUE(QFile::copy(plan, muu));
    // The other plan differs from the first by one parcel name: it is a readable plan in itself,
    // so being readable cannot be what gives it away.
    ASSERT_EQ(testing_support::writeAsAnotherProgram(
                  muu, "UPDATE LOHKOT SET Lohko = 'Järvenranta 3' WHERE Lohko LIKE 'Peruna%'"),
              SQLITE_OK);
    const struct {
        const char* mika;
        std::function<void()> tee;
        QString kuvaus;
    } tapaukset[] = {
        {"a PDF renamed over it",
         [&] {
             const QByteArray pdf = "%PDF-1.4\n% toisen ohjelman tuloste\n";
             // Renaming puts another file under the plan's name while the window still has the
             // first one open, so the two are different files with one path.
             ASSERT_EQ(std::rename(QFile::encodeName(folder.write("tuloste.pdf", pdf)), QFile::encodeName(plan)), 0);
         },
         "toinen ohjelma on pannut sen tilalle toisen tiedoston"},
        {"another plan poured over it in place",
         [&] { ASSERT_TRUE(testing_support::pourOver(plan, folder.read("muu.s10"))); },
         "toinen ohjelma on muuttanut sitä"},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.mika);
        // Each round starts from the intact copy; QFile::copy does not overwrite, so the old file
        // has to go first.
        QFile::remove(plan);
        ASSERT_TRUE(QFile::copy(ehja, plan));
        // The first round uses the fixture's window; the next one finds that it went with its
        // plan.
        if (!ikkuna)
            ikkuna = new frmLannoitus(alue);
        boxes.messages.clear();
        ASSERT_TRUE(ikkuna->VanhaLannoituslomake(plan)) << boxes.texts().join("\n").toStdString();
        ASSERT_NO_FATAL_FAILURE(t.tee());
        // What the other program left, taken before the window does anything, as the measure for
        // the comparison at the end.
        const QByteArray jalkeen = folder.read(QFileInfo(plan).fileName());
        const QString levyvirhe = "Levyvirhe. Tiedostoa ei pystytä lukemaan tai tallentamaan.\rVirhe nro.  3044. "
                                  "\"Tiedosto '" +
                                  plan + "' ei ole enää se, jonka ohjelma avasi: " + t.kuvaus +
                                  ". Siihen ei tallenneta mitään.\" ";

        // An accepted year is needed, or the command would have nothing to store and no reason to
        // fail.
        frmLannoitus::KysyVuosi = [](const std::optional<QString>&, QWidget*) {
            return std::optional<QString>("2027");
        };
        // Menu 6 is "&Perustiedot" and its second command asks the planning year and stores it.
        ikkuna->valikot()[6]->menu()->actions()[1]->trigger();
        EXPECT_EQ(boxes.texts(), QStringList{levyvirhe});
        alue.show();
        QListWidget* lista = ikkuna->lstVapaat;
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->item(3)).center());
        EXPECT_EQ(boxes.texts(), (QStringList{levyvirhe, levyvirhe}));
        // A changed memo gives the closing something to write, and even so the other program's
        // file must stay untouched.
        ikkuna->txtTilanTamanVuodenMemo->setPlainText("kalkitse kotipelto");
        ikkuna->cmdSulje->click();
        EXPECT_EQ(boxes.texts(), (QStringList{levyvirhe, levyvirhe, levyvirhe}));
        EXPECT_FALSE(PlanLock::isHeld(plan));
        EXPECT_FALSE(QFile::exists(PlanLock::lockFilePath(plan)));
        platform::db::Database::closeIdle();
        EXPECT_EQ(folder.read(QFileInfo(plan).fileName()), jalkeen);
        poistetut();
    }
}

// The farm memos hold 250 characters: the boxes take no more, so that closing
// the plan writes the memo whole.
TEST_F(frmLannoitusTest, AFarmMemoBoxStopsAtWhatTheFileHolds)
{
    lisaa("Ohra", "VILJA", 2.5f);
    ASSERT_TRUE(TallennaTilatiedot(plan, "Mäkelä", "123", 1, 0, "2026"));
    // 249 characters leave room for exactly one more.
    ASSERT_TRUE(TallennaTilanMuistiinpanot(plan, QString(249, u'x'), "edellinen"));
    ASSERT_TRUE(ikkuna->VanhaLannoituslomake(plan));
    QPlainTextEdit* muistio = ikkuna->txtTilanTamanVuodenMemo;
    muistio->setFocus();
    muistio->moveCursor(QTextCursor::End);
    boxes.messages.clear();
    // "y" is the 250th character and goes in; "z" would be the 251st, is left out and brings the
    // one message.
    QTest::keyClicks(muistio, "yz");
    EXPECT_EQ(boxes.texts(), QStringList{"Muistioon mahtuu enintään 250 merkkiä."});
    ikkuna->Unload();
    QString tamaVuosi, edVuosi;
    ASSERT_TRUE(LueTilanMuistiinpanot(plan, tamaVuosi, edVuosi));
    // What was read back is what the box showed, so nothing was cut off at the storing.
    EXPECT_EQ(tamaVuosi, QString(249, u'x') + "y");
}

// The end of the session comes while the plan opens, with the farm's question
// up (a farm without its planning year): the window closes before its memos and ledger
// pages are on screen, writes nothing of them, and the opening stops. The
// stored memos and every byte of the plan stay as they were.
TEST_F(frmLannoitusTest, AWindowClosedWhileThePlanOpensWritesNothing)
{
    lisaa("Ohra", "VILJA", 2.5f);
    TallennaSallitutLannoitteet(plan, "* *");
    // A farm without its planning year: the opening asks for it.
    ASSERT_TRUE(TallennaTilatiedot(plan, "Mäkelä", "123", 1, 0, ""));
    ASSERT_TRUE(TallennaTilanMuistiinpanot(plan, "vanha", "edellinen"));
    // Once opened and closed, so that what an opening itself writes is in.
    ASSERT_TRUE(ikkuna->VanhaLannoituslomake(plan));
    ikkuna->Unload();
    poistetut();
    platform::db::Database::closeIdle();
    EXPECT_EQ(state().ViimeisetTiedostot.polut().value(0), plan) << "a plan on screen goes first when it closes";
    // The first opening put the plan among the recent files; emptied, the list shows whether the
    // second one adds it again.
    state().ViimeisetTiedostot.asetaPolut({});
    // Reads the plan file as it lies on disk, without going through the database.
    const auto tavut = [this] {
        QFile tiedosto(plan);
        return tiedosto.open(QIODevice::ReadOnly) ? tiedosto.readAll() : QByteArray();
    };
    const QByteArray levylla = tavut();

    ikkuna = new frmLannoitus(alue);
    int kysytty = 0;
    // The window is closed from within the question, in the middle of its own opening. The empty
    // answer then goes back to an opening whose window has already closed.
    frmLannoitus::KysyVuosi = [&](const auto&, QWidget*) {
        ++kysytty;
        ikkuna->close();
        return std::optional<QString>();
    };
    EXPECT_FALSE(ikkuna->VanhaLannoituslomake(plan));
    EXPECT_EQ(kysytty, 1);
    poistetut();
    // Closed before the bytes are compared, as before the first reading.
    platform::db::Database::closeIdle();
    QString tamaVuosi, edVuosi;
    ASSERT_TRUE(LueTilanMuistiinpanot(plan, tamaVuosi, edVuosi));
    EXPECT_EQ(tamaVuosi, "vanha");
    EXPECT_EQ(edVuosi, "edellinen");
    EXPECT_EQ(tavut(), levylla);
    EXPECT_TRUE(state().ViimeisetTiedostot.polut().isEmpty()) << "a plan never on screen is no recent plan";
}

TEST_F(frmLannoitusTest, AnOpenThatChangesNothingOrFailsLeavesTheFileAsItWas)
{
    lisaaJokaRyhma();
    ASSERT_TRUE(TallennaTilatiedot(plan, "Mäkelä", "123", 1, 2, "2026"));
    ASSERT_TRUE(TallennaTilanMuistiinpanot(plan, "vanha", "edellinen"));
    // The first close writes the allowed string fitted to the catalogue.
    ASSERT_TRUE(ikkuna->VanhaLannoituslomake(plan));
    ikkuna->Unload();
    poistetut();
    platform::db::Database::closeIdle();
    const QByteArray levylla = folder.read("suunnitelma.s10");

    // Opened, looked at and closed: not one byte written.
    ikkuna = new frmLannoitus(alue);
    ASSERT_TRUE(ikkuna->VanhaLannoituslomake(plan)) << boxes.texts().join("\n").toStdString();
    ikkuna->Unload();
    poistetut();
    platform::db::Database::closeIdle();
    EXPECT_EQ(folder.read("suunnitelma.s10"), levylla);

    // A plan whose reading fails half way, in a file without write permission:
    // the box tells, and the memos, the bytes and the permissions stay.
    {
        const auto tietokanta = platform::db::Database::open(plan);
        // The berry parcel, second in name order, now points at a plan that is not there; the
        // first parcel still reads, so the failure comes half way.
        tietokanta.execute("UPDATE LOHKOT SET fKeyTamaVuosi = 999 WHERE tauluTamaVuosi = 'MARJA'");
    }
    platform::db::Database::closeIdle();
    const QByteArray rikki = folder.read("suunnitelma.s10");
    const auto lukuoikeus = QFileDevice::ReadOwner | QFileDevice::ReadGroup;
    // The file can be read but not written while the opening fails.
    ASSERT_TRUE(QFile(plan).setPermissions(lukuoikeus));
    boxes.messages.clear();
    ikkuna = new frmLannoitus(alue);
    EXPECT_FALSE(ikkuna->VanhaLannoituslomake(plan));
    EXPECT_FALSE(boxes.messages.isEmpty());
    poistetut();
    platform::db::Database::closeIdle();
    EXPECT_EQ(folder.read("suunnitelma.s10"), rikki);
    // permissions() also reports what the current user may do; those flags are masked off, so just
    // the owner, group and others bits are compared.
    EXPECT_EQ(QFile(plan).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser),
              lukuoikeus);
    // Write permission is given back as soon as it has been compared, so nothing later meets a
    // read-only file.
    QFile(plan).setPermissions(lukuoikeus | QFileDevice::WriteOwner);
    QString tamaVuosi, edVuosi;
    ASSERT_TRUE(LueTilanMuistiinpanot(plan, tamaVuosi, edVuosi));
    EXPECT_EQ(tamaVuosi, "vanha");
    EXPECT_EQ(edVuosi, "edellinen");
}

// What the failure box saw of the opening's progress window, the box itself
// left to the recording presenter.
class Edistymisenkatsoja : public common::Presenter {
public:
    // The member below has already kept the presenter in use when this body runs, so the boxes can
    // be passed on to it. Installing an object in its constructor and taking it out in its
    // destructor ties the watching to a scope.
    Edistymisenkatsoja() { common::setPresenter(this); }
    ~Edistymisenkatsoja() override { common::setPresenter(edellinen_); }
    common::Answer show(const common::Message& viesti) override
    {
        // Looks at the windows at the very moment of a box: afterwards the progress window is gone
        // and could not be read.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* edistyminen = qobject_cast<QProgressDialog*>(w); edistyminen && edistyminen->isVisible())
                naytetty = QString("%1: %2/%3")
                               .arg(edistyminen->labelText())
                               .arg(edistyminen->value())
                               .arg(edistyminen->maximum());
        }
        // The answer is the recording presenter's, so a test still finds its messages in the
        // fixture.
        return edellinen_->show(viesti);
    }
    // Stays empty if no progress window was visible when a box came, which makes the comparison
    // fail as it should.
    QString naytetty;

private:
    common::Presenter* edellinen_ = common::presenter();
};

// The progress window is watched at two moments, when the farm dialog comes after a good reading
// and when the error box comes in a failing one.
TEST_F(frmLannoitusTest, ALongOpeningShowsHowFarItHasComeUntilTheListIsFilledOrTheReadFails)
{
    const auto palauta =
        qScopeGuard([viive = common::ui::Edistyminen::Viive] { common::ui::Edistyminen::Viive = viive; });
    // Without a waiting time the progress window shows at once, so the small plan is enough to
    // bring it up.
    common::ui::Edistyminen::Viive = std::chrono::milliseconds(0);
    lisaaJokaRyhma();
    // Counts progress windows that exist at all, hidden ones too, so a forgotten one is noticed.
    const auto edistymisikkunoita = [] {
        qsizetype n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            n += qobject_cast<QProgressDialog*>(w) != nullptr;
        return n;
    };
    // -1 tells a question never asked from one asked with no progress window about.
    qsizetype kysyttaessa = -1;
    frmLannoitus::KysyTilaJaVyohyke = [&](const auto&, QWidget*) {
        kysyttaessa = edistymisikkunoita();
        return std::optional<frmLannoitus::TilaJaVyohyke>();
    };
    ASSERT_TRUE(ikkuna->VanhaLannoituslomake(plan)) << boxes.texts().join("\n").toStdString();
    EXPECT_EQ(kysyttaessa, 0) << "gone before the farm dialog";
    EXPECT_EQ(ikkuna->lstVapaat->count(), 5);
    ikkuna->Unload();
    poistetut();

    // The second parcel in name order has a plan that cannot be read (it
    // spreads manure, and the plan holds no spreading): the box comes over the
    // progress of the first, and the window goes with no lines and no lock.
    {
        const auto tietokanta = platform::db::Database::open(plan);
        // Mansikka claims to use manure while the table of spreadings is empty, so its plan cannot
        // be read; aitta before it can.
        tietokanta.execute("DELETE FROM LANTA");
        tietokanta.execute("UPDATE MARJA SET lannanKaytto = 1");
    }
    Edistymisenkatsoja katsoja;
    ikkuna = new frmLannoitus(alue);
    EXPECT_FALSE(ikkuna->VanhaLannoituslomake(plan));
    // One parcel of the five was done when the box came, the first in name order.
    EXPECT_EQ(katsoja.naytetty, "Avataan suunnitelmaa...: 1/5");
    EXPECT_EQ(edistymisikkunoita(), 0);
    // The window can still be read here, since its deletion is deferred and has not been sent.
    EXPECT_EQ(ikkuna->lstVapaat->count(), 0);
    EXPECT_FALSE(lukittu());
}

// A box the opening shows is answered with its keys, even when the opening has
// lasted long enough for its progress window: that window never comes up over the box.
TEST_F(frmLannoitusTest, ABoxShownWhileAPlanOpensIsAnsweredAndTheOpeningStops)
{
    const auto palauta =
        qScopeGuard([viive = common::ui::Edistyminen::Viive] { common::ui::Edistyminen::Viive = viive; });
    common::ui::Edistyminen::Viive = std::chrono::milliseconds(0);
    lisaaJokaRyhma();
    {
        const auto tietokanta = platform::db::Database::open(plan);
        platform::db::Transaction tapahtuma(tietokanta);
        // 300 more parcels, named "Pelto 000" to "Pelto 299", in one transaction; they make the
        // opening long enough for its progress window to be due.
        for (int i = 0; i < 300; ++i)
            lisaaLohko(QString("Pelto %1").arg(i, 3, 10, QChar('0')), "100", "", 1.0f);
        tapahtuma.commit();
    }
    // The first parcel in name order points at a plan that is not there.
    const qint32 rikki = lisaaLohko("Aapa", "100", "", 1.0f);
    platform::db::Database::open(plan)
        .prepare("UPDATE LOHKOT SET tauluTamaVuosi = 'VILJA', fKeyTamaVuosi = 999 WHERE keyLohko = ?1")
        .bind(1, rikki)
        .execute();

    // The recording presenter answers without a window. Real boxes are needed here to see which
    // window lies on top and takes the keys.
    common::ui::MessageBoxPresenter laatikot;
    common::Presenter* edellinen = common::presenter();
    common::setPresenter(&laatikot);
    // Declared after the presenter it stands in for, so it runs first at the end and the program
    // never points at a presenter already gone.
    const auto palautaEsittaja = qScopeGuard([edellinen] { common::setPresenter(edellinen); });
    QString teksti;
    bool edistyminenLaatikonPaalla = false;
    common_ui_tests::whenShown<QMessageBox>([&](QMessageBox& laatikko) {
        // Whatever timers are due run before the key comes.
        QCoreApplication::processEvents();
        teksti = laatikko.text();
        // The modal window on top must be the box itself; a progress window over it would be the
        // active one instead and take the key.
        edistyminenLaatikonPaalla = QApplication::activeModalWidget() != &laatikko;
        QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Return);
    });
    EXPECT_FALSE(ikkuna->VanhaLannoituslomake(plan));
    EXPECT_TRUE(teksti.startsWith("Levyvirhe")) << teksti.toStdString();
    EXPECT_FALSE(edistyminenLaatikonPaalla);
    EXPECT_EQ(ikkuna->lstVapaat->count(), 0);
    EXPECT_FALSE(lukittu());
}

// A plan whose first ledger row is the first line's, as a new plan from the wizard
// has it, opens with that parcel current: read, in the header, its commands enabled.
TEST_F(frmLannoitusTest, TheFirstLedgerRowsParcelIsCurrentAlsoWhenItIsTheFirstLine)
{
    // Stored first and first by name, so the parcel of the first ledger row is also on row 0.
    lisaa("Aapa", "UUSI ", 2.0f);
    const qint32 aapa = uusinAvain;
    lisaa("Bertta", "UUSI ", 1.0f);
    alue.show();
    ASSERT_TRUE(ikkuna->VanhaLannoituslomake(plan));
    // Row 0 being current is not enough as evidence: the record, the header and the button below
    // show that the parcel was read as well.
    ASSERT_EQ(ikkuna->lstVapaat->currentRow(), 0);
    EXPECT_EQ(GLOBAL::state().LohkoTietue.keyLohko, aapa);
    EXPECT_TRUE(ikkuna->lblLohkonOtsikko->text().contains("Aapa")) << ikkuna->lblLohkonOtsikko->text().toStdString();
    EXPECT_TRUE(ikkuna->cmdValitse->isEnabled());
}

// Opening a plan can take long, and clicks made meanwhile wait in the queue; delivered afterwards
// they would hit whatever is under them.
TEST_F(frmLannoitusTest, AClickWaitingWhileAPlanOpensGoesNowhere)
{
    lisaaJokaRyhma();
    QPushButton toinenIkkuna("Uusi suunnitelma");
    toinenIkkuna.show();
    QSignalSpy napsautukset(&toinenIkkuna, &QPushButton::clicked);
    const QPointF kohta = toinenIkkuna.rect().center();
    // A press and a release together make a click. The press reports the left button as held and
    // the release no button; the event queue takes over both events.
    for (const auto tyyppi : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        QCoreApplication::postEvent(&toinenIkkuna,
                                    new QMouseEvent(tyyppi, kohta, toinenIkkuna.mapToGlobal(kohta), Qt::LeftButton,
                                                    tyyppi == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                                    Qt::NoModifier));
    ASSERT_TRUE(ikkuna->VanhaLannoituslomake(plan));
    // Whatever is still waiting is delivered now, so a click merely postponed would be counted
    // too.
    QCoreApplication::processEvents();
    EXPECT_EQ(napsautukset.count(), 0);
    EXPECT_EQ(ikkuna->lstVapaat->count(), 5);
}

TEST_F(frmLannoitusTest, AtItsMinimumSizeNothingIsClipped)
{
    lisaaJokaRyhma();
    ASSERT_TRUE(TallennaTilatiedot(plan, "Mäkelä", "123", 1, 2, "2026"));
    // Smaller than the window can be, so the size the window ends up with is its own minimum.
    alue.resize(300, 200);
    alue.show();
    ASSERT_TRUE(ikkuna->VanhaLannoituslomake(plan));
    QMdiSubWindow* ali = alue.subWindowList().first();
    ali->resize(1, 1); // the subwindow keeps the window's minimum
    QCoreApplication::processEvents();
    // Read after the events have run, when the layout has settled at that minimum.
    const QSize pienin = ikkuna->size();
    EXPECT_EQ(testing_support::clippedWidgets(*ikkuna), QStringList());
    // It fits a screen of 1024 x 768 with the main window's frame, menu bar and task bar.
    EXPECT_LE(pienin.width(), 1000);
    EXPECT_LE(pienin.height(), 620);
}

// The panes as the work area's size leaves them.
struct Ruudut {
    // The subwindow in the work area, the list pane and the right pane, taken together so that the
    // values belong to one state of the layout.
    QRect ali, lista, oikea;
};

// The list pane gets or gives whatever width the work area changes by, while the right pane stays
// as wide as it is. Where even the list's least width does not fit, the work area scrolls
// sideways.
TEST_F(frmLannoitusTest, TheWindowFillsTheWorkAreaAndFollowsItsSize)
{
    lisaaJokaRyhma();
    ASSERT_TRUE(TallennaTilatiedot(plan, "Mäkelä", "123", 1, 2, "2026"));
    // Scrolling as the main window's work area does.
    alue.setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    alue.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    alue.resize(900, 700);
    alue.show();
    ASSERT_TRUE(ikkuna->VanhaLannoituslomake(plan));
    QMdiSubWindow* ali = alue.subWindowList().first();
    // The pane is the list's parent, which holds more than the list itself.
    QWidget* lista = ikkuna->lstVapaat->parentWidget();
    QScrollArea* oikea = ikkuna->picTabLehtienKehys;
    // The work area's scroll bars come and go in turns of the event loop: the panes
    // are read once the work area shows what the step expects of it.
    const auto ruudut = [&](const std::function<bool()>& asettunut) {
        // Waits at most ten seconds for the given state with nothing clipped and then reads the
        // geometry. After a timeout it still returns what is there, with a failure noted.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                QCoreApplication::sendPostedEvents();
                return asettunut() && testing_support::clippedWidgets(*ikkuna).isEmpty();
            },
            10000));
        return Ruudut{ali->geometry(), lista->geometry(), oikea->geometry()};
    };
    // The settled state of an area wide enough: the subwindow covers the viewport and no sideways
    // bar shows.
    const auto taytetty = [&] {
        return ali->geometry() == alue.viewport()->rect() && !alue.horizontalScrollBar()->isVisible();
    };
    // The settled state of an area too narrow: the sideways bar alone shows.
    const auto sivuttain = [&] {
        return alue.horizontalScrollBar()->isVisible() && !alue.verticalScrollBar()->isVisible();
    };
    const Ruudut alussa = ruudut(taytetty);
    const int oikeanLeveys = alussa.oikea.width();
    // QRect::right() is one less than the true edge, but the same expression is compared later, so
    // the difference cancels out.
    const int reunaOikealla = ikkuna->width() - alussa.oikea.right();
    const int pieninLista = common::ui::twipseistaPikseleiksi(3000);

    // The first size is the one already set, then one larger, a very wide one, and one smaller
    // than the start, so the panes are seen both growing and shrinking.
    for (const QSize koko : {QSize(900, 700), QSize(1200, 800), QSize(4000, 700), QSize(800, 650)}) {
        SCOPED_TRACE(QString("%1 x %2").arg(koko.width()).arg(koko.height()).toStdString());
        alue.resize(koko);
        const Ruudut r = ruudut(taytetty);
        EXPECT_EQ(r.ali, alue.viewport()->rect()) << "fills the work area";
        EXPECT_EQ(r.oikea.width(), oikeanLeveys) << "the right pane keeps its width";
        EXPECT_EQ(ikkuna->width() - r.oikea.right(), reunaOikealla) << "the list takes the rest";
        EXPECT_EQ(r.lista.left(), alussa.lista.left());
        // The gap between the panes is the same at each size, so the width gained goes to the list
        // and not to empty space.
        EXPECT_EQ(r.oikea.left() - r.lista.right(), alussa.oikea.left() - alussa.lista.right());
        EXPECT_FALSE(alue.horizontalScrollBar()->isVisible());
        EXPECT_EQ(testing_support::clippedWidgets(*ikkuna), QStringList());
    }

    // Narrower than the right pane and the list's least: the work area scrolls sideways.
    alue.resize(300, 650);
    Ruudut r = ruudut(sivuttain);
    EXPECT_EQ(r.lista.width(), pieninLista);
    EXPECT_EQ(r.oikea.width(), oikeanLeveys);
    EXPECT_TRUE(alue.horizontalScrollBar()->isVisible());
    EXPECT_EQ(r.ali.height(), alue.viewport()->height()) << "the work area does not scroll up and down";
    EXPECT_FALSE(alue.verticalScrollBar()->isVisible());
    EXPECT_EQ(testing_support::clippedWidgets(*ikkuna), QStringList());

    // And back: the whole work area again, from its start.
    alue.resize(1000, 700);
    // maximumViewportSize() is the room there is without scroll bars, so the expected place does
    // not depend on whether the bar has gone yet.
    const QRect koko(QPoint(0, 0), alue.maximumViewportSize());
    EXPECT_EQ(ruudut([&] { return ali->geometry() == koko && alue.horizontalScrollBar()->maximum() == 0; }).ali, koko);
    EXPECT_EQ(alue.horizontalScrollBar()->maximum(), 0) << "nothing to scroll";

    // Lower than the window can be: neither pane below 200 pixels, nothing cut.
    alue.resize(300, 150);
    r = ruudut([&] { return alue.horizontalScrollBar()->isVisible(); });
    EXPECT_GE(r.lista.height(), 200);
    EXPECT_GE(r.oikea.height(), 200);
    EXPECT_EQ(r.lista.width(), pieninLista);
    EXPECT_EQ(testing_support::clippedWidgets(*ikkuna), QStringList());
}

// When the height runs short, the right pane scrolls its content, and the list pane, the frame and
// the work area stay where they are.
TEST_F(frmLannoitusTest, ALowWindowScrollsOnlyTheRightPane)
{
    lisaaJokaRyhma();
    ASSERT_TRUE(TallennaTilatiedot(plan, "Mäkelä", "123", 1, 2, "2026"));
    alue.setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    alue.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    alue.resize(1000, 1000);
    alue.show();
    ASSERT_TRUE(ikkuna->VanhaLannoituslomake(plan));
    QScrollArea* oikea = ikkuna->picTabLehtienKehys;
    QScrollBar* palkki = oikea->verticalScrollBar();
    QCoreApplication::processEvents();
    // The bar keeps its place even with nothing to scroll, so the pane does not change its width
    // when scrolling becomes needed.
    EXPECT_TRUE(palkki->isVisible()) << "the bar stays in its place";
    EXPECT_FALSE(palkki->isEnabled()) << "nothing to scroll";

    // Lower than the right pane, but not lower than the window can be.
    const int sisalto = oikea->widget()->minimumHeight();
    const int pienin = alue.subWindowList().first()->minimumSizeHint().height();
    ASSERT_LT(pienin, sisalto + 100) << "the test needs room between the two";
    // At least 20 pixels over the window's minimum and, where the minimum allows, 80 under the
    // content. With a content of 600 and a minimum of 400 the height is max(400, 500) + 20 = 520.
    alue.resize(1000, qMax(pienin, sisalto - 100) + 20);
    QCoreApplication::processEvents();
    ASSERT_TRUE(palkki->isEnabled());
    // The range of the bar is the part of the content that does not fit in the pane, so its end
    // shows the last line exactly.
    EXPECT_EQ(palkki->maximum(), oikea->widget()->height() - oikea->viewport()->height()) << "the hidden part";
    EXPECT_EQ(palkki->singleStep(), oikea->fontMetrics().lineSpacing());
    EXPECT_FALSE(alue.verticalScrollBar()->isVisible()) << "the work area does not scroll up and down";

    QWidget* lista = ikkuna->lstVapaat->parentWidget();
    const QRect listaEnnen = lista->geometry();
    const QRect oikeaEnnen = oikea->geometry();
    // Mapped to the window, since the label's own position within the content does not change when
    // the content scrolls.
    const QPoint otsikkoEnnen = ikkuna->lblLohkonOtsikko->mapTo(ikkuna, QPoint(0, 0));
    palkki->setValue(palkki->maximum());
    QCoreApplication::processEvents();
    EXPECT_EQ(oikea->widget()->y(), -palkki->maximum());
    // The header goes up by the whole range, as the content does.
    EXPECT_EQ(ikkuna->lblLohkonOtsikko->mapTo(ikkuna, QPoint(0, 0)), otsikkoEnnen - QPoint(0, palkki->maximum()));
    EXPECT_EQ(lista->geometry(), listaEnnen) << "the list pane stays";
    EXPECT_EQ(oikea->geometry(), oikeaEnnen) << "the pane itself stays, its content moves";
    // The lower edge of "Sulje" stays inside the window even in a low one.
    EXPECT_EQ(ikkuna->cmdSulje->mapTo(ikkuna, QPoint(0, 0)).y() + ikkuna->cmdSulje->height() <= ikkuna->height(), true);
}

TEST_F(frmLannoitusTest, TaseShowsTheBalanceOfTheSelectedParcelsAndReadsTheCurrentParcelAgain)
{
    // In name order Ahopelto is row 0, Rantapelto 1 and Suopelto 2; the first two belong to the
    // same base parcel.
    lisaaPeruslohkolle("Ahopelto", "4910012345");
    lisaaPeruslohkolle("Rantapelto", "4910012345");
    lisaaPeruslohkolle("Suopelto", "4910099999");
    int kysytty = 0;
    // Kept for the guard below, because the fixture does not put this hook back.
    const auto kysy = frmLannoitus::MinkaVuodenTase;
    const auto palauta = qScopeGuard([&] { frmLannoitus::MinkaVuodenTase = kysy; });
    // Counts the questions; none is expected, as no parcel here has a plan.
    frmLannoitus::MinkaVuodenTase = [&](QWidget*) {
        ++kysytty;
        return 2;
    };
    ASSERT_TRUE(ikkuna->VanhaLannoituslomake(plan));
    ASSERT_TRUE(ikkuna->cmdTase->isEnabled());
    ASSERT_EQ(ikkuna->lstVapaat->count(), 3);

    struct Tapaus {
        const char* nimi;
        QList<int> rivit; // the selected lines
        QString alku;     // the start of the box shown
    };
    // Rows {0, 1} share a base parcel and get a balance, rows {0, 2} do not and are refused, and
    // no row at all brings the advice to choose.
    const Tapaus tapaukset[] = {
        {"none selected", {}, "Valitse lohko tai lohkot listasta."},
        {"two of one base parcel, unplanned", {0, 1}, "Tunnus / nimi / siirtyvät\n4910012345 A / Ahopelto; "},
        {"two base parcels", {0, 2}, "Valitut lohkot ovat eri peruslohkolta. Lohkojen ravinnetasetta ei lasketa."},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        // Suopelto becomes the current parcel and then loses its selection, so the current parcel
        // and the selected ones are different lines.
        ikkuna->ValitseLohkoListasta(2);
        ikkuna->lstVapaat->clearSelection();
        for (const int rivi : t.rivit)
            ikkuna->lstVapaat->item(rivi)->setSelected(true);
        // What the list's click reads again.
        state().LohkoTietue.Lohko = "ei luettu";
        boxes.messages.clear();
        ikkuna->cmdTase->click();
        ASSERT_EQ(boxes.messages.size(), 1) << boxes.texts().join("\n").toStdString();
        EXPECT_TRUE(boxes.messages[0].text.startsWith(t.alku)) << boxes.messages[0].text.toStdString();
        EXPECT_EQ(boxes.messages[0].icon, common::Icon::Information);
        // Reckoning the balance may use the shared record, so the current parcel has to be read
        // into it again, whatever the outcome.
        EXPECT_EQ(state().LohkoTietue.Lohko.trimmed(), "Suopelto") << "the current parcel is read again";
        // The waiting cursor is an application-wide stack; one left on it would stay over the
        // whole program.
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
    EXPECT_TRUE(boxes.messages[0].text.contains("Pinta-ala yhteensä") || boxes.messages[0].text.startsWith("Valitut"));
    EXPECT_EQ(kysytty, 0) << "no parcel is planned: no year to ask";
}

// The list still has a line for a parcel that is no longer in the plan, and the balance has to
// stop at the failed reading.
TEST_F(frmLannoitusTest, TaseOnAParcelDeletedMeanwhileShowsTheDiskErrorAndNoBalance)
{
    lisaaPeruslohkolle("Ahopelto", "4910012345");
    lisaaPeruslohkolle("Rantapelto", "4910012345");
    const auto kysy = frmLannoitus::MinkaVuodenTase;
    const auto palauta = qScopeGuard([&] { frmLannoitus::MinkaVuodenTase = kysy; });
    frmLannoitus::MinkaVuodenTase = [&](QWidget*) { return 1; };
    ASSERT_TRUE(ikkuna->VanhaLannoituslomake(plan));
    ikkuna->ValitseLohkoListasta(0);
    // The key is taken from the line before the parcel is deleted; the line itself is left as it
    // is.
    const qint32 poistettu = ikkuna->lstVapaat->item(0)->data(Qt::UserRole).toInt();
    auto poisto = db().prepare("DELETE FROM LOHKOT WHERE keyLohko = :avain");
    poisto.bind(":avain", poistettu);
    poisto.execute();
    boxes.messages.clear();

    ikkuna->cmdTase->click();
    ASSERT_FALSE(boxes.messages.isEmpty());
    EXPECT_TRUE(boxes.messages[0].text.startsWith("Levyvirhe.")) << boxes.texts().join("\n").toStdString();
    // More than one box may come, so each is looked at for the beginning of a balance.
    for (const common::Message& viesti : std::as_const(boxes.messages))
        EXPECT_FALSE(viesti.text.startsWith("Tunnus")) << "no balance of a parcel that is not there";
    // The waiting cursor has to go on the failing road too.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(frmLannoitusTest, ThePlanningLevelOptionsMirrorTheLedgerRow)
{
    // Two exact words, one with a capital letter, an empty one, a missing value and an unknown
    // word: what the column can hold.
    const QList<QVariant> tallennetut{"tarkennettu", "perustaso", "Tarkennettu", "", QVariant(), "x"};
    QList<qint32> avaimet;
    // The number in the name makes the list order the same as the order of the stored words.
    for (int i = 0; i < tallennetut.size(); ++i) {
        avaimet << lisaaLohko(QString("Lohko %1").arg(i), "1", QString::number(i), 1.0f);
        clsColLohkonNaytteet naytteet = samples(1);
        ASSERT_TRUE(TallennaLohkonNaytteet(plan, avaimet.last(), naytteet));
    }
    ASSERT_TRUE(ikkuna->VanhaLannoituslomake(plan));
    // Each parcel gets its ledger rows when first chosen; the stored words go in
    // while the window stands on a parcel whose word is empty.
    for (const qint32 avain : avaimet)
        ikkuna->KohdistaLohkoon(avain);
    ikkuna->KohdistaLohkoon(avaimet[3]);
    for (int i = 0; i < tallennetut.size(); ++i) {
        // The words go past the window straight into the plan, so the page can show them only by
        // reading the row again.
        auto muutos = db().prepare("UPDATE KIRJANPITO SET sSuunnittelutapa = :tapa WHERE fKeyLohko = :avain");
        muutos.bind(":tapa", tallennetut[i]);
        muutos.bind(":avain", avaimet[i]);
        muutos.execute();
    }
    ASSERT_EQ(ikkuna->lstVapaat->count(), tallennetut.size());
    // Option 0 is "Perustaso" and option 1 "Tarkennettu", so {false, true} means the latter.
    const auto optiot = [&] {
        return QList<bool>{ikkuna->optLannoitustaso[0]->isChecked(), ikkuna->optLannoitustaso[1]->isChecked()};
    };
    EXPECT_EQ(ikkuna->optLannoitustaso[0]->text(), "Perustaso");
    EXPECT_EQ(ikkuna->optLannoitustaso[1]->text(), "Tarkennettu");
    EXPECT_EQ(ikkuna->optLannoitustaso[0]->parentWidget(), ikkuna->tabKirjanpito->widget(0)) << "on \"Lannoitus\"";
    // The comparison minds the case: "tarkennettu" checks an option and "Tarkennettu" none. Words
    // that match neither leave both options off instead of falling back to one.
    const QList<QList<bool>> odotetut{{false, true},  {true, false},  {false, false},
                                      {false, false}, {false, false}, {false, false}};
    for (int i = 0; i < tallennetut.size(); ++i) {
        ikkuna->KohdistaLohkoon(avaimet[i]);
        EXPECT_EQ(optiot(), odotetut[i]) << tallennetut[i].toString().toStdString();
    }

    // A click writes the word, kept in the row when the parcel changes.
    ikkuna->KohdistaLohkoon(avaimet[5]);
    ikkuna->optLannoitustaso[1]->click();
    // Moving to another parcel is what brings the clicked word into the row of the parcel left
    // behind.
    ikkuna->KohdistaLohkoon(avaimet[0]);
    ikkuna->optLannoitustaso[0]->click();
    ikkuna->KohdistaLohkoon(avaimet[1]);
    // Reads the stored word; "-" stands for a missing row and so differs from an empty word.
    const auto tallennettu = [&](qint32 avain) {
        auto kysely = db().prepare("SELECT sSuunnittelutapa FROM KIRJANPITO WHERE fKeyLohko = :avain");
        kysely.bind(":avain", avain);
        return kysely.next() ? kysely.text("sSuunnittelutapa") : QString("-");
    };
    EXPECT_EQ(tallennettu(avaimet[5]), "tarkennettu");
    EXPECT_EQ(tallennettu(avaimet[0]), "perustaso");
    ikkuna->KohdistaLohkoon(avaimet[5]);
    EXPECT_EQ(optiot(), QList<bool>({false, true}));
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join("\n").toStdString();
}

// The lines are handled by parcel key, because their numbers shift when lines come and go.
TEST_F(frmLannoitusTest, ParcelLinesAreRewrittenRemovedAndSelectedByKey)
{
    lisaaJokaRyhma();
    ASSERT_TRUE(ikkuna->VanhaLannoituslomake(plan));
    boxes.messages.clear();
    auto avain = [&](int rivi) { return ikkuna->lstVapaat->item(rivi)->data(Qt::UserRole).toInt(); };
    auto nykyinen = [&] { return ikkuna->lstVapaat->currentRow(); };
    auto valittuja = [&] { return ikkuna->lstVapaat->selectedItems().size(); };

    // Added lines take their Finnish place: "Å" before "Ä" after "U", "02" first.
    // Lines of parcels stored after the plan was opened.
    lisaa("Ähtäri", "UUSI ", 1.0f);
    const qint32 ahtari = uusinAvain;
    lisaa("Åkeri", "UUSI ", 1.0f);
    const qint32 akeri = uusinAvain;
    lisaa("Öljymäki", "UUSI ", 2.0f);
    const qint32 oljymaki = uusinAvain;
    // A number of two blanks counts as none, so the line sorts by its name and shows no number.
    ikkuna->LisaaVapaatListaan("  ", "Ähtäri", "", 1.0f, ahtari, false, false);
    ikkuna->LisaaVapaatListaan("", "Åkeri", "", 1.0f, akeri, false, false);
    // The number goes before the name and sorts ahead of the unnumbered lines; "4" comes in
    // brackets after the name.
    ikkuna->LisaaVapaatListaan("02", "Öljymäki", "4", 2.0f, oljymaki, true, true);
    const QStringList luetut{"02 Öljymäki (4); 2ha  ",
                             "aitta; 1ha  [S.rehu]",
                             "Mansikka; 0.25ha  [Mansikka]",
                             "Ohra; 2.5ha  [Ohra ]",
                             "Peruna; 0.5ha  [Peruna ]",
                             "Uusi pelto; 3ha  ",
                             "Åkeri; 1ha  ",
                             "Ähtäri; 1ha  "};
    EXPECT_EQ(rivit(), luetut);
    // 7.25 + 1 + 1 + 2 = 11.25 ha: each added line brings its area to the sum.
    EXPECT_EQ(ikkuna->lblVapaatAla->text(), "11.25");

    // A planned parcel renamed so that its text would sort last keeps its place and its crop.
    const int ohra = 3;
    // The new text would belong at the end of the list, but the line is rewritten on row 3 and
    // keeps the crop it had.
    EXPECT_TRUE(ikkuna->PaivitaLohkonRivi(avain(ohra), "", "Öhra", "12", 4.0f));
    EXPECT_EQ(rivit()[ohra], "Öhra (12); 4ha  [Ohra ]");
    // An unknown key changes nothing and is answered with false, without a box.
    EXPECT_FALSE(ikkuna->PaivitaLohkonRivi(999, "", "Ei ole", "", 1.0f));
    // The line shows 4 ha, but the map of areas by key still holds the 2.5 ha that were read.
    EXPECT_EQ(ikkuna->colVapaatListanPAlat.value(QString::number(avain(ohra))), 2.5f) << "areas stay as read";

    QString nimi = "-", ala = "-", kasvi = "-";
    EXPECT_TRUE(ikkuna->ErotteleVapaatlistanRivi(ohra, nimi, ala, kasvi));
    // The crop comes back in lower case and with its closing blank, the form in which the
    // selection by crop uses it.
    EXPECT_EQ(QStringList({nimi, ala, kasvi}), QStringList({"Öhra (12)", "4", "ohra "}));
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join("\n").toStdString();

    // Selecting by key or by index leaves that line alone selected and current.
    ikkuna->lstVapaat->selectAll();
    ikkuna->KohdistaLohkoon(ahtari);
    EXPECT_EQ(nykyinen(), 7);
    EXPECT_EQ(valittuja(), 1);
    ikkuna->KohdistaLohkoon(999);
    EXPECT_EQ(nykyinen(), 0) << "an unknown key selects the first line";
    EXPECT_EQ(valittuja(), 1);
    EXPECT_TRUE(ikkuna->ValitseLohkoListasta(2));
    EXPECT_EQ(nykyinen(), 2);
    EXPECT_EQ(valittuja(), 1);
    EXPECT_FALSE(ikkuna->pubTabOhjaintaEiPaiviteta);

    // Removing a line selects the one that takes its place, or the new last line.
    ikkuna->PoistaLohkonRivi(avain(2));
    EXPECT_EQ(ikkuna->lstVapaat->count(), 7);
    EXPECT_EQ(ikkuna->lstVapaat->currentItem()->text(), "Öhra (12); 4ha  [Ohra ]");
    EXPECT_EQ(valittuja(), 1);
    EXPECT_EQ(ikkuna->lblVapaatAla->text(), "11.00");
    // The last line goes, so there is none to move up into its place and the new last one is
    // chosen.
    ikkuna->PoistaLohkonRivi(ahtari);
    EXPECT_EQ(ikkuna->lstVapaat->currentItem()->text(), "Åkeri; 1ha  ");
    // Taking row 0 time and again also covers the step from one line to none, where nothing is
    // left to choose.
    while (ikkuna->lstVapaat->count() > 0)
        ikkuna->PoistaLohkonRivi(avain(0));
    EXPECT_TRUE(ikkuna->colVapaatListanPAlat.isEmpty());
    EXPECT_EQ(ikkuna->lblVapaatAla->text(), "0.00");
    EXPECT_EQ(listanPainikkeet(), QList<bool>(10, false));
    // The flag that keeps list changes from reading parcels has to be down again after each
    // operation, or later clicks would do nothing.
    EXPECT_FALSE(ikkuna->pubTabOhjaintaEiPaiviteta);
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join("\n").toStdString();

    // Lines that are not there are told in the error box.
    EXPECT_FALSE(ikkuna->ValitseLohkoListasta(0));
    EXPECT_FALSE(ikkuna->ErotteleVapaatlistanRivi(0, nimi, ala, kasvi));
    ASSERT_EQ(boxes.messages.size(), 2);
    EXPECT_TRUE(boxes.messages[0].text.startsWith("Virhe ohjelman toiminnassa lomakkeella 'Lohkot'"));
    EXPECT_TRUE(boxes.messages[1].text.startsWith("Virhe ohjelman toiminnassa lomakkeella ''"));
}

TEST_F(frmLannoitusTest, LopetaAsksFirst)
{
    ASSERT_TRUE(ikkuna->VanhaLannoituslomake(plan));
    bool lopetettu = false;
    // Stands in for ending the program, which would end the test run with it.
    ikkuna->LopetaOhjelma = [&] { lopetettu = true; };

    // Answers are laid ready before the click, since the recording presenter answers at once.
    boxes.answer(common::Answer::No);
    ikkuna->cmdLopeta->click();
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_EQ(boxes.messages[0].text, "Lopetatko koko ohjelman?");
    EXPECT_EQ(boxes.messages[0].icon, common::Icon::Information);
    EXPECT_EQ(boxes.messages[0].buttons, common::Buttons::YesNo);
    EXPECT_EQ(boxes.messages[0].unattended, common::Answer::Yes) << "quitting stores nothing unasked";
    EXPECT_FALSE(lopetettu);
    EXPECT_EQ(ikkuna->pubDBPolku, plan) << "No keeps the plan open";
    EXPECT_TRUE(ikkuna->onLukittu());

    boxes.answer(common::Answer::Yes);
    ikkuna->cmdLopeta->click();
    EXPECT_TRUE(lopetettu);
    // Quitting closes the plan on the way, so it is among the recent files.
    EXPECT_EQ(state().ViimeisetTiedostot.polut().value(0), plan);
}

// Clicking a parcel line makes its parcel the current one: the record, the
// samples, the header and the ledger pages; a parcel that cannot be read leaves
// no current parcel.
TEST_F(frmLannoitusTest, ClickingAParcelLineReadsTheParcelAndMovesTheLedger)
{
    lisaaJokaRyhma();
    ASSERT_TRUE(ikkuna->VanhaLannoituslomake(plan));
    EXPECT_EQ(state().LohkoTietue.keyLohko, 1) << "opening reads the parcel of the first ledger row";
    alue.show();
    QListWidget* lista = ikkuna->lstVapaat;
    // A real click at the middle of the line, so the work area has to be shown first for the line
    // to have a place.
    auto klikkaa = [&](int rivi) {
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->item(rivi)).center());
    };
    auto kirjanpidonLohko = [](platform::ui::DataControl* d) { return d->cursor().value("fKeyLohko").toInt(); };

    // Row, key, header, sowing text and liming text. Rows 3, 4 and 0 give a crop plan, a liming
    // plan alone and a grass plan.
    const struct {
        int rivi;
        qint32 avain;
        QString otsikko, kylvo, kalkitus;
    } cases[] = {
        {3, 3, "   Peruna   0,5 ha        ", "Peruna . ", "Ei suunniteltu"},
        {4, 4, "   Uusi pelto   3,0 ha        ", "Ei suunniteltu", "Suunniteltu"},
        {0, 2, "   aitta   1,0 ha        ", "S.rehu. ", "Ei suunniteltu"},
    };
    for (const auto& c : cases) {
        klikkaa(c.rivi);
        EXPECT_EQ(state().LohkoTietue.keyLohko, c.avain) << c.rivi;
        EXPECT_EQ(state().colLohkonNaytteet.naytteidenLkm(), 1) << c.rivi;
        EXPECT_EQ(ikkuna->lblLohkonOtsikko->text(), c.otsikko);
        EXPECT_EQ(ikkuna->lblpH->text(), "6.1");
        EXPECT_EQ(ikkuna->lblKylvoSelite->text(), c.kylvo) << c.rivi;
        EXPECT_EQ(ikkuna->lblKalSuTehty->text(), c.kalkitus) << c.rivi;
        // Both ledger cursors have to stand on the clicked parcel, or typing on a page would go to
        // another parcel's row.
        EXPECT_EQ(kirjanpidonLohko(ikkuna->kirjanpito()), c.avain) << c.rivi;
        EXPECT_EQ(kirjanpidonLohko(ikkuna->kirjanpito_2()), c.avain) << c.rivi;
    }
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join("\n").toStdString();

    // While the program moves the lines itself a click reads nothing.
    ikkuna->pubTabOhjaintaEiPaiviteta = true;
    klikkaa(1);
    EXPECT_EQ(lista->currentRow(), 1);
    // The line moves, but the record and the ledger stay on aitta, key 2, which the last case had
    // chosen.
    EXPECT_EQ(state().LohkoTietue.keyLohko, 2);
    EXPECT_EQ(kirjanpidonLohko(ikkuna->kirjanpito()), 2);
    ikkuna->pubTabOhjaintaEiPaiviteta = false;

    // A line whose parcel is not in the plan.
    ikkuna->LisaaVapaatListaan("", "Kadonnut", "", 1.0f, 999, false, false);
    ASSERT_EQ(lista->item(1)->text(), "Kadonnut; 1ha  ");
    klikkaa(1);
    // A key of 0 means that there is no current parcel, so no command can act on the one chosen
    // before.
    EXPECT_EQ(state().LohkoTietue.keyLohko, 0);
    ASSERT_EQ(boxes.messages.size(), 2) << boxes.texts().join("\n").toStdString();
    EXPECT_EQ(boxes.messages[1].text, "Virhe ohjelman toiminnassa. Kirjanpito ei täsmää lohkon tietoihin.");
}

TEST_F(frmLannoitusTest, AParcelWithoutLedgerRowsGetsThemWhenClicked)
{
    lisaaJokaRyhma();
    // Peruna, key 3 and row 3, is left without its rows in both ledger tables before the plan is
    // opened.
    db().execute("DELETE FROM KIRJANPITO WHERE fKeyLohko = 3");
    db().execute("DELETE FROM KIRJANPITO_2 WHERE fKeyLohko = 3");
    ASSERT_TRUE(ikkuna->VanhaLannoituslomake(plan));

    ASSERT_TRUE(ikkuna->ValitseLohkoListasta(3));
    EXPECT_EQ(ikkuna->lstVapaat->currentItem()->text(), "Peruna; 0.5ha  [Peruna ]");
    EXPECT_EQ(state().LohkoTietue.keyLohko, 3);
    // Exactly one row in each table: choosing the parcel adds what is missing and nothing twice.
    EXPECT_EQ(count("SELECT COUNT(*) AS n FROM KIRJANPITO WHERE fKeyLohko = 3"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) AS n FROM KIRJANPITO_2 WHERE fKeyLohko = 3"), 1);
    EXPECT_EQ(ikkuna->kirjanpito()->cursor().value("fKeyLohko").toInt(), 3);
    EXPECT_EQ(ikkuna->kirjanpito_2()->cursor().value("fKeyLohko").toInt(), 3);
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join("\n").toStdString();

    // A parcel always has its main sample; one without samples is not chosen.
    db().execute("DELETE FROM NAYTTEET WHERE fKeyLohko = 5");
    // Returns true because the line exists and was selected; the failed reading shows in the empty
    // current parcel and the two boxes.
    ASSERT_TRUE(ikkuna->ValitseLohkoListasta(1));
    EXPECT_EQ(state().LohkoTietue.keyLohko, 0);
    ASSERT_EQ(boxes.messages.size(), 2) << boxes.texts().join("\n").toStdString();
    EXPECT_EQ(boxes.messages[1].text, "Virhe ohjelman toiminnassa. Kirjanpito ei täsmää lohkon tietoihin.");
}

TEST_F(frmLannoitusTest, DeleteAndDoubleClickActByButtonAndLedgerPage)
{
    lisaaJokaRyhma();
    ASSERT_TRUE(ikkuna->VanhaLannoituslomake(plan));
    alue.show();
    QListWidget* lista = ikkuna->lstVapaat;
    // The spies count what reaches the buttons, so the list's keys and double clicks can be
    // followed by their effect.
    QSignalSpy poista(ikkuna->cmdPoista, &QPushButton::clicked);
    QSignalSpy suunnittele(ikkuna->cmdLannoitusSuunnittele, &QPushButton::clicked);
    QSignalSpy kalkitse(ikkuna->cmdKalkitus, &QPushButton::clicked);
    // A disabled button ignores click(), so both are switched on by hand before the double clicks
    // are counted.
    ikkuna->cmdLannoitusSuunnittele->setEnabled(true);
    ikkuna->cmdKalkitus->setEnabled(true);

    QTest::keyClick(lista, Qt::Key_Delete);
    EXPECT_EQ(poista.count(), 1);
    ikkuna->cmdPoista->setEnabled(false);
    QTest::keyClick(lista, Qt::Key_Delete);
    EXPECT_EQ(poista.count(), 1) << "a disabled Poista is not run by the key";

    // A parcel without a plan: on a planned parcel of a group whose form is not
    // in the program yet "Suunnittele" is off.
    const QPoint kohta = lista->visualItemRect(lista->item(4)).center();
    // The counts run on from page to page: page 0 starts a fertilising plan, page 4 a liming plan,
    // and pages 2 and 5 start nothing.
    const struct {
        int sivu, suunnitelmia, kalkituksia;
    } cases[] = {{0, 1, 0}, {4, 1, 1}, {2, 1, 1}, {5, 1, 1}};
    for (const auto& c : cases) {
        ikkuna->tabKirjanpito->setCurrentIndex(c.sivu);
        // A real double click begins with a click.
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, kohta);
        QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {}, kohta);
        EXPECT_EQ(suunnittele.count(), c.suunnitelmia) << "page " << c.sivu;
        EXPECT_EQ(kalkitse.count(), c.kalkituksia) << "page " << c.sivu;
    }
    // Ohra, aitta, Peruna and Mansikka have crop plans; the parcel with liming alone is not
    // counted.
    EXPECT_EQ(ikkuna->SuunnitelmienLkm(), 4);
    // Adds a line to the one the clicks left selected, which makes two.
    lista->item(0)->setSelected(true);
    EXPECT_EQ(frmLannoitus::FRMMontakoValittuna(*lista), 2);
}

TEST_F(frmLannoitusTest, TheBaseParcelListSelectsOneParcelInThePlanWindow)
{
    lisaaJokaRyhma();
    // Base and growth parcel numbers for keys 3 and 5; the others have none, and their lines are
    // in the floating list even so.
    db().execute("UPDATE LOHKOT SET perLohTunnus = '0123456789', kasvuLohTunnus = '2' WHERE keyLohko = 3");
    db().execute("UPDATE LOHKOT SET perLohTunnus = '0987654321', kasvuLohTunnus = '1' WHERE keyLohko = 5");
    ASSERT_TRUE(ikkuna->VanhaLannoituslomake(plan));
    alue.show();
    // With everything selected, a click in the floating list has to narrow the selection down to
    // one line.
    ikkuna->lstVapaat->selectAll();

    ikkuna->cmdPeruslohkolista->click();
    frmPeruslohkolista& kelluva = ikkuna->Peruslohkolista();
    ASSERT_TRUE(kelluva.isVisible());
    EXPECT_EQ(kelluva.windowTitle(), "Lohkojen tunnukset");
    QListWidget* tunnukset = kelluva.lstLohkot;
    // The floating list runs in key order and not in name order: item 2 is key 3 and item 4 is key
    // 5.
    ASSERT_EQ(tunnukset->count(), 5);
    EXPECT_EQ(tunnukset->item(2)->text(), "0123456789 - 2");
    EXPECT_EQ(tunnukset->item(2)->data(Qt::UserRole).toInt(), 3);

    QTest::mouseClick(tunnukset->viewport(), Qt::LeftButton, {},
                      tunnukset->visualItemRect(tunnukset->item(4)).center());
    EXPECT_EQ(state().LohkoTietue.keyLohko, 5) << "the plan window reads the parcel";
    ASSERT_EQ(ikkuna->lstVapaat->selectedItems().size(), 1);
    EXPECT_EQ(ikkuna->lstVapaat->selectedItems()[0]->data(Qt::UserRole).toInt(), 5);
    EXPECT_EQ(ikkuna->lstVapaat->currentItem()->data(Qt::UserRole).toInt(), 5);

    // A parcel chosen in the plan window is marked in the floating list without acting on it.
    ASSERT_TRUE(ikkuna->ValitseLohkoListasta(0));
    // Aitta, key 2, is marked in the floating list by its key, since it has another row number
    // there.
    EXPECT_EQ(tunnukset->currentItem()->data(Qt::UserRole).toInt(), 2);
    EXPECT_EQ(state().LohkoTietue.keyLohko, 2);

    kelluva.optLohkojenNimet->click();
    EXPECT_EQ(tunnukset->item(2)->text(), "Peruna - 2");
    // Changed past both windows, so the new name can come to the list only by a refill.
    db().execute("UPDATE LOHKOT SET Lohko = 'Perunamaa' WHERE keyLohko = 3");
    kelluva.hide();
    ikkuna->Peruslohkolista().PaivitaLista();
    // A hidden list is left as it is; it needs a refill after it is shown again.
    EXPECT_EQ(tunnukset->item(2)->text(), "Peruna - 2") << "a hidden list is not refilled";
    kelluva.show();
    ikkuna->Peruslohkolista().PaivitaLista();
    EXPECT_EQ(tunnukset->item(2)->text(), "Perunamaa - 2");

    // A parcel added in the plan window appears in the open list once it is stored.
    state().LohkoTietue = {};
    // The record is filled as the soil card would leave it, with samples, because a parcel is not
    // stored without them.
    state().LohkoTietue.Lohko = QString("Uusi lohko").leftJustified(20);
    state().colLohkonNaytteet = samples(1);
    ASSERT_TRUE(ikkuna->LisaaUusiLohko());
    EXPECT_EQ(tunnukset->count(), 6);
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join("\n").toStdString();
}

TEST_F(frmLannoitusTest, LastYearsMemoFollowsTheCurrentParcelAndItsOwner)
{
    lisaaJokaRyhma();
    // Notes for keys 3 and 5, and a reminder for key 3 alone, so that moving between the two
    // changes both.
    db().execute("UPDATE KIRJANPITO SET sMPanoEdVuosi = 'Ojat perattu', txtMuistilappu = 'Muista' WHERE fKeyLohko = 3");
    db().execute("UPDATE KIRJANPITO SET sMPanoEdVuosi = 'Kivet kerätty' WHERE fKeyLohko = 5");
    ASSERT_TRUE(ikkuna->VanhaLannoituslomake(plan));
    alue.show();
    // Null means that the memo window is not open; asking for it does not make one.
    EXPECT_EQ(ikkuna->EdVuodenMuistiinpano(), nullptr);

    ASSERT_TRUE(ikkuna->ValitseLohkoListasta(3)); // Peruna, parcel 3
    EXPECT_TRUE(ikkuna->txtMuistilappuOn->isVisibleTo(ikkuna));
    // The window is opened once and then follows the list by itself.
    ikkuna->AvaaMuistiinpanoikkuna(true);
    frmEdVuodenMuistiinpano* muistio = ikkuna->EdVuodenMuistiinpano();
    ASSERT_NE(muistio, nullptr);
    EXPECT_TRUE(muistio->isVisible());
    EXPECT_EQ(muistio->windowTitle(), "Edellisvuoden muistiinpano");
    EXPECT_EQ(muistio->txtMuistiinpano->toPlainText(), "Ojat perattu");
    EXPECT_EQ(muistio->windowHandle()->transientParent(), alue.windowHandle()) << "kept above the main window";

    ASSERT_TRUE(ikkuna->ValitseLohkoListasta(1)); // Mansikka, parcel 5
    // The note changes with the parcel while the same window stays open.
    EXPECT_EQ(muistio->txtMuistiinpano->toPlainText(), "Kivet kerätty");
    EXPECT_FALSE(ikkuna->txtMuistilappuOn->isVisibleTo(ikkuna));
    muistio->PaivitaMuistiinpano("Uusi teksti");
    EXPECT_EQ(muistio->txtMuistiinpano->toPlainText(), "Uusi teksti");

    // Without an owner the system may put the window behind the main one; ticking the box again
    // gives the owner back.
    muistio->chkPaalimmaisena->setChecked(false);
    EXPECT_EQ(muistio->windowHandle()->transientParent(), nullptr);
    muistio->chkPaalimmaisena->setChecked(true);
    EXPECT_EQ(muistio->windowHandle()->transientParent(), alue.windowHandle());

    muistio->cmdSulje->click();
    // Needed before the next check, as the window goes by a deferred deletion.
    poistetut();
    EXPECT_EQ(ikkuna->EdVuodenMuistiinpano(), nullptr) << "Sulje unloads the window";
    ASSERT_TRUE(ikkuna->ValitseLohkoListasta(3));
    EXPECT_EQ(ikkuna->EdVuodenMuistiinpano(), nullptr) << "a click does not bring it back";
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join("\n").toStdString();
}

TEST_F(frmLannoitusTest, LastYearsMemoShowsTheBaseParcelsAutumnManureOfItsOwnPlan)
{
    // With 2011 as the planning year, the autumn shown is that of 2010.
    ASSERT_TRUE(TallennaTilatiedot(plan, "Mäkelä", "123", 1, 2, "2011"));
    lisaaPeruslohkolle("Rantapelto", "4910012345");
    lisaaPeruslohkolle("Ahopelto", "4910099999");
    auto d = db();
    d.execute("INSERT INTO KIERTOLOHKOT (lAvain, sPeruslohkonTunnus, sPeruslohkonNimi) VALUES "
              "(1, '4910012345', 'Rantapelto'), (2, '4910099999', 'Ahopelto')");
    // Base parcel 1 has a note of 2010 and base parcel 2 one of 2009; the planning year makes the
    // first show and the second not.
    d.execute("INSERT INTO KIERROT (lFKeyPeruslohko, sAlkionTyyppi, sVuosi, sKasvulohkonTunnus, dKasvulohkonAla, "
              "sSyksynLantamerkinta) VALUES (1, 'T', '2010', 'A', 2.5, 'Naudan lietelanta, 30 m3/ha, 12.10.2010'), "
              "(2, 'T', '2009', 'B', 1, 'Vanha merkintä')");
    ASSERT_TRUE(ikkuna->VanhaLannoituslomake(plan));
    alue.show();

    ASSERT_TRUE(ikkuna->ValitseLohkoListasta(1)); // Rantapelto
    ikkuna->AvaaMuistiinpanoikkuna(true);
    frmEdVuodenMuistiinpano* muistio = ikkuna->EdVuodenMuistiinpano();
    ASSERT_NE(muistio, nullptr);
    EXPECT_EQ(muistio->txtSyyslanta->toPlainText(), "Naudan lietelanta, 30 m3/ha, 12.10.2010");
    ASSERT_TRUE(ikkuna->ValitseLohkoListasta(0)); // Ahopelto: its note is of 2009
    EXPECT_EQ(muistio->txtSyyslanta->toPlainText(), "");
    ikkuna->Unload();
    poistetut();

    // The notes went with the plan: another plan of the same year has none.
    plan = folder.copyTemplate("Toinen tila.s10");
    ASSERT_TRUE(TallennaTilatiedot(plan, "Mäkelä", "123", 1, 2, "2011"));
    lisaaPeruslohkolle("Rantapelto", "4910012345");
    ikkuna = new frmLannoitus(alue);
    ASSERT_TRUE(ikkuna->VanhaLannoituslomake(plan));
    ASSERT_TRUE(ikkuna->ValitseLohkoListasta(0));
    ikkuna->AvaaMuistiinpanoikkuna(true);
    ASSERT_NE(ikkuna->EdVuodenMuistiinpano(), nullptr);
    // Empty although the number and the year match, so the notes are read per plan and not kept
    // between them.
    EXPECT_EQ(ikkuna->EdVuodenMuistiinpano()->txtSyyslanta->toPlainText(), "");
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join("\n").toStdString();
}

TEST_F(frmLannoitusTest, KiertoOpensTheRotationOnTheCurrentParcelsBaseParcel)
{
    lisaaPeruslohkolle("Rantapelto", "4910012345");
    lisaaPeruslohkolle("Ahopelto", "4910099999");
    auto d = db();
    // Two base parcels with a rotation row each, so a dialog opened on the wrong one would show
    // Kaura instead of Ohra.
    d.execute("INSERT INTO KIERTOLOHKOT (lAvain, sPeruslohkonTunnus, sPeruslohkonNimi) VALUES "
              "(1, '4910012345', 'Rantapelto'), (2, '4910099999', 'Ahopelto')");
    d.execute("INSERT INTO KIERROT (lFKeyPeruslohko, sAlkionTyyppi, sVuosi, sKasvulohkonTunnus, dKasvulohkonAla, "
              "sKasvi) VALUES (1, 'T', '2010', 'A', 2.5, 'Ohra'), (2, 'T', '2009', 'B', 1, 'Kaura')");
    ASSERT_TRUE(ikkuna->VanhaLannoituslomake(plan));
    alue.show();
    ASSERT_TRUE(ikkuna->ValitseLohkoListasta(1)); // Rantapelto
    ASSERT_TRUE(ikkuna->cmdKierto->isEnabled());
    bool naytetty = false;
    common_ui_tests::whenShown<frmKierto>([&](frmKierto& kierto) {
        naytetty = true;
        EXPECT_EQ(kierto.windowTitle(), "Viljelykierto");
        // The dialog finds the base parcel through the number of the current parcel and shows its
        // name before the number.
        EXPECT_EQ(kierto.cmbPeruslohkot->currentText(), "Rantapelto, 4910012345");
        // The row of the other base parcel is not among them.
        ASSERT_EQ(kierto.lstToteutunut->count(), 1);
        EXPECT_EQ(kierto.lstToteutunut->item(0)->text(), "2010,  A:  2,50 ha \tOhra");
        EXPECT_EQ(kierto.lstToteutunut->currentRow(), -1) << "preselected: no line chosen";
        kierto.cmdSulje->click();
    });
    ikkuna->cmdKierto->click();
    EXPECT_TRUE(naytetty);
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join("\n").toStdString();
}

// "P- taseet" of a crop form shows the P history of the current parcel's base parcel.
TEST_F(frmLannoitusTest, TheCerealFormShowsThePHistoryOfItsBaseParcel)
{
    lisaaJokaRyhma();
    suunnittelevaTila();
    auto d = db();
    // The unplanned parcel is tied to the base parcel whose history is stored below.
    d.execute("UPDATE LOHKOT SET perLohTunnus = '4910012345', kasvuLohTunnus = 'B' WHERE Lohko LIKE 'Uusi pelto%'");
    d.execute("INSERT INTO KIERTOLOHKOT (lAvain, sPeruslohkonTunnus, sPeruslohkonNimi) VALUES "
              "(1, '4910012345', 'Rantapelto')");
    d.execute("INSERT INTO KIERROT (lFKeyPeruslohko, sAlkionTyyppi, sVuosi, sKasvulohkonTunnus, dKasvulohkonAla, "
              "dPTase, sPTasaus) VALUES (1, 'T', '2025', 'B', 3, -1.5, 'P-tasaus kesken')");
    // Declared before the hook is set, since the hook keeps a reference to it.
    Viljat viljat;
    kaytaLomaketta(plandb::Kasviryhma::Vilja, viljat);
    ASSERT_TRUE(ikkuna->VanhaLannoituslomake(plan));
    alue.show();
    ASSERT_TRUE(ikkuna->ValitseLohkoListasta(4));

    common_ui_tests::whenShown<frmMikaKasvi>(
        [](frmMikaKasvi& d) { QTest::mouseClick(d.optRyhma[0], Qt::LeftButton, {}, QPoint(6, 6)); });
    QStringList ylapalkki;
    QStringList historia;
    common_ui_tests::whenShown<Viljat>([&](Viljat& d) {
        EXPECT_TRUE(d.cmdPTasehistoria->isEnabled());
        // Arranged from within the form's callback, because the history opens on top of the form
        // while that callback is still running.
        common_ui_tests::whenShown<frmPTase>([&](frmPTase& p) {
            ylapalkki = QStringList{p.lblPeruslohkonTunnus->text(), p.lblPeruslohkonNimi->text()};
            for (int i = 0; i < p.lstToteutunut->count(); ++i)
                historia << p.lstToteutunut->item(i)->text();
            QTest::mouseClick(p.cmdOK, Qt::LeftButton);
        });
        QTest::mouseClick(d.cmdPTasehistoria, Qt::LeftButton);
        // A crop is chosen and the fertiliser question answered with No so that "OK" can close the
        // form; the test is after the history alone.
        d.KasviList->setCurrentIndex(d.KasviList->findText("Ohra"));
        boxes.messages.clear();
        boxes.answer(common::Answer::No);
        QTest::mouseClick(d.OK, Qt::LeftButton);
    });
    QTest::mouseClick(ikkuna->cmdLannoitusSuunnittele, Qt::LeftButton);
    EXPECT_EQ(ylapalkki, (QStringList{"4910012345", "Rantapelto"}));
    // The figures come with a decimal comma: 3 ha as "3,00" and -1.5 as "-1,5".
    EXPECT_EQ(historia, QStringList{"2025, B\t3,00 ha\tP= -1,5\tP-tasaus kesken"});
}

TEST_F(frmLannoitusTest, PoistaDeletesAnUnplannedParcelWithItsRowsAndLink)
{
    lisaaJokaRyhma();
    lisaa("Suo", "UUSI ", 1.5f);
    const qint32 suo = uusinAvain;
    // The link is stored before the opening, since the window holds the links it has read from the
    // plan.
    db().execute(QString("INSERT INTO KARTANAVAIMET (kartanPolkunimi, fKeyLohko, fKeyPolygon) "
                         "VALUES ('/kartat/Tila/lohkot.dbf', %1, 'F0000001')")
                     .arg(suo));
    ASSERT_TRUE(ikkuna->VanhaLannoituslomake(plan));
    // Counts the rows of Suo in any table, so one helper covers the tables a deletion has to
    // reach.
    auto riveja = [&](const QString& taulu, const QString& sarake) {
        return count(QString("SELECT COUNT(*) AS n FROM %1 WHERE %2 = %3").arg(taulu, sarake).arg(suo));
    };

    // A parcel with a liming plan is refused with the plans it has.
    ASSERT_TRUE(ikkuna->ValitseLohkoListasta(5)); // Uusi pelto
    ikkuna->cmdPoista->click();
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_EQ(boxes.messages[0].text,
              "Lohkolla on seuraavat suunnitelmat:  kalkitus.\r Suunnitelma on ensin poistettava.");
    EXPECT_EQ(ikkuna->lstVapaat->count(), 6);

    // "No" leaves the parcel; the question defaults to "No".
    ASSERT_TRUE(ikkuna->ValitseLohkoListasta(4)); // Suo
    boxes.messages.clear();
    // The answer is laid ready before each click; here No has to leave the parcel in the plan.
    boxes.answer(common::Answer::No);
    ikkuna->cmdPoista->click();
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_EQ(boxes.messages[0].text, "Haluatko poistaa lohkon listasta ?");
    EXPECT_EQ(boxes.messages[0].buttons, common::Buttons::YesNoDefaultNo);
    EXPECT_EQ(boxes.messages[0].unattended, common::Answer::No);
    EXPECT_EQ(riveja("LOHKOT", "keyLohko"), 1);

    boxes.answer(common::Answer::Yes);
    ikkuna->cmdPoista->click();
    EXPECT_EQ(riveja("LOHKOT", "keyLohko"), 0);
    EXPECT_EQ(riveja("KIRJANPITO", "fKeyLohko"), 0);
    EXPECT_EQ(riveja("KIRJANPITO_2", "fKeyLohko"), 0);
    EXPECT_EQ(riveja("NAYTTEET", "fKeyLohko"), 0);
    EXPECT_EQ(riveja("KARTANAVAIMET", "fKeyLohko"), 0);
    // The links held by the window are checked beside the table, as the map works from them.
    EXPECT_FALSE(ikkuna->mcolKarttojenLiitokset.OnkoALohkoLiitetty(suo));
    const QStringList jaljella{"aitta; 1ha  [S.rehu]", "Mansikka; 0.25ha  [Mansikka]", "Ohra; 2.5ha  [Ohra ]",
                               "Peruna; 0.5ha  [Peruna ]", "Uusi pelto; 3ha  "};
    EXPECT_EQ(rivit(), jaljella);
    // 8.75 - 1.5 = 7.25 ha, the sum there was before Suo came.
    EXPECT_EQ(ikkuna->lblVapaatAla->text(), "7.25");
    // The line now in its place is chosen and read.
    EXPECT_EQ(ikkuna->lstVapaat->currentRow(), 4);
    // Uusi pelto has moved up into row 4, and the record has to follow it, or the next command
    // would act on the deleted key.
    EXPECT_EQ(state().LohkoTietue.keyLohko, 4);
    EXPECT_EQ(ikkuna->kirjanpito()->cursor().value("fKeyLohko").toInt(), 4);
    EXPECT_EQ(boxes.messages.size(), 2) << boxes.texts().join("\n").toStdString();

    // Delete in the list asks the same question.
    QTest::keyClick(ikkuna->lstVapaat, Qt::Key_Delete);
    // The key goes the same road as the button: the parcel now chosen has a liming plan and is
    // refused at once.
    EXPECT_EQ(boxes.messages.size(), 3);
    EXPECT_EQ(boxes.messages[2].text,
              "Lohkolla on seuraavat suunnitelmat:  kalkitus.\r Suunnitelma on ensin poistettava.");
}

TEST_F(frmLannoitusTest, MuutaChangesOnlyTheBaseDataOfAPlannedParcel)
{
    lisaaJokaRyhma();
    // Gives Peruna a growth parcel number, which shows in brackets in its line.
    db().execute("UPDATE LOHKOT SET perLohTunnus = '123', kasvuLohTunnus = '2' WHERE keyLohko = 3");
    ASSERT_TRUE(ikkuna->VanhaLannoituslomake(plan));
    ASSERT_TRUE(ikkuna->ValitseLohkoListasta(3)); // Peruna, parcel 3
    const QString kasvupaikka = "Peruna (2); 0.5ha  [Peruna ]";
    ASSERT_EQ(ikkuna->lstVapaat->item(3)->text(), kasvupaikka);

    // Accepting unchanged values stores nothing. The dialog's help is the plan
    // window's page, which tells of both notices before it.
    common_ui_tests::whenShown<frmMuutaLohko>([](frmMuutaLohko& d) {
        EXPECT_EQ(d.txtLohkonNimi->text(), "Peruna");
        EXPECT_EQ(d.txtPAla->text(), "0.5");
        d.cmdOhje->click();
        ASSERT_NE(platform::help::HelpWindow::current(), nullptr);
        EXPECT_EQ(platform::help::HelpWindow::current()->currentTopic(), frmMuutaLohko::Ohjeaihe);
        // Closed before the dialog is accepted, so that no help window outlives this step.
        platform::help::HelpWindow::quit();
        d.cmdOK->click();
    });
    ikkuna->cmdMuutaVapaa->click();
    // Two notices in all: what can be changed while a plan exists, and that the soil values
    // cannot.
    ASSERT_EQ(boxes.messages.size(), 2);
    EXPECT_EQ(boxes.messages[0].text,
              "Lohkolla on seuraavat suunnitelmat:  lannoitus.\r Lohkon nimen, tunnukset ja pinta-alan voi muuttaa "
              "suunnitelmaa poistamatta. Lannoitussuunnitelman määrät, summat ja varastot lasketaan heti uudelle "
              "pinta-alalle.");
    EXPECT_EQ(boxes.messages[1].text, "Lohkolla on jo suunnitelma (lannoitus ja/tai kalkitus). Sen viljavuusarvoja ei "
                                      "voida muuttaa. Pura tarvittaessa suunnitelma.");
    QFile sivu(QString(":/help/aravo10.chm/%1.html").arg(frmMuutaLohko::Ohjeaihe));
    ASSERT_TRUE(sivu.open(QIODevice::ReadOnly));
    const QString ohje = QString::fromUtf8(sivu.readAll());
    // The first notice names the plans the parcel has: its two lines around them.
    for (const QString& lause : boxes.messages[0].text.split("  lannoitus.\r "))
        EXPECT_TRUE(ohje.contains(lause)) << lause.toStdString();
    EXPECT_TRUE(ohje.contains("&quot;" + boxes.messages[1].text + "&quot;"));

    // A new name and area: the line is rewritten in its place with its crop, and
    // the totals follow at once; the planned-parcel notice is not repeated.
    boxes.messages.clear();
    const double yhteensa = ikkuna->lblVapaatAla->text().toDouble();
    // The label ends in " ha"; its three characters are cut off before the conversion.
    const double suunniteltu = ikkuna->lblvalmiitAla->text().chopped(3).toDouble();
    common_ui_tests::whenShown<frmMuutaLohko>([](frmMuutaLohko& d) {
        // The blanks round the name are taken off before it is stored and shown.
        d.txtLohkonNimi->setText("  Öljypelto ");
        d.txtPAla->setText("0.75");
        d.cmdOK->click();
    });
    ikkuna->cmdMuutaVapaa->click();
    EXPECT_EQ(ikkuna->lstVapaat->item(3)->text(), "Öljypelto (2); 0.75ha  [Peruna ]");
    // The header follows the list line.
    EXPECT_TRUE(ikkuna->lblLohkonOtsikko->text().startsWith("   Öljypelto   0,75 ha   "))
        << ikkuna->lblLohkonOtsikko->text().toStdString();
    LohkoTietue luettu;
    ASSERT_TRUE(basTIEDOSTOT::LueLohko(plan, 3, luettu));
    EXPECT_EQ(luettu.Lohko.trimmed(), "Öljypelto");
    EXPECT_FLOAT_EQ(luettu.Pala, 0.75f);
    EXPECT_EQ(luettu.fKeyTamaVuosi, state().LohkoTietue.fKeyTamaVuosi) << "the plan stays";
    // The area grows from 0.5 to 0.75 ha, so both sums rise by 0.25.
    EXPECT_EQ(ikkuna->lblVapaatAla->text(), basLANLOMAKE::AlaTekstina(yhteensa + 0.25));
    EXPECT_EQ(ikkuna->lblvalmiitAla->text(), basLANLOMAKE::AlaTekstina(suunniteltu + 0.25) + " ha");
    // Nothing tells of a reopening: the parcel has no liming plan whose amounts stay.
    ASSERT_EQ(boxes.messages.size(), 1) << boxes.texts().join("\n").toStdString();
}

TEST_F(frmLannoitusTest, LisaaUusiLohkoStoresTheParcelWithItsSamplesAndListsIt)
{
    lisaaJokaRyhma();
    ASSERT_TRUE(ikkuna->VanhaLannoituslomake(plan));
    // A reference to the shared record, so the key given at the storing can be read from it below.
    LohkoTietue& lohko = state().LohkoTietue;
    lohko = {};
    lohko.Lohko = "Ääripelto";
    lohko.sNumeroListassa = "07";
    lohko.kasvuLohTunnus = "3";
    lohko.Pala = 1.25f;
    lohko.fKeyTamaVuosi = 99; // a new parcel has no plans, whatever the record held
    lohko.fKeyKalSu = 5;
    state().colLohkonNaytteet = samples(2);

    ASSERT_TRUE(ikkuna->LisaaUusiLohko());
    const qint32 avain = lohko.keyLohko;
    // Five parcels came before it.
    EXPECT_EQ(avain, 6);
    EXPECT_EQ(ikkuna->lstVapaat->item(0)->text(), "07 Ääripelto (3); 1.25ha  ") << "numbered lines come first";
    EXPECT_EQ(ikkuna->lstVapaat->currentRow(), 0);
    // 7.25 + 1.25 = 8.50 ha.
    EXPECT_EQ(ikkuna->lblVapaatAla->text(), "8.50");
    EXPECT_EQ(count("SELECT COUNT(*) AS n FROM NAYTTEET WHERE fKeyLohko = 6"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) AS n FROM KIRJANPITO WHERE fKeyLohko = 6"), 1);
    // The keys 99 and 5 set above must not reach the plan: they would tie the new parcel to plans
    // of others.
    EXPECT_EQ(count("SELECT COUNT(*) AS n FROM LOHKOT WHERE keyLohko = 6 AND fKeyTamaVuosi = 0 AND fKeyKalSu = 0 "
                    "AND tauluTamaVuosi = 'UUSI '"),
              1);

    // Samples that cannot be stored leave no parcel behind.
    db().execute("CREATE TRIGGER estaNaytteet BEFORE INSERT ON NAYTTEET BEGIN SELECT RAISE(ABORT, 'ei'); END");
    // The parcel row itself can still be written, so the counts below show that it is taken back
    // when its samples fail.
    lohko.Lohko = "Kesken";
    EXPECT_FALSE(ikkuna->LisaaUusiLohko());
    EXPECT_EQ(count("SELECT COUNT(*) AS n FROM LOHKOT"), 6);
    EXPECT_EQ(count("SELECT COUNT(*) AS n FROM KIRJANPITO"), 6);
    EXPECT_EQ(ikkuna->lstVapaat->count(), 6);
}

TEST_F(frmLannoitusTest, JarjestaNumbersAParcelThatTheNextOpeningListsFirst)
{
    lisaaJokaRyhma();
    ASSERT_TRUE(ikkuna->VanhaLannoituslomake(plan));
    // The current parcel is the one to be numbered, so its record in the shared state has to learn
    // the number.
    ASSERT_TRUE(ikkuna->ValitseLohkoListasta(4)); // Uusi pelto, the current parcel
    const qint32 uusiPelto = state().LohkoTietue.keyLohko;
    boxes.messages.clear();
    ASSERT_TRUE(ikkuna->cmdJarjestaLista->isEnabled());

    common_ui_tests::whenShown<frmListanJarjestys>([](frmListanJarjestys& d) {
        EXPECT_EQ(d.windowTitle(), "Listausjärjestys");
        // In this dialog a line is the name with the growth parcel number in brackets, empty here.
        const QList<QListWidgetItem*> rivi = d.lstVapaat->findItems("Uusi pelto ()", Qt::MatchExactly);
        ASSERT_EQ(rivi.size(), 1);
        common_ui_tests::clickLine(*d.lstVapaat, rivi[0]);
        // One digit is typed and "01" is stored: with two digits the numbers sort rightly as text.
        QTest::keyClicks(d.txtNumero, "1");
        d.cmdValmiisiin->click();
        EXPECT_EQ(d.lstValmiit->item(0)->text(), "01. Uusi pelto ()");
        d.cmdOK->click();
    });
    ikkuna->cmdJarjestaLista->click();
    ASSERT_EQ(boxes.texts(), QStringList{"Asettamasi järjestys näkyy listassa vasta sitten, kun avaat suunnitelman "
                                         "uudelleen."});
    EXPECT_EQ(boxes.messages[0].icon, common::Icon::Information);
    EXPECT_EQ(rivit().first(), "aitta; 1ha  [S.rehu]") << "the open list keeps its order";
    // The current parcel holds its new number, so a change of it keeps the number.
    EXPECT_EQ(state().LohkoTietue.keyLohko, uusiPelto);
    // Without this a later change of the parcel would write the old empty number back over the new
    // one.
    EXPECT_EQ(state().LohkoTietue.sNumeroListassa, "01");

    // A cancelled dialog stores nothing and says nothing.
    common_ui_tests::whenShown<frmListanJarjestys>([](frmListanJarjestys& d) {
        // A line is really moved before the cancelling, so there is a change to throw away.
        d.lstValmiit->item(0)->setSelected(true);
        d.cmdVapaisiin->click();
        d.cmdPeruuta->click();
    });
    ikkuna->cmdJarjestaLista->click();
    EXPECT_EQ(boxes.messages.size(), 1);

    ikkuna->Unload();
    poistetut();
    // The order is made at the opening, so a new window is needed to see it.
    ikkuna = new frmLannoitus(alue);
    ASSERT_TRUE(ikkuna->VanhaLannoituslomake(plan));
    EXPECT_EQ(rivit().first(), "01 Uusi pelto; 3ha  ");
}

TEST_F(frmLannoitusTest, ValitseSelectsTheParcelsOfTheChosenCropsAndKeepsTheCurrentParcel)
{
    lisaaJokaRyhma();
    ASSERT_TRUE(ikkuna->VanhaLannoituslomake(plan));
    // Peruna is the current parcel; the dialog changes which lines are selected but must not
    // change this.
    ASSERT_TRUE(ikkuna->ValitseLohkoListasta(3)); // Peruna
    const qint32 peruna = state().LohkoTietue.keyLohko;
    boxes.messages.clear();
    const auto valitut = [this] {
        QStringList t;
        for (int i = 0; i < ikkuna->lstVapaat->count(); ++i) {
            if (ikkuna->lstVapaat->item(i)->isSelected())
                t << ikkuna->lstVapaat->item(i)->text();
        }
        return t;
    };
    // The crop is matched exactly, blank at the end included, as "ohra " and "ohra" are different
    // lines.
    const auto valitse = [](frmValitseLohkot& d, const QString& kasvi) {
        const QList<QListWidgetItem*> rivi = d.lstKasvilajit->findItems(kasvi, Qt::MatchExactly);
        ASSERT_EQ(rivi.size(), 1) << kasvi.toStdString();
        common_ui_tests::clickLine(*d.lstKasvilajit, rivi[0]);
    };

    common_ui_tests::whenShown<frmValitseLohkot>([&](frmValitseLohkot& d) {
        QStringList kasvit;
        for (int i = 0; i < d.lstKasvilajit->count(); ++i)
            kasvit << d.lstKasvilajit->item(i)->text();
        // The unplanned choice comes first, then the crops in the order of the list's lines, in
        // lower case.
        EXPECT_EQ(kasvit, (QStringList{"ei suunniteltu", "s.rehu", "mansikka", "ohra ", "peruna "}));
        valitse(d, "ohra ");
        d.cmdValitse->click();
    });
    ikkuna->cmdValitse->click();
    EXPECT_EQ(valitut(), QStringList{"Ohra; 2.5ha  [Ohra ]"});
    // The current row stays at 3 while row 2 is the selected one: the two are kept apart.
    EXPECT_EQ(ikkuna->lstVapaat->currentRow(), 3);
    EXPECT_EQ(state().LohkoTietue.keyLohko, peruna);

    // "Peruuta" leaves the list's selection as it was.
    common_ui_tests::whenShown<frmValitseLohkot>([&](frmValitseLohkot& d) {
        valitse(d, "ei suunniteltu");
        d.cmdPeruuta->click();
    });
    ikkuna->cmdValitse->click();
    EXPECT_EQ(valitut(), QStringList{"Ohra; 2.5ha  [Ohra ]"});

    // Only "ei suunniteltu": exactly the lines without a crop.
    common_ui_tests::whenShown<frmValitseLohkot>([&](frmValitseLohkot& d) {
        valitse(d, "ei suunniteltu");
        d.cmdValitse->click();
    });
    ikkuna->cmdValitse->click();
    EXPECT_EQ(valitut(), QStringList{"Uusi pelto; 3ha  "});
    EXPECT_EQ(state().LohkoTietue.keyLohko, peruna);
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join("\n").toStdString();

    // On a map whose drawn parcels are all unplanned the map's choice is not offered.
    QList<qint32> kartalla{ikkuna->lstVapaat->item(4)->data(Qt::UserRole).toInt()};
    QStringList suodattimet{"vanha"};
    // False, one box and no dialog; the caller's filter list keeps what it had.
    EXPECT_FALSE(frmValitseLohkot::ValitseKartanLohkot(*ikkuna, "/kartat/Tila.map", kartalla, suodattimet));
    EXPECT_EQ(boxes.texts(),
              QStringList{"Kartalla ei ole yhtään suunniteltua lohkoa. Valintalomaketta ei voida näyttää."});
    EXPECT_EQ(suodattimet, QStringList{"vanha"});
}

TEST_F(frmLannoitusTest, PlusSendsTheSelectedAreasToTheRowCalculator)
{
    lisaaJokaRyhma();
    ASSERT_TRUE(ikkuna->VanhaLannoituslomake(plan));
    alue.show();
    // Otherwise a question on what to send would come first and stop the click.
    GLOBAL::state().LaskimenSiirto.mbKysySiirtotapa = false;
    ikkuna->lstVapaat->item(0)->setSelected(true); // aitta
    ikkuna->lstVapaat->item(3)->setSelected(true); // Peruna
    // Ohra was selected by the opening; taken off, two lines remain.
    ikkuna->lstVapaat->item(2)->setSelected(false);

    ikkuna->cmdAlatLaskimeen->click();
    frmLaskin* laskin = frmLaskin::ladattu();
    ASSERT_NE(laskin, nullptr);
    EXPECT_TRUE(laskin->isVisible());
    QStringList rivit;
    for (int i = 0; i < laskin->lstAlat->count(); ++i)
        rivit << laskin->lstAlat->item(i)->text().simplified();
    // The crop comes in lower case as the line shows it, "Peruna ." keeping its blank.
    EXPECT_EQ(rivit, (QStringList{"+1 [aitta, s.rehu]", "+0,5 [Peruna, peruna ]"}));

    // The crop is now left out. The same two lines are sent again, added after the first two,
    // which makes four.
    GLOBAL::state().LaskimenSiirto.mbSiirraKasvilaji = false;
    ikkuna->cmdAlatLaskimeen->click();
    EXPECT_EQ(laskin->lstAlat->count(), 4);
    EXPECT_EQ(laskin->lstAlat->item(3)->text().simplified(), "+0,5 [Peruna]");
    // Both settings belong to the shared state and are put back for whatever runs next.
    GLOBAL::state().LaskimenSiirto.mbSiirraKasvilaji = true;
    GLOBAL::state().LaskimenSiirto.mbKysySiirtotapa = true;
    laskin->cmdSulje->click();
    poistetut();
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join("\n").toStdString();
}

TEST_F(frmLannoitusTest, FarmDataAndPlanningYearMenusChangeTheStoredData)
{
    lisaaJokaRyhma();
    ASSERT_TRUE(TallennaTilatiedot(plan, "Mäkelä", "123", 1, 2, "2026"));
    ASSERT_TRUE(TallennaSuunnittelutapa(plan, "Tarkennettu", false, 2, 1));
    ASSERT_TRUE(ikkuna->VanhaLannoituslomake(plan));
    ASSERT_EQ(boxes.messages.size(), 0) << boxes.texts().join("\n").toStdString();

    // Filled by the hooks with what the window hands them, so the stored values offered to the
    // dialogs can be compared.
    std::optional<frmLannoitus::TilaJaVyohyke> annetut;
    std::optional<QString> annettuVuosi;
    frmLannoitus::KysyTilaJaVyohyke = [&](const std::optional<frmLannoitus::TilaJaVyohyke>& tallennetut, QWidget*) {
        annetut = tallennetut;
        return std::optional<frmLannoitus::TilaJaVyohyke>({"Mäkelä Oy", "124", 2, 2, "Tarkennettu", true, 2, 1});
    };
    frmLannoitus::KysyVuosi = [&](const std::optional<QString>& vuosi, QWidget*) {
        annettuVuosi = vuosi;
        return std::optional<QString>(); // closed without accepting
    };

    // The basic data menu, whose first command asks for the farm and then for the year, and whose
    // second asks for the year alone.
    QMenu* perustiedot = ikkuna->valikot()[6]->menu();
    ASSERT_EQ(perustiedot->title(), "&Perustiedot");
    perustiedot->actions()[0]->trigger();
    ASSERT_TRUE(annetut);
    // The dialog is offered the stored data, not empty fields.
    EXPECT_EQ(*annetut, (frmLannoitus::TilaJaVyohyke{"Mäkelä", "123", 1, 2, "Tarkennettu", false, 2, 1}));
    EXPECT_EQ(annettuVuosi, QString("2026"));
    // Planned parcels: the user is told what a change of zone may do.
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_TRUE(boxes.messages[0].text.startsWith("Tilatietojen muuttaminen viljelyvyöhykkeen suhteen"));
    TilanTiedot luettu;
    bool onRivi = false;
    // Read from the plan and not from the window, which is checked separately below.
    ASSERT_TRUE(LueTilatiedot(plan, luettu, onRivi));
    EXPECT_EQ(luettu.nimi.trimmed(), "Mäkelä Oy");
    EXPECT_EQ(luettu.tiltu.trimmed(), "124");
    EXPECT_EQ(luettu.viljelyvyohyke, 2);
    EXPECT_EQ(luettu.suunnitteluvuosi, "2026") << "a closed year dialog keeps the year";
    EXPECT_EQ(ikkuna->pubTilanNimi, "Mäkelä Oy");
    // The shared copy of the farm data has to follow as well: the new zone 2 in place of 1.
    EXPECT_EQ(state().TilanPerustiedot[0].MKerPaks, 2);
    EXPECT_TRUE(ikkuna->mbKotElTilan15KgP);

    frmLannoitus::KysyVuosi = [&](const std::optional<QString>& vuosi, QWidget*) {
        annettuVuosi = vuosi;
        // Five characters, one more than a year has: both the plan and the window keep the first
        // four, "2027".
        return std::optional<QString>("20275");
    };
    perustiedot->actions()[1]->trigger();
    EXPECT_EQ(LueSuunnitteluvuosi(plan), "2027");
    EXPECT_EQ(ikkuna->pubSuunnitteluvuosi, "2027");
    EXPECT_EQ(boxes.messages.size(), 1);
}

// Fills the soil-test card with a parcel and one sample that pass its checks.
void taytaKortti(Viljavuuskortti& kortti, const QString& nimi)
{
    // Name, area, number, soil type, humus and the five values are set, enough for the card to
    // accept them. Combo boxes are set by their text, so the order of their lines does not matter.
    kortti.Lohko->setText(nimi);
    kortti.Pala[0]->setText("1.5");
    kortti.txtLohTunnus[0]->setText("123-456");
    kortti.Maalaji->setCurrentIndex(kortti.Maalaji->findText("HtS, hietasavi"));
    kortti.Multavuus->setCurrentIndex(kortti.Multavuus->findText("m, multava"));
    // The values go into the boxes in their order: pH first, and the third, "12", is read back
    // later as the phosphorus figure.
    const QStringList arvot{"6.1", "1600", "12", "160", "160"};
    for (int i = 0; i < arvot.size(); ++i) {
        kortti.arvokentat[i]->setText(arvot[i]);
        // A class is chosen by hand for each value, as setText does not bring the automatic one
        // into play here.
        kortti.Viljavuusarvo[i]->setCurrentIndex(4);
    }
}

TEST_F(frmLannoitusTest, UusiAddsParcelsOnTheCardAndSelectsTheLastOne)
{
    lisaa("Ohra", "UUSI ", 2.5f);
    lisaa("Peruna", "UUSI ", 0.5f);
    ASSERT_TRUE(TallennaTilatiedot(plan, "Mäkelä", "123", 1, 2, "2026"));
    ASSERT_TRUE(ikkuna->VanhaLannoituslomake(plan));
    ASSERT_TRUE(ikkuna->cmdUusi->isEnabled());
    // Both flags are raised first, so that finding them down in the card shows that the command
    // clears them.
    ikkuna->mbIlmoitaLevykevirheista_1 = true;
    ikkuna->mbEstaVirheilmoitus = true;

    bool lisaystila = false;
    // The card stays open over two parcels; the plan window takes up its part after the closing.
    common_ui_tests::whenShown<Viljavuuskortti>([&](Viljavuuskortti& kortti) {
        lisaystila = kortti.cmdUusiLohko->isVisible();
        EXPECT_FALSE(ikkuna->mbIlmoitaLevykevirheista_1) << "the flags start cleared";
        EXPECT_FALSE(ikkuna->mbEstaVirheilmoitus);
        // One parcel stored by the card's own "Uusi", the next one by OK.
        taytaKortti(kortti, "Aitta");
        kortti.cmdUusiLohko->click();
        // The name box shows "-", cleared for typing once the focus is in it:
        // at once in the active card, when the card becomes active otherwise.
        EXPECT_EQ(kortti.Lohko->text(), kortti.Lohko->hasFocus() ? "" : "-");
        // The base number stays for the next parcel of the same base parcel, and the part after
        // the dash is to be typed anew.
        EXPECT_EQ(kortti.txtLohTunnus[0]->text(), "123-");
        // Quotation marks in the name show that it gets into the plan and the list unchanged.
        taytaKortti(kortti, "Kaura \"iso\"");
        kortti.cmdOK->click();
    });
    ikkuna->cmdUusi->click();
    EXPECT_TRUE(lisaystila);
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join("\n").toStdString();
    // Two parcels there were, one stored by the card's own button and one by OK.
    ASSERT_EQ(ikkuna->lstVapaat->count(), 4);
    ASSERT_NE(ikkuna->lstVapaat->currentItem(), nullptr);
    EXPECT_TRUE(ikkuna->lstVapaat->currentItem()->text().startsWith("Kaura \"iso\" (-); 1.5ha"))
        << ikkuna->lstVapaat->currentItem()->text().toStdString();
    EXPECT_TRUE(ikkuna->lstVapaat->currentItem()->isSelected());
    EXPECT_EQ(ikkuna->lstVapaat->selectedItems().size(), 1);
    const qint32 avain = ikkuna->lstVapaat->currentItem()->data(Qt::UserRole).toInt();
    EXPECT_EQ(state().LohkoTietue.keyLohko, avain);
    EXPECT_EQ(state().LohkoTietue.Lohko.trimmed(), "Kaura \"iso\"");
    // Exactly one main sample: a parcel without one could not be chosen in the list.
    EXPECT_EQ(
        count("SELECT count(*) AS n FROM NAYTTEET WHERE onPaanayte <> 0 AND fKeyLohko = " + QString::number(avain)), 1);
    EXPECT_EQ(count("SELECT count(*) AS n FROM LOHKOT WHERE Lohko LIKE 'Aitta%'"), 1);
}

TEST_F(frmLannoitusTest, CancellingTheNewParcelSelectsTheFirstLine)
{
    lisaa("Ohra", "UUSI ", 2.5f);
    lisaa("Peruna", "UUSI ", 0.5f);
    ASSERT_TRUE(TallennaTilatiedot(plan, "Mäkelä", "123", 1, 2, "2026"));
    ASSERT_TRUE(ikkuna->VanhaLannoituslomake(plan));
    // Row 1 is made current first, so that row 0 afterwards is a change and not what there was.
    ikkuna->KohdistaLohkoon(uusinAvain);
    ASSERT_EQ(ikkuna->lstVapaat->currentRow(), 1);

    common_ui_tests::whenShown<Viljavuuskortti>([&](Viljavuuskortti& kortti) {
        taytaKortti(kortti, "Aitta");
        kortti.cmdPeruuta->click();
    });
    ikkuna->cmdUusi->click();
    EXPECT_EQ(ikkuna->lstVapaat->count(), 2);
    // A cancelled card chooses the first line and not the parcel that was current before it.
    EXPECT_EQ(ikkuna->lstVapaat->currentRow(), 0);
    EXPECT_EQ(state().LohkoTietue.Lohko.trimmed(), "Ohra");
    EXPECT_EQ(count("SELECT count(*) AS n FROM LOHKOT"), 2);
}

TEST_F(frmLannoitusTest, MuutaChangesAnUnplannedParcelOnTheCard)
{
    lisaa("Ohra", "UUSI ", 2.5f);
    const qint32 ohra = uusinAvain;
    lisaa("Peruna", "UUSI ", 0.5f);
    ASSERT_TRUE(TallennaTilatiedot(plan, "Mäkelä", "123", 1, 2, "2026"));
    ASSERT_TRUE(ikkuna->VanhaLannoituslomake(plan));
    ikkuna->KohdistaLohkoon(ohra);
    const QString vinkki = "Jos näppäilet uusia viljavuusarvoja, niin voit asettaa päälle valintaruudun, jolla "
                           "viljavuusluokka haetaan automaattisesti.";

    // Cancelled, the parcel is read again; the tip comes on each of the first four uses.
    for (int i = 0; i < 5; ++i) {
        // The card opens without the button for a further parcel, as it is changing one that
        // exists.
        common_ui_tests::whenShown<Viljavuuskortti>([&](Viljavuuskortti& kortti) {
            EXPECT_FALSE(kortti.cmdUusiLohko->isVisible());
            // The name is changed before the cancelling; the record has to be back at "Ohra" each
            // time.
            kortti.Lohko->setText("Muuttunut");
            kortti.cmdPeruuta->click();
        });
        ikkuna->cmdMuutaVapaa->click();
        EXPECT_EQ(state().LohkoTietue.Lohko.trimmed(), "Ohra");
    }
    // Five rounds and four tips: the fifth use comes without it.
    EXPECT_EQ(boxes.texts().count(vinkki), 4);

    // Accepted, the parcel and its samples are stored and its line re-sorted.
    ASSERT_TRUE(LueLohko(plan, ohra, state().LohkoTietue));
    common_ui_tests::whenShown<Viljavuuskortti>([&](Viljavuuskortti& kortti) {
        EXPECT_EQ(kortti.Lohko->text(), "Ohra");
        taytaKortti(kortti, "Ruis");
        kortti.cmdOK->click();
    });
    ikkuna->cmdMuutaVapaa->click();
    EXPECT_EQ(rivit().size(), 2);
    // "Ruis" sorts after "Peruna", so the line moves from the first place to the last and stays
    // the current one.
    EXPECT_TRUE(rivit().last().startsWith("Ruis")) << rivit().join("|").toStdString();
    EXPECT_EQ(ikkuna->lstVapaat->currentRow(), 1);
    LohkoTietue luettu;
    ASSERT_TRUE(LueLohko(plan, ohra, luettu));
    EXPECT_EQ(luettu.Lohko.trimmed(), "Ruis");
    EXPECT_EQ(luettu.PPit.trimmed(), "12");
    // One sample as before: the new one takes the place of the old instead of being added to it.
    EXPECT_EQ(count("SELECT count(*) AS n FROM NAYTTEET WHERE fKeyLohko = " + QString::number(ohra)), 1);
}

// A parcel placed in the list by the user keeps its number when changed on the card.
TEST_F(frmLannoitusTest, AChangedParcelKeepsItsListNumber)
{
    lisaa("Ohra", "UUSI ", 2.5f);
    ASSERT_TRUE(TallennaTilatiedot(plan, "Mäkelä", "123", 1, 2, "2026"));
    {
        auto kanta = db();
        // Given past the window and before the opening, as the numbering dialog would have left
        // it.
        auto paivitys = kanta.prepare("UPDATE LOHKOT SET sNumeroListassa = '07'");
        paivitys.execute();
    }
    ASSERT_TRUE(ikkuna->VanhaLannoituslomake(plan));
    ASSERT_TRUE(rivit().first().startsWith("07 Ohra")) << rivit().join("|").toStdString();
    common_ui_tests::whenShown<Viljavuuskortti>([&](Viljavuuskortti& kortti) {
        taytaKortti(kortti, "Vehnä");
        kortti.cmdOK->click();
    });
    ikkuna->cmdMuutaVapaa->click();
    EXPECT_TRUE(rivit().first().startsWith("07 Vehnä")) << rivit().join("|").toStdString();
    EXPECT_EQ(boxes.messages.size(), 1) << "only the tip: " << boxes.texts().join("|").toStdString();
    LohkoTietue luettu;
    ASSERT_TRUE(LueLohko(plan, uusinAvain, luettu));
    // The card has no box for this number filled here, so it has to be carried over from the
    // record when the parcel is stored.
    EXPECT_EQ(luettu.sNumeroListassa.trimmed(), "07");
}

// The stock menus: the start stocks set in the two stock windows are stored and
// listed under "&Varastot" and in the stock window as soon as they are accepted.
TEST_F(frmLannoitusTest, StockMenusSetTheStartStocksAndListWhatIsLeft)
{
    ASSERT_TRUE(ikkuna->VanhaLannoituslomake(plan));
    // Menus 3 and 4 are the stocks and the used amounts; the titles are checked at once, because
    // the rest goes by index.
    QMenu* varastot = ikkuna->valikot()[3]->menu();
    QMenu* kaytetyt = ikkuna->valikot()[4]->menu();
    ASSERT_EQ(varastot->title(), "&Varastot");
    ASSERT_EQ(kaytetyt->title(), "K&äytetyt");
    for (int i : {0, 1, 2})
        EXPECT_TRUE(varastot->actions()[i]->isEnabled()) << i;
    EXPECT_TRUE(kaytetyt->actions()[0]->isEnabled());
    EXPECT_TRUE(kaytetyt->actions()[1]->isEnabled());
    // The stocks are the entries after the separator, and they count only while it is visible. A
    // menu without stocks hides it and gives an empty list.
    const auto varastorivit = [varastot] {
        QStringList rivit;
        bool listassa = false;
        for (const QAction* kohta : varastot->actions()) {
            if (kohta->isSeparator())
                listassa = kohta->isVisible();
            else if (listassa)
                rivit << kohta->text();
        }
        return rivit;
    };
    EXPECT_EQ(varastorivit(), QStringList());

    // Nothing is used in a plan without parcels.
    kaytetyt->actions()[0]->trigger();
    // Each command tells in a box that nothing is used, and opens no window.
    kaytetyt->actions()[1]->trigger();
    EXPECT_EQ(boxes.texts(), (QStringList{"Lannoitteita ei ole käytetty.", "Suunnitelmassa ei ole käytetty lantaa."}));

    varastot->actions()[2]->trigger();
    // The stock window stays open beside the plan, so it has to follow the changes made below.
    QPointer<frmVarastoikkuna> varastoikkuna = ikkuna->varastovalikot().varastoikkuna();
    ASSERT_NE(varastoikkuna, nullptr);
    EXPECT_TRUE(varastoikkuna->isVisible());
    EXPECT_EQ(varastoikkuna->lstVarastot->count(), 0);

    qint16 lannoite = 0;
    common_ui_tests::whenShown<frmLannoitevarastot>([&](frmLannoitevarastot& d) {
        QTreeWidgetItem* rivi = d.lstLannoitteet->topLevelItem(0);
        ASSERT_NE(rivi, nullptr);
        // The fertiliser's place in the shared table is kept in the item, so the test does not
        // depend on which one comes first.
        lannoite = qint16(rivi->data(0, Qt::UserRole).toInt());
        d.lstLannoitteet->setCurrentItem(rivi);
        d.txtAloitusvarasto->setFocus();
        // Selected first, so that the typed amount replaces what is in the box.
        d.txtAloitusvarasto->selectAll();
        QTest::keyClicks(d.txtAloitusvarasto, "1500");
        QTest::mouseClick(d.OK, Qt::LeftButton);
    });
    varastot->actions()[0]->trigger();
    ASSERT_GT(lannoite, 0);
    const LannoiteTietue& l = state().LannoiteTaulukko[lannoite];
    const QString lannoiterivi = l.nimi.trimmed() + " (" + l.NPK.trimmed() + ") : 1500 kg";
    EXPECT_EQ(varastorivit(), QStringList{lannoiterivi});
    ASSERT_EQ(varastoikkuna->lstVarastot->count(), 1);
    EXPECT_EQ(varastoikkuna->lstVarastot->item(0)->text(), lannoiterivi);
    LannoiteTaulukkoTyyppi luetut;
    ASSERT_TRUE(LueLannoitteet(plan, luetut));
    EXPECT_EQ(luetut[lannoite].aloitusvarasto, 1500.0f);
    // Nothing is used yet, so what is left equals the start stock.
    EXPECT_EQ(luetut[lannoite].varasto, 1500.0f);

    common_ui_tests::whenShown<frmVarasto>([](frmVarasto& d) {
        // Ticked before typing, and index 1 belongs to the same manure type as entry 1 of the
        // shared table.
        d.chkLannoite[1]->click();
        QTest::keyClicks(d.txtVarasto[1], "120");
        QTest::mouseClick(d.cmdHyvaksy, Qt::LeftButton);
    });
    varastot->actions()[1]->trigger();
    const QString lantarivi = state().LantalajiTaulukko[1].nimi + " : 120 m3";
    // Fertilisers come before manures, and both windows show the new line without being opened
    // again.
    EXPECT_EQ(varastorivit(), (QStringList{lannoiterivi, lantarivi}));
    EXPECT_EQ(varastoikkuna->lstVarastot->count(), 2);
    EXPECT_EQ(boxes.messages.size(), 2) << boxes.texts().join("\n").toStdString();

    // The stock window shows this plan's stocks: it goes when the plan closes.
    ikkuna->Unload();
    poistetut();
    EXPECT_EQ(varastoikkuna, nullptr);
}

// "K&äytetyt" → "&Näytä ruudulla" and the ledger page's "Lan. käyttö" open the
// plan's fertiliser use beside the plan window. It follows the plans stored
// meanwhile, and a fertiliser line selects its parcels without reading one.
TEST_F(frmLannoitusTest, FertiliserUseFollowsTheStoredPlansAndSelectsTheirParcels)
{
    // Three parcels of 2 ha; the first and the last are planned, so the selection made later has a
    // gap in it.
    QList<qint32> avaimet;
    for (const char* nimi : {"Aho", "Pelto", "Suo"}) {
        lisaa(nimi, "UUSI ", 2.0f);
        avaimet << uusinAvain;
    }
    ASSERT_TRUE(ikkuna->VanhaLannoituslomake(plan));
    alue.show();
    QAction* nayta = ikkuna->valikot()[4]->menu()->actions()[2];
    EXPECT_EQ(nayta->text(), "&Näytä ruudulla");
    EXPECT_TRUE(nayta->isEnabled());
    nayta->trigger();
    QPointer<frmLannoitteenKaytto> kaytto = ikkuna->kayttoikkuna().ikkuna();
    ASSERT_NE(kaytto, nullptr);
    EXPECT_TRUE(kaytto->isVisible());
    EXPECT_EQ(kaytto->lstLista->count(), 0) << "nothing planned yet";

    // The row is looked up by key, as the test keeps keys and not row numbers.
    const auto rivi = [this](qint32 avain) { return PERUS::RiviAvaimella(*ikkuna->lstVapaat, avain); };
    for (qint32 avain : {avaimet[0], avaimet[2]}) {
        ASSERT_TRUE(ikkuna->ValitseLohkoListasta(qint16(rivi(avain))));
        // The record is filled by hand and handed over as a finished plan, which saves going
        // through the crop form.
        state().ViljaTietue = {};
        state().ViljaTietue.txtKasvilaji = "Ohra";
        state().ViljaTietue.lanInd = 1;
        state().ViljaTietue.lanKg = 400;
        ASSERT_TRUE(ikkuna->FRMKasitteleValmistunutSuunnitelma("VILJA"));
    }
    // The window of used fertilisers is brought up to date in the event loop, after the storing.
    QCoreApplication::processEvents();
    ASSERT_EQ(kaytto->lstLista->count(), 4);
    const LannoiteTietue& lannoite = state().LannoiteTaulukko[1];
    // Two parcels of 2 ha at 400 kg/ha: 2 x 2 x 400 = 1600 kg.
    EXPECT_EQ(kaytto->lstLista->item(0)->text(),
              lannoite.nimi.trimmed() + "  " + lannoite.NPK.trimmed() + "\t1600 kg (I= 1600 kg)");

    // The parcel without a plan is made current, so that reading another one would be noticed.
    ASSERT_TRUE(ikkuna->ValitseLohkoListasta(qint16(rivi(avaimet[1]))));
    const QString otsikko = ikkuna->lblLohkonOtsikko->text();
    // The signal is sent directly, as a click on the line would send it.
    emit kaytto->lstLista->itemClicked(kaytto->lstLista->item(0));
    QList<qint32> valitut;
    for (int i = 0; i < ikkuna->lstVapaat->count(); ++i) {
        if (ikkuna->lstVapaat->item(i)->isSelected())
            valitut << ikkuna->lstVapaat->item(i)->data(Qt::UserRole).toInt();
    }
    // The two parcels that use the fertiliser are selected and the current one between them is
    // not.
    EXPECT_EQ(valitut, (QList<qint32>{avaimet[0], avaimet[2]}));
    EXPECT_EQ(state().LohkoTietue.keyLohko, avaimet[1]) << "the current parcel is not read again";
    EXPECT_EQ(ikkuna->lblLohkonOtsikko->text(), otsikko);
    EXPECT_FALSE(ikkuna->pubTabOhjaintaEiPaiviteta);

    kaytto->cmdSulje->click();
    // Closed by its button the window is hidden and not deleted, so the same one comes back on the
    // next line.
    EXPECT_FALSE(kaytto->mbOnRuudulla);
    ikkuna->kirjanpitosivut()->lannoitussivu->cmdLannoitteidenKaytto->click();
    EXPECT_EQ(ikkuna->kayttoikkuna().ikkuna(), kaytto.data()) << "one window per plan";
    EXPECT_TRUE(kaytto->mbOnRuudulla);
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join("\n").toStdString();

    // It goes with the plan.
    ikkuna->Unload();
    poistetut();
    EXPECT_EQ(kaytto, nullptr);
}

// A cereal form of the frame: it plans "Ohra" and writes it into the cereal record.
class Viljatesti : public KasvilomakeMalli {
public:
    // Gives the crop form frame a crop, a table and a title, without fields of its own. Accepting
    // goes through to the storing, so the road through the plan window can be followed without the
    // real cereal form.
    QString kasvi() const override { return "Ohra"; }

protected:
    QString otsikonNimi() const override { return "Testiviljat"; }
    QString taulu() const override { return "VILJA"; }
    bool tarkistaHyvaksyttavyys() override { return false; }
    void keraaLomake() override
    {
        // Writes into the shared record, from where the plan is stored.
        GLOBAL::state().ViljaTietue.txtKasvilaji = "Ohra";
        GLOBAL::state().ViljaTietue.KasviList = 0;
    }
};

// A form remembers things for the plan it works in (the caraway notice): the
// plan's close tells every form the plan window finds.
TEST_F(frmLannoitusTest, ClosingThePlanTellsTheCropForms)
{
    struct Laskeva : Viljatesti {
        int suljettu = 0;
        void SuunnitelmaSuljettu() override { ++suljettu; }
    };
    // A plain pointer is kept for reading the counter; the form owns the model and deletes it.
    auto* malli = new Laskeva;
    Kasvilomake lomake(std::unique_ptr<KasvilomakeMalli>(malli), 3700);
    // The form is given for one group and the others have none, so a single call is to be
    // expected.
    kaytaLomaketta(plandb::Kasviryhma::Muut, lomake);
    ASSERT_TRUE(TallennaTilatiedot(plan, "Mäkelä", "123", 1, 2, "2026"));
    ASSERT_TRUE(ikkuna->VanhaLannoituslomake(plan));
    EXPECT_EQ(malli->suljettu, 0);
    // The form is still alive here, which the fixture's destructor could not count on later.
    ikkuna->Unload();
    EXPECT_EQ(malli->suljettu, 1);
}

// The whole road of a cereal parcel: the group question, the cereal form with
// its crop and needs, "Hyväksy" without a fertiliser, and the stored plan.
TEST_F(frmLannoitusTest, ACerealParcelIsPlannedInTheCerealForm)
{
    lisaaJokaRyhma();
    suunnittelevaTila();
    Viljat viljat;
    kaytaLomaketta(plandb::Kasviryhma::Vilja, viljat);
    ASSERT_TRUE(ikkuna->VanhaLannoituslomake(plan));
    alue.show();
    // Uusi pelto has no crop plan; its liming plan does not stand in the way of a fertilising one.
    ASSERT_TRUE(ikkuna->ValitseLohkoListasta(4));

    common_ui_tests::whenShown<frmMikaKasvi>(
        [](frmMikaKasvi& d) { QTest::mouseClick(d.optRyhma[0], Qt::LeftButton, {}, QPoint(6, 6)); });
    QString otsikko, tarve;
    common_ui_tests::whenShown<Viljat>([&](Viljat& d) {
        otsikko = d.windowTitle();
        // Choosing the crop makes the form reckon the needs, which are read on the next line.
        d.KasviList->setCurrentIndex(d.KasviList->findText("Ohra"));
        tarve = d.KasvilajiKg[0]->text();
        boxes.messages.clear();
        // No fertiliser for this plan.
        boxes.answer(common::Answer::No);
        QTest::mouseClick(d.OK, Qt::LeftButton);
    });
    QTest::mouseClick(ikkuna->cmdLannoitusSuunnittele, Qt::LeftButton);
    EXPECT_TRUE(otsikko.startsWith("Viljat (Uusi pelto")) << otsikko.toStdString();
    EXPECT_TRUE(otsikko.endsWith(" suunnittelu:normaali")) << otsikko.toStdString();
    EXPECT_NE(tarve, "0");
    EXPECT_EQ(boxes.texts().first(), "Valitsetko väkilannoitteen?") << boxes.texts().join("|").toStdString();
    EXPECT_EQ(rivit()[4], "Uusi pelto; 3ha  [Ohra ]");
    // The record has been read again after the storing, so it names the crop table in place of
    // "UUSI ".
    EXPECT_EQ(state().LohkoTietue.tauluTamaVuosi, "VILJA");
    EXPECT_EQ(state().ViljaTietue.txtKasvilaji.trimmed(), "Ohra");
}

// A cereal plan accepted with a fertiliser opens in "Korjaa" with the figures
// "Hyväksy" left: the fertiliser's supply, the sums and next year's carry-over.
TEST_F(frmLannoitusTest, ACerealPlanWithAFertiliserReopensWithItsSupply)
{
    suunnittelevaTila();
    suunniteltavaLohko("Pelto", 2);
    Viljat viljat;
    kaytaLomaketta(plandb::Kasviryhma::Vilja, viljat);
    ASSERT_TRUE(ikkuna->VanhaLannoituslomake(plan));
    alue.show();
    ASSERT_TRUE(ikkuna->ValitseLohkoListasta(0));

    // Gathers supply, sums and next year's figures as plain texts. Blanks and plus signs are
    // dropped, because they are a matter of showing and not of the value.
    const auto luvut = [](const Viljat& d) {
        QStringList l;
        for (std::size_t i = 0; i < 3; ++i)
            l << d.lblSaanti[i]->text() << d.lannoitus->txtSumma[i]->text();
        l << d.lannoitus->txtSeurVuodenN->text() << d.lannoitus->txtSeurVuodenP->text()
          << d.lannoitus->txtSeurVuodenK->text();
        for (QString& t : l)
            t = t.trimmed().remove(u'+');
        return l;
    };
    common_ui_tests::whenShown<frmMikaKasvi>(
        [](frmMikaKasvi& d) { QTest::mouseClick(d.optRyhma[0], Qt::LeftButton, {}, QPoint(6, 6)); });
    QStringList hyvaksyttaessa;
    common_ui_tests::whenShown<Viljat>([&](Viljat& d) {
        d.KasviList->setCurrentIndex(d.KasviList->findText("Ohra"));
        // Plays the fertiliser dialog: the chosen fertiliser's number goes into tarveN and its
        // kilograms per hectare into tarveP, and true means accepted. Later tests find the same
        // values in the stored plan.
        d.malli().dialogit.lannoitteenValinta = [this](qint32, qint32, qint32) {
            state().LannoitustarveTietue.tarveN = 1;
            state().LannoitustarveTietue.tarveP = 500;
            return true;
        };
        QTest::mouseClick(d.lannoitus->chkLannoite, Qt::LeftButton, {}, QPoint(6, 6));
        hyvaksyttaessa = luvut(d);
        // Two questions may follow "OK", so two answers are laid ready.
        boxes.answer(common::Answer::No);
        boxes.answer(common::Answer::No);
        QTest::mouseClick(d.OK, Qt::LeftButton);
    });
    QTest::mouseClick(ikkuna->cmdLannoitusSuunnittele, Qt::LeftButton);
    ASSERT_EQ(state().LohkoTietue.tauluTamaVuosi, "VILJA") << boxes.texts().join("|").toStdString();
    // Then corrected: the fertiliser chosen anew.
    common_ui_tests::whenShown<Viljat>([&](Viljat& d) {
        // The first click takes the stored fertiliser off and the second asks for one again, so
        // the figures are reckoned afresh.
        QTest::mouseClick(d.lannoitus->chkLannoite, Qt::LeftButton, {}, QPoint(6, 6));
        QTest::mouseClick(d.lannoitus->chkLannoite, Qt::LeftButton, {}, QPoint(6, 6));
        hyvaksyttaessa = luvut(d);
        boxes.answer(common::Answer::No);
        boxes.answer(common::Answer::No);
        QTest::mouseClick(d.OK, Qt::LeftButton);
    });
    QTest::mouseClick(ikkuna->cmdLannoitusMuuta, Qt::LeftButton);
    ASSERT_FALSE(hyvaksyttaessa.isEmpty());
    // Guards the comparison at the end: two sets of zeros would agree as well.
    EXPECT_NE(hyvaksyttaessa[0], "0") << hyvaksyttaessa.join("|").toStdString();

    // The next day: the program started again on the plan.
    ikkuna->Unload();
    poistetut();
    // Nothing of the planning is left in memory, so the figures in the reopened form have to come
    // from the plan file.
    GLOBAL::reset();
    shell::TaytaNimiluettelot(state());
    shell::AsetaTaulukot(state());
    // A new form too, since the old one still shows what was reckoned in it.
    Viljat huomenna;
    kaytaLomaketta(plandb::Kasviryhma::Vilja, huomenna);
    ikkuna = new frmLannoitus(alue);
    ASSERT_TRUE(ikkuna->VanhaLannoituslomake(plan));
    ASSERT_TRUE(ikkuna->ValitseLohkoListasta(0));
    QStringList korjattaessa;
    common_ui_tests::whenShown<Viljat>([&](Viljat& d) {
        korjattaessa = luvut(d);
        QTest::mouseClick(d.Peruuta, Qt::LeftButton);
    });
    QTest::mouseClick(ikkuna->cmdLannoitusMuuta, Qt::LeftButton);
    EXPECT_EQ(korjattaessa, hyvaksyttaessa);
}

// A parcel planned with manure of a type whose name is as long as the plan's
// manure types take, longer than a spreading keeps: the plan window's line of
// the parcel's plan names the type whole, as the crop form does, and shows it
// whole in the work areas of the large and the small desktop; so also when the
// plan is opened again and the line is made from the stored plan.
TEST_F(frmLannoitusTest, TheLineOfAParcelsPlanNamesItsManureWhole)
{
    suunnittelevaTila();
    suunniteltavaLohko("Pelto", 2);
    LantalajiTietue laji;
    laji.nimi = "Naudan lietelanta, lypsykarjan, pesuvedet sekaisin";
    // Ties the test to the column's width: the name has to fill it exactly to be the longest case.
    ASSERT_EQ(laji.nimi.size(), plandb::tables::lantalajit().column("nimi")->width);
    laji.NPit = 2;
    laji.kgM3 = 1000;
    QList<basTIEDOSTOT::LantalajinNimi> lajit;
    ASSERT_TRUE(basTIEDOSTOT::LueLantalajienNimet(plan, lajit));
    const qint32 avain = lajit.front().keyLantalaji;
    ASSERT_TRUE(basTIEDOSTOT::LisaaLantalaji(plan, laji, avain));
    const QString lantateksti = laji.nimi + " 5 m3/ha (kev.): ";

    Viljat viljat;
    kaytaLomaketta(plandb::Kasviryhma::Vilja, viljat);
    // Plays the manure dialog by adding one spreading to the shared collection: 5 m3/ha for
    // spreading time 1. The full name is set in it as the dialog would.
    viljat.malli().dialogit.lanta = [avain, &laji](LantaMalli::Kutsuja, const LantaMalli::Tarpeet&, qint16) {
        auto lanta = std::make_shared<clsLanta>();
        lanta->keyLantalaji = qint16(avain);
        lanta->setLantanimi(laji.nimi);
        lanta->maara = 5;
        lanta->levitystapa = 1;
        lanta->milleLevityskerralle = 1;
        lanta->saantiN = 10;
        GLOBAL::state().colLohkonLannat.LisaaLanta(lanta);
        return true;
    };
    ASSERT_TRUE(ikkuna->VanhaLannoituslomake(plan));
    alue.show();
    ASSERT_TRUE(ikkuna->ValitseLohkoListasta(0));
    common_ui_tests::whenShown<frmMikaKasvi>(
        [](frmMikaKasvi& d) { QTest::mouseClick(d.optRyhma[0], Qt::LeftButton, {}, QPoint(6, 6)); });
    QString lomakkeella;
    common_ui_tests::whenShown<Viljat>([&](Viljat& d) {
        d.KasviList->setCurrentIndex(d.KasviList->findText("Ohra"));
        d.tabPohja->setCurrentIndex(1);
        QTest::mouseClick(d.lannoitus->cmdLisaaLanta, Qt::LeftButton);
        // Read while the form is open, to be compared with the line of the plan window.
        lomakkeella = d.lannoitus->lblLantaselite->text();
        boxes.answer(common::Answer::No);
        QTest::mouseClick(d.OK, Qt::LeftButton);
    });
    QTest::mouseClick(ikkuna->cmdLannoitusSuunnittele, Qt::LeftButton);
    ASSERT_EQ(state().LohkoTietue.tauluTamaVuosi, "VILJA") << boxes.texts().join("|").toStdString();
    EXPECT_EQ(lomakkeella, lantateksti);

    // Run twice, on the line made when the plan was accepted and on the one made from the stored
    // plan.
    const auto tarkista = [&] {
        QLabel* rivi = ikkuna->lblLanSuSelite;
        EXPECT_TRUE(rivi->text().endsWith("  " + lantateksti)) << rivi->text().toStdString();
        // 90 pixels of each screen's height are left for what lies round the work area.
        for (const QSize tyoalue : {QSize(1600, 1200) - QSize(0, 90), QSize(1024, 768) - QSize(0, 90)}) {
            SCOPED_TRACE(QString("%1 x %2").arg(tyoalue.width()).arg(tyoalue.height()).toStdString());
            alue.resize(tyoalue);
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
            // The line wraps rather than cutting: every line of it shows, inside what the pane shows.
            EXPECT_TRUE(rivi->isVisibleTo(ikkuna));
            // heightForWidth() is what the wrapped text needs at this width; a lower label would
            // cut its last line.
            EXPECT_GE(rivi->height(), rivi->heightForWidth(rivi->width()));
            const QWidget* nakyva = ikkuna->picTabLehtienKehys->viewport();
            // Mapped to the visible part of the right pane, so a line scrolled out of sight would
            // fail as well.
            EXPECT_TRUE(nakyva->rect().contains(QRect(rivi->mapTo(nakyva, QPoint(0, 0)), rivi->size())));
            EXPECT_EQ(testing_support::clippedWidgets(*ikkuna), QStringList());
        }
    };
    tarkista();

    // The next day: the plan opened again, its line made from what was stored.
    ikkuna->Unload();
    poistetut();
    // The shared state is wiped, so the full name has to be found through the plan's manure types.
    GLOBAL::reset();
    shell::TaytaNimiluettelot(state());
    shell::AsetaTaulukot(state());
    ikkuna = new frmLannoitus(alue);
    ASSERT_TRUE(ikkuna->VanhaLannoituslomake(plan));
    ASSERT_TRUE(ikkuna->ValitseLohkoListasta(0));
    tarkista();
}

// The whole road of a grass parcel: the group question, the grass form with
// both applications' fertilisers from a scripted choice, the stored plan and its
// line, "Näytä", "Korjaa" with the stored plan in the form, and "Poista".
TEST_F(frmLannoitusTest, AGrassParcelIsPlannedCorrectedAndDeleted)
{
    suunnittelevaTila();
    // 2 ha with 12 kg of nitrogen left from the year before, which has to turn up in the stored
    // plan.
    suunniteltavaLohko("Niitty", 2, 12);

    frmNurmet nurmet;
    // The same choice for each application: fertiliser 1 at 250 kg/ha.
    nurmet.malli().dialogit.lannoitteenValinta = [this](qint32, qint32, qint32) {
        state().LannoitustarveTietue.tarveN = 1;
        state().LannoitustarveTietue.tarveP = 250;
        return true;
    };
    kaytaLomaketta(plandb::Kasviryhma::Nurmi, nurmet);
    ASSERT_TRUE(ikkuna->VanhaLannoituslomake(plan));
    alue.show();
    ASSERT_TRUE(ikkuna->ValitseLohkoListasta(0));
    ASSERT_EQ(rivit()[0], "Niitty; 2ha  ");

    common_ui_tests::whenShown<frmMikaKasvi>(
        [](frmMikaKasvi& d) { QTest::mouseClick(d.optRyhma[1], Qt::LeftButton, {}, QPoint(6, 6)); });
    QString otsikko;
    QStringList lannoitteet;
    common_ui_tests::whenShown<frmNurmet>([&](frmNurmet& d) {
        otsikko = d.windowTitle();
        d.lstKasvi->setCurrentIndex(d.lstKasvi->findText("Monivuotinen nurmi"));
        // Grass has a tick box for each application, and each tick asks for a fertiliser of its
        // own.
        for (int k = 0; k < 2; ++k) {
            QTest::mouseClick(d.ruudukko->chkLannoite[k], Qt::LeftButton, {}, QPoint(6, 6));
            lannoitteet << d.ruudukko->chkLannoite[k]->fullText();
        }
        QTest::mouseClick(d.OK, Qt::LeftButton);
    });
    QTest::mouseClick(ikkuna->cmdLannoitusSuunnittele, Qt::LeftButton);
    EXPECT_TRUE(otsikko.startsWith("Nurmet (Niitty")) << otsikko.toStdString();
    EXPECT_TRUE(otsikko.endsWith(" suunnittelu:normaali")) << otsikko.toStdString();
    const QString nimi = state().LannoiteTaulukko.at(1).nimi.trimmed();
    ASSERT_EQ(lannoitteet.size(), 2);
    EXPECT_TRUE(lannoitteet[0].startsWith(nimi + ", ")) << lannoitteet.join("|").toStdString();
    EXPECT_TRUE(lannoitteet[1].startsWith(nimi + ", ")) << lannoitteet.join("|").toStdString();
    // A grass plan's line shows its production form.
    EXPECT_EQ(rivit()[0], "Niitty; 2ha  [S.rehu]");
    EXPECT_EQ(ikkuna->lblvalmiitAla->text(), "2.00 ha");
    EXPECT_EQ(state().LohkoTietue.tauluTamaVuosi, "NURMI");
    // A copy, since the view and the form opened below work on the same shared record.
    const NurmiTietue tallennettu = state().NurmiTietue;
    EXPECT_EQ(tallennettu.txtKasvilaji.trimmed(), "Monivuotinen nurmi");
    EXPECT_EQ(tallennettu.lan1Ind, 1);
    EXPECT_EQ(tallennettu.lan2Ind, 1);
    EXPECT_EQ(tallennettu.lan2Kg, 250);
    // The 12 kg given to the parcel have come through the form into the plan.
    EXPECT_EQ(tallennettu.txtEdVuodenKorjausN, 12);

    ASSERT_TRUE(ikkuna->cmdLannoitusNayta->isEnabled());
    QStringList nakyma;
    common_ui_tests::whenShown<frmNaytaNurmi>([&](frmNaytaNurmi& v) {
        nakyma << v.lblKasvi->text() << v.lblTuotantomuoto->text() << v.lblLannoite2->text() << v.lblLannoite3->text();
        QTest::mouseClick(v.cmdOk, Qt::LeftButton);
    });
    QTest::mouseClick(ikkuna->cmdLannoitusNayta, Qt::LeftButton);
    ASSERT_EQ(nakyma.size(), 4);
    EXPECT_EQ(nakyma[0].trimmed(), "Monivuotinen nurmi");
    // The list shows the production form shortened, the view in full with the number of cuts.
    EXPECT_EQ(nakyma[1], "Säilörehu, 2 korjuukertaa");
    EXPECT_TRUE(nakyma[2].startsWith(nimi + " ")) << nakyma[2].toStdString();
    EXPECT_TRUE(nakyma[2].endsWith(" 250 kg/ha")) << nakyma[2].toStdString();
    EXPECT_EQ(nakyma[3], "-");

    // "Korjaa": the stored plan in the form, cancelled.
    QString korjattava;
    // "Korjaa" opens the form without the group question, since the plan already tells the group.
    common_ui_tests::whenShown<frmNurmet>([&](frmNurmet& d) {
        korjattava = d.lstKasvi->currentText() + "|" + d.ruudukko->chkLannoite[1]->fullText();
        QTest::mouseClick(d.Peruuta, Qt::LeftButton);
    });
    QTest::mouseClick(ikkuna->cmdLannoitusMuuta, Qt::LeftButton);
    // The catalogue's name, as the read-only view shows it, not the stored one cut to its 30 characters.
    EXPECT_EQ(korjattava, "Monivuotinen nurmi|Ammoniumnitraatti 27 (S, B, Se) 27-0-1 250 kg/ha");
    EXPECT_EQ(rivit()[0], "Niitty; 2ha  [S.rehu]");

    boxes.messages.clear();
    // The deletion asks first; Yes is laid ready for it.
    boxes.answer(common::Answer::Yes);
    QTest::mouseClick(ikkuna->cmdLannoitusPoista, Qt::LeftButton);
    EXPECT_EQ(rivit()[0], "Niitty; 2ha  ");
    // The parcel itself stays with its 2 ha; just the planned area goes back to zero.
    EXPECT_EQ(ikkuna->lblvalmiitAla->text(), "0.00 ha");
}

// The whole road of an other-crop parcel: the group question, the other-crops
// form with a potato and a scripted fertiliser, the stored plan and its line,
// "Näytä", "Korjaa" cancelled and "Poista".
TEST_F(frmLannoitusTest, AnOtherCropParcelIsPlannedCorrectedAndDeleted)
{
    suunnittelevaTila();
    suunniteltavaLohko("Perunamaa", 2);

    frmMuut muut;
    // Fertiliser 1 at 100 kg/ha, to be found again in the stored record below.
    muut.malli().dialogit.lannoitteenValinta = [this](qint32, qint32, qint32) {
        state().LannoitustarveTietue.tarveN = 1;
        state().LannoitustarveTietue.tarveP = 100;
        return true;
    };
    kaytaLomaketta(plandb::Kasviryhma::Muut, muut);
    ASSERT_TRUE(ikkuna->VanhaLannoituslomake(plan));
    alue.show();
    ASSERT_TRUE(ikkuna->ValitseLohkoListasta(0));
    ASSERT_EQ(rivit()[0], "Perunamaa; 2ha  ");

    common_ui_tests::whenShown<frmMikaKasvi>(
        [](frmMikaKasvi& d) { QTest::mouseClick(d.optRyhma[2], Qt::LeftButton, {}, QPoint(6, 6)); });
    QString otsikko;
    common_ui_tests::whenShown<frmMuut>([&](frmMuut& d) {
        otsikko = d.windowTitle();
        // A potato also has a yield level, and the form's own choice, 35 t/ha, is stored without
        // being touched here.
        d.lstKasvi->setCurrentIndex(d.lstKasvi->findText("Ruokaperuna"));
        QTest::mouseClick(d.lannoitus->chkLannoite, Qt::LeftButton, {}, QPoint(6, 6));
        QTest::mouseClick(d.OK, Qt::LeftButton);
    });
    QTest::mouseClick(ikkuna->cmdLannoitusSuunnittele, Qt::LeftButton);
    EXPECT_TRUE(otsikko.startsWith("Muut kasvit (Perunamaa")) << otsikko.toStdString();
    EXPECT_TRUE(otsikko.endsWith(" suunnittelu:normaali")) << otsikko.toStdString();
    EXPECT_EQ(rivit()[0], "Perunamaa; 2ha  [Ruokaperuna ]");
    EXPECT_EQ(ikkuna->lblvalmiitAla->text(), "2.00 ha");
    EXPECT_EQ(state().LohkoTietue.tauluTamaVuosi, "MUUT ");
    const MuutTietue tallennettu = state().MuutTietue;
    EXPECT_EQ(tallennettu.txtKasvilaji.trimmed(), "Ruokaperuna");
    EXPECT_EQ(tallennettu.captPerunanSatotaso, "35 t/ha");
    EXPECT_EQ(tallennettu.lanInd, 1);
    EXPECT_EQ(tallennettu.lanKg, 100);
    // The form asks nothing when a fertiliser is chosen and no limit is passed.
    EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join("|").toStdString();
    EXPECT_TRUE(tallennettu.txtEuSeliteN.startsWith("Typpi. ")) << tallennettu.txtEuSeliteN.toStdString();
    EXPECT_TRUE(tallennettu.txtEuSeliteP.startsWith("Fosfori. ")) << tallennettu.txtEuSeliteP.toStdString();

    ASSERT_TRUE(ikkuna->cmdLannoitusNayta->isEnabled());
    QStringList nakyma;
    common_ui_tests::whenShown<frmNaytaMuut>([&](frmNaytaMuut& v) {
        nakyma << v.lblKasvi->text() << v.lblLannoite1->text();
        QTest::mouseClick(v.cmdOk, Qt::LeftButton);
    });
    QTest::mouseClick(ikkuna->cmdLannoitusNayta, Qt::LeftButton);
    ASSERT_EQ(nakyma.size(), 2);
    EXPECT_EQ(nakyma[0], "Ruokaperuna (35 t/ha)");
    EXPECT_TRUE(nakyma[1].endsWith(" 100 kg/ha")) << nakyma[1].toStdString();

    // "Korjaa" cancelled: the stored plan in the form, nothing stored.
    QString korjattava;
    common_ui_tests::whenShown<frmMuut>([&](frmMuut& d) {
        korjattava = d.lstKasvi->currentText();
        // The crop is changed before the cancelling, so a form that wrote into the plan too early
        // would be noticed.
        d.lstKasvi->setCurrentIndex(d.lstKasvi->findText("Varhaisperuna"));
        QTest::mouseClick(d.Peruuta, Qt::LeftButton);
    });
    QTest::mouseClick(ikkuna->cmdLannoitusMuuta, Qt::LeftButton);
    EXPECT_EQ(korjattava, "Ruokaperuna");
    EXPECT_EQ(rivit()[0], "Perunamaa; 2ha  [Ruokaperuna ]");
    // Chosen again, the parcel is read from the plan, so the next line checks what is stored.
    ASSERT_TRUE(ikkuna->ValitseLohkoListasta(0));
    EXPECT_EQ(state().MuutTietue.txtKasvilaji.trimmed(), "Ruokaperuna");

    boxes.messages.clear();
    boxes.answer(common::Answer::Yes);
    QTest::mouseClick(ikkuna->cmdLannoitusPoista, Qt::LeftButton);
    EXPECT_EQ(rivit()[0], "Perunamaa; 2ha  ");
    EXPECT_EQ(ikkuna->lblvalmiitAla->text(), "0.00 ha");
}

// The whole road of a berry parcel: the group question, the berry form with an
// own N-P-K set saved and put onto it and a scripted fertiliser for the first
// application, the stored plan and its line, "Näytä", "Korjaa" cancelled and "Poista".
TEST_F(frmLannoitusTest, ABerryParcelIsPlannedWithAnOwnSetCorrectedAndDeleted)
{
    shell::TaytaNimiluettelot(state());
    shell::AsetaTaulukot(state());
    const QString lajikkeet = folder.path("lajike.mdb");
    ASSERT_TRUE(QFile::copy(testing_support::programFolder() + "lajike.mdb", lajikkeet));
    // A copied file keeps the permissions of its source, and the own set saved below has to be
    // written into it.
    QFile::setPermissions(lajikkeet, QFile::ReadOwner | QFile::WriteOwner);
    // The form reads the path from the settings, so the own set goes into the copy and not into
    // the program's file.
    state().Asetukset.LajikeTietokanta = lajikkeet;
    ASSERT_TRUE(TallennaTilatiedot(plan, "Mäkelä", "123", 1, 2, "2026"));
    ASSERT_TRUE(TallennaSuunnittelutapa(plan, "Tarkennettu", false, 1, 2));
    suunniteltavaLohko("Marjamaa", 1);

    frmMarjat marjat;
    marjat.malli().dialogit.lannoitteenValinta = [this](qint32, qint32, qint32) {
        state().LannoitustarveTietue.tarveN = 1;
        state().LannoitustarveTietue.tarveP = 100;
        return true;
    };
    kaytaLomaketta(plandb::Kasviryhma::Marja, marjat);
    ASSERT_TRUE(ikkuna->VanhaLannoituslomake(plan));
    alue.show();
    ASSERT_TRUE(ikkuna->ValitseLohkoListasta(0));

    common_ui_tests::whenShown<frmMikaKasvi>(
        [](frmMikaKasvi& d) { QTest::mouseClick(d.optRyhma[3], Qt::LeftButton, {}, QPoint(6, 6)); });
    QString otsikko;
    QStringList kysytyt;
    common_ui_tests::whenShown<frmMarjat>([&](frmMarjat& d) {
        otsikko = d.windowTitle();
        d.cmbKasvit->setCurrentIndex(d.cmbKasvit->findText("Mansikka, voimakas N"));
        // Opens over the berry form; it is arranged first and the button then clicked inside the
        // same callback.
        common_ui_tests::whenShown<frmOmatRavinteet>([](frmOmatRavinteet& o) {
            QTest::mouseClick(o.cmdUusi, Qt::LeftButton);
            QTest::keyClicks(o.txtKuvaus, "Mansikka oma");
            QTest::keyClicks(o.txtOmaArvo[0], "60");
            // Saved first and then moved onto the form, in the order a user would have to take.
            QTest::mouseClick(o.cmdTallenna, Qt::LeftButton);
            QTest::mouseClick(o.cmdSiirra, Qt::LeftButton);
        });
        QTest::mouseClick(d.cmdOmaNPK, Qt::LeftButton);
        // The 60 kg typed into the own set replace the need reckoned for the crop.
        EXPECT_EQ(d.ruudukko->lblTarve[0][0]->text(), "60");
        QTest::mouseClick(d.ruudukko->chkLannoite[0], Qt::LeftButton, {}, QPoint(6, 6));
        boxes.messages.clear();
        // The question is whether to correct the fertilising; No goes on to store the plan.
        boxes.answer(common::Answer::No);
        QTest::mouseClick(d.OK, Qt::LeftButton);
        kysytyt = boxes.texts();
    });
    QTest::mouseClick(ikkuna->cmdLannoitusSuunnittele, Qt::LeftButton);
    EXPECT_TRUE(otsikko.endsWith(" suunnittelu:normaali")) << otsikko.toStdString();
    // The N given is over the aid limit: No, the plan stands as it is.
    EXPECT_EQ(kysytyt, QStringList{"Typen saanti lohkolla ylittää ymp. tuen rajan. Korjaatko lannoitusta."});
    EXPECT_EQ(rivit()[0], "Marjamaa; 1ha  [Mansikka (voimakas N)]");
    EXPECT_EQ(state().LohkoTietue.tauluTamaVuosi, "MARJA");
    const MarjaTietue tallennettu = state().MarjaTietue;
    // The plan remembers that its needs are the user's own.
    EXPECT_TRUE(tallennettu.bKayttajanNPKTarve);
    EXPECT_EQ(tallennettu.lan1Ind, 1);
    EXPECT_EQ(tallennettu.lan1Kg, 100);

    QString nakyma;
    common_ui_tests::whenShown<frmNaytaMarja>([&](frmNaytaMarja& v) {
        nakyma = v.lblKasvi->text();
        QTest::mouseClick(v.cmdOk, Qt::LeftButton);
    });
    QTest::mouseClick(ikkuna->cmdLannoitusNayta, Qt::LeftButton);
    EXPECT_EQ(nakyma.trimmed(), "Mansikka (voimakas N)");

    // "Korjaa" cancelled: the stored plan in the form, nothing stored.
    QString korjattava;
    common_ui_tests::whenShown<frmMarjat>([&](frmMarjat& d) {
        korjattava = d.cmbKasvit->currentText();
        QTest::mouseClick(d.Peruuta, Qt::LeftButton);
    });
    QTest::mouseClick(ikkuna->cmdLannoitusMuuta, Qt::LeftButton);
    EXPECT_EQ(korjattava, "Mansikka, voimakas N");
    EXPECT_EQ(rivit()[0], "Marjamaa; 1ha  [Mansikka (voimakas N)]");

    boxes.messages.clear();
    boxes.answer(common::Answer::Yes);
    QTest::mouseClick(ikkuna->cmdLannoitusPoista, Qt::LeftButton);
    EXPECT_EQ(rivit()[0], "Marjamaa; 1ha  ");
}

// The crop-group question, the cereal form and the deletion as the user meets
// them on the plan page; a berry plan offers the same commands and its own view.
TEST_F(frmLannoitusTest, APlanIsMadeThroughTheGroupQuestionAndDeletedOnThePlanPage)
{
    lisaaJokaRyhma();
    ASSERT_TRUE(TallennaTilatiedot(plan, "Mäkelä", "123", 1, 2, "2026"));
    ASSERT_TRUE(TallennaSuunnittelutapa(plan, "Tarkennettu", false, 2, 2));
    // The small model in place of the real cereal form: title, crop and record are enough to go
    // through the plan page.
    Kasvilomake viljat(std::make_unique<Viljatesti>(), 3700);
    kaytaLomaketta(plandb::Kasviryhma::Vilja, viljat);
    ASSERT_TRUE(ikkuna->VanhaLannoituslomake(plan));
    alue.show();
    ASSERT_TRUE(ikkuna->ValitseLohkoListasta(4));
    ASSERT_EQ(rivit()[4], "Uusi pelto; 3ha  ");
    EXPECT_TRUE(ikkuna->cmdLannoitusSuunnittele->isEnabled());
    EXPECT_TRUE(ikkuna->cmdLannoitusPoista->isEnabled());

    common_ui_tests::whenShown<frmMikaKasvi>(
        [](frmMikaKasvi& d) { QTest::mouseClick(d.optRyhma[0], Qt::LeftButton, {}, QPoint(6, 6)); });
    QString otsikko;
    common_ui_tests::whenShown<Kasvilomake>([&](Kasvilomake& d) {
        otsikko = d.windowTitle();
        // No fertiliser for this plan.
        boxes.answer(common::Answer::No);
        QTest::mouseClick(d.OK, Qt::LeftButton);
    });
    QTest::mouseClick(ikkuna->cmdLannoitusSuunnittele, Qt::LeftButton);
    EXPECT_EQ(otsikko, "Testiviljat (Uusi pelto, : 3,00 ha. ) suunnittelu:normaali");
    EXPECT_EQ(rivit()[4], "Uusi pelto; 3ha  [Ohra ]");
    // Uusi pelto joins the planned area: 4.25 + 3 = 7.25 ha.
    EXPECT_EQ(ikkuna->lblvalmiitAla->text(), "7.25 ha");
    EXPECT_EQ(state().LohkoTietue.tauluTamaVuosi, "VILJA") << "the list's click read the new plan";
    EXPECT_TRUE(ikkuna->cmdLannoitusMuuta->isEnabled());
    ASSERT_TRUE(ikkuna->cmdLannoitusNayta->isEnabled());
    QString nakyma;
    common_ui_tests::whenShown<frmNaytaVilja>([&](frmNaytaVilja& v) {
        nakyma = v.lblKasvi->text();
        QTest::mouseClick(v.cmdOk, Qt::LeftButton);
    });
    QTest::mouseClick(ikkuna->cmdLannoitusNayta, Qt::LeftButton);
    EXPECT_EQ(nakyma.trimmed(), "Ohra");

    boxes.messages.clear();
    boxes.answer(common::Answer::Yes);
    QTest::mouseClick(ikkuna->cmdLannoitusPoista, Qt::LeftButton);
    // One question and no further box.
    EXPECT_EQ(boxes.texts(), QStringList{"Haluatko poistaa  lannoitussuunnitelman lohkolta?"});
    EXPECT_EQ(rivit()[4], "Uusi pelto; 3ha  ");
    // Back to the area of the four other plans; the parcel's line stays without a crop.
    EXPECT_EQ(ikkuna->lblvalmiitAla->text(), "4.25 ha");

    ASSERT_TRUE(ikkuna->ValitseLohkoListasta(1));
    ASSERT_EQ(state().LohkoTietue.tauluTamaVuosi, "MARJA");
    // A stored berry plan has the commands on even though the hook gives no berry form here.
    for (const QPushButton* p : {ikkuna->cmdLannoitusSuunnittele, ikkuna->cmdLannoitusMuuta, ikkuna->cmdLannoitusNayta,
                                 ikkuna->cmdLannoitusPoista})
        EXPECT_TRUE(p->isEnabled()) << p->text().toStdString();
    common_ui_tests::whenShown<frmNaytaMarja>([&](frmNaytaMarja& v) {
        nakyma = v.lblKasvi->text();
        QTest::mouseClick(v.cmdOk, Qt::LeftButton);
    });
    QTest::mouseClick(ikkuna->cmdLannoitusNayta, Qt::LeftButton);
    EXPECT_EQ(nakyma.trimmed(), "Mansikka");
}

} // namespace

namespace {

// A planning model made on the first parcel of a group and put on the second,
// through the plan window, the group question, the crop form and the models
// window, for each of the three groups that have models. The manure window and
// the fertiliser choice are scripted; the second parcel's form is cancelled.
TEST_F(frmLannoitusTest, APlanningModelMadeOnOneParcelIsPutOnTheNext)
{
    suunnittelevaTila();
    // Two parcels for each group, next to each other in the list. Those ending in 1 are 2 ha and
    // those in 2 are 3 ha, so a model is used on a parcel of another size.
    for (const char* nimi : {"A1", "A2", "B1", "B2", "C1", "C2"})
        suunniteltavaLohko(nimi, nimi[1] == '1' ? 2 : 3);

    Viljat viljat;
    frmMuut muut;
    frmNurmet nurmet;
    // One set of scripted dialogs serves the three forms, as they share the same frame.
    for (Kasvilomake* l : std::initializer_list<Kasvilomake*>{&viljat, &muut, &nurmet}) {
        l->malli().dialogit.lannoitteenValinta = [this](qint32, qint32, qint32) {
            state().LannoitustarveTietue.tarveN = 1;
            state().LannoitustarveTietue.tarveP = 250;
            return true;
        };
        // One spreading of 30 m3/ha is added to the shared collection, to be compared with what
        // the model brings to the next parcel.
        l->malli().dialogit.lanta = [](LantaMalli::Kutsuja, const LantaMalli::Tarpeet&, qint16) {
            auto lanta = std::make_shared<clsLanta>();
            lanta->setLantanimi("Naudan lietelanta");
            lanta->maara = 30;
            lanta->milleLevityskerralle = 1;
            lanta->saantiN = 20;
            GLOBAL::state().colLohkonLannat.LisaaLanta(lanta);
            return true;
        };
        l->malli().dialogit.levityskerta = [](LantaMalli::Kutsuja, qint16, bool) { return qint16(1); };
    }
    const auto entisetLomakkeet = frmLannoitus::Kasvilomakkeet;
    // Three forms are needed in one run, so the fixture's helper for a single one does not do.
    frmLannoitus::Kasvilomakkeet = [&](plandb::Kasviryhma r, QWidget*) -> Kasvilomake* {
        switch (r) {
        case plandb::Kasviryhma::Vilja:
            return &viljat;
        case plandb::Kasviryhma::Muut:
            return &muut;
        case plandb::Kasviryhma::Nurmi:
            return &nurmet;
        default:
            return nullptr;
        }
    };
    // Declared after the forms, so it runs before they are destroyed and the hook never points at
    // one that is gone.
    const auto palauta = qScopeGuard([&] { frmLannoitus::Kasvilomakkeet = entisetLomakkeet; });
    ASSERT_TRUE(ikkuna->VanhaLannoituslomake(plan));
    alue.show();

    // The row of the group's first parcel, the option in the group question, how to plan, and how
    // to read crop and fertiliser from the form, since each form keeps them in other fields.
    struct Ryhma {
        const char* nimi;
        int lohko;
        int optio;
        std::function<void(Kasvilomake&)> suunnittele;
        std::function<QString(Kasvilomake&)> kasvi;
        std::function<QString(Kasvilomake&)> lannoite;
    };
    // Rows 0, 2 and 4 are A1, B1 and C1; the options differ from the row order, since grass is
    // option 1 and other crops option 2.
    const Ryhma ryhmat[] = {
        {"cereal", 0, 0,
         [](Kasvilomake& d) {
             auto& v = static_cast<Viljat&>(d);
             v.KasviList->setCurrentIndex(v.KasviList->findText("Ohra"));
             QTest::mouseClick(d.lannoitus->cmdLisaaLanta, Qt::LeftButton);
             QTest::mouseClick(d.lannoitus->chkLannoite, Qt::LeftButton, {}, QPoint(6, 6));
         },
         [](Kasvilomake& d) { return static_cast<Viljat&>(d).KasviList->currentText(); },
         [](Kasvilomake& d) { return d.lannoitus->lblLannoite->text(); }},
        {"other crops", 2, 2,
         [](Kasvilomake& d) {
             auto& m = static_cast<frmMuut&>(d);
             m.lstKasvi->setCurrentIndex(m.lstKasvi->findText("Ruokaperuna"));
             QTest::mouseClick(d.lannoitus->cmdLisaaLanta, Qt::LeftButton);
             QTest::mouseClick(d.lannoitus->chkLannoite, Qt::LeftButton, {}, QPoint(6, 6));
         },
         [](Kasvilomake& d) { return static_cast<frmMuut&>(d).lstKasvi->currentText(); },
         [](Kasvilomake& d) { return d.lannoitus->lblLannoite->text(); }},
        {"grass", 4, 1,
         [](Kasvilomake& d) {
             auto& n = static_cast<frmNurmet&>(d);
             n.lstKasvi->setCurrentIndex(n.lstKasvi->findText("Monivuotinen nurmi"));
             QTest::mouseClick(d.lannoitus->cmdLisaaLanta, Qt::LeftButton);
             QTest::mouseClick(n.ruudukko->chkLannoite[0], Qt::LeftButton, {}, QPoint(6, 6));
         },
         [](Kasvilomake& d) { return static_cast<frmNurmet&>(d).lstKasvi->currentText(); },
         [](Kasvilomake& d) { return static_cast<frmNurmet&>(d).ruudukko->chkLannoite[0]->fullText(); }},
    };
    for (const Ryhma& r : ryhmat) {
        SCOPED_TRACE(r.nimi);
        boxes.messages.clear();

        // The first parcel planned, and a model made of it before "Hyväksy".
        ASSERT_TRUE(ikkuna->ValitseLohkoListasta(r.lohko));
        common_ui_tests::whenShown<frmMikaKasvi>(
            [&](frmMikaKasvi& d) { QTest::mouseClick(d.optRyhma[r.optio], Qt::LeftButton, {}, QPoint(6, 6)); });
        QString kasvi, lannoite;
        QStringList mallit;
        // The models window opens over the crop form, so it is arranged from inside this callback.
        common_ui_tests::whenShown<Kasvilomake>([&](Kasvilomake& d) {
            r.suunnittele(d);
            kasvi = r.kasvi(d);
            lannoite = r.lannoite(d);
            common_ui_tests::whenShown<frmMallit>([&](frmMallit& m) {
                EXPECT_EQ(m.windowTitle(), "Suunnittelumallit");
                QTest::mouseClick(m.cmdLuoUusi, Qt::LeftButton);
                for (int i = 0; i < m.lstMallit->count(); ++i)
                    mallit << m.lstMallit->item(i)->text();
                QTest::mouseClick(m.cmdSulje, Qt::LeftButton);
            });
            QTest::mouseClick(d.cmdMallit, Qt::LeftButton);
            QTest::mouseClick(d.OK, Qt::LeftButton);
        });
        QTest::mouseClick(ikkuna->cmdLannoitusSuunnittele, Qt::LeftButton);
        ASSERT_EQ(mallit.size(), 1) << boxes.texts().join("|").toStdString();
        // A model is named after its parcel, the part of the list line before the semicolon.
        EXPECT_TRUE(mallit[0].startsWith(rivit()[r.lohko].section(';', 0, 0) + ", ")) << mallit[0].toStdString();
        EXPECT_FALSE(lannoite.trimmed().isEmpty());
        EXPECT_NE(lannoite.trimmed(), "-");

        // The next parcel: its form takes the model without a choice.
        ASSERT_TRUE(ikkuna->ValitseLohkoListasta(r.lohko + 1));
        common_ui_tests::whenShown<frmMikaKasvi>(
            [&](frmMikaKasvi& d) { QTest::mouseClick(d.optRyhma[r.optio], Qt::LeftButton, {}, QPoint(6, 6)); });
        QString kaytetty, kaytettyLannoite;
        QList<clsLanta> lannat;
        common_ui_tests::whenShown<Kasvilomake>([&](Kasvilomake& d) {
            // The single model is already the chosen one, so the button can be clicked at once.
            common_ui_tests::whenShown<frmMallit>([&](frmMallit& m) { QTest::mouseClick(m.cmdKayta, Qt::LeftButton); });
            QTest::mouseClick(d.cmdMallit, Qt::LeftButton);
            kaytetty = r.kasvi(d);
            kaytettyLannoite = r.lannoite(d);
            // Spreadings are counted from 1 and copied here, before the cancelling can empty the
            // collection.
            const clsColLanta& l = GLOBAL::state().colLohkonLannat;
            for (int i = 1; i <= l.LevityskertojenLkm(); ++i)
                lannat << *l.HaeLanta(i);
            QTest::mouseClick(d.Peruuta, Qt::LeftButton);
        });
        QTest::mouseClick(ikkuna->cmdLannoitusSuunnittele, Qt::LeftButton);
        EXPECT_EQ(kaytetty, kasvi);
        EXPECT_EQ(kaytettyLannoite, lannoite);
        ASSERT_EQ(lannat.size(), 1);
        EXPECT_EQ(lannat[0].lantanimi().trimmed(), "Naudan lietelanta");
        EXPECT_EQ(lannat[0].maara, 30);
        // The keys are zero: the model brings a new spreading, not a tie to the stored one of the
        // first parcel.
        EXPECT_EQ(std::tuple(lannat[0].keyLanta, lannat[0].fKeyLohko, lannat[0].fKeySuunnitelma), std::tuple(0, 0, 0));
    }
    // The models outlive the forms' closing, one for each group and none from the cancelled second
    // parcel.
    EXPECT_EQ(state().ViljaMallit.size(), 1);
    EXPECT_EQ(state().MuutMallit.size(), 1);
    EXPECT_EQ(state().NurmiMallit.size(), 1);
}

} // namespace

namespace {

// "Yhdistä" takes exactly two selected lines; the dialog merges them into the
// first, whose line is then the only one selected and the current parcel.
TEST_F(frmLannoitusTest, YhdistaMergesTheTwoSelectedParcels)
{
    // In name order Aho is row 0, Pelto 1 and Suo 2. Suo is stored before Aho, so being first in
    // the list and having the smaller key are different things here.
    const qint32 suo = suunniteltavaLohko("Suo", 1.5f);
    const qint32 aho = suunniteltavaLohko("Aho", 2);
    suunniteltavaLohko("Pelto", 1);
    ASSERT_TRUE(ikkuna->VanhaLannoituslomake(plan));
    alue.show();
    ASSERT_TRUE(ikkuna->ValitseLohkoListasta(0));

    boxes.messages.clear();
    // One selected line is too few; with the three selected below it is too many, and each brings
    // its own advice.
    ikkuna->cmdYhdista->click();
    ikkuna->lstVapaat->selectAll();
    ikkuna->cmdYhdista->click();
    EXPECT_EQ(boxes.texts(), (QStringList{"Valitse listasta Ctrl-näppäin alhaalla kaksi yhdistettävää lohkoa.",
                                          "Voit yhdistää kerrallaan vain 2 lohkoa. Useampia lohkoja yhdistettäessä "
                                          "yhdistä ensin kaksi lohkoa ja sitten kolmas tähän yhdistettyyn lohkoon "
                                          "jne."}));

    // Taking the middle line off leaves Aho and Suo, which are not next to each other.
    ikkuna->lstVapaat->item(1)->setSelected(false); // Pelto
    boxes.messages.clear();
    QString otsikko, typpi;
    QStringList naytteet;
    common_ui_tests::whenShown<frmYhdistaLohkot>([&](frmYhdistaLohkot& d) {
        otsikko = d.windowTitle();
        for (int i = 0; i < d.lstNaytteet->count(); ++i)
            naytteet << d.lstNaytteet->item(i)->text();
        // A wholly selected box is emptied by the key; no minus for nitrogen.
        d.txtSiirtyvat[0]->setFocus();
        d.txtSiirtyvat[0]->selectAll();
        QTest::keyClicks(d.txtSiirtyvat[0], "-5");
        typpi = d.txtSiirtyvat[0]->text();
        d.txtSiirtyvat[0]->setText("0");
        QTest::keyClicks(d.txtTunnus[0], "1234567890");
        // The second parcel's sample is made the main one and both are taken along, so the merged
        // parcel has two.
        d.lstNaytteet->setCurrentRow(1);
        QTest::mouseClick(d.cmdTeePaanayte, Qt::LeftButton);
        QTest::mouseClick(d.cmdValitseKaikki, Qt::LeftButton);
        QTest::mouseClick(d.cmdOK, Qt::LeftButton);
    });
    ikkuna->cmdYhdista->click();

    EXPECT_EQ(otsikko, "Yhdistettävät lohkot");
    // The parcels' samples carry order number 0; the second parcel's shows less its lift.
    EXPECT_EQ(naytteet, (QStringList{"Lohkolta 1: # 0.  Kartalla nro:?", "Lohkolta 2: # 0.  Kartalla nro:?"}));
    EXPECT_EQ(typpi, "-");
    ASSERT_EQ(boxes.messages.size(), 2) << boxes.texts().join("\n").toStdString();
    EXPECT_EQ(boxes.messages[0].text,
              "Typellä siirtyvä voi olla vain 0 tai plus- merkkinen (=karjanlannan jäännöstyppi)");
    EXPECT_TRUE(boxes.messages[1].text.startsWith("Olet valinnut yhdistettävälle lohkolle seuraavat näytteet: "))
        << boxes.messages[1].text.toStdString();
    // 2 + 1.5 = 3.5 ha on Aho's line, and Suo's line is gone.
    EXPECT_EQ(rivit(), (QStringList{"Aho; 3.5ha  ", "Pelto; 1ha  "}));
    ASSERT_EQ(ikkuna->lstVapaat->selectedItems().size(), 1);
    EXPECT_EQ(ikkuna->lstVapaat->currentRow(), 0);
    EXPECT_EQ(ikkuna->lstVapaat->currentItem()->data(Qt::UserRole).toInt(), aho);
    EXPECT_EQ(state().LohkoTietue.keyLohko, aho);
    EXPECT_EQ(state().colLohkonNaytteet.naytteidenLkm(), 2);
    // 3.5 + 1 = 4.50 ha: merging leaves the sum as it was.
    EXPECT_EQ(ikkuna->lblVapaatAla->text(), "4.50");
    EXPECT_EQ(count(QString("SELECT count(*) AS n FROM LOHKOT WHERE keyLohko = %1").arg(suo)), 0);
    EXPECT_EQ(ikkuna->kirjanpito()->cursor().value("fKeyLohko").toInt(), aho);
    EXPECT_EQ(state().LohkoTietue.perLohTunnus, "1234567890");
}

// The plan test runs in list order and the first planned parcel ends the
// command with its warning: no dialog, nothing written.
TEST_F(frmLannoitusTest, YhdistaRefusesTheFirstPlannedParcelInListOrder)
{
    // Ohra is stored first but Aho comes first in the list. Aho has liming and Ohra fertilising,
    // so the wording of the warning tells which of them was looked at first.
    lisaa("Ohra", "VILJA", 2.5f);
    lisaa("Aho", "UUSI ", 1.0f, 7);
    GLOBAL::reset();
    ASSERT_TRUE(ikkuna->VanhaLannoituslomake(plan));
    alue.show();
    ikkuna->lstVapaat->selectAll();
    const QString ennen = testing_support::databaseContent(plan);
    boxes.messages.clear();
    bool avattu = false;
    // No dialog is expected, so a repeating timer keeps watch instead of a callback for one.
    // Should a dialog open, it is noted and rejected, or the click would not return.
    QTimer vahti;
    vahti.setInterval(10);
    QObject::connect(&vahti, &QTimer::timeout, [&] {
        if (auto* d = qobject_cast<frmYhdistaLohkot*>(QApplication::activeModalWidget())) {
            avattu = true;
            d->reject();
        }
    });
    vahti.start();
    ikkuna->cmdYhdista->click();
    vahti.stop();
    EXPECT_FALSE(avattu);
    EXPECT_EQ(boxes.texts(),
              QStringList{"Lohkolla on seuraavat suunnitelmat:  kalkitus.\r Suunnitelma on ensin poistettava."});
    // The refusal comes before anything is written, so the whole content of the plan stays the
    // same.
    EXPECT_EQ(testing_support::databaseContent(plan), ennen);
    EXPECT_EQ(ikkuna->lstVapaat->count(), 2);
}

} // namespace
