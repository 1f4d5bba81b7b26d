#include "common/ScopedEnvironment.h"
#include "maps/KartanPolut.h"
#include "maps/Kartantiedostot.h"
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
#include "support/Bitmaps.h"
#include "support/RecordingMapControl.h"
#include "support/RecordingPresenter.h"
#include "support/TestFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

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

// A map only another home holds, whether or not this user can write it: it is
// shown, and told as such when it opens, before anything is drawn; each command
// that would store into it says so and writes nothing; a link can still be made.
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
    const QString viesti = maps::KarttaMalli::VainLukuViesti(vainVanhassa);
    EXPECT_TRUE(viesti.contains(vainVanhassa + ".dbf"));
    EXPECT_TRUE(viesti.contains("\r" + vanha + "/a_kartat/makela\r")) << "the farm folder to copy from";
    // This home has the farm "makela": its maps stay, only the map's files go in.
    EXPECT_TRUE(viesti.contains("Vain.dbf ja Vain.ndx")) << viesti.toStdString();
    EXPECT_TRUE(viesti.contains("\r" + uusi + "/a_kartat/makela\r")) << "the farm folder to copy them into";
    {
        // Another home's map is never written, whatever this user's rights.
        maps::KarttaMalli kirjoitettava(ohjain, {}, &suunnitelma);
        kirjoitettava.AvaaMaarattyKartta(vainVanhassa + ".dbf");
        EXPECT_TRUE(kirjoitettava.mbVainLuku());
        EXPECT_EQ(esitys.texts(), QStringList{viesti});
        esitys.messages.clear();
    }
    platform::db::Database::closeIdle();
    const auto vanhanKartat = kansionSisalto(vanha + "/a_kartat");

    AnotherUser toinen(vanha, kirjoitettavat(kansio, uusi));
    if (!toinen.ok())
        GTEST_SKIP() << "this user cannot be changed";
    EXPECT_EQ(maps::KarttaMalli::VainLukuViesti(vainVanhassa), viesti) << "the same words whatever the rights";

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

// The folders the test may only read while it lives. As an ordinary user their
// write bits go; as the superuser the test goes on as another user, who is
// given only the folders it is to write (`kirjoitettava`), so that every other
// one, these among them, can only be read.
class VainLuettavat {
public:
    VainLuettavat(const QStringList& luettavat, const QStringList& kirjoitettava)
    {
        for (const QString& kansio : luettavat) {
            kayttajat_.push_back(std::make_unique<AnotherUser>(kansio, kirjoitettava));
            ok_ = ok_ && kayttajat_.back()->ok();
        }
    }
    ~VainLuettavat()
    {
        while (!kayttajat_.empty())
            kayttajat_.pop_back();
    }
    VainLuettavat(const VainLuettavat&) = delete;
    VainLuettavat& operator=(const VainLuettavat&) = delete;
    bool ok() const { return ok_; }

private:
    std::vector<std::unique_ptr<AnotherUser>> kayttajat_;
    bool ok_ = true;
};

