// The commands that copy a plan or a map under a name the user gave, on a disk
// that fails them: each fault is told once, in the disk-error box naming the
// file being written, never in the program-error box; nothing is left beside
// that file, and an older file of its name stays byte for byte.
#include "common/ScopedEnvironment.h"
#include "maps/Karttakansiot.h"
#include "maps/Karttatietokanta.h"
#include "maps/Kodit.h"
#include "maps/Otsikkotietueet.h"
#include "maps/TestiSuunnitelma.h"
#include "maps/UusiKarttaMalli.h"
#include "plans/Lahdesuunnitelma.h"
#include "plans/SkriptatutSiirtoikkunat.h"
#include "plans/SuunMuutosMalli.h"
#include "plans/Suunnitelmanteko.h"
#include "plans/Tiedostovalinta.h"
#include "plans/UusiSuunnitelmatiedosto.h"
#include "plans/Vanhasuunnitelma.h"
#include "plans/Versiot.h"
#include "platform/db/Database.h"
#include "platform/files/WholeFile.h"
#include "support/AnotherUser.h"
#include "support/Bitmaps.h"
#include "support/FaultyDisk.h"
#include "support/GlobalStateFixture.h"
#include "support/TestFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace {

using platform::db::Database;
using platform::files::InjectedFailure;
using testing_support::FaultyDisk;

// The sources in a folder of their own: the template, a plan of this version
// and of the two before it, and a farm's map in the home's maps folder. The
// copies go to another folder, which a fault may make read-only.
class KopioidenLevyvirheetTest : public testing_support::GlobalStateFixture {
protected:
    KopioidenLevyvirheetTest()
    {
        ikkunat.liitokset = plans::MistaLannoiteLuetaan::LiitoksetJatetaan;
        QFile::copy(testing_support::programFolder() + plans::PohjanNimi, lahteet.path(plans::PohjanNimi));
        QFile::setPermissions(lahteet.path(plans::PohjanNimi), QFile::ReadOwner | QFile::WriteOwner);
        testing_support::taytaVanhaSuunnitelma(suunnitelma);
        Database::closeIdle();

        basKartta::UnohdaKarttojenKansio();
        const QString tila = lahteet.path("koti/a_kartat/maki");
        QDir().mkpath(tila);
        const QString kuva = lahteet.write("koti/a_kartat/maki/pelto.bmp", testing_support::bmpTiedosto());
        const QString kartta = basKartta::LuoUusiKartta("PELTO", tila);
        EXPECT_TRUE(basKartta::TallennaTaustakartanNimi(kartta, kuva));
        Database::closeIdle();
    }
    ~KopioidenLevyvirheetTest() override { basKartta::UnohdaKarttojenKansio(); }

    // A new plan made as "Uusi…" makes it: empty, carried over or converted.
    bool uusi(const QString& kohde, const QString& vanha, bool muunnos)
    {
        plans::Suunnitelmanlahde mista{lahteet.path(), nullptr, false, {}};
        std::unique_ptr<plans::Lahdesuunnitelma> lahde;
        if (muunnos) {
            mista.muunnettava = vanha;
        } else if (!vanha.isEmpty()) {
            lahde = plans::AvaaLahdesuunnitelma(vanha);
            if (!lahde)
                return false;
            mista.siirrettava = lahde.get();
        }
        plans::TehtySuunnitelma tehty;
        return plans::TeeSuunnitelma(kohde, mista, ikkunat, tehty);
    }

    // The backup "Korjaa suunnitelman tietokanta" makes first, under the name given.
    bool varmuuskopio(const QString& kohde)
    {
        SuunMuutosMalli::Palvelut palvelut;
        palvelut.KysyVarmuuskopio = [&](const QString&, const QString&) { return kohde; };
        SuunMuutosMalli malli(lahteet.path("yhta10.db"), lahteet.path(), palvelut);
        return malli.VarmuuskopioiKorjattava(suunnitelma);
    }

