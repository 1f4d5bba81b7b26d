#include "Kasvilomakeaineisto.h"
#include "crops/MarjaMalli.h"
#include "fertilisers/LANNOITA.h"
#include "shell/Nimiluettelot.h"
#include "support/GlobalStateFixture.h"

#include <gtest/gtest.h>

namespace {

using common::Answer;
using crops_tests::lannoite;
using crops_tests::nayte;

const qint16 Kerakaali = 8;

// A cabbage parcel with a horticultural and a straight N fertiliser; the
// choice dialog answers with `valinta` and records the limits it was given.
class MarjanLannoitteetTest : public testing_support::GlobalStateFixture {
protected:
    MarjanLannoitteetTest()
    {
        shell::AsetaTaulukot(state());
        LohkoTietue& lohko = state().LohkoTietue;
        lohko.keyLohko = 7;
        lohko.Lohko = "Puutarha";
        lohko.Pala = 2;
        lohko.Maalaji = "HsS, hiesusavi";
        LannoiteTaulukkoTyyppi& t = state().LannoiteTaulukko;
        t.resize(3);
        lannoite(t[1], "Puutarhan Y", "11-5-18", 11, 5, 18);
        lannoite(t[2], "Oulunsalpietari", "27-0-0", 27, 0, 0);
        t[1].kaytto = 3;
        nayte("HsS, hiesusavi", "Hyvä", "Korkea", "m, multava");
        malli.Nollaa(1);
        malli.dialogit.lannoitteenValinta = [this](qint32 euN, qint32 euP, qint32 euSyysN) {
            rajat << std::array<qint32, 3>{euN, euP, euSyysN};
            if (!valinta)
                return false;
            state().LannoitustarveTietue.tarveN = valinta->first;
            state().LannoitustarveTietue.tarveP = valinta->second;
            return true;
        };
        malli.ValitseKasvi(Kerakaali);
        boxes.messages.clear();
    }

    // Application k's N to give set to 60 and its fertiliser chosen.
    void valitse(int k, qint16 lannoite = 1, float kg = 300)
    {
        valinta = {lannoite, kg};
        malli.MuutaMaara(k, 0, "60");
        malli.AsetaKierroksenLannoite(k, true);
        ASSERT_EQ(state().ValitutLannoitteet[k], lannoite) << k;
    }

    void levita(qint16 kerralle, float n, float p, float k)
    {
        state().colLohkonLannat.LisaaLanta(crops_tests::lanta({kerralle, n, p, k, qint16(n), qint16(p)}));
    }

    std::array<bool, 3> ruudut() const
    {
        return {malli.chkKierroksenLannoite(0), malli.chkKierroksenLannoite(1), malli.chkKierroksenLannoite(2)};
    }

    static double luku(const QString& t) { return common::Val(t); }

