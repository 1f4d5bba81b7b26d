// The session ends over the fertiliser and manure windows: what the user
// accepted with a window's own accept stays in the file, what was only typed
// (or accepted on a card but not for the whole list) goes with the window.
#include "common/Presenter.h"
#include "common/ui/MessageBoxPresenter.h"
#include "common/ui/WhenShown.h"
#include "fertilisers/Lannoitepalvelin.h"
#include "fertilisers/ui/Lannoitekortti.h"
#include "fertilisers/ui/RajoitaLan.h"
#include "fertilisers/ui/frmLannoitehinnat.h"
#include "fertilisers/ui/frmLannoitevarastot.h"
#include "fertilisers/ui/frmLannoitteetNetista.h"
#include "fertilisers/ui/frmVarastoikkuna.h"
#include "fertilisers/ui/frmYhteinenLannoite.h"
#include "manure/ui/frmLanta.h"
#include "manure/ui/frmMuutaLanta.h"
#include "manure/ui/frmVarasto.h"
#include "plandb/Lannoitteet.h"
#include "plandb/Lantalajit.h"
#include "plandb/PlanFixture.h"
#include "plandb/Tila.h"
#include "plans/ui/Varastovalikot.h"
#include "plans/ui/frmLannoitus.h"
#include "platform/session/EndSignals.h"
#include "shell/ui/EndFromOutside.h"
#include "shell/ui/Ohjelma.h"
#include "state/GLOBAL.h"
#include "support/HttpTestServer.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

using common_ui_tests::whenShown;

class LopetusLannoiteikkunoissaTest;
using Vaihe = void (LopetusLannoiteikkunoissaTest::*)();

// A window the session ends over: whether it works over the open plan (else on
// the master list with no plan open), the change accepted there and its check
// (none for a window that stores nothing of its own), and the change left
// pending when the session ends.
struct Ikkunankuvaus {
    const char* nimi;
    bool suunnitelmassa;
    Vaihe hyvaksy;
    Vaihe tarkistaHyvaksytty;
    Vaihe jataKesken;
};

struct Lopetusrivi {
    const Ikkunankuvaus* ikkuna;
    // A change was accepted with the window's own accept before the one left pending.
    bool hyvaksytty;
    int signaali;
};