    // The plan list's "Palauta varmuuskopio" of the plan into the copies'
    // folder; whether it was restored.
    bool palautus()
    {
        if (!QFile::exists(lahteet.path("yhta10.db"))) {
            QFile::copy(testing_support::programFolder() + "yhta10.db", lahteet.path("yhta10.db"));
            QFile::setPermissions(lahteet.path("yhta10.db"), QFile::ReadOwner | QFile::WriteOwner);
        }
        SuunMuutosMalli::Palvelut palvelut;
        palvelut.SelaaSuunnitelma = [&] { return suunnitelma; };
        SuunMuutosMalli malli(lahteet.path("yhta10.db"), kohteet.path(), palvelut);
        malli.valitseToiminto(SuunMuutosMalli::PalautaKopio);
        if (QFile::exists(kohteet.path(QFileInfo(suunnitelma).fileName())))
            boxes.answer(common::Answer::Yes);
        return malli.Hyvaksy() == SuunMuutosMalli::Tulos::Sulje && boxes.texts().isEmpty();
    }

    // The map's "Kopio" of the farm's one map, over an older backup; whether it was made.
    bool kartanKopio(const QString& kohde)
    {
        testing_support::TestiSuunnitelma kartanSuunnitelma(suunnitelma);
        maps::UusiKarttaMalli::Ikkuna ikkuna;
        ikkuna.tallennaTiedosto = [&](const QString&, const QString&) { return kohde; };
        maps::UusiKarttaMalli malli(maps::UusiKarttaMalli::Tila::Hallinta, {}, &kartanSuunnitelma, ikkuna);
        EXPECT_TRUE(malli.alusta());
        malli.valitseTila(0);
        if (QFile::exists(kohde))
            boxes.answer(common::Answer::Yes);
        malli.cmdKopioi();
        return boxes.texts().value(boxes.texts().size() - 1).startsWith("Varmuuskopiointi suoritettu.");
    }