    MarjaMalli malli;
    std::optional<std::pair<float, float>> valinta;
    QList<std::array<qint32, 3>> rajat;
};

TEST_F(MarjanLannoitteetTest, ManureAsksItsSpreadingTimeAndCancelsTheFertilisersFromItsApplication)
{
    MarjaMalli ilman;
    ilman.Nollaa(1);
    boxes.messages.clear();
    ilman.LisaaLanta();
    EXPECT_EQ(boxes.texts(), QStringList{"Valitse kasvi."});
    EXPECT_EQ(boxes.messages.at(0).icon, common::Icon::Warning);
    boxes.messages.clear();

    qint16 aika = 0;
    bool hyvaksy = true;
    int avattu = 0;
    qint16 pakotettu = 0;
    LantaMalli::Tarpeet annettu;
    malli.dialogit.levityskerta = [&](LantaMalli::Kutsuja kutsuja, qint16 suurin, bool perustaminen) {
        EXPECT_EQ(kutsuja, LantaMalli::Kutsuja::Marja);
        EXPECT_EQ(suurin, 3);
        EXPECT_FALSE(perustaminen);
        return aika;
    };
    malli.dialogit.lanta = [&](LantaMalli::Kutsuja kutsuja, const LantaMalli::Tarpeet& t, qint16 kerta) {
        EXPECT_EQ(kutsuja, LantaMalli::Kutsuja::Marja);
        ++avattu;
        annettu = t;
        pakotettu = kerta;
        if (hyvaksy)
            levita(kerta, 40, 6, 30);
        return hyvaksy;
    };
    // Cancelled at the spreading time: no manure window.
    malli.LisaaLanta();
    EXPECT_EQ(avattu, 0);

    valitse(0);
    valitse(1);
    // "Kesällä": the summer application's figures, the answer forced; not accepted, nothing changes.
    aika = 2;
    hyvaksy = false;
    malli.LisaaLanta();
    EXPECT_EQ(pakotettu, 2);
    EXPECT_EQ(annettu.N, luku(malli.maara(1, 0)));
    EXPECT_EQ(annettu.K, luku(malli.maara(1, 2)));
    EXPECT_EQ(annettu.euN, luku(malli.tarve(1, 0)) + luku(malli.vahennys(1, 0)));
    EXPECT_EQ(annettu.euP, luku(malli.tarve(1, 1)) + luku(malli.vahennys(1, 1)));
    EXPECT_TRUE(boxes.texts().isEmpty());
    EXPECT_EQ(ruudut(), (std::array<bool, 3>{true, true, false}));

    hyvaksy = true;
    boxes.answer(Answer::Yes);
    malli.LisaaLanta();
    EXPECT_EQ(boxes.texts(), QStringList{MarjaMalli::LantaKysymys});
    EXPECT_EQ(ruudut(), (std::array<bool, 3>{true, false, false}));
    EXPECT_EQ(state().ValitutLannoitteet[1], 0);
    EXPECT_EQ(malli.kierroksenLannoiteteksti(1), " -");
    EXPECT_EQ(malli.lblLantaselite(), state().colLohkonLannat.LannanCaption());
    EXPECT_EQ(malli.luvut().lblEuLanta[0], "-40");
    EXPECT_EQ(malli.luvut().lblLanta[2], "-30");
    EXPECT_EQ(malli.vahennys(1, 0), "-40");

    // Last autumn's manure counts with the spring application; No keeps its fertiliser.
    aika = -1;
    boxes.messages.clear();
    boxes.answer(Answer::No);
    malli.LisaaLanta();
    EXPECT_EQ(pakotettu, -1);
    EXPECT_EQ(boxes.texts(), QStringList{MarjaMalli::LantaKysymys});
    EXPECT_TRUE(malli.chkKierroksenLannoite(0));
    boxes.messages.clear();
    malli.LisaaLanta();
    EXPECT_EQ(ruudut(), (std::array<bool, 3>{false, false, false}));

    for (int i = 0; i < 3; ++i)
        levita(3, 0, 0, 0);
    boxes.messages.clear();
    malli.LisaaLanta();
    EXPECT_EQ(boxes.texts(),
              QStringList{"Lannan levityskertoja on jo 6. Ohjelmaan ei voi asettaa useampia levityskertoja."});

    // A removal that removed nothing asks nothing; one that did, about every application.
    valitse(2);
    malli.dialogit.poistaLanta = [] { return qint16(0); };
    boxes.messages.clear();
    malli.PoistaLanta();
    EXPECT_TRUE(boxes.texts().isEmpty());
    malli.dialogit.poistaLanta = [this] {
        state().colLohkonLannat.PoistaKaikkiLannat();
        return qint16(1);
    };
    malli.PoistaLanta();
    EXPECT_EQ(boxes.texts(), QStringList{MarjaMalli::LannanPoistoKysymys});
    EXPECT_EQ(ruudut(), (std::array<bool, 3>{false, false, false}));
    EXPECT_EQ(malli.lblLantaselite(), "-");
    EXPECT_EQ(malli.luvut().lblEuLanta[0], "0");
    EXPECT_EQ(malli.luvut().lblLanta[2], "0");
    EXPECT_FALSE(KasvilomakeMalli::lantaaOn());
}

TEST_F(MarjanLannoitteetTest, TheBoxAsksAboutANegativeNothingOrALittleToGiveBeforeTheChoice)
{
    const QString Nolla = "Kaikkien ravinteiden tarve on 0?";
    const QString Pieni = "Ravinnetarve on merkityksettömän pieni. Jätetäänkö lannoite valitsematta?";
    const QString EiLannoitetta = "Ei väkilannoitetta";
    struct Tapaus {
        int k;
        QStringList npk;
        std::optional<Answer> vastaus;
        QStringList kysytty;
        bool valittu;
        QString teksti;
        int valintoja;
    };
    const Tapaus tapaukset[] = {
        {0, {"-5", "10", "10"}, {}, {"Typen tarve oltava suurempi tai yhtäsuuri kuin 0"}, false, " -", 0},
        {0, {"0", "0", "-2"}, Answer::No, {Nolla}, false, " -", 0},
        {1, {"0", "0", "0"}, Answer::Yes, {Nolla}, true, EiLannoitetta, 0},
        {2, {"5", "3", "5"}, Answer::Yes, {Pieni}, true, EiLannoitetta, 0},
        {0, {"5", "3", "5"}, Answer::No, {Pieni}, true, "Puutarhan Y, 11-5-18, 300 kg", 1},
        {0, {"6", "3", "5"}, {}, {}, true, "Puutarhan Y, 11-5-18, 300 kg", 1},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.npk.join('/').toStdString());
        malli.ValitseKasvi(Kerakaali);
        valinta = {1, 300};
        rajat.clear();
        boxes.messages.clear();
        for (int i = 0; i < 3; ++i)
            malli.MuutaMaara(t.k, i, t.npk[i]);
        if (t.vastaus)
            boxes.answer(*t.vastaus);
        malli.AsetaKierroksenLannoite(t.k, true);
        EXPECT_EQ(boxes.texts(), t.kysytty);
        EXPECT_EQ(malli.chkKierroksenLannoite(t.k), t.valittu);
        EXPECT_EQ(malli.kierroksenLannoiteteksti(t.k), t.teksti);
        EXPECT_EQ(rajat.size(), t.valintoja);
        EXPECT_EQ(state().ValitutLannoitteet[t.k], t.valintoja ? 1 : 0);
    }
    EXPECT_EQ(state().ValitutLannoitemaarat[0], 300);

