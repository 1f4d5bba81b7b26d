// Every way to a map judges a farm folder, a maps folder, a map's files and a
// background alike: what cannot be done is told once, in Finnish, naming the
// folder or file, before anything is asked or made, and nothing is half made.
#include "common/Ohjelmakopiot.h"
#include "common/ScopedEnvironment.h"
#include "maps/KartanPolut.h"
#include "maps/KarttaMalli.h"
#include "maps/Karttakansiot.h"
#include "maps/Karttatietokanta.h"
#include "maps/Kodit.h"
#include "maps/LiitosTestikartta.h"
#include "maps/Osoituskartta.h"
#include "maps/Otsikkotietueet.h"
#include "maps/UusiKarttaMalli.h"
#include "platform/db/Database.h"
#include "state/GLOBAL.h"
#include "support/AnotherUser.h"
#include "support/Bitmaps.h"
#include "support/RecordingMapControl.h"
#include "support/RecordingPresenter.h"
#include "support/TestFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace {

using common::Answer;
using testing_support::AnotherUser;
using testing_support::kansionSisalto;
using testing_support::RecordingMapControl;
using testing_support::RecordingPresenter;
using testing_support::TestFolder;

enum class Ehto {
    TilaVainLuku,
    KarttakansioVainLuku,
    VainKarttakansioVainLuku,
    IndeksiPuuttuu,
    TiedostoPuuttuu,
    TaustaPuuttuu,
    PitkaKoti,
    IsotPaatteet
};

const char* ehdonNimi(Ehto ehto)
{
    switch (ehto) {
    case Ehto::TilaVainLuku:
        return "farm folder read-only";
    case Ehto::KarttakansioVainLuku:
        return "maps folder read-only";
    case Ehto::VainKarttakansioVainLuku:
        return "maps folder read-only, its farm folder writable";
    case Ehto::IndeksiPuuttuu:
        return ".ndx missing";
    case Ehto::TiedostoPuuttuu:
        return ".dbf missing";
    case Ehto::TaustaPuuttuu:
        return "background missing";
    case Ehto::PitkaKoti:
        return "home of 258 characters";
    case Ehto::IsotPaatteet:
        return ".DBF and .NDX in upper case, the map's and its backup's";
    }
    return "";
}