class LopetusLannoiteikkunoissaTest : public testing_support::PlanFixture,
                                      public testing::WithParamInterface<Lopetusrivi> {
public:
    // The windows of the rows, with what each row does there.
    static const std::vector<Ikkunankuvaus>& ikkunat();

protected:
    LopetusLannoiteikkunoissaTest()
    {
        lohko_ = kotitilaJaPelto();
        folder.write("ARAVO2.INI", "12\n12\n7152\n9600\n");
    }
    ~LopetusLannoiteikkunoissaTest() override { frmLanta::Pura(); }

    static QByteArray tavut(const QString& polku)
    {
        platform::db::Database::closeIdle();
        QFile tiedosto(polku);
        return tiedosto.open(QIODevice::ReadOnly) ? tiedosto.readAll() : QByteArray();
    }
    static LannoiteTaulukkoTyyppi lannoitteet(const QString& polku)
    {
        LannoiteTaulukkoTyyppi t;
        EXPECT_TRUE(basTIEDOSTOT::LueLannoitteet(polku, t));
        return t;
    }
    QString perusluettelo() const { return GLOBAL::state().Asetukset.PohjaTietokanta; }

    // The session ends with the window on screen; it has given way when this returns.
    void lopetaIstunto(const QWidget& ikkuna)
    {
        std::raise(GetParam().signaali);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !ikkuna.isVisible(); }));
    }

    static void kirjoita(QLineEdit* kentta, const QString& teksti)
    {
        kentta->setFocus();
        kentta->selectAll();
        QTest::keyClicks(kentta, teksti);
    }

    // Opens the plan on its parcel in a plan window of its own, closing the one open.
    void avaaSuunnitelma()
    {
        if (frmLannoitus* auki = ohjelma_->lannoitusikkuna()) {
            auki->aliIkkuna()->close();
            ASSERT_TRUE(QTest::qWaitFor([this] { return ohjelma_->lannoitusikkuna() == nullptr; }));
        }
        ASSERT_TRUE(ohjelma_->avaaSuunnitelma(plan));
        ASSERT_NE(ohjelma_->lannoitusikkuna(), nullptr);
        ASSERT_TRUE(ohjelma_->lannoitusikkuna()->ValitseLohkoListasta(0));
    }

    // Runs a command of the plan window's menus, or a command of its own without a menu.
    void valitseKomento(const QString& valikko, const QString& kohta = {}) const
    {
        for (QAction* a : ohjelma_->lannoitusikkuna()->valikot()) {
            if (a->text() != valikko)
                continue;
            if (kohta.isEmpty())
                return a->trigger();
            for (QAction* k : a->menu()->actions()) {
                if (k->text() == kohta)
                    return k->trigger();
            }
        }
        ADD_FAILURE() << "no command " << valikko.toStdString() << " " << kohta.toStdString();
    }

    // The fertiliser card on the master list, from the main window's menu.
    void perusluettelonKortti(std::function<void(Lannoitekortti&)> tyo)
    {
        whenShown<Lannoitekortti>(std::move(tyo));
        ohjelma_->mnuMuutaValikoimaa->trigger();
    }
    // A new price for the master list's first fertiliser, accepted on its card.
    static void uusiHinta(Lannoitekortti& d, const QString& hinta)
    {
        kirjoita(d.txtHinta, hinta);
        QTest::mouseClick(d.cmdHyvaksy, Qt::LeftButton);
        EXPECT_TRUE(d.lstLannoitteet->item(1)->text().startsWith("* "))
            << d.lstLannoitteet->item(1)->text().toStdString();
        EXPECT_TRUE(d.cmdOK->isEnabled());
    }
    void hyvaksyPerusluettelonHinta()
    {
        perusluettelonKortti([this](Lannoitekortti& d) {
            uusiHinta(d, "0,61");
            boxes.answer(common::Answer::Yes);
            QTest::mouseClick(d.cmdOK, Qt::LeftButton);
        });
    }
    void tarkistaPerusluettelonHinta() { EXPECT_FLOAT_EQ(lannoitteet(perusluettelo()).value(1).hinta, 0.61f); }
    void jataPerusluettelonHintaKesken()
    {
        perusluettelonKortti([this](Lannoitekortti& d) {
            uusiHinta(d, "0,75");
            lopetaIstunto(d);
        });
    }

    // "Hylkää" of the whole list asks in a real message box, and the session
    // ends while it is on screen: the box given up stores nothing.
    void hylkaaLaatikolla(Lannoitekortti& d)
    {
        whenShown<QMessageBox>([this](QMessageBox& kysymys) {
            EXPECT_EQ(kysymys.text(), LannoitekorttiMalli::Peruutetaanko);
            lopetaIstunto(kysymys);
        });
        common::setPresenter(&laatikot_);
        QTest::mouseClick(d.cmdPeruuta, Qt::LeftButton);
        EXPECT_FALSE(d.isVisible()) << "the card goes as its Hylkää answered Yes";
    }
    void jataHylkaamisenKysymysAuki()
    {
        perusluettelonKortti([this](Lannoitekortti& d) {
            uusiHinta(d, "0,75");
            hylkaaLaatikolla(d);
        });
    }
    // The whole catalogue fetched from the download server replaces the card's
    // list, and "Hylkää" asks before it gives that up.
    void jataHaettuLuetteloKesken()
    {
        const QString ladattava = folder.copyTemplate("ladattava.mdb");
        platform::db::Database::open(ladattava).execute(
            "UPDATE LANNOITTEET SET nimi = 'Netistä', txtMyyja = 'Verkko' WHERE keyLannoitteet = 1");
        palvelin_.emplace();
        palvelin_->respond("/lannoiteDB/suuna100.mdb", {.body = tavut(ladattava)});
        palvelin_->respond("/lannoiteDB/selite_lannoitteet.txt", {.body = "Kevät"});
        folder.write("kayttaja/asetukset/" + Lannoitepalvelin::AsetuksenNimi, palvelin_->address().toUtf8());
        perusluettelonKortti([this](Lannoitekortti& d) {
            // The whole catalogue rather than one fertiliser at a time.
            boxes.answer(common::Answer::Yes);
            whenShown<frmLannoitteetNetista>([](frmLannoitteetNetista& n) {
                QTest::mouseClick(n.cmdHae, Qt::LeftButton);
                EXPECT_TRUE(QTest::qWaitFor([&] { return !n.isVisible(); }, 20000));
            });
            QTest::mouseClick(d.cmdHaeLannoite[1], Qt::LeftButton);
            EXPECT_EQ(boxes.texts(), QStringList{LannoitekorttiMalli::Korvataanko});
            boxes.messages.clear();
            EXPECT_EQ(d.txtNimi->text(), "Netistä");
            hylkaaLaatikolla(d);
        });
        EXPECT_EQ(palvelin_->requests("/lannoiteDB/suuna100.mdb"), 1);
    }

    // The card adding a fertiliser to the open plan, from the plan window's menu.
    void suunnitelmanKortti(std::function<void(Lannoitekortti&)> tyo)
    {
        whenShown<Lannoitekortti>(std::move(tyo));
        valitseKomento("&Lannoitteet", "&Lisää lannoite...");
    }
    static void uusiLannoite(Lannoitekortti& d, const QString& nimi)
    {
        QTest::mouseClick(d.cmdUusi, Qt::LeftButton);
        QTest::keyClicks(d.txtNimi, nimi);
        QTest::keyClicks(d.txtLyhenne, "OMA");
        QTest::keyClicks(d.txtNPK, "20-2-10");
        kirjoita(d.txtRavinne[0], "20");
        if (!d.chkSallittu->isChecked())
            d.chkSallittu->click();
        QTest::mouseClick(d.cmdHyvaksy, Qt::LeftButton);
        EXPECT_EQ(d.lstLannoitteet->count(), 2);
        EXPECT_TRUE(d.cmdOK->isEnabled());
    }
    void hyvaksySuunnitelmanLannoite()
    {
        suunnitelmanKortti([this](Lannoitekortti& d) {
            uusiLannoite(d, "Oma lannos");
            boxes.answer(common::Answer::Yes);
            QTest::mouseClick(d.cmdOK, Qt::LeftButton);
        });
    }
    void tarkistaSuunnitelmanLannoite() { EXPECT_EQ(lannoitteet(plan).last().nimi, "Oma lannos"); }
    void jataSuunnitelmanLannoiteKesken()
    {
        const qint64 riveja = count("SELECT count(*) AS n FROM LANNOITTEET");
        suunnitelmanKortti([this](Lannoitekortti& d) {
            uusiLannoite(d, "Toinen lannos");
            lopetaIstunto(d);
        });
        EXPECT_EQ(count("SELECT count(*) AS n FROM LANNOITTEET"), riveja);
    }

    // The master list's price window, from the main window's menu.
    void hinnat(std::function<void(frmLannoitehinnat&)> tyo)
    {
        whenShown<frmLannoitehinnat>(std::move(tyo));
        ohjelma_->mnuPaivitaHintoja->trigger();
    }
    static void hinnanRiville(frmLannoitehinnat& d, const QString& hinta, const QString& rivilla)
    {
        kirjoita(d.txtUusiHinta, hinta);
        QTest::keyClick(d.txtUusiHinta, Qt::Key_Return);
        EXPECT_EQ(d.lstLannoitteet->item(0, 3)->text(), rivilla);
    }
    void hyvaksyHinnat()
    {
        hinnat([this](frmLannoitehinnat& d) {
            hinnanRiville(d, "1,2346", "1.235");
            boxes.answer(common::Answer::Ok);
            QTest::mouseClick(d.cmdOK, Qt::LeftButton);
        });
    }
    void tarkistaHinnat() { EXPECT_FLOAT_EQ(lannoitteet(perusluettelo()).value(1).hinta, 1.235f); }
    void jataHinnatKesken()
    {
        hinnat([this](frmLannoitehinnat& d) {
            hinnanRiville(d, "1,5", "1.500");
            lopetaIstunto(d);
        });
    }

    // The plan's fertiliser stocks: a start stock for the first fertiliser listed.
    void lannoitevarastot(std::function<void(frmLannoitevarastot&)> tyo)
    {
        whenShown<frmLannoitevarastot>(std::move(tyo));
        valitseKomento("&Varastot", "&Lannoitevarasto...");
    }
    void hyvaksyLannoitevarasto()
    {
        lannoitevarastot([](frmLannoitevarastot& d) {
            kirjoita(d.txtAloitusvarasto, "1800");
            QTest::mouseClick(d.OK, Qt::LeftButton);
        });
    }
    void tarkistaLannoitevarasto()
    {
        const LannoiteTaulukkoTyyppi t = lannoitteet(plan);
        EXPECT_EQ(std::count_if(t.cbegin(), t.cend(), [](const LannoiteTietue& l) { return l.aloitusvarasto == 1800; }),
                  1);
    }
    void jataLannoitevarastoKesken()
    {
        valitseKomento("&Varastot", "&Näytä ruudulla");
        QPointer<frmVarastoikkuna> varastoikkuna = ohjelma_->lannoitusikkuna()->varastovalikot().varastoikkuna();
        ASSERT_FALSE(varastoikkuna.isNull());
        EXPECT_TRUE(varastoikkuna->isVisible());
        jaljelle_ << varastoikkuna.data();
        lannoitevarastot([this](frmLannoitevarastot& d) {
            // Set in the list, but neither accepted nor stored.
            kirjoita(d.txtAloitusvarasto, "1500");
            QTest::mouseClick(d.cmdAseta, Qt::LeftButton);
            EXPECT_EQ(d.lstLannoitteet->topLevelItem(0)->text(1), "1500 kg");
            // And another typed over it.
            kirjoita(d.txtAloitusvarasto, "900");
            lopetaIstunto(d);
        });
    }

    // The plan's manure stocks: a row ticked and its start stock typed.
    void lantavarasto(std::function<void(frmVarasto&)> tyo)
    {
        whenShown<frmVarasto>(std::move(tyo));
        valitseKomento("&Varastot", "&Karjanlantavarasto...");
    }
    static void lannanVarasto(frmVarasto& d, int lantalaji, const QString& m3)
    {
        if (!d.chkLannoite[lantalaji]->isChecked())
            d.chkLannoite[lantalaji]->click();
        ASSERT_TRUE(d.txtVarasto[lantalaji]->isEnabled());
        kirjoita(d.txtVarasto[lantalaji], m3);
    }
    void hyvaksyLantavarasto()
    {
        lantavarasto([](frmVarasto& d) {
            lannanVarasto(d, 2, "40");
            QTest::mouseClick(d.cmdHyvaksy, Qt::LeftButton);
        });
    }
    void tarkistaLantavarasto()
    {
        LantalajiTaulukkoTyyppi lajit;
        ASSERT_TRUE(basTIEDOSTOT::LueLantalajit(plan, lajit));
        EXPECT_EQ(lajit.value(2).aloitusvarastoM3, 40);
    }
    void jataLantavarastoKesken()
    {
        lantavarasto([this](frmVarasto& d) {
            lannanVarasto(d, 3, "25");
            lopetaIstunto(d);
        });
    }

    // The plan's manure types: the soluble N of the first type changed.
    void lantalajit(std::function<void(frmMuutaLanta&)> tyo)
    {
        whenShown<frmMuutaLanta>(std::move(tyo));
        valitseKomento("&Karjanlanta");
    }
    void liukoinenTyppi(frmMuutaLanta& d, const QString& typpi)
    {
        ASSERT_GE(d.lstLanta->currentRow(), 0);
        lantalaji_ = d.lstLanta->currentItem()->data(Qt::UserRole).toInt();
        QTest::mouseClick(d.cmdMuuta, Qt::LeftButton);
        ASSERT_TRUE(d.fraTiedot->isEnabled());
        kirjoita(d.txtPitoisuus[0], typpi);
    }
    void hyvaksyLantalaji()
    {
        lantalajit([this](frmMuutaLanta& d) {
            liukoinenTyppi(d, "2,0");
            QTest::mouseClick(d.cmdHyvaksy, Qt::LeftButton);
            EXPECT_FALSE(d.fraTiedot->isEnabled());
            QTest::mouseClick(d.cmdOK, Qt::LeftButton);
        });
    }
    void tarkistaLantalaji()
    {
        LantalajiTietue laji;
        ASSERT_TRUE(basTIEDOSTOT::LueLantalaji(plan, lantalaji_, laji));
        EXPECT_FLOAT_EQ(laji.NPit, 2.0f);
    }
    void jataLantalajiKesken()
    {
        lantalajit([this](frmMuutaLanta& d) {
            liukoinenTyppi(d, "2,4");
            lopetaIstunto(d);
        });
    }

    // A spreading on the current parcel, which refuses the close box while on
    // screen; what it accepts goes to the crop form's spreadings in memory, and
    // to the plan only with the form.
    void jataLannankayttoKesken()
    {
        const int ennen = GLOBAL::state().colLohkonLannat.LevityskertojenLkm();
        whenShown<frmLanta>([this](frmLanta& d) {
            d.lstLantalaji->setCurrentRow(1);
            d.lstLevitystapa->setCurrentRow(1);
            kirjoita(d.txtMaara, "20");
            lopetaIstunto(d);
        });
        frmLanta::lomake().AvaaLantalomake(LantaMalli::Kutsuja::Vilja, {40, 20, 100, 40, 20});
        EXPECT_EQ(frmLanta::lomake().pubKumpiPainike(), 0);
        EXPECT_EQ(GLOBAL::state().colLohkonLannat.LevityskertojenLkm(), ennen);
    }

    // The quick plan over the open plan's parcel, with the fertiliser choice
    // answered at once; "printing" only counts.
    void pikasuunnitelma(std::function<void(frmYhteinenLannoite&)> tyo)
    {
        YhteinenLannoiteMalli::Ymparisto ymparisto;
        ymparisto.polku = plan;
        ymparisto.lohkorivit = [this] { return QList<LohkolistanRivi>{{"Kotipelto; 2ha  ", lohko_}}; };
        ymparisto.onkoSuunnitelmia = [](qint32) { return false; };
        ymparisto.kohdistaLohkoon = [](qint32) {};
        ymparisto.valitseLannoite = [] {
            GLOBAL::state().LannoitustarveTietue.tarveN = 3;
            GLOBAL::state().LannoitustarveTietue.tarveP = 300;
            GLOBAL::state().LomakeHyvaksytty = -1;
        };
        frmYhteinenLannoite ikkuna(std::move(ymparisto), ohjelma_);
        ikkuna.ajaRaportti = [this](const platform::report::Report&) { ++tulosteita_; };
        whenShown<frmYhteinenLannoite>(std::move(tyo));
        ikkuna.NaytaSuunnittelu();
    }
    static void suunnitteleLohko(frmYhteinenLannoite& d)
    {
        common_ui_tests::clickLine(*d.lstKaikkiLohkot, d.lstKaikkiLohkot->item(0));
        QTest::mouseClick(d.cmdLisaa, Qt::LeftButton);
        d.cmbKasvilaji->setCurrentIndex(1);
        kirjoita(d.txtNTarve, "90");
        QTest::mouseClick(d.cmdHae, Qt::LeftButton);
        QTest::mouseClick(d.cmdSiirraValmiisiin[1], Qt::LeftButton);
        EXPECT_EQ(d.lstSuunnitellutLohkot->count(), 1);
    }
    void hyvaksyPikasuunnitelma()
    {
        pikasuunnitelma([this](frmYhteinenLannoite& d) {
            suunnitteleLohko(d);
            QTest::mouseClick(d.cmdTulosta, Qt::LeftButton);
            EXPECT_EQ(tulosteita_, 1);
            // Printed: it closes without a question.
            QTest::mouseClick(d.cmdSulje, Qt::LeftButton);
        });
    }
    void tarkistaPikasuunnitelma()
    {
        auto kysely = db().prepare("SELECT count(*) AS n FROM YHTEENVETO");
        ASSERT_TRUE(kysely.next());
        EXPECT_GT(kysely.integer("n"), 1) << "the printed rows";
    }
    void jataPikasuunnitelmaKesken()
    {
        const LannoiteTaulukkoTyyppi ennen = GLOBAL::state().LannoiteTaulukko;
        const int tulostettu = tulosteita_;
        pikasuunnitelma([this](frmYhteinenLannoite& d) {
            // The allowed fertilisers restricted for the quick plan alone.
            whenShown<RajoitaLan>([](RajoitaLan& r) {
                r.lstLannoitteet->item(0)->setSelected(true);
                QTest::mouseClick(r.cmdMuuta, Qt::LeftButton);
                QTest::mouseClick(r.OK, Qt::LeftButton);
            });
            QTest::mouseClick(d.cmdLannoitevalikoima, Qt::LeftButton);
            suunnitteleLohko(d);
            // Unprinted, the close asks whether to print.
            lopetaIstunto(d);
        });
        EXPECT_EQ(tulosteita_, tulostettu);
        EXPECT_EQ(GLOBAL::state().LannoiteTaulukko, ennen) << "the allowed fertilisers as they were";
    }

    Ohjelma* ohjelma_ = nullptr;
    qint32 lohko_ = 0;
    qint32 lantalaji_ = 0;
    int tulosteita_ = 0;
    // Windows beside the one ended over, which go with the plan.
    QList<QPointer<QWidget>> jaljelle_;
    std::optional<testing_support::HttpTestServer> palvelin_;
    common::ui::MessageBoxPresenter laatikot_;
};

