#include "plandb/Kirjoitussuoja.h"
#include "Patience.h"
#include "PlanFixture.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QScopeGuard>
#include <QSysInfo>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>

namespace {

using basTIEDOSTOT::OnkoSuunnitelmaVarattu;
using plandb::PlanLock;
using platform::db::Database;

// The refusal names the plan by the path it was asked for.
QString held(const QString& path)
{
    return QString("Suunnitelma '%1' on jo avattu toiseen ohjelmaan, sitä ei voi avata uudelleen.").arg(path);
}

using testing_support::Patience;

// Whether this process has the file open: its descriptors are links in /proc.
bool openHere(const QString& path)
{
    const QString file = QFileInfo(path).canonicalFilePath();
    if (file.isEmpty())
        return false;
    const QDir descriptors("/proc/self/fd");
    for (const QString& fd : descriptors.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        if (QFileInfo(descriptors.filePath(fd)).symLinkTarget() == file)
            return true;
    }
    return false;
}

// A second program that takes the plan's lock: the helper process.
class OtherProgram {
public:
    // Takes the plan's lock as this program does.
    explicit OtherProgram(const QString& plan) : OtherProgram(QStringList{plan}) {}
    // Holds the file by one kind of lock of the operating system: "--flock",
    // "--record", "--lockf" or "--ofd".
    OtherProgram(const QString& kind, const QString& file) : OtherProgram(QStringList{kind, file}) {}
    ~OtherProgram()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(Patience);
        }
    }

    // "locked" once it holds the lock, "refused" when it could not take it.
    QString answer()
    {
        while (!process_.canReadLine() && process_.waitForReadyRead(Patience)) {
        }
        return QString::fromUtf8(process_.readLine()).trimmed();
    }
    // Closing its input makes it release the lock and end; gives its exit code.
    int release()
    {
        process_.closeWriteChannel();
        return end();
    }
    // SIGKILL: it dies holding the lock, as in a crash.
    void crash()
    {
        process_.kill();
        end();
    }
    int end()
    {
        process_.waitForFinished(Patience);
        return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
    }

private:
    explicit OtherProgram(const QStringList& arguments)
    {
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(ARAVO_PLAN_LOCK_HOLDER, arguments);
    }

    QProcess process_;
};

class KirjoitussuojaTest : public testing_support::PlanFixture {
protected:
    QString lockFile() const { return PlanLock::lockFilePath(plan); }

    // The lock left behind is taken over without a word and then held for
    // real: another program is refused, and released, the lock file goes.
    void otetaanHaltuun()
    {
        auto lock = PlanLock::take(plan);
        ASSERT_NE(lock, nullptr);
        EXPECT_TRUE(boxes.messages.isEmpty());
        OtherProgram other(plan);
        EXPECT_EQ(other.answer(), "refused");
        lock.reset();
        EXPECT_FALSE(QFile::exists(lockFile()));
    }
};

TEST_F(KirjoitussuojaTest, AFreePlanIsFreeAndLeftAsItWas)
{
    EXPECT_EQ(PlanLock::lockFilePath(plan), plan + ".lock");
    EXPECT_EQ(OnkoSuunnitelmaVarattu(plan, true), 0);
    EXPECT_EQ(OnkoSuunnitelmaVarattu(plan, false), 0);
    EXPECT_TRUE(boxes.messages.isEmpty());
    EXPECT_FALSE(QFile::exists(lockFile()));
    EXPECT_FALSE(openHere(plan));

    // Nothing is held: another program takes the plan at once.
    OtherProgram other(plan);
    EXPECT_EQ(other.answer(), "locked");
    EXPECT_EQ(other.release(), 0);

    EXPECT_TRUE(db().hasTable("KIRJOITUSSUOJA"));
}