// A home of the test's own (of 258 characters when asked) whose maps folder
// holds the farm "maki" with the map "PELTO" of three parcels, 300 x 150 m, on
// the background "pelto.bmp" in the farm folder; a backup of the map in a
// folder of its own; a bitmap outside the maps folder; a plan linking parcel 1
// to the map.
struct Kotikansio {
    explicit Kotikansio(bool pitka)
    {
        QString polku = kansio.path("k");
        while (pitka && polku.size() < 258)
            polku += "/" + QString(std::min<qsizetype>(200, 258 - polku.size() - 1), u'h');
        koti = polku;
        QDir().mkpath(koti);
        kotina.emplace("HOME", QFile::encodeName(koti));
        basKartta::UnohdaKarttojenKansio();
        GLOBAL::reset();
        common::asetaKopioidenKansio(kansio.path("kopiot"));
        QDir().mkpath(kansio.path("kopiot"));
        QDir().mkpath(kansio.path("tyo"));
        QDir().mkpath(basKartta::TyokarttojenKansio());
        juuri = basKartta::KarttojenKansionPolku();
        tila = juuri + "/maki";
        QDir().mkpath(tila);
        pelto = basKartta::LuoUusiKartta("PELTO", tila);
        EXPECT_FALSE(pelto.isEmpty());
        tausta = tila + "/pelto.bmp";
        QFile kuva(tausta);
        EXPECT_TRUE(kuva.open(QIODevice::WriteOnly) && kuva.write(testing_support::bmpTiedosto()) > 0);
        kuva.close();
        EXPECT_TRUE(basKartta::TallennaTaustakartanNimi(pelto, tausta)) << "stored in a home of any length";
        {
            platform::mapcad::MapDatabase kartta = platform::mapcad::MapDatabase::open(pelto);
            EXPECT_TRUE(basKartta::TallennaOtsikkotietue(kartta, "1", {"300", "150", {}, {}, {}, {}}));
            for (int i = 1; i <= 3; ++i)
                testing_support::nelio(kartta, "LOHKOT", QString("F000000%1").arg(i), (i - 1) * 100, 0, 100);
        }
        // A second map of the farm on a bitmap of its own, for the map pane to show first.
        muu = basKartta::LuoUusiKartta("MUU", tila);
        EXPECT_TRUE(QFile::copy(tausta, tila + "/muu.bmp"));
        EXPECT_TRUE(basKartta::TallennaTaustakartanNimi(muu, tila + "/muu.bmp"));
        {
            platform::mapcad::MapDatabase kartta = platform::mapcad::MapDatabase::open(muu);
            EXPECT_TRUE(basKartta::TallennaOtsikkotietue(kartta, "1", {"300", "150", {}, {}, {}, {}}));
            testing_support::nelio(kartta, "LOHKOT", "F0000002", 100, 0, 100);
        }
        // The backup has a parcel the map has not, so that a restore shows.
        QDir().mkpath(kansio.path("varmuus"));
        for (const char* paate : {".dbf", ".ndx"})
            EXPECT_TRUE(QFile::copy(pelto + paate, kansio.path("varmuus/PELTO") + paate));
        {
            platform::mapcad::MapDatabase varmuus = platform::mapcad::MapDatabase::open(kansio.path("varmuus/PELTO"));
            testing_support::nelio(varmuus, "LOHKOT", "F0000004", 300, 0, 100);
        }
        QDir().mkpath(koti + "/kuvat");
        ulkoKuva = koti + "/kuvat/ulko.bmp";
        QFile ulko(ulkoKuva);
        EXPECT_TRUE(ulko.open(QIODevice::WriteOnly) && ulko.write(testing_support::bmpTiedosto()) > 0);
        ulko.close();
        QDir().mkpath(kansio.path("suunnitelmat"));
        suunnitelma =
            std::make_unique<testing_support::LiitosSuunnitelma>(kansio.copyTemplate("suunnitelmat/suunnitelma.s10"));
        EXPECT_TRUE(suunnitelma->mcolKarttojenLiitokset().LisaaLiitos(1, pelto + ".dbf", "F0000001"));
        platform::db::Database::closeIdle();
    }
    ~Kotikansio()
    {
        platform::db::Database::closeIdle();
        common::asetaKopioidenKansio({});
        GLOBAL::reset();
        basKartta::UnohdaKarttojenKansio();
    }

    // The folders the test goes on writing while a folder is read-only to it.
    QStringList kirjoitettavat() const
    {
        return {kansio.path("suunnitelmat"), kansio.path("tyo"), kansio.path("kopiot"),
                basKartta::TyokarttojenKansio()};
    }

    TestFolder kansio;
    RecordingPresenter valmistelu;
    QString koti;
    std::optional<common_tests::ScopedEnvironment> kotina;
    QString juuri;
    QString tila;
    QString pelto;
    QString muu;
    QString tausta;
    QString ulkoKuva;
    std::unique_ptr<testing_support::LiitosSuunnitelma> suunnitelma;
    RecordingMapControl ohjain;
};

// The farm and map dialog in its managing mode, the farm "maki" selected.
maps::UusiKarttaMalli hallinta(Kotikansio& k, const QString& valittava)
{
    maps::UusiKarttaMalli::Ikkuna ikkuna;
    ikkuna.avaaTiedosto = [valittava](const QString&, const QString&) { return valittava; };
    ikkuna.irrotettavatLevyt = [] { return QStringList(); };
    maps::UusiKarttaMalli malli(maps::UusiKarttaMalli::Tila::Hallinta, {}, k.suunnitelma.get(), ikkuna);
    EXPECT_TRUE(malli.alusta());
    malli.valitseTila(int(malli.tilat().indexOf("maki")));
    return malli;
}

