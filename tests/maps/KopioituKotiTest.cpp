#include "common/ScopedEnvironment.h"
#include "maps/KartanPolut.h"
#include "maps/KarttaMalli.h"
#include "maps/Karttakansiot.h"
#include "maps/Karttakomento.h"
#include "maps/Kodit.h"
#include "maps/Kohdemuokkaus.h"
#include "maps/Kuviokomento.h"
#include "maps/Kuviotyokalut.h"
#include "maps/LiitosMalli.h"
#include "maps/LiitosTestikartta.h"
#include "maps/Tekstikomennot.h"
#include "maps/UusiKarttaMalli.h"
#include "platform/db/Database.h"
#include "support/AnotherUser.h"
#include "support/RecordingMapControl.h"
#include "support/RecordingPresenter.h"
#include "support/TestFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <tuple>

namespace {

using common::Answer;
using testing_support::AnotherUser;
using testing_support::kansionSisalto;
using testing_support::LiitosSuunnitelma;
using testing_support::RecordingMapControl;
using testing_support::RecordingPresenter;
using testing_support::TestFolder;

// The map "Pellot" and the map "Toinen" of the farm "makela", each with its
// background in the farm folder and its scale, made under the home `koti`.
void teeKartat(const TestFolder& kansio, const QString& koti)
{
    const common_tests::ScopedEnvironment kotina{"HOME", QFile::encodeName(koti)};
    for (const QString nimi : {"Pellot", "Toinen"}) {
        const QString polku = testing_support::teeLiitoskartta(kansio, "makela", nimi);
        const QString kuva = basKartta::KarttojenKansionPolku() + "/makela/" + nimi.toLower() + ".bmp";
        ASSERT_TRUE(QFile::copy(kansio.path("makela" + nimi + ".bmp"), kuva));
        ASSERT_TRUE(basKartta::TallennaTaustakartanNimi(polku, kuva));
        platform::mapcad::MapDatabase kartta = platform::mapcad::MapDatabase::open(polku);
        ASSERT_TRUE(basKartta::TallennaOtsikkotietue(kartta, "1", {"500", "250", {}, {}, {}, {}}));
    }
}

// The plan in a folder of its own, which the test can give to another user
// without the homes beside it.
QString suunnitelmaKansiossa(const TestFolder& kansio)
{
    QDir().mkpath(kansio.path("suunnitelmat"));
    return kansio.copyTemplate("suunnitelmat/suunnitelma.s10");
}

// What the test goes on writing as a user who may only read the old home:
// this home, the plan's folder and the program's working maps.
QStringList kirjoitettavat(const TestFolder& kansio, const QString& koti)
{
    QDir().mkpath(basKartta::TyokarttojenKansio());
    return {koti, kansio.path("suunnitelmat"), basKartta::TyokarttojenKansio()};
}

// A home copied to another path (a longer one, spelled in another case), the
// plan's links stored under the old home: parcel 1 and 2 on "Pellot", parcel 3
// on "Toinen". This home's "Pellot" differs from the old one by a fourth
// parcel, so that which file is read shows.
class KopioituKotiTest : public ::testing::Test {
protected:
    KopioituKotiTest()
    {
        basKartta::UnohdaKarttojenKansio();
        teeKartat(kansio, vanha);
        auto& liitokset = suunnitelma.mcolKarttojenLiitokset();
        for (const auto& [lohko, kartta, kuvio] :
             {std::tuple(1, "Pellot", "F0000001"), std::tuple(2, "Pellot", "F0000002"),
              std::tuple(3, "Toinen", "F0000001")})
            EXPECT_TRUE(liitokset.LisaaLiitos(lohko, vanha + "/a_kartat/makela/" + kartta + ".dbf", kuvio));
        EXPECT_TRUE(suunnitelma.TallennaKartanAvaimet());
        liitokset.PoistaKaikkiLiitokset();
        testing_support::kopioiKansio(vanha, uusi);
        platform::mapcad::MapDatabase kartta = platform::mapcad::MapDatabase::open(tamanPellot);
        testing_support::nelio(kartta, "LOHKOT", "F0000004", 300, 0, 100);
    }
    ~KopioituKotiTest() override
    {
        platform::db::Database::closeIdle();
        basKartta::UnohdaKarttojenKansio();
    }

    QStringList linkkienPolut(const QList<clsKartanAvaimet>& liitokset) const
    {
        QStringList polut;
        for (const clsKartanAvaimet& l : liitokset)
            polut << QString::number(l.lFKeyLohko) + " " + l.sKartanPolkunimi;
        return polut;
    }

