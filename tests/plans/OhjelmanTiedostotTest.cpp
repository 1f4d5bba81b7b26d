// The files the program holds, which no file written for the user may replace,
// and the copy of a plan under a name the user gives, which never takes the
// place of one of them.

#include "state/OhjelmanTiedostot.h"
#include "common/Korvaus.h"
#include "common/Polut.h"
#include "plandb/Kirjoitussuoja.h"
#include "plandb/WritablePlan.h"
#include "plans/Tiedostovalinta.h"
#include "support/GlobalStateFixture.h"
#include "support/TestFolder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

using Tiedostovalinta::Tarkoitus;

class OhjelmanTiedostotTest : public testing_support::GlobalStateFixture {
protected:
    OhjelmanTiedostotTest()
    {
        state().Asetukset.Ohjelmakansio = ohjelma.path() + "/";
        state().Asetukset.Tietokansio = ohjelma.path("tiedot") + "/";
        EXPECT_TRUE(QDir().mkpath(state().Asetukset.Tietokansio));
        state().Asetukset.Asetustiedosto = kirjoita(kansio.path("ARAVO2.INI"));
        state().Asetukset.YhteinenTietokanta = kirjoita(kansio.path("yhta10.db"));
        state().Asetukset.PohjaTietokanta = kirjoita(kansio.path("suunA100.mdb"));
        EXPECT_TRUE(QDir().mkpath(tila()));
        EXPECT_TRUE(QDir().mkpath(PERUS::KarttojenKansio() + "/BACKUP"));
    }
    ~OhjelmanTiedostotTest() override { QDir(PERUS::KarttojenKansio()).removeRecursively(); }

    static QString tila() { return PERUS::KarttojenKansio() + "/MAKELA"; }

    static QString kirjoita(const QString& polku, const QByteArray& tavut = "x")
    {
        QFile f(polku);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly) && f.write(tavut) == tavut.size()) << polku.toStdString();
        return polku;
    }

    testing_support::TestFolder kansio;
    testing_support::TestFolder ohjelma;
    const QString avoin = kansio.copyTemplate("avoin.s10");
    const QString vapaa = kansio.copyTemplate("vapaa.s10");
};

TEST_F(OhjelmanTiedostotTest, TheFilesTheProgramHoldsAreKnownByTheirPlace)
{
    auto pidetty = plandb::WritablePlan::open(avoin);
    ASSERT_NE(pidetty, nullptr);
    ASSERT_TRUE(QFile::link(avoin, kansio.path("linkki.s10")));
    ASSERT_TRUE(QDir().mkpath(kansio.path("ala")));
    const struct {
        const char* mika;
        QString polku;
        bool varattu;
    } tapaukset[] = {
        {"the open plan", avoin, true},
        {"the open plan by another spelling", kansio.path("ala/../avoin.s10"), true},
        {"the open plan through a link", kansio.path("linkki.s10"), true},
        {"its lock", plandb::PlanLock::lockFilePath(avoin), true},
        {"a plan no program holds", vapaa, false},
        {"the lock a free plan would have", vapaa + ".lock", false},
        {"the settings", state().Asetukset.Asetustiedosto, true},
        {"the plan list's database", state().Asetukset.YhteinenTietokanta, true},
        {"the template", state().Asetukset.PohjaTietokanta, true},
        {"a delivered file", kirjoita(ohjelma.path("suunA100.mdb")), true},
        {"a new name in the delivered files' folder", ohjelma.path("uusi.pdf"), false},
        {"a file of the user's folders within it", kirjoita(ohjelma.path("tiedot/oma.s10")), false},
        {"a map", kirjoita(tila() + "/PELLOT.dbf"), true},
        {"a map's index", kirjoita(tila() + "/PELLOT.ndx"), true},
        {"a background", kirjoita(tila() + "/tausta.BMP"), true},
        {"a file of another kind in a farm folder", kirjoita(tila() + "/muistio.s10"), false},
        {"a new name in a farm folder", tila() + "/KOPIO.dbf", false},
        {"a backup in the maps folder itself", kirjoita(PERUS::KarttojenKansio() + "/PELLOT.dbf"), false},
        {"a file in the folder BACKUP", kirjoita(PERUS::KarttojenKansio() + "/BACKUP/PELLOT.dbf"), false},
        {"a file of the user's", kirjoita(kansio.path("muistio.txt")), false},
        {"nothing", "", false},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.mika);
        const QString miksi = OhjelmanTiedostot::MiksiVarattu(t.polku);
        EXPECT_EQ(!miksi.isEmpty(), t.varattu) << miksi.toStdString();
        if (t.varattu) {
            EXPECT_TRUE(miksi.startsWith("Tiedosto '" + t.polku + "' on ")) << miksi.toStdString();
            EXPECT_TRUE(miksi.endsWith("Anna toinen nimi.")) << miksi.toStdString();
        }
    }
    // A plan held by another program is found by its lock as well; once it is
    // given back, the plan is a file like any other.
    {
        auto toinen = plandb::PlanLock::take(vapaa);
        ASSERT_NE(toinen, nullptr);
        EXPECT_FALSE(OhjelmanTiedostot::MiksiVarattu(vapaa).isEmpty());
        EXPECT_FALSE(OhjelmanTiedostot::MiksiVarattu(vapaa + ".lock").isEmpty());
    }
    EXPECT_TRUE(OhjelmanTiedostot::MiksiVarattu(vapaa).isEmpty());
    pidetty.reset();
    EXPECT_TRUE(OhjelmanTiedostot::MiksiVarattu(avoin).isEmpty());
}