// What a command leaves: whether it did its work (the map open, the map or
// farm made), judged by the command itself.
using Komento = std::function<bool(Kotikansio&, RecordingPresenter&)>;

bool uusiKartta(Kotikansio& k, RecordingPresenter& esitys)
{
    // Not from a diskette; then yes to making the map.
    esitys.answer(Answer::No);
    esitys.answer(Answer::Yes);
    maps::UusiKarttaMalli malli = hallinta(k, k.ulkoKuva);
    malli.cmdLuoUusi(false, "UUSI", maps::UusiKarttaMalli::Tausta::Levylta);
    QString tallennettu;
    return QFile::exists(k.tila + "/UUSI.dbf") && basKartta::LueTaustakartanNimi(k.tila + "/UUSI", tallennettu) &&
           tallennettu == k.tila + "/uusi.bmp" && QFile::exists(tallennettu);
}

bool uusiTila(Kotikansio& k, RecordingPresenter& esitys)
{
    esitys.answer(Answer::Yes);
    maps::UusiKarttaMalli malli = hallinta(k, {});
    malli.cmdLuoUusi(true, "Uusi", maps::UusiKarttaMalli::Tausta::EiValittu);
    return QFileInfo(k.juuri + "/uusi").isDir();
}

// The map's file of the extension as it lies on disk, in lower or upper case.
QString levylla(const QString& kartta, const QString& paate)
{
    const QString isoilla = kartta + paate.toUpper();
    return QFile::exists(isoilla) ? isoilla : kartta + paate;
}

bool palauta(Kotikansio& k, RecordingPresenter& esitys)
{
    // Not from a diskette; then yes to writing over the map of the name.
    esitys.answer(Answer::No);
    esitys.answer(Answer::Yes);
    const QString varmuus = levylla(k.kansio.path("varmuus/PELTO"), ".dbf");
    maps::UusiKarttaMalli malli = hallinta(k, varmuus);
    malli.cmdPalauta();
    platform::db::Database::closeIdle();
    const QString kartta = levylla(k.pelto, ".dbf");
    return QFile::exists(kartta) && QFile::exists(levylla(k.pelto, ".ndx")) &&
           testing_support::databaseContent(kartta) == testing_support::databaseContent(varmuus) &&
           QDir(k.tila).entryList({"*.dbf"}, QDir::Files).size() == 2;
}

// "Kartta" under "Karttojen poistaminen": the map's two files go, and the plan's links to it.
bool poistaKartta(Kotikansio& k, RecordingPresenter& esitys)
{
    esitys.answer(Answer::Yes); // "Poistetaanko kartta PELTO?"
    esitys.answer(Answer::Yes); // the trash's own question
    maps::UusiKarttaMalli malli = hallinta(k, {});
    malli.valitseKartta(int(malli.kartat().indexOf("PELTO")));
    malli.cmdPoista(false);
    return !QFile::exists(levylla(k.pelto, ".dbf")) && !QFile::exists(levylla(k.pelto, ".ndx")) &&
           k.suunnitelma->mcolKarttojenLiitokset().mcolKarttojenLiitokset().isEmpty();
}

bool kopio(Kotikansio& k, RecordingPresenter&)
{
    const QString kohde = k.kansio.path("levy/PELTO.dbf");
    QDir().mkpath(k.kansio.path("levy"));
    maps::UusiKarttaMalli::Ikkuna ikkuna;
    ikkuna.tallennaTiedosto = [kohde](const QString&, const QString&) { return kohde; };
    ikkuna.irrotettavatLevyt = [] { return QStringList(); };
    maps::UusiKarttaMalli malli(maps::UusiKarttaMalli::Tila::Hallinta, {}, k.suunnitelma.get(), ikkuna);
    EXPECT_TRUE(malli.alusta());
    malli.valitseTila(int(malli.tilat().indexOf("maki")));
    malli.valitseKartta(int(malli.kartat().indexOf("PELTO")));
    malli.cmdKopioi();
    return QFile::exists(kohde);
}