// Every storing command of the map window, on this home's map, on a map only
// the old home holds and on this home's map made read-only, whatever became of
// the old home: only this home's writable map is written; the other two are
// told as they open, each storing command is refused in those same words, and
// looking at them and linking their parcels work. Both homes' maps are compared
// byte for byte and the plan's links read after each step.
TEST_F(KopioituKotiTest, OnlyThisHomesWritableMapIsWrittenAndTheOthersAreToldWhy)
{
    enum class Vanha { Kirjoitettava, VainLuettava, Poissa };
    enum class Kartta { Tassa, VainVanhassa, VainLuettavaTassa };
    const QString vainVanhassa = vanha + "/a_kartat/makela/Vain";
    {
        const common_tests::ScopedEnvironment vanhana{"HOME", QFile::encodeName(vanha)};
        testing_support::teeLiitoskartta(kansio, "makela", "Vain");
        platform::mapcad::MapDatabase kartta = platform::mapcad::MapDatabase::open(vainVanhassa);
        ASSERT_TRUE(basKartta::TallennaOtsikkotietue(kartta, "1", {"500", "250", {}, {}, {}, {}}));
    }
    platform::db::Database::closeIdle();
    const QString suunnitelmaAlussa = kansio.path("alussa.s10");
    ASSERT_TRUE(QFile::copy(suunnitelma.pubDBPolku(), suunnitelmaAlussa));
    const QString tamaKotiAlussa = kansio.path("tama-koti-alussa");
    ASSERT_NO_FATAL_FAILURE(testing_support::kopioiKansio(uusi, tamaKotiAlussa));
    // A backup of "Pellot" for "Palauta", and a bitmap for "Hae tausta", outside both homes.
    QDir().mkpath(kansio.path("varmuus"));
    for (const char* paate : {".dbf", ".ndx"})
        ASSERT_TRUE(QFile::copy(tamanPellot + paate, kansio.path(QString("varmuus/Pellot") + paate)));
    const QString uusiKuva = kansio.write("uusi.bmp", testing_support::bmpTiedosto());
    const QString vanhaPellot = vanha + "/a_kartat/makela/Pellot.dbf";
    const QStringList linkitAlussa{"1 " + vanhaPellot, "2 " + vanhaPellot,
                                   "3 " + vanha + "/a_kartat/makela/Toinen.dbf"};
    const QString eiKarttaa = "Ohjelmalla ei ole käsiteltävää karttaa. Hae kartta välilehdeltä \"Kartta\"";

    for (const Vanha vanhaKoti : {Vanha::Kirjoitettava, Vanha::VainLuettava, Vanha::Poissa}) {
        for (const Kartta mika : {Kartta::Tassa, Kartta::VainVanhassa, Kartta::VainLuettavaTassa}) {
            SCOPED_TRACE(QString("old home %1, map %2").arg(int(vanhaKoti)).arg(int(mika)).toStdString());
            platform::db::Database::closeIdle();
            ASSERT_TRUE(QFile::remove(suunnitelma.pubDBPolku()));
            ASSERT_TRUE(QFile::copy(suunnitelmaAlussa, suunnitelma.pubDBPolku()));
            ASSERT_TRUE(QDir(uusi).removeRecursively());
            ASSERT_NO_FATAL_FAILURE(testing_support::kopioiKansio(tamaKotiAlussa, uusi));
            if (vanhaKoti == Vanha::Poissa) {
                ASSERT_TRUE(QDir(vanha).rename(vanha, vanha + "-pois"));
            }
            const common_tests::ScopedEnvironment tamaKoti{"HOME", QFile::encodeName(uusi)};
            basKartta::UnohdaKarttojenKansio();
            QStringList luettavat;
            // The plan's folder and the working maps, not yet the homes.
            QStringList kirjoitettava = kirjoitettavat(kansio, uusi).mid(1);
            if (vanhaKoti == Vanha::VainLuettava)
                luettavat << vanha;
            else if (vanhaKoti == Vanha::Kirjoitettava)
                kirjoitettava << vanha;
            if (mika == Kartta::VainLuettavaTassa)
                luettavat << uusi + "/a_kartat/makela";
            else
                kirjoitettava << uusi;
            std::optional<VainLuettavat> kayttaja;
            if (!luettavat.isEmpty()) {
                kayttaja.emplace(luettavat, kirjoitettava);
                if (!kayttaja->ok())
                    GTEST_SKIP() << "this user cannot be changed";
            }
            const bool tassa = mika == Kartta::Tassa;
            const bool eiAvaudu = mika == Kartta::VainVanhassa && vanhaKoti == Vanha::Poissa;
            esitys.messages.clear();
            esitys.clearAnswers();
            ASSERT_TRUE(suunnitelma.mcolKarttojenLiitokset().Lue(suunnitelma.pubDBPolku()));

            maps::KarttaMalli::Ikkuna ikkuna;
            ikkuna.valitseTaustakuva = [&] { return uusiKuva; };
            maps::KarttaMalli malli(ohjain, ikkuna, &suunnitelma);
            QString viesti;
            QStringList linkit = linkitAlussa;
            // A step: what it says (unless none given), whether this home's maps
            // change; the old home's never do, nor the plan's links but as `linkit` says.
            const auto vaihe = [&](const char* nimi, const std::function<void()>& komento,
                                   const std::optional<QStringList>& sanotaan, std::optional<bool> muuttuu) {
                SCOPED_TRACE(nimi);
                platform::db::Database::closeIdle();
                const auto vanhaEnnen = kansionSisalto(vanha + "/a_kartat");
                const auto tamaEnnen = kansionSisalto(uusi + "/a_kartat");
                esitys.messages.clear();
                ohjain.prompts.clear();
                komento();
                platform::db::Database::closeIdle();
                if (sanotaan) {
                    EXPECT_EQ(esitys.texts(), *sanotaan);
                }
                EXPECT_EQ(kansionSisalto(vanha + "/a_kartat"), vanhaEnnen) << "nothing of the old home is written";
                if (muuttuu) {
                    EXPECT_EQ(kansionSisalto(uusi + "/a_kartat") != tamaEnnen, *muuttuu);
                }
                EXPECT_EQ(linkkienPolut(suunnitelma.tallennetut()), linkit);
                if (!tassa && !muuttuu.value_or(true)) {
                    EXPECT_TRUE(ohjain.prompts.isEmpty()) << "nothing is asked of the map";
                }
                EXPECT_FALSE(malli.mbToimintoKesken());
                esitys.clearAnswers();
            };

            vaihe(
                "open",
                [&] {
                    malli.AvaaMaarattyKartta((mika == Kartta::VainVanhassa ? vainVanhassa + ".dbf" : vanhaPellot));
                    viesti = esitys.texts().value(0);
                },
                std::nullopt, false);
            if (eiAvaudu) {
                EXPECT_EQ(esitys.texts(), QStringList{basKartta::KartanTiedostoPuuttuu(vainVanhassa + ".dbf")});
                EXPECT_TRUE(malli.msDBFTiedosto().isEmpty());
                viesti = eiKarttaa;
            } else if (tassa) {
                EXPECT_TRUE(esitys.messages.isEmpty()) << esitys.texts().join('\n').toStdString();
                EXPECT_EQ(malli.msDBFTiedosto(), tamanPellot);
                EXPECT_FALSE(malli.mbVainLuku());
            } else {
                // Told once as it opens, in words that say what the user can do.
                ASSERT_EQ(esitys.messages.size(), 1) << esitys.texts().join('\n').toStdString();
                EXPECT_EQ(esitys.messages.at(0).icon, common::Icon::Warning);
                EXPECT_TRUE(malli.mbVainLuku());
                if (mika == Kartta::VainVanhassa) {
                    EXPECT_EQ(malli.msDBFTiedosto(), vainVanhassa);
                    EXPECT_TRUE(viesti.contains("toisen kotikansion")) << viesti.toStdString();
                    // This home has the farm: only the map's files go into it, nothing of it is replaced.
                    EXPECT_TRUE(viesti.contains("kopioi vain kartan tiedostot Vain.dbf ja Vain.ndx kansiosta\r" +
                                                vanha + "/a_kartat/makela\r"))
                        << viesti.toStdString();
                    EXPECT_TRUE(viesti.contains("saman tilan kansioon\r" + uusi + "/a_kartat/makela\r"));
                    EXPECT_FALSE(viesti.contains("kopioi sen tilan kansio"));
                } else {
                    EXPECT_EQ(malli.msDBFTiedosto(), tamanPellot);
                    EXPECT_TRUE(viesti.contains("kirjoitusoikeus kartan tiedostoihin")) << viesti.toStdString();
                    EXPECT_TRUE(viesti.contains(uusi + "/a_kartat/makela\r"));
                    EXPECT_FALSE(viesti.contains("kopioi")) << "the map is where a copy would go";
                }
            }
            const std::optional<QStringList> kielletty =
                tassa ? std::nullopt : std::optional<QStringList>(QStringList{viesti});

            maps::Kuviokomento::Ohjaimet piirto;
            piirto.optPiirra = [] { return 0; };
            piirto.naytto.tulos.HyvaksyPintaAla = [](double, double, std::optional<double>, const QString&, bool) {
                return true;
            };
            vaihe(
                "draw",
                [&] {
                    if (tassa) {
                        for (const auto& [x, y] : {std::pair(400, 0), std::pair(500, 0), std::pair(500, 100)})
                            ohjain.point(x, y);
                        ohjain.cancel();
                    }
                    maps::Kuviokomento(malli, ohjain, piirto).cmdKuvio_Click(0);
                },
                tassa ? QStringList{} : kielletty, tassa);

            maps::Kohdemuokkaus::Ikkuna muokkaus;
            muokkaus.lohkot.optPiirra = [] { return 0; };
            if (tassa)
                linkit = {"2 " + tamanPellot + ".dbf", "3 " + tamanToinen + ".dbf"};
            vaihe(
                "delete a parcel",
                [&] {
                    if (tassa) {
                        esitys.answer(Answer::Yes);
                        ohjain.point(50, 50);
                    }
                    maps::Kohdemuokkaus(malli, ohjain, &suunnitelma, muokkaus).cmdEditoi_Click(1);
                },
                tassa ? QStringList{"Poistetaanko tämä lohko?"} : kielletty, tassa);

            if (tassa)
                linkit = {"2 " + tamanPellot + ".dbf"};
            vaihe(
                "delete a map",
                [&] {
                    // The dialog holds this home's farms only: another home's map is not there to choose.
                    maps::UusiKarttaMalli hallinta(maps::UusiKarttaMalli::Tila::Hallinta, malli.msDBFTiedosto(),
                                                   &suunnitelma, {});
                    ASSERT_TRUE(hallinta.alusta());
                    EXPECT_EQ(hallinta.tilat(), QStringList{"makela"});
                    hallinta.valitseTila(0);
                    EXPECT_FALSE(hallinta.kartat().contains("Vain"));
                    if (mika == Kartta::VainVanhassa)
                        return;
                    hallinta.valitseKartta(int(hallinta.kartat().indexOf("Toinen")));
                    esitys.answer(Answer::Yes);
                    esitys.answer(Answer::Yes);
                    hallinta.cmdPoista(false);
                },
                tassa                          ? std::nullopt
                : mika == Kartta::VainVanhassa ? std::optional<QStringList>(QStringList{})
                                               : QStringList{maps::KarttaMalli::VainLukuViesti(tamanToinen)},
                tassa);

            if (tassa)
                linkit.clear();
            vaihe(
                "\"Tyhjennä\"",
                [&] {
                    esitys.answer(Answer::Yes);
                    esitys.answer(Answer::Yes);
                    malli.cmdPoistaKerrokset_Click({true, false, false, false, false, false, false});
                },
                tassa ? std::nullopt : kielletty, tassa);

            vaihe(
                "\"Hae tausta\"", [&] { malli.cmdUusiKartta_HaeTausta(); },
                tassa ? QStringList{"Osoita seuraavassa taustakartan tiedosto."} : kielletty, tassa);

            vaihe(
                "\"Liitä / Aravo\"",
                [&] {
                    esitys.answer(Answer::Ok);
                    EXPECT_EQ(maps::SaakoLiittaa(malli, suunnitelma), !eiAvaudu);
                },
                eiAvaudu ? QStringList{eiKarttaa}
                : tassa  ? std::nullopt
                         : std::optional<QStringList>(QStringList{}),
                false);

            vaihe(
                "\"Palauta\"",
                [&] {
                    maps::UusiKarttaMalli::Ikkuna valinnat;
                    valinnat.avaaTiedosto = [&](const QString&, const QString&) {
                        return kansio.path("varmuus/Pellot.dbf");
                    };
                    maps::UusiKarttaMalli hallinta(maps::UusiKarttaMalli::Tila::Hallinta, malli.msDBFTiedosto(),
                                                   &suunnitelma, valinnat);
                    ASSERT_TRUE(hallinta.alusta());
                    hallinta.valitseTila(0);
                    esitys.answer(Answer::No);
                    esitys.answer(Answer::Yes);
                    hallinta.cmdPalauta();
                    EXPECT_EQ(hallinta.rbAlaKaytaEntista(), tassa);
                },
                // A farm folder this user cannot write is refused before anything is asked.
                mika == Kartta::VainLuettavaTassa
                    ? std::optional<QStringList>(QStringList{basKartta::KansioEiKirjoitettava(
                          basKartta::Kansiotoimi::Palautus, uusi + "/a_kartat/makela")})
                    : std::nullopt,
                // Restoring into this home's farm is this home's business.
                mika == Kartta::VainVanhassa ? std::nullopt : std::optional<bool>(tassa));

            kayttaja.reset();
            platform::db::Database::closeIdle();
            if (vanhaKoti == Vanha::Poissa) {
                ASSERT_TRUE(QDir(vanha).rename(vanha + "-pois", vanha));
            }
        }
    }
}