const std::vector<Ikkunankuvaus>& LopetusLannoiteikkunoissaTest::ikkunat()
{
    using T = LopetusLannoiteikkunoissaTest;
    static const std::vector<Ikkunankuvaus> kuvaukset{
        // The fertiliser card on the master list ("Muuta valikoimaa...").
        {"PerusluettelonKortti", false, &T::hyvaksyPerusluettelonHinta, &T::tarkistaPerusluettelonHinta,
         &T::jataPerusluettelonHintaKesken},
        // The card adding fertilisers to the open plan ("Lisää lannoite...").
        {"SuunnitelmanKortti", true, &T::hyvaksySuunnitelmanLannoite, &T::tarkistaSuunnitelmanLannoite,
         &T::jataSuunnitelmanLannoiteKesken},
        // The master list's card with its "Hylkää" question on screen in a real box.
        {"HylkaamisenKysymys", false, &T::hyvaksyPerusluettelonHinta, &T::tarkistaPerusluettelonHinta,
         &T::jataHylkaamisenKysymysAuki},
        // The same after the whole catalogue was fetched with "Hae Internetistä".
        {"HaettuLuettelo", false, nullptr, nullptr, &T::jataHaettuLuetteloKesken},
        // The master list's prices ("Päivitä hintoja...").
        {"Hinnat", false, &T::hyvaksyHinnat, &T::tarkistaHinnat, &T::jataHinnatKesken},
        // The plan's start stocks of fertilisers, with the stock window beside.
        {"Lannoitevarastot", true, &T::hyvaksyLannoitevarasto, &T::tarkistaLannoitevarasto,
         &T::jataLannoitevarastoKesken},
        // The plan's start stocks of manure.
        {"Lantavarasto", true, &T::hyvaksyLantavarasto, &T::tarkistaLantavarasto, &T::jataLantavarastoKesken},
        // The plan's manure types ("Karjanlanta").
        {"Lantalajit", true, &T::hyvaksyLantalaji, &T::tarkistaLantalaji, &T::jataLantalajiKesken},
        // A manure spreading on the current parcel.
        {"Lannankaytto", true, nullptr, nullptr, &T::jataLannankayttoKesken},
        // The quick plan of a fertiliser for several parcels; its accept is its printout.
        {"Pikasuunnitelma", true, &T::hyvaksyPikasuunnitelma, &T::tarkistaPikasuunnitelma,
         &T::jataPikasuunnitelmaKesken},
    };
    return kuvaukset;
}