    // No to "nothing to give" sends the focus to that application's N box.
    malli.ValitseKasvi(Kerakaali);
    (void)malli.otaKohde();
    malli.MuutaMaara(2, 0, "0");
    malli.MuutaMaara(2, 1, "0");
    malli.MuutaMaara(2, 2, "0");
    boxes.answer(Answer::No);
    malli.AsetaKierroksenLannoite(2, true);
    EXPECT_EQ(malli.otaKohde(), KasvilomakeMalli::Kohde::Summa);
    EXPECT_EQ(malli.kohdeKierros(), 2);

    // A cancelled choice leaves the box unticked and the slot empty.
    valinta.reset();
    malli.MuutaMaara(1, 0, "40");
    malli.AsetaKierroksenLannoite(1, true);
    EXPECT_FALSE(malli.chkKierroksenLannoite(1));
    EXPECT_EQ(state().ValitutLannoitteet[1], 0);
}

TEST_F(MarjanLannoitteetTest, TheChoiceGetsTheAidLimitsWithPCappedAtTheLaterApplications)
{
    MarjaTietue m;
    m.cmbKasvitIndeksi = Kerakaali;
    m.sallitutLan = LANNOITA::MuodostaLannoitevalintajono(state().LannoiteTaulukko);
    m.tarveN1 = 80;
    m.tarveP1 = 35;
    m.vahenN1 = -10;
    m.tarveN2 = 30;
    m.tarveP2 = 40;
    m.tarveN3 = 20;
    m.tarveP3 = 15;
    m.typpi1 = 70;
    m.typpi2 = 30;
    m.typpi3 = 20;
    state().MarjaTietue = m;
    malli.Tayta();
    boxes.messages.clear();

    valinta = {1, 300};
    for (int k = 0; k < 3; ++k)
        malli.AsetaKierroksenLannoite(k, true);
    ASSERT_EQ(rajat.size(), 3);
    EXPECT_EQ(rajat[0], (std::array<qint32, 3>{70, 35, -1}));
    EXPECT_EQ(rajat[1], (std::array<qint32, 3>{30, 20, -1}));
    EXPECT_EQ(rajat[2], (std::array<qint32, 3>{20, 0, -1}));
}