// A home folder of the length asked for, in the test's own folder: the last
// folders pad it out, none longer than a name may be.
QString kotiPituudella(const TestFolder& kansio, int pituus)
{
    QString koti = kansio.path("koti");
    while (koti.size() < pituus) {
        const int puuttuu = pituus - int(koti.size()) - 1;
        koti += "/" + QString(qBound(1, puuttuu > 200 ? 100 : puuttuu, 200), u'p');
    }
    EXPECT_EQ(koti.size(), pituus);
    return koti;
}

// Under a home whose map paths pass the plan table's nominal width, the links
// of a map are its own: a link made under an old, shorter home is listed as
// this map's, its polygon is not linked again, a new link is stored with the
// whole path, and both are kept when the plan's maps are opened again.
TEST(PitkaKoti, LinksOfAMapUnderALongHomeAreListedStoredWholeAndKept)
{
    for (const int pituus : {100, 250, 300}) {
        SCOPED_TRACE(pituus);
        TestFolder kansio;
        const QString koti = kotiPituudella(kansio, pituus);
        const common_tests::ScopedEnvironment tamaKoti{"HOME", QFile::encodeName(koti)};
        basKartta::UnohdaKarttojenKansio();
        const QString kartta = testing_support::teeLiitoskartta(kansio, "makela", "Pellot");
        {
            platform::mapcad::MapDatabase avattu = platform::mapcad::MapDatabase::open(kartta);
            ASSERT_TRUE(basKartta::TallennaOtsikkotietue(avattu, "1", {"500", "250", {}, {}, {}, {}}));
        }
        const QString tiedosto = kartta + ".dbf";
        ASSERT_GT(tiedosto.size(), pituus);
        RecordingPresenter esitys;
        RecordingMapControl ohjain;
        LiitosSuunnitelma suunnitelma{kansio.copyTemplate()};
        // Alapelto linked under the home this one was copied from.
        ASSERT_TRUE(basTIEDOSTOT::TallennaKartanAvaimet(
            suunnitelma.pubDBPolku(), {{0, kansio.path("vanha/a_kartat/makela/Pellot.dbf"), 1, "F0000001"}}));
        Karttaliitokset& liitokset = suunnitelma.mcolKarttojenLiitokset();
        ASSERT_TRUE(liitokset.Lue(suunnitelma.pubDBPolku()));

        maps::KarttaMalli malli(ohjain, {}, &suunnitelma);
        malli.AvaaMaarattyKartta(tiedosto);
        ASSERT_EQ(malli.msDBFTiedosto(), kartta);
        ASSERT_TRUE(maps::SaakoLiittaa(malli, suunnitelma));
        {
            maps::LiitosMalli liittaminen(suunnitelma, ohjain, malli.msDBFTiedosto(), {}, {});
            liittaminen.Tayta();
            QStringList liitetyt;
            for (const auto& rivi : liittaminen.lstLiitetyt())
                liitetyt << rivi.nimi;
            QStringList vapaat;
            for (const auto& rivi : liittaminen.lstVapaat())
                vapaat << rivi.nimi;
            EXPECT_EQ(liitetyt, QStringList{"Alapelto"});
            EXPECT_EQ(vapaat, (QStringList{"Kotipelto", "Mäki"}));
            EXPECT_EQ(liittaminen.lstKaikkiKartat(), QStringList{"MAKELA / PELLOT (tämä kartta)"});
            // What "Liitä" does with a polygon clicked: a linked one is refused.
            EXPECT_FALSE(liitokset.LisaaLiitos(2, tiedosto, "F0000001"));
            EXPECT_TRUE(esitys.texts().value(0).startsWith("Ei voida liittää. Osoittamasi lohko on jo liitetty"));
            EXPECT_TRUE(liitokset.LisaaLiitos(2, tiedosto, "F0000002"));
            EXPECT_TRUE(liittaminen.cmdSulje_Click());
        }
        const QStringList tallennetut{"1 " + tiedosto, "2 " + tiedosto};
        QStringList polut;
        for (const clsKartanAvaimet& l : suunnitelma.tallennetut())
            polut << QString::number(l.lFKeyLohko) + " " + l.sKartanPolkunimi;
        EXPECT_EQ(polut, tallennetut);

        // The plan opened again: "Kartta" finds the map, and the links stay.
        esitys.messages.clear();
        ASSERT_TRUE(liitokset.Lue(suunnitelma.pubDBPolku()));
        EXPECT_EQ(maps::KartanAvauksenPolut(suunnitelma), QStringList{tiedosto});
        EXPECT_TRUE(esitys.messages.isEmpty()) << esitys.texts().join('\n').toStdString();
        EXPECT_EQ(suunnitelma.tallennetut().size(), 2);
        maps::LiitosMalli uudelleen(suunnitelma, ohjain, kartta, {}, {});
        uudelleen.Tayta();
        EXPECT_EQ(uudelleen.lstLiitetyt().size(), 2);
        EXPECT_EQ(uudelleen.lstVapaat().size(), 1);
        platform::db::Database::closeIdle();
        basKartta::UnohdaKarttojenKansio();
    }
}