// The session ends (each of its three signals in turn) with a change pending in
// the window, after a change accepted there or without one: the file the window
// writes (the master list or the plan) is byte for byte as it was before the
// pending change, with the accepted one in it, every window has given way and
// the program has closed without showing anyone anything.
TEST_P(LopetusLannoiteikkunoissaTest, AcceptedChangesStayAndPendingOnesGo)
{
    const Lopetusrivi& rivi = GetParam();
    const Ikkunankuvaus& ikkuna = *rivi.ikkuna;
    Ohjelma ohjelma;
    ohjelma_ = &ohjelma;
    platform::session::EndSignals pyynnot;
    // The real message box of a row goes before the recording presenter is back.
    const auto takaisin = qScopeGuard([this] { common::setPresenter(&boxes); });
    QString tiedosto;
    QByteArray ennen;
    QString sisaltoEnnen;
    {
        const shell::ui::EndFromOutside lopetus(ohjelma, pyynnot, 0);
        ASSERT_EQ(ohjelma.kaynnista(folder.runFolders()), shell::Kaynnistyminen::Valmis);
        ohjelma.show();
        ASSERT_EQ(perusluettelo(), folder.path("kayttaja/tiedot/suunA100.mdb"));
        tiedosto = ikkuna.suunnitelmassa ? plan : perusluettelo();
        // A plan is opened and closed once first: its first close writes the
        // farm's memos and its allowed-fertiliser string fitted to the
        // catalogue, which no window of these has to do with.
        for (int kerta = 0; ikkuna.suunnitelmassa && kerta < 2; ++kerta) {
            ASSERT_NO_FATAL_FAILURE(avaaSuunnitelma());
        }
        if (rivi.hyvaksytty) {
            ASSERT_NO_FATAL_FAILURE((this->*ikkuna.hyvaksy)());
            ASSERT_NO_FATAL_FAILURE((this->*ikkuna.tarkistaHyvaksytty)());
            // The user comes back to the plan for the next change, so what its
            // close writes of the accepted one (the allowed string of a
            // catalogue that grew) is in as well.
            if (ikkuna.suunnitelmassa) {
                ASSERT_NO_FATAL_FAILURE(avaaSuunnitelma());
            }
        }
        boxes.messages.clear();
        ennen = tavut(tiedosto);
        sisaltoEnnen = testing_support::databaseContent(tiedosto);

        ASSERT_NO_FATAL_FAILURE((this->*ikkuna.jataKesken)());
        EXPECT_TRUE(platform::session::EndSignals::ending());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !ohjelma.isVisible(); }));
        EXPECT_EQ(ohjelma.lannoitusikkuna(), nullptr);
        for (const QPointer<QWidget>& w : std::as_const(jaljelle_))
            EXPECT_TRUE(w.isNull() || !w->isVisible()) << w->metaObject()->className();
    }
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join("\n").toStdString();
    // The rows first, to tell what was stored; then the file's every byte.
    EXPECT_EQ(testing_support::databaseContent(tiedosto), sisaltoEnnen);
    EXPECT_TRUE(tavut(tiedosto) == ennen) << "the file byte for byte";
    if (rivi.hyvaksytty)
        (this->*ikkuna.tarkistaHyvaksytty)();
}

