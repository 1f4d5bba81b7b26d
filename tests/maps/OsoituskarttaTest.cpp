#include "maps/Osoituskartta.h"
#include "common/Ohjelmakopiot.h"
#include "common/ScopedEnvironment.h"
#include "common/Vapaatlista.h"
#include "maps/KartanPolut.h"
#include "maps/Kartantiedostot.h"
#include "maps/Karttakohteet.h"
#include "maps/Kodit.h"
#include "maps/LiitosTestikartta.h"
#include "maps/Otsikkotietueet.h"
#include "maps/Taustakartta.h"
#include "platform/db/Database.h"
#include "support/RecordingMapControl.h"
#include "support/RecordingPresenter.h"
#include "support/TestFolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <gtest/gtest.h>

namespace {

using common::Icon;
using maps::Osoituskartta;
using platform::mapcad::MapDatabase;
using testing_support::kansionSisalto;
using testing_support::kopioiKansio;
using testing_support::RecordingMapControl;
using testing_support::RecordingPresenter;
using testing_support::TestFolder;

const QString EiLiitetty = "Valitsemaasi lohkoa ei ole liitetty lannoitussuunnitelmaan. Suorita liitos \"Kartta\"- "
                           "painikkeen kautta.";
const QString Liitosvirhe = "Virhe kartan ja Aravo:n lohkojen liitoksissa. Korjaa liitos \"Kartta\"- painikkeen "
                            "kautta. ";

// The plan window as the pane sees it: its rows, the rows selected, and the
// commands whose buttons are enabled; the commands run are recorded.
class Suunnitelma : public testing_support::LiitosSuunnitelma {
public:
    using LiitosSuunnitelma::LiitosSuunnitelma;
    QList<qint32> valitutLohkot() const override { return valitutRivit; }
    bool KomentoKaytossa(Suunnitelmakomento komento) const override { return kaytossa.contains(komento); }
    bool AjaKomento(Suunnitelmakomento komento) override
    {
        ajetut << komento;
        if (ajaessa)
            ajaessa();
        return true;
    }