TEST_F(KirjoitussuojaTest, APlanHeldByAnotherProgramIsRefusedUntilReleased)
{
    OtherProgram other(plan);
    ASSERT_EQ(other.answer(), "locked");
    ASSERT_TRUE(QFile::exists(lockFile()));
    // A plan stays open for days: the age of a live program's lock never frees the plan.
    QFile lock(lockFile());
    ASSERT_TRUE(lock.open(QIODevice::ReadWrite));
    ASSERT_TRUE(lock.setFileTime(QDateTime::currentDateTimeUtc().addDays(-3), QFileDevice::FileModificationTime));
    lock.close();

    EXPECT_EQ(OnkoSuunnitelmaVarattu(plan, false), -1);
    EXPECT_TRUE(boxes.messages.isEmpty());
    EXPECT_EQ(OnkoSuunnitelmaVarattu(plan, true), -1);
    ASSERT_EQ(boxes.texts(), QStringList{held(plan)});
    EXPECT_EQ(boxes.messages[0].icon, common::Icon::Information);
    EXPECT_EQ(PlanLock::take(plan), nullptr);
    // The same file under another spelling of its path is the same plan.
    const QString link = folder.path("linkki.s10");
    ASSERT_TRUE(QFile::link(plan, link));
    EXPECT_EQ(PlanLock::take(link), nullptr);
    EXPECT_EQ(boxes.texts(), QStringList({held(plan), held(plan), held(link)}));
    EXPECT_FALSE(openHere(plan));

    EXPECT_EQ(other.release(), 0);
    EXPECT_FALSE(QFile::exists(lockFile()));
    EXPECT_EQ(OnkoSuunnitelmaVarattu(plan, true), 0);
    EXPECT_EQ(boxes.messages.size(), 3);
}

TEST_F(KirjoitussuojaTest, ALockLeftByACrashIsTakenOver)
{
    OtherProgram other(plan);
    ASSERT_EQ(other.answer(), "locked");
    other.crash();
    ASSERT_TRUE(QFile::exists(lockFile()));

    EXPECT_EQ(OnkoSuunnitelmaVarattu(plan, true), 0);
    EXPECT_TRUE(boxes.messages.isEmpty());
    EXPECT_FALSE(QFile::exists(lockFile()));
}

// A power cut between making the lock file and writing its owner leaves a file
// that names nobody: old enough, it frees the plan; a young one may be another
// program opening the plan this moment.
TEST_F(KirjoitussuojaTest, ALockFileThatNamesNoOwnerGoesStale)
{
    const auto leave = [&](const QByteArray& content, qint64 ageSeconds) {
        QFile lock(lockFile());
        EXPECT_TRUE(lock.open(QIODevice::WriteOnly | QIODevice::Truncate));
        lock.write(content);
        lock.flush(); // before the time is set, or the write would move it
        EXPECT_TRUE(
            lock.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-ageSeconds), QFileDevice::FileModificationTime));
    };
    QByteArray noise(512, '\0');
    for (qsizetype i = 0; i < noise.size(); ++i)
        noise[i] = char((i * 73 + 11) % 251 + 1);
    noise[0] = 'x'; // no owner's number first

    for (const QByteArray& content : {QByteArray(), noise}) {
        SCOPED_TRACE(content.size());
        leave(content, 1);
        EXPECT_EQ(OnkoSuunnitelmaVarattu(plan, false), -1);
        EXPECT_TRUE(QFile::exists(lockFile()));

        leave(content, 60);
        otetaanHaltuun();
    }
}

// A lock file that names another computer: a plans folder copied while a plan
// was open there, or a crash over there. Refused while a program holds it,
// taken over once nobody does.
// A lock file written on another computer: one of another name, or one of this
// computer's name but another machine id (installations from one image share
// names). Held there, the plan is refused; left behind, it is taken over.
TEST_F(KirjoitussuojaTest, ALockFromAnotherComputerIsTakenOverOnlyWhenNobodyHoldsIt)
{
    const struct {
        const char* nimi;
        QByteArray sisalto;
    } koneet[] = {
        {"another name", "4242\naravo\ntoinen-kone\n"},
        {"this name, another machine id",
         "4242\naravo\n" + QSysInfo::machineHostName().toUtf8() + "\n" + QByteArray("0123456789abcdef") + "\n0\n"},
    };
    for (const auto& kone : koneet) {
        SCOPED_TRACE(kone.nimi);
        boxes.messages.clear();
        OtherProgram other(plan);
        ASSERT_EQ(other.answer(), "locked");
        {
            QFile lock(lockFile());
            ASSERT_TRUE(lock.open(QIODevice::ReadWrite | QIODevice::Truncate));
            lock.write(kone.sisalto);
        }
        for (int yritys = 0; yritys < 2; ++yritys) {
            EXPECT_EQ(OnkoSuunnitelmaVarattu(plan, true), -1);
            EXPECT_TRUE(QFile::exists(lockFile()));
        }
        EXPECT_EQ(boxes.texts(), (QStringList{held(plan), held(plan)}));

        other.crash();
        ASSERT_TRUE(QFile::exists(lockFile()));
        boxes.messages.clear();
        otetaanHaltuun();
    }
}

