#include "plans/Suunnitelmanteko.h"
#include "SkriptatutSiirtoikkunat.h"
#include "Vanhasuunnitelma.h"
#include "plans/Lahdesuunnitelma.h"
#include "plans/Suunnitelmanavaus.h"
#include "plans/UusiSuunnitelmatiedosto.h"
#include "plans/Versio9muunnos.h"
#include "platform/db/Database.h"
#include "platform/db/Repair.h"
#include "state/GLOBAL.h"
#include "support/FaultyDisk.h"
#include "support/GlobalStateFixture.h"
#include "support/TestFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <memory>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using platform::db::Database;
using testing_support::databaseContent;

enum class Tapa { Tyhja, Versiosta10, Versiosta9, Versiosta8, Muunnos };

const char* nimi(Tapa tapa)
{
    switch (tapa) {
    case Tapa::Tyhja:
        return "empty plan";
    case Tapa::Versiosta10:
        return "carry-over from this version";
    case Tapa::Versiosta9:
        return "carry-over from version 9";
    case Tapa::Versiosta8:
        return "carry-over from version 8";
    case Tapa::Muunnos:
        return "conversion";
    }
    return "";
}

// The template in a folder of its own, the old plans beside it, the new plans in "tilat".
class SuunnitelmantekoTest : public testing_support::GlobalStateFixture {
protected:
    SuunnitelmantekoTest() : uusi(folder.path("tilat/Uusi.s10"))
    {
        // The old plan is only read: its map links stay with it.
        ikkunat.liitokset = plans::MistaLannoiteLuetaan::LiitoksetJatetaan;
        QDir().mkpath(folder.path("tilat"));
        QFile::copy(testing_support::programFolder() + plans::PohjanNimi, folder.path(plans::PohjanNimi));
        QFile::setPermissions(folder.path(plans::PohjanNimi), QFile::ReadOwner | QFile::WriteOwner);
    }

    QString vanha(Tapa tapa) const
    {
        switch (tapa) {
        case Tapa::Tyhja:
            return {};
        case Tapa::Versiosta10: {
            const QString polku = folder.copyTemplate("Vanha.s10");
            testing_support::taytaVanhaSuunnitelma(polku);
            Database::closeIdle();
            return polku;
        }
        case Tapa::Versiosta9:
            return folder.createVersion9Plan("vanha9.s90");
        case Tapa::Muunnos:
            return folder.createVersion9Plan("muunnettava.s90");
        case Tapa::Versiosta8:
            return folder.createVersion8Plan();
        }
        return {};
    }

    bool tee(Tapa tapa, const QString& vanhaPolku, plans::TehtySuunnitelma& tehty)
    {
        plans::Suunnitelmanlahde mista{folder.path() + "/", nullptr, false, {}};
        std::unique_ptr<plans::Lahdesuunnitelma> lahde;
        if (tapa == Tapa::Muunnos) {
            mista.muunnettava = vanhaPolku;
        } else if (tapa != Tapa::Tyhja) {
            lahde = plans::AvaaLahdesuunnitelma(vanhaPolku);
            if (!lahde)
                return false;
            mista.siirrettava = lahde.get();
        }
        const bool tehtiin = plans::TeeSuunnitelma(uusi, mista, ikkunat, tehty);
        lahde.reset();
        Database::closeIdle();
        return tehtiin;
    }

    // Every entry of the new plans' folder, hidden ones too.
    QStringList tiedostot() const
    {
        return QDir(folder.path("tilat")).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }

    // Opens the plan as the plan window reads it; the texts it showed.
    QStringList avaa(const QString& polku)
    {
        boxes.messages.clear();
        EXPECT_TRUE(plans::AvaaSuunnitelma(polku, GLOBAL::state()));
        Database::closeIdle();
        return boxes.texts();
    }

    testing_support::TestFolder folder;
    testing_support::SkriptatutSiirtoikkunat ikkunat;
    QString uusi;
};

// One way of making the plan, with the old plan it needs and the plan it makes
// when nothing goes wrong.
class TekotapaTest : public SuunnitelmantekoTest, public testing::WithParamInterface<Tapa> {
protected:
    using File = testing_support::FaultyDisk::File;
    using Fault = testing_support::FaultyDisk::Fault;