// Each window with a change pending, and after one accepted where the window
// stores one of its own; the three signals take turns.
std::vector<Lopetusrivi> lopetusrivit()
{
    const int signaalit[] = {SIGTERM, SIGINT, SIGHUP};
    std::vector<Lopetusrivi> rivit;
    for (const Ikkunankuvaus& ikkuna : LopetusLannoiteikkunoissaTest::ikkunat()) {
        for (bool hyvaksytty : {false, true}) {
            if (hyvaksytty && !ikkuna.hyvaksy)
                continue;
            rivit.push_back({&ikkuna, hyvaksytty, signaalit[rivit.size() % std::size(signaalit)]});
        }
    }
    return rivit;
}

std::string lopetusrivinNimi(const Lopetusrivi& rivi)
{
    const char* signaali = rivi.signaali == SIGTERM ? "Term" : rivi.signaali == SIGINT ? "Int" : "Hup";
    return std::string(rivi.ikkuna->nimi) + (rivi.hyvaksytty ? "Hyvaksytty" : "Kesken") + signaali;
}

void PrintTo(const Lopetusrivi& rivi, std::ostream* os)
{
    *os << lopetusrivinNimi(rivi);
}

INSTANTIATE_TEST_SUITE_P(Ikkunat, LopetusLannoiteikkunoissaTest, testing::ValuesIn(lopetusrivit()),
                         [](const testing::TestParamInfo<Lopetusrivi>& tieto) {
                             return lopetusrivinNimi(tieto.param);
                         });

} // namespace