// Whatever a lock file names, a program that holds it by a lock of the operating
// system has the plan: refused while the file is held by a BSD flock, a POSIX
// record lock (by fcntl or lockf, as a network folder shows another computer's
// lock) or an open-file lock, shared (a program that only reads) or exclusive,
// and the file left as it was; taken over once nobody holds it.
TEST_F(KirjoitussuojaTest, ALockFileAnyProgramHoldsIsRefusedWhateverItNames)
{
    const QByteArray host = QSysInfo::machineHostName().toUtf8();
    const QByteArray gone = "999999999"; // no process has this number
    const struct {
        const char* nimi;
        QByteArray sisalto;
    } tiedostot[] = {
        {"this computer, no machine-id line", gone + "\naravo\n" + host + "\n"},
        {"this computer, an empty machine-id line", gone + "\naravo\n" + host + "\n\n"},
        {"this computer and its machine id", gone + "\naravo\n" + host + "\n" + QSysInfo::machineUniqueId() + "\n"},
        {"this computer's name, another machine id", gone + "\naravo\n" + host + "\n0123456789abcdef\n"},
        {"another computer", "4242\naravo\ntoinen-kone\n"},
        {"no owner", ""},
    };
    const auto sisalto = [&] {
        QFile lock(lockFile());
        return lock.open(QIODevice::ReadOnly) ? lock.readAll() : QByteArray("(none)");
    };
    for (const auto& tiedosto : tiedostot) {
        SCOPED_TRACE(tiedosto.nimi);
        // Left a minute ago: old enough for a file that names no owner to count as left behind.
        const auto jata = [&] {
            QFile lock(lockFile());
            ASSERT_TRUE(lock.open(QIODevice::WriteOnly | QIODevice::Truncate));
            lock.write(tiedosto.sisalto);
            lock.flush();
            ASSERT_TRUE(
                lock.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-60), QFileDevice::FileModificationTime));
        };
        for (const char* lukko :
             {"--flock", "--flock-shared", "--record", "--record-read", "--lockf", "--ofd", "--ofd-read"}) {
            SCOPED_TRACE(lukko);
            boxes.messages.clear();
            ASSERT_NO_FATAL_FAILURE(jata());
            OtherProgram other(lukko, lockFile());
            ASSERT_EQ(other.answer(), "locked");
            EXPECT_EQ(OnkoSuunnitelmaVarattu(plan, true), -1);
            EXPECT_EQ(PlanLock::take(plan, false), nullptr);
            EXPECT_EQ(boxes.texts(), QStringList{held(plan)});
            EXPECT_EQ(sisalto(), tiedosto.sisalto) << "the holder's file is left as it was";
            EXPECT_EQ(other.release(), 0);
        }
        boxes.messages.clear();
        ASSERT_NO_FATAL_FAILURE(jata());
        otetaanHaltuun();
    }
}

