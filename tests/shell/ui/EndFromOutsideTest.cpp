#include "shell/ui/EndFromOutside.h"
#include "common/Ohjelmakopiot.h"
#include "plandb/Kirjoitussuoja.h"
#include "plandb/Naytteet.h"
#include "plandb/PlanFixture.h"
#include "plandb/Tila.h"
#include "plans/ui/Kirjanpitoruutu.h"
#include "plans/ui/frmLannoitus.h"
#include "platform/session/EndSignals.h"
#include "records/ui/Muistiinpanosivu.h"
#include "shell/ui/Ohjelma.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>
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

// The program with a plan open on its one parcel, as a user leaves it: text
// typed on the parcel's ledger page and in the farm's memo, not yet stored.
class EndFromOutsideTest : public testing_support::PlanFixture {
protected:
    EndFromOutsideTest()
    {
        folder.copyReferenceDatabases();
        EXPECT_TRUE(basTIEDOSTOT::TallennaTilatiedot(plan, "Kotitila", "", 0, 0, "2026"));
        lohko = lisaaLohko("Kotipelto", "1234567890", "1", 2.0f);
        clsColLohkonNaytteet naytteet = samples(1);
        EXPECT_TRUE(basTIEDOSTOT::TallennaLohkonNaytteet(plan, lohko, naytteet));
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
// code behind it asks afterwards is answered by its safe default without a box.
TEST_F(EndFromOutsideTest, AnOpenDialogGivesWayAndNoOneIsAsked)
{
    Ohjelma ohjelma;
    platform::session::EndSignals pyynnot;
    const shell::ui::EndFromOutside lopetus(ohjelma, pyynnot, 0);
    ASSERT_NO_FATAL_FAILURE(avaaJaKirjoita(ohjelma));

    QDialog dialogi(&ohjelma);
    std::optional<common::Answer> vastaus;
    QTimer::singleShot(0, &dialogi, [&] {
        std::raise(SIGTERM);
        EXPECT_TRUE(QTest::qWaitFor([&] { return platform::session::EndSignals::ending(); }));
        vastaus = common::show("Poistetaanko lohko?", common::Icon::Question, common::Buttons::YesNoDefaultNo);
    });
    EXPECT_EQ(dialogi.exec(), QDialog::Rejected);
    EXPECT_EQ(vastaus, common::Answer::No);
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

// The program itself, started as a user starts it: each signal ends it through its
// close, with a normal exit, the settings written and its running copy's lock gone.
TEST(EndFromOutsideProgramTest, TheProgramEndsNormallyOnEachSignal)
{
    for (const auto& [signaali, mista] : Pyynnot) {
        SCOPED_TRACE(mista);
        QTemporaryDir kansio;
        ASSERT_TRUE(kansio.isValid());
        const QDir juuri(kansio.path());
        for (const char* alikansio : {"koti", "asetukset", "tiedot", "valimuisti", "ajo"})
            ASSERT_TRUE(juuri.mkpath(alikansio));
        QFile::setPermissions(juuri.filePath("ajo"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QProcessEnvironment ymparisto = QProcessEnvironment::systemEnvironment();
        ymparisto.insert("HOME", juuri.filePath("koti"));
        ymparisto.insert("XDG_CONFIG_HOME", juuri.filePath("asetukset"));
        ymparisto.insert("XDG_DATA_HOME", juuri.filePath("tiedot"));
        ymparisto.insert("XDG_CACHE_HOME", juuri.filePath("valimuisti"));
        ymparisto.insert("XDG_RUNTIME_DIR", juuri.filePath("ajo"));
        const QDir ajo(juuri.filePath("ajo"));

        QProcess ohjelma;
        ohjelma.setProcessEnvironment(ymparisto);
        ohjelma.setProcessChannelMode(QProcess::MergedChannels);
        ohjelma.start(QStringLiteral(ARAVO_TEST_PROGRAM_DIR) + "/aravo", {});
        ASSERT_TRUE(ohjelma.waitForStarted());
        // Its running copy's lock is there once the main window is on screen.
        const QString lukko = "aravo-kopio-" + QString::number(ohjelma.processId()) + ".lock";
        ASSERT_TRUE(QTest::qWaitFor([&] { return ajo.exists(lukko); }, 60000)) << ohjelma.readAll().toStdString();

        ASSERT_EQ(::kill(pid_t(ohjelma.processId()), signaali), 0);
        ASSERT_TRUE(ohjelma.waitForFinished(60000));
        const std::string tuloste = ohjelma.readAll().toStdString();
        EXPECT_EQ(ohjelma.exitStatus(), QProcess::NormalExit) << tuloste;
        EXPECT_EQ(ohjelma.exitCode(), 0) << tuloste;
        EXPECT_FALSE(ajo.exists(lukko));
        EXPECT_TRUE(QFile::exists(juuri.filePath("asetukset/Aravo/ARAVO2.INI"))) << "the settings written at the close";
    }
}

} // namespace
