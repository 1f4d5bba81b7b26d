#include "crops/MuutMalli.h"
#include "Kasvilomakeaineisto.h"
#include "crops/ViljaMalli.h"
#include "shell/Nimiluettelot.h"
#include "support/GlobalStateFixture.h"
#include "support/Levitys.h"

#include <gtest/gtest.h>

namespace {

using common::Answer;
using crops_tests::lannoite;
using crops_tests::nayte;

const qint16 Kesanto = 1;
const qint16 Ruokaperuna = 3;
const qint16 Sokerijuurikas = 8;
const qint16 Herne = 9;
const qint16 KuminaSatovuodet = 19;
const qint16 MuutPeltokasvit = 25;
const qint16 Vapaa = 26;
const qint16 JuurikkaanNaatit = 10;

// A clay parcel in the south with two samples, "Tyydyttävä" on clay and "Hyvä"
// in P and "Välttävä" in K on coarse soil, and a catalogue of two fertilisers.
class MuutMalliTest : public testing_support::GlobalStateFixture {
protected:
    MuutMalliTest()
    {
        shell::TaytaNimiluettelot(state());
        shell::AsetaTaulukot(state());
        LohkoTietue& lohko = state().LohkoTietue;
        lohko.keyLohko = 7;
        lohko.Lohko = "Pelto   ";
        lohko.kasvuLohTunnus = "12 ";
        lohko.Pala = 2.5f;
        lohko.Maalaji = "HsS, hiesusavi";
        LannoiteTaulukkoTyyppi& t = state().LannoiteTaulukko;
        t.resize(4);
        lannoite(t[1], "Y-lannos", "20-3-9", 20, 3, 9);
        lannoite(t[2], "Oulunsalpietari", "27-0-0", 27, 0, 0);
        lannoite(t[3], "Juurikkaan Y-lannos", "20-3-9", 20, 3, 9);
        t[1].kaytto = 1;
        t[3].kaytto = 2;
        nayte("HsS, hiesusavi", "Tyydyttävä", "Tyydyttävä");
        nayte("Kivikko", "Hyvä", "Välttävä");
        malli.msSuunnittelutapa = "Tarkennettu";
        malli.msSuunnitelmanVersio = "5";
        malli.Nollaa(0);
        malli.dialogit.lannoitteenValinta = [this](qint32, qint32, qint32) {
            state().LannoitustarveTietue.tarveN = 1;
            state().LannoitustarveTietue.tarveP = 300;
            return true;
        };
    }

    void levita(int kertaa)
    {
        for (int i = 0; i < kertaa; ++i)
            state().colLohkonLannat.LisaaLanta(testing_support::levitys({}));
    }

    std::array<QString, 3> tarve() const { return malli.luvut().lblKasvi; }

