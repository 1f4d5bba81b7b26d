/*
 * Checks that working files are removed when their owner is gone and left alone otherwise. Working
 * folders and half-made maps carry the process number of the copy that made them, and the clean-up
 * at start decides by whether that process still runs. The tests therefore use real numbers: an
 * ended child, the parent process and this one.
 */
#include "maps/Tyotiedostot.h"
#include "maps/KartanPolut.h"
#include "maps/Karttakansiot.h"
#include "maps/Karttatietokanta.h"
#include "support/RecordingPresenter.h"
#include "support/TestFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace basKartta;
using testing_support::RecordingPresenter;
using testing_support::TestFolder;

// The number of a process that has ended (and been waited for).
qint64 paattynytProsessi()
{
    const pid_t lapsi = fork();
    // The child leaves with _exit so that it does not run the exit handlers or flush the buffers
    // it got from the test process.
    if (lapsi == 0)
        _exit(0);
    int tila = 0;
    // Until it is waited for, an ended child keeps its process number and could pass for a running
    // one.
    waitpid(lapsi, &tila, 0);
    return lapsi;
}

QString tamaProsessi()
{
    return QString::number(QCoreApplication::applicationPid());
}

TEST(Tyotiedostot, AtStartTheWorkOfEndedCopiesGoesAndThatOfRunningOnesStays)
{
    TestFolder folder;
    const QString temp = folder.path("tmp");
    const QString juuri = folder.path("a_kartat");
    QDir().mkpath(juuri + "/maki");
    const QString paattynyt = QString::number(paattynytProsessi());
    // The parent is sure to be another process than this one, and it normally outlives the test.
    const QString kaynnissa = QString::number(getppid());
    for (const QString& nimi : {paattynyt, kaynnissa, tamaProsessi(), QString("muu")}) {
        QDir().mkpath(temp + "/aravo-kartat-" + nimi);
        folder.write("tmp/aravo-kartat-" + nimi + "/temp.dbf", "x");
    }
    // A new map that an ended copy was making, and one being made by a running copy.
    const QStringList kesken{".aravo-uusi-" + paattynyt + "-PELTO.dbf", ".aravo-uusi-" + paattynyt + "-PELTO.ndx"};
    for (const QString& nimi : kesken)
        folder.write("a_kartat/maki/" + nimi, "x");
    folder.write("a_kartat/maki/.aravo-uusi-" + kaynnissa + "-OJA.dbf", "x");
    folder.write("a_kartat/maki/Pelto.dbf", "x");

    PoistaPaattyneidenTyotiedostot(temp, juuri);

    EXPECT_FALSE(QFileInfo::exists(temp + "/aravo-kartat-" + paattynyt));
    EXPECT_TRUE(QFileInfo::exists(temp + "/aravo-kartat-" + kaynnissa + "/temp.dbf"));
    EXPECT_TRUE(QFileInfo::exists(temp + "/aravo-kartat-" + tamaProsessi() + "/temp.dbf"));
    EXPECT_TRUE(QFileInfo::exists(temp + "/aravo-kartat-muu/temp.dbf")) << "not a folder of ours";
    for (const QString& nimi : kesken)
        EXPECT_FALSE(QFileInfo::exists(juuri + "/maki/" + nimi)) << nimi.toStdString();
    EXPECT_TRUE(QFileInfo::exists(juuri + "/maki/.aravo-uusi-" + kaynnissa + "-OJA.dbf"));
    EXPECT_TRUE(QFileInfo::exists(juuri + "/maki/Pelto.dbf"));
}

TEST(Tyotiedostot, AtExitTheCopysOwnWorkingMapsGo)
{
    // The test main gives the run a temporary folder of its own.
    const QString kansio = TyokarttojenKansio();
    // The subfolder and the file make the folder non-empty, so it goes only if its contents are
    // removed too.
    ASSERT_TRUE(QDir().mkpath(kansio + "/sisalla"));
    QFile tiedosto(kansio + "/temp1.dbf");
    ASSERT_TRUE(tiedosto.open(QIODevice::WriteOnly));
    tiedosto.close();
    PoistaOmatTyokartat();
    EXPECT_FALSE(QFileInfo::exists(kansio));
}

TEST(Tyotiedostot, ANewMapIsMadeUnderAWorkingNameThatIsNeverListedAndLeftNowhere)
{
    TestFolder folder;
    RecordingPresenter presenter;
    const QString kansio = folder.path("maki");
    QDir().mkpath(kansio);
    // What a crash of this copy left while it made the same map before.
    folder.write("maki/.aravo-uusi-" + tamaProsessi() + "-PELTO.dbf", "puolikas");
    folder.write("maki/.aravo-uusi-" + tamaProsessi() + "-PELTO.ndx", "puolikas");
    const QString polku = LuoUusiKartta("PELTO", kansio);
    ASSERT_EQ(polku, kansio + "/PELTO") << presenter.texts().join("\n").toStdString();
    // Names that begin with a dot are hidden on Unix, and without the Hidden filter a leftover
    // working file would go unnoticed.
    EXPECT_EQ(QDir(kansio).entryList(QDir::Files | QDir::Hidden, QDir::Name), (QStringList{"PELTO.dbf", "PELTO.ndx"}));
    EXPECT_TRUE(AvaaKarttaTietokanta(polku));

    folder.write("maki/.aravo-uusi-" + QString::number(paattynytProsessi()) + "-OJA.dbf", "x");
    QStringList kartat;
    // The leftover ends in .dbf as well, so the listing has to drop it by its working name. The
    // extension is matched without regard to case.
    ASSERT_TRUE(LueTiedostot(kansio, ".DBF", kartat));
    EXPECT_EQ(kartat, QStringList{"PELTO.dbf"});
    EXPECT_TRUE(presenter.texts().isEmpty()) << presenter.texts().join("\n").toStdString();
}

} // namespace