// "Tila" under "Karttojen poistaminen": the farm goes with its maps, and the plan's links to them.
bool poistaTila(Kotikansio& k, RecordingPresenter& esitys)
{
    esitys.answer(Answer::Yes); // "Poistetaanko tila MAKI ja kaikki sen kartat?"
    maps::UusiKarttaMalli malli = hallinta(k, {});
    malli.cmdPoista(true);
    return !QFileInfo::exists(k.tila) && k.suunnitelma->mcolKarttojenLiitokset().mcolKarttojenLiitokset().isEmpty();
}

bool kartta(Kotikansio& k, RecordingPresenter&)
{
    maps::KarttaMalli malli(k.ohjain, {}, k.suunnitelma.get());
    malli.AvaaMaarattyKartta(k.pelto + ".dbf");
    return malli.msDBFTiedosto() == k.pelto && malli.msTaustakartta() == k.tausta;
}

bool avaa(Kotikansio& k, RecordingPresenter&)
{
    maps::KarttaMalli::Ikkuna ikkuna;
    ikkuna.NaytaHaeKartta = [&k](const QString&) { return std::optional<QString>(k.pelto); };
    maps::KarttaMalli malli(k.ohjain, ikkuna, k.suunnitelma.get());
    malli.cmdVaihdaKartta_Click();
    return malli.msDBFTiedosto() == k.pelto && malli.msTaustakartta() == k.tausta;
}

bool viimeisimmat(Kotikansio& k, RecordingPresenter&)
{
    maps::KarttaMalli malli(k.ohjain, {}, k.suunnitelma.get());
    malli.MuodostaTiedostovalikko({k.pelto + ".dbf"});
    malli.mnuTiedostonimet_Click(1);
    return malli.msDBFTiedosto() == k.pelto && malli.msTaustakartta() == k.tausta;
}

bool osoita(Kotikansio& k, RecordingPresenter&)
{
    maps::Osoituskartta malli(k.ohjain, *k.suunnitelma, {}, k.kansio.path("tyo"));
    return malli.cmdOsoita_Click() && malli.msOsoituskartta() == k.pelto;
}

// The map pane showing the farm's other map first, then this one chosen in its list.
bool karttaruutu(Kotikansio& k, RecordingPresenter&)
{
    Karttaliitokset& liitokset = k.suunnitelma->mcolKarttojenLiitokset();
    liitokset.PoistaKaikkiLiitokset();
    EXPECT_TRUE(liitokset.LisaaLiitos(2, k.muu + ".dbf", "F0000002"));
    EXPECT_TRUE(liitokset.LisaaLiitos(1, k.pelto + ".dbf", "F0000001"));
    maps::Osoituskartta malli(k.ohjain, *k.suunnitelma, {}, k.kansio.path("tyo"));
    if (!malli.cmdOsoita_Click() || malli.msOsoituskartta() != k.muu) {
        ADD_FAILURE() << "the pane shows the other map first";
        return false;
    }
    malli.cmbOsoituskartat_Click(int(malli.mcolOsoituskarttojenPolut().indexOf(k.pelto + ".dbf")));
    return malli.msOsoituskartta() == k.pelto;
}

// "Hae tausta" on the open map, the new bitmap chosen from the farm folder.
bool haeTausta(Kotikansio& k, RecordingPresenter& esitys, const QString& kuva)
{
    maps::KarttaMalli::Ikkuna ikkuna;
    ikkuna.valitseTaustakuva = [kuva] { return kuva; };
    maps::KarttaMalli malli(k.ohjain, ikkuna, k.suunnitelma.get());
    malli.AvaaMaarattyKartta(k.pelto + ".dbf");
    // What opening said is not the command's.
    esitys.messages.clear();
    malli.cmdUusiKartta_HaeTausta();
    QString tallennettu;
    return basKartta::LueTaustakartanNimi(k.pelto, tallennettu) && tallennettu == kuva &&
           malli.msTaustakartta() == kuva;
}

