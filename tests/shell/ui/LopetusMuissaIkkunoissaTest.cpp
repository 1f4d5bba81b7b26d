// The session ending over the windows a plan opens besides the plan window: the
// soil-test card, the liming windows, the form 102B editor, the ledger's and
// the balances' windows, the crop forms and the map window. What the user left pending in the
// window is not written anywhere, what the window had stored on the user's
// acceptance stays as it was stored, and the program ends.
#include "common/ScopedEnvironment.h"
#include "common/ui/MessageBoxPresenter.h"
#include "common/ui/WhenShown.h"
#include "crops/ui/Viljat.h"
#include "crops/ui/frmMarjat.h"
#include "crops/ui/frmMuut.h"
#include "crops/ui/frmNurmet.h"
#include "fertilisers/LANNOITA.h"
#include "maps/Karttakansiot.h"
#include "maps/Karttakohteet.h"
#include "maps/ui/Kartanohjaimet.h"
#include "maps/ui/KunOdottaa.h"
#include "maps/ui/Valmiskartta.h"
#include "maps/ui/frmKartta.h"
#include "maps/ui/frmTulos.h"
#include "plandb/Kalkkilajit.h"
#include "plandb/Kierrot.h"
#include "plandb/Lohkot.h"
#include "plandb/Naytteet.h"
#include "plandb/PlanFixture.h"
#include "plandb/Tila.h"
#include "plans/ui/Kirjanpitoruutu.h"
#include "plans/ui/frmLannoitus.h"
#include "plans/ui/frmMikaKasvi.h"
#include "platform/mapcad/MapDatabase.h"
#include "platform/mapcad/ui/MapCanvas.h"
#include "platform/session/EndSignals.h"
#include "printing/ui/frm102b.h"
#include "records/ui/Lannoitussivu.h"
#include "records/ui/frmIlmoitaKirjanpitosiirto.h"
#include "records/ui/frmKierto.h"
#include "records/ui/frmKiertomerkinta.h"
#include "records/ui/frmKirjanpidonLannoitevalinta.h"
#include "records/ui/frmKirjanpidonLantavalinta.h"
#include "records/ui/frmTase.h"
#include "records/ui/frmTilanKeskisato.h"
#include "shell/ui/EndFromOutside.h"
#include "shell/ui/Ohjelma.h"
#include "soil/ui/Viljavuuskortti.h"
#include "soil/ui/frmKalkinMuutos.h"
#include "soil/ui/frmKalkinValinta.h"
#include "state/GLOBAL.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

