#include "shell/ui/EndFromOutside.h"
#include "common/Ohjelmakopiot.h"
#include "common/ui/Edistyminen.h"
#include "plandb/Kirjoitussuoja.h"
#include "plandb/Lannoitteet.h"
#include "plandb/Naytteet.h"
#include "plandb/PlanFixture.h"
#include "plandb/Tila.h"
#include "plans/ui/Kirjanpitoruutu.h"
#include "plans/ui/frmLannoitus.h"
#include "plans/ui/frmSuunnitteluvuosi.h"
#include "plans/ui/frmTilaJaVyohyke.h"
#include "platform/db/Transaction.h"
#include "platform/session/EndSignals.h"
#include "records/ui/Muistiinpanosivu.h"
#include "shell/ui/Ohjelma.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>

namespace {

struct Lopetuspyynto {
    int signaali;
    const char* mista;
};

const Lopetuspyynto Pyynnot[] = {
    {SIGINT, "Ctrl+C in the terminal"},
    {SIGHUP, "the terminal closed"},
    {SIGTERM, "the desktop session ending"},
};

// A plan of the parcels "Pelto 0000" ... each with its main sample, long enough
// for the opening to show its progress.
void lisaaPellot(const QString& suunnitelma, int lohkoja)
{
    const auto tietokanta = platform::db::Database::open(suunnitelma);
    platform::db::Transaction tapahtuma(tietokanta);
    for (int i = 0; i < lohkoja; ++i) {
        LohkoTietue l;
        l.tauluTamaVuosi = "UUSI ";
        l.Lohko = QString("Pelto %1").arg(i, 4, 10, QChar('0'));
        l.Pala = 1.5f;
        clsColLohkonNaytteet naytteet;
        auto paanayte = std::make_shared<clsViljavuusnayte>();
        paanayte->naytNroLohkolla = 1;
        paanayte->naytOnPaanayte = true;
        naytteet.LisaaNayte(paanayte);
        qint32 avain = 0;
        ASSERT_TRUE(basTIEDOSTOT::LisaaLohkoNaytteineen(suunnitelma, l, naytteet, avain));
    }
    tapahtuma.commit();
}

// The program with a plan open on its one parcel, as a user leaves it: text
// typed on the parcel's ledger page and in the farm's memo, not yet stored.
class EndFromOutsideTest : public testing_support::PlanFixture {
protected:
    EndFromOutsideTest()
    {
        lohko = kotitilaJaPelto();
        folder.write("ARAVO2.INI", "12\n12\n7152\n9600\ntiedosto=" + plan.toUtf8() + "\n");
    }