// A disk with no room left for the lock file: told as a full disk. The plan
// is opened by a program of its own in a file system of its own, filled up.
TEST_F(KirjoitussuojaTest, ALockWithNoRoomOnTheDiskIsToldAsAFullDisk)
{
    // Under the common temporary folder, so that the probe reaches it as another user.
    QByteArray place = "/tmp/aravo-taysi-XXXXXX";
    ASSERT_NE(::mkdtemp(place.data()), nullptr);
    const QString mount = QString::fromLocal8Bit(place);
    const auto removeMount = qScopeGuard([&] { QDir().rmdir(mount); });
    ASSERT_TRUE(QFile(mount).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                            QFileDevice::ReadOther | QFileDevice::ExeOther));
    const QString full = mount + "/suunnitelma.s10";
    const QString script =
        QString("mount -t tmpfs -o size=256k,mode=1777 tmpfs '%1' 2>/dev/null || { echo nomount; exit 4; }; "
                "cp '%2' '%3' && chmod 666 '%3' && { dd if=/dev/zero of='%1/tayte' bs=4k 2>/dev/null; "
                "exec '%4' '%3'; }")
            .arg(mount, plan, full, ARAVO_PLAN_OPEN_PROBE);
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start("unshare", {"--mount", "--propagation", "private", "sh", "-c", script});
    ASSERT_TRUE(process.waitForFinished(Patience));
    const QString result = QString::fromUtf8(process.readLine()).trimmed();
    if (result.isEmpty() || result == "nomount" || result == "nouser")
        GTEST_SKIP() << "no file system of its own can be mounted here (" << result.toStdString() << ")";
    EXPECT_EQ(result, "refused");
    QStringList texts;
    for (const QJsonValue& text : QJsonDocument::fromJson(process.readLine()).array())
        texts << text.toString();
    ASSERT_EQ(texts.size(), 1);
    EXPECT_TRUE(texts[0].startsWith("Levyvirhe.")) << texts[0].toStdString();
    EXPECT_TRUE(texts[0].contains("3026. \"Levy on täynnä.\"")) << texts[0].toStdString();
    EXPECT_FALSE(texts[0].contains("Lukitustiedostoa")) << texts[0].toStdString();
}

// Why a lock could not be taken is told in the box its cause calls for: a lock
// file that cannot be made (a full disk, an I/O error, no rights to the folder)
// is a disk error naming the lock file, never a program error.
TEST_F(KirjoitussuojaTest, EachLockFailureIsToldInItsBox)
{
    const QString lukko = PlanLock::lockFilePath(plan);
    const auto levyvirhe = [](const QString& tiedosto, int numero, const QString& kuvaus) {
        return "Levyvirhe. Tiedostoa ei pystytä lukemaan tai tallentamaan.\rTiedosto: " + tiedosto + "\rVirhe nro.  " +
               QString::number(numero) + ". \"" + kuvaus + ".\" ";
    };
    const struct {
        common::Failure failure;
        QString told;
    } cases[] = {
        {{platform::db::TableLocked, "Suunnitelma on toisen ohjelman käytössä"}, held(plan)},
        {{platform::db::DiskFull, "Levy on täynnä"}, levyvirhe(lukko, 3026, "Levy on täynnä")},
        {{75, "Lukitustiedostoa ei voi luoda"}, levyvirhe(lukko, 75, "Lukitustiedostoa ei voi luoda")},
        {{70, "Lukitustiedostoa ei voi luoda: ei oikeuksia"},
         levyvirhe(lukko, 70, "Lukitustiedostoa ei voi luoda: ei oikeuksia")},
        {{platform::db::TableNotFound, "Taulua ei löydy: KIRJOITUSSUOJA"},
         levyvirhe(plan, 3078, "Taulua ei löydy: KIRJOITUSSUOJA")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.failure.number);
        boxes.messages.clear();
        EXPECT_FALSE(PlanLock::reportFailure(plan, c.failure));
        EXPECT_EQ(boxes.texts(), QStringList{c.told});
    }
}

TEST_F(KirjoitussuojaTest, APlanThisProgramHoldsIsRefusedToEveryone)
{
    auto lock = PlanLock::take(plan);
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(lock->planPath(), plan);
    EXPECT_TRUE(boxes.messages.isEmpty());

    // The plan window opens a plan once; a second open here is refused like another program's.
    EXPECT_EQ(PlanLock::take(plan), nullptr);
    EXPECT_EQ(OnkoSuunnitelmaVarattu(plan, true), -1);
    EXPECT_EQ(boxes.texts(), QStringList({held(plan), held(plan)}));
    OtherProgram other(plan);
    EXPECT_EQ(other.answer(), "refused");
    EXPECT_EQ(other.end(), 1);

    lock.reset();
    EXPECT_FALSE(QFile::exists(lockFile()));
    EXPECT_EQ(OnkoSuunnitelmaVarattu(plan, true), 0);
    EXPECT_EQ(boxes.messages.size(), 2);
}