bool haeTaustaTilasta(Kotikansio& k, RecordingPresenter& esitys)
{
    const QString kuva = k.tila + "/toinen.bmp";
    if (!QFile::exists(kuva))
        QFile::copy(k.tausta, kuva);
    return haeTausta(k, esitys, kuva);
}

bool haeTaustaMuualta(Kotikansio& k, RecordingPresenter& esitys)
{
    return haeTausta(k, esitys, k.ulkoKuva);
}

struct Rivi {
    const char* komento;
    Komento aja;
    Ehto ehto;
    // Empty: the command does its work without a word of the condition.
    // Otherwise every part is in the one message told, and nothing is changed.
    std::function<QStringList(const Kotikansio&)> sanoo;
    // The messages that come before it: the questions and notes that lead to
    // choosing what the command works on.
    int edeltavia = 0;
    // The command does its work all the same, as the message says.
    bool silti = false;
};

QStringList kansioKirjoitus(const QString& alku, const QString& kansio)
{
    return {alku, "kirjoitusoikeutta", "\r" + kansio + "\r"};
}

} // namespace

TEST(KartanReitit, EveryWayToAMapJudgesFoldersFilesAndBackgroundsAlike)
{
    const auto eiKarttaa = [](const Kotikansio& k) {
        return QStringList{"Karttatiedostoa ei löydy:\r" + k.pelto + ".dbf\r", "Palauta"};
    };
    const auto eiIndeksia = [](const Kotikansio& k) {
        return QStringList{"Kartan indeksitiedostoa ei löydy:\r" + k.pelto + ".ndx\r", "Palauta"};
    };
    const auto eiTaustaa = [](const Kotikansio& k) { return QStringList{k.tausta, "Hae tausta"}; };
    // The map pane shows the polygons without the picture, and says so.
    const auto ilmanTaustaa = [](const Kotikansio& k) {
        return QStringList{k.tausta, "Hae tausta", "Kartan kuviot näytetään ilman taustakuvaa."};
    };
    const auto onnistuu = [](const Kotikansio&) { return QStringList(); };
    const Rivi rivit[] = {
        {"Uusi kartta", uusiKartta, Ehto::TilaVainLuku,
         [](const Kotikansio& k) { return kansioKirjoitus("Karttaa ei voi luoda", k.tila); }},
        {"Uusi kartta", uusiKartta, Ehto::KarttakansioVainLuku,
         [](const Kotikansio& k) { return kansioKirjoitus("Karttaa ei voi luoda", k.tila); }},
        {"Uusi kartta", uusiKartta, Ehto::PitkaKoti, onnistuu},
        {"Uusi tila", uusiTila, Ehto::KarttakansioVainLuku,
         [](const Kotikansio& k) { return kansioKirjoitus("Tilaa ei voi luoda", k.juuri); }},
        {"Uusi tila", uusiTila, Ehto::PitkaKoti, onnistuu},
        {"Palauta", palauta, Ehto::TilaVainLuku,
         [](const Kotikansio& k) { return kansioKirjoitus("Karttaa ei voi palauttaa", k.tila); }},
        {"Palauta", palauta, Ehto::KarttakansioVainLuku,
         [](const Kotikansio& k) { return kansioKirjoitus("Karttaa ei voi palauttaa", k.tila); }},
        // The key record beside the farms cannot be written: the folder is named, not a file of ours.
        {"Palauta", palauta, Ehto::VainKarttakansioVainLuku,
         [](const Kotikansio& k) { return kansioKirjoitus("Karttaa ei voi muuttaa", k.juuri); }, 2},
        {"Palauta", palauta, Ehto::IndeksiPuuttuu,
         [](const Kotikansio& k) {
             return QStringList{"Kartan indeksitiedostoa ei löydy:\r" + k.kansio.path("varmuus/PELTO.ndx") + "\r"};
         },
         1},
        {"Palauta", palauta, Ehto::PitkaKoti, onnistuu},
        {"Kopio", kopio, Ehto::IndeksiPuuttuu, eiIndeksia},
        {"Kartta", kartta, Ehto::IndeksiPuuttuu, eiIndeksia},
        {"Kartta", kartta, Ehto::TiedostoPuuttuu, eiKarttaa},
        {"Kartta", kartta, Ehto::TaustaPuuttuu, eiTaustaa},
        {"Kartta", kartta, Ehto::PitkaKoti, onnistuu},
        {"Avaa...", avaa, Ehto::IndeksiPuuttuu, eiIndeksia},
        {"Avaa...", avaa, Ehto::TiedostoPuuttuu, eiKarttaa},
        {"Avaa...", avaa, Ehto::TaustaPuuttuu, eiTaustaa},
        {"Avaa...", avaa, Ehto::PitkaKoti, onnistuu},
        {"recent maps", viimeisimmat, Ehto::IndeksiPuuttuu, eiIndeksia},
        {"recent maps", viimeisimmat, Ehto::TiedostoPuuttuu, eiKarttaa},
        {"recent maps", viimeisimmat, Ehto::TaustaPuuttuu, eiTaustaa},
        {"recent maps", viimeisimmat, Ehto::PitkaKoti, onnistuu},
        {"Osoita", osoita, Ehto::IndeksiPuuttuu, eiIndeksia},
        {"Osoita", osoita, Ehto::TiedostoPuuttuu, eiKarttaa},
        {"Osoita", osoita, Ehto::TaustaPuuttuu, ilmanTaustaa, 0, true},
        {"Osoita", osoita, Ehto::PitkaKoti, onnistuu},
        {"the map pane", karttaruutu, Ehto::IndeksiPuuttuu, eiIndeksia},
        {"the map pane", karttaruutu, Ehto::TiedostoPuuttuu, eiKarttaa},
        {"the map pane", karttaruutu, Ehto::TaustaPuuttuu, ilmanTaustaa, 0, true},
        {"the map pane", karttaruutu, Ehto::PitkaKoti, onnistuu},
        {"Hae tausta", haeTaustaTilasta, Ehto::TilaVainLuku,
         [](const Kotikansio& k) {
             return QStringList{"Karttaan ei voi tallentaa muutoksia", k.pelto + ".dbf"};
         }},
        {"Hae tausta", haeTaustaTilasta, Ehto::PitkaKoti, onnistuu},
        {"Uusi kartta", uusiKartta, Ehto::IsotPaatteet, onnistuu},
        {"Palauta", palauta, Ehto::IsotPaatteet, onnistuu},
        {"Kopio", kopio, Ehto::IsotPaatteet, onnistuu},
        {"Kartta under Karttojen poistaminen", poistaKartta, Ehto::IsotPaatteet, onnistuu},
        {"Tila under Karttojen poistaminen", poistaTila, Ehto::IsotPaatteet, onnistuu},
        {"Kartta", kartta, Ehto::IsotPaatteet, onnistuu},
        {"Avaa...", avaa, Ehto::IsotPaatteet, onnistuu},
        {"recent maps", viimeisimmat, Ehto::IsotPaatteet, onnistuu},
        {"Osoita", osoita, Ehto::IsotPaatteet, onnistuu},
        {"the map pane", karttaruutu, Ehto::IsotPaatteet, onnistuu},
        {"Hae tausta", haeTaustaTilasta, Ehto::IsotPaatteet, onnistuu},
        {"Hae tausta", haeTaustaMuualta, Ehto::PitkaKoti,
         [](const Kotikansio& k) {
             return QStringList{"Taustakartan tiedostonimeä ei voida tallentaa", k.ulkoKuva, "\r" + k.tila + "\r"};
         },
         1},
    };
    for (const Rivi& rivi : rivit) {
        SCOPED_TRACE(std::string(rivi.komento) + " with " + ehdonNimi(rivi.ehto));
        Kotikansio k(rivi.ehto == Ehto::PitkaKoti);
        ASSERT_FALSE(k.pelto.isEmpty());
        if (rivi.ehto == Ehto::PitkaKoti) {
            ASSERT_EQ(k.koti.size(), 258);
        }
        switch (rivi.ehto) {
        case Ehto::IndeksiPuuttuu:
            ASSERT_TRUE(QFile::remove(k.pelto + ".ndx"));
            ASSERT_TRUE(QFile::remove(k.kansio.path("varmuus/PELTO.ndx")));
            break;
        case Ehto::TiedostoPuuttuu:
            ASSERT_TRUE(QFile::remove(k.pelto + ".dbf"));
            break;
        case Ehto::TaustaPuuttuu:
            ASSERT_TRUE(QFile::remove(k.tausta));
            break;
        case Ehto::IsotPaatteet:
            // As a FAT disk or an older copy of the program keeps them; the links still say ".dbf".
            for (const QString& kartta : {k.pelto, k.kansio.path("varmuus/PELTO")}) {
                ASSERT_TRUE(QFile::rename(kartta + ".dbf", kartta + ".DBF"));
                ASSERT_TRUE(QFile::rename(kartta + ".ndx", kartta + ".NDX"));
            }
            break;
        default:
            break;
        }
        const QStringList sanottava = rivi.sanoo(k);
        const auto ennen = kansionSisalto(k.juuri);
        bool tehty = false;
        std::vector<common::Message> viestit;
        {
            std::optional<AnotherUser> toinen;
            if (rivi.ehto == Ehto::TilaVainLuku)
                toinen.emplace(k.tila, k.kirjoitettavat());
            else if (rivi.ehto == Ehto::KarttakansioVainLuku)
                toinen.emplace(k.juuri, k.kirjoitettavat());
            else if (rivi.ehto == Ehto::VainKarttakansioVainLuku)
                toinen.emplace(k.juuri, k.kirjoitettavat() + QStringList{k.tila});
            if (toinen && !toinen->ok())
                GTEST_SKIP() << "the folder cannot be made read-only to this process";
            // An ordinary user gets the farm folder back writable; the superuser
            // gave it to the other user above.
            if (rivi.ehto == Ehto::VainKarttakansioVainLuku && QFileInfo(k.tila).isWritable() == false) {
                for (QDirIterator i(k.tila, QDir::AllEntries | QDir::NoDotAndDotDot); i.hasNext();) {
                    const QString polku = i.next();
                    QFile::setPermissions(polku, QFile::permissions(polku) | QFile::WriteOwner | QFile::WriteUser);
                }
                QFile::setPermissions(k.tila, QFile::permissions(k.tila) | QFile::WriteOwner | QFile::WriteUser);
            }
            RecordingPresenter esitys;
            tehty = rivi.aja(k, esitys);
            viestit.assign(esitys.messages.begin(), esitys.messages.end());
            platform::db::Database::closeIdle();
        }
        QStringList kaikki;
        for (const common::Message& viesti : viestit) {
            kaikki << viesti.text;
            EXPECT_FALSE(viesti.text.startsWith("Virhe ohjelman toiminnassa")) << viesti.text.toStdString();
        }
        if (sanottava.isEmpty()) {
            EXPECT_TRUE(tehty) << kaikki.join("\n---\n").toStdString();
            continue;
        }
        EXPECT_EQ(tehty, rivi.silti) << kaikki.join("\n---\n").toStdString();
        ASSERT_EQ(viestit.size(), size_t(rivi.edeltavia) + 1) << kaikki.join("\n---\n").toStdString();
        const common::Message& sanottu = viestit.back();
        for (const QString& osa : sanottava)
            EXPECT_TRUE(sanottu.text.contains(osa)) << osa.toStdString() << "\nin\n" << sanottu.text.toStdString();
        EXPECT_EQ(sanottu.icon, common::Icon::Warning);
        EXPECT_EQ(sanottu.buttons, common::Buttons::Ok) << "told, not asked";
        EXPECT_EQ(kansionSisalto(k.juuri), ennen) << "nothing is made or changed in the maps folder";
    }
}