    void avaaJaKirjoita(Ohjelma& ohjelma)
    {
        ASSERT_EQ(ohjelma.kaynnista(folder.runFolders()), shell::Kaynnistyminen::Valmis);
        ohjelma.show();
        ohjelma.mnuTiedostonimet[1]->trigger();
        QCoreApplication::processEvents();
        frmLannoitus* ikkuna = ohjelma.lannoitusikkuna();
        ASSERT_NE(ikkuna, nullptr);
        ASSERT_TRUE(ikkuna->ValitseLohkoListasta(0));
        // Typed over what was there and left in the box: nothing is stored before the parcel changes.
        const auto kirjoita = [](QWidget* ruutu, const QString& teksti) {
            QTest::keyClick(ruutu, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(ruutu, teksti);
        };
        kirjoita(ikkuna->kirjanpitosivut()->muistiinpanosivu->txtKirjanpidonMuistiinpano, "Ojat auki");
        kirjoita(ikkuna->txtTilanTamanVuodenMemo, "Kalkitse kotipelto");
        ASSERT_TRUE(QFile::exists(plandb::PlanLock::lockFilePath(plan)));
    }

    void tarkistaTallennetut()
    {
        auto kysely = db().prepare("SELECT txtMuistilappu AS a FROM KIRJANPITO WHERE fKeyLohko = ?1");
        kysely.bind(1, lohko);
        ASSERT_TRUE(kysely.next());
        EXPECT_EQ(kysely.value("a").toString(), "Ojat auki") << "the ledger page";
        QString tamaVuosi, edVuosi;
        ASSERT_TRUE(basTIEDOSTOT::LueTilanMuistiinpanot(plan, tamaVuosi, edVuosi));
        EXPECT_EQ(tamaVuosi, "Kalkitse kotipelto") << "the farm's memo";
        EXPECT_FALSE(QFile::exists(plandb::PlanLock::lockFilePath(plan))) << "the plan's lock";
        EXPECT_TRUE(folder.read("kayttaja/asetukset/ARAVO2.INI").contains("tiedosto=" + plan.toUtf8()))
            << "the settings";
    }

    qint32 lohko = 0;
};

TEST_F(EndFromOutsideTest, EachSignalClosesTheProgramWithTheLedgerPageTheMemoTheSettingsAndTheLockDone)
{
    for (const auto& [signaali, mista] : Pyynnot) {
        SCOPED_TRACE(mista);
        QFile::remove(folder.path("kayttaja/asetukset/ARAVO2.INI"));
        Ohjelma ohjelma;
        platform::session::EndSignals pyynnot;
        const shell::ui::EndFromOutside lopetus(ohjelma, pyynnot, 0);
        ASSERT_NO_FATAL_FAILURE(avaaJaKirjoita(ohjelma));

        std::raise(signaali);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !ohjelma.isVisible(); }));
        EXPECT_EQ(ohjelma.lannoitusikkuna(), nullptr);
        tarkistaTallennetut();
        EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join("\n").toStdString();
    }
}

// A dialog open when the session ends gives way as its Cancel does, and what the
// code behind it asks afterwards is answered without a box by the answer each
// question names for no one there, whichever button Enter would press.
TEST_F(EndFromOutsideTest, AnOpenDialogGivesWayAndNoOneIsAsked)
{
    Ohjelma ohjelma;
    platform::session::EndSignals pyynnot;
    const shell::ui::EndFromOutside lopetus(ohjelma, pyynnot, 0);
    ASSERT_NO_FATAL_FAILURE(avaaJaKirjoita(ohjelma));

    const struct {
        const char* kysymys;
        common::Buttons painikkeet;
        common::Answer vastaamatta;
    } kysymykset[] = {
        {"Poistetaanko lohko?", common::Buttons::YesNoDefaultNo, common::Answer::No},
        // Enter's Yes would save; a closing window goes on without.
        {"Tallenna tehdyt muutokset ?", common::Buttons::YesNoCancel, common::Answer::No},
        // Giving up the changes stores nothing; Enter would press No.
        {"Haluatko peruuttaa kaikki tekemäsi muutokset?", common::Buttons::YesNoDefaultNo, common::Answer::Yes},
        {"Tallennetaanko uudet hinnat?", common::Buttons::OkCancel, common::Answer::Cancel},
    };
    QDialog dialogi(&ohjelma);
    QList<common::Answer> vastaukset;
    QTimer::singleShot(0, &dialogi, [&] {
        std::raise(SIGTERM);
        EXPECT_TRUE(QTest::qWaitFor([&] { return platform::session::EndSignals::ending(); }));
        for (const auto& k : kysymykset)
            vastaukset << common::ask(k.kysymys, common::Icon::Question, k.painikkeet, k.vastaamatta);
    });
    EXPECT_EQ(dialogi.exec(), QDialog::Rejected);
    ASSERT_EQ(vastaukset.size(), qsizetype(std::size(kysymykset)));
    for (qsizetype i = 0; i < vastaukset.size(); ++i)
        EXPECT_EQ(vastaukset[i], kysymykset[i].vastaamatta) << kysymykset[i].kysymys;
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join("\n").toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ohjelma.isVisible(); }));
    tarkistaTallennetut();
}