namespace {

using common_ui_tests::whenShown;

class LopetusMuissaIkkunoissaTest;

// A change made in a window when the session ends: left pending in the window,
// or accepted there (stored by the window's own acceptance).
enum class Muutos { Kesken, Hyvaksytty };

struct Ikkunatapaus {
    const char* nimi;
    int signaali;
    Muutos muutos;
    // Opens the window, makes the change and ends the session, remembering the
    // files before the step not accepted (a pending change) or after the
    // acceptance (an accepted one).
    std::function<void(LopetusMuissaIkkunoissaTest&)> aja;
    // What the acceptance stored, looked up in the plan after the ending.
    std::function<void(LopetusMuissaIkkunoissaTest&)> tallessa = {};
};

void PrintTo(const Ikkunatapaus& tapaus, std::ostream* os)
{
    *os << tapaus.nimi;
}

// The program with a plan open on its one parcel, a clay field of 2.5 ha with
// its sample, a harvest in its ledger, its base parcel in the rotation and a row
// of form 102B; the farm plans its crops. The files watched are the plan, the
// user's shared database and the user's maps, in a home of the test's own.
class LopetusMuissaIkkunoissaTest : public testing_support::PlanFixture,
                                    public testing::WithParamInterface<Ikkunatapaus> {
public:
    LopetusMuissaIkkunoissaTest()
    {
        basKartta::UnohdaKarttojenKansio();
        folder.copyReferenceDatabases();
        EXPECT_TRUE(basTIEDOSTOT::TallennaTilatiedot(plan, "Kotitila", "123", 1, 2, "2026"));
        EXPECT_TRUE(basTIEDOSTOT::TallennaSuunnittelutapa(plan, "Tarkennettu", false, 2, 2));
        LohkoTietue l;
        l.tauluTamaVuosi = "UUSI ";
        l.Lohko = QString("Kotipelto").leftJustified(20);
        l.perLohTunnus = Peruslohko;
        l.kasvuLohTunnus = "1";
        l.Pala = 2.5f;
        l.Maalaji = "HtS, hietasavi";
        l.Multavuus = "m, multava";
        l.MaalEtuliite = "-";
        l.pH = "Välttävä";
        l.pHarvo = "5.8";
        l.Mg = "Hyvä";
        EXPECT_TRUE(basTIEDOSTOT::LisaaLohko(plan, l, lohko));
        clsColLohkonNaytteet naytteet;
        auto nayte = sample(1, true);
        nayte->naytMultavuus = "m, multava";
        nayte->naytK = "Tyydyttävä";
        nayte->naytpHarvo = "5.8";
        nayte->naytpH = "Välttävä";
        EXPECT_TRUE(naytteet.LisaaNayte(nayte));
        EXPECT_TRUE(basTIEDOSTOT::TallennaLohkonNaytteet(plan, lohko, naytteet));
        db().prepare("UPDATE KIRJANPITO SET kasvilaji = 'Ohra', sato1 = 'Puinti', sato1KgHa = '5000' "
                     "WHERE fKeyLohko = ?1")
            .bind(1, lohko)
            .execute();
        plandb::Kiertokirjoitin(db()).lisaaPeruslohko(Peruslohko, "Kotipelto");
        db().execute("INSERT INTO tb102b (fdlAvain, fdiRivinNro, fdsPeruslohkonNimi) VALUES (1, 1, 'Vanha')");
        platform::db::Database::closeIdle();
        folder.write("ARAVO2.INI", "12\n12\n7152\n9600\ntiedosto=" + plan.toUtf8() + "\n");
    }
    ~LopetusMuissaIkkunoissaTest() override
    {
        common::setPresenter(&boxes);
        basKartta::UnohdaKarttojenKansio();
    }

    using PlanFixture::boxes;
    using PlanFixture::count;
    using PlanFixture::folder;
    using PlanFixture::plan;

    QString karttakansio() const { return folder.path("koti") + "/a_kartat/maki"; }

    frmLannoitus& suunnitelmaikkuna() const { return *ohjelma->lannoitusikkuna(); }

    // The watched files as they are now.
    void muista()
    {
        platform::db::Database::closeIdle();
        muistetut.clear();
        for (const QString& polku : {plan, yhteinen})
            muistetut[polku] = tavut(polku);
        for (QDirIterator kartat(folder.path("koti"), QDir::Files, QDirIterator::Subdirectories); kartat.hasNext();) {
            const QString polku = kartat.next();
            muistetut[polku] = tavut(polku);
        }
    }
    static QByteArray tavut(const QString& polku)
    {
        QFile tiedosto(polku);
        return tiedosto.open(QIODevice::ReadOnly) ? tiedosto.readAll() : QByteArray("(ei luettavissa)");
    }

    // Ends the session with the case's signal, and waits until the window open
    // over the program has given way.
    void lopeta(QWidget* ikkuna = nullptr)
    {
        lopetettu = true;
        std::raise(GetParam().signaali);
        if (ikkuna)
            odotaPoistuvan(ikkuna);
    }
    static void odotaPoistuvan(QWidget* ikkuna)
    {
        EXPECT_TRUE(QTest::qWaitFor([ikkuna] { return !ikkuna->isVisible(); }))
            << ikkuna->metaObject()->className() << " stayed open";
    }

    // The questions from now on in real message boxes; the session ends while
    // the first of them is open.
    void lopetaKysymyksessa()
    {
        common::setPresenter(&laatikot);
        whenShown<QMessageBox>([this](QMessageBox& laatikko) {
            kysymys = laatikko.text();
            lopeta(&laatikko);
        });
    }

    // A column of the parcel's row in a table of the plan.
    QString kentta(const QString& taulu, const QString& sarake)
    {
        const QString avain = taulu == "LOHKOT" ? "keyLohko" : "fKeyLohko";
        auto kysely = db().prepare(QString("SELECT %1 AS a FROM %2 WHERE %3 = ?1").arg(sarake, taulu, avain));
        kysely.bind(1, lohko);
        return kysely.next() ? kysely.value("a").toString() : QString("(ei riviä)");
    }

    static inline const QString Peruslohko = "1234567890";
    common_tests::ScopedEnvironment koti{"HOME", QFile::encodeName(folder.path("koti"))};
    Ohjelma* ohjelma = nullptr;
    QString yhteinen;
    qint32 lohko = 0;
    QMap<QString, QByteArray> muistetut;
    bool lopetettu = false;
    common::ui::MessageBoxPresenter laatikot;
    QString kysymys;
};

// The soil-test card over the parcel, from the plan window's "Muuta", with the
// figures of a sample that passes its checks typed in.
void muutaKortilla(LopetusMuissaIkkunoissaTest& t, bool hyvaksy)
{
    whenShown<Viljavuuskortti>([&t, hyvaksy](Viljavuuskortti& kortti) {
        if (!hyvaksy)
            t.muista();
        kortti.Lohko->setText("Ruis");
        kortti.Maalaji->setCurrentIndex(kortti.Maalaji->findText("HtS, hietasavi"));
        kortti.Multavuus->setCurrentIndex(kortti.Multavuus->findText("m, multava"));
        const QStringList arvot{"6.1", "1600", "12", "160", "160"};
        for (int i = 0; i < arvot.size(); ++i) {
            kortti.arvokentat[i]->selectAll();
            QTest::keyClicks(kortti.arvokentat[i], arvot[i]);
            kortti.Viljavuusarvo[i]->setCurrentIndex(4);
        }
        if (hyvaksy)
            kortti.cmdOK->click();
        else
            t.lopeta(&kortti);
    });
    t.suunnitelmaikkuna().cmdMuutaVapaa->click();
}

// The liming plan of the parcel with the cereals' proposal.
void kalkitse(LopetusMuissaIkkunoissaTest& t, bool hyvaksy)
{
    if (!hyvaksy)
        t.muista();
    whenShown<frmKalkinValinta>([&t, hyvaksy](frmKalkinValinta& d) {
        d.optKasvi[0]->click();
        if (hyvaksy)
            d.OK->click();
        else
            t.lopeta(&d);
    });
    t.suunnitelmaikkuna().cmdKalkitus->click();
}

// A lime type of the user's own added in the editor of the shared database.
void lisaaKalkkilaji(LopetusMuissaIkkunoissaTest& t, bool hyvaksy)
{
    whenShown<frmKalkinMuutos>([&t, hyvaksy](frmKalkinMuutos& d) {
        if (!hyvaksy)
            t.muista();
        d.cmdLisaa->click();
        QTest::keyClicks(d.txtNimi, "Oma kalkki");
        if (hyvaksy) {
            d.cmdHyvaksy->click();
            t.muista();
        }
        t.lopeta(&d);
    });
    t.ohjelma->mnuKalkki->trigger();
}

// A row of the parcel's fertiliser ledger typed in its dialog.
void kirjaaLannoite(LopetusMuissaIkkunoissaTest& t, bool hyvaksy)
{
    using Dialogi = frmKirjanpidonLannoitevalinta;
    if (!hyvaksy)
        t.muista();
    whenShown<Dialogi>([&t, hyvaksy](Dialogi& d) {
        Dialogi::Rivi& rivi = d.rivit[0];
        QTest::keyClicks(rivi.txtLannoitteenNimi, "Oma seos");
        QTest::keyClicks(rivi.txtLannoiteKgHa, "100");
        QTest::keyClicks(rivi.txtN, "5");
        QTest::keyClicks(rivi.txtP, "1");
        QTest::keyClicks(rivi.txtK, "2,5");
        if (hyvaksy)
            d.cmdHyvaksy->click();
        else
            t.lopeta(&d);
    });
    t.suunnitelmaikkuna().kirjanpitosivut()->lannoitussivu->cmdHaeLannoitteet->click();
    if (hyvaksy) {
        t.muista();
        t.lopeta();
    }
}

// The crop form of the group, from the plan page's "Suunnittele", with a crop chosen.
template <class Lomake>
void suunnittele(LopetusMuissaIkkunoissaTest& t, int ryhma, std::function<void(Lomake&)> valitseKasvi, bool hyvaksy)
{
    whenShown<frmMikaKasvi>(
        [ryhma](frmMikaKasvi& d) { QTest::mouseClick(d.optRyhma[ryhma], Qt::LeftButton, {}, QPoint(6, 6)); });
    whenShown<Lomake>([&t, valitseKasvi, hyvaksy](Lomake& d) {
        if (!hyvaksy)
            t.muista();
        valitseKasvi(d);
        if (!hyvaksy) {
            t.lopeta(&d);
            return;
        }
        // Without a fertiliser the plan stands as it is.
        t.boxes.answer(common::Answer::No);
        d.OK->click();
    });
    t.suunnitelmaikkuna().cmdLannoitusSuunnittele->click();
    if (hyvaksy) {
        t.muista();
        t.lopeta();
    }
}

const auto viljat = [](Viljat& d) { d.KasviList->setCurrentIndex(d.KasviList->findText("Ohra")); };
const auto nurmet = [](frmNurmet& d) { d.lstKasvi->setCurrentIndex(d.lstKasvi->findText("Monivuotinen nurmi")); };
const auto muut = [](frmMuut& d) { d.lstKasvi->setCurrentIndex(d.lstKasvi->findText("Ruokaperuna")); };
const auto marjat = [](frmMarjat& d) { d.cmbKasvit->setCurrentIndex(d.cmbKasvit->findText("Mustaherukka")); };

// The farm's average yield of barley spread over its parcel.
void taytaKeskisato(LopetusMuissaIkkunoissaTest& t, std::function<void(frmTilanKeskisato&)> lopuksi)
{
    whenShown<frmTilanKeskisato>([lopuksi](frmTilanKeskisato& d) {
        d.txtMalli->setText("1");
        QTest::keyClicks(d.txtKokoSato, "10000");
        d.cmdLaskeKeskisato->click();
        EXPECT_EQ(d.txtKeskisato->text(), "4000");
        lopuksi(d);
    });
    frmTilanKeskisato::AsetaKeskisato(
        t.plan, {LohkolistanRivi::tee("Kotipelto", 2.5f, t.lohko, QString("Ohra"))}, [] {}, t.ohjelma);
}

// A realised year of the base parcel typed in the rotation window's entry dialog.
void kirjaaKierto(LopetusMuissaIkkunoissaTest& t, bool hyvaksy)
{
    if (!hyvaksy)
        t.muista();
    whenShown<frmKierto>([&t, hyvaksy](frmKierto& kierto) {
        whenShown<frmKiertomerkinta>([&t, hyvaksy](frmKiertomerkinta& d) {
            QTest::keyClicks(d.txtVuosi, "2024");
            QTest::keyClicks(d.txtPAla, "2,5");
            QTest::keyClicks(d.cmbViljelykasvi->lineEdit(), "Ohra");
            if (hyvaksy) {
                // The entry is stored, and the dialog waits for the next of the series.
                d.cmdOK->click();
                t.muista();
            }
            t.lopeta(&d);
        });
        kierto.cmdSuunLisaa[1]->click();
        t.odotaPoistuvan(&kierto);
    });
    frmKierto::AvaaKiertoikkuna(t.ohjelma, t.plan, LopetusMuissaIkkunoissaTest::Peruslohko);
}

// The balance of the parcel's harvest computed from this plan.
void laskeTase(LopetusMuissaIkkunoissaTest& t, bool hyvaksy)
{
    if (!hyvaksy)
        t.muista();
    whenShown<frmTase>([&t, hyvaksy](frmTase& w) {
        w.cmdAvaaSuunnitelma[2]->click();
        QListWidgetItem* sato = nullptr;
        for (int i = 0; i < w.lstLohkot->count() && !sato; ++i) {
            if (w.lstLohkot->item(i)->text().startsWith("\t\tSato 1: Puinti"))
                sato = w.lstLohkot->item(i);
        }
        common_ui_tests::clickLine(*w.lstLohkot, sato);
        QTest::keyClicks(w.txtKuivaAinePros, "86");
        QTest::keyClicks(w.txtSadonNPros, "1,8");
        QTest::keyClicks(w.txtSadonPPros, "0,4");
        w.txtPitoisuudenSelite->setText("Ohra, jyvä");
        QTest::keyClicks(w.txtPitoisuudenLahde, "taulukkoarvo");
        w.cmdLaskeRavinteet->click();
        EXPECT_EQ(w.txtSadonN_kgHa->text(), "77,4");
        if (hyvaksy) {
            w.cmdLisaaTaseisiin->click();
            t.muista();
        }
        t.lopeta(&w);
    });
    frmTase::NaytaTaselaskenta(t.plan, t.ohjelma);
}

// Clicks the map points one after the other, each when the canvas waits for it.
void osoitaKartalta(platform::mapcad::ui::MapCanvas& kangas, QList<std::pair<Qt::MouseButton, QPoint>> napsautukset)
{
    if (napsautukset.isEmpty())
        return;
    testing_support::kunOdottaa(kangas, [&kangas, napsautukset]() mutable {
        const auto [nappi, kohta] = napsautukset.takeFirst();
        QTest::mouseClick(&kangas, nappi, {}, kohta);
        osoitaKartalta(kangas, napsautukset);
    });
}

// A parcel polygon drawn on the parcel's map, from the plan window's "Kartta",
// its area shown in the result window for acceptance.
void piirraLohko(LopetusMuissaIkkunoissaTest& t, bool hyvaksy)
{
    QDir().mkpath(t.karttakansio());
    const QString pelto = testing_support::luoValmisKartta(t.karttakansio(), {40, 20});
    ASSERT_TRUE(t.suunnitelmaikkuna().mcolKarttojenLiitokset.LisaaLiitos(t.lohko, pelto + ".dbf", "F0000001"));
    t.suunnitelmaikkuna().cmdKartta->click();
    frmKartta* kartta = t.ohjelma->findChild<frmKartta*>();
    ASSERT_NE(kartta, nullptr);
    ASSERT_EQ(kartta->malli().msDBFTiedosto(), pelto) << t.boxes.texts().join("\n").toStdString();
    kartta->ValitseValilehti("Lohkot");
    Kartanohjaimet& o = kartta->ohjaimet();
    o.optPiirra[0]->click();
    if (!hyvaksy)
        t.muista();
    const auto vasen = [](int x, int y) { return std::pair{Qt::LeftButton, QPoint(x, y)}; };
    osoitaKartalta(kartta->ocxKartta(),
                   {vasen(100, 100), vasen(300, 100), vasen(300, 250), vasen(100, 250), {Qt::RightButton, {}}});
    testing_support::whenReady(
        nullptr, [] { return frmTulos::ladattu() && frmTulos::ladattu()->isVisible(); },
        [&t, hyvaksy] {
            if (hyvaksy)
                frmTulos::ladattu()->cmdHyvaksy->click();
            else
                t.lopeta(frmTulos::ladattu());
        },
        "the result window");
    o.cmdKuvio[0]->click();
    if (hyvaksy) {
        t.muista();
        t.lopeta();
    }
}

const Ikkunatapaus Ikkunatapaukset[] = {
    {"ViljavuuskorttiKesken", SIGTERM, Muutos::Kesken, [](auto& t) { muutaKortilla(t, false); }},
    {"ViljavuuskorttiHyvaksytty", SIGINT, Muutos::Hyvaksytty,
     [](auto& t) {
         muutaKortilla(t, true);
         t.muista();
         t.lopeta();
     },
     [](auto& t) {
         LohkoTietue luettu;
         ASSERT_TRUE(basTIEDOSTOT::LueLohko(t.plan, t.lohko, luettu));
         EXPECT_EQ(luettu.Lohko.trimmed(), "Ruis");
         EXPECT_EQ(luettu.PPit.trimmed(), "12");
     }},
    {"KalkinValintaKesken", SIGHUP, Muutos::Kesken, [](auto& t) { kalkitse(t, false); }},
    {"KalkinValintaHyvaksytty", SIGTERM, Muutos::Hyvaksytty,
     [](auto& t) {
         kalkitse(t, true);
         t.muista();
         t.lopeta();
     },
     [](auto& t) {
         EXPECT_EQ(t.count("SELECT count(*) AS n FROM KALKKI"), 1);
         EXPECT_EQ(t.kentta("LOHKOT", "fKeyKalSu"), "1");
     }},
    {"KalkkilajiKesken", SIGINT, Muutos::Kesken, [](auto& t) { lisaaKalkkilaji(t, false); }},
    {"KalkkilajiHyvaksytty", SIGHUP, Muutos::Hyvaksytty, [](auto& t) { lisaaKalkkilaji(t, true); },
     [](auto& t) {
         QList<KalkkilajiTietue> lajit;
         ASSERT_TRUE(basKALKKI::LueKalkkilajit(t.yhteinen, lajit));
         ASSERT_FALSE(lajit.isEmpty());
         EXPECT_EQ(lajit.last().nimi, "Oma kalkki");
     }},
    // "Täytä suunnitelmasta" would put the plan's parcels in place of the form's rows.
    {"Lomake102bKysymysAuki", SIGTERM, Muutos::Kesken,
     [](auto& t) {
         t.muista();
         whenShown<frm102b>([&t](frm102b& d) {
             t.lopetaKysymyksessa();
             d.cmdTaytaSuunnitelmasta->click();
             t.odotaPoistuvan(&d);
         });
         frm102b::Tayta102b(t.plan, t.ohjelma);
         EXPECT_EQ(t.kysymys, "Tämä tyhjentää kaikki entiset 102b-lomakkeen rivit. Jatketaanko?");
     }},
    {"Lomake102bHyvaksytty", SIGINT, Muutos::Hyvaksytty,
     [](auto& t) {
         whenShown<frm102b>([](frm102b& d) {
             d.cmdUusiRivi->click();
             QTest::keyClicks(d.txtPeruslohkonNimi, "Ojanvarsi");
             d.cmdSulje->click();
         });
         frm102b::Tayta102b(t.plan, t.ohjelma);
         t.muista();
         t.lopeta();
     },
     [](auto& t) { EXPECT_EQ(t.count("SELECT count(*) AS n FROM tb102b WHERE fdsPeruslohkonNimi = 'Ojanvarsi'"), 1); }},
    // The editor keeps what is typed into its row on every close, its close box
    // too, as the ledger page does: the ending's close keeps it as well.
    {"Lomake102bKirjoitettuPysyy", SIGHUP, Muutos::Hyvaksytty,
     [](auto& t) {
         whenShown<frm102b>([&t](frm102b& d) {
             d.cmdUusiRivi->click();
             QTest::keyClicks(d.txtPeruslohkonNimi, "Ojanvarsi");
             t.lopeta(&d);
         });
         frm102b::Tayta102b(t.plan, t.ohjelma);
     },
     [](auto& t) { EXPECT_EQ(t.count("SELECT count(*) AS n FROM tb102b WHERE fdsPeruslohkonNimi = 'Ojanvarsi'"), 1); }},
    {"KirjanpidonLannoitteetKesken", SIGHUP, Muutos::Kesken, [](auto& t) { kirjaaLannoite(t, false); }},
    {"KirjanpidonLannoitteetHyvaksytty", SIGTERM, Muutos::Hyvaksytty, [](auto& t) { kirjaaLannoite(t, true); },
     [](auto& t) { EXPECT_EQ(t.kentta("KIRJANPITO_2", "txtLannoite1KgHaK"), "2,5"); }},
    {"KirjanpidonLantaKesken", SIGINT, Muutos::Kesken,
     [](auto& t) {
         using Dialogi = frmKirjanpidonLantavalinta;
         t.muista();
         whenShown<Dialogi>([&t](Dialogi& d) {
             QTest::keyClicks(d.rivit[0].txtLannanNimi, "Oma liete");
             QTest::keyClicks(d.rivit[0].txtLantaM3Ha, "20");
             t.lopeta(&d);
         });
         t.suunnitelmaikkuna().kirjanpitosivut()->lannoitussivu->cmdHaeLannat->click();
     }},
    {"KiertoKesken", SIGTERM, Muutos::Kesken, [](auto& t) { kirjaaKierto(t, false); }},
    {"KiertoHyvaksytty", SIGINT, Muutos::Hyvaksytty, [](auto& t) { kirjaaKierto(t, true); },
     [](auto& t) { EXPECT_EQ(t.count("SELECT count(*) AS n FROM KIERROT WHERE sKasvi = 'Ohra'"), 1); }},
    // Yes would delete the base parcel with all its entries.
    {"KiertoKysymysAuki", SIGHUP, Muutos::Kesken,
     [](auto& t) {
         t.muista();
         whenShown<frmKierto>([&t](frmKierto& kierto) {
             t.lopetaKysymyksessa();
             kierto.cmdPoistaLohko->click();
             t.odotaPoistuvan(&kierto);
         });
         frmKierto::AvaaKiertoikkuna(t.ohjelma, t.plan, LopetusMuissaIkkunoissaTest::Peruslohko);
         EXPECT_EQ(t.kysymys,
                   "Haluatko varmasti poistaa peruslohkon ja KAIKKI siihen liittyvät kierto- ja historiamerkinnät?");
     }},
    {"TaseKesken", SIGINT, Muutos::Kesken, [](auto& t) { laskeTase(t, false); }},
    {"TaseHyvaksytty", SIGHUP, Muutos::Hyvaksytty, [](auto& t) { laskeTase(t, true); },
     [](auto& t) {
         EXPECT_EQ(t.count("SELECT count(*) AS n FROM tbTaseet"), 1) << t.boxes.texts().join("\n").toStdString();
     }},
    {"TilanKeskisatoKesken", SIGTERM, Muutos::Kesken,
     [](auto& t) {
         t.muista();
         taytaKeskisato(t, [&t](frmTilanKeskisato& d) { t.lopeta(&d); });
     }},
    {"TilanKeskisatoHyvaksytty", SIGINT, Muutos::Hyvaksytty,
     [](auto& t) {
         taytaKeskisato(t, [&t](frmTilanKeskisato& d) {
             d.chkLaskVainTyhjat->setChecked(false);
             t.boxes.answer(common::Answer::Yes);
             d.cmdTayta->click();
             t.muista();
             t.lopeta(&d);
         });
     },
     [](auto& t) { EXPECT_EQ(t.kentta("KIRJANPITO", "sato1KgHa"), "4000"); }},
    // Yes would write the average over the parcel's harvest already entered.
    {"TilanKeskisatoKysymysAuki", SIGHUP, Muutos::Kesken,
     [](auto& t) {
         t.muista();
         taytaKeskisato(t, [&t](frmTilanKeskisato& d) {
             d.chkLaskVainTyhjat->setChecked(false);
             t.lopetaKysymyksessa();
             d.cmdTayta->click();
             t.odotaPoistuvan(&d);
             EXPECT_TRUE(t.kysymys.startsWith("Olet valinnut täytettäväksi myös ne satotietokentät"))
                 << t.kysymys.toStdString();
         });
     }},
    // The notice of the moved ledger entries: its reminder lets it close.
    {"KirjanpitosiirtoIlmoitus", SIGTERM, Muutos::Kesken,
     [](auto& t) {
         t.muista();
         whenShown<frmIlmoitaKirjanpitosiirto>([&t](frmIlmoitaKirjanpitosiirto& d) { t.lopeta(&d); });
         frmIlmoitaKirjanpitosiirto::Nayta({"Kotipelto"}, t.ohjelma);
     }},
    {"ViljatKesken", SIGINT, Muutos::Kesken, [](auto& t) { suunnittele<Viljat>(t, 0, viljat, false); }},
    {"NurmetKesken", SIGHUP, Muutos::Kesken, [](auto& t) { suunnittele<frmNurmet>(t, 1, nurmet, false); }},
    {"MuutKesken", SIGTERM, Muutos::Kesken, [](auto& t) { suunnittele<frmMuut>(t, 2, muut, false); }},
    {"MarjatKesken", SIGINT, Muutos::Kesken, [](auto& t) { suunnittele<frmMarjat>(t, 3, marjat, false); }},
    {"MuutHyvaksytty", SIGHUP, Muutos::Hyvaksytty, [](auto& t) { suunnittele<frmMuut>(t, 2, muut, true); },
     [](auto& t) { EXPECT_EQ(t.kentta("LOHKOT", "tauluTamaVuosi"), "MUUT "); }},
    {"KarttaKesken", SIGTERM, Muutos::Kesken, [](auto& t) { piirraLohko(t, false); }},
    {"KarttaHyvaksytty", SIGINT, Muutos::Hyvaksytty, [](auto& t) { piirraLohko(t, true); },
     [](auto& t) {
         auto kartta = platform::mapcad::MapDatabase::open(t.karttakansio() + "/PELTO");
         EXPECT_EQ(kartta.layerEntityIds({basKartta::HaeKerroksenAvain(kartta, "LOHKOT")}).size(), 1);
     }},
};

TEST_P(LopetusMuissaIkkunoissaTest, WhatWasNotAcceptedIsNotStoredAndWhatWasStaysStored)
{
    const Ikkunatapaus& tapaus = GetParam();
    Ohjelma paaikkuna;
    platform::session::EndSignals pyynnot;
    const shell::ui::EndFromOutside lopetus(paaikkuna, pyynnot, 0);
    ASSERT_EQ(paaikkuna.kaynnista(folder.runFolders()), shell::Kaynnistyminen::Valmis)
        << boxes.texts().join("\n").toStdString();
    paaikkuna.show();
    ASSERT_TRUE(paaikkuna.avaaSuunnitelma(plan)) << boxes.texts().join("\n").toStdString();
    ohjelma = &paaikkuna;
    yhteinen = GLOBAL::state().Asetukset.YhteinenTietokanta;
    // The plan as an earlier close has left it: the first close of a plan fresh
    // from the template writes its empty memos and its allowed fertilisers over
    // the template's Nulls.
    ASSERT_TRUE(basTIEDOSTOT::TallennaTilanMuistiinpanot(plan, "", ""));
    basTIEDOSTOT::TallennaSallitutLannoitteet(plan, LANNOITA::MuodostaLannoitevalintajono(state().LannoiteTaulukko));
    ASSERT_TRUE(suunnitelmaikkuna().ValitseLohkoListasta(0));

    tapaus.aja(*this);
    if (!lopetettu)
        lopeta();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !paaikkuna.isVisible(); }));
    EXPECT_EQ(paaikkuna.lannoitusikkuna(), nullptr);
    if (tapaus.muutos == Muutos::Kesken) {
        EXPECT_FALSE(muistetut.isEmpty()) << "the files before the step not accepted";
    }
    platform::db::Database::closeIdle();
    for (auto muistettu = muistetut.cbegin(); muistettu != muistetut.cend(); ++muistettu)
        EXPECT_EQ(tavut(muistettu.key()), muistettu.value()) << muistettu.key().toStdString() << " byte for byte";
    if (!muistetut.isEmpty()) {
        for (QDirIterator kartat(folder.path("koti"), QDir::Files, QDirIterator::Subdirectories); kartat.hasNext();) {
            const QString polku = kartat.next();
            EXPECT_TRUE(muistetut.contains(polku)) << polku.toStdString() << " made after the files were remembered";
        }
    }
    if (tapaus.tallessa)
        tapaus.tallessa(*this);
}

INSTANTIATE_TEST_SUITE_P(Ikkunat, LopetusMuissaIkkunoissaTest, testing::ValuesIn(Ikkunatapaukset),
                         [](const testing::TestParamInfo<Ikkunatapaus>& tieto) {
                             return std::string(tieto.param.nimi);
                         });

} // namespace