// A printout replaces only a PDF file, judged by its content; a copy of a plan
// may replace another file when the user agrees.
TEST_F(OhjelmanTiedostotTest, APrintoutReplacesOnlyAPdf)
{
    const auto edellinen = common::asetaOhjelmanTiedostojenTuomari(OhjelmanTiedostot::MiksiVarattu);
    const struct {
        const char* mika;
        QString polku;
        common::Korvaaja kirjoitettava;
        bool kielletty;
    } tapaukset[] = {
        {"a new name", kansio.path("uusi.pdf"), common::Korvaaja::Tuloste, false},
        {"a PDF file", kirjoita(kansio.path("vanha.pdf"), "%PDF-1.4\n"), common::Korvaaja::Tuloste, false},
        {"a PDF file named otherwise", kirjoita(kansio.path("vanha.txt"), "%PDF-1.4\n"), common::Korvaaja::Tuloste,
         false},
        {"a plan named .pdf", kirjoita(kansio.path("plan.pdf"), "SQLite format 3"), common::Korvaaja::Tuloste, true},
        {"an empty file", kirjoita(kansio.path("tyhja.pdf"), ""), common::Korvaaja::Tuloste, true},
        {"a plan no program holds", vapaa, common::Korvaaja::Tuloste, true},
        {"the same plan for a copy", vapaa, common::Korvaaja::Kopio, false},
        {"the settings for a copy", state().Asetukset.Asetustiedosto, common::Korvaaja::Kopio, true},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.mika);
        const QString miksi = common::MiksiEiKorvata(t.polku, t.kirjoitettava);
        EXPECT_EQ(!miksi.isEmpty(), t.kielletty) << miksi.toStdString();
    }
    common::asetaOhjelmanTiedostojenTuomari(edellinen);
}

// "Tallenna uudella nimellä" refuses the name of a plan open here or in another
// program, or a plan among the delivered files, before it asks whether to
// replace the file (it takes no name of another extension); an older plan that
// nobody holds is replaced only as the question asks.
TEST_F(OhjelmanTiedostotTest, ACopyOfAPlanNeverTakesThePlaceOfAFileTheProgramHolds)
{
    auto pidetty = plandb::WritablePlan::open(avoin);
    ASSERT_NE(pidetty, nullptr);
    const QString toisessa = kansio.copyTemplate("toisessa.s10");
    auto toisenLukko = plandb::PlanLock::take(toisessa);
    ASSERT_NE(toisenLukko, nullptr);
    for (const QString& kohde : {avoin, toisessa, kirjoita(ohjelma.path("esimerkki.s10"))}) {
        SCOPED_TRACE(kohde.toStdString());
        boxes.messages.clear();
        EXPECT_TRUE(Tiedostovalinta::HyvaksyNimi(Tarkoitus::TallennaNimella, kohde, kansio.path(), ".s10").isEmpty());
        ASSERT_EQ(boxes.texts().size(), 1);
        EXPECT_TRUE(boxes.texts()[0].startsWith("Tiedosto '" + kohde + "' on ")) << boxes.texts()[0].toStdString();
    }
    boxes.messages.clear();
    boxes.answer(common::Answer::Yes);
    EXPECT_EQ(Tiedostovalinta::HyvaksyNimi(Tarkoitus::TallennaNimella, vapaa, kansio.path(), ".s10"), vapaa);
    EXPECT_EQ(boxes.texts(), QStringList{"Tiedosto on jo olemassa. Tallenna päälle?"});
}

} // namespace