// A plan opened that was not the last one used is first among the recent plans
// in the settings however the program ends.
TEST_F(EndFromOutsideTest, EveryWayOutLeavesTheOpenPlanFirstAmongTheRecentPlans)
{
    const QString muu = folder.copyTemplate("Muu.s10");
    const struct {
        const char* tie;
        std::function<void(Ohjelma&)> lopeta;
    } tiet[] = {
        {"the main window's Lopeta", [](Ohjelma& o) { o.mnuLopeta->trigger(); }},
        {"the main window's close box", [](Ohjelma& o) { o.close(); }},
        {"the plan window's Lopeta",
         [this](Ohjelma& o) {
             boxes.answer(common::Answer::Yes);
             o.lannoitusikkuna()->cmdLopeta->click();
         }},
        {"the plan window's close box, then the main window's",
         [](Ohjelma& o) {
             o.lannoitusikkuna()->aliIkkuna()->close();
             o.close();
         }},
        {"Ctrl+C in the terminal", [](Ohjelma&) { std::raise(SIGINT); }},
        {"the terminal closed", [](Ohjelma&) { std::raise(SIGHUP); }},
        {"the desktop session ending", [](Ohjelma&) { std::raise(SIGTERM); }},
    };
    for (const auto& [tie, lopeta] : tiet) {
        SCOPED_TRACE(tie);
        folder.write("ARAVO2.INI", "12\n12\n7152\n9600\ntiedosto=" + muu.toUtf8() + "\n");
        QFile::remove(folder.path("kayttaja/asetukset/ARAVO2.INI"));
        boxes.messages.clear();
        Ohjelma ohjelma;
        platform::session::EndSignals pyynnot;
        const shell::ui::EndFromOutside lopetus(ohjelma, pyynnot, 0);
        ASSERT_EQ(ohjelma.kaynnista(folder.runFolders()), shell::Kaynnistyminen::Valmis);
        ohjelma.show();
        ASSERT_TRUE(ohjelma.avaaSuunnitelma(plan));
        ASSERT_NE(ohjelma.lannoitusikkuna(), nullptr);

        lopeta(ohjelma);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !ohjelma.isVisible(); }));
        QList<QByteArray> viimeiset = folder.read("kayttaja/asetukset/ARAVO2.INI").split('\n');
        viimeiset.removeIf([](const QByteArray& rivi) { return !rivi.startsWith("tiedosto="); });
        EXPECT_EQ(viimeiset, QList<QByteArray>({"tiedosto=" + plan.toUtf8(), "tiedosto=" + muu.toUtf8()}));
        EXPECT_FALSE(QFile::exists(plandb::PlanLock::lockFilePath(plan)));
    }
}

// A moment of a long opening: a step of its progress window (from 1), the
// moment the progress window goes (its input block then lets the last events
// through), or one of its questions on screen.
struct Avaushetki {
    enum Laji { Edistyminen, EdistyminenPoissa, Kysymys } laji;
    int askel = 0; // of Edistyminen: the step, -1 the last parcel
};

// Does the work once at the moment: on a step of the progress window as it is
// set, when that window goes, or once a dialog of the kind is up.
class Hetkella : public QObject {
public:
    Hetkella(Avaushetki hetki, std::function<bool(QWidget&)> kysymys, std::function<void()> tyo)
        : hetki_(hetki), kysymys_(std::move(kysymys)), tyo_(std::move(tyo))
    {
        qApp->installEventFilter(this);
        if (hetki_.laji == Avaushetki::Kysymys) {
            kello_.setInterval(10);
            connect(&kello_, &QTimer::timeout, this, [this] {
                if (QWidget* dialogi = QApplication::activeModalWidget(); dialogi && kysymys_(*dialogi))
                    tee();
            });
            kello_.start();
        }
    }
    bool tehty() const { return tehty_; }

protected:
    bool eventFilter(QObject* kohde, QEvent* tapahtuma) override
    {
        auto* edistyminen = qobject_cast<QProgressDialog*>(kohde);
        if (!edistyminen || tapahtuma->type() != QEvent::Show || seurattu_.contains(edistyminen))
            return false;
        seurattu_ << edistyminen;
        if (hetki_.laji == Avaushetki::EdistyminenPoissa)
            connect(edistyminen, &QObject::destroyed, this, [this] { tee(); });
        if (auto* palkki = edistyminen->findChild<QProgressBar*>(); palkki && hetki_.laji == Avaushetki::Edistyminen)
            connect(palkki, &QProgressBar::valueChanged, this, [this, palkki](int arvo) {
                if (arvo >= (hetki_.askel < 0 ? palkki->maximum() : hetki_.askel) && arvo > 0)
                    tee();
            });
        return false;
    }

private:
    void tee()
    {
        if (tehty_)
            return;
        tehty_ = true;
        kello_.stop();
        tyo_();
    }