    void SetUp() override
    {
        vanhaPolku = vanha(GetParam());
        if (!vanhaPolku.isEmpty())
            vanhaEnnen = folder.read(QFileInfo(vanhaPolku).fileName());
        plans::TehtySuunnitelma tehty;
        ASSERT_TRUE(tee(GetParam(), vanhaPolku, tehty)) << boxes.texts().join('|').toStdString();
        if (GetParam() != Tapa::Tyhja) {
            EXPECT_FALSE(tehty.tilanNimi.isEmpty());
        }
        kokonainen = databaseContent(uusi);
        ASSERT_TRUE(QFile::remove(uusi));
    }

    // The writes of that kind of file while the plan is made; about `enintaan`
    // of them, spread over every step, the first and the last included.
    QList<int> kohdat(testing_support::FaultyDisk& levy, File tiedosto, int enintaan)
    {
        levy.failAt(tiedosto, 0);
        plans::TehtySuunnitelma tehty;
        EXPECT_TRUE(tee(GetParam(), vanhaPolku, tehty)) << boxes.texts().join('|').toStdString();
        QFile::remove(uusi);
        const int kirjoituksia = levy.operations();
        EXPECT_GT(kirjoituksia, 0);
        const int vali = std::max(1, kirjoituksia / enintaan);
        QList<int> n;
        for (int i = 1; i < kirjoituksia; i += vali)
            n << i;
        n << kirjoituksia;
        return n;
    }

    // Under the chosen name there is the whole plan or nothing; the old plan is as it was.
    void odotaKokonainenTaiEiMitaan()
    {
        if (QFileInfo::exists(uusi)) {
            EXPECT_TRUE(platform::db::integrityCheck(uusi).isEmpty());
            EXPECT_EQ(databaseContent(uusi), kokonainen);
        }
        if (!vanhaPolku.isEmpty()) {
            EXPECT_EQ(folder.read(QFileInfo(vanhaPolku).fileName()), vanhaEnnen);
        }
    }

    QString vanhaPolku;
    QByteArray vanhaEnnen;
    QString kokonainen;
};

// A failing or full disk at a write of any step (the copy, the carry-over or the
// conversion, its check): the plan is told and nothing at all is left in its
// folder, or the plan is made whole.
TEST_P(TekotapaTest, AFailingOrFullDiskAtAnyWriteLeavesNothingButTheWholePlan)
{
    testing_support::FaultyDisk levy;
    for (const File tiedosto : {File::Database, File::Journal}) {
        int epaonnistui = 0;
        for (const int n : kohdat(levy, tiedosto, 20)) {
            const Fault vika = n % 2 ? Fault::Io : Fault::Full;
            SCOPED_TRACE(testing::Message() << (tiedosto == File::Journal ? "journal" : "database") << ", "
                                            << (vika == Fault::Io ? "EIO" : "ENOSPC") << ", write " << n);
            boxes.messages.clear();
            levy.failAt(tiedosto, n, vika);
            plans::TehtySuunnitelma tehty;
            const bool tehtiin = tee(GetParam(), vanhaPolku, tehty);
            EXPECT_TRUE(levy.failed());
            levy.heal();
            odotaKokonainenTaiEiMitaan();
            if (tehtiin) {
                EXPECT_EQ(tiedostot(), QStringList{"Uusi.s10"});
                QFile::remove(uusi);
            } else {
                ++epaonnistui;
                EXPECT_TRUE(tiedostot().isEmpty()) << tiedostot().join(", ").toStdString();
                EXPECT_FALSE(boxes.messages.isEmpty());
            }
        }
        EXPECT_GT(epaonnistui, 0);
    }
}