    // Puts the folder back as it was: what was added goes, what changed gets its bytes back.
    static void palauta(const QString& kansio, const QMap<QString, QByteArray>& sisalto)
    {
        for (const QString& nimi : testing_support::kansionSisalto(kansio).keys()) {
            if (!sisalto.contains(nimi))
                QFile::remove(kansio + nimi);
        }
        for (auto t = sisalto.cbegin(); t != sisalto.cend(); ++t) {
            QFile tiedosto(kansio + t.key());
            ASSERT_TRUE(tiedosto.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_EQ(tiedosto.write(t.value()), t.value().size());
        }
    }

    testing_support::TestFolder lahteet;
    testing_support::TestFolder kohteet;
    common_tests::ScopedEnvironment koti{"HOME", QFile::encodeName(lahteet.path("koti"))};
    testing_support::SkriptatutSiirtoikkunat ikkunat;
    const QString suunnitelma = lahteet.copyTemplate("Tila.s10");
};

TEST_F(KopioidenLevyvirheetTest, EveryFaultOfTheDiskIsToldNamingTheFileBeingWritten)
{
    const QString versioton = kohteet.copyTemplate("Oma.s10");
    const QString vanha9 = lahteet.createVersion9Plan("vanha9.s90");
    const QString vanha8 = lahteet.createVersion8Plan("vanha8.s80");
    Database::closeIdle();
    const QString uusiNimi = kohteet.path("Uusi.s10");
    const QString karttaKohde = kohteet.path("PELTO.dbf");
    ASSERT_TRUE(kartanKopio(karttaKohde)) << boxes.texts().join('|').toStdString();
    kohteet.write("Kopio.s10", "aiemmin tallennettu kopio");

    const struct {
        const char* komento;
        QString kohde;
        std::function<bool()> aja; // whether the file was made
    } komennot[] = {
        {"Versio", kohteet.path("A_Oma.s10"),
         [&] { return plans::KopioiVersioksi(versioton, kohteet.path("A_Oma.s10")); }},
        {"save-as over an older file", kohteet.path("Kopio.s10"),
         [&] { return !Tiedostovalinta::KopioiSuunnitelma(suunnitelma, kohteet.path("Kopio.s10")).isEmpty(); }},
        {"a new empty plan", uusiNimi, [&] { return uusi(uusiNimi, {}, false); }},
        {"a new plan carried over from this version", uusiNimi, [&] { return uusi(uusiNimi, suunnitelma, false); }},
        {"a new plan carried over from version 9", uusiNimi, [&] { return uusi(uusiNimi, vanha9, false); }},
        {"a new plan carried over from version 8", uusiNimi, [&] { return uusi(uusiNimi, vanha8, false); }},
        {"a plan of version 9 converted", uusiNimi, [&] { return uusi(uusiNimi, vanha9, true); }},
        {"the backup before a repair", kohteet.path("Varmuus.s10"),
         [&] { return varmuuskopio(kohteet.path("Varmuus.s10")); }},
        {"the map's Kopio over an older backup", karttaKohde, [&] { return kartanKopio(karttaKohde); }},
        {"the plan list's Palauta", kohteet.path("Tila.s10"), [&] { return palautus(); }},
    };
    enum class Vika { TaysiLevy, VainLuku, KirjoitusEIO, ViimeinenTallennusEIO };
    const struct {
        const char* vika;
        Vika laji;
    } viat[] = {
        {"a full disk", Vika::TaysiLevy},
        {"a folder that takes no file", Vika::VainLuku},
        {"EIO at a write", Vika::KirjoitusEIO},
        {"EIO at the last flush", Vika::ViimeinenTallennusEIO},
    };
    for (const auto& k : komennot) {
        // On a sound disk the command makes its file, saying what it says on its
        // way (a question, a notice of the plan carried over); only that may come
        // before the fault's box.
        SCOPED_TRACE(k.komento);
        boxes.messages.clear();
        const auto alussa = testing_support::kansionSisalto(kohteet.path());
        ASSERT_TRUE(k.aja()) << boxes.texts().join('|').toStdString();
        Database::closeIdle();
        const QStringList matkalla = boxes.texts();
        ASSERT_NO_FATAL_FAILURE(palauta(kohteet.path(), alussa));
        for (const auto& v : viat) {
            SCOPED_TRACE(v.vika);
            boxes.messages.clear();
            Database::closeIdle();
            const auto ennen = testing_support::kansionSisalto(kohteet.path());
            const auto lahteetEnnen = testing_support::kansionSisalto(lahteet.path());
            bool tehtiin = true;
            {
                // The database engine's writes meet the faulty disk, the files
                // copied byte by byte the injected failure; the first met fails.
                std::optional<FaultyDisk> levy;
                std::optional<testing_support::AnotherUser> toinen;
                InjectedFailure vika = InjectedFailure::None;
                switch (v.laji) {
                case Vika::TaysiLevy:
                    levy.emplace().failAt(FaultyDisk::File::Database, 1, FaultyDisk::Fault::Full);
                    vika = InjectedFailure::DiskFull;
                    break;
                case Vika::VainLuku:
                    toinen.emplace(kohteet.path(), QStringList{lahteet.path()});
                    ASSERT_TRUE(toinen->ok()) << "the copies' folder cannot be made read-only to this process";
                    break;
                case Vika::KirjoitusEIO:
                    levy.emplace().failAt(FaultyDisk::File::Database, 1, FaultyDisk::Fault::Io);
                    vika = InjectedFailure::IoAtWrite;
                    break;
                case Vika::ViimeinenTallennusEIO:
                    vika = InjectedFailure::IoAtLastFlush;
                    break;
                }
                const InjectedFailure entinen = platform::files::setInjectedFailure(vika);
                tehtiin = k.aja();
                platform::files::setInjectedFailure(entinen);
                Database::closeIdle();
            }
            EXPECT_FALSE(tehtiin);
            const QStringList sanotut = boxes.texts();
            ASSERT_FALSE(sanotut.isEmpty());
            for (const QString& sanottu : sanotut.mid(0, sanotut.size() - 1))
                EXPECT_TRUE(matkalla.contains(sanottu)) << sanottu.toStdString();
            const QString levyvirhe = sanotut.last();
            EXPECT_TRUE(levyvirhe.startsWith("Levyvirhe. Tiedostoa ei pystytä lukemaan tai tallentamaan."))
                << levyvirhe.toStdString();
            EXPECT_TRUE(levyvirhe.contains(k.kohde)) << levyvirhe.toStdString();
            EXPECT_FALSE(levyvirhe.contains("/." + QFileInfo(k.kohde).fileName())) << "no temporary file's name";
            EXPECT_EQ(testing_support::kansionSisalto(kohteet.path()), ennen) << "nothing beside, the older as it was";
            EXPECT_EQ(testing_support::kansionSisalto(lahteet.path()), lahteetEnnen) << "the sources as they were";
        }
    }
}

} // namespace