    Avaushetki hetki_;
    std::function<bool(QWidget&)> kysymys_;
    std::function<void()> tyo_;
    QTimer kello_;
    QList<QObject*> seurattu_;
    bool tehty_ = false;
};

// The session ends at a moment of a long opening, or the main window is closed
// from inside its progress: the opening stops at its next parcel or question,
// and only then does the plan window go, with the program closing through it
// as ever. Nothing of the plan is written (not even the correction of its stale
// used amounts), the plan is not among the recent plans, and its lock is gone.
TEST_F(EndFromOutsideTest, AnEndDuringALongOpeningStopsItAndClosesTheProgramWithThePlanAsItWas)
{
    const auto palauta =
        qScopeGuard([viive = common::ui::Edistyminen::Viive] { common::ui::Edistyminen::Viive = viive; });
    common::ui::Edistyminen::Viive = std::chrono::milliseconds(0);
    enum class Tila { VuosiTallessa, IlmanVuotta, IlmanTilaa };
    const auto onVuosikysymys = [](QWidget& w) { return qobject_cast<frmSuunnitteluvuosi*>(&w) != nullptr; };
    const auto onTilakysymys = [](QWidget& w) { return qobject_cast<frmTilaJaVyohyke*>(&w) != nullptr; };
    const auto eiKysymys = [](QWidget&) { return false; };
    const struct {
        const char* hetki;
        int signaali; // 0: the main window's close, from a timer inside the progress
        Tila tila;
        bool vanhentuneet; // the stored used amounts are not what the plans use
        Avaushetki avaushetki;
        std::function<bool(QWidget&)> kysymys;
    } tapaukset[] = {
        {"the first step of the progress",
         SIGTERM,
         Tila::VuosiTallessa,
         false,
         {Avaushetki::Edistyminen, 1},
         eiKysymys},
        {"halfway", SIGINT, Tila::VuosiTallessa, true, {Avaushetki::Edistyminen, 200}, eiKysymys},
        {"the last parcel", SIGHUP, Tila::VuosiTallessa, true, {Avaushetki::Edistyminen, -1}, eiKysymys},
        {"the progress window going", SIGTERM, Tila::VuosiTallessa, true, {Avaushetki::EdistyminenPoissa}, eiKysymys},
        {"the planning-year question", SIGINT, Tila::IlmanVuotta, true, {Avaushetki::Kysymys}, onVuosikysymys},
        {"the farm and zone dialog", SIGHUP, Tila::IlmanTilaa, true, {Avaushetki::Kysymys}, onTilakysymys},
        {"the main window closed halfway", 0, Tila::VuosiTallessa, true, {Avaushetki::Edistyminen, 200}, eiKysymys},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.hetki);
        boxes.messages.clear();
        const QString pitka = folder.copyTemplate(QString("Pitka%1.s10").arg(&t - tapaukset));
        ASSERT_NO_FATAL_FAILURE(lisaaPellot(pitka, 400));
        if (t.tila != Tila::IlmanTilaa) {
            ASSERT_TRUE(basTIEDOSTOT::TallennaTilatiedot(pitka, "Pitkä tila", "", 1, 0,
                                                         t.tila == Tila::VuosiTallessa ? "2026" : ""));
        }
        if (t.vanhentuneet)
            platform::db::Database::open(pitka).execute("UPDATE LANNOITTEET SET kaytetty = 5, varasto = 1");
        platform::db::Database::closeIdle();
        const QByteArray ennen = folder.read(QFileInfo(pitka).fileName());
        folder.write("ARAVO2.INI", "12\n12\n7152\n9600\ntiedosto=" + plan.toUtf8() + "\n");
        QFile::remove(folder.path("kayttaja/asetukset/ARAVO2.INI"));

        Ohjelma ohjelma;
        platform::session::EndSignals pyynnot;
        const shell::ui::EndFromOutside lopetus(ohjelma, pyynnot, 0);
        ASSERT_EQ(ohjelma.kaynnista(folder.runFolders()), shell::Kaynnistyminen::Valmis);
        ohjelma.show();
        const Hetkella hetkella(t.avaushetki, t.kysymys, [&, signaali = t.signaali] {
            if (signaali)
                std::raise(signaali);
            else // from a turn of the event loop inside the opening, as the session's end closes it
                QTimer::singleShot(0, &ohjelma, [&ohjelma] { ohjelma.close(); });
        });
        EXPECT_FALSE(ohjelma.avaaSuunnitelma(pitka));
        EXPECT_TRUE(hetkella.tehty());
        if (t.signaali) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return !ohjelma.isVisible(); }));
            QList<QByteArray> viimeiset = folder.read("kayttaja/asetukset/ARAVO2.INI").split('\n');
            viimeiset.removeIf([](const QByteArray& rivi) { return !rivi.startsWith("tiedosto="); });
            EXPECT_EQ(viimeiset, QList<QByteArray>{"tiedosto=" + plan.toUtf8()}) << "a plan never on screen";
        } else {
            // The main window's close waited for the opening, which stopped; the plan window went then.
            EXPECT_TRUE(QTest::qWaitFor([&] { return ohjelma.lannoitusikkuna() == nullptr; }));
            EXPECT_TRUE(ohjelma.close());
        }
        EXPECT_EQ(ohjelma.lannoitusikkuna(), nullptr);
        platform::db::Database::closeIdle();
        EXPECT_EQ(folder.read(QFileInfo(pitka).fileName()), ennen) << "the plan byte for byte";
        EXPECT_FALSE(QFile::exists(plandb::PlanLock::lockFilePath(pitka)));
        EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join("\n").toStdString();
    }
}