    QList<qint32> valitutRivit;
    QSet<Suunnitelmakomento> kaytossa;
    QList<Suunnitelmakomento> ajetut;
    std::function<void()> ajaessa;
};

QByteArray tiiviste(const QString& tiedosto)
{
    QFile f(tiedosto);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// The map "Tila/PELTO" of three parcel polygons side by side (100 m squares
// from x 0), 300 x 150 m in nature, and a second map "Tila/MUU" of the same
// shape, under the maps root of a home folder of the test's own.
class OsoituskarttaTest : public ::testing::Test {
protected:
    OsoituskarttaTest()
    {
        GLOBAL::reset();
        common::asetaKopioidenKansio(juuri.path("kopiot"));
        QDir().mkpath(juuri.path("kopiot"));
        for (const QString& polku : {pelto, muu}) {
            MapDatabase kartta = MapDatabase::open(polku);
            basKartta::TallennaOtsikkotietue(kartta, "1", {"300", "150", "", "", "", ""});
        }
        suunnitelma.rivit = {LohkolistanRivi::tee("Kotipelto", 2.5f, 2),
                             LohkolistanRivi::tee("Alapelto", 1.25f, 1, QString("Ohra")),
                             LohkolistanRivi::tee("Mäki", 3.75f, 3)};
        ikkuna.muuttui = [this] { ++muutoksia; };
        ikkuna.naytaValikko = [this] { loki << "valikko"; };
        ikkuna.lisaaLaskimeen = [this](const QString& ala, const QString& teksti) {
            loki << "laskin " + ala + "|" + teksti;
        };
    }
    ~OsoituskarttaTest() override
    {
        common::asetaKopioidenKansio({});
        GLOBAL::reset();
    }

    Osoituskartta& malli()
    {
        if (!malli_)
            malli_ = std::make_unique<Osoituskartta>(kartta, suunnitelma, ikkuna, juuri.path("tyo"));
        return *malli_;
    }
    void liita(qint32 avain, const QString& polku, const QString& id)
    {
        ASSERT_TRUE(suunnitelma.mcolKarttojenLiitokset().LisaaLiitos(avain, polku + ".dbf", id));
    }
    void liitaKaikki()
    {
        for (qint32 avain : {1, 2, 3})
            liita(avain, pelto, QString("F000000%1").arg(avain));
    }
    // A polygon of its own, added to the map before the pane copies it.
    void lisaaKuvio(const QString& polku, const QString& id, double x, double y, double sivu)
    {
        MapDatabase k = MapDatabase::open(polku);
        testing_support::nelio(k, "LOHKOT", id, x, y, sivu);
    }
    // The look of a polygon in the working copy: colour, fill and line style.
    QString ilme(const QString& id) const
    {
        const QString kopio = malli_->msOsoituskartanKopio();
        basKartta::Kohteentiedot tiedot;
        if (!basKartta::LueKohteenTiedot(kopio, basKartta::HaeKerroksenAvain(kopio, "LOHKOT"), id, tiedot))
            return "puuttuu";
        return tiedot.ECOLOR.trimmed() + " " + tiedot.DESCR.mid(10).trimmed() + " " + tiedot.ELINE.trimmed();
    }
    void osoita()
    {
        ASSERT_TRUE(malli().cmdOsoita_Click());
        esitys.messages.clear();
        suunnitelma.valitut.clear();
    }
    void napsauta(double x, double y) { malli().MouseButton(1, x, y); }

    TestFolder juuri;
    common_tests::ScopedEnvironment koti{"HOME", QFile::encodeName(juuri.path("koti"))};
    QString pelto = testing_support::teeLiitoskartta(juuri);
    QString muu = testing_support::teeLiitoskartta(juuri, "Tila", "MUU");
    Suunnitelma suunnitelma{juuri.copyTemplate()};
    RecordingPresenter esitys;
    RecordingMapControl kartta;
    Osoituskartta::Ikkuna ikkuna;
    QStringList loki;
    int muutoksia = 0;

private:
    std::unique_ptr<Osoituskartta> malli_;
};

TEST_F(OsoituskarttaTest, OpeningShowsTheSelectedParcelsMapPlainWithItsFirstLinkedParcelHighlighted)
{
    liita(3, pelto, "F0000003");
    liita(2, muu, "F0000002");
    liita(1, muu, "F0000001");
    suunnitelma.valitutRivit = {1, 3};
    const QByteArray ennen = tiiviste(muu + ".dbf");

    ASSERT_TRUE(malli().cmdOsoita_Click());

    EXPECT_EQ(malli().cmbOsoituskartat(), (QStringList{"PELTO", "MUU"}));
    EXPECT_EQ(malli().mcolOsoituskarttojenPolut(), (QStringList{pelto + ".dbf", muu + ".dbf"}));
    // The first selected parcel with a link decides the map; of several selected
    // rows the first row of the list is selected alone before.
    EXPECT_EQ(malli().valittuKartta(), 1);
    EXPECT_EQ(malli().msOsoituskartta(), muu);
    EXPECT_EQ(malli().msOsoituskartanKopio(), juuri.path("tyo") + "/temp_N");
    EXPECT_TRUE(QFile::exists(juuri.path("tyo") + "/temp_N.ndx"));
    EXPECT_EQ(suunnitelma.valitut, (QList<qint32>{2, 2}));
    EXPECT_EQ(ilme("F0000002"), "5 7 2");
    EXPECT_EQ(ilme("F0000001"), "7 7 1");
    EXPECT_EQ(ilme("F0000003"), "7 7 1");
    EXPECT_EQ(malli().toisto(), 0);
    EXPECT_TRUE(malli().mbOsoituskarttaRuudulla());
    EXPECT_TRUE(esitys.messages.isEmpty()) << esitys.texts().join("\n").toStdString();
    EXPECT_FALSE(kartta.mapSlots.hiddenLayers().contains("LOHKOT_TXT"));
    EXPECT_TRUE(kartta.mapSlots.hiddenLayers().contains("ESTEET"));
    EXPECT_EQ(tiiviste(muu + ".dbf"), ennen);
}

TEST_F(OsoituskarttaTest, OpeningIsRefusedWithoutParcelsOrMaps)
{
    const QString eiKarttoja =
        "Suunnitelmaan ei kuulu yhtään karttaa. \rMuodosta karttaliitokset painikkeella \"Kartta\"";
    struct Tapaus {
        const char* nimi;
        std::function<void()> valmistele;
        QString viesti;
    } tapaukset[] = {
        {"no parcels", [this] { suunnitelma.rivit.clear(); }, "Lohkoja ei ole"},
        {"no links", [] {}, eiKarttoja},
        // A path without a folder ends the list empty.
        {"bare path",
         [this] {
             liita(1, pelto, "F0000001");
             suunnitelma.mcolKarttojenLiitokset().LisaaLiitos(2, "PELTO.dbf", "F0000002");
         },
         eiKarttoja},
    };
    for (const Tapaus& tapaus : tapaukset) {
        SCOPED_TRACE(tapaus.nimi);
        const QList<LohkolistanRivi> rivit = suunnitelma.rivit;
        esitys.messages.clear();
        suunnitelma.mcolKarttojenLiitokset().PoistaKaikkiLiitokset();
        tapaus.valmistele();
        Osoituskartta oma(kartta, suunnitelma, ikkuna, juuri.path("tyo"));
        EXPECT_FALSE(oma.cmdOsoita_Click());
        EXPECT_EQ(esitys.texts(), QStringList{tapaus.viesti});
        EXPECT_FALSE(oma.mbOsoituskarttaRuudulla());
        suunnitelma.rivit = rivit;
    }
}

TEST_F(OsoituskarttaTest, AMissingMapLeavesThePaneWithoutAMapAndTheOtherMapStillChosen)
{
    liitaKaikki();
    liita(4, muu, "F0000001");
    suunnitelma.rivit << LohkolistanRivi::tee("Neljäs", 1, 4);
    QFile::remove(muu + ".dbf");
    int suljettu = 0;
    ikkuna.suljeRuutu = [&] { ++suljettu; };
    osoita();

    malli().cmbOsoituskartat_Click(1);
    EXPECT_EQ(suljettu, 1) << "the parcel list comes back";
    // Told once, as every way to a map tells it.
    ASSERT_EQ(esitys.messages.size(), 1);
    EXPECT_EQ(esitys.messages[0].text, basKartta::KartanTiedostoPuuttuu(muu + ".dbf"));
    EXPECT_TRUE(esitys.messages[0].text.contains(muu + ".dbf"));
    EXPECT_EQ(esitys.messages[0].icon, Icon::Warning);
    EXPECT_TRUE(malli().msOsoituskartta().isEmpty());
    EXPECT_TRUE(malli().msOsoituskartanKopio().isEmpty());
    // Clicks then do nothing.
    suunnitelma.valitut.clear();
    napsauta(150, 50);
    EXPECT_TRUE(suunnitelma.valitut.isEmpty());
    EXPECT_EQ(esitys.messages.size(), 1);

    malli().cmbOsoituskartat_Click(0);
    EXPECT_EQ(malli().msOsoituskartta(), pelto);
    EXPECT_EQ(malli().cmbOsoituskartat(), (QStringList{"PELTO", "MUU"}));
}

// The home copied to another path, as a backup restored on another computer or
// under another user's name, with the old home left where it was (a home copied
// for comparison, the old disk still mounted) or gone: the maps folder's maps,
// their backgrounds and the plan's links, all stored with the old home's paths,
// are this home's; "Osoita" shows this home's map, the farm of the links is
// this home's farm, the links are stored again with the new paths, and nothing
// of the old home is written.
TEST_F(OsoituskarttaTest, AHomeCopiedToAnotherPathKeepsItsBackgroundsAndLinks)
{
    const QString vanhaKoti = juuri.path("koti");
    const QString tausta = basKartta::KarttojenKansionPolku() + "/Tila/pelto.bmp";
    ASSERT_TRUE(QFile::copy(juuri.path("TilaPELTO.bmp"), tausta));
    ASSERT_TRUE(basKartta::TallennaTaustakartanNimi(pelto, tausta));
    liitaKaikki();
    ASSERT_TRUE(suunnitelma.mcolKarttojenLiitokset().Tallenna(suunnitelma.pubDBPolku()));
    // The plan with its links as the old home stored them, for each copy.
    platform::db::Database::closeIdle();
    const QString vanhatLiitokset = juuri.path("vanhat-liitokset.s10");
    ASSERT_TRUE(QFile::copy(suunnitelma.pubDBPolku(), vanhatLiitokset));

    const struct {
        const char* mika;
        const char* uusi;
        bool vanhaPoistetaan;
    } kodit[] = {
        {"the old home left where it was", "toinen/koti", false},
        {"the old home gone", "kolmas/koti", true},
    };
    for (const auto& k : kodit) {
        SCOPED_TRACE(k.mika);
        esitys.messages.clear();
        platform::db::Database::closeIdle();
        ASSERT_TRUE(QFile::remove(suunnitelma.pubDBPolku()));
        ASSERT_TRUE(QFile::copy(vanhatLiitokset, suunnitelma.pubDBPolku()));
        const QString uusiKoti = juuri.path(k.uusi);
        ASSERT_NO_FATAL_FAILURE(kopioiKansio(vanhaKoti, uusiKoti));
        if (k.vanhaPoistetaan) {
            ASSERT_TRUE(QDir(vanhaKoti + "/a_kartat").removeRecursively());
        }
        const auto vanhanKartat = kansionSisalto(vanhaKoti + "/a_kartat");
        const common_tests::ScopedEnvironment toinen{"HOME", QFile::encodeName(uusiKoti)};
        const QString uusiPelto = uusiKoti + "/a_kartat/Tila/PELTO";

        QString luettu;
        ASSERT_TRUE(basKartta::LueTaustakartanNimi(uusiPelto, luettu));
        EXPECT_EQ(luettu, uusiKoti + "/a_kartat/Tila/pelto.bmp");
        RecordingMapControl ohjain;
        EXPECT_EQ(basKartta::AsetaTaustakartta(ohjain, uusiPelto), luettu);

        ASSERT_TRUE(suunnitelma.mcolKarttojenLiitokset().Lue(suunnitelma.pubDBPolku()));
        for (const clsKartanAvaimet& liitos : suunnitelma.mcolKarttojenLiitokset().mcolKarttojenLiitokset())
            EXPECT_EQ(liitos.sKartanPolkunimi, uusiPelto + ".dbf");
        EXPECT_EQ(suunnitelma.mcolKarttojenLiitokset().PalautaLiitettyTila(), "Tila");
        ASSERT_TRUE(malli().cmdOsoita_Click());
        EXPECT_EQ(malli().msOsoituskartta(), uusiPelto);
        EXPECT_TRUE(esitys.messages.isEmpty()) << esitys.texts().join('\n').toStdString();

        ASSERT_TRUE(suunnitelma.mcolKarttojenLiitokset().Tallenna(suunnitelma.pubDBPolku()));
        for (const clsKartanAvaimet& liitos : suunnitelma.tallennetut())
            EXPECT_EQ(liitos.sKartanPolkunimi, uusiPelto + ".dbf");
        EXPECT_EQ(kansionSisalto(vanhaKoti + "/a_kartat"), vanhanKartat) << "nothing of the old home is written";
    }
    // What lies at a stored path outside any maps folder is taken as it is, and a
    // path of no maps folder stays.
    EXPECT_EQ(basKartta::KarttapolkuTassaKodissa(juuri.path("TilaPELTO.bmp")), juuri.path("TilaPELTO.bmp"));
    EXPECT_EQ(basKartta::KarttapolkuTassaKodissa(vanhaKoti + "/a_kartat/Tila/puuttuu.bmp"),
              vanhaKoti + "/a_kartat/Tila/puuttuu.bmp");
    EXPECT_EQ(basKartta::KarttapolkuTassaKodissa("/muualla/Tila/pelto.bmp"), "/muualla/Tila/pelto.bmp");
}

// A map that cannot be shown (the map itself gone) is told, and "Osoita"
// leaves the parcel list where it is: no blank pane, no copy.
TEST_F(OsoituskarttaTest, AMapThatCannotBeShownLeavesTheParcelListAndNoCopy)
{
    liitaKaikki();
    ASSERT_TRUE(QFile::remove(pelto + ".dbf"));
    EXPECT_FALSE(malli().cmdOsoita_Click());
    ASSERT_FALSE(esitys.messages.isEmpty());
    EXPECT_FALSE(malli().mbOsoituskarttaRuudulla());
    EXPECT_TRUE(malli().msOsoituskartta().isEmpty());
    EXPECT_TRUE(malli().msOsoituskartanKopio().isEmpty());
    EXPECT_TRUE(malli().cmbOsoituskartat().isEmpty());
    EXPECT_FALSE(QFile::exists(juuri.path("tyo") + "/temp_N.dbf"));
}

// A map whose background is gone is shown all the same: its polygons on the
// map's own size in nature, without a picture, after the warning that says
// so; a pick still finds the parcel, and hiding the background changes nothing.
TEST_F(OsoituskarttaTest, AMapWithoutItsBackgroundShowsItsPolygonsAndSaysSo)
{
    liitaKaikki();
    ASSERT_TRUE(QFile::remove(juuri.path("TilaPELTO.bmp")));
    kartta.calls.clear();
    EXPECT_TRUE(malli().cmdOsoita_Click());
    ASSERT_EQ(esitys.messages.size(), 1) << esitys.texts().join("\n").toStdString();
    EXPECT_TRUE(esitys.messages[0].text.endsWith("Kartan kuviot näytetään ilman taustakuvaa."))
        << esitys.messages[0].text.toStdString();
    EXPECT_EQ(esitys.messages[0].icon, common::Icon::Warning);
    EXPECT_EQ(malli().msOsoituskartta(), pelto);
    // The map is 300 x 150 m in nature: the canvas takes that size as its own.
    EXPECT_TRUE(kartta.calls.contains("setBackgroundSize 0 0")) << kartta.calls.join("\n").toStdString();
    EXPECT_TRUE(kartta.calls.contains("calibrate 300 150 300 150")) << kartta.calls.join("\n").toStdString();

    esitys.messages.clear();
    napsauta(250, 50);
    EXPECT_EQ(ilme("F0000003"), "5 7 2");
    EXPECT_TRUE(esitys.messages.isEmpty()) << esitys.texts().join("\n").toStdString();
}

TEST_F(OsoituskarttaTest, APickTakesTheSmallestParcelPolygonAndOfEqualOnesTheFirst)
{
    // Inside F0000001 a smaller one; over F0000003 two of the same size.
    lisaaKuvio(pelto, "F0000004", 20, 20, 30);
    lisaaKuvio(pelto, "F0000005", 210, 10, 40);
    lisaaKuvio(pelto, "F0000006", 210, 10, 40);
    liita(1, pelto, "F0000001");
    liita(2, pelto, "F0000004");
    liita(3, pelto, "F0000006");
    liita(4, pelto, "F0000005");
    suunnitelma.rivit << LohkolistanRivi::tee("Neljäs", 1, 4);
    osoita();

    napsauta(30, 30);
    EXPECT_EQ(suunnitelma.valitut, QList<qint32>{2});
    EXPECT_EQ(ilme("F0000004"), "5 7 2");
    EXPECT_EQ(ilme("F0000001"), "7 7 1");

    napsauta(220, 20);
    EXPECT_EQ(suunnitelma.valitut, (QList<qint32>{2, 4}));
    EXPECT_EQ(ilme("F0000005"), "5 7 2");
    // The one highlighted before has its plain look back.
    EXPECT_EQ(ilme("F0000004"), "7 7 1");

    // Outside every parcel: nothing.
    napsauta(1000, 1000);
    EXPECT_EQ(suunnitelma.valitut.size(), 2);
    EXPECT_TRUE(esitys.messages.isEmpty()) << esitys.texts().join("\n").toStdString();
}

TEST_F(OsoituskarttaTest, APolygonWithoutALinkOrWithoutItsParcelListedIsTold)
{
    liita(1, pelto, "F0000001");
    liita(9, pelto, "F0000002");
    osoita();

    napsauta(250, 50);
    napsauta(150, 50);
    ASSERT_EQ(esitys.messages.size(), 2);
    EXPECT_EQ(esitys.messages[0].text, EiLiitetty);
    EXPECT_EQ(esitys.messages[0].icon, Icon::Information);
    EXPECT_EQ(esitys.messages[1].text, Liitosvirhe);
    EXPECT_EQ(esitys.messages[1].icon, Icon::None);
    EXPECT_TRUE(suunnitelma.valitut.isEmpty());
    EXPECT_EQ(ilme("F0000001"), "5 7 2");
    EXPECT_EQ(ilme("F0000002"), "7 7 1");
}

// Another plan of the same map deletes Alapelto's polygon and draws a new
// parcel elsewhere: a pick of the new parcel selects nothing in this plan.
TEST_F(OsoituskarttaTest, AParcelDrawnAfterALinkedPolygonWasDeletedIsNotTheLinkedParcel)
{
    lisaaKuvio(pelto, "F0000000", 200, 110, 30);
    liita(1, pelto, "F0000001");
    liita(2, pelto, "F0000002");
    ASSERT_TRUE(basKartta::PoistaKohde(pelto, "F0000001"));
    EXPECT_EQ(testing_support::piirraLohko(pelto, {{0, 110}, {100, 110}, {100, 145}}), "F0000010");
    osoita();

    napsauta(60, 120);
    EXPECT_EQ(esitys.texts(), QStringList{EiLiitetty});
    EXPECT_TRUE(suunnitelma.valitut.isEmpty());
    // Kotipelto's polygon is still picked.
    esitys.messages.clear();
    napsauta(150, 50);
    EXPECT_EQ(suunnitelma.valitut, QList<qint32>{2});
    EXPECT_TRUE(esitys.messages.isEmpty()) << esitys.texts().join("\n").toStdString();
}

TEST_F(OsoituskarttaTest, AStoredPlanInThePlannedViewLeavesTheParcelRedAfterAnotherPick)
{
    liitaKaikki();
    const QByteArray ennen = tiiviste(pelto + ".dbf");
    osoita();

    malli().mnuNaytaMita_Click(1);
    EXPECT_TRUE(malli().OnkoKarttaSuunnitellutNakymassa());
    EXPECT_EQ(malli().mcolNayttosuodattimet(), QStringList{"suunnitellut"});
    ASSERT_EQ(malli().mcolOsoituskartanTaytot().size(), 1);
    EXPECT_EQ(malli().mcolOsoituskartanTaytot()[0].sPolygAvain, "F0000001");
    EXPECT_EQ(ilme("F0000001"), "5 7 2");
    EXPECT_EQ(ilme("F0000002"), "7 7 1");

    // Kotipelto picked and planned: its row gets its crop, then the notifier tells.
    napsauta(150, 50);
    EXPECT_EQ(ilme("F0000001"), "1 1 1");
    suunnitelma.rivit[0] = LohkolistanRivi::tee("Kotipelto", 2.5f, 2, QString("Vehnä"));
    malli().suunnitelmaTallennettu(2);
    EXPECT_EQ(ilme("F0000002"), "5 7 2");

    napsauta(250, 50);
    EXPECT_EQ(ilme("F0000002"), "1 1 1");
    EXPECT_EQ(ilme("F0000001"), "1 1 1");
    EXPECT_EQ(ilme("F0000003"), "5 7 2");

    // Its plan deleted again: the planned view is made anew without it.
    suunnitelma.rivit[0] = LohkolistanRivi::tee("Kotipelto", 2.5f, 2);
    malli().suunnitelmaPoistettu(2);
    ASSERT_EQ(malli().mcolOsoituskartanTaytot().size(), 1);
    EXPECT_EQ(ilme("F0000002"), "7 7 1");
    EXPECT_EQ(ilme("F0000001"), "5 7 2");

    // A plan stored outside the planned view changes nothing.
    malli().mnuNaytaMita_Click(0);
    EXPECT_FALSE(malli().OnkoKarttaSuunnitellutNakymassa());
    EXPECT_TRUE(malli().mcolOsoituskartanTaytot().isEmpty());
    malli().suunnitelmaTallennettu(3);
    EXPECT_EQ(ilme("F0000003"), "7 7 1");
    EXPECT_TRUE(esitys.messages.isEmpty()) << esitys.texts().join("\n").toStdString();
    EXPECT_EQ(tiiviste(pelto + ".dbf"), ennen);
}

TEST_F(OsoituskarttaTest, APlannedViewWithoutPlannedParcelsLeavesEveryParcelPlain)
{
    liitaKaikki();
    suunnitelma.rivit[1] = LohkolistanRivi::tee("Alapelto", 1.25f, 1);
    osoita();
    ASSERT_EQ(ilme("F0000001"), "5 7 2");

    malli().mnuNaytaMita_Click(1);
    EXPECT_TRUE(malli().OnkoKarttaSuunnitellutNakymassa());
    EXPECT_TRUE(malli().mcolOsoituskartanTaytot().isEmpty());
    for (const char* id : {"F0000001", "F0000002", "F0000003"})
        EXPECT_EQ(ilme(id), "7 7 1") << id;
    EXPECT_TRUE(suunnitelma.valitut.isEmpty());
    EXPECT_TRUE(esitys.messages.isEmpty());
}

TEST_F(OsoituskarttaTest, TheChosenViewOffersOnlyTheParcelsLinkedToTheMapShown)
{
    liita(1, pelto, "F0000001");
    liita(2, pelto, "F0000002");
    liita(3, muu, "F0000003");
    osoita();
    QList<QList<qint32>> tarjotut;
    QString kartanNimi;
    bool hyvaksy = false;
    malli(); // the widget's function is given before the model is made
    ikkuna.valitseKartanLohkot = [&](const QString& k, QList<qint32>& avaimet, QStringList& suodattimet) {
        tarjotut << avaimet;
        kartanNimi = k;
        if (!hyvaksy)
            return false;
        avaimet = {1};
        suodattimet = {"ohra"};
        return true;
    };
    Osoituskartta oma(kartta, suunnitelma, ikkuna, juuri.path("tyo2"));
    ASSERT_TRUE(oma.cmdOsoita_Click());

    oma.mnuNaytaMita_Click(2);
    EXPECT_TRUE(oma.mcolNayttosuodattimet().isEmpty());
    hyvaksy = true;
    oma.mnuNaytaMita_Click(2);
    EXPECT_EQ(tarjotut, (QList<QList<qint32>>{{2, 1}, {2, 1}}));
    EXPECT_EQ(kartanNimi, pelto + ".dbf");
    EXPECT_EQ(oma.mcolNayttosuodattimet(), QStringList{"ohra"});
    ASSERT_EQ(oma.mcolOsoituskartanTaytot().size(), 1);
    EXPECT_EQ(oma.mcolOsoituskartanTaytot()[0].lAravoAvain, 1);
}

TEST_F(OsoituskarttaTest, ThePlannedViewTakesOnlyLinksToTheMapShownComparedExactly)
{
    liitaKaikki();
    // A path differing in case names another file.
    suunnitelma.mcolKarttojenLiitokset().PuraLiitos(1, {}, {});
    QString toinen = pelto;
    toinen.replace("PELTO", "pelto");
    liita(1, toinen, "F0000001");
    suunnitelma.rivit[2] = LohkolistanRivi::tee("Mäki", 3.75f, 3, QString("Kaura"));
    suunnitelma.valitutRivit = {2};
    osoita();
    EXPECT_EQ(malli().msOsoituskartta(), pelto);

    malli().mnuNaytaMita_Click(1);
    ASSERT_EQ(malli().mcolOsoituskartanTaytot().size(), 1);
    EXPECT_EQ(malli().mcolOsoituskartanTaytot()[0].lAravoAvain, 3);
}

TEST_F(OsoituskarttaTest, TheRepeatActionRunsOnTheParcelPickedOnlyWhenItsCommandIsEnabled)
{
    liitaKaikki();
    osoita();
    // A separator is never ticked.
    malli().mnuToista_Click(2);
    EXPECT_EQ(malli().toisto(), 0);

    malli().mnuToista_Click(int(maps::Toisto::Nayta));
    napsauta(150, 50);
    EXPECT_TRUE(suunnitelma.ajetut.isEmpty());
    suunnitelma.kaytossa = {Suunnitelmakomento::LannoitusNayta};
    // A second pick while the first still runs is kept out.
    suunnitelma.ajaessa = [this] { napsauta(250, 50); };
    napsauta(50, 50);
    EXPECT_EQ(suunnitelma.ajetut, QList<Suunnitelmakomento>{Suunnitelmakomento::LannoitusNayta});
    EXPECT_EQ(suunnitelma.valitut, (QList<qint32>{2, 1}));
    EXPECT_FALSE(malli().kiireinen());
}

TEST_F(OsoituskarttaTest, TheAreaGoesToTheCalculatorWithTheNameAndCropTheSettingsKeep)
{
    liitaKaikki();
    osoita();
    malli().mnuToista_Click(int(maps::Toisto::PintaAlaLaskimeen));
    GLOBAL::LaskimenSiirtoasetukset& siirto = GLOBAL::state().LaskimenSiirto;
    siirto.mbKysySiirtotapa = false;
    struct Tapaus {
        bool nimi, kasvi;
        QString rivi;
    } tapaukset[] = {
        {true, true, "laskin 1.25|Alapelto,  ohra"},
        {true, false, "laskin 1.25|Alapelto"},
        {false, true, "laskin 1.25|ohra"},
    };
    for (const Tapaus& t : tapaukset) {
        siirto.mbSiirraNimi = t.nimi;
        siirto.mbSiirraKasvilaji = t.kasvi;
        loki.clear();
        napsauta(50, 50);
        EXPECT_EQ(loki, QStringList{t.rivi});
    }
    // Cancelling the question of how to transfer sends nothing.
    siirto.mbKysySiirtotapa = true;
    ikkuna.kysySiirtotapa = [] { return false; };
    Osoituskartta oma(kartta, suunnitelma, ikkuna, juuri.path("tyo2"));
    ASSERT_TRUE(oma.cmdOsoita_Click());
    oma.mnuToista_Click(1);
    loki.clear();
    oma.MouseButton(1, 50, 50);
    EXPECT_TRUE(loki.isEmpty());
}

TEST_F(OsoituskarttaTest, TheRightButtonPopsUpTheMenuAndClosingClearsThePane)
{
    liitaKaikki();
    osoita();
    malli().mnuNaytaMita_Click(1);
    suunnitelma.valitut.clear();
    malli().MouseButton(2, 50, 50);
    EXPECT_EQ(loki, QStringList{"valikko"});
    EXPECT_TRUE(suunnitelma.valitut.isEmpty());

    malli().cmdPiilotaKartta_Click();
    EXPECT_FALSE(malli().mbOsoituskarttaRuudulla());
    EXPECT_TRUE(malli().cmbOsoituskartat().isEmpty());
    EXPECT_TRUE(malli().mcolOsoituskarttojenPolut().isEmpty());
    EXPECT_TRUE(malli().msOsoituskartta().isEmpty());
    EXPECT_TRUE(malli().msOsoituskartanKopio().isEmpty());
    EXPECT_TRUE(malli().mcolOsoituskartanTaytot().isEmpty());
    EXPECT_TRUE(malli().mcolNayttosuodattimet().isEmpty());
    EXPECT_FALSE(malli().OnkoKarttaSuunnitellutNakymassa());
}

TEST_F(OsoituskarttaTest, ALinkedPolygonGoneFromTheMapIsToldWhenHighlighted)
{
    liita(2, pelto, "F0000007");
    liita(1, pelto, "F0000001");
    ASSERT_TRUE(malli().cmdOsoita_Click());
    EXPECT_EQ(esitys.texts(), QStringList{"Osoitettua lohkoa ei löydy"});
    EXPECT_EQ(malli().msOsoituskartta(), pelto);
}

TEST_F(OsoituskarttaTest, TheBackgroundToggleShowsOrOnlySizesTheBitmap)
{
    liitaKaikki();
    osoita();
    ASSERT_TRUE(malli().taustaNakyvissa());
    kartta.calls.clear();
    malli().mnuNaytaTausta_Click();
    EXPECT_FALSE(malli().taustaNakyvissa());
    EXPECT_FALSE(kartta.calls.filter("setBackgroundSize").isEmpty()) << kartta.calls.join("\n").toStdString();
    malli().mnuNaytaTausta_Click();
    EXPECT_TRUE(malli().taustaNakyvissa());
    EXPECT_TRUE(esitys.messages.isEmpty()) << esitys.texts().join("\n").toStdString();
}

} // namespace