    MuutMalli malli;
};

// --- Crop ------------------------------------------------------------------------------------------

TEST_F(MuutMalliTest, APotatoTakesItsNeedsFromEverySampleAndTheSpecialBox)
{
    EXPECT_EQ(malli.otsikko(), "Muut kasvit (Pelto, 12: 2,50 ha. )");
    EXPECT_EQ(malli.chkYmpPOtsikko(), "Käytä N, P perustasoa");
    malli.ValitseKasvi(Ruokaperuna);
    EXPECT_EQ(malli.kasvi(), "Ruokaperuna");
    EXPECT_EQ(malli.txtKasvilaji(), "Ruokaperuna");
    EXPECT_FALSE(malli.txtKasvilajiKaytossa());
    // P 55 and 35, K 115 and 160 by the classes, N 60 (aid 85) on both soils.
    EXPECT_EQ(tarve(), (std::array<QString, 3>{"60", "45", "137"}));
    EXPECT_EQ(malli.luvut().lblEuKasvilaji, (std::array<QString, 2>{"85", "45"}));
    EXPECT_TRUE(malli.chkErikoislannoite(1));
    EXPECT_FALSE(malli.chkErikoislannoite(2));
    EXPECT_EQ(malli.luvut().txtSumma[0], "60");

    // The 40 t level: the box and the needs follow; for peas the options do nothing.
    malli.ValitsePerunanSatotaso(1);
    EXPECT_EQ(malli.txtSatotaso(), "40");
    EXPECT_EQ(tarve()[0], "80");
    EXPECT_EQ(malli.luvut().lblEuKasvilaji[0], "100");
    malli.ValitseKasvi(Sokerijuurikas);
    EXPECT_TRUE(malli.chkErikoislannoite(2));
    EXPECT_FALSE(malli.chkErikoislannoite(1));
    EXPECT_EQ(malli.txtSatotaso(), "35");
    malli.ValitseKasvi(Herne);
    malli.ValitsePerunanSatotaso(1);
    EXPECT_EQ(malli.txtSatotaso(), "35");
    EXPECT_EQ(boxes.texts(), QStringList{});

    malli.msSuunnitelmanVersio = "4";
    EXPECT_EQ(malli.chkYmpPOtsikko(), "Käytä P:n perustasoa");
}

TEST_F(MuutMalliTest, TheTypedCropsOpenTheNameAndTheNeedsStillReadTheListsEntry)
{
    malli.ValitseKasvi(Vapaa);
    EXPECT_EQ(malli.txtKasvilaji(), "");
    EXPECT_TRUE(malli.txtKasvilajiKaytossa());
    EXPECT_TRUE(malli.vapaaKaytossa());
    EXPECT_TRUE(malli.otaNimenKohde());
    EXPECT_EQ(tarve(), (std::array<QString, 3>{"0", "0", "0"}));
    malli.Kysymysmerkki(1);
    EXPECT_EQ(boxes.texts(), QStringList{"Tarve on käyttäjän määrittelemä, ei voida laskea."});

    malli.ValitseKasvi(MuutPeltokasvit);
    EXPECT_TRUE(malli.txtKasvilajiKaytossa());
    EXPECT_FALSE(malli.vapaaKaytossa());
    EXPECT_FALSE(malli.otaNimenKohde());
    malli.MuutaKasvilaji("Tattari");
    malli.ValitseAlue(2);
    EXPECT_EQ(malli.kasvi(), "Muut peltokasvit");
    EXPECT_EQ(malli.kasvilaji(), "Tattari");
    // North: 100 on clay, 90 on coarse soil.
    EXPECT_EQ(tarve()[0], "95");
}

TEST_F(MuutMalliTest, ACropWithoutARecommendationGoesBackToNoCropAndTakesTheManureWithIt)
{
    levita(2);
    malli.TeeLannanLisaystoimet();
    malli.ValitseAlue(2);
    boxes.messages.clear();
    malli.ValitseKasvi(Sokerijuurikas);
    EXPECT_EQ(boxes.texts(), QStringList{MuutMalli::EiSuositusta});
    EXPECT_EQ(malli.kasviIndeksi(), 0);
    EXPECT_EQ(state().colLohkonLannat.LevityskertojenLkm(), 0);
    EXPECT_EQ(malli.lblLantaselite(), " - ");

    // Without samples the P and K look-ups report an error first.
    state().colLohkonNaytteet = {};
    malli.ValitseAlue(0);
    boxes.messages.clear();
    malli.ValitseKasvi(Herne);
    const QStringList tekstit = boxes.texts();
    ASSERT_EQ(tekstit.size(), 3);
    EXPECT_TRUE(tekstit[0].contains("Ymp. tue rajaa ei voida hakea.")) << tekstit[0].toStdString();
    EXPECT_TRUE(tekstit[1].contains("'Muut kasvit'")) << tekstit[1].toStdString();
    EXPECT_EQ(tekstit[2], MuutMalli::EiSuositusta);
    EXPECT_EQ(malli.kasviIndeksi(), 0);
}

TEST_F(MuutMalliTest, TheSplitAdviceComesOnceOnANewPlanWhenSomeSamplesAllowP)
{
    // Peas allow 8 kg on "Hyvä" and none on "Korkea".
    state().colLohkonNaytteet = {};
    nayte("HsS, hiesusavi", "Hyvä", "Hyvä");
    nayte("HsS, hiesusavi", "Hyvä", "Hyvä");
    nayte("HsS, hiesusavi", "Korkea", "Hyvä");
    struct Tapaus {
        qint16 varoitus;
        int ensimmaiselle;
    };
    for (const Tapaus t : {Tapaus{-1, 1}, Tapaus{0, 0}}) {
        malli.Nollaa(0);
        malli.mbUudenLohkonPvaroitus = t.varoitus;
        boxes.messages.clear();
        malli.ValitseKasvi(Herne);
        EXPECT_EQ(tarve()[1], "0");
        EXPECT_EQ(boxes.texts().count(ViljaMalli::PVaroitus), t.ensimmaiselle) << t.varoitus;
        malli.ValitseKasvi(Kesanto);
        malli.ValitseKasvi(Herne);
        EXPECT_EQ(boxes.texts().count(ViljaMalli::PVaroitus), t.ensimmaiselle) << t.varoitus;
    }
    // Every sample without P: nothing to split for.
    state().colLohkonNaytteet = {};
    nayte("HsS, hiesusavi", "Korkea", "Hyvä");
    malli.Nollaa(0);
    malli.mbUudenLohkonPvaroitus = -1;
    boxes.messages.clear();
    malli.ValitseKasvi(Herne);
    EXPECT_EQ(boxes.texts(), QStringList{});
    // The explanation neither warns nor sets up the exception.
    malli.mbTilallaLannan15KgP = true;
    malli.Kysymysmerkki(0);
    EXPECT_EQ(boxes.texts(), QStringList{"Näytteitä yhteensä 1 kpl.\n1. Korkea:  0 kg/ha.\r\n\nLohkolla ei sallita "
                                         "P-lannoitusta"});
    EXPECT_FALSE(malli.mbLannan15kgPKaytossa());
}

TEST_F(MuutMalliTest, CarawayOnAReducingFarmIsNoticedEveryTimeAndAskedAboutOnce)
{
    malli.mbKaytaVahennettyaLannoitusta = true;
    boxes.answer(Answer::Ok);
    boxes.answer(Answer::No);
    malli.ValitseKasvi(KuminaSatovuodet);
    malli.ValitseKasvi(Herne);
    malli.ValitseKasvi(KuminaSatovuodet);
    EXPECT_EQ(boxes.texts(),
              (QStringList{MuutMalli::KuminaIlmoitus, MuutMalli::KuminaKysymys, MuutMalli::KuminaIlmoitus}));
    EXPECT_EQ(boxes.messages.value(1).unattended, Answer::No);
    // The ordinary tables: N 80 (aid 90) on clay, 70 (80) on coarse soil.
    EXPECT_EQ(tarve()[0], "75");

    // A new plan asks again; Yes ends the notice.
    malli.SuunnitelmaSuljettu();
    boxes.messages.clear();
    boxes.answer(Answer::Ok);
    boxes.answer(Answer::Yes);
    malli.ValitseKasvi(Herne);
    malli.ValitseKasvi(KuminaSatovuodet);
    malli.ValitseKasvi(Herne);
    malli.ValitseKasvi(KuminaSatovuodet);
    EXPECT_EQ(boxes.texts(), (QStringList{MuutMalli::KuminaIlmoitus, MuutMalli::KuminaKysymys}));

    const QString este =
        "Lisätoimenpidettä \"Typpilannoituksen tarkentaminen\" ei voi valita kuminalle, joka on maustekasvi";
    boxes.messages.clear();
    malli.Tarkenna(0, [](NTarkennusMalli::Tarkennus&, bool) { return true; });
    EXPECT_EQ(boxes.texts(), QStringList{este});
}

TEST_F(MuutMalliTest, TheCropNameTakesFiftyCharacters)
{
    const QString nelja(49, u'a');
    EXPECT_EQ(malli.KasvilajinNappain(nelja, 'b'), int('b'));
    EXPECT_EQ(malli.KasvilajinNappain(nelja + "a", 'b'), 0);
    EXPECT_EQ(malli.KasvilajinNappain(nelja + "a", 8), 8);
    EXPECT_EQ(boxes.texts(), QStringList{MuutMalli::NimiLiianPitka});
    EXPECT_EQ(boxes.beeps, 1);
    malli.MuutaKasvilaji(QString(60, u'x'));
    EXPECT_EQ(malli.txtKasvilaji(), QString(50, u'x'));
}

// --- Previous crop ---------------------------------------------------------------------------------

TEST_F(MuutMalliTest, BeetTopsFollowTheNeedsAndAFallowTakesNoPreviousCrop)
{
    malli.ValitseKasvi(Sokerijuurikas);
    // P 43 and 26, K 85 and 180 on the clay of the menu.
    EXPECT_EQ(tarve(), (std::array<QString, 3>{"140", "34", "132"}));
    malli.ValitseEsikasvi(JuurikkaanNaatit);
    EXPECT_EQ(malli.luvut().lblEsikasvi, (std::array<QString, 3>{"-20", "-10", "-132"}));
    EXPECT_EQ(malli.luvut().lblEuEsikasvi, (std::array<QString, 2>{"-20", "-10"}));
    // A coarse soil's beet K is worked out again, and the tops with it.
    malli.ValitseMaalajiryhma(1);
    EXPECT_EQ(tarve()[2], "182");
    EXPECT_EQ(malli.luvut().lblEsikasvi[2], "-160");

    // A fallow: no previous crop, and the beet's old aid P effect does not carry over.
    malli.ValitseKasvi(Kesanto);
    malli.ValitseEsikasvi(JuurikkaanNaatit);
    EXPECT_EQ(malli.esikasviIndeksi(), 0);
    EXPECT_EQ(malli.luvut().lblEuEsikasvi, (std::array<QString, 2>{"0", "0"}));
    EXPECT_EQ(malli.luvut().lblSeurVuodenEuP, "+0");
    EXPECT_EQ(malli.luvut().lblEsikasvi, (std::array<QString, 3>{"0", "0", "0"}));
}

// --- Fill, accept and collect ----------------------------------------------------------------------

TEST_F(MuutMalliTest, AcceptingAsksForTheNameAndGivesAFallowNoFertiliserUnasked)
{
    malli.ValitseKasvi(MuutPeltokasvit);
    EXPECT_FALSE(malli.OK());
    EXPECT_EQ(boxes.texts(), QStringList{MuutMalli::EiNimea});
    EXPECT_TRUE(malli.otaNimenKohde());

    malli.ValitseKasvi(Kesanto);
    boxes.messages.clear();
    EXPECT_TRUE(malli.OK());
    EXPECT_EQ(boxes.texts(), QStringList{});
    EXPECT_TRUE(malli.chkLannoite());
    EXPECT_EQ(malli.lblLannoite(), "Ei väkilannoitetta");
    EXPECT_EQ(state().MuutTietue.lanNimi, "Ei lannoitetta");

    // Letters pasted into a typed need are named before anything is taken.
    malli.ValitseKasvi(Vapaa);
    malli.MuutaKasvilaji("Tattari");
    malli.MuutaVapaa(1, "abc");
    boxes.messages.clear();
    EXPECT_FALSE(malli.OK());
    EXPECT_EQ(malli.otaVirheellinen(), MuutMalli::Lukukentta::VapaaP);
    EXPECT_EQ(boxes.texts().size(), 1);
    EXPECT_TRUE(boxes.texts().value(0).contains("Oma tarve P"));
}

TEST_F(MuutMalliTest, AStoredPlanFillsTheFormAndComesBackTheSame)
{
    malli.mbTilallaLannan15KgP = true;
    malli.ValitseKasvi(Ruokaperuna);
    malli.ValitsePerunanSatotaso(1);
    malli.ValitseEsikasvi(JuurikkaanNaatit);
    levita(3);
    malli.TeeLannanLisaystoimet();
    malli.AsetaLannoite(true);
    ASSERT_TRUE(malli.chkLannoite());
    EXPECT_TRUE(malli.OK());
    const MuutTietue tallennettu = state().MuutTietue;
    EXPECT_EQ(tallennettu.lstKasvi, Ruokaperuna);
    EXPECT_EQ(tallennettu.optPerunanSatotaso, 40);
    EXPECT_EQ(tallennettu.captPerunanSatotaso, "40 t/ha");
    EXPECT_EQ(tallennettu.chkErikoislannoite, -1);
    EXPECT_EQ(tallennettu.txtEsikasvi, "Juurikkaan naatit kynnett");
    EXPECT_EQ(tallennettu.lanInd, 1);
    EXPECT_EQ(tallennettu.lanNimi, "Y-lannos  20-3-9");
    EXPECT_EQ(tallennettu.saantiLanN, 60);
    EXPECT_EQ(tallennettu.saantiLanK, 27);
    EXPECT_EQ(tallennettu.lannanKaytto, 3);
    EXPECT_TRUE(tallennettu.lblLanta.endsWith("+muistilappu"));
    EXPECT_TRUE(tallennettu.txtMuistilappu.endsWith(QChar(0xBB)));

    MuutMalli toinen;
    toinen.msSuunnitelmanVersio = "5";
    toinen.Tayta();
    EXPECT_EQ(toinen.kasvi(), "Ruokaperuna");
    EXPECT_EQ(toinen.optPerunanSatotaso(), 1);
    EXPECT_EQ(toinen.txtSatotaso(), "40");
    // The needs again at 40 t, the beet tops' K from them.
    EXPECT_EQ(toinen.luvut().lblKasvi[0], "80");
    EXPECT_EQ(toinen.luvut().lblEsikasvi, malli.luvut().lblEsikasvi);
    EXPECT_EQ(toinen.lblLannoite(), "Y-lannos 20-3-9, 300 kg/ha");
    EXPECT_EQ(toinen.msMuistilappu(), "");
    EXPECT_EQ(state().colLohkonLannat.LevityskertojenLkm(), 3);
    EXPECT_EQ(toinen.Tag(), "");
    state().MuutTietue = {};
    toinen.OK();
    EXPECT_EQ(state().MuutTietue, tallennettu);
}

// The note shares the plan's column of 255 characters with the lines of the
// third and later spreadings: the editor is told the room left, and a note
// that no longer fits beside them is told at "Hyväksy", never cut.
TEST_F(MuutMalliTest, TheNoteIsStoredWholeBesideTheManureLinesOrTold)
{
    malli.ValitseKasvi(Ruokaperuna);
    QList<int> annetut;
    const auto kirjoita = [&](const QString& teksti) {
        malli.Muistilappu([&](const QString&, int pituus) {
            annetut << pituus;
            return teksti;
        });
    };
    EXPECT_EQ(malli.muistilapunPituus(), 250) << "without manure lines a note takes 250";
    // A note longer than a typed one, as a paste once left it, fits the column: it stands.
    malli.AsetaLannoite(true);
    kirjoita(QString(253, u'c'));
    ASSERT_TRUE(malli.OK()) << boxes.texts().join(" / ").toStdString();
    EXPECT_EQ(state().MuutTietue.txtMuistilappu, QString(253, u'c'));
    kirjoita(QString(250, u'a'));
    levita(3);
    malli.TeeLannanLisaystoimet();
    malli.AsetaLannoite(true);
    // The third spreading's line and CR LF, then "»".
    const QString lantarivi = QString("Naudan lietelanta 30 m3/ha\r\n") + QChar(0xBB);
    const int tilaa = 255 - int(lantarivi.size());
    EXPECT_EQ(malli.muistilapunPituus(), tilaa);

    boxes.messages.clear();
    EXPECT_FALSE(malli.OK());
    ASSERT_EQ(boxes.texts(), QStringList{QString("Muistilappuun mahtuu lannanlevitysten rivien lisäksi enintään %1 "
                                                 "merkkiä, ja siinä on nyt 250 merkkiä. Lyhennä muistilappua ennen "
                                                 "hyväksymistä.")
                                             .arg(tilaa)});
    EXPECT_EQ(boxes.messages[0].icon, common::Icon::Warning);

    const QString mahtuva = QString(tilaa - 1, u'b') + "!";
    kirjoita(mahtuva);
    EXPECT_EQ(annetut, (QList<int>{250, 250, tilaa}));
    boxes.messages.clear();
    ASSERT_TRUE(malli.OK()) << boxes.texts().join(" / ").toStdString();
    const QString tallennettu = state().MuutTietue.txtMuistilappu;
    EXPECT_EQ(tallennettu, lantarivi + mahtuva);
}

// A plan whose fertiliser the catalogue has lost since: corrected and
// accepted as it stands, it keeps the fertiliser's name and the supply it
// gave, which nothing left could work out again.
TEST_F(MuutMalliTest, AFertiliserGoneFromTheCatalogueKeepsItsNameAndSupply)
{
    malli.ValitseKasvi(Ruokaperuna);
    malli.AsetaLannoite(true);
    ASSERT_TRUE(malli.OK());
    MuutTietue tallennettu = state().MuutTietue;
    ASSERT_EQ(tallennettu.saantiLanN, 60);
    tallennettu.lanInd = 9;
    tallennettu.lanNimi = "Poistettu Y-lannos  20-3-9";
    state().MuutTietue = tallennettu;

    MuutMalli toinen;
    toinen.Tayta();
    EXPECT_EQ(toinen.lblLannoite(), "Poistettu Y-lannos  20-3-9, 300 kg/ha");
    ASSERT_TRUE(toinen.OK());
    EXPECT_EQ(state().MuutTietue, tallennettu);

    // A new plan made after it knows nothing of the fertiliser.
    toinen.Nollaa(0);
    toinen.ValitseKasvi(Ruokaperuna);
    toinen.AsetaEiVakilannoitetta();
    ASSERT_TRUE(toinen.OK());
    EXPECT_EQ(state().MuutTietue.lanNimi, "Ei lannoitetta");
    EXPECT_EQ(state().MuutTietue.saantiLanN, 0);
}

TEST_F(MuutMalliTest, AStoredPlanOfTypedNeedsSpecialBoxesOrAnUnknownCropFillsAsItCan)
{
    MuutTietue& m = state().MuutTietue;
    m.lstKasvi = Vapaa;
    m.txtKasvilaji = "Tattari";
    m.txtVapaaN = 50;
    m.txtEuVapaaP = 7;
    m.lstEsikasvi = 12;
    m.txtMuistilappu = "lanta\r\n»Muista";
    malli.Tayta();
    EXPECT_EQ(malli.kasvi(), "Vapaa...");
    EXPECT_EQ(malli.txtKasvilaji(), "Tattari");
    EXPECT_TRUE(malli.vapaaKaytossa());
    EXPECT_EQ(malli.luvut().txtVapaa[0], "50");
    EXPECT_EQ(malli.luvut().txtEuVapaa[1], "7");
    EXPECT_EQ(malli.esikasviIndeksi(), 0);
    EXPECT_EQ(malli.msMuistilappu(), "Muista");

    struct Tapaus {
        qint16 koodi;
        std::array<bool, 3> ruudut;
    };
    for (const Tapaus t :
         {Tapaus{-11, {true, true, false}}, Tapaus{-100, {false, false, true}}, Tapaus{-1, {true, false, false}},
          Tapaus{11, {true, true, false}}, Tapaus{-1000, {false, false, false}}}) {
        m = {};
        m.lstKasvi = 33;
        m.chkErikoislannoite = t.koodi;
        malli.Tayta();
        EXPECT_EQ(malli.kasvi(), "-") << t.koodi;
        for (int i = 1; i <= 3; ++i)
            EXPECT_EQ(malli.chkErikoislannoite(i), t.ruudut[i - 1]) << t.koodi << " " << i;
    }
}

TEST_F(MuutMalliTest, HyvaksyStoresTheJustificationOfTheTypedCropAndPerusteleShowsIt)
{
    state().LohkoTietue.p = "Tyydyttävä ";
    malli.ValitseKasvi(MuutPeltokasvit);
    malli.MuutaKasvilaji("Tattari");
    malli.MuutaEuKorjaus(1, "-3");
    ASSERT_TRUE(malli.Poistu(KasvilomakkeenLannoitus::Kentta::EuKorjaus, 1));
    // 9 kg of P from the fertiliser leaves 5 kg over the 4 kg limit.
    malli.AsetaLannoite(true);
    ASSERT_TRUE(malli.chkLannoite());
    // Aid N 110 on clay and 100 on coarse soil; aid P 10 on "Tyydyttävä" and 5 on "Hyvä".
    const QString n = "Typpi. Tattari 105kg (2 erilaista maalajiryhmää). Yhteensä 105kg.";
    const QString p = "Fosfori. Tattari.  2 näytteen keskiarvona 7kg. Ed.vuoden korjaus -3kg. Yhteensä 4kg. Seur. "
                      "vuoden korjaus -5kg.";
    boxes.messages.clear();
    malli.Perustele();
    EXPECT_EQ(boxes.texts(), QStringList{n + "\r" + p});
    // Only "Hyväksy" writes the record: a cancelled form leaves it as it was.
    EXPECT_EQ(state().MuutTietue.txtEuSeliteN, "");

    EXPECT_TRUE(malli.OK());
    EXPECT_EQ(state().MuutTietue.txtEuSeliteN, n);
    EXPECT_EQ(state().MuutTietue.txtEuSeliteP, p);
}

TEST_F(MuutMalliTest, NoCropRemovesTheManureExceptWhileAPlanIsFilled)
{
    malli.ValitseKasvi(Herne);
    levita(1);
    malli.TeeLannanLisaystoimet();
    state().MuutTietue = {};
    state().MuutTietue.lannanKaytto = 1;
    malli.Tayta();
    EXPECT_EQ(state().colLohkonLannat.LevityskertojenLkm(), 1);
    malli.ValitseKasvi(Herne);
    malli.ValitseKasvi(0);
    EXPECT_EQ(state().colLohkonLannat.LevityskertojenLkm(), 0);
}

} // namespace