// The user's folders of a program started by a test: a home, the configuration,
// data, cache and runtime folders, in a temporary folder of the test's own.
struct Ohjelmankansiot {
    Ohjelmankansiot()
    {
        EXPECT_TRUE(kansio.isValid());
        for (const char* alikansio : {"koti", "asetukset/Aravo", "tiedot", "valimuisti", "ajo"})
            EXPECT_TRUE(juuri.mkpath(alikansio));
        QFile::setPermissions(juuri.filePath("ajo"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        ymparisto.insert("HOME", juuri.filePath("koti"));
        ymparisto.insert("XDG_CONFIG_HOME", juuri.filePath("asetukset"));
        ymparisto.insert("XDG_DATA_HOME", juuri.filePath("tiedot"));
        ymparisto.insert("XDG_CACHE_HOME", juuri.filePath("valimuisti"));
        ymparisto.insert("XDG_RUNTIME_DIR", juuri.filePath("ajo"));
    }
    QString asetukset() const { return juuri.filePath("asetukset/Aravo/ARAVO2.INI"); }
    // The running copy's lock of a program, in the runtime folder.
    bool kopionLukko(const QProcess& ohjelma) const
    {
        return QDir(juuri.filePath("ajo")).exists("aravo-kopio-" + QString::number(ohjelma.processId()) + ".lock");
    }

    QTemporaryDir kansio;
    QDir juuri{kansio.path()};
    QProcessEnvironment ymparisto = QProcessEnvironment::systemEnvironment();
};

// The recent plans of a settings file.
QList<QByteArray> viimeisetSuunnitelmat(const QString& asetukset)
{
    QFile tiedosto(asetukset);
    if (!tiedosto.open(QIODevice::ReadOnly))
        return {};
    QList<QByteArray> rivit = tiedosto.readAll().split('\n');
    rivit.removeIf([](const QByteArray& rivi) { return !rivi.startsWith("tiedosto="); });
    return rivit;
}

// Starts the program as a user starts it, in the folders given, and waits until
// its main window is on screen: its running copy's lock is there then.
void kaynnistaOhjelma(QProcess& ohjelma, const Ohjelmankansiot& kansiot)
{
    ohjelma.setProcessEnvironment(kansiot.ymparisto);
    ohjelma.setProcessChannelMode(QProcess::MergedChannels);
    ohjelma.start(QStringLiteral(ARAVO_TEST_PROGRAM_DIR) + "/aravo", {});
    ASSERT_TRUE(ohjelma.waitForStarted());
    ASSERT_TRUE(QTest::qWaitFor([&] { return kansiot.kopionLukko(ohjelma); }, 60000))
        << ohjelma.readAll().toStdString();
}

// The program itself, started as a user starts it: each signal ends it through its
// close, with a normal exit, the settings written and its running copy's lock gone.
TEST(EndFromOutsideProgramTest, TheProgramEndsNormallyOnEachSignal)
{
    for (const auto& [signaali, mista] : Pyynnot) {
        SCOPED_TRACE(mista);
        const Ohjelmankansiot kansiot;
        QProcess ohjelma;
        ASSERT_NO_FATAL_FAILURE(kaynnistaOhjelma(ohjelma, kansiot));

        ASSERT_EQ(::kill(pid_t(ohjelma.processId()), signaali), 0);
        ASSERT_TRUE(ohjelma.waitForFinished(60000));
        const std::string tuloste = ohjelma.readAll().toStdString();
        EXPECT_EQ(ohjelma.exitStatus(), QProcess::NormalExit) << tuloste;
        EXPECT_EQ(ohjelma.exitCode(), 0) << tuloste;
        EXPECT_FALSE(kansiot.kopionLukko(ohjelma));
        EXPECT_TRUE(QFile::exists(kansiot.asetukset())) << "the settings written at the close";
    }
}

// A second signal soon after the first, while the program closes or after its
// last window has gone, changes nothing: the program still ends normally and
// leaves no lock. A Ctrl+C after the session's end or a closed terminal belongs
// to that same ending, not a second Ctrl+C.
TEST(EndFromOutsideProgramTest, ASecondSignalDuringTheEndChangesNothing)
{
    const struct {
        int ensin;
        int sitten;
    } parit[] = {{SIGTERM, SIGTERM}, {SIGTERM, SIGHUP}, {SIGTERM, SIGINT}, {SIGHUP, SIGHUP}};
    // 30 ms apart: the second comes while the program closes its windows or just after.
    const int valiMs = 30;
    for (const auto& [ensin, sitten] : parit) {
        SCOPED_TRACE(std::to_string(ensin) + "+" + std::to_string(sitten));
        const Ohjelmankansiot kansiot;
        QProcess ohjelma;
        ASSERT_NO_FATAL_FAILURE(kaynnistaOhjelma(ohjelma, kansiot));

        ASSERT_EQ(::kill(pid_t(ohjelma.processId()), ensin), 0);
        // The gap between the two signals is the case itself, not a wait for anything.
        QThread::msleep(valiMs);
        ::kill(pid_t(ohjelma.processId()), sitten);
        ASSERT_TRUE(ohjelma.waitForFinished(60000));
        const std::string tuloste = ohjelma.readAll().toStdString();
        EXPECT_EQ(ohjelma.exitStatus(), QProcess::NormalExit) << tuloste;
        EXPECT_EQ(ohjelma.exitCode(), 0) << tuloste;
        EXPECT_FALSE(kansiot.kopionLukko(ohjelma));
    }
}

// The program opening a plan of 2,000 parcels gets each signal at a moment of the
// opening, from outside, while it waits there: it ends normally, the plan byte
// for byte as it was (its stale used amounts not corrected), not among the
// recent plans, with neither the plan's lock nor the running copy's left.
TEST(EndFromOutsideProgramTest, EachSignalDuringALongOpeningEndsTheProgramWithThePlanAsItWas)
{
    testing_support::TestFolder suunnitelmat;
    const QString pohja = suunnitelmat.copyTemplate("Pohja.s10");
    ASSERT_NO_FATAL_FAILURE(lisaaPellot(pohja, 2000));
    platform::db::Database::open(pohja).execute("UPDATE LANNOITTEET SET kaytetty = 5, varasto = 1");
    platform::db::Database::closeIdle();
    const struct {
        const char* hetki;
        int signaali;
    } tapaukset[] = {
        {"alku", SIGTERM}, {"puolivali", SIGINT}, {"loppu", SIGHUP}, {"kysymys", SIGTERM}, {"kysymys", SIGHUP}};
    for (const auto& [hetki, signaali] : tapaukset) {
        SCOPED_TRACE(std::string(hetki) + " " + std::to_string(signaali));
        const Ohjelmankansiot kansiot;
        const QString suunnitelma = kansiot.juuri.filePath("koti/Pitka.s10");
        ASSERT_TRUE(QFile::copy(pohja, suunnitelma));
        // The year question comes for a farm that has no planning year.
        ASSERT_TRUE(basTIEDOSTOT::TallennaTilatiedot(suunnitelma, "Pitkä tila", "", 1, 0,
                                                     QByteArray(hetki) == "kysymys" ? "" : "2026"));
        platform::db::Database::closeIdle();
        const auto tavut = [&] {
            QFile tiedosto(suunnitelma);
            return tiedosto.open(QIODevice::ReadOnly) ? tiedosto.readAll() : QByteArray();
        };
        const QByteArray ennen = tavut();
        const QString muu = kansiot.juuri.filePath("koti/Muu.s10");
        QFile asetukset(kansiot.asetukset());
        ASSERT_TRUE(asetukset.open(QIODevice::WriteOnly));
        asetukset.write("12\n12\n7152\n9600\ntiedosto=" + muu.toUtf8() + "\n");
        asetukset.close();

        QProcess ohjelma;
        ohjelma.setProcessEnvironment(kansiot.ymparisto);
        ohjelma.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        ohjelma.start(QStringLiteral(ARAVO_TEST_PROGRAM_DIR) + "/aravo_opening", {suunnitelma, hetki});
        ASSERT_TRUE(ohjelma.waitForStarted());
        QByteArrayList tuloste;
        const auto odota = [&](const QByteArray& odotettu) {
            for (;;) {
                while (ohjelma.canReadLine()) {
                    tuloste << ohjelma.readLine().trimmed();
                    if (tuloste.last() == odotettu)
                        return true;
                }
                if (!ohjelma.waitForReadyRead(120000))
                    return false;
            }
        };
        ASSERT_TRUE(odota("hetki")) << tuloste.join('\n').toStdString();

        ASSERT_EQ(::kill(pid_t(ohjelma.processId()), signaali), 0);
        ohjelma.write("\n");
        ASSERT_TRUE(ohjelma.waitForFinished(120000));
        tuloste += ohjelma.readAll().trimmed().split('\n');
        EXPECT_EQ(ohjelma.exitStatus(), QProcess::NormalExit) << tuloste.join('\n').toStdString();
        EXPECT_EQ(ohjelma.exitCode(), 0) << tuloste.join('\n').toStdString();
        EXPECT_EQ(tuloste.mid(tuloste.indexOf("hetki") + 1), QByteArrayList{"ei avattu"}) << "no message";
        EXPECT_EQ(tavut(), ennen) << "the plan byte for byte";
        EXPECT_EQ(viimeisetSuunnitelmat(kansiot.asetukset()), QList<QByteArray>{"tiedosto=" + muu.toUtf8()});
        EXPECT_FALSE(QFile::exists(plandb::PlanLock::lockFilePath(suunnitelma)));
        EXPECT_FALSE(kansiot.kopionLukko(ohjelma));
    }
}

} // namespace