TEST_F(KirjoitussuojaTest, AFileThatIsNoPlanCannotBeTested)
{
    struct Case {
        const char* what;
        std::function<QString(const testing_support::TestFolder&)> make;
        int number;
        QString description; // "<path>" stands for the file's path
    };
    const Case cases[] = {
        {"missing file", [](const auto& f) { return f.path("puuttuu.s10"); }, 3024, "Tiedostoa '<path>' ei löydy"},
        {"folder",
         [](const auto& f) {
             QDir(f.path()).mkdir("kansio.s10");
             return f.path("kansio.s10");
         },
         3024, "Tiedostoa '<path>' ei löydy"},
        {"text file", [](const auto& f) { return f.write("teksti.s10", QByteArray(2048, 'x')); }, 3343,
         "Tiedosto ei ole tietokanta"},
        {"empty file", [](const auto& f) { return f.write("tyhja.s10", ""); }, 3078, "Taulua ei löydy: KIRJOITUSSUOJA"},
        {"plan without the table",
         [](const auto& f) {
             const QString path = f.copyTemplate("vanha.s10");
             Database::open(path).execute("DROP TABLE KIRJOITUSSUOJA");
             Database::closeIdle(path);
             return path;
         },
         3078, "Taulua ei löydy: KIRJOITUSSUOJA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        boxes.messages.clear();
        const QString path = c.make(folder);
        EXPECT_EQ(OnkoSuunnitelmaVarattu(path, false), -1);
        EXPECT_TRUE(boxes.messages.isEmpty());
        EXPECT_EQ(OnkoSuunnitelmaVarattu(path, true), -1);
        ASSERT_EQ(boxes.messages.size(), 1);
        const QString kuvaus = QString(c.description).replace("<path>", path);
        // A database without the lock's table is a plan that lacks a table, and a
        // file that is no database a damaged one: the disk-error box names the file.
        if (c.number == 3078 || c.number == 3343) {
            EXPECT_EQ(boxes.messages[0].text,
                      "Levyvirhe. Tiedostoa ei pystytä lukemaan tai tallentamaan.\rTiedosto: " + path +
                          "\rVirhe nro.  " + QString::number(c.number) + ". \"" + kuvaus + ".\" ");
        } else {
            EXPECT_EQ(boxes.messages[0].text, "Virhe ohjelman toiminnassa lomakkeella 'Avaa suunnitelma'. \nKuvaus: " +
                                                  kuvaus + "\nVirheen numero: " + QString::number(c.number));
        }
        EXPECT_EQ(PlanLock::take(path, false), nullptr);
        EXPECT_FALSE(QFile::exists(PlanLock::lockFilePath(path)));
        EXPECT_FALSE(openHere(path));
    }
}

} // namespace

namespace {

// A damaged plan does not open, yet it must be held while it is repaired.
TEST_F(KirjoitussuojaTest, ALockTakenWithoutOpeningHoldsEvenAFileThatIsNoPlan)
{
    const QString damaged = folder.write("vioittunut.s10", QByteArray(4096, 'x'));
    common::Failure failure{1, "edellinen"};
    auto lock = PlanLock::takeUnopened(damaged, failure);
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(failure.number, 0);
    EXPECT_FALSE(openHere(damaged));

    EXPECT_EQ(PlanLock::takeUnopened(damaged, failure), nullptr);
    EXPECT_EQ(failure.number, platform::db::TableLocked);
    lock.reset();
    EXPECT_FALSE(QFile::exists(PlanLock::lockFilePath(damaged)));

    // A plan open in the plan window, or in another program, is refused the same way, and nothing is told.
    {
        auto open = PlanLock::take(plan);
        ASSERT_NE(open, nullptr);
        EXPECT_EQ(PlanLock::takeUnopened(plan, failure), nullptr);
        EXPECT_EQ(failure.number, platform::db::TableLocked);
    }
    OtherProgram other(plan);
    ASSERT_EQ(other.answer(), "locked");
    failure = {};
    EXPECT_EQ(PlanLock::takeUnopened(plan, failure), nullptr);
    EXPECT_EQ(failure.number, platform::db::TableLocked);
    EXPECT_TRUE(boxes.messages.isEmpty());
    EXPECT_FALSE(PlanLock::reportHeld(plan));
    EXPECT_EQ(boxes.texts(), QStringList{held(plan)});
}

} // namespace