// The program killed at a write of any step: nothing is under the chosen name
// but the whole plan. What the killed copy left in the folder is removed when
// the plan is made again, under the same name.
TEST_P(TekotapaTest, AKillAtAnyWriteLeavesNothingUnderTheNameButTheWholePlan)
{
    testing_support::FaultyDisk levy;
    for (const File tiedosto : {File::Database, File::Journal}) {
        int tapettuja = 0;
        for (const int n : kohdat(levy, tiedosto, 12)) {
            SCOPED_TRACE(testing::Message() << (tiedosto == File::Journal ? "journal" : "database") << ", write " << n);
            Database::closeIdle();
            const pid_t lapsi = ::fork();
            ASSERT_GE(lapsi, 0);
            if (lapsi == 0) {
                levy.failAt(tiedosto, n, Fault::Kill);
                plans::TehtySuunnitelma tehty;
                ::_exit(tee(GetParam(), vanhaPolku, tehty) ? 0 : 1);
            }
            int tila = 0;
            ASSERT_EQ(::waitpid(lapsi, &tila, 0), lapsi);
            if (WIFSIGNALED(tila)) {
                EXPECT_EQ(WTERMSIG(tila), SIGKILL);
                ++tapettuja;
            } else {
                // The last write may not come in every run: then the plan is made.
                EXPECT_TRUE(WIFEXITED(tila) && WEXITSTATUS(tila) == 0);
                EXPECT_TRUE(QFileInfo::exists(uusi));
            }
            odotaKokonainenTaiEiMitaan();
            QFile::remove(uusi);

            boxes.messages.clear();
            levy.failAt(tiedosto, 0);
            plans::TehtySuunnitelma tehty;
            ASSERT_TRUE(tee(GetParam(), vanhaPolku, tehty)) << boxes.texts().join('|').toStdString();
            EXPECT_EQ(tiedostot(), QStringList{"Uusi.s10"});
            EXPECT_EQ(databaseContent(uusi), kokonainen);
            QFile::remove(uusi);
        }
        EXPECT_GT(tapettuja, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Tavat, TekotapaTest,
                         testing::Values(Tapa::Tyhja, Tapa::Versiosta10, Tapa::Versiosta9, Tapa::Versiosta8,
                                         Tapa::Muunnos),
                         [](const testing::TestParamInfo<Tapa>& tapaus) {
                             QString nimi = ::nimi(tapaus.param);
                             nimi.replace(' ', '_').replace('-', '_');
                             return nimi.toStdString();
                         });

// The name is taken by another program while the plan is being made: the plan
// is not put over it, and an old plan whose map links were to move keeps them.
TEST_F(SuunnitelmantekoTest, ANameTakenWhileThePlanIsMadeIsLeftAndTheOldPlanKeepsItsLinks)
{
    struct Valiintulo : testing_support::SkriptatutSiirtoikkunat {
        std::optional<QString> kysySuunnitteluvuosi() override
        {
            QFile toinen(polku);
            EXPECT_TRUE(toinen.open(QIODevice::NewOnly));
            toinen.write("toisen ohjelman tiedosto");
            return SkriptatutSiirtoikkunat::kysySuunnitteluvuosi();
        }
        QString polku;
    } valiintulo;
    valiintulo.polku = uusi;
    valiintulo.liitokset = plans::MistaLannoiteLuetaan::LiitoksetSiirretaan;
    const QString vanhaPolku = vanha(Tapa::Versiosta9);
    const QByteArray ennen = folder.read("vanha9.s90");

    const auto lahde = plans::AvaaLahdesuunnitelma(vanhaPolku);
    ASSERT_TRUE(lahde);
    plans::TehtySuunnitelma tehty;
    EXPECT_FALSE(plans::TeeSuunnitelma(uusi, {folder.path() + "/", lahde.get(), false, {}}, valiintulo, tehty));
    Database::closeIdle();
    EXPECT_EQ(valiintulo.liitoskysymyksia, 1) << "the old plan has links to move";
    EXPECT_EQ(boxes.texts(), QStringList{"Antamasi nimi on jo käytössä. Muuta nimeä tai kansiota."});
    EXPECT_EQ(tiedostot(), QStringList{"Uusi.s10"});
    EXPECT_EQ(folder.read("tilat/Uusi.s10"), QByteArray("toisen ohjelman tiedosto"));
    EXPECT_EQ(folder.read("vanha9.s90"), ennen);
}

// The damage given to a plan of the previous version: a value no plan of this
// program holds, in every column of the manure types, or a flaw of the file.
struct Vahinko {
    const char* nimi;
    QVariant arvo;            // into every column of lantalajit in turn
    QStringList kiellettavat; // what must be refused at least
};

const Vahinko Vahingot[] = {
    {"Null", QVariant(), {"nimi", "KokonaisN", "NPit", "varastoM3"}},
    {"1e308", 1e308, {"KokonaisN", "varastoM3"}},
    {"-1e308", -1e308, {"KokonaisN", "varastoM3"}},
    {"100 kB text", QString(100 * 1024, 'x'), {}},
    {"2^63-1", std::numeric_limits<qint64>::max(), {"varastoM3", "PnHyvaksikayttoPros"}},
    {"flaw", QVariant(), {"no in-use table", "cut by its last byte"}},
};

class VahingoittunutSuunnitelmaTest : public SuunnitelmantekoTest, public testing::WithParamInterface<int> {};

// What the conversion makes from a damaged plan of the previous version opens in
// the plan window; a plan whose converted copy would not, or that the engine's
// check finds damaged, is refused naming the file, and nothing is made. Its
// parcels still carry over into a plan that opens, and the old plan is only read.
TEST_P(VahingoittunutSuunnitelmaTest, IsConvertedOnlyIntoAPlanThatOpensButItsParcelsCarryOver)
{
    const Vahinko& vahinko = Vahingot[GetParam()];
    QMap<QString, std::function<void(const QString&)>> vauriot;
    if (QString(vahinko.nimi) == "flaw") {
        vauriot["no in-use table"] = [](const QString& polku) {
            Database::open(polku).execute("DROP TABLE KIRJOITUSSUOJA");
        };
        vauriot["cut by its last byte"] = [](const QString& polku) {
            ASSERT_TRUE(QFile::resize(polku, QFileInfo(polku).size() - 1));
        };
    } else {
        const QString malli = folder.createVersion9Plan("malli.s90");
        for (const QString& sarake : Database::open(malli).columns("lantalajit")) {
            vauriot[sarake] = [sarake, arvo = vahinko.arvo](const QString& polku) {
                Database::open(polku)
                    .prepare(QString("UPDATE lantalajit SET \"%1\" = ?1").arg(sarake))
                    .bind(1, arvo)
                    .execute();
            };
        }
        Database::closeIdle();
    }

    QStringList kielletyt;
    for (auto v = vauriot.cbegin(); v != vauriot.cend(); ++v) {
        SCOPED_TRACE(v.key().toStdString());
        QFile::remove(folder.path("vanha.s90"));
        const QString vanhaPolku = folder.createVersion9Plan();
        try {
            v.value()(vanhaPolku);
        } catch (const std::exception&) {
            continue; // a value the column does not take
        }
        Database::closeIdle();
        const QByteArray ennen = folder.read("vanha.s90");

        boxes.messages.clear();
        plans::TehtySuunnitelma tehty;
        if (tee(Tapa::Muunnos, vanhaPolku, tehty)) {
            EXPECT_EQ(tiedostot(), QStringList{"Uusi.s10"});
            EXPECT_TRUE(avaa(uusi).isEmpty()) << boxes.texts().join('|').toStdString();
        } else {
            kielletyt << v.key();
            EXPECT_TRUE(tiedostot().isEmpty()) << tiedostot().join(", ").toStdString();
            ASSERT_EQ(boxes.messages.size(), 1) << boxes.texts().join('|').toStdString();
            EXPECT_TRUE(boxes.messages[0].text.startsWith(plans::MuuntoEiOnnistu(vanhaPolku, "")))
                << boxes.messages[0].text.toStdString();
            EXPECT_EQ(boxes.messages[0].icon, common::Icon::Warning);
        }
        QFile::remove(uusi);
        EXPECT_EQ(folder.read("vanha.s90"), ennen);

        boxes.messages.clear();
        ASSERT_TRUE(tee(Tapa::Versiosta9, vanhaPolku, tehty)) << boxes.texts().join('|').toStdString();
        EXPECT_TRUE(avaa(uusi).isEmpty()) << boxes.texts().join('|').toStdString();
        QFile::remove(uusi);
        EXPECT_EQ(folder.read("vanha.s90"), ennen);
    }
    for (const QString& kiellettava : vahinko.kiellettavat)
        EXPECT_TRUE(kielletyt.contains(kiellettava)) << kiellettava.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Vahingot, VahingoittunutSuunnitelmaTest, testing::Range(0, int(std::size(Vahingot))),
                         [](const testing::TestParamInfo<int>& tapaus) {
                             QString nimi = Vahingot[tapaus.param].nimi;
                             nimi.replace(QRegularExpression("[^A-Za-z0-9]"), "_");
                             return nimi.toStdString();
                         });

} // namespace