// What a map that cannot be changed tells of itself as it opens and when its
// background is missing: each kind the way open to it, never a command that
// would be refused ("Hae tausta"), the same words at "Liitä / Aravo".
TEST_F(KopioituKotiTest, AMapThatCannotBeChangedTellsWhatCanBeDoneAboutItsMissingBackground)
{
    enum class Mika { TamanVainLuettava, ToisenKodin, MuuallaVainLuettava };
    const QString muualla = kansio.path("tikku/makela/Pellot");
    QDir().mkpath(kansio.path("tikku/makela"));
    ASSERT_TRUE(QFile::copy(tamanPellot + ".dbf", muualla + ".dbf"));
    ASSERT_TRUE(QFile::copy(tamanPellot + ".ndx", muualla + ".ndx"));
    const QString vanhanToinen = vanha + "/a_kartat/makela/Toinen";
    ASSERT_TRUE(QFile::remove(uusi + "/a_kartat/makela/Toinen.dbf"));
    ASSERT_TRUE(QFile::remove(uusi + "/a_kartat/makela/Toinen.ndx"));
    // Each map's background is gone: this home's and the old one's bitmaps of both.
    for (const QString& kartta : {uusi, vanha}) {
        for (const char* kuva : {"/a_kartat/makela/pellot.bmp", "/a_kartat/makela/toinen.bmp"})
            ASSERT_TRUE(QFile::remove(kartta + kuva));
    }
    const struct {
        Mika mika;
        QString kartta;
        QString luettava;
        QStringList sanoo;
    } tapaukset[] = {
        {Mika::TamanVainLuettava,
         tamanPellot,
         uusi + "/a_kartat/makela",
         {"kirjoitusoikeus kartan tiedostoihin ja niiden kansioon\r" + uusi + "/a_kartat/makela",
          "Palauta taustakartan kuvatiedosto paikalleen"}},
        {Mika::ToisenKodin,
         vanhanToinen,
         vanha,
         {"toisen kotikansion",
          "kopioi vain kartan tiedostot Toinen.dbf ja Toinen.ndx sekä sen taustakartan kuvatiedosto kansiosta\r" +
              vanha + "/a_kartat/makela\r",
          "saman tilan kansioon\r" + uusi + "/a_kartat/makela\r"}},
        {Mika::MuuallaVainLuettava,
         muualla,
         kansio.path("tikku"),
         {"kopioi vain kartan tiedostot Pellot.dbf ja Pellot.ndx sekä sen taustakartan kuvatiedosto kansiosta\r" +
              kansio.path("tikku/makela") + "\r",
          "saman tilan kansioon\r" + uusi + "/a_kartat/makela\r"}},
    };
    const common_tests::ScopedEnvironment tamaKoti{"HOME", QFile::encodeName(uusi)};
    basKartta::UnohdaKarttojenKansio();
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.kartta.toStdString());
        platform::db::Database::closeIdle();
        // Nothing is stored: of the folders written, the plan's and the working maps' only.
        AnotherUser toinen(t.luettava, kirjoitettavat(kansio, uusi).mid(1));
        if (!toinen.ok())
            GTEST_SKIP() << "this user cannot be changed";
        esitys.messages.clear();
        maps::KarttaMalli malli(ohjain, {}, &suunnitelma);
        malli.AvaaMaarattyKartta(t.kartta + ".dbf");
        ASSERT_TRUE(malli.mbVainLuku());
        // The map's words, then the background's.
        ASSERT_EQ(esitys.messages.size(), 2) << esitys.texts().join('\n').toStdString();
        const QString kartasta = esitys.texts().at(0);
        const QString taustasta = esitys.texts().at(1);
        EXPECT_EQ(kartasta, maps::KarttaMalli::VainLukuViesti(t.kartta));
        EXPECT_TRUE(taustasta.startsWith("Taustakarttaa ei pystytty asettamaan.")) << taustasta.toStdString();
        for (const QString& osa : t.sanoo)
            EXPECT_TRUE((kartasta + taustasta).contains(osa)) << osa.toStdString();
        EXPECT_EQ(t.mika == Mika::TamanVainLuettava, !kartasta.contains("kopioi"));
        EXPECT_FALSE(taustasta.contains("Hae tausta")) << taustasta.toStdString();

        esitys.messages.clear();
        EXPECT_FALSE(maps::SaakoLiittaa(malli, suunnitelma));
        ASSERT_EQ(esitys.messages.size(), 1);
        EXPECT_TRUE(esitys.texts().at(0).startsWith("Taustakarttaa ei ole. "));
        EXPECT_TRUE(taustasta.endsWith(esitys.texts().at(0).mid(QString("Taustakarttaa ei ole. ").size())))
            << "the same way as the background's message";
        EXPECT_FALSE(esitys.texts().at(0).contains("Hae")) << esitys.texts().at(0).toStdString();
    }
}

} // namespace