TEST_F(MarjanLannoitteetTest, ChangingAnEarlierApplicationAsksAboutTheLaterOnesAndEiAsksFirst)
{
    valitse(0);
    valitse(1);
    valitse(2);
    // Choosing application 1 again: No keeps the later ones.
    boxes.messages.clear();
    boxes.answer(Answer::No);
    malli.AsetaKierroksenLannoite(0, false);
    EXPECT_EQ(boxes.texts(), QStringList{MarjaMalli::MyohemmatKysymys});
    EXPECT_EQ(ruudut(), (std::array<bool, 3>{false, true, true}));
    valinta = {2, 100};
    malli.MuutaMaara(0, 0, "60");
    boxes.answer(Answer::No);
    malli.AsetaKierroksenLannoite(0, true);
    EXPECT_EQ(ruudut(), (std::array<bool, 3>{true, true, true}));
    EXPECT_EQ(malli.kierroksenLannoiteteksti(0), "Oulunsalpietari, 27-0-0, 100 kg");
    // Application 1 gives 27 kg N: the summer reduction follows, the others keep theirs.
    EXPECT_EQ(malli.vahennys(0, 0), "-27");

    // "Ei" on application 2 while 2 and 3 have their fertilisers: the question first.
    boxes.messages.clear();
    boxes.answer(Answer::No);
    malli.EiKierroksenLannoitetta(1);
    EXPECT_EQ(boxes.texts(), QStringList{MarjaMalli::MyohemmatKysymys});
    EXPECT_EQ(ruudut(), (std::array<bool, 3>{true, true, true}));
    EXPECT_EQ(malli.kierroksenLannoiteteksti(1), "Ei väkilannoitetta");
    EXPECT_EQ(state().ValitutLannoitteet[1], 0);
    EXPECT_EQ(state().ValitutLannoitteet[2], 1);
    EXPECT_FALSE(malli.mbLannoiteruutujaAsetetaan());

    // A new choice for application 1 with Yes cancels 2 and 3 and writes their reductions.
    valinta = {1, 200};
    boxes.answer(Answer::No);
    malli.AsetaKierroksenLannoite(0, false);
    boxes.messages.clear();
    malli.MuutaMaara(0, 0, "60");
    boxes.answer(Answer::Yes);
    malli.AsetaKierroksenLannoite(0, true);
    EXPECT_EQ(boxes.texts(), QStringList{MarjaMalli::MyohemmatKysymys});
    EXPECT_EQ(ruudut(), (std::array<bool, 3>{true, false, false}));
    EXPECT_EQ(malli.kierroksenLannoiteteksti(2), " -");
    EXPECT_EQ(state().ValitutLannoitteet[2], 0);
    EXPECT_EQ(malli.vahennys(2, 0), "-0");
    EXPECT_EQ(malli.luvut().lblSaanti[0], "22");
}

TEST_F(MarjanLannoitteetTest, CorrectingAPlanGivesBackItsApplicationsButNotTheSupplementary)
{
    LannoiteTaulukkoTyyppi& t = state().LannoiteTaulukko;
    t[1].aloitusvarasto = 1000;
    // Fertiliser 2 has no start stock: it stays 0 whatever comes back.
    state().MarjaYhteenveto = {{}, {}};
    MarjaYhteenvetoRivi& rivi = state().MarjaYhteenveto[1];
    rivi.Pala = 2;
    rivi.lan1Ind = 1;
    rivi.lan1Kg = 100;
    rivi.lan3Ind = 2;
    rivi.lan3Kg = 50;
    rivi.lan4Ind = 1;
    rivi.lan4Kg = 50;
    state().SuunnitelmaHakemisto = {{}, {7, plandb::Kasviryhma::Marja, 1, {}}};
    state().SuunnitelmaaKorjataan = 1;
    MarjaTietue& m = state().MarjaTietue;
    m.lan1Ind = 1;
    m.lan1Kg = 100;
    m.lan1ruutu = 1;
    m.lan3Ind = 2;
    m.lan3Kg = 50;
    m.lan3ruutu = 1;
    m.lan4Ind = 1;
    m.lan4Kg = 50;
    m.lan4ruutu = 1;

    malli.PaivitaLannoitteenKaytto();
    // 1000 - 300 used + 200 of application 1 given back; the supplementary's 100 stays used.
    EXPECT_EQ(t[1].varasto, 900);
    EXPECT_EQ(t[2].varasto, 0);
    valitse(1, 1, 150);
    malli.PaivitaLannoitteenKaytto();
    EXPECT_EQ(t[1].varasto, 600);
    EXPECT_EQ(t[2].varasto, 0);
}

} // namespace