    TestFolder kansio;
    QString vanha = kansio.path("koti/maija");
    QString uusi = kansio.path("Varmuuskopiot/Palautettu/KOTI/maija");
    QString tamanPellot = uusi + "/a_kartat/makela/Pellot";
    QString tamanToinen = uusi + "/a_kartat/makela/Toinen";
    RecordingPresenter esitys;
    RecordingMapControl ohjain;
    LiitosSuunnitelma suunnitelma{suunnitelmaKansiossa(kansio)};
};

// The old home left in place, writable or readable only, or gone before the
// plan opened or after its links were read: whatever becomes of it, the map
// window, "Liitä / Aravo", the parcel and map deletions and the emptying of a
// map all work on this home's maps; the farm of the links is this home's; the
// links are stored with this home's paths; nothing of the old home is written.
TEST_F(KopioituKotiTest, ThisHomesMapsAreShownDrawnIntoAndLinkedWhateverBecomesOfTheOldHome)
{
    enum class Vanha { Jaa, VainLuettava, PoistettuEnnen, PoistettuKesken };
    const struct {
        const char* mika;
        Vanha vanhaKoti;
    } tapaukset[] = {
        {"the old home left writable", Vanha::Jaa},
        {"the old home readable only", Vanha::VainLuettava},
        {"the old home gone before the plan opened", Vanha::PoistettuEnnen},
        {"the old home gone after the links were read", Vanha::PoistettuKesken},
    };
    const QString suunnitelmaAlussa = kansio.path("alussa.s10");
    platform::db::Database::closeIdle();
    ASSERT_TRUE(QFile::copy(suunnitelma.pubDBPolku(), suunnitelmaAlussa));
    const QString tamaKotiAlussa = kansio.path("tama-koti-alussa");
    ASSERT_NO_FATAL_FAILURE(testing_support::kopioiKansio(uusi, tamaKotiAlussa));
    const auto vanhanKartat = kansionSisalto(vanha + "/a_kartat");

    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.mika);
        platform::db::Database::closeIdle();
        ASSERT_TRUE(QFile::remove(suunnitelma.pubDBPolku()));
        ASSERT_TRUE(QFile::copy(suunnitelmaAlussa, suunnitelma.pubDBPolku()));
        ASSERT_TRUE(QDir(uusi).removeRecursively());
        ASSERT_NO_FATAL_FAILURE(testing_support::kopioiKansio(tamaKotiAlussa, uusi));
        if (t.vanhaKoti == Vanha::PoistettuEnnen) {
            ASSERT_TRUE(QDir(vanha).rename(vanha, vanha + "-pois"));
        }
        const common_tests::ScopedEnvironment tamaKoti{"HOME", QFile::encodeName(uusi)};
        basKartta::UnohdaKarttojenKansio();
        std::optional<AnotherUser> toinen;
        if (t.vanhaKoti == Vanha::VainLuettava) {
            toinen.emplace(vanha, kirjoitettavat(kansio, uusi));
            if (!toinen->ok())
                GTEST_SKIP() << "this user cannot be changed";
        }
        esitys.messages.clear();

        Karttaliitokset& liitokset = suunnitelma.mcolKarttojenLiitokset();
        ASSERT_TRUE(liitokset.Lue(suunnitelma.pubDBPolku()));
        if (t.vanhaKoti == Vanha::PoistettuKesken) {
            ASSERT_TRUE(QDir(vanha).rename(vanha, vanha + "-pois"));
        }
        EXPECT_EQ(linkkienPolut(liitokset.mcolKarttojenLiitokset()),
                  (QStringList{"1 " + tamanPellot + ".dbf", "2 " + tamanPellot + ".dbf", "3 " + tamanToinen + ".dbf"}));
        EXPECT_EQ(liitokset.PalautaLiitettyTila(), "makela");

        // "Kartta" in the plan window, and what the window shows.
        const std::optional<QStringList> avattavat = maps::KartanAvauksenPolut(suunnitelma);
        ASSERT_TRUE(avattavat);
        EXPECT_TRUE(avattavat->contains(tamanPellot + ".dbf"));
        EXPECT_TRUE(avattavat->contains(tamanToinen + ".dbf"));
        maps::KarttaMalli malli(ohjain, {}, &suunnitelma);
        malli.AvaaMaarattyKartta(tamanPellot + ".dbf");
        EXPECT_EQ(malli.msDBFTiedosto(), tamanPellot);
        EXPECT_EQ(malli.msTaustakartta(), uusi + "/a_kartat/makela/pellot.bmp");
        EXPECT_TRUE(malli.mbOnkoMittakaavaAnnettu());
        EXPECT_FALSE(malli.mbVainLuku());
        EXPECT_TRUE(malli.kartanTiedot().startsWith("Kartta: " + tamanPellot + ".dbf\n"));

        // "Liitä / Aravo": the links' farm is this map's.
        EXPECT_TRUE(maps::SaakoLiittaa(malli, suunnitelma));
        EXPECT_TRUE(esitys.messages.isEmpty()) << esitys.texts().join('\n').toStdString();

        // A parcel deleted: no farm question, this home's map loses it, and the
        // links are stored with this home's paths.
        maps::Kohdemuokkaus::Ikkuna muokkaus;
        muokkaus.lohkot.optPiirra = [] { return 0; };
        maps::Kohdemuokkaus lohkot(malli, ohjain, &suunnitelma, muokkaus);
        esitys.answer(Answer::Yes);
        ohjain.point(50, 50);
        lohkot.cmdEditoi_Click(1);
        EXPECT_EQ(esitys.texts(), QStringList{"Poistetaanko tämä lohko?"});
        EXPECT_EQ(linkkienPolut(suunnitelma.tallennetut()),
                  (QStringList{"2 " + tamanPellot + ".dbf", "3 " + tamanToinen + ".dbf"}));

        // The map "Toinen" deleted in "Käsittele kaikkia karttoja": no question of
        // the plan's farm, and its link goes.
        esitys.messages.clear();
        maps::UusiKarttaMalli hallinta(maps::UusiKarttaMalli::Tila::Hallinta, malli.msDBFTiedosto(), &suunnitelma, {});
        ASSERT_TRUE(hallinta.alusta());
        hallinta.valitseTila(0);
        hallinta.valitseKartta(int(hallinta.kartat().indexOf("Toinen")));
        esitys.answer(Answer::Yes);
        esitys.answer(Answer::Yes);
        hallinta.cmdPoista(false);
        ASSERT_FALSE(esitys.messages.isEmpty());
        EXPECT_EQ(esitys.texts().first(), "Poistetaanko kartta TOINEN?");
        for (const QString& teksti : esitys.texts())
            EXPECT_FALSE(teksti.contains("tila")) << teksti.toStdString();
        EXPECT_FALSE(QFile::exists(tamanToinen + ".dbf"));
        EXPECT_EQ(linkkienPolut(suunnitelma.tallennetut()), QStringList{"2 " + tamanPellot + ".dbf"});

        // "Tyhjennä" with the parcels: no farm question, the last link goes.
        esitys.messages.clear();
        esitys.answer(Answer::Yes);
        esitys.answer(Answer::Yes);
        EXPECT_TRUE(malli.cmdPoistaKerrokset_Click({true, false, false, false, false, false, false}));
        ASSERT_EQ(esitys.messages.size(), 3) << esitys.texts().join('\n').toStdString();
        EXPECT_EQ(esitys.texts().at(2), "Tämän kartan ja lannoitussuunnitelman liitokset on poistettu.");
        EXPECT_TRUE(suunnitelma.tallennetut().isEmpty());

        toinen.reset();
        platform::db::Database::closeIdle();
        if (QFileInfo::exists(vanha + "-pois")) {
            ASSERT_TRUE(QDir(vanha).rename(vanha + "-pois", vanha));
        }
        EXPECT_EQ(kansionSisalto(vanha + "/a_kartat"), vanhanKartat) << "nothing of the old home is written";
    }
}

// A map only another home holds, which this user can read but not write: it is
// shown, and told as such when it opens, before anything is drawn; each command
// that would store into it says so and writes nothing; a link can still be made.
// A map this user can write is opened without a word.
TEST_F(KopioituKotiTest, AMapThisUserCannotWriteIsToldWhenItOpensAndNothingIsStoredIntoIt)
{
    const QString vainVanhassa = vanha + "/a_kartat/makela/Vain";
    {
        const common_tests::ScopedEnvironment vanhana{"HOME", QFile::encodeName(vanha)};
        testing_support::teeLiitoskartta(kansio, "makela", "Vain");
        platform::mapcad::MapDatabase kartta = platform::mapcad::MapDatabase::open(vainVanhassa);
        ASSERT_TRUE(basKartta::TallennaOtsikkotietue(kartta, "1", {"500", "250", {}, {}, {}, {}}));
    }
    const common_tests::ScopedEnvironment tamaKoti{"HOME", QFile::encodeName(uusi)};
    basKartta::UnohdaKarttojenKansio();
    Karttaliitokset& liitokset = suunnitelma.mcolKarttojenLiitokset();
    liitokset.PoistaKaikkiLiitokset();
    ASSERT_TRUE(liitokset.LisaaLiitos(1, vainVanhassa + ".dbf", "F0000001"));
    ASSERT_TRUE(suunnitelma.TallennaKartanAvaimet());
    EXPECT_EQ(maps::KartanAvauksenPolut(suunnitelma), QStringList{vainVanhassa + ".dbf"});
    {
        maps::KarttaMalli kirjoitettava(ohjain, {}, &suunnitelma);
        kirjoitettava.AvaaMaarattyKartta(vainVanhassa + ".dbf");
        EXPECT_FALSE(kirjoitettava.mbVainLuku());
        EXPECT_TRUE(esitys.messages.isEmpty()) << esitys.texts().join('\n').toStdString();
    }
    platform::db::Database::closeIdle();
    const auto vanhanKartat = kansionSisalto(vanha + "/a_kartat");

    AnotherUser toinen(vanha, kirjoitettavat(kansio, uusi));
    if (!toinen.ok())
        GTEST_SKIP() << "this user cannot be changed";
    const QString viesti = maps::KarttaMalli::VainLukuViesti(vainVanhassa);
    EXPECT_TRUE(viesti.contains(vainVanhassa + ".dbf"));
    EXPECT_TRUE(viesti.contains(uusi + "/a_kartat"));

    maps::KarttaMalli malli(ohjain, {}, &suunnitelma);
    malli.AvaaMaarattyKartta(vainVanhassa + ".dbf");
    EXPECT_EQ(malli.msDBFTiedosto(), vainVanhassa);
    EXPECT_TRUE(malli.mbVainLuku());
    EXPECT_EQ(esitys.texts(), QStringList{viesti});
    EXPECT_EQ(esitys.messages.at(0).icon, common::Icon::Warning);

    maps::Kuviokomento::Ohjaimet piirto;
    piirto.optPiirra = [] { return 0; };
    maps::Kuviokomento kuviot(malli, ohjain, piirto);
    maps::Kohdemuokkaus::Ikkuna muokkaus;
    muokkaus.lohkot.optPiirra = [] { return 0; };
    maps::Kohdemuokkaus lohkot(malli, ohjain, &suunnitelma, muokkaus);
    maps::Kuviotyokalut tyokalut(malli, ohjain, &suunnitelma, {});
    maps::Tekstikomennot::Ikkuna tekstit;
    tekstit.aihe = [] { return 0; };
    tekstit.txtLisattava = [] { return QString("Pelto"); };
    maps::Tekstikomennot tekstikomennot(malli, ohjain, tekstit);
    const std::pair<const char*, std::function<void()>> komennot[] = {
        {"drawing a parcel", [&] { kuviot.cmdKuvio_Click(0); }},
        {"deleting a parcel", [&] { lohkot.cmdEditoi_Click(1); }},
        {"formatting a parcel", [&] { lohkot.cmdEditoi_Click(0); }},
        {"splitting a parcel", [&] { tyokalut.cmdJaa_Click(); }},
        {"joining parcels", [&] { tyokalut.cmdYhdista_Click(); }},
        {"adding a text", [&] { tekstikomennot.cmdLisaaTeksti_Click(); }},
        {"\"Hae tausta\"", [&] { malli.cmdUusiKartta_HaeTausta(); }},
        {"\"Mittakaava\"", [&] { malli.cmdAsetaMitat_Click(); }},
        {"\"Muotoilut\"", [&] { malli.cmdAsetaMuotoilut_Click(); }},
        {"\"Tyhjennä\"",
         [&] {
             malli.cmdPoistaKerrokset_Click({true, true, true, true, true, true, true});
         }},
    };
    for (const auto& [mika, komento] : komennot) {
        SCOPED_TRACE(mika);
        esitys.messages.clear();
        komento();
        EXPECT_EQ(esitys.texts(), QStringList{viesti});
        EXPECT_TRUE(ohjain.prompts.isEmpty()) << "nothing is asked of the map";
        EXPECT_FALSE(malli.mbToimintoKesken());
    }
    // The plan's links are the plan's own: linking is not refused.
    esitys.messages.clear();
    EXPECT_TRUE(maps::SaakoLiittaa(malli, suunnitelma));
    EXPECT_TRUE(esitys.messages.isEmpty()) << esitys.texts().join('\n').toStdString();

    platform::db::Database::closeIdle();
    EXPECT_EQ(kansionSisalto(vanha + "/a_kartat"), vanhanKartat);
}

} // namespace
